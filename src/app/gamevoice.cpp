#include "gamevoice.h"

#include "controls.h"
#include "helpform.h"
#include "quorbleform.h"
#include "spokenoutcome.h"
#include "translation.h"

#include <QPlainTextEdit>
#include <QTextBlock>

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
    // Close keeps the focus while the keys scroll the text, so a screen reader would say
    // nothing of it: the lines that came into view are said instead, which lets a player
    // who only hears read the help again, line by line or page by page.
    auto* text = window.findChild<QPlainTextEdit*>();
    scrolled_ = form.HelpText.ScrollRequested.add([this, text, &form] {
        if (text)
            announce(linesInView(*text, form.HelpText.Scrolled));
    });
}

QString HelpVoice::linesInView(const QPlainTextEdit& text, Key key) {
    const QRect view = text.viewport()->rect();
    const int top = text.cursorForPosition(view.topLeft()).blockNumber();
    const int bottom = text.cursorForPosition(QPoint(0, view.bottom())).blockNumber();
    // A line's worth of scrolling brings in one line: the top one going up, the bottom one
    // going down; a page or a jump brings in all there is to see.
    int first = top, last = bottom;
    if (key == Key::Up)
        last = top;
    else if (key == Key::Down)
        first = bottom;
    QStringList lines;
    for (int n = first; n <= last; ++n) {
        const QString line = text.document()->findBlockByNumber(n).text().trimmed();
        // An underline is a run of one mark and says nothing.
        const bool underline = !line.isEmpty() && !line.front().isLetterOrNumber() &&
                               line.count(line.front()) == line.size();
        if (!line.isEmpty() && !underline)
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorble::ui
