<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lb_LU">
<context>
    <name>Quorble</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Run-Time error : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorble Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>============================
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
  - Press &quot;Solve&quot;, type the whole word into the word field and press &quot;Check&quot;.
    This counts as one attempt. A right answer ends the word; after a wrong one
    the word is hidden again as it was and you go on guessing.

To play, choose &quot;New&quot; in the &quot;Game&quot; menu to start a new game, set the game
options and press &quot;Start&quot; to draw the first word. Press &quot;Next&quot; to draw each
further word; this is possible only once the current word has been found. The
label above the word shows in brackets how many words were left to draw,
counting the one just drawn. When every word has been drawn the word field
says &quot;All words done!&quot;; when the game options select no word at all it says
&quot;No words found!&quot;.

Which words can be drawn depends on the game options:
  - the language: English, French, German or Luxembourgish;
  - the word classes: nouns, verbs and/or adjectives;
  - the word length in letters, between a minimum and a maximum from 0 to 99,
    where 0 means any value, so that a maximum of 0 sets no upper limit.
The game options are locked once a word has been drawn, until the next game.

The Quorble menu items.
=======================

Game &gt; New
----------
  Starts a new game and gives access to the game options again. The options
  keep their values; the words are read afresh when &quot;Start&quot; is pressed.

Game &gt; Reset
------------
  Like &quot;New&quot;, and in addition restores the default game options (Luxembourgish
  nouns of any length) and settings (letters used shown, first letter not
  shown, accents and umlauts enabled).

Game &gt;Exit
----------
  Ends the program.

Settings
--------
  The settings are toggles that may be changed at any time, also during a
  game. A change may take effect only after &quot;Next&quot; has been pressed.

Settings &gt; Show letters used
----------------------------
  Shows all letters entered so far for the current word, each of them once.

Settings &gt; Show first letter
----------------------------
  Shows the first letter of the word as a hint, but not its other occurrences
  in the word.

Settings &gt; Accents/umlauts
--------------------------
  Chooses how words with accents or umlauts are treated, one of three:
    - Enable: such words may be drawn, as they are written.
    - Disable: such words are never drawn. Only words made of the letters A to
      Z alone are drawn, so words with a hyphen, an apostrophe or a blank are
      left out as well.
    - Transform: such words are drawn written in plain letters: accents are
      dropped (for example é becomes e and ç becomes c), umlauts are written
      as two letters (for example ä becomes ae) and ß becomes ss.

Help &gt; Help
-----------
  Shows this help text.

Help &gt; About
------------
  Shows the program&apos;s version and date.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a word length: it must be from 0 to 99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorble &quot;Guess the word&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Luxembourgish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nouns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Verbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Adjectives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word to guess:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters entered:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorble &quot;Guess the word&quot;, version 1.0 (2017)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word to guess [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All words done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No words found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show letters used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show first letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accents/umlauts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word file must be a plain text file; a FIFO, a socket or a device is never read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word file %1 is in none of these folders:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum word length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum word length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No letters hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 letter hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 letters hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
