#include "plaintext.h"

#include <QLabel>

namespace quorble::ui {

void showPlain(QLabel& label, const QString& text) {
    // The format first: a text set as markup may already have begun to load what it names.
    label.setTextFormat(Qt::PlainText);
    if (label.text() != text)
        label.setText(text);
}

void keepPlain(QWidget& root) {
    // A label's markup is only laid out when it is shown or measured, so turning it plain
    // here, before that, reads nothing it names.
    for (QLabel* label : root.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

} // namespace quorble::ui
