#pragma once

#include "hooks.h"

#include <QWidget>

#include <memory>

class QPlainTextEdit;

namespace quorble {
class Control;
class THelpForm;
} // namespace quorble

namespace quorble::ui {

class FormBinder;
class GameGuard;
class PushButton;

// The help window on screen, the view of the core's THelpForm, its controls bound by a
// FormBinder. It is built once and only ever hidden, so that it comes back with the place,
// size and scroll position it had. Closing it never ends the program.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(THelpForm& model, GameGuard& guard, QWidget* parent = nullptr);
    ~HelpWindow() override;

    QWidget* widgetFor(const Control& control) const;
    QPlainTextEdit* helpText() const;
    PushButton* closeButton() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showModelVisibility();
    // In a window smaller than designed, the text box and Close stay inside it.
    void layOut();

    THelpForm& model_;
    GameGuard& guard_;
    std::unique_ptr<FormBinder> binder_;
    Hook visible_;        // unhooks itself with the window
    bool placed_ = false; // after the first showing it keeps whatever place it has
};

} // namespace quorble::ui
