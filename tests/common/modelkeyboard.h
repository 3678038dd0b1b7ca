#pragma once

// A keyboard and a mouse of the model's own, for playing a window with no screen: each
// input goes through the same entry points of Form that the front end feeds.

#include "form.h"
#include "letters.h"

#include <string>

namespace quorble {

// The character a key types (Tab types none, it moves the focus; the scroll keys none).
inline std::string charOf(Key key) {
    switch (key) {
    case Key::Space:
        return " ";
    case Key::Enter:
        return "\r";
    case Key::Backspace:
        return "\b";
    case Key::Escape:
        return "\x1b";
    default:
        break;
    }
    return {};
}

// A character typed: preview, then the focused control.
inline void typeChar(Form& form, const std::string& utf8) {
    const std::string received = form.previewChar(utf8);
    if (form.focused() && !received.empty())
        form.focused()->receiveChar(received);
}

// Each UTF-8 character of `text` typed in turn.
inline void typeText(Form& form, const std::string& text) {
    forEachChar(text, [&form](std::string_view c) { typeChar(form, std::string(c)); });
}

// A key going down: Tab and Shift+Tab move the focus, the scroll keys scroll, the others
// type their character.
inline void holdKey(Form& form, Key key) {
    if (key == Key::Tab || key == Key::ShiftTab) {
        form.tab(key == Key::ShiftTab);
        return;
    }
    if (scrollsText(key)) {
        form.scrollKey(key);
        return;
    }
    form.keyDown(key);
    if (const std::string typed = charOf(key); !typed.empty())
        typeChar(form, typed);
}

// A key pressed and released.
inline void pressKey(Form& form, Key key) {
    holdKey(form, key);
    form.keyUp(key);
}

// The mouse going down and coming up on a control.
inline void click(Form& form, Control& control) {
    form.mouseDown(control);
    form.mouseUp(control);
}

} // namespace quorble
