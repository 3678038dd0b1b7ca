#pragma once

#include <cstddef>
#include <string>

namespace quorble {

// What one move of the player came to, as the game knows it: the facts a player who cannot
// see the window must hear. The wording is the front end's.
struct MoveOutcome {
    enum class Kind {
        WordDrawn,      // Start or Next drew a word
        LetterFound,    // a new letter that is in the word
        LetterMissed,   // a new letter that is not
        LetterRepeated, // a letter tried before
        Right,          // the answer checked is the word, or the last letter found it
        Wrong,          // the answer checked is not the word
        AllWordsDone,   // Next with no word left
        NoWordsFound,   // the options select no word
    };
    Kind kind = Kind::WordDrawn;
    std::string letter;      // the character typed, for the letter kinds
    std::string word;        // the word found (Right), or what the word field shows instead
    std::size_t letters = 0; // the word's length in letters
    std::size_t hidden = 0;  // letters still hidden afterwards
};

} // namespace quorble
