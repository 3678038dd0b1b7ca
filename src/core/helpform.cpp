#include "helpform.h"

#include "texts.h"

namespace quorble {

THelpForm::THelpForm()
    : Form(QUORBLE_TEXT("Quorble", "Quorble Help"), 1017, 560, 448, 149),
      HelpText(*this, "HelpText", {10, 10, 998, 486, 12, false, 0}, "Consolas"),
      ButtonClose(*this, "ButtonClose", {933, 520, 75, 25, 0, false, 1},
                  QUORBLE_TEXT("Quorble", "Close")) {
    HelpText.Message = helpMessage();
    HelpText.Text.init(helpText());
    ButtonClose.OnClick = [this] { ButtonCloseClick(); };
    // Close holds the focus while the player reads: Escape closes as it does, and the keys
    // that scroll a text scroll the help text.
    CancelControl = &ButtonClose;
    ScrollControl = &HelpText;
}

void THelpForm::Show() {
    // A window activated with nothing focused gives the focus to its first tab stop.
    if (!focused())
        tab(false);
    Visible = true;
    if (OnActivate)
        OnActivate();
}

void THelpForm::ButtonCloseClick() {
    Visible = false;
}

} // namespace quorble
