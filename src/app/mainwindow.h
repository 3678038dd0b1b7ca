#pragma once

#include "quorbleform.h"

#include <QMainWindow>

#include <functional>
#include <unordered_map>

class QAction;
class QMenu;

namespace quorble::ui {

class GameGuard;
enum class ClickedBy;
template <typename Kind> struct Binding;

// The main window on Qt, built from the window model and bound to it both ways. The model
// is the one truth: player input goes into its entry points, and every change of a
// control comes back through the control's `Changed` hook. No game rule lives here.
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
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildControl(Control& control, QWidget* radioParent);
    void buildMenu(MenuItem& item, QMenu* parent);
    void bind(Control& control, QWidget& widget);
    void showControl(Control& control);
    template <typename Kind> friend struct Binding;
    template <typename Kind, typename W> friend struct ButtonBinding;
    template <typename W> void takeClicks(W& widget, Control& control);
    void showMenu(const MenuItem& item);
    void showFocus();
    void showFocusPolicies();
    void showWordDescription();
    void chosen(MenuItem& item);
    void playerClicked(Control& control, ClickedBy by);
    // Runs player input into the game, unless it is an echo of the model's own change.
    void fromPlayer(const std::function<void()>& call);

    TQuorbleForm& form_;
    GameGuard& guard_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const QObject*, Control*> controls_;
    std::unordered_map<const MenuItem*, QAction*> actions_;
    std::unordered_map<const MenuItem*, QMenu*> menus_;
    // A model change is being shown: widget signals it causes are echoes, not the player.
    bool showing_ = false;
    Hooks hooks_; // on the model, undone when this window goes
};

} // namespace quorble::ui
