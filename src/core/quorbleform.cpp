/*
 * Runs the word-guessing game behind the main window: the options select word files, a random word
 * is drawn from the loaded table, and typed characters or a whole typed answer uncover it.
 * CurrentWord holds the answer and MaskedWord what the player may see of it. The English captions
 * Start/Next and Solve/Check double as game state, while GuessingActive decides whether a typed
 * character counts as an attempt. A move ends in reached(), after the controls are up to date.
 * FormCreate() has to run first, since it seeds the draw and sets the options.
 */
#include "quorbleform.h"

#include "accents.h"
#include "errors.h"
#include "lengthfield.h"
#include "letters.h"
#include "texts.h"
#include "tickcount.h"

namespace quorble {

namespace {

constexpr int Px = 13; // font height of the option and word controls

Layout at(int left, int top, int width, int height, int tabOrder = -1, int font = Px,
          bool bold = false) {
    return Layout{left, top, width, height, font, bold, tabOrder};
}

} // namespace

bool TQuorbleForm::carriesMark(const MenuItem& item) const {
    for (const MenuItem* marked :
         {&SettingsLetters, &SettingsFirst, &AccentsEnable, &AccentsDisable, &AccentsTransform})
        if (&item == marked)
            return true;
    return false;
}

// The mask has one place per character, not per byte: "l'été" has 7 bytes but 5 characters and
// gives "-'---". Each place starts out one byte long, which the first-letter hint relies on.
std::string maskOf(const std::string& word) {
    std::string mask;
    forEachChar(word, [&](std::string_view c) { mask += isShownAsIs(c) ? c : "-"; });
    return mask;
}

TQuorbleForm::TQuorbleForm()
    : Form(QUORBLE_TEXT("Quorble", "Quorble \"Guess the word\""), 451, 506, 299, 131),
      StaticText1(*this, "StaticText1", at(16, 24, 115, 24, -1, Px, true),
                  QUORBLE_TEXT("Quorble", "Game options:")),
      Language1(*this, Languages, "Language1", at(16, 88, 69, 23, 0),
                QUORBLE_TEXT("Quorble", " English"), false),
      Language2(*this, Languages, "Language2", at(118, 88, 66, 23, 1),
                QUORBLE_TEXT("Quorble", " French"), false),
      Language3(*this, Languages, "Language3", at(216, 88, 74, 23, 2),
                QUORBLE_TEXT("Quorble", " German"), false),
      Language4(*this, Languages, "Language4", at(320, 88, 117, 23, 3),
                QUORBLE_TEXT("Quorble", " Luxembourgish"), true),
      WordClass1(*this, "WordClass1", at(16, 168, 66, 23, 4), QUORBLE_TEXT("Quorble", " Nouns"),
                 true),
      WordClass2(*this, "WordClass2", at(118, 168, 62, 23, 5), QUORBLE_TEXT("Quorble", " Verbs"),
                 false),
      WordClass3(*this, "WordClass3", at(216, 168, 86, 23, 6),
                 QUORBLE_TEXT("Quorble", " Adjectives"), false),
      WordLengthMin(*this, "WordLengthMin", at(88, 248, 32, 25, 8)),
      WordLengthMax(*this, "WordLengthMax", at(216, 248, 32, 25, 9)),
      LabelWord(*this, "LabelWord", at(16, 296, 89, 17), QUORBLE_TEXT("Quorble", "Word to guess:")),
      WordToGuess(*this, "WordToGuess", at(16, 328, 232, 25, 10)),
      Attempts(*this, "Attempts", at(320, 328, 64, 25, 13)),
      Letters(*this, "Letters", at(16, 408, 368, 25, 12)),
      ButtonStart(*this, "ButtonStart", at(16, 464, 75, 25, 11, 0),
                  QUORBLE_TEXT("Quorble", "Start")),
      ButtonSolve(*this, "ButtonSolve", at(144, 464, 75, 25, 14, 0),
                  QUORBLE_TEXT("Quorble", "Solve")),
      Label1(*this, "Label1", at(16, 56, 57, 17), QUORBLE_TEXT("Quorble", "Language")),
      Label2(*this, "Label2", at(16, 136, 77, 17), QUORBLE_TEXT("Quorble", "Word classes")),
      Label3(*this, "Label3", at(16, 216, 72, 17), QUORBLE_TEXT("Quorble", "Word length")),
      Label4(*this, "Label4", at(16, 252, 54, 17), QUORBLE_TEXT("Quorble", "Minimum")),
      Label5(*this, "Label5", at(144, 252, 57, 17), QUORBLE_TEXT("Quorble", "Maximum")),
      Label7(*this, "Label7", at(16, 376, 91, 17), QUORBLE_TEXT("Quorble", "Letters entered:")),
      Label8(*this, "Label8", at(320, 296, 55, 17), QUORBLE_TEXT("Quorble", "Attempts:")),
      AboutNotifier(QUORBLE_TEXT("Quorble", "About Quorble"),
                    QUORBLE_TEXT("Quorble", "Quorble \"Guess the word\", version 1.0 (2017)"),
                    14483455) {
    MenuGame.Items = {&GameNew, &GameReset, &GameExit};
    SettingsAccents.Items = {&AccentsEnable, &AccentsDisable, &AccentsTransform};
    MenuSettings.Items = {&SettingsLetters, &SettingsFirst, &SettingsAccents};
    MenuHelp.Items = {&HelpHelp, &HelpAbout};
    MainMenu1 = {&MenuGame, &MenuSettings, &MenuHelp};

    // Every option is a tab stop, in reading order, so that a player without a mouse reaches
    // each one between games; while a word is played they are disabled and Tab passes them.
    for (CheckBox* wordClass : {&WordClass1, &WordClass2, &WordClass3})
        wordClass->TabStop.init(true);
    for (Edit* length : {&WordLengthMin, &WordLengthMax}) {
        length->TabStop.init(true);
        length->Text.init("0");
        length->Alignment = taRightJustify;
        length->MaxLength = 2;
        length->NumbersOnly = true;
    }
    WordToGuess.Text.init(" ");
    for (Edit* shown : {&WordToGuess, &Attempts, &Letters}) {
        shown->ReadOnly.init(true);
        shown->Color.init(clForm);
    }
    Attempts.Alignment = taRightJustify;
    ButtonSolve.Enabled.init(false);

    OnUTF8KeyPress = [this](std::string& key) { FormUTF8KeyPress(key); };
    OnStandingAsked = [this] { FormStandingAsked(); };
    Language1.OnChange = [this] { Language1Change(); };
    Language2.OnChange = [this] { Language2Change(); };
    Language3.OnChange = [this] { Language3Change(); };
    Language4.OnChange = [this] { Language4Change(); };
    WordClass1.OnChange = [this] { WordClass1Change(); };
    WordClass2.OnChange = [this] { WordClass2Change(); };
    WordClass3.OnChange = [this] { WordClass3Change(); };
    WordLengthMin.OnEditingDone = [this] { WordLengthMinEditingDone(); };
    WordLengthMax.OnEditingDone = [this] { WordLengthMaxEditingDone(); };
    ButtonStart.OnClick = [this] { ButtonStartClick(); };
    ButtonSolve.OnClick = [this] { ButtonSolveClick(); };
    GameNew.OnClick = [this] { GameNewClick(); };
    GameReset.OnClick = [this] { GameResetClick(); };
    GameExit.OnClick = [this] { GameExitClick(); };
    SettingsLetters.OnClick = [this] { SettingsLettersClick(); };
    SettingsFirst.OnClick = [this] { SettingsFirstClick(); };
    AccentsEnable.OnClick = [this] { AccentsEnableClick(); };
    AccentsDisable.OnClick = [this] { AccentsDisableClick(); };
    AccentsTransform.OnClick = [this] { AccentsTransformClick(); };
    HelpHelp.OnClick = [this] { HelpHelpClick(); };
    HelpAbout.OnClick = [this] { HelpAboutClick(); };
}

// ---------------------------------------------------------------- start-up and exit

void TQuorbleForm::FormCreate() {
    Randomize(systemTickCount());
    ResetGame();
    // The window opens on the first thing to do: Start, not the first option in tab order.
    ButtonStart.SetFocus();
}

void TQuorbleForm::GameExitClick() {
    if (OnClose)
        OnClose();
}

// ---------------------------------------------------------------- options and reset

void TQuorbleForm::ResetGame() {
    // The option variables are set before ShowOptions() because it copies them into the controls.
    // The accent marks are set without setAccentMode(), so WordsLeft is not recounted here;
    // NewGame() brings the Start caption back, and the next Start loads and counts afresh.
    SettingsLetters.Checked = true;
    Letters.Visible = true;
    SettingsFirst.Checked = false;
    AccentsEnable.Checked = true;
    AccentsDisable.Checked = false;
    AccentsTransform.Checked = false;
    GameLanguage = 'L';
    UseNouns = true;
    UseVerbs = false;
    UseAdjectives = false;
    MinLength = 0;
    MaxLength = 0;
    ShowOptions();
    NewGame();
}

void TQuorbleForm::setOptionsEnabled(bool enabled) {
    for (Control* option : optionControls())
        option->Enabled = enabled;
}

// Clears the window but keeps the options, the settings and an old CurrentWord. That word is no
// longer on view: the emptied field matches neither it nor its mask, so hiddenInWordField()
// reports nothing.
void TQuorbleForm::NewGame() {
    setOptionsEnabled(true);
    LabelWord.Caption = QUORBLE_TEXT("Quorble", "Word to guess:");
    WordToGuess.Color = clForm;
    WordToGuess.Font.Color = clDefault;
    WordToGuess.Message = false;
    WordToGuess.Text = "";
    Attempts.Text = "";
    Letters.Text = "";
    // These captions are more than labels: ButtonStartClick() loads the words only when it finds
    // Start, and ButtonSolveClick() asks for an answer only when it finds Solve.
    ButtonStart.Caption = QUORBLE_TEXT("Quorble", "Start");
    ButtonStart.Enabled = true;
    ButtonSolve.Caption = QUORBLE_TEXT("Quorble", "Solve");
    ButtonSolve.Enabled = false;
    GuessingActive = false;
}

void TQuorbleForm::ShowOptions() {
    switch (GameLanguage) {
    case 'E':
        Language1.Checked = true;
        break;
    case 'F':
        Language2.Checked = true;
        break;
    case 'G':
        Language3.Checked = true;
        break;
    case 'L':
        Language4.Checked = true;
        break;
    default:
        break;
    }
    WordClass1.Checked = UseNouns;
    WordClass2.Checked = UseVerbs;
    WordClass3.Checked = UseAdjectives;
    WordLengthMin.Text = std::to_string(MinLength);
    WordLengthMax.Text = std::to_string(MaxLength);
}

// The checked button keeps the tab stop its check gave it: the group is one stop, its
// arrows move the check, and no option is out of the keyboard's reach.
void TQuorbleForm::languageChanged(char code) {
    GameLanguage = code;
}

void TQuorbleForm::Language1Change() {
    languageChanged('E');
}
void TQuorbleForm::Language2Change() {
    languageChanged('F');
}
void TQuorbleForm::Language3Change() {
    languageChanged('G');
}
void TQuorbleForm::Language4Change() {
    languageChanged('L');
}

void TQuorbleForm::WordClass1Change() {
    UseNouns = WordClass1.Checked;
}
void TQuorbleForm::WordClass2Change() {
    UseVerbs = WordClass2.Checked;
}
void TQuorbleForm::WordClass3Change() {
    UseAdjectives = WordClass3.Checked;
}

// parseWordLength() throws for text that is not a number from 0 to 99, and MinLength then keeps
// its last accepted value. If a mouse press moved the focus, the exception also stops mouseDown()
// from recording it, so its release clicks nothing.
void TQuorbleForm::WordLengthMinEditingDone() {
    MinLength = parseWordLength(WordLengthMin.Text);
}
void TQuorbleForm::WordLengthMaxEditingDone() {
    MaxLength = parseWordLength(WordLengthMax.Text);
}

void TQuorbleForm::GameNewClick() {
    NewGame();
}
void TQuorbleForm::GameResetClick() {
    ResetGame();
}

// Only the visibility changes. FormUTF8KeyPress() goes on filling Letters while it is hidden,
// because its text is what tells a repeated letter from a new one.
void TQuorbleForm::SettingsLettersClick() {
    bool show = !SettingsLetters.Checked;
    SettingsLetters.Checked = show;
    Letters.Visible = show;
}

void TQuorbleForm::SettingsFirstClick() {
    SettingsFirst.Checked = !SettingsFirst.Checked;
}

// ---------------------------------------------------------------- word table

void TQuorbleForm::LoadWords() {
    std::string classes;
    if (UseNouns)
        classes += 'n';
    if (UseVerbs)
        classes += 'v';
    if (UseAdjectives)
        classes += 'a';
    // count runs on from file to file, so the chosen classes share one table, numbered from 1.
    // With no class chosen it stays 0. Entries beyond it may remain from an earlier load; the
    // count and the draw stop at WordCount.
    std::uint16_t count = 0;
    for (char wordClass : classes) {
        ByteFile file = openWordFile(wordFileName(GameLanguage, wordClass), WordFolders);
        ReadWordFile(file, WordList, count, LengthFilter{MinLength, MaxLength});
    }
    WordCount = count;
    WordsLeft = WordCount;
}

// ---------------------------------------------------------------- accent modes

void TQuorbleForm::setAccentMode(MenuItem& chosen) {
    // WordsLeft has to match what the draw loop accepts, so a change of mode recounts it. If only
    // "été" and "café" are left and Disable is chosen, the recount gives 0 and Next draws nothing;
    // with a stale 2 the loop would search for ever. The word in play is not affected.
    if (chosen.Checked)
        return;
    for (MenuItem* item : {&AccentsEnable, &AccentsDisable, &AccentsTransform})
        if (item != &chosen)
            item->Checked = false;
    chosen.Checked = true;
    CountWordsLeft();
}

void TQuorbleForm::AccentsEnableClick() {
    setAccentMode(AccentsEnable);
}
void TQuorbleForm::AccentsDisableClick() {
    setAccentMode(AccentsDisable);
}
void TQuorbleForm::AccentsTransformClick() {
    setAccentMode(AccentsTransform);
}

// Applies the same tests as the draw loop in ButtonStartClick(), and the two must stay in step: an
// empty entry has been drawn already, and Disable rejects words that fail its test. With 5 words
// loaded, 2 drawn and 1 of the rest rejected, the result is 2.
void TQuorbleForm::CountWordsLeft() {
    WordsLeft = 0;
    for (std::size_t n = 1; n <= WordCount; ++n) {
        const std::string& word = WordList[n];
        if (word.empty())
            continue;
        if (AccentsDisable.Checked && !passesDisableTest(word))
            continue;
        ++WordsLeft;
    }
}

// ---------------------------------------------------------------- drawing a word

void TQuorbleForm::ButtonStartClick() {
    // Start reads the table afresh; Next goes on with the one in memory, where drawn words are
    // blank. ShowOptions() first puts the option values really used back on view.
    if (ButtonStart.Caption == "Start") {
        WordToGuess.ReadOnly = true;
        ShowOptions();
        LoadWords();
        CountWordsLeft();
    }
    if (WordsLeft > 0) {
        setOptionsEnabled(false);
        // Tries random entries until one may be played, so each word left is equally likely. The
        // loop ends because WordsLeft > 0 means at least one entry passes. The distribution gives
        // 0 to WordCount - 1; adding 1 below makes it a table index.
        std::uniform_int_distribution<int> position(0, WordCount - 1);
        std::size_t n = 0;
        for (;;) {
            n = static_cast<std::size_t>(position(random_) + 1);
            std::string& entry = WordList[n];
            if (entry.empty())
                continue;
            if (AccentsDisable.Checked && !passesDisableTest(entry))
                continue;
            if (AccentsTransform.Checked)
                entry = transliterate(entry);
            break;
        }
        CurrentWord = WordList[n];
        MaskedWord = maskOf(CurrentWord);
        // The mask's first place is one byte, but the letter put there may be longer: for "été"
        // the mask "---" becomes "é--", with the second "é" still hidden.
        if (SettingsFirst.Checked)
            MaskedWord.replace(0, 1, charAt(CurrentWord, 0));
        // The label is written before the decrement, so it counts this word too: with 3 words left
        // it shows [3], and WordsLeft then drops to 2.
        LabelWord.Caption =
            fill(QUORBLE_TEXT("Quorble", "Word to guess [%1]"), {std::to_string(WordsLeft)});
        WordList[n].clear();
        --WordsLeft;
        // A right answer leaves the field editable; a word drawn by Next must not be, or
        // keys typed into it would end up in the mask it shows.
        WordToGuess.ReadOnly = true;
        WordToGuess.Color = clForm;
        WordToGuess.Font.Color = clDefault;
        WordToGuess.Font.Style = fsRegular;
        // Message is set before Text because a changed Text runs its listeners at once, and
        // wordFieldReading() would still treat the new mask as a message.
        WordToGuess.Message = false;
        WordToGuess.Text = MaskedWord;
        AttemptCount = 0;
        Attempts.Text = "0";
        Letters.Text = "";
        ButtonStart.Caption = QUORBLE_TEXT("Quorble", "Next");
        ButtonStart.Enabled = false;
        ButtonSolve.Enabled = true;
        ButtonSolve.SetFocus();
        GuessingActive = true;
        reached(outcomeOf(MoveOutcome::Kind::WordDrawn));
    } else if (WordCount > 0) {
        WordToGuess.Font.Color = clFuchsia;
        WordToGuess.Message = true;
        WordToGuess.Text = QUORBLE_TEXT("Quorble", "All words done!");
        Attempts.Text = "";
        Letters.Text = "";
        reached(messageShown(MoveOutcome::Kind::AllWordsDone));
    } else {
        WordToGuess.Font.Color = clRed;
        WordToGuess.Message = true;
        WordToGuess.Text = QUORBLE_TEXT("Quorble", "No words found!");
        reached(messageShown(MoveOutcome::Kind::NoWordsFound));
    }
}

// The outcome is stored before the listeners run, since they are passed no argument. Callers
// update the window first, so that listeners find it finished.
void TQuorbleForm::reached(MoveOutcome outcome) {
    LastOutcome = std::move(outcome);
    OutcomeReached();
}

MoveOutcome TQuorbleForm::outcomeOf(MoveOutcome::Kind kind, std::string letter) const {
    MoveOutcome o;
    o.kind = kind;
    o.letter = std::move(letter);
    if (kind == MoveOutcome::Kind::Right)
        o.word = CurrentWord;
    o.letters = LetterCount(CurrentWord);
    o.hidden = maskedLetterCount(CurrentWord, MaskedWord);
    // This asks whether there is a count, not whether it is above 0: a fully shown word gives 0
    // and still gets its places.
    if (hiddenInWordField())
        o.places = wordPlaces(CurrentWord, WordToGuess.Text.get());
    return o;
}

MoveOutcome TQuorbleForm::messageShown(MoveOutcome::Kind kind) const {
    MoveOutcome o;
    o.kind = kind;
    o.word = WordToGuess.Text;
    return o;
}

void TQuorbleForm::FormStandingAsked() {
    MoveOutcome o = outcomeOf(MoveOutcome::Kind::Standing);
    o.answering = ButtonSolve.Caption == "Check";
    if (o.answering)
        o.places = wordPlaces(CurrentWord, SavedMask);
    if (o.places.empty()) {
        // No word on view: what the field shows instead, or nothing before the first Start.
        o.word = WordToGuess.Message ? WordToGuess.Text.get() : std::string();
    } else {
        o.attempts = AttemptCount;
        o.wordsLeft = WordsLeft;
        o.triedOnView = Letters.Visible;
        // The step skips the character and the blank after it: in "a é " the entries start at
        // bytes 0 and 2, and the next step, 2 + 1 bytes, reaches the end at 5.
        const std::string& letters = Letters.Text;
        for (std::size_t p = 0; p < letters.size();) {
            std::string_view entry = charAt(letters, p);
            o.tried.emplace_back(entry);
            p += entry.size() + 1;
        }
    }
    reached(std::move(o));
}

// ---------------------------------------------------------------- letter guessing

void TQuorbleForm::wordSolved() {
    WordToGuess.Font.Style = fsBold;
    ButtonStart.Enabled = true;
    ButtonStart.SetFocus();
    ButtonSolve.Enabled = false;
    GuessingActive = false;
}

// While no guess is active the key passes unchanged and uncounted, which lets the word field
// receive a typed answer. Otherwise each character costs an attempt, even a repeated one, a digit
// or a blank, and the folded key stays in UTF8Key for the focused control.
void TQuorbleForm::FormUTF8KeyPress(std::string& UTF8Key) {
    if (!GuessingActive || UTF8Key.empty())
        return;
    UTF8Key = asciiFold(UTF8Key);
    const std::string& key = UTF8Key;
    ++AttemptCount;

    // Only a whole character can be listed or found; anything else is just an attempt.
    const bool wholeCharacter = charWidth(static_cast<unsigned char>(key[0])) == key.size();
    std::string letters = Letters.Text;
    MoveOutcome::Kind kind = MoveOutcome::Kind::LetterRepeated;
    if (wholeCharacter) {
        // Each entry of the list is one character followed by one blank.
        bool isNew = true;
        for (std::size_t p = 0; p < letters.size() && isNew;) {
            std::string_view entry = charAt(letters, p);
            isNew = entry != key;
            p += entry.size() + 1;
        }
        if (isNew) {
            letters += key + " ";
            std::string revealed;
            std::size_t j = 0;
            // In the word even where nothing more is uncovered: a first letter shown as the
            // hint, a hyphen shown from the start.
            bool occurs = false;
            // Walks the word and its mask side by side. j counts bytes of the mask, which fall
            // behind the word's where a longer letter is hidden. For "été", mask "---" and key
            // "é", the places become "é", "-" and "é", while j moves by 1 each time. Adding c
            // rather than key keeps a capital in the word.
            forEachChar(CurrentWord, [&](std::string_view c) {
                std::string_view shown = j < MaskedWord.size() ? charAt(MaskedWord, j) : "";
                j += shown.size();
                const bool match = asciiFold(c) == key;
                occurs = occurs || match;
                revealed += match ? c : shown;
            });
            kind = occurs ? MoveOutcome::Kind::LetterFound : MoveOutcome::Kind::LetterMissed;
            MaskedWord = revealed;
        }
    } else {
        kind = MoveOutcome::Kind::LetterMissed; // part of a character: counted, never found
    }
    Letters.Text = letters;
    Attempts.Text = std::to_string(AttemptCount);
    WordToGuess.Text = MaskedWord;
    // A hidden letter is "-" in the mask and a real hyphen is never hidden, so the two are equal
    // only when no letter is left to find.
    const bool solved = asciiFold(CurrentWord) == asciiFold(MaskedWord);
    if (solved)
        wordSolved();
    MoveOutcome o = outcomeOf(solved ? MoveOutcome::Kind::Right : kind, key);
    // A blank or return has counted as an attempt above, although on a focused button its release
    // may also click that button.
    o.clicksButton = (key == " " || key == "\r") && dynamic_cast<const Button*>(focused());
    reached(std::move(o));
}

// Gives the letters still hidden in the field, or nothing when it shows no word, as with a message
// or after New. CurrentWord is compared too because a right answer may differ in case: "haus"
// typed for "Haus" stays in MaskedWord while the field shows "Haus".
std::optional<std::size_t> TQuorbleForm::hiddenInWordField() const {
    const std::string& shown = WordToGuess.Text;
    // While the player types an answer the field holds that answer: telling how much of it
    // matches would give the word away before Check.
    if (CurrentWord.empty() || ButtonSolve.Caption == "Check" ||
        (shown != MaskedWord && shown != CurrentWord))
        return std::nullopt;
    return maskedLetterCount(CurrentWord, shown);
}

std::string TQuorbleForm::wordFieldReading() const {
    // MaskedWord stays the mask while an answer is typed, until Check takes the answer.
    const std::string& shown = WordToGuess.Text;
    if (CurrentWord.empty() || WordToGuess.Message || shown != MaskedWord)
        return shown;
    return readableMask(CurrentWord, shown);
}

// ---------------------------------------------------------------- whole-word solving

void TQuorbleForm::ButtonSolveClick() {
    // The caption tells the two steps apart. Solve turns letter guessing off and opens the field,
    // so that typed characters go there uncounted; Check then judges the whole text as one
    // attempt.
    if (ButtonSolve.Caption == "Solve") {
        GuessingActive = false;
        WordToGuess.ReadOnly = false;
        WordToGuess.Color = clDefault;
        WordToGuess.SetFocus();
        ButtonSolve.Caption = QUORBLE_TEXT("Quorble", "Check");
        // Check overwrites MaskedWord with the typed answer, so a wrong one needs this copy to
        // bring the uncovered letters back. FormStandingAsked() also reads it while the answer is
        // open.
        SavedMask = MaskedWord;
        reached(outcomeOf(MoveOutcome::Kind::AnswerAsked));
        return;
    }
    ++AttemptCount;
    Attempts.Text = std::to_string(AttemptCount);
    MaskedWord = WordToGuess.Text;
    // Only A to Z are folded: "HAUS" is right for "Haus", but "ÉTÉ" is wrong for "été".
    if (asciiFold(CurrentWord) == asciiFold(MaskedWord)) {
        WordToGuess.Text = CurrentWord;
        WordToGuess.Font.Style = fsBold;
        ButtonStart.Enabled = true;
        // This has to precede outcomeOf(): while the caption is Check, hiddenInWordField() returns
        // nothing and the outcome would lack its places.
        ButtonSolve.Caption = QUORBLE_TEXT("Quorble", "Solve");
        ButtonSolve.Enabled = false;
        ButtonStart.SetFocus();
        reached(outcomeOf(MoveOutcome::Kind::Right));
    } else {
        MaskedWord = SavedMask;
        WordToGuess.Text = MaskedWord;
        // Letter guessing resumes only after a wrong answer. After a right one GuessingActive
        // stays false until the next draw, so further keys cost no attempts.
        GuessingActive = true;
        WordToGuess.ReadOnly = true;
        WordToGuess.Color = clForm;
        ButtonSolve.Caption = QUORBLE_TEXT("Quorble", "Solve");
        ButtonSolve.SetFocus();
        reached(outcomeOf(MoveOutcome::Kind::Wrong));
    }
}

// ---------------------------------------------------------------- help and about

void TQuorbleForm::HelpHelpClick() {
    // With no HelpForm set, the menu item does nothing.
    if (HelpForm)
        HelpForm->Show();
}

void TQuorbleForm::HelpAboutClick() {
    if (!AboutNotifier.Visible)
        AboutNotifier.Visible = true;
}

} // namespace quorble
