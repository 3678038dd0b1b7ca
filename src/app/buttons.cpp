#include "buttons.h"

#include <QKeyEvent>

namespace quorble::ui {

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void run(const std::function<void()>& hook) {
    if (hook)
        hook();
}

} // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    // Dead-key characters arrive as input-method events, and only where this is set.
    setAttribute(Qt::WA_InputMethodEnabled);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        if (!event->isAutoRepeat()) {
            enterDown_ = true;
            setDown(true);
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        event->accept();
        if (event->isAutoRepeat() || !enterDown_)
            return;
        enterDown_ = false;
        setDown(false);
        click();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

void PushButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    run(afterFocusIn);
}

void PushButton::focusOutEvent(QFocusEvent* event) {
    if (enterDown_) {
        enterDown_ = false;
        setDown(false);
    }
    QPushButton::focusOutEvent(event);
}

CheckBoxWidget::CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {
    setAttribute(Qt::WA_InputMethodEnabled);
}

void CheckBoxWidget::nextCheckState() {
    run(clickedByPlayer);
}

void CheckBoxWidget::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    run(afterFocusIn);
}

RadioButtonWidget::RadioButtonWidget(QWidget* parent) : QRadioButton(parent) {
    setAttribute(Qt::WA_InputMethodEnabled);
}

void RadioButtonWidget::showChecked(bool checked) {
    if (isChecked() == checked)
        return;
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(checked);
    setAutoExclusive(exclusive);
}

void RadioButtonWidget::nextCheckState() {
    run(clickedByPlayer);
}

void RadioButtonWidget::focusInEvent(QFocusEvent* event) {
    // Qt's handler makes the focused radio button a tab stop and the others not.
    QRadioButton::focusInEvent(event);
    run(afterFocusIn);
}

} // namespace quorble::ui
