#include "mainwindow.h"

#include "aboutpopup.h"
#include "accessibility.h"
#include "buttons.h"
#include "guard.h"
#include "keyboard.h"
#include "sync.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QValidator>

namespace quorble::ui {

namespace {

// Marks the time a model change is being shown, so widget signals it causes are not
// taken for the player's input.
class Showing {
public:
    explicit Showing(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Showing() { flag_ = was_; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    bool& flag_;
    bool was_;
};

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

} // namespace

MainWindow::MainWindow(TQuorbleForm& form, GameGuard& guard) : form_(form), guard_(guard) {
    setWindowTitle(QString::fromStdString(form_.Caption));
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
    // The model outlives this window; the model's hooks go with hooks_, and the widgets,
    // which go after this window's members, must not call back into it either.
    for (auto& [control, widget] : widgets_) {
        widget->removeEventFilter(this);
        widget->disconnect(this);
        if (auto* button = qobject_cast<PushButton*>(widget)) {
            button->afterFocusIn = nullptr;
            button->clickedByPlayer = nullptr;
        }
        if (auto* box = qobject_cast<CheckBoxWidget*>(widget)) {
            box->afterFocusIn = nullptr;
            box->clickedByPlayer = nullptr;
        }
        if (auto* radio = qobject_cast<RadioButtonWidget*>(widget)) {
            radio->afterFocusIn = nullptr;
            radio->clickedByPlayer = nullptr;
        }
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
    for (Control* control : form_.controls())
        if (auto* field = dynamic_cast<Edit*>(control))
            if (const Label* label = labelOf(form_, *field))
                static_cast<QLabel*>(widgetFor(*label))->setBuddy(widgetFor(*field));
    // Captions may have grown to fit their text.
    radioParent->resize(
        radioParent->childrenRect().united(QRect(QPoint(), groupArea.size())).size());
}

QWidget* MainWindow::buildControl(Control& control, QWidget* radioParent) {
    QWidget* client = centralWidget();
    QPoint origin;
    QWidget* widget = nullptr;
    if (auto* radio = dynamic_cast<RadioButton*>(&control)) {
        auto* w = new RadioButtonWidget(radioParent);
        w->setAutoExclusive(true);
        w->clickedByPlayer = [this, radio](ClickedBy by) { playerClicked(*radio, by); };
        w->afterFocusIn = [this] { showFocusPolicies(); };
        origin = radioParent->pos();
        widget = w;
    } else if (auto* box = dynamic_cast<CheckBox*>(&control)) {
        auto* w = new CheckBoxWidget(client);
        w->clickedByPlayer = [this, box](ClickedBy by) { playerClicked(*box, by); };
        w->afterFocusIn = [this] { showFocusPolicies(); };
        widget = w;
    } else if (auto* button = dynamic_cast<Button*>(&control)) {
        auto* w = new PushButton(client);
        w->clickedByPlayer = [this, button](ClickedBy by) { playerClicked(*button, by); };
        w->afterFocusIn = [this] { showFocusPolicies(); };
        widget = w;
    } else if (auto* edit = dynamic_cast<Edit*>(&control)) {
        auto* w = new QLineEdit(client);
        w->setAlignment((edit->Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignVCenter);
        if (edit->MaxLength > 0)
            w->setMaxLength(edit->MaxLength);
        // What the player may type is the model's to say; the empty field is accepted, so
        // the game can refuse it itself.
        if (edit->NumbersOnly)
            w->setValidator(new EditValidator(*edit, w));
        connect(w, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
            fromPlayer([edit, &text] { edit->Text = text.toStdString(); });
        });
        widget = w;
    } else {
        auto* w = new QLabel(client);
        w->setTextFormat(Qt::PlainText);
        widget = w;
    }
    showGeometry(*widget, control, origin);
    if (!dynamic_cast<Edit*>(&control))
        showFont(*widget, control, control.Design.FontBold);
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
        // Checkable so it can carry a check mark; the mark itself is the model's.
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, &item] { chosen(item); });
        actions_[&item] = action;
    }
    hooks_.push_back(item.Changed.add([this, &item] { showMenu(item); }));
    showMenu(item);
}

// ---------------------------------------------------------------- model to widgets

void MainWindow::showControl(const Control& control) {
    Showing showing(showing_);
    QWidget* widget = widgetFor(control);
    showCommon(*widget, control);
    if (auto* radio = dynamic_cast<const RadioButton*>(&control))
        showRadioButton(*static_cast<RadioButtonWidget*>(widget), *radio);
    else if (auto* box = dynamic_cast<const CheckBox*>(&control))
        showCheckBox(*static_cast<CheckBoxWidget*>(widget), *box);
    else if (auto* button = dynamic_cast<const Button*>(&control))
        showButton(*static_cast<PushButton*>(widget), *button);
    else if (auto* edit = dynamic_cast<const Edit*>(&control))
        showEdit(*static_cast<QLineEdit*>(widget), *edit);
    else if (auto* label = dynamic_cast<const Label*>(&control))
        showLabel(*static_cast<QLabel*>(widget), *label);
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
    Showing showing(showing_);
    if (QAction* action = actionFor(item))
        showMenuItem(*action, item);
}

void MainWindow::showFocusPolicies() {
    for (auto& [control, widget] : widgets_)
        showFocusPolicy(*widget, *control);
}

void MainWindow::showFocus() {
    Showing showing(showing_);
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
