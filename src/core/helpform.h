#pragma once

#include "controls.h"
#include "form.h"

#include <functional>
#include <string>

namespace quorble {

// The game's fixed help text.
const std::string& helpText();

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
