/*
 * Turns clicks on Qt's push, check and radio buttons into `clickedByPlayer`, tagged with how the
 * click came about. Each mouse release handler raises `releasing_` while Qt's own handler runs,
 * and the click is emitted from inside that call, so the flag tells a mouse click from other
 * causes.
 */
#include "buttons.h"

#include <QScopedValueRollback>

namespace quorble::ui {

namespace {

ClickedBy by(bool releasing) {
    return releasing ? ClickedBy::MouseRelease : ClickedBy::Other;
}

} // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    // Dead-key characters arrive as input-method events, and only where this is set.
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QPushButton::clicked, this, [this] { emit clickedByPlayer(by(releasing_)); });
}

void PushButton::mouseReleaseEvent(QMouseEvent* event) {
    // Restores the old value on leaving the scope, so a later click without the mouse reports
    // Other.
    QScopedValueRollback<bool> releasing(releasing_, true);
    QPushButton::mouseReleaseEvent(event);
}

void PushButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    emit focusedIn();
}

CheckBoxWidget::CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {
    setAttribute(Qt::WA_InputMethodEnabled);
}

// Qt calls this on a click to advance the mark; the base is deliberately not called, so the mark
// stays.
void CheckBoxWidget::nextCheckState() {
    emit clickedByPlayer(by(releasing_));
}

void CheckBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    QScopedValueRollback<bool> releasing(releasing_, true);
    QCheckBox::mouseReleaseEvent(event);
}

void CheckBoxWidget::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    emit focusedIn();
}

RadioButtonWidget::RadioButtonWidget(QWidget* parent) : QRadioButton(parent) {
    setAttribute(Qt::WA_InputMethodEnabled);
}

void RadioButtonWidget::showChecked(bool checked) {
    if (isChecked() == checked)
        return;
    // While exclusivity is off, unchecking takes effect and checking leaves the sibling buttons
    // alone, so each button's mark must be shown separately.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(checked);
    setAutoExclusive(exclusive);
}

void RadioButtonWidget::nextCheckState() {
    emit clickedByPlayer(by(releasing_));
}

void RadioButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    QScopedValueRollback<bool> releasing(releasing_, true);
    QRadioButton::mouseReleaseEvent(event);
}

void RadioButtonWidget::focusInEvent(QFocusEvent* event) {
    // Qt's handler makes the focused radio button a tab stop and the others not.
    QRadioButton::focusInEvent(event);
    emit focusedIn();
}

} // namespace quorble::ui
