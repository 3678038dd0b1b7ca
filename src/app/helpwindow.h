#pragma once

#include "hooks.h"

#include <QWidget>

class QPlainTextEdit;

namespace quorble {
class THelpForm;
}

namespace quorble::ui {

class GameGuard;
class PushButton;

// The help window on screen, the view of the core's THelpForm. It is built once and only
// ever hidden, so that it comes back with the place, size and scroll position it had.
// Closing it never ends the program.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(THelpForm& model, GameGuard& guard, QWidget* parent = nullptr);
    ~HelpWindow() override;

    QPlainTextEdit* helpText() const { return helpText_; }
    PushButton* closeButton() const { return closeButton_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModelVisibility();
    // Shown the first time where designed, unless that runs off the screen: then moved
    // (and only on a screen smaller than the window, shrunk) so its frame fits.
    void fitToScreen();
    void showModelFocus();

    THelpForm& model_;
    Hook visible_; // unhooks itself with the window
    Hook focus_;
    GameGuard& guard_;
    QPlainTextEdit* helpText_;
    PushButton* closeButton_;
    bool placed_ = false; // after the first showing it keeps whatever place it has
};

} // namespace quorble::ui
