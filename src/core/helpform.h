#pragma once

#include "controls.h"
#include "form.h"
#include "texts.h"

#include <functional>
#include <string>

namespace quorble {

// The game's fixed help text, in English.
const std::string& helpText();
// The same text as the messages it is translated by, each heading, paragraph and list item
// a message of its own.
const Text& helpMessage();

// The help window: hidden until Help > Help, and only ever hidden again, never destroyed
// while the program runs.
class THelpForm : public Form {
public:
    THelpForm();

    Memo HelpText;
    Button ButtonClose;
    Property<bool> Visible{false};
    // Asks the front end to bring the window to the front and activate it.
    std::function<void()> OnActivate;

    void Show();
    void ButtonCloseClick();
};

} // namespace quorble
