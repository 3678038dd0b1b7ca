/*
 * Routes keyboard and mouse input to a window's controls and tracks which one has the focus.
 * Space, Enter and the mouse button act on release: the press only records a control, and the
 * release acts if it still belongs to that control. Moving the focus drops a recorded key press.
 */
#include "form.h"

#include "letters.h"

#include <algorithm>
#include <utility>

namespace quorble {

Form::Form(std::string caption, int clientWidth, int clientHeight, int left, int top)
    : Caption(std::move(caption)), ClientWidth(clientWidth), ClientHeight(clientHeight), Left(left),
      Top(top) {}

void Form::add(Control* control) {
    // upper_bound places a control after those with an equal TabOrder, so equal ones, such as
    // labels at -1, keep the order they were added in.
    auto pos = std::upper_bound(
        controls_.begin(), controls_.end(), control,
        [](const Control* a, const Control* b) { return a->Design.TabOrder < b->Design.TabOrder; });
    controls_.insert(pos, control);
}

void Form::focus(Control* control) {
    if (control == focused_)
        return;
    Control* previous = focused_;
    focused_ = control;
    // A key held while the focus moves comes up on a control that never saw it go down.
    spaceDownOn_ = enterDownOn_ = nullptr;
    // focused_ already names the new control here. focusLost() comes last because it may throw, as
    // for a refused length; by then the move is made and the listeners have been told.
    FocusChanged();
    if (previous && Active)
        previous->focusLost();
}

std::string Form::previewChar(std::string utf8) {
    if (OnUTF8KeyPress)
        OnUTF8KeyPress(utf8);
    return utf8.empty() ? utf8 : std::string(charAt(utf8, 0));
}

void Form::keyDown(Key key) {
    if (key == Key::F5 && OnStandingAsked)
        OnStandingAsked();
    if (key == Key::Space || key == Key::Enter)
        pressedBy(key) = focused_;
    else if (key == Key::Escape && CancelControl)
        CancelControl->Click();
}

bool Form::scrollKey(Key key) {
    if (!scrollsText(key) || !ScrollControl || focused_ == ScrollControl || !ScrollControl->Visible)
        return false;
    ScrollControl->scroll(key);
    return true;
}

void Form::keyUp(Key key) {
    if (key != Key::Space && key != Key::Enter)
        return;
    Control* pressed = std::exchange(pressedBy(key), nullptr);
    if (pressed && pressed == focused_)
        pressed->keyReleased(key);
}

void Form::mouseDown(Control& control) {
    mouseDownOn_ = nullptr;
    if (!control.Enabled || !control.Visible)
        return;
    if (control.Design.TabOrder >= 0)
        focus(&control);
    // Set last: when the focus move fails (a length refused), the release does nothing.
    mouseDownOn_ = &control;
}

void Form::mouseUp(Control& control) {
    if (std::exchange(mouseDownOn_, nullptr) == &control && control.Enabled && control.Visible)
        control.activate();
}

void Form::chooseMenu(MenuItem& item) {
    item.Click();
}

void Form::tab(bool backwards) {
    const auto n = static_cast<std::ptrdiff_t>(controls_.size());
    if (n == 0)
        return;
    auto at = std::find(controls_.begin(), controls_.end(), focused_);
    std::ptrdiff_t start = at == controls_.end() ? (backwards ? 0 : n - 1) : at - controls_.begin();
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        // Adding n before the second remainder keeps the index from going negative: with n = 5,
        // one step back from 0 gives -1, then 4. The last step returns to the start, so a lone tab
        // stop keeps the focus.
        std::ptrdiff_t i = ((backwards ? start - step : start + step) % n + n) % n;
        Control* candidate = controls_[static_cast<std::size_t>(i)];
        if (candidate->TabStop && candidate->canFocus()) {
            focus(candidate);
            return;
        }
    }
}

} // namespace quorble
