#include "buttons.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace quorble::ui {

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void run(const std::function<void()>& hook) {
    if (hook)
        hook();
}

void tell(const std::function<void(ClickedBy)>& hook, bool releasing) {
    if (hook)
        hook(releasing ? ClickedBy::MouseRelease : ClickedBy::Other);
}

} // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    // Dead-key characters arrive as input-method events, and only where this is set.
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QPushButton::clicked, this, [this] { tell(clickedByPlayer, releasing_); });
}

void PushButton::mouseReleaseEvent(QMouseEvent* event) {
    QScopedValueRollback<bool> releasing(releasing_, true);
    QPushButton::mouseReleaseEvent(event);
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
    tell(clickedByPlayer, releasing_);
}

void CheckBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    QScopedValueRollback<bool> releasing(releasing_, true);
    QCheckBox::mouseReleaseEvent(event);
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
    tell(clickedByPlayer, releasing_);
}

void RadioButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    QScopedValueRollback<bool> releasing(releasing_, true);
    QRadioButton::mouseReleaseEvent(event);
}

void RadioButtonWidget::focusInEvent(QFocusEvent* event) {
    // Qt's handler makes the focused radio button a tab stop and the others not.
    QRadioButton::focusInEvent(event);
    run(afterFocusIn);
}

} // namespace quorble::ui
