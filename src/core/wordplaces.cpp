/*
 * Walks a word and its mask together, one character at a time, with a separate byte position in
 * the mask, because a hidden "é" takes two bytes in the word but one as "-".
 */
#include "wordplaces.h"

#include "letters.h"

namespace quorble {

std::vector<WordPlace> wordPlaces(std::string_view word, std::string_view shown) {
    using Kind = WordPlace::Kind;
    std::vector<WordPlace> places;
    std::size_t j = 0;
    forEachChar(word, [&](std::string_view c) {
        // Past the end of a short mask `over` is empty, so a letter there counts as hidden.
        const std::string_view over = j < shown.size() ? charAt(shown, j) : std::string_view();
        j += over.size();
        if (isShownAsIs(c)) {
            if (c == "-")
                places.push_back({Kind::Hyphen, {}});
            else if (c == " ")
                places.push_back({Kind::Blank, {}});
            else
                places.push_back({Kind::Shown, std::string(c)});
        } else if (over.empty() || over == "-") {
            places.push_back({Kind::Hidden, {}});
        } else {
            places.push_back({Kind::Shown, std::string(over)});
        }
    });
    return places;
}

std::string readableMask(std::string_view word, std::string_view shown) {
    std::string read(shown);
    std::size_t j = 0;
    forEachChar(word, [&](std::string_view c) {
        if (j >= read.size())
            return;
        const std::string_view over = charAt(read, j);
        // For "a-b" under "---" this gives " - ". One byte replaces one byte, so `over` and `j`
        // stay valid.
        if (over == "-" && c != "-")
            read[j] = ' ';
        j += over.size();
    });
    return read;
}

} // namespace quorble
