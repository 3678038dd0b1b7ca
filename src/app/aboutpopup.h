#pragma once

#include "hooks.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace quorble {
class PopupNotifier;
}

namespace quorble::ui {

class GameGuard;

// The About popup on screen, the view of the core's PopupNotifier: a small frameless
// window at the screen's top-left corner (beside or below the main window's menu bar where
// that would cover it; under Wayland, over the main window's bottom right corner) that
// stays on top and never takes the focus, so that typed letters still
// reach the game while it is shown. It stays until closed.
class AboutPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 325;
    static constexpr int Height = 110;

    AboutPopup(PopupNotifier& model, GameGuard& guard, QWidget* parent = nullptr);
    ~AboutPopup() override;

    QLabel* title() const { return title_; }
    QLabel* text() const { return text_; }
    QToolButton* closeButton() const { return closeButton_; }

private:
    void showModelVisibility();
    // Where the popup goes on the screen when shown.
    QPoint place() const;

    PopupNotifier& model_;
    Hook changed_; // unhooks itself with the popup
    GameGuard& guard_;
    QLabel* title_;
    QLabel* text_;
    QToolButton* closeButton_;
};

} // namespace quorble::ui
