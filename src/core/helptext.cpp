#include "helpform.h"

#include "texts.h"

namespace quorble {

// Every statement here describes what the handlers in quorbleform.cpp really do; change
// the two together. Lines stay short so that the text reads well without wrapping.
const std::string& helpText() {
    static const std::string text = QUORBLE_TEXT("Quorble", R"(============================
= Quorble - Guess the Word =
============================

Quorble picks a word at random from its word files and shows it as a row of
hyphens, one for each letter. Your aim is to find the word in as few attempts
as possible; the number of attempts is shown beside the word. A character of
the word that is not a letter, such as an apostrophe, a blank or a digit, is
shown as it stands and needs no guessing; so is a hyphen, which therefore looks
just like a hidden letter.
There are two ways to find the word:
  - Type single letters. A letter that occurs in the word is shown at every
    position where it occurs. Each character you type counts as an attempt,
    also one you have tried before. The letters A to Z may be typed in either
    case; an accented letter or an umlaut is a letter of its own and has to be
    typed as it appears in the word.
  - Press "Solve", type the whole word into the word field and press "Check".
    This counts as one attempt. A right answer ends the word; after a wrong one
    the word is hidden again as it was and you go on guessing.

To play, choose "New" in the "Game" menu to start a new game, set the game
options and press "Start" to draw the first word. Press "Next" to draw each
further word; this is possible only once the current word has been found. The
label above the word shows in brackets how many words were left to draw,
counting the one just drawn. When every word has been drawn the word field
says "All words done!"; when the game options select no word at all it says
"No words found!".

Which words can be drawn depends on the game options:
  - the language: English, French, German or Luxembourgish;
  - the word classes: nouns, verbs and/or adjectives;
  - the word length in letters, between a minimum and a maximum from 0 to 99,
    where 0 means any value, so that a maximum of 0 sets no upper limit.
The game options are locked once a word has been drawn, until the next game.

Press F5 at any time to hear where the game stands: a screen reader says the
word place by place, the attempts, the letters entered and the words left.
F5 types nothing and counts no attempt.

The Quorble menu items.
=======================

Game > New
----------
  Starts a new game and gives access to the game options again. The options
  keep their values; the words are read afresh when "Start" is pressed.

Game > Reset
------------
  Like "New", and in addition restores the default game options (Luxembourgish
  nouns of any length) and settings (letters used shown, first letter not
  shown, accents and umlauts enabled).

Game >Exit
----------
  Ends the program.

Settings
--------
  The settings are toggles that may be changed at any time, also during a
  game. A change may take effect only after "Next" has been pressed.

Settings > Show letters used
----------------------------
  Shows all letters entered so far for the current word, each of them once.

Settings > Show first letter
----------------------------
  Shows the first letter of the word as a hint, but not its other occurrences
  in the word.

Settings > Accents/umlauts
--------------------------
  Chooses how words with accents or umlauts are treated, one of three:
    - Enable: such words may be drawn, as they are written.
    - Disable: such words are never drawn. Only words made of the letters A to
      Z alone are drawn, so words with a hyphen, an apostrophe or a blank are
      left out as well.
    - Transform: such words are drawn written in plain letters: accents are
      dropped (for example é becomes e and ç becomes c), umlauts are written
      as two letters (for example ä becomes ae) and ß becomes ss.

Help > Help
-----------
  Shows this help text.

Help > About
------------
  Shows the program's version and date.
)");
    return text;
}

} // namespace quorble
