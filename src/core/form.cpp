#include "form.h"

#include "letters.h"

#include <algorithm>

namespace quorble {

Form::Form(std::string caption, int clientWidth, int clientHeight, int left, int top)
    : Caption(std::move(caption)), ClientWidth(clientWidth), ClientHeight(clientHeight), Left(left),
      Top(top) {}

void Form::add(Control* control) {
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
    if (FocusChanged)
        FocusChanged();
    if (previous && Active)
        previous->focusLost();
}

std::string Form::previewChar(std::string utf8) {
    if (OnUTF8KeyPress)
        OnUTF8KeyPress(utf8);
    return utf8.empty() ? utf8 : std::string(charAt(utf8, 0));
}

void Form::typeChar(const std::string& utf8) {
    std::string received = previewChar(utf8);
    if (focused_ && !received.empty())
        focused_->receiveChar(received);
}

void Form::typeText(const std::string& text) {
    forEachChar(text, [this](std::string_view c) { typeChar(std::string(c)); });
}

void Form::pressKey(Key key) {
    switch (key) {
    case Key::Tab:
    case Key::ShiftTab:
        tab(key == Key::ShiftTab);
        return;
    case Key::Backspace:
        typeChar("\b");
        return;
    case Key::Escape:
        typeChar("\x1b");
        return;
    case Key::Space:
    case Key::Enter:
        typeChar(key == Key::Space ? " " : "\r");
        if (focused_)
            focused_->keyReleased(key == Key::Enter);
        return;
    }
}

void Form::mouseDown(Control& control) {
    if (!control.Enabled || !control.Visible)
        return;
    if (control.Design.TabOrder >= 0)
        focus(&control);
}

void Form::mouseUp(Control& control) {
    if (control.Enabled && control.Visible)
        control.mouseReleased();
}

void Form::click(Control& control) {
    mouseDown(control);
    mouseUp(control);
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
        std::ptrdiff_t i = ((backwards ? start - step : start + step) % n + n) % n;
        Control* candidate = controls_[static_cast<std::size_t>(i)];
        if (candidate->TabStop && candidate->canFocus()) {
            focus(candidate);
            return;
        }
    }
}

} // namespace quorble
