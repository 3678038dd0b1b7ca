#pragma once

#include "quorbleform.h"

#include <QMainWindow>

#include <memory>
#include <unordered_map>

class QAction;
class QMenu;
class QScrollArea;

namespace quorble::ui {

class FormBinder;
class GameGuard;

// The main window on Qt, built from the window model and bound to it both ways by a
// FormBinder; this window adds the menu bar, the language buttons' group, the labels as
// their fields' buddies, the About popup and its place on the screen. No game rule lives
// here.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(TQuorbleForm& form, GameGuard& guard);
    ~MainWindow() override;

    // The widget built for a control, the action for a menu item (a menu's own action for
    // an item with a submenu).
    QWidget* widgetFor(const Control& control) const;
    QAction* actionFor(const MenuItem& item) const;
    QMenu* menuFor(const MenuItem& item) const;

    // Lets go of any button left pressed: a failure shown while the mouse was down on a
    // button keeps its release from reaching it.
    void releaseButtons();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(QWidget& client);
    void buildMenu(MenuItem& item, QMenu* parent);
    void showMenu(const MenuItem& item);
    void showWordDescription();
    void chosen(MenuItem& item);
    // Where designed wherever the frame fits the screen, else moved (and, only on a screen
    // smaller than the window, shrunk, the client area then scrolling) until it fits.
    void placeOnScreen();
    // The control with the focus is always in view, however little of the client area is.
    void showFocused();

    TQuorbleForm& form_;
    GameGuard& guard_;
    QScrollArea* scroller_;
    std::unique_ptr<FormBinder> binder_;
    std::unordered_map<const MenuItem*, QAction*> actions_;
    std::unordered_map<const MenuItem*, QMenu*> menus_;
    bool placed_ = false; // fitted once more when first on screen, where its frame is known
    Hooks hooks_;         // on the model, undone when this window goes
};

} // namespace quorble::ui
