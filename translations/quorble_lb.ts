<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lb_LU">
<context>
    <name>Quorble</name>
    <message>
        <source>File not found</source>
        <translation>Fichier net fonnt</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zougrëff refuséiert</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongëltegen Numm vum Fichier</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Ze vill oppe Fichieren</translation>
    </message>
    <message>
        <source>Unknown Run-Time error : %1</source>
        <translation>Onbekannte Feeler beim Lafen: %1</translation>
    </message>
    <message>
        <source>Quorble Help</source>
        <translation>Quorble-Hëllef</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schléissen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ ass keng Zuel. Tipp bei Minimum a Maximum eng Zuel vun 0 bis 99.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a word length: it must be from 0 to 99</source>
        <translation>„%1“ ass keng Längt fir e Wuert: Erlaabt sinn 0 bis 99</translation>
    </message>
    <message>
        <source>Quorble &quot;Guess the word&quot;</source>
        <translation>Quorble „Rot d&apos;Wuert“</translation>
    </message>
    <message>
        <source>Game options:</source>
        <translation>Optioune vum Spill:</translation>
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
        <translation>Adjektiver</translation>
    </message>
    <message>
        <source>Word to guess:</source>
        <translation>Wuert fir ze roden:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Ufänken</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Léisen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprooch</translation>
    </message>
    <message>
        <source>Word classes</source>
        <translation>Wuertaarten</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Längt vum Wuert</translation>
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
        <translation>Getippte Buschtawen:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Versich:</translation>
    </message>
    <message>
        <source>About Quorble</source>
        <translation>Iwwer Quorble</translation>
    </message>
    <message>
        <source>Quorble &quot;Guess the word&quot;, version 1.0 (2017)</source>
        <translation>Quorble „Rot d&apos;Wuert“, Versioun 1.0 (2017)</translation>
    </message>
    <message>
        <source>Word to guess [%1]</source>
        <translation>Wuert fir ze roden [%1]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weider</translation>
    </message>
    <message>
        <source>All words done!</source>
        <translation>All d&apos;Wierder gepackt!</translation>
    </message>
    <message>
        <source>No words found!</source>
        <translation>Keng Wierder fonnt!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Préiwen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zrécksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hëllef</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Iwwer</translation>
    </message>
    <message>
        <source>Show letters used</source>
        <translation>Getippte Buschtawe weisen</translation>
    </message>
    <message>
        <source>Show first letter</source>
        <translation>Éischte Buschtaf weisen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Zouloossen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wierder ewechloossen</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Ëmschreiwen (ë → e)</translation>
    </message>
    <message>
        <source>Accents/umlauts</source>
        <translation>Akzenter/Ëmlauter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Astellungen</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ass kee normale Fichier</translation>
    </message>
    <message>
        <source>A word file must be a plain text file; a FIFO, a socket or a device is never read.</source>
        <translation>E Fichier mat Wierder muss en einfachen Textfichier sinn, wéi e Programm fir Texter e späichert. Dëse Fichier ass eng Verbindung mat engem anere Programm oder mat engem Apparat a gëtt ni gelies.</translation>
    </message>
    <message>
        <source>Minimum word length</source>
        <translation>Klengste Längt vum Wuert</translation>
    </message>
    <message>
        <source>Maximum word length</source>
        <translation>Gréisste Längt vum Wuert</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation>Wuert fir ze roden</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versich</translation>
    </message>
    <message>
        <source>Letters entered</source>
        <translation>Getippte Buschtawen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekannte Feeler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiderspillen</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Programm ophalen</translation>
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
        <translation>De Fichier mat Wierder %1 konnt net opgemaach ginn.</translation>
    </message>
    <message>
        <source>%1 is too large for a word file (%2; at most %3 MB)</source>
        <translation>%1 ass ze grouss fir e Fichier mat Wierder (%2; héchstens %3 MB)</translation>
    </message>
    <message>
        <source>A word file holds one word a line, and the game takes at most %1 words from its files.</source>
        <translation>E Fichier mat Wierder huet ee Wuert pro Linn, an d&apos;Spill hëlt héchstens %1 Wierder aus senge Fichieren.</translation>
    </message>
    <message>
        <source>The word file %1 is in none of these folders:</source>
        <translation>De Fichier mat Wierder %1 ass a kengem vun dësen Dossieren:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Text vun der Hëllef</translation>
    </message>
    <message>
        <source>A number from 0 to 99; 0 for no limit</source>
        <translation>Eng Zuel vun 0 bis 99; 0 heescht keng Grenz</translation>
    </message>
    <message>
        <source>============================
= Quorble - Guess the Word =
============================</source>
        <extracomment>The title between two lines of &quot;=&quot; as long as it.</extracomment>
        <translation>=========================
= Quorble - Rot d&apos;Wuert =
=========================</translation>
    </message>
    <message>
        <source>Quorble picks a word at random from its word files and shows it as a row of
hyphens, one for each letter. Your aim is to find the word in as few attempts
as possible; the number of attempts is shown beside the word. A character of
the word that is not a letter, such as an apostrophe, a blank or a digit, is
shown as it stands and needs no guessing; so is a hyphen, which therefore looks
just like a hidden letter.</source>
        <translation>Quorble sicht sech aus senge Fichiere mat Wierder e Wuert eraus a weist et
als eng Rei vu Stréch, ee fir all Buschtaf. Däin Zil ass et, d&apos;Wuert mat
sou wéineg Versich wéi méiglech ze fannen; d&apos;Zuel vun denge Versich steet
nieft dem Wuert. En Zeechen am Wuert, dat kee Buschtaf ass, zum Beispill en
Apostroph, en Espace oder eng Ziffer, gëtt direkt gewisen a muss net
gerode ginn; dat gëllt och fir e Bindestréch, deen dowéinst genee sou
ausgesäit wéi e verstoppte Buschtaf.</translation>
    </message>
    <message>
        <source>There are two ways to find the word:</source>
        <translation>Du kanns d&apos;Wuert op zwou Aarte fannen:</translation>
    </message>
    <message>
        <source>  - Type single letters. A letter that occurs in the word is shown at every
    position where it occurs. Each character you type counts as an attempt,
    also one you have tried before. The letters A to Z may be typed in either
    case; an accented letter or an umlaut is a letter of its own and has to be
    typed as it appears in the word.</source>
        <translation>  - Tipp eenzel Buschtawen. E Buschtaf, deen am Wuert virkënnt, gëtt op
    all Plaz gewisen, wou e steet. All Zeechen, dat s du tipps, zielt als
    Versuch, och eent, dat s du schonn eemol probéiert hues. D&apos;Buschtawen A
    bis Z kanns du grouss oder kleng tippen; e Buschtaf mat Akzent oder en
    Ëmlaut ass e Buschtaf fir sech a muss esou getippt ginn, wéi en am Wuert
    steet.</translation>
    </message>
    <message>
        <source>  - Press &quot;Solve&quot;, type the whole word into the word field and press &quot;Check&quot;.
    This counts as one attempt. A right answer ends the word; after a wrong one
    the word is hidden again as it was and you go on guessing.</source>
        <extracomment>Names the buttons &quot;Solve&quot; and &quot;Check&quot;: their captions as translated.</extracomment>
        <translation>  - Dréck op „Léisen“, tipp dat ganzt Wuert an d&apos;Wuertfeld an dréck op
    „Préiwen“. Dat zielt als ee Versuch. Ass d&apos;Äntwert richteg, hues du
    d&apos;Wuert gepackt; ass se falsch, gëtt d&apos;Wuert nees verstoppt wéi virdrun an
    du kanns weider roden.</translation>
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
        <translation>Fir ze spillen, wiel „Nei“ am Menü „Spill“, fir en neit Spill unzefänken,
stell d&apos;Optioune vum Spill an an dréck op „Ufänken“, fir dat éischt Wuert ze
zéien. Mat „Weider“ zitts du all weidert Wuert; dat geet eréischt, wann dat
Wuert virdrun fonnt ass. Iwwer dem Wuert steet tëscht Klameren, wéi vill
Wierder nach iwwreg waren, dat Wuert, dat grad gezu gouf, matgezielt. Wann
all d&apos;Wierder gezu sinn, steet am Wuertfeld „All d&apos;Wierder gepackt!“; passt
keen eenzegt Wuert zu den Optioune vum Spill, steet do „Keng Wierder
fonnt!“.</translation>
    </message>
    <message>
        <source>Which words can be drawn depends on the game options:</source>
        <translation>Wéi eng Wierder gezu kënne ginn, hänkt vun den Optioune vum Spill of:</translation>
    </message>
    <message>
        <source>  - the language: English, French, German or Luxembourgish;</source>
        <extracomment>Names the four language buttons as translated.</extracomment>
        <translation>  - d&apos;Sprooch: Englesch, Franséisch, Däitsch oder Lëtzebuergesch;</translation>
    </message>
    <message>
        <source>  - the word classes: nouns, verbs and/or adjectives;</source>
        <translation>  - d&apos;Wuertaarten: Nomen, Verben an/oder Adjektiver;</translation>
    </message>
    <message>
        <source>  - the word length in letters, between a minimum and a maximum from 0 to 99,
    where 0 means any value, so that a maximum of 0 sets no upper limit.</source>
        <translation>  - d&apos;Längt vum Wuert a Buschtawen, tëscht engem Minimum an engem Maximum vun
    0 bis 99; 0 heescht „egal“, e Maximum vun 0 setzt also keng Grenz.</translation>
    </message>
    <message>
        <source>The game options are locked once a word has been drawn, until the next game.</source>
        <translation>Soubal e Wuert gezu gouf, sinn d&apos;Optioune bis zum nächste Spill
gespaart.</translation>
    </message>
    <message>
        <source>Press F5 at any time to hear where the game stands: a screen reader says the
word place by place, the attempts, the letters entered and the words left.
F5 types nothing and counts no attempt.</source>
        <translation>Dréck wann s du wëlls op F5, fir ze héieren, wéi d&apos;Spill steet: E Programm,
dat virliest, seet d&apos;Wuert Plaz fir Plaz, d&apos;Versich, déi getippte
Buschtawen an d&apos;Wierder, déi nach iwwreg sinn. F5 tippt näischt a zielt
kee Versuch.</translation>
    </message>
    <message>
        <source>The Quorble menu items.
=======================</source>
        <extracomment>Underlined with as many &quot;=&quot; as it has characters.</extracomment>
        <translation>Wat an de Menüe vu Quorble steet.
=================================</translation>
    </message>
    <message>
        <source>Game &gt; New
----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Spill &gt; Nei
-----------</translation>
    </message>
    <message>
        <source>  Starts a new game and gives access to the game options again. The options
  keep their values; the words are read afresh when &quot;Start&quot; is pressed.</source>
        <extracomment>Names the button &quot;Start&quot; as translated.</extracomment>
        <translation>  Fänkt en neit Spill un a mécht d&apos;Optioune vum Spill nees fräi. D&apos;Optioune
  behalen hir Wäerter; d&apos;Wierder ginn nei gelies, wann s du op „Ufänken“
  drécks.</translation>
    </message>
    <message>
        <source>Game &gt; Reset
------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Spill &gt; Zrécksetzen
-------------------</translation>
    </message>
    <message>
        <source>  Like &quot;New&quot;, and in addition restores the default game options (Luxembourgish
  nouns of any length) and settings (letters used shown, first letter not
  shown, accents and umlauts enabled).</source>
        <extracomment>Names the menu item &quot;New&quot; as translated.</extracomment>
        <translation>  Wéi „Nei“, an dozou stellt et d&apos;Optioune vum Spill (lëtzebuergesch Nomen vun
  all Längt) an d&apos;Astellungen (getippte Buschtawe gewisen, éischte Buschtaf
  net gewisen, Akzenter an Ëmlauter zougelooss) nees wéi am Ufank.</translation>
    </message>
    <message>
        <source>Game &gt;Exit
----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Spill &gt; Ophalen
---------------</translation>
    </message>
    <message>
        <source>  Ends the program.</source>
        <translation>  Mécht de Programm zou.</translation>
    </message>
    <message>
        <source>Settings
--------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Astellungen
-----------</translation>
    </message>
    <message>
        <source>  The settings are toggles that may be changed at any time, also during a
  game. A change may take effect only after &quot;Next&quot; has been pressed.</source>
        <extracomment>Names the button &quot;Next&quot; as translated.</extracomment>
        <translation>  D&apos;Astellunge si Schalter, déi s du zu all Moment ännere kanns, och
  matzen am Spill. Eng Ännerung wierkt heiansdo eréischt, wann s du op
  „Weider“ gedréckt hues.</translation>
    </message>
    <message>
        <source>Settings &gt; Show letters used
----------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Astellungen &gt; Getippte Buschtawe weisen
---------------------------------------</translation>
    </message>
    <message>
        <source>  Shows all letters entered so far for the current word, each of them once.</source>
        <translation>  Weist all d&apos;Buschtawen, déi s du beim aktuelle Wuert scho getippt hues,
  all nëmmen eemol.</translation>
    </message>
    <message>
        <source>Settings &gt; Show first letter
----------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Astellungen &gt; Éischte Buschtaf weisen
-------------------------------------</translation>
    </message>
    <message>
        <source>  Shows the first letter of the word as a hint, but not its other occurrences
  in the word.</source>
        <translation>  Weist den éischte Buschtaf vum Wuert als Hëllef, awer net déi aner
  Plazen, wou en nach am Wuert virkënnt.</translation>
    </message>
    <message>
        <source>Settings &gt; Accents/umlauts
--------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Astellungen &gt; Akzenter/Ëmlauter
-------------------------------</translation>
    </message>
    <message>
        <source>  Chooses how words with accents or umlauts are treated, one of three:</source>
        <translation>  Wielt, wat mat Wierder mat Akzenter oder Ëmlauter geschitt. Du hues dräi
  Méiglechkeeten:</translation>
    </message>
    <message>
        <source>    - Enable: such words may be drawn, as they are written.</source>
        <extracomment>Begins with the menu item &quot;Enable&quot; as translated.</extracomment>
        <translation>    - Zouloossen: Esou Wierder kënne gezu ginn, sou wéi se geschriwwe ginn.</translation>
    </message>
    <message>
        <source>    - Disable: such words are never drawn. Only words made of the letters A to
      Z alone are drawn, so words with a hyphen, an apostrophe or a blank are
      left out as well.</source>
        <extracomment>Begins with the menu item &quot;Disable&quot; as translated.</extracomment>
        <translation>    - Wierder ewechloossen: Esou Wierder ginn ni gezunn. Nëmme Wierder, déi
      eleng aus de Buschtawen A bis Z bestinn, gi gezunn; Wierder mat
      Bindestréch, Apostroph oder Espace falen also och ewech.</translation>
    </message>
    <message>
        <source>    - Transform: such words are drawn written in plain letters: accents are
      dropped (for example é becomes e and ç becomes c), umlauts are written
      as two letters (for example ä becomes ae) and ß becomes ss.</source>
        <extracomment>Begins with the menu item &quot;Transform&quot; as translated.</extracomment>
        <translation>    - Ëmschreiwen (ë → e): Esou Wierder gi gezunn, awer mat einfache
      Buschtawe geschriwwen: Akzenter falen ewech (zum Beispill gëtt ë zu e,
      é zu e an ç zu c), Ëmlauter ginn als zwee Buschtawe geschriwwen (zum
      Beispill gëtt ä zu ae) an ß gëtt zu ss.</translation>
    </message>
    <message>
        <source>Help &gt; Help
-----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Hëllef &gt; Hëllef
---------------</translation>
    </message>
    <message>
        <source>  Shows this help text.</source>
        <translation>  Weist dës Hëllef.</translation>
    </message>
    <message>
        <source>Help &gt; About
------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Hëllef &gt; Iwwer
--------------</translation>
    </message>
    <message>
        <source>  Shows the program&apos;s version and date.</source>
        <translation>  Weist d&apos;Versioun an den Datum vum Programm.</translation>
    </message>
    <message>
        <source>and %1 more folder</source>
        <translation>an nach %1 Dossier</translation>
    </message>
    <message>
        <source>and %1 more folders</source>
        <translation>an nach %1 Dossieren</translation>
    </message>
</context>
<context>
    <name>SpokenOutcome</name>
    <message>
        <source>1 letter hidden</source>
        <translation>1 Buschtaf verstoppt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Réckschrëtt</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>eidel</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestréch</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>no attempts</source>
        <translation>nach kee Versuch</translation>
    </message>
    <message>
        <source>1 attempt</source>
        <translation>1 Versuch</translation>
    </message>
    <message>
        <source>no words left</source>
        <translation>kee Wuert méi iwwreg</translation>
    </message>
    <message>
        <source>1 word left</source>
        <translation>nach 1 Wuert iwwreg</translation>
    </message>
    <message>
        <source>No letters tried</source>
        <translation>Nach keng Buschtawe probéiert</translation>
    </message>
    <message>
        <source>Letters tried: %1</source>
        <translation>Probéiert Buschtawen: %1</translation>
    </message>
    <message>
        <source>Type the whole word, then press %1</source>
        <translation>Tipp dat ganzt Wuert an dréck dann op %1</translation>
    </message>
    <message>
        <source>No word yet. Press %1</source>
        <translation>Nach kee Wuert. Dréck op %1</translation>
    </message>
    <message>
        <source>Word to guess, 1 letter: %1. %2</source>
        <translation>Wuert fir ze roden, 1 Buschtaf: %1. %2</translation>
    </message>
    <message>
        <source>%1 is in the word: %2. %3</source>
        <translation>%1 ass am Wuert: %2. %3</translation>
    </message>
    <message>
        <source>%1 is not in the word: %2. %3</source>
        <translation>%1 ass net am Wuert: %2. %3</translation>
    </message>
    <message>
        <source>%1 was tried before: %2. %3</source>
        <translation>%1 hues du scho probéiert: %2. %3</translation>
    </message>
    <message>
        <source>Right, the word is %1: %2</source>
        <translation>Richteg, d&apos;Wuert ass %1: %2</translation>
    </message>
    <message>
        <source>Wrong: %1. %2</source>
        <translation>Falsch: %1. %2</translation>
    </message>
    <message>
        <source>%1 attempts</source>
        <translation>%1 Versich</translation>
    </message>
    <message>
        <source>%1 words left</source>
        <translation>nach %1 Wierder iwwreg</translation>
    </message>
    <message>
        <source>No letters hidden</source>
        <translation>Kee Buschtaf verstoppt</translation>
    </message>
    <message>
        <source>%1 letters hidden</source>
        <translation>%1 Buschtawe verstoppt</translation>
    </message>
    <message>
        <source>Word to guess, %1 letters: %2. %3</source>
        <translation>Wuert fir ze roden, %1 Buschtawen: %2. %3</translation>
    </message>
</context>
</TS>
