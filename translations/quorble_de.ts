<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Quorble</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Unknown Run-Time error : %1</source>
        <translation>Unbekannter Laufzeitfehler: %1</translation>
    </message>
    <message>
        <source>Quorble Help</source>
        <translation>Quorble-Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ ist keine Zahl. Tippe bei Minimum und Maximum eine Zahl von 0 bis 99.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a word length: it must be from 0 to 99</source>
        <translation>„%1“ ist keine Wortlänge: Erlaubt sind 0 bis 99</translation>
    </message>
    <message>
        <source>Quorble &quot;Guess the word&quot;</source>
        <translation>Quorble „Rate das Wort“</translation>
    </message>
    <message>
        <source>Game options:</source>
        <translation>Spieloptionen:</translation>
    </message>
    <message>
        <source> English</source>
        <translation>English</translation>
    </message>
    <message>
        <source> French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source> German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source> Luxembourgish</source>
        <translation>Lëtzebuergesch</translation>
    </message>
    <message>
        <source> Nouns</source>
        <translation>Nomen</translation>
    </message>
    <message>
        <source> Verbs</source>
        <translation>Verben</translation>
    </message>
    <message>
        <source> Adjectives</source>
        <translation>Adjektive</translation>
    </message>
    <message>
        <source>Word to guess:</source>
        <translation>Gesuchtes Wort:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Word classes</source>
        <translation>Wortarten</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Wortlänge</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Letters entered:</source>
        <translation>Getippte Buchstaben:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Versuche:</translation>
    </message>
    <message>
        <source>About Quorble</source>
        <translation>Über Quorble</translation>
    </message>
    <message>
        <source>Quorble &quot;Guess the word&quot;, version 1.0 (2017)</source>
        <translation>Quorble „Rate das Wort“, Version 1.0 (2017)</translation>
    </message>
    <message>
        <source>Word to guess [%1]</source>
        <translation>Gesuchtes Wort [%1]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>All words done!</source>
        <translation>Alle Wörter geschafft!</translation>
    </message>
    <message>
        <source>No words found!</source>
        <translation>Keine Wörter gefunden!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show letters used</source>
        <translation>Getippte Buchstaben zeigen</translation>
    </message>
    <message>
        <source>Show first letter</source>
        <translation>Ersten Buchstaben zeigen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wörter weglassen</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umschreiben (ä → ae)</translation>
    </message>
    <message>
        <source>Accents/umlauts</source>
        <translation>Akzente/Umlaute</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>A word file must be a plain text file; a FIFO, a socket or a device is never read.</source>
        <translation>Eine Wortdatei muss eine gewöhnliche Textdatei sein, wie ein Texteditor sie speichert. Diese Datei ist eine Verbindung zu einem anderen Programm oder zu einem Gerät und wird nie gelesen.</translation>
    </message>
    <message>
        <source>Minimum word length</source>
        <translation>Kleinste Wortlänge</translation>
    </message>
    <message>
        <source>Maximum word length</source>
        <translation>Größte Wortlänge</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation>Gesuchtes Wort</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Letters entered</source>
        <translation>Getippte Buchstaben</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>The word file %1 could not be opened.</source>
        <translation>Die Wortdatei %1 ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>%1 is too large for a word file (%2; at most %3 MB)</source>
        <translation>%1 ist zu groß für eine Wortdatei (%2; höchstens %3 MB)</translation>
    </message>
    <message>
        <source>A word file holds one word a line, and the game takes at most %1 words from its files.</source>
        <translation>Eine Wortdatei enthält ein Wort pro Zeile, und das Spiel nimmt höchstens %1 Wörter aus seinen Dateien.</translation>
    </message>
    <message>
        <source>The word file %1 is in none of these folders:</source>
        <translation>Die Wortdatei %1 ist in keinem dieser Ordner:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>A number from 0 to 99; 0 for no limit</source>
        <translation>Eine Zahl von 0 bis 99; 0 heißt keine Grenze</translation>
    </message>
    <message>
        <source>============================
= Quorble - Guess the Word =
============================</source>
        <extracomment>The title between two lines of &quot;=&quot; as long as it.</extracomment>
        <translation>===========================
= Quorble - Rate das Wort =
===========================</translation>
    </message>
    <message>
        <source>Quorble picks a word at random from its word files and shows it as a row of
hyphens, one for each letter. Your aim is to find the word in as few attempts
as possible; the number of attempts is shown beside the word. A character of
the word that is not a letter, such as an apostrophe, a blank or a digit, is
shown as it stands and needs no guessing; so is a hyphen, which therefore looks
just like a hidden letter.</source>
        <translation>Quorble nimmt zufällig ein Wort aus seinen Wortdateien und zeigt es als eine
Reihe von Strichen, einen für jeden Buchstaben. Dein Ziel ist es, das Wort mit
so wenigen Versuchen wie möglich zu finden; die Zahl deiner Versuche steht
neben dem Wort. Ein Zeichen im Wort, das kein Buchstabe ist, zum Beispiel ein
Apostroph, ein Leerzeichen oder eine Ziffer, wird sofort gezeigt und muss
nicht geraten werden; das gilt auch für einen Bindestrich, der darum genauso
aussieht wie ein versteckter Buchstabe.</translation>
    </message>
    <message>
        <source>There are two ways to find the word:</source>
        <translation>Du kannst das Wort auf zwei Arten finden:</translation>
    </message>
    <message>
        <source>  - Type single letters. A letter that occurs in the word is shown at every
    position where it occurs. Each character you type counts as an attempt,
    also one you have tried before. The letters A to Z may be typed in either
    case; an accented letter or an umlaut is a letter of its own and has to be
    typed as it appears in the word.</source>
        <translation>  - Tippe einzelne Buchstaben. Ein Buchstabe, der im Wort vorkommt, wird an
    jeder Stelle gezeigt, an der er steht. Jedes Zeichen, das du tippst, zählt
    als Versuch, auch eines, das du schon einmal probiert hast. Die Buchstaben
    A bis Z darfst du groß oder klein tippen; ein Buchstabe mit Akzent oder ein
    Umlaut ist ein eigener Buchstabe und muss so getippt werden, wie er im
    Wort steht.</translation>
    </message>
    <message>
        <source>  - Press &quot;Solve&quot;, type the whole word into the word field and press &quot;Check&quot;.
    This counts as one attempt. A right answer ends the word; after a wrong one
    the word is hidden again as it was and you go on guessing.</source>
        <extracomment>Names the buttons &quot;Solve&quot; and &quot;Check&quot;: their captions as translated.</extracomment>
        <translation>  - Drücke „Lösen“, tippe das ganze Wort in das Wortfeld und drücke „Prüfen“.
    Das zählt als ein Versuch. Ist die Antwort richtig, ist das Wort geschafft;
    ist sie falsch, wird das Wort wieder versteckt wie vorher und du rätst
    weiter.</translation>
    </message>
    <message>
        <source>To play, choose &quot;New&quot; in the &quot;Game&quot; menu to start a new game, set the game
options and press &quot;Start&quot; to draw the first word. Press &quot;Next&quot; to draw each
further word; this is possible only once the current word has been found. The
label above the word shows in brackets how many words were left to draw,
counting the one just drawn. When every word has been drawn the word field
says &quot;All words done!&quot;; when the game options select no word at all it says
&quot;No words found!&quot;.</source>
        <extracomment>Names the menu &quot;Game&quot; and its item &quot;New&quot;, the buttons &quot;Start&quot; and &quot;Next&quot; and the word field&apos;s messages &quot;All words done!&quot; and &quot;No words found!&quot;: each as translated.</extracomment>
        <translation>Zum Spielen wählst du „Neu“ im Menü „Spiel“, um ein neues Spiel zu beginnen,
stellst die Spieloptionen ein und drückst „Start“, um das erste Wort zu
ziehen. Mit „Weiter“ ziehst du jedes weitere Wort; das geht erst, wenn das
Wort davor gefunden ist. Über dem Wort steht in Klammern, wie viele Wörter
noch übrig waren, das gerade gezogene mitgezählt. Sind alle Wörter gezogen,
steht im Wortfeld „Alle Wörter geschafft!“; passt kein einziges Wort zu den
Spieloptionen, steht dort „Keine Wörter gefunden!“.</translation>
    </message>
    <message>
        <source>Which words can be drawn depends on the game options:</source>
        <translation>Welche Wörter gezogen werden können, hängt von den Spieloptionen ab:</translation>
    </message>
    <message>
        <source>  - the language: English, French, German or Luxembourgish;</source>
        <extracomment>Names the four language buttons as translated.</extracomment>
        <translation>  - die Sprache: Englisch, Französisch, Deutsch oder Luxemburgisch;</translation>
    </message>
    <message>
        <source>  - the word classes: nouns, verbs and/or adjectives;</source>
        <translation>  - die Wortarten: Nomen, Verben und/oder Adjektive;</translation>
    </message>
    <message>
        <source>  - the word length in letters, between a minimum and a maximum from 0 to 99,
    where 0 means any value, so that a maximum of 0 sets no upper limit.</source>
        <translation>  - die Wortlänge in Buchstaben, zwischen einem Minimum und einem Maximum von
    0 bis 99; 0 heißt „egal“, ein Maximum von 0 setzt also keine Grenze.</translation>
    </message>
    <message>
        <source>The game options are locked once a word has been drawn, until the next game.</source>
        <translation>Sobald ein Wort gezogen ist, sind die Spieloptionen bis zum nächsten Spiel
gesperrt.</translation>
    </message>
    <message>
        <source>Press F5 at any time to hear where the game stands: a screen reader says the
word place by place, the attempts, the letters entered and the words left.
F5 types nothing and counts no attempt.</source>
        <translation>Drücke jederzeit F5, um zu hören, wie das Spiel steht: Ein Bildschirmleser
sagt das Wort Stelle für Stelle, die Versuche, die getippten Buchstaben und
die Wörter, die noch übrig sind. F5 tippt nichts und zählt keinen Versuch.</translation>
    </message>
    <message>
        <source>The Quorble menu items.
=======================</source>
        <extracomment>Underlined with as many &quot;=&quot; as it has characters.</extracomment>
        <translation>Die Menüpunkte von Quorble.
===========================</translation>
    </message>
    <message>
        <source>Game &gt; New
----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Spiel &gt; Neu
-----------</translation>
    </message>
    <message>
        <source>  Starts a new game and gives access to the game options again. The options
  keep their values; the words are read afresh when &quot;Start&quot; is pressed.</source>
        <extracomment>Names the button &quot;Start&quot; as translated.</extracomment>
        <translation>  Beginnt ein neues Spiel und gibt die Spieloptionen wieder frei. Die Optionen
  behalten ihre Werte; die Wörter werden neu gelesen, wenn du „Start“ drückst.</translation>
    </message>
    <message>
        <source>Game &gt; Reset
------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Spiel &gt; Zurücksetzen
--------------------</translation>
    </message>
    <message>
        <source>  Like &quot;New&quot;, and in addition restores the default game options (Luxembourgish
  nouns of any length) and settings (letters used shown, first letter not
  shown, accents and umlauts enabled).</source>
        <extracomment>Names the menu item &quot;New&quot; as translated.</extracomment>
        <translation>  Wie „Neu“, und dazu stellt es die Spieloptionen (luxemburgische Nomen jeder
  Länge) und die Einstellungen (getippte Buchstaben gezeigt, erster Buchstabe
  nicht gezeigt, Akzente und Umlaute zugelassen) wieder wie am Anfang ein.</translation>
    </message>
    <message>
        <source>Game &gt;Exit
----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Spiel &gt; Beenden
---------------</translation>
    </message>
    <message>
        <source>  Ends the program.</source>
        <translation>  Beendet das Programm.</translation>
    </message>
    <message>
        <source>Settings
--------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Einstellungen
-------------</translation>
    </message>
    <message>
        <source>  The settings are toggles that may be changed at any time, also during a
  game. A change may take effect only after &quot;Next&quot; has been pressed.</source>
        <extracomment>Names the button &quot;Next&quot; as translated.</extracomment>
        <translation>  Die Einstellungen sind Schalter, die du jederzeit ändern kannst, auch
  mitten im Spiel. Eine Änderung wirkt manchmal erst, wenn du „Weiter“
  gedrückt hast.</translation>
    </message>
    <message>
        <source>Settings &gt; Show letters used
----------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Einstellungen &gt; Getippte Buchstaben zeigen
------------------------------------------</translation>
    </message>
    <message>
        <source>  Shows all letters entered so far for the current word, each of them once.</source>
        <translation>  Zeigt alle Buchstaben, die du beim jetzigen Wort schon getippt hast, jeden
  nur einmal.</translation>
    </message>
    <message>
        <source>Settings &gt; Show first letter
----------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Einstellungen &gt; Ersten Buchstaben zeigen
----------------------------------------</translation>
    </message>
    <message>
        <source>  Shows the first letter of the word as a hint, but not its other occurrences
  in the word.</source>
        <translation>  Zeigt den ersten Buchstaben des Wortes als Hilfe, aber nicht die anderen
  Stellen, an denen er im Wort noch vorkommt.</translation>
    </message>
    <message>
        <source>Settings &gt; Accents/umlauts
--------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Einstellungen &gt; Akzente/Umlaute
-------------------------------</translation>
    </message>
    <message>
        <source>  Chooses how words with accents or umlauts are treated, one of three:</source>
        <translation>  Wählt, was mit Wörtern mit Akzenten oder Umlauten geschieht. Du hast drei
  Möglichkeiten:</translation>
    </message>
    <message>
        <source>    - Enable: such words may be drawn, as they are written.</source>
        <extracomment>Begins with the menu item &quot;Enable&quot; as translated.</extracomment>
        <translation>    - Zulassen: Solche Wörter können gezogen werden, so wie sie geschrieben
      werden.</translation>
    </message>
    <message>
        <source>    - Disable: such words are never drawn. Only words made of the letters A to
      Z alone are drawn, so words with a hyphen, an apostrophe or a blank are
      left out as well.</source>
        <extracomment>Begins with the menu item &quot;Disable&quot; as translated.</extracomment>
        <translation>    - Wörter weglassen: Solche Wörter werden nie gezogen. Nur Wörter, die
      allein aus den Buchstaben A bis Z bestehen, werden gezogen; Wörter mit
      Bindestrich, Apostroph oder Leerzeichen fallen also auch weg.</translation>
    </message>
    <message>
        <source>    - Transform: such words are drawn written in plain letters: accents are
      dropped (for example é becomes e and ç becomes c), umlauts are written
      as two letters (for example ä becomes ae) and ß becomes ss.</source>
        <extracomment>Begins with the menu item &quot;Transform&quot; as translated.</extracomment>
        <translation>    - Umschreiben (ä → ae): Solche Wörter werden gezogen, aber mit einfachen
      Buchstaben geschrieben: Akzente fallen weg (zum Beispiel wird é zu e und
      ç zu c), Umlaute werden als zwei Buchstaben geschrieben (zum Beispiel
      wird ä zu ae) und ß wird zu ss.</translation>
    </message>
    <message>
        <source>Help &gt; Help
-----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Hilfe &gt; Hilfe
-------------</translation>
    </message>
    <message>
        <source>  Shows this help text.</source>
        <translation>  Zeigt diesen Hilfetext.</translation>
    </message>
    <message>
        <source>Help &gt; About
------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Hilfe &gt; Über
------------</translation>
    </message>
    <message>
        <source>  Shows the program&apos;s version and date.</source>
        <translation>  Zeigt die Version und das Datum des Programms.</translation>
    </message>
    <message>
        <source>and %1 more folder</source>
        <translation>und %1 weiterer Ordner</translation>
    </message>
    <message>
        <source>and %1 more folders</source>
        <translation>und %1 weitere Ordner</translation>
    </message>
</context>
<context>
    <name>SpokenOutcome</name>
    <message>
        <source>1 letter hidden</source>
        <translation>1 Buchstabe versteckt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Strg+%1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>no attempts</source>
        <translation>noch kein Versuch</translation>
    </message>
    <message>
        <source>1 attempt</source>
        <translation>1 Versuch</translation>
    </message>
    <message>
        <source>no words left</source>
        <translation>kein Wort mehr übrig</translation>
    </message>
    <message>
        <source>1 word left</source>
        <translation>noch 1 Wort übrig</translation>
    </message>
    <message>
        <source>No letters tried</source>
        <translation>Noch keine Buchstaben probiert</translation>
    </message>
    <message>
        <source>Letters tried: %1</source>
        <translation>Probierte Buchstaben: %1</translation>
    </message>
    <message>
        <source>Type the whole word, then press %1</source>
        <translation>Tippe das ganze Wort und drücke dann %1</translation>
    </message>
    <message>
        <source>No word yet. Press %1</source>
        <translation>Noch kein Wort. Drücke %1</translation>
    </message>
    <message>
        <source>Word to guess, 1 letter: %1. %2</source>
        <translation>Gesuchtes Wort, 1 Buchstabe: %1. %2</translation>
    </message>
    <message>
        <source>%1 is in the word: %2. %3</source>
        <translation>%1 ist im Wort: %2. %3</translation>
    </message>
    <message>
        <source>%1 is not in the word: %2. %3</source>
        <translation>%1 ist nicht im Wort: %2. %3</translation>
    </message>
    <message>
        <source>%1 was tried before: %2. %3</source>
        <translation>%1 hast du schon probiert: %2. %3</translation>
    </message>
    <message>
        <source>Right, the word is %1: %2</source>
        <translation>Richtig, das Wort ist %1: %2</translation>
    </message>
    <message>
        <source>Wrong: %1. %2</source>
        <translation>Falsch: %1. %2</translation>
    </message>
    <message>
        <source>%1 attempts</source>
        <translation>%1 Versuche</translation>
    </message>
    <message>
        <source>%1 words left</source>
        <translation>noch %1 Wörter übrig</translation>
    </message>
    <message>
        <source>No letters hidden</source>
        <translation>Kein Buchstabe versteckt</translation>
    </message>
    <message>
        <source>%1 letters hidden</source>
        <translation>%1 Buchstaben versteckt</translation>
    </message>
    <message>
        <source>Word to guess, %1 letters: %2. %3</source>
        <translation>Gesuchtes Wort, %1 Buchstaben: %2. %3</translation>
    </message>
</context>
</TS>
