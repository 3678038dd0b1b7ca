#pragma once

#include "announcer.h"
#include "hooks.h"

namespace quorble {
class TQuorbleForm;
class THelpForm;
} // namespace quorble

namespace quorble::ui {

// What the game says unasked through a screen reader: each outcome of a move in the main
// window, and the help text when the help window opens.
class GameVoice : public Announcer {
    Q_OBJECT
public:
    // Fires on the game's OutcomeReached, in the middle of the handler that decided it, and
    // when the About popup's model is made visible.
    GameVoice(QWidget& window, TQuorbleForm& form);

private:
    Hook reached_;
    Hook about_;
};

class HelpVoice : public Announcer {
    Q_OBJECT
public:
    // Fires when the help window's model becomes visible (shown by Help > Help).
    HelpVoice(QWidget& window, THelpForm& form);

private:
    Hook visible_;
};

} // namespace quorble::ui
