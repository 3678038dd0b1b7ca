#include "texts.h"

namespace quorble {

std::string fill(std::string_view source, const std::vector<std::string>& args) {
    std::string filled;
    filled.reserve(source.size());
    for (std::size_t p = 0; p < source.size(); ++p) {
        const char c = source[p];
        if (c == '%' && p + 1 < source.size() && source[p + 1] >= '1' && source[p + 1] <= '9') {
            const auto n = static_cast<std::size_t>(source[p + 1] - '1');
            if (n < args.size()) {
                filled += args[n];
                ++p;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

} // namespace quorble
