<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Quorble</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valable</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Unknown Run-Time error : %1</source>
        <translation>Erreur d&apos;exécution inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quorble Help</source>
        <translation>Aide de Quorble</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre. Tape un nombre de 0 à 99 dans Minimum et Maximum.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a word length: it must be from 0 to 99</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une longueur de mot&#xa0;: elle doit aller de 0 à 99</translation>
    </message>
    <message>
        <source>Quorble &quot;Guess the word&quot;</source>
        <translation>Quorble «&#xa0;Devine le mot&#xa0;»</translation>
    </message>
    <message>
        <source>Game options:</source>
        <translation>Options du jeu&#xa0;:</translation>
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
        <translation>Noms</translation>
    </message>
    <message>
        <source> Verbs</source>
        <translation>Verbes</translation>
    </message>
    <message>
        <source> Adjectives</source>
        <translation>Adjectifs</translation>
    </message>
    <message>
        <source>Word to guess:</source>
        <translation>Mot à deviner&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Word classes</source>
        <translation>Classes de mots</translation>
    </message>
    <message>
        <source>Word length</source>
        <translation>Longueur du mot</translation>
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
        <translation>Lettres tapées&#xa0;:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>About Quorble</source>
        <translation>À propos de Quorble</translation>
    </message>
    <message>
        <source>Quorble &quot;Guess the word&quot;, version 1.0 (2017)</source>
        <translation>Quorble «&#xa0;Devine le mot&#xa0;», version 1.0 (2017)</translation>
    </message>
    <message>
        <source>Word to guess [%1]</source>
        <translation>Mot à deviner [%1]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>All words done!</source>
        <translation>Tous les mots sont joués&#xa0;!</translation>
    </message>
    <message>
        <source>No words found!</source>
        <translation>Aucun mot trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show letters used</source>
        <translation>Montrer les lettres tapées</translation>
    </message>
    <message>
        <source>Show first letter</source>
        <translation>Montrer la première lettre</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Enlever ces mots</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformer (é → e)</translation>
    </message>
    <message>
        <source>Accents/umlauts</source>
        <translation>Accents/trémas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>A word file must be a plain text file; a FIFO, a socket or a device is never read.</source>
        <translation>Un fichier de mots doit être un simple fichier texte, comme l&apos;enregistre un éditeur de texte. Ce fichier est une connexion avec un autre programme ou avec un appareil et n&apos;est jamais lu.</translation>
    </message>
    <message>
        <source>Minimum word length</source>
        <translation>Longueur minimale du mot</translation>
    </message>
    <message>
        <source>Maximum word length</source>
        <translation>Longueur maximale du mot</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation>Mot à deviner</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Letters entered</source>
        <translation>Lettres tapées</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1&#xa0;To</translation>
    </message>
    <message>
        <source>The word file %1 could not be opened.</source>
        <translation>Le fichier de mots %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>%1 is too large for a word file (%2; at most %3 MB)</source>
        <translation>%1 est trop grand pour un fichier de mots (%2&#xa0;; au plus %3&#xa0;Mo)</translation>
    </message>
    <message>
        <source>A word file holds one word a line, and the game takes at most %1 words from its files.</source>
        <translation>Un fichier de mots contient un mot par ligne, et le jeu prend au plus %1 mots dans ses fichiers.</translation>
    </message>
    <message>
        <source>The word file %1 is in none of these folders:</source>
        <translation>Le fichier de mots %1 n&apos;est dans aucun de ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>A number from 0 to 99; 0 for no limit</source>
        <translation>Un nombre de 0 à 99&#xa0;; 0 pour aucune limite</translation>
    </message>
    <message>
        <source>============================
= Quorble - Guess the Word =
============================</source>
        <extracomment>The title between two lines of &quot;=&quot; as long as it.</extracomment>
        <translation>===========================
= Quorble - Devine le mot =
===========================</translation>
    </message>
    <message>
        <source>Quorble picks a word at random from its word files and shows it as a row of
hyphens, one for each letter. Your aim is to find the word in as few attempts
as possible; the number of attempts is shown beside the word. A character of
the word that is not a letter, such as an apostrophe, a blank or a digit, is
shown as it stands and needs no guessing; so is a hyphen, which therefore looks
just like a hidden letter.</source>
        <translation>Quorble choisit un mot au hasard dans ses fichiers de mots et le montre sous
la forme d&apos;une rangée de tirets, un pour chaque lettre. Ton but est de trouver
le mot en aussi peu d&apos;essais que possible&#xa0;; le nombre d&apos;essais est affiché à
côté du mot. Un caractère du mot qui n&apos;est pas une lettre, comme une
apostrophe, un espace ou un chiffre, est montré tel quel et n&apos;est pas à
deviner&#xa0;; c&apos;est aussi le cas du trait d&apos;union, qui ressemble donc tout à fait
à une lettre cachée.</translation>
    </message>
    <message>
        <source>There are two ways to find the word:</source>
        <translation>Il y a deux façons de trouver le mot&#xa0;:</translation>
    </message>
    <message>
        <source>  - Type single letters. A letter that occurs in the word is shown at every
    position where it occurs. Each character you type counts as an attempt,
    also one you have tried before. The letters A to Z may be typed in either
    case; an accented letter or an umlaut is a letter of its own and has to be
    typed as it appears in the word.</source>
        <translation>  - Tape des lettres une à une. Une lettre qui se trouve dans le mot est
    montrée partout où elle apparaît. Chaque caractère que tu tapes compte
    comme un essai, même si tu l&apos;as déjà essayé. Les lettres de A à Z
    peuvent être tapées en majuscule ou en minuscule&#xa0;; une lettre avec un
    accent ou un tréma est une lettre à part et doit être tapée comme elle
    est écrite dans le mot.</translation>
    </message>
    <message>
        <source>  - Press &quot;Solve&quot;, type the whole word into the word field and press &quot;Check&quot;.
    This counts as one attempt. A right answer ends the word; after a wrong one
    the word is hidden again as it was and you go on guessing.</source>
        <extracomment>Names the buttons &quot;Solve&quot; and &quot;Check&quot;: their captions as translated.</extracomment>
        <translation>  - Appuie sur «&#xa0;Résoudre&#xa0;», tape le mot entier dans le champ du mot et
    appuie sur «&#xa0;Vérifier&#xa0;». Cela compte comme un essai. Une bonne réponse
    termine le mot&#xa0;; après une mauvaise réponse, le mot est de nouveau caché
    comme avant et tu continues à deviner.</translation>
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
        <translation>Pour jouer, choisis «&#xa0;Nouvelle partie&#xa0;» dans le menu «&#xa0;Jeu&#xa0;» pour commencer
une nouvelle partie, règle les options du jeu et appuie sur «&#xa0;Jouer&#xa0;» pour
tirer le premier mot. Appuie sur «&#xa0;Suivant&#xa0;» pour tirer chacun des mots
suivants&#xa0;; ce n&apos;est possible qu&apos;une fois le mot en cours trouvé. Au-dessus du
mot, le nombre entre crochets indique combien de mots il restait à tirer, en
comptant celui qui vient d&apos;être tiré. Quand tous les mots ont été tirés, le
champ du mot affiche «&#xa0;Tous les mots sont joués&#xa0;!&#xa0;»&#xa0;; quand aucun mot ne
correspond aux options du jeu, il affiche «&#xa0;Aucun mot trouvé&#xa0;!&#xa0;».</translation>
    </message>
    <message>
        <source>Which words can be drawn depends on the game options:</source>
        <translation>Les mots qui peuvent être tirés dépendent des options du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>  - the language: English, French, German or Luxembourgish;</source>
        <extracomment>Names the four language buttons as translated.</extracomment>
        <translation>  - la langue&#xa0;: anglais, français, allemand ou luxembourgeois&#xa0;;</translation>
    </message>
    <message>
        <source>  - the word classes: nouns, verbs and/or adjectives;</source>
        <translation>  - les classes de mots&#xa0;: noms, verbes et/ou adjectifs&#xa0;;</translation>
    </message>
    <message>
        <source>  - the word length in letters, between a minimum and a maximum from 0 to 99,
    where 0 means any value, so that a maximum of 0 sets no upper limit.</source>
        <translation>  - la longueur du mot en lettres, entre un minimum et un maximum de 0 à 99,
    où 0 veut dire «&#xa0;n&apos;importe quelle valeur&#xa0;»&#xa0;: un maximum de 0 ne fixe donc
    aucune limite.</translation>
    </message>
    <message>
        <source>The game options are locked once a word has been drawn, until the next game.</source>
        <translation>Les options du jeu sont bloquées dès qu&apos;un mot a été tiré, jusqu&apos;à la partie
suivante.</translation>
    </message>
    <message>
        <source>Press F5 at any time to hear where the game stands: a screen reader says the
word place by place, the attempts, the letters entered and the words left.
F5 types nothing and counts no attempt.</source>
        <translation>Appuie sur F5 quand tu veux pour entendre où en est la partie&#xa0;: un lecteur
d&apos;écran dit le mot place par place, les essais, les lettres tapées et les
mots qui restent. F5 ne tape rien et ne compte aucun essai.</translation>
    </message>
    <message>
        <source>The Quorble menu items.
=======================</source>
        <extracomment>Underlined with as many &quot;=&quot; as it has characters.</extracomment>
        <translation>Les commandes des menus de Quorble.
===================================</translation>
    </message>
    <message>
        <source>Game &gt; New
----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Jeu &gt; Nouvelle partie
---------------------</translation>
    </message>
    <message>
        <source>  Starts a new game and gives access to the game options again. The options
  keep their values; the words are read afresh when &quot;Start&quot; is pressed.</source>
        <extracomment>Names the button &quot;Start&quot; as translated.</extracomment>
        <translation>  Commence une nouvelle partie et rend de nouveau les options du jeu
  accessibles. Les options gardent leurs valeurs&#xa0;; les mots sont relus quand
  tu appuies sur «&#xa0;Jouer&#xa0;».</translation>
    </message>
    <message>
        <source>Game &gt; Reset
------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Jeu &gt; Remettre à zéro
---------------------</translation>
    </message>
    <message>
        <source>  Like &quot;New&quot;, and in addition restores the default game options (Luxembourgish
  nouns of any length) and settings (letters used shown, first letter not
  shown, accents and umlauts enabled).</source>
        <extracomment>Names the menu item &quot;New&quot; as translated.</extracomment>
        <translation>  Comme «&#xa0;Nouvelle partie&#xa0;», et en plus remet les options du jeu (noms
  luxembourgeois de toutes les longueurs) et les réglages (lettres tapées
  montrées, première lettre pas montrée, accents et trémas gardés) comme au
  début.</translation>
    </message>
    <message>
        <source>Game &gt;Exit
----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Jeu &gt; Quitter
-------------</translation>
    </message>
    <message>
        <source>  Ends the program.</source>
        <translation>  Ferme le programme.</translation>
    </message>
    <message>
        <source>Settings
--------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Réglages
--------</translation>
    </message>
    <message>
        <source>  The settings are toggles that may be changed at any time, also during a
  game. A change may take effect only after &quot;Next&quot; has been pressed.</source>
        <extracomment>Names the button &quot;Next&quot; as translated.</extracomment>
        <translation>  Les réglages sont des interrupteurs que tu peux changer à tout moment,
  même pendant une partie. Un changement peut ne compter qu&apos;une fois que tu
  as appuyé sur «&#xa0;Suivant&#xa0;».</translation>
    </message>
    <message>
        <source>Settings &gt; Show letters used
----------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Réglages &gt; Montrer les lettres tapées
-------------------------------------</translation>
    </message>
    <message>
        <source>  Shows all letters entered so far for the current word, each of them once.</source>
        <translation>  Montre toutes les lettres tapées jusqu&apos;ici pour le mot en cours, chacune une
  seule fois.</translation>
    </message>
    <message>
        <source>Settings &gt; Show first letter
----------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Réglages &gt; Montrer la première lettre
-------------------------------------</translation>
    </message>
    <message>
        <source>  Shows the first letter of the word as a hint, but not its other occurrences
  in the word.</source>
        <translation>  Montre la première lettre du mot comme indice, mais pas aux autres
  endroits où elle se trouve dans le mot.</translation>
    </message>
    <message>
        <source>Settings &gt; Accents/umlauts
--------------------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Réglages &gt; Accents/trémas
-------------------------</translation>
    </message>
    <message>
        <source>  Chooses how words with accents or umlauts are treated, one of three:</source>
        <translation>  Choisit ce qui arrive aux mots avec des accents ou des trémas. Tu as trois
  choix&#xa0;:</translation>
    </message>
    <message>
        <source>    - Enable: such words may be drawn, as they are written.</source>
        <extracomment>Begins with the menu item &quot;Enable&quot; as translated.</extracomment>
        <translation>    - Garder&#xa0;: ces mots peuvent être tirés, tels qu&apos;ils s&apos;écrivent.</translation>
    </message>
    <message>
        <source>    - Disable: such words are never drawn. Only words made of the letters A to
      Z alone are drawn, so words with a hyphen, an apostrophe or a blank are
      left out as well.</source>
        <extracomment>Begins with the menu item &quot;Disable&quot; as translated.</extracomment>
        <translation>    - Enlever ces mots&#xa0;: ils ne sont jamais tirés. Seuls les mots faits des
      lettres de A à Z sont tirés&#xa0;; les mots avec un trait d&apos;union, une
      apostrophe ou un espace sont donc laissés de côté eux aussi.</translation>
    </message>
    <message>
        <source>    - Transform: such words are drawn written in plain letters: accents are
      dropped (for example é becomes e and ç becomes c), umlauts are written
      as two letters (for example ä becomes ae) and ß becomes ss.</source>
        <extracomment>Begins with the menu item &quot;Transform&quot; as translated.</extracomment>
        <translation>    - Transformer (é → e)&#xa0;: ces mots sont tirés, mais écrits avec des lettres
      simples&#xa0;: les accents et les trémas français disparaissent (par exemple
      é devient e, ç devient c et ï devient i), les trémas allemands
      s&apos;écrivent avec deux lettres (par exemple ä devient ae) et ß devient ss.</translation>
    </message>
    <message>
        <source>Help &gt; Help
-----------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Aide &gt; Aide
-----------</translation>
    </message>
    <message>
        <source>  Shows this help text.</source>
        <translation>  Montre ce texte d&apos;aide.</translation>
    </message>
    <message>
        <source>Help &gt; About
------------</source>
        <extracomment>A heading: the menu items as translated, underlined with as many &quot;-&quot; as it has characters.</extracomment>
        <translation>Aide &gt; À propos
---------------</translation>
    </message>
    <message>
        <source>  Shows the program&apos;s version and date.</source>
        <translation>  Montre la version et la date du programme.</translation>
    </message>
    <message>
        <source>and %1 more folder</source>
        <translation>et %1 autre dossier</translation>
    </message>
    <message>
        <source>and %1 more folders</source>
        <translation>et %1 autres dossiers</translation>
    </message>
</context>
<context>
    <name>SpokenOutcome</name>
    <message>
        <source>1 letter hidden</source>
        <translation>1 lettre cachée</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>trait d&apos;union</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>no attempts</source>
        <translation>aucun essai</translation>
    </message>
    <message>
        <source>1 attempt</source>
        <translation>1 essai</translation>
    </message>
    <message>
        <source>no words left</source>
        <translation>plus aucun mot</translation>
    </message>
    <message>
        <source>1 word left</source>
        <translation>encore 1 mot</translation>
    </message>
    <message>
        <source>No letters tried</source>
        <translation>Aucune lettre essayée</translation>
    </message>
    <message>
        <source>Letters tried: %1</source>
        <translation>Lettres essayées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type the whole word, then press %1</source>
        <translation>Tape le mot entier, puis appuie sur %1</translation>
    </message>
    <message>
        <source>No word yet. Press %1</source>
        <translation>Pas encore de mot. Appuie sur %1</translation>
    </message>
    <message>
        <source>Word to guess, 1 letter: %1. %2</source>
        <translation>Mot à deviner, 1 lettre&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>%1 is in the word: %2. %3</source>
        <translation>%1 est dans le mot&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>%1 is not in the word: %2. %3</source>
        <translation>%1 n&apos;est pas dans le mot&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>%1 was tried before: %2. %3</source>
        <translation>Tu as déjà essayé %1&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>Right, the word is %1: %2</source>
        <translation>Juste, le mot est %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Wrong: %1. %2</source>
        <translation>Faux&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>%1 attempts</source>
        <translation>%1 essais</translation>
    </message>
    <message>
        <source>%1 words left</source>
        <translation>encore %1 mots</translation>
    </message>
    <message>
        <source>No letters hidden</source>
        <translation>Aucune lettre cachée</translation>
    </message>
    <message>
        <source>%1 letters hidden</source>
        <translation>%1 lettres cachées</translation>
    </message>
    <message>
        <source>Word to guess, %1 letters: %2. %3</source>
        <translation>Mot à deviner, %1 lettres&#xa0;: %2. %3</translation>
    </message>
</context>
</TS>
