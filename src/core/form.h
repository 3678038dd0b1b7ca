#pragma once

#include "controls.h"
#include "property.h"

#include <functional>
#include <string>
#include <vector>

namespace quorble {

// A window of controls with the keyboard rules the game relies on: key preview, focus,
// Tab order, and Space or Enter on a focused push button. The front end forwards the
// player's input here; tests drive the same entry points without a screen.
class Form {
public:
    Form(std::string caption, int clientWidth, int clientHeight, int left, int top);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string Caption;
    const int ClientWidth;
    const int ClientHeight;
    const int Left;
    const int Top;

    // Every typed character passes through here first. What it leaves in the string is
    // what the focused control receives; an empty string means nothing.
    std::function<void(std::string& UTF8Key)> OnUTF8KeyPress;
    Listeners FocusChanged;
    // Runs when F5 goes down, whatever has the focus: a player who cannot see the window
    // asks what it shows. It types no character.
    std::function<void()> OnStandingAsked;

    // The button Escape clicks as it goes down, wherever the focus is in the window; none:
    // Escape only types its character.
    Button* CancelControl = nullptr;
    // The text the scroll keys scroll while another control has the focus, which has no
    // use for them; none: they are the focused control's.
    Memo* ScrollControl = nullptr;

    // Whether this is the active window; a length field reports editing done on losing the
    // focus only then.
    bool Active = true;

    const std::vector<Control*>& controls() const { return controls_; }
    Control* focused() const { return focused_; }

    // Moves the keyboard focus; the control losing it behaves as on any loss of focus.
    void focus(Control* control);

    // --- player input: the front end forwards the real keyboard and mouse here ---
    // Runs the key preview on one typed character and returns what the focused control gets.
    std::string previewChar(std::string utf8);
    // Space or Enter going down on the focused control, or Escape going down, before its
    // character is typed.
    void keyDown(Key key);
    // A key that scrolls a text going down: whether the window scrolled its text by it;
    // false leaves the key to the focused control.
    bool scrollKey(Key key);
    // Space or Enter coming up: it acts only on the control that received its press and
    // still has the focus. A press that went to another window (a dialog answered by it) or
    // to a control the focus has left since does nothing here.
    void keyUp(Key key);
    // Mouse down takes the focus; mouse up acts, on the control the mouse went down on.
    void mouseDown(Control& control);
    void mouseUp(Control& control);
    void chooseMenu(MenuItem& item);
    // Moves the focus to the next or previous tab stop that can take it, wrapping round.
    void tab(bool backwards);

private:
    friend class Control;
    void add(Control* control);
    Control*& pressedBy(Key key) { return key == Key::Space ? spaceDownOn_ : enterDownOn_; }

    std::vector<Control*> controls_; // in tab order
    Control* focused_ = nullptr;
    Control* spaceDownOn_ = nullptr; // where Space went down, until it comes up or focus moves
    Control* enterDownOn_ = nullptr;
    Control* mouseDownOn_ = nullptr;
};

} // namespace quorble
