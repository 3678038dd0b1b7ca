#include "lengthfield.h"

#include "errors.h"

namespace quorble {

int parseWordLength(const std::string& text) {
    const std::string quoted = "\"" + text + "\"";
    std::size_t p = text.find_first_not_of(" \t");
    bool negative = false;
    if (p != std::string::npos && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p == std::string::npos || p >= text.size())
        throw GameError(quoted + " is an invalid integer");
    long long value = 0;
    for (; p < text.size(); ++p) {
        if (text[p] < '0' || text[p] > '9')
            throw GameError(quoted + " is an invalid integer");
        value = value * 10 + (text[p] - '0');
        if (value > 2147483648LL)
            throw GameError(quoted + " is an invalid integer");
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        throw GameError(quoted + " is an invalid integer");
    if (value < 0 || value > 99)
        throw GameError(quoted + " is not a word length: it must be from 0 to 99");
    return static_cast<int>(value);
}

} // namespace quorble
