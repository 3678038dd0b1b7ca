#include "letters.h"

namespace quorble {

std::size_t maskedLetterCount(std::string_view word, std::string_view shown) {
    std::size_t hidden = 0;
    std::size_t j = 0;
    forEachChar(word, [&](std::string_view c) {
        std::string_view place = j < shown.size() ? charAt(shown, j) : std::string_view();
        j += place.size();
        if (!isShownAsIs(c) && place == "-")
            ++hidden;
    });
    return hidden;
}

std::string asciiFold(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return folded;
}

} // namespace quorble
