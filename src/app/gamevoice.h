#pragma once

#include "announcer.h"
#include "hooks.h"

class QPlainTextEdit;

namespace quorble {
enum class Key;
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
    // Fires when the help window's model becomes visible (shown by Help > Help), and when a
    // key scrolls its text (after the text box has scrolled).
    HelpVoice(QWidget& window, THelpForm& form);

    // The lines of `text` that `key` brought into view.
    static QString linesInView(const QPlainTextEdit& text, Key key);

private:
    Hook visible_;
    Hook scrolled_;
};

} // namespace quorble::ui
