#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace quorble::ui {

// How a click reached a button: the mouse button coming up on it, or anything else (a
// screen reader's press, an arrow key moving the check in the language group).
enum class ClickedBy { MouseRelease, Other };

// Qt's push button in a main window clicks on Space but ignores Return and Enter; this one
// clicks on the release of either, when it got the press. The main window's Space and Enter
// never reach it (the model decides them there, Form::keyUp); the help window's do.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);
signals:
    // After Qt's own focus-in handling, which may rewrite focus policies.
    void focusedIn();
    void clickedByPlayer(quorble::ui::ClickedBy by);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool enterDown_ = false;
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
