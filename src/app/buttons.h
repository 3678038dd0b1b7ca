#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace quorble::ui {

// How a click reached a button: the mouse button coming up on it, or anything else (a
// screen reader's press, an arrow key moving the check in the language group).
enum class ClickedBy { MouseRelease, Other };

// A push button whose Space and Enter are the model's (Form::keyUp, through the window's
// Keyboard); Qt's button never sees them.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);
signals:
    // After Qt's own focus-in handling, which may rewrite focus policies.
    void focusedIn();
    void clickedByPlayer(quorble::ui::ClickedBy by);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool releasing_ = false;
};

// A check box whose mark the game decides: a click emits `clickedByPlayer` instead of
// flipping the mark, and the mark follows the model when it changes.
class CheckBoxWidget : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBoxWidget(QWidget* parent);
signals:
    void focusedIn();
    void clickedByPlayer(quorble::ui::ClickedBy by);

protected:
    void nextCheckState() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool releasing_ = false;
};

// The same for a radio button: Qt's group logic never decides which button is checked.
class RadioButtonWidget : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButtonWidget(QWidget* parent);
    // Shows the model's mark; Qt refuses to uncheck the checked button of a group itself.
    void showChecked(bool checked);

signals:
    void focusedIn();
    void clickedByPlayer(quorble::ui::ClickedBy by);

protected:
    void nextCheckState() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool releasing_ = false;
};

} // namespace quorble::ui
