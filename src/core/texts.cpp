/*
 * Builds the English of a message tree: `english` first resolves each argument by calling itself,
 * then hands the finished strings to `fill`.
 */
#include "texts.h"

namespace quorble {

std::string fill(std::string_view source, const std::vector<std::string>& args) {
    std::string filled;
    filled.reserve(source.size());
    for (std::size_t p = 0; p < source.size(); ++p) {
        const char c = source[p];
        // Only one digit is read: with the single argument "x", "%12" gives "x2".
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

std::string Text::english() const {
    std::string text = source;
    if (isCount) {
        // Works from the right, so an insertion never shifts a position still to come; signed, so
        // short numbers end below zero instead of wrapping: "9985" starts at 1, "100" at 0 and
        // gets no comma.
        for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3)
            text.insert(static_cast<std::size_t>(at), ",");
    } else if (!verbatim) {
        std::vector<std::string> filled;
        for (const Text& arg : args)
            filled.push_back(arg.english());
        text = fill(source, filled);
    }
    for (const Text& line : lines)
        text += "\n" + line.english();
    return text;
}

Text name(std::string text) {
    Text t;
    t.source = std::move(text);
    t.verbatim = true;
    return t;
}

Text count(std::uint64_t n) {
    Text t = name(std::to_string(n));
    t.isCount = true;
    return t;
}

} // namespace quorble
