#pragma once

// The game is one window model, TQuorbleForm: the main window's named controls
// (plain C++ objects with the properties and events of real widgets) together with the
// game's state and its handlers. Handlers change the game only through these controls
// and the state below, exactly as they would on a screen. The Qt front end builds the
// real window from this model and binds each widget to its control both ways: player
// input goes into the model's entry points (clicks, typed characters, focus moves), and
// every property change comes back out through the controls' `Changed` hooks. The model is
// the one truth, and tests drive it directly, with no screen. Failures the game does not
// handle are GameError exceptions; they end the handler and are shown by the caller.

#include "controls.h"
#include "form.h"
#include "helpform.h"
#include "moveoutcome.h"
#include "texts.h"
#include "wordfile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace quorble {

class TQuorbleForm : public Form {
public:
    TQuorbleForm();

    // --- menu ---
    MenuItem GameNew{"GameNew", QUORBLE_TEXT("Quorble", "New")};
    MenuItem GameReset{"GameReset", QUORBLE_TEXT("Quorble", "Reset")};
    MenuItem GameExit{"GameExit", QUORBLE_TEXT("Quorble", "Exit")};
    MenuItem MenuGame{"MenuGame", QUORBLE_TEXT("Quorble", "Game")};
    MenuItem HelpHelp{"HelpHelp", QUORBLE_TEXT("Quorble", "Help")};
    MenuItem HelpAbout{"HelpAbout", QUORBLE_TEXT("Quorble", "About")};
    MenuItem MenuHelp{"MenuHelp", QUORBLE_TEXT("Quorble", "Help")};
    MenuItem SettingsLetters{"SettingsLetters", QUORBLE_TEXT("Quorble", "Show letters used"), true};
    MenuItem SettingsFirst{"SettingsFirst", QUORBLE_TEXT("Quorble", "Show first letter")};
    MenuItem AccentsEnable{"AccentsEnable", QUORBLE_TEXT("Quorble", "Enable"), true};
    MenuItem AccentsDisable{"AccentsDisable", QUORBLE_TEXT("Quorble", "Disable")};
    MenuItem AccentsTransform{"AccentsTransform", QUORBLE_TEXT("Quorble", "Transform")};
    MenuItem SettingsAccents{"SettingsAccents", QUORBLE_TEXT("Quorble", "Accents/umlauts")};
    MenuItem MenuSettings{"MenuSettings", QUORBLE_TEXT("Quorble", "Settings")};
    std::vector<MenuItem*> MainMenu1; // the menu bar, in order
    // Whether an item's check mark is a setting: the two settings and the accent modes. No
    // other item is ever checked, so no other shows a mark or a box for one.
    bool carriesMark(const MenuItem& item) const;

    // --- controls ---
    Label StaticText1;
    RadioGroup Languages;
    RadioButton Language1, Language2, Language3, Language4;
    CheckBox WordClass1, WordClass2, WordClass3;
    Edit WordLengthMin, WordLengthMax;
    Label LabelWord;
    Edit WordToGuess, Attempts, Letters;
    Button ButtonStart, ButtonSolve;
    Label Label1, Label2, Label3, Label4, Label5, Label7, Label8;
    PopupNotifier AboutNotifier;

    // The option controls, locked while a word is played.
    std::array<Control*, 9> optionControls() { return optionsOf(*this); }
    std::array<const Control*, 9> optionControls() const { return optionsOf(*this); }

    // --- game state ---
    char GameLanguage = 0;
    bool UseNouns = false;
    bool UseVerbs = false;
    bool UseAdjectives = false;
    int MinLength = 0;
    int MaxLength = 0;

    WordTable WordList;
    std::uint16_t WordCount = 0;
    std::uint16_t WordsLeft = 0;

    std::string CurrentWord;
    std::string MaskedWord;
    std::string SavedMask;
    unsigned long AttemptCount = 0;
    bool GuessingActive = false;

    // Folders searched, in order, for a word file not found in the current directory.
    std::vector<std::string> WordFolders;
    // The help window, once it exists.
    THelpForm* HelpForm = nullptr;
    // Closing the main window ends the program; the front end does the closing.
    std::function<void()> OnClose;
    // Fires when a move of the player has come to an outcome (LastOutcome), in the middle
    // of the handler that decided it: what the window shows may still change after it.
    Listeners OutcomeReached;
    MoveOutcome LastOutcome;

    // --- handlers ---
    void FormCreate();
    void FormUTF8KeyPress(std::string& UTF8Key);
    void Language1Change();
    void Language2Change();
    void Language3Change();
    void Language4Change();
    void WordClass1Change();
    void WordClass2Change();
    void WordClass3Change();
    void WordLengthMinEditingDone();
    void WordLengthMaxEditingDone();
    void ButtonStartClick();
    void ButtonSolveClick();
    void GameNewClick();
    void GameResetClick();
    void GameExitClick();
    void SettingsLettersClick();
    void SettingsFirstClick();
    void AccentsEnableClick();
    void AccentsDisableClick();
    void AccentsTransformClick();
    void HelpHelpClick();
    void HelpAboutClick();
    // F5: tells where the game stands as an outcome of its own, changing nothing.
    void FormStandingAsked();

    // --- procedures ---
    void ResetGame();
    void NewGame();
    void ShowOptions();
    void LoadWords();
    void CountWordsLeft();

    // What the word field tells of the word: the letters it still hides while it shows the
    // word being played (its mask, or the word itself once solved), by maskedLetterCount;
    // nothing while it shows anything else, the player's answer being typed included.
    std::optional<std::size_t> hiddenInWordField() const;
    // The word field's text as a screen reader should read it: while it shows the mask (the
    // answer field too, until the player types over it), by readableMask; else as it is.
    std::string wordFieldReading() const;

    // The generator is seeded once, by FormCreate; tests may seed it again.
    void Randomize(std::uint32_t seed) { random_.seed(seed); }

private:
    void languageChanged(char code);
    void setAccentMode(MenuItem& chosen);
    void setOptionsEnabled(bool enabled);
    void wordSolved();
    void reached(MoveOutcome outcome);
    // The outcome of `kind` as the window shows the word now.
    MoveOutcome outcomeOf(MoveOutcome::Kind kind, std::string letter = {}) const;
    MoveOutcome messageShown(MoveOutcome::Kind kind) const;
    // The one list of the option controls, for a window and for a const one.
    template <typename Window>
    using OptionsOf =
        std::array<std::conditional_t<std::is_const_v<Window>, const Control, Control>*, 9>;
    template <typename Window> static OptionsOf<Window> optionsOf(Window& f) {
        return {&f.Language1,  &f.Language2,  &f.Language3,     &f.Language4,    &f.WordClass1,
                &f.WordClass2, &f.WordClass3, &f.WordLengthMin, &f.WordLengthMax};
    }

    std::mt19937 random_;
};

// The masked form of a word: one "-" per letter, other ASCII characters as they stand.
std::string maskOf(const std::string& word);

} // namespace quorble
