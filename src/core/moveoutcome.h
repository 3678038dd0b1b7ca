#pragma once

#include "wordplaces.h"

#include <cstddef>
#include <string>
#include <vector>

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
        AnswerAsked,    // Solve opened the word field for the whole word
        Standing,       // the player asked where the game stands; nothing changed
    };
    Kind kind = Kind::WordDrawn;
    std::string letter;      // the character typed, for the letter kinds
    std::string word;        // the word found (Right), or what the word field shows instead
    std::size_t letters = 0; // the word's length in letters
    std::size_t hidden = 0;  // letters still hidden afterwards
    // The word place by place as the field shows it (the word itself once found); empty
    // when the field shows no word.
    std::vector<WordPlace> places = {};
    // A key that also clicks the focused button on its release: the click is what the player
    // meant, so its outcome is the one to tell.
    bool clicksButton = false;

    // Standing only: where the game is.
    unsigned long attempts = 0;
    bool triedOnView = false;            // the letters tried are shown in the window
    std::vector<std::string> tried = {}; // as listed there, in order
    std::size_t wordsLeft = 0;           // words still to draw after this one
    bool answering = false;              // the whole word is being typed
};

} // namespace quorble
