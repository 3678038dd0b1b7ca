/*
 * Splits UTF-8 words into characters by their lead bytes, and builds the letter counts and case
 * folding used by the game on top of that.
 */
#include "letters.h"

namespace quorble {

bool IsAsciiLetter(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

std::size_t charWidth(unsigned char lead) {
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

std::string_view charAt(std::string_view word, std::size_t pos) {
    return word.substr(pos, charWidth(static_cast<unsigned char>(word[pos])));
}

bool isShownAsIs(std::string_view character) {
    auto lead = static_cast<unsigned char>(character.front());
    return lead < 128 && !IsAsciiLetter(lead);
}

std::size_t LetterCount(std::string_view word, std::size_t limit) {
    std::size_t count = 0;
    // Stops one past the limit: with limit 5, a nine-letter word gives 6.
    for (std::size_t p = 0; p < word.size() && count <= limit;) {
        std::string_view c = charAt(word, p);
        if (!isShownAsIs(c))
            ++count;
        p += c.size();
    }
    return count;
}

std::size_t maskedLetterCount(std::string_view word, std::string_view shown) {
    std::size_t hidden = 0;
    std::size_t j = 0;
    forEachChar(word, [&](std::string_view c) {
        // Each text advances by its own character widths, because a mask is shorter in bytes than
        // an accented word. For "été" over "-t-", the word moves through bytes 0, 2 and 3 while j
        // moves through 0, 1 and 2.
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
