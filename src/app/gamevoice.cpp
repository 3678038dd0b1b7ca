#include "gamevoice.h"

#include "controls.h"
#include "helpform.h"
#include "quorbleform.h"
#include "spokenoutcome.h"
#include "translation.h"

namespace quorble::ui {

GameVoice::GameVoice(QWidget& window, TQuorbleForm& form) : Announcer(window) {
    reached_ =
        form.OutcomeReached.add([this, &form] { announce(spokenOutcome(form.LastOutcome)); });
    // The popup takes no focus, and Orca says nothing of a window coming up unfocused.
    about_ = form.AboutNotifier.Visible.onChanged([this, &form] {
        if (form.AboutNotifier.Visible)
            announce(translated(form.AboutNotifier.Title) + QStringLiteral(". ") +
                     translated(form.AboutNotifier.Text));
    });
}

HelpVoice::HelpVoice(QWidget& window, THelpForm& form) : Announcer(window) {
    visible_ = form.Visible.onChanged([this, &form] {
        if (form.Visible)
            announce(translated(form.HelpText.Message));
    });
}

} // namespace quorble::ui
