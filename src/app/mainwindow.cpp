#include "mainwindow.h"

#include "aboutpopup.h"
#include "accessibility.h"
#include "buttons.h"
#include "guard.h"
#include "keyboard.h"
#include "sync.h"
#include "translation.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>

namespace quorble::ui {

namespace {

// Lets the player's edits through only as far as the model's field accepts them.
class EditValidator : public QValidator {
public:
    EditValidator(const Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}
    State validate(QString& input, int&) const override {
        return edit_.accepts(input.toStdString()) ? Acceptable : Invalid;
    }

private:
    const Edit& edit_;
};

// The one place that tells the kinds of control apart: `f` gets the control as its own kind.
template <typename F> void withKind(Control& control, F&& f) {
    if (auto* radio = dynamic_cast<RadioButton*>(&control))
        f(*radio);
    else if (auto* box = dynamic_cast<CheckBox*>(&control))
        f(*box);
    else if (auto* button = dynamic_cast<Button*>(&control))
        f(*button);
    else if (auto* edit = dynamic_cast<Edit*>(&control))
        f(*edit);
    else if (auto* label = dynamic_cast<Label*>(&control))
        f(*label);
}

} // namespace

// How each kind of control is bound to its widget: the widget built for it, with the
// player's input on it handed to the model, and how the widget shows the control.
// Push buttons, check boxes and radio buttons: their clicks go to the model.
template <typename Kind, typename W> struct ButtonBinding {
    using Widget = W;
    static QWidget* placedIn(QWidget* client, QWidget*) { return client; }
    static Widget* build(MainWindow& window, Kind& control, QWidget* parent) {
        auto* w = new Widget(parent);
        window.takeClicks(*w, control);
        showFont(*w, control, control.Design.FontBold);
        return w;
    }
};

template <> struct Binding<RadioButton> : ButtonBinding<RadioButton, RadioButtonWidget> {
    // Qt keeps auto-exclusive radio buttons exclusive per parent: the group has its own.
    static QWidget* placedIn(QWidget*, QWidget* radioGroup) { return radioGroup; }
    static Widget* build(MainWindow& window, RadioButton& radio, QWidget* parent) {
        Widget* w = ButtonBinding::build(window, radio, parent);
        w->setAutoExclusive(true);
        return w;
    }
    static void show(Widget& w, const RadioButton& radio) { showRadioButton(w, radio); }
};

template <> struct Binding<CheckBox> : ButtonBinding<CheckBox, CheckBoxWidget> {
    static void show(Widget& w, const CheckBox& box) { showCheckBox(w, box); }
};

template <> struct Binding<Button> : ButtonBinding<Button, PushButton> {
    static void show(Widget& w, const Button& button) { showButton(w, button); }
};

template <> struct Binding<Edit> {
    using Widget = QLineEdit;
    static QWidget* placedIn(QWidget* client, QWidget*) { return client; }
    static Widget* build(MainWindow& window, Edit& edit, QWidget* parent) {
        auto* w = new Widget(parent);
        w->setAlignment((edit.Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignVCenter);
        if (edit.MaxLength > 0)
            w->setMaxLength(edit.MaxLength);
        // What the player may type is the model's to say; the empty field is accepted, so
        // the game can refuse it itself.
        if (edit.NumbersOnly)
            w->setValidator(new EditValidator(edit, w));
        QObject::connect(w, &QLineEdit::textEdited, &window, [&window, &edit](const QString& text) {
            window.fromPlayer([&edit, &text] { edit.Text = text.toStdString(); });
        });
        return w;
    }
    static void show(Widget& w, const Edit& edit) { showEdit(w, edit); }
};

template <> struct Binding<Label> {
    using Widget = QLabel;
    static QWidget* placedIn(QWidget* client, QWidget*) { return client; }
    static Widget* build(MainWindow&, Label& label, QWidget* parent) {
        auto* w = new Widget(parent);
        w->setTextFormat(Qt::PlainText);
        showFont(*w, label, label.Design.FontBold);
        return w;
    }
    static void show(Widget& w, const Label& label) { showLabel(w, label); }
};

// A button's clicks go to the model; Qt's focus handling is put right after it.
template <typename W> void MainWindow::takeClicks(W& widget, Control& control) {
    connect(&widget, &W::clickedByPlayer, this,
            [this, &control](ClickedBy by) { playerClicked(control, by); });
    connect(&widget, &W::focusedIn, this, [this] { showFocusPolicies(); });
}

MainWindow::MainWindow(TQuorbleForm& form, GameGuard& guard) : form_(form), guard_(guard) {
    setWindowTitle(translated(form_.Caption));
    setCentralWidget(new QWidget(this));
    for (MenuItem* item : form_.MainMenu1)
        buildMenu(*item, nullptr);
    buildControls();
    new Keyboard(*this, form_, guard_);
    new AboutPopup(form_.AboutNotifier, guard_, this);
    hooks_.push_back(form_.FocusChanged.add([this] { showFocus(); }));
    form_.Active = isActiveWindow();

    // The client area below the menu bar has the designed size; the frame sits where designed.
    resize(form_.ClientWidth, form_.ClientHeight + menuBar()->sizeHint().height());
    move(form_.Left, form_.Top);
}

MainWindow::~MainWindow() {
    // The model's hooks go with hooks_; the widgets go after this window's members, and
    // nothing of theirs may reach this window on the way.
    for (auto& [control, widget] : widgets_) {
        widget->removeEventFilter(this);
        widget->disconnect(this);
    }
}

QWidget* MainWindow::widgetFor(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* MainWindow::actionFor(const MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menuFor(const MenuItem& item) const {
    auto it = menus_.find(&item);
    return it == menus_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- building

void MainWindow::buildControls() {
    QWidget* client = centralWidget();
    // Qt keeps auto-exclusive radio buttons exclusive per parent: the group gets its own.
    QRect groupArea;
    for (const RadioButton* radio : form_.Languages.buttons) {
        const Layout& d = radio->Design;
        groupArea |= QRect(d.Left, d.Top, d.Width, d.Height);
    }
    auto* radioParent = new QWidget(client);
    radioParent->setGeometry(groupArea);

    // Qt's focus chain in tab order: the arrow keys on buttons follow it.
    QWidget* previous = nullptr;
    for (Control* control : form_.controls()) {
        QWidget* widget = buildControl(*control, radioParent);
        if (control->Design.TabOrder < 0)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    // A screen reader names the language buttons' group and each field after its label.
    radioParent->setAccessibleName(spokenName(form_, form_.Label1));
    for (Edit* field : {&form_.WordLengthMin, &form_.WordLengthMax, &form_.WordToGuess,
                        &form_.Attempts, &form_.Letters})
        if (const Label* label = labelOf(form_, *field))
            static_cast<QLabel*>(widgetFor(*label))->setBuddy(widgetFor(*field));
    // Captions may have grown to fit their text.
    radioParent->resize(
        radioParent->childrenRect().united(QRect(QPoint(), groupArea.size())).size());
}

QWidget* MainWindow::buildControl(Control& control, QWidget* radioParent) {
    QWidget* widget = nullptr;
    withKind(control, [&](auto& c) {
        using B = Binding<std::remove_reference_t<decltype(c)>>;
        widget = B::build(*this, c, B::placedIn(centralWidget(), radioParent));
        QWidget* parent = widget->parentWidget();
        showGeometry(*widget, control, parent == centralWidget() ? QPoint() : parent->pos());
    });
    bind(control, *widget);
    return widget;
}

void MainWindow::bind(Control& control, QWidget& widget) {
    widgets_[&control] = &widget;
    controls_[&widget] = &control;
    widget.installEventFilter(this);
    hooks_.push_back(control.Changed.add([this, &control] { showControl(control); }));
    showControl(control);
}

void MainWindow::buildMenu(MenuItem& item, QMenu* parent) {
    if (!item.Items.empty()) {
        QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
        menus_[&item] = menu;
        actions_[&item] = menu->menuAction();
        for (MenuItem* child : item.Items)
            buildMenu(*child, menu);
    } else {
        QAction* action = parent ? parent->addAction(QString()) : menuBar()->addAction(QString());
        // Only a setting can carry a check mark (the mark itself is the model's); a command
        // shows none, not even an empty box.
        action->setCheckable(form_.carriesMark(item));
        connect(action, &QAction::triggered, this, [this, &item] { chosen(item); });
        actions_[&item] = action;
    }
    hooks_.push_back(item.Changed.add([this, &item] { showMenu(item); }));
    showMenu(item);
}

// ---------------------------------------------------------------- model to widgets

void MainWindow::showControl(Control& control) {
    const QScopedValueRollback<bool> showing(showing_, true);
    QWidget* widget = widgetFor(control);
    showCommon(*widget, control);
    withKind(control, [widget](auto& c) {
        using B = Binding<std::remove_reference_t<decltype(c)>>;
        B::show(*static_cast<typename B::Widget*>(widget), c);
    });
    showSpokenName(*widget, spokenName(form_, control));
    showWordDescription();
    showFocusPolicies();
}

void MainWindow::showWordDescription() {
    // The count hangs on more than the field's text (an answer being typed tells nothing),
    // so it is looked at again after every change.
    if (QWidget* word = widgetFor(form_.WordToGuess))
        showDescription(*word, wordDescription(form_));
}

void MainWindow::showMenu(const MenuItem& item) {
    const QScopedValueRollback<bool> showing(showing_, true);
    if (QAction* action = actionFor(item))
        showMenuItem(*action, item);
}

void MainWindow::showFocusPolicies() {
    for (auto& [control, widget] : widgets_)
        showFocusPolicy(*widget, *control);
}

void MainWindow::showFocus() {
    const QScopedValueRollback<bool> showing(showing_, true);
    if (const Control* control = form_.focused()) {
        if (QWidget* widget = widgetFor(*control))
            widget->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* widget = focusWidget()) {
        widget->clearFocus();
    }
}

// ---------------------------------------------------------------- player to model

void MainWindow::fromPlayer(const std::function<void()>& call) {
    if (!showing_)
        guard_.run(call);
}

// A click by the mouse comes up where the model saw it go down; any other is a whole click.
void MainWindow::playerClicked(Control& control, ClickedBy by) {
    fromPlayer([this, &control, by] {
        if (by == ClickedBy::MouseRelease)
            form_.mouseUp(control);
        else
            form_.click(control);
    });
}

void MainWindow::chosen(MenuItem& item) {
    showMenu(item); // Qt has flipped the mark by itself; only the game sets it
    fromPlayer([this, &item] { form_.chooseMenu(item); });
    showMenu(item);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto it = controls_.find(watched);
    if (it == controls_.end())
        return QMainWindow::eventFilter(watched, event);
    Control& control = *it->second;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Whatever the reason: a focus coming back (after a menu, a dialog, another
        // window) is no move, and the model decides what a real move means.
        fromPlayer([this, &control] { form_.focus(&control); });
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double click
        // After Qt has moved the focus; the click that may follow is playerClicked.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            fromPlayer([this, &control] { form_.mouseDown(control); });
        break;
    default:
        break;
    }
    return false;
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange)
        form_.Active = isActiveWindow();
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void MainWindow::releaseButtons() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setDown(false);
}

} // namespace quorble::ui
