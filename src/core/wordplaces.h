#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorble {

// One place of the word as the word field shows it: what a player who only hears must be
// told for each character, since a row of hyphens read aloud says nothing of where the
// letters are.
struct WordPlace {
    enum class Kind {
        Hidden, // a letter still masked
        Hyphen, // a hyphen of the word itself, shown from the start
        Blank,  // a blank of the word itself
        Shown,  // a letter uncovered, or another character shown as it stands
    };
    Kind kind = Kind::Hidden;
    std::string text; // the character shown, for Shown

    bool operator==(const WordPlace&) const = default;
};

// The places of `word` as `shown` (its mask, laid over it character for character) shows
// them. A "-" of the mask hides a letter; the same "-" over a hyphen of the word is that
// hyphen.
std::vector<WordPlace> wordPlaces(std::string_view word, std::string_view shown);

// `shown` as a screen reader reads it out of the field: each hidden letter a blank, so
// that no hyphen of the mask is spoken, character for character in place.
std::string readableMask(std::string_view word, std::string_view shown);

} // namespace quorble
