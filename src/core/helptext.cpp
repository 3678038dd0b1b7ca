#include "helpform.h"

#include <vector>

namespace quorble {

namespace {

// The help in the messages it is translated by, block by block: an empty line parts two
// blocks, a newline two messages of one block. Each heading is a message with its
// underline, each paragraph, list introduction and list item a message of its own, so that
// a change to one marks only that one unfinished. Every statement here describes what the
// handlers in quorbleform.cpp really do; change the two together. Lines stay short so that
// the text reads well without wrapping.
const std::vector<std::vector<const char*>> Blocks = {
    {
        //: The title between two lines of "=" as long as it.
        QUORBLE_TEXT("Quorble", R"(============================
= Quorble - Guess the Word =
============================)"),
    },
    {
        QUORBLE_TEXT("Quorble",
                     R"(Quorble picks a word at random from its word files and shows it as a row of
hyphens, one for each letter. Your aim is to find the word in as few attempts
as possible; the number of attempts is shown beside the word. A character of
the word that is not a letter, such as an apostrophe, a blank or a digit, is
shown as it stands and needs no guessing; so is a hyphen, which therefore looks
just like a hidden letter.)"),
        QUORBLE_TEXT("Quorble", R"(There are two ways to find the word:)"),
        QUORBLE_TEXT("Quorble",
                     R"(  - Type single letters. A letter that occurs in the word is shown at every
    position where it occurs. Each character you type counts as an attempt,
    also one you have tried before. The letters A to Z may be typed in either
    case; an accented letter or an umlaut is a letter of its own and has to be
    typed as it appears in the word.)"),
        //: Names the buttons "Solve" and "Check": their captions as translated.
        QUORBLE_TEXT(
            "Quorble",
            R"(  - Press "Solve", type the whole word into the word field and press "Check".
    This counts as one attempt. A right answer ends the word; after a wrong one
    the word is hidden again as it was and you go on guessing.)"),
    },
    {
        //: Names the menu "Game" and its item "New", the buttons "Start" and "Next" and the word
        //: field's messages "All words done!" and "No words found!": each as translated.
        QUORBLE_TEXT("Quorble",
                     R"(To play, choose "New" in the "Game" menu to start a new game, set the game
options and press "Start" to draw the first word. Press "Next" to draw each
further word; this is possible only once the current word has been found. The
label above the word shows in brackets how many words were left to draw,
counting the one just drawn. When every word has been drawn the word field
says "All words done!"; when the game options select no word at all it says
"No words found!".)"),
    },
    {
        QUORBLE_TEXT("Quorble", R"(Which words can be drawn depends on the game options:)"),
        //: Names the four language buttons as translated.
        QUORBLE_TEXT("Quorble", R"(  - the language: English, French, German or Luxembourgish;)"),
        QUORBLE_TEXT("Quorble", R"(  - the word classes: nouns, verbs and/or adjectives;)"),
        QUORBLE_TEXT(
            "Quorble",
            R"(  - the word length in letters, between a minimum and a maximum from 0 to 99,
    where 0 means any value, so that a maximum of 0 sets no upper limit.)"),
        QUORBLE_TEXT(
            "Quorble",
            R"(The game options are locked once a word has been drawn, until the next game.)"),
    },
    {
        QUORBLE_TEXT("Quorble",
                     R"(Press F5 at any time to hear where the game stands: a screen reader says the
word place by place, the attempts, the letters entered and the words left.
F5 types nothing and counts no attempt.)"),
    },
    {
        //: Underlined with as many "=" as it has characters.
        QUORBLE_TEXT("Quorble", R"(The Quorble menu items.
=======================)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Game > New
----------)"),
        //: Names the button "Start" as translated.
        QUORBLE_TEXT("Quorble",
                     R"(  Starts a new game and gives access to the game options again. The options
  keep their values; the words are read afresh when "Start" is pressed.)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Game > Reset
------------)"),
        //: Names the menu item "New" as translated.
        QUORBLE_TEXT(
            "Quorble",
            R"(  Like "New", and in addition restores the default game options (Luxembourgish
  nouns of any length) and settings (letters used shown, first letter not
  shown, accents and umlauts enabled).)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Game >Exit
----------)"),
        QUORBLE_TEXT("Quorble", R"(  Ends the program.)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Settings
--------)"),
        //: Names the button "Next" as translated.
        QUORBLE_TEXT("Quorble",
                     R"(  The settings are toggles that may be changed at any time, also during a
  game. A change may take effect only after "Next" has been pressed.)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Settings > Show letters used
----------------------------)"),
        QUORBLE_TEXT(
            "Quorble",
            R"(  Shows all letters entered so far for the current word, each of them once.)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Settings > Show first letter
----------------------------)"),
        QUORBLE_TEXT(
            "Quorble",
            R"(  Shows the first letter of the word as a hint, but not its other occurrences
  in the word.)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Settings > Accents/umlauts
--------------------------)"),
        QUORBLE_TEXT("Quorble",
                     R"(  Chooses how words with accents or umlauts are treated, one of three:)"),
        //: Begins with the menu item "Enable" as translated.
        QUORBLE_TEXT("Quorble", R"(    - Enable: such words may be drawn, as they are written.)"),
        //: Begins with the menu item "Disable" as translated.
        QUORBLE_TEXT(
            "Quorble",
            R"(    - Disable: such words are never drawn. Only words made of the letters A to
      Z alone are drawn, so words with a hyphen, an apostrophe or a blank are
      left out as well.)"),
        //: Begins with the menu item "Transform" as translated.
        QUORBLE_TEXT("Quorble",
                     R"(    - Transform: such words are drawn written in plain letters: accents are
      dropped (for example é becomes e and ç becomes c), umlauts are written
      as two letters (for example ä becomes ae) and ß becomes ss.)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Help > Help
-----------)"),
        QUORBLE_TEXT("Quorble", R"(  Shows this help text.)"),
    },
    {
        //: A heading: the menu items as translated, underlined with as many "-" as it has
        //: characters.
        QUORBLE_TEXT("Quorble", R"(Help > About
------------)"),
        QUORBLE_TEXT("Quorble", R"(  Shows the program's version and date.)"),
    },
};

} // namespace

const Text& helpMessage() {
    static const Text message = [] {
        Text m;
        bool first = true;
        for (const auto& block : Blocks) {
            for (const char* piece : block) {
                if (first)
                    m.source = piece;
                else
                    m.lines.emplace_back(piece);
                first = false;
            }
            m.lines.push_back(name("")); // the empty line after the block, and the text's end
        }
        return m;
    }();
    return message;
}

const std::string& helpText() {
    static const std::string text = helpMessage().english();
    return text;
}

} // namespace quorble
