/*
 * Turns the text of a length field into a number from 0 to 99, or throws a GameError that quotes
 * the text.
 */
#include "lengthfield.h"

#include "errors.h"
#include "texts.h"

namespace quorble {

int parseWordLength(const std::string& text) {
    const auto invalid = [&text] {
        return GameError(
            Text{QUORBLE_TEXT("Quorble", "\"%1\" is an invalid integer"), {name(text)}});
    };
    std::size_t p = text.find_first_not_of(" \t");
    bool negative = false;
    if (p != std::string::npos && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p == std::string::npos || p >= text.size())
        throw invalid();
    long long value = 0;
    for (; p < text.size(); ++p) {
        if (text[p] < '0' || text[p] > '9')
            throw invalid();
        value = value * 10 + (text[p] - '0');
        // Tested after each digit, so value cannot overflow however long the text is. 2147483648
        // passes here because it is valid after a minus sign; without one, the later test rejects
        // it.
        if (value > 2147483648LL)
            throw invalid();
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        throw invalid();
    if (value < 0 || value > 99)
        throw GameError(
            Text{QUORBLE_TEXT("Quorble", "\"%1\" is not a word length: it must be from 0 to 99"),
                 {name(text)}});
    return static_cast<int>(value);
}

} // namespace quorble
