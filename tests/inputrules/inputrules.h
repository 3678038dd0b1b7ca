#pragma once

// The window's input rules as one table of cases, played through a driver: the model with
// no screen, or the real Qt window driven by real key and mouse events. Each case starts
// from a fresh window after start-up, runs its inputs and says what must follow: the
// handlers run, in order, the focus, and the properties the game reads.

#include "quorbleform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace inputrules {

using quorble::Key;

// How the player answers the error dialog an input opened.
enum class Answer { None, Enter, Escape, Space, EndProgram };

struct Step {
    enum Kind { KeyDown, KeyUp, Repeat, Press, Type, MouseDown, MouseUp, Click, Menu } kind;
    Key key = Key::Space; // KeyDown, KeyUp, Repeat, Press
    std::string text; // Type: one character; MouseDown, MouseUp, Click: a control; Menu: an item
    Answer answer = Answer::None; // the error dialog this input opens, and how it is left
};

Step down(Key key);
Step up(Key key);
// A held key repeating: its character typed again, with no release in between.
Step repeat(Key key);
Step press(Key key); // down and up
Step type(std::string character);
Step mouseDown(std::string control);
Step mouseUp(std::string control);
Step click(std::string control);
Step menu(std::string item);
// The same input, opening the error dialog that the player leaves by `answer`.
Step answered(Step step, Answer answer);

struct Case {
    const char* group; // the kind of control the rule is about
    const char* name;  // unique, a valid test name
    // The starting state, set from code after start-up (no handler is recorded yet).
    std::function<void(quorble::TQuorbleForm&)> setup;
    std::vector<Step> steps;
    // The handlers run, in order; "error: <message>" for each error dialog shown,
    // "scroll:<key>" for each key that scrolled the help text while Close had the focus, and
    // with `logKeys`, "key:<character>" for each call of the key preview.
    std::vector<std::string> calls;
    // The control with the focus at the end, in the window that has the keyboard then
    // (the help window's controls are named "Help.<name>"); "" for none.
    const char* focus;
    // Properties at the end, "Control.Property" to its value as `read` gives it.
    std::vector<std::pair<std::string, std::string>> state = {};
    bool logKeys = false;
    // Replaces the key preview's handler (after it is logged), e.g. to change the character.
    std::function<void(std::string&)> preview = nullptr;
};

const std::vector<Case>& cases();

// A property of the window as text: "WordLengthMin.Text", "WordClass2.Checked" ("true" or
// "false"), "ButtonSolve.Caption", "SettingsFirst.Checked", "Form.MinLength",
// "Form.GameLanguage", "Program.Ended", "Help.Visible".
std::string read(const quorble::TQuorbleForm& form, const std::string& what, bool ended);

// The control named `name`: the main window's, or with "Help." in front the help window's.
quorble::Control& control(quorble::TQuorbleForm& form, const std::string& name);
inline constexpr std::string_view HelpPrefix = "Help.";
// The window model that has the keyboard: the help window while it is open (it is made the
// active window when shown), else the main window.
quorble::Form& keyboardOwner(quorble::TQuorbleForm& form);
quorble::MenuItem& menuItem(quorble::TQuorbleForm& form, const std::string& name);

// One backing of the window: it plays the player's inputs and shows errors as the program
// does. `log` is where the handlers and the error dialogs are recorded.
class Driver {
public:
    virtual ~Driver() = default;
    virtual quorble::TQuorbleForm& form() = 0;
    virtual void keyDown(Key key) = 0;
    virtual void keyUp(Key key) = 0;
    virtual void keyRepeat(Key key) = 0;
    virtual void type(const std::string& character) = 0;
    virtual void mouseDown(quorble::Control& control) = 0;
    virtual void mouseUp(quorble::Control& control) = 0;
    virtual void choose(quorble::MenuItem& item) = 0;
    // The next input opens the error dialog; the player leaves it by `answer`.
    virtual void answerNextDialog(Answer answer) = 0;
    // The dialog's answer is over (a key's release that went elsewhere included).
    virtual void dialogDone() = 0;
    // Whether the player ended the program from the dialog.
    virtual bool ended() const = 0;
    // Runs one input; a backing may need to run it in a loop of its own.
    virtual void input(const std::function<void()>& run) { run(); }
    // Where what the backing shows differs from the model (empty: it shows the model).
    virtual std::vector<std::string> shownDifferently() { return {}; }

    std::vector<std::string> log;
    quorble::Hooks hooks; // the recording's, for as long as the case runs
};

// Plays `c` on `driver` and returns what differs from what the case expects (empty: passed).
std::vector<std::string> play(Driver& driver, const Case& c);

} // namespace inputrules
