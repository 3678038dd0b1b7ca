#pragma once

#include "form.h"
#include "hooks.h"

#include <QObject>

#include <functional>
#include <unordered_map>

class QWidget;

namespace quorble::ui {

class GameGuard;
enum class ClickedBy;
template <typename Kind> struct Binding;

// Builds the widgets of a window model's controls and binds them both ways. The model is
// the one truth: the player's focus moves, keys and mouse go into its entry points, and
// every change of a control comes back through the control's `Changed` hook and is shown
// by the show functions of sync.h. Any window with a Form uses it; what a window has
// beyond its controls (menus, placing, visibility) stays with the window.
class FormBinder : public QObject {
    Q_OBJECT
public:
    // The widget a control's widget goes into; nothing: the client area.
    using ParentOf = std::function<QWidget*(const Control&)>;
    // Runs after a control's change has been shown on its widget, and once for each
    // control as it is built: for what hangs on more than the one control.
    using Shown = std::function<void(const Control&, QWidget&)>;

    // Builds a widget for every control of `form` in `client` (a part of `window`, or the
    // window itself), each at its designed place in the client area, with Qt's focus chain
    // in tab order, and hands `window`'s keyboard to the model.
    FormBinder(QWidget& window, QWidget& client, Form& form, GameGuard& guard,
               const ParentOf& parentOf = {}, Shown shown = {});
    ~FormBinder() override;

    QWidget* widgetFor(const Control& control) const;

    // Runs player input into the game, unless it is an echo of the model's own change.
    void fromPlayer(const std::function<void()>& call);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Kind> friend struct Binding;
    template <typename Kind, typename W> friend struct ButtonBinding;
    QWidget* build(Control& control, QWidget* parent);
    template <typename W> void takeClicks(W& widget, Control& control);
    void showControl(Control& control);
    void showFocus();
    void showFocusPolicies();
    void playerClicked(Control& control, ClickedBy by);

    QWidget& window_;
    QWidget& client_;
    Form& form_;
    GameGuard& guard_;
    Shown shown_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    // Every widget whose events are the control's: its own, and a scroll area's viewport.
    std::unordered_map<const QObject*, Control*> controls_;
    // A model change is being shown: widget signals it causes are echoes, not the player.
    bool showing_ = false;
    Hooks hooks_; // on the model, undone when the binder goes
};

} // namespace quorble::ui
