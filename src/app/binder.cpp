#include "binder.h"

#include "buttons.h"
#include "controlkind.h"
#include "guard.h"
#include "keyboard.h"
#include "sync.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QValidator>

#include <stdexcept>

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

// A text laid out for a face this system may not have: the system's own fixed-width font
// stands in for it at the same character height, or, where the system lacks that one too
// (Wine has no Courier New), the first fixed-width family it has.
QFont memoFont(const Memo& memo) {
    const QString face = QString::fromStdString(memo.FontName);
    const QStringList families = QFontDatabase::families();
    QFont font =
        families.contains(face) ? QFont(face) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch())
        for (const QString& family : families)
            if (QFontDatabase::isFixedPitch(family)) {
                font = QFont(family);
                break;
            }
    font.setPixelSize(memo.Design.FontHeight);
    return font;
}

// What a scroll key does to a text box that has no use for its cursor: the view moves, as
// far as the box's own key would take it.
void scrollText(QPlainTextEdit& text, Key key) {
    QScrollBar* bar = key == Key::Left || key == Key::Right ? text.horizontalScrollBar()
                                                            : text.verticalScrollBar();
    switch (key) {
    case Key::Left:
    case Key::Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Key::Right:
    case Key::Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Key::PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Key::PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Key::Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Key::End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        break;
    }
}

} // namespace

// How each kind of control is bound to its widget: the widget built for it, with the
// player's input on it handed to the model, and how the widget shows the control.
// Push buttons, check boxes and radio buttons: their clicks go to the model.
template <typename Kind, typename W> struct ButtonBinding {
    using Widget = W;
    static Widget* build(FormBinder& binder, Kind& control, QWidget* parent) {
        auto* w = new Widget(parent);
        binder.takeClicks(*w, control);
        showFont(*w, control, control.Design.FontBold);
        return w;
    }
};

template <> struct Binding<RadioButton> : ButtonBinding<RadioButton, RadioButtonWidget> {
    static Widget* build(FormBinder& binder, RadioButton& radio, QWidget* parent) {
        Widget* w = ButtonBinding::build(binder, radio, parent);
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
    static Widget* build(FormBinder& binder, Edit& edit, QWidget* parent) {
        auto* w = new Widget(parent);
        w->setAlignment((edit.Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignVCenter);
        if (edit.MaxLength > 0)
            w->setMaxLength(edit.MaxLength);
        // What the player may type is the model's to say; the empty field is accepted, so
        // the game can refuse it itself.
        if (edit.NumbersOnly)
            w->setValidator(new EditValidator(edit, w));
        QObject::connect(w, &QLineEdit::textEdited, &binder, [&binder, &edit](const QString& text) {
            binder.fromPlayer([&edit, &text] { edit.Text = text.toStdString(); });
        });
        return w;
    }
    static void show(Widget& w, const Edit& edit) { showEdit(w, edit); }
};

template <> struct Binding<Memo> {
    using Widget = QPlainTextEdit;
    static Widget* build(FormBinder& binder, Memo& memo, QWidget* parent) {
        auto* w = new Widget(parent);
        binder.hooks_.push_back(
            memo.ScrollRequested.add([w, &memo] { scrollText(*w, memo.Scrolled); }));
        w->setFont(memoFont(memo));
        w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        w->setReadOnly(true);
        w->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return w;
    }
    static void show(Widget& w, const Memo& memo) { showMemo(w, memo); }
};

template <> struct Binding<Label> {
    using Widget = QLabel;
    static Widget* build(FormBinder&, Label& label, QWidget* parent) {
        auto* w = new Widget(parent);
        showFont(*w, label, label.Design.FontBold);
        return w;
    }
    static void show(Widget& w, const Label& label) { showLabel(w, label); }
};

// A button's clicks go to the model; Qt's focus handling is put right after it.
template <typename W> void FormBinder::takeClicks(W& widget, Control& control) {
    connect(&widget, &W::clickedByPlayer, this,
            [this, &control](ClickedBy by) { playerClicked(control, by); });
    connect(&widget, &W::focusedIn, this, [this] { showFocusPolicies(); });
}

FormBinder::FormBinder(QWidget& window, QWidget& client, Form& form, GameGuard& guard,
                       const ParentOf& parentOf, Shown shown)
    : window_(window), client_(client), form_(form), guard_(guard), shown_(std::move(shown)) {
    // Qt's focus chain in tab order: the arrow keys on buttons follow it.
    QWidget* previous = nullptr;
    for (Control* control : form_.controls()) {
        QWidget* parent = parentOf ? parentOf(*control) : nullptr;
        QWidget* widget = build(*control, parent ? parent : &client_);
        if (control->Design.TabOrder < 0)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    new Keyboard(window_, form_, guard_);
    hooks_.push_back(form_.FocusChanged.add([this] { showFocus(); }));
    // A length field reports editing done on losing the focus only in the active window.
    form_.Active = window_.isActiveWindow();
    window_.installEventFilter(this);
}

FormBinder::~FormBinder() {
    // The model's hooks go with hooks_; the widgets may outlive the binder for a moment,
    // and nothing of theirs may reach it on the way.
    window_.removeEventFilter(this);
    for (auto& [watched, control] : controls_)
        const_cast<QObject*>(watched)->removeEventFilter(this);
}

QWidget* FormBinder::widgetFor(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormBinder::build(Control& control, QWidget* parent) {
    QWidget* widget = nullptr;
    const bool known = withKind(control, [&](auto& c) {
        using B = Binding<std::remove_reference_t<decltype(c)>>;
        widget = B::build(*this, c, parent);
    });
    if (!known)
        throw std::logic_error("no widget for the control " + control.Name);
    widget->setObjectName(QString::fromStdString(control.Name));
    showGeometry(*widget, control,
                 parent == &client_ ? QPoint() : parent->mapTo(&client_, QPoint()));
    widgets_[&control] = widget;
    controls_[widget] = &control;
    widget->installEventFilter(this);
    // The mouse on a scroll area's text lands on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        controls_[area->viewport()] = &control;
        area->viewport()->installEventFilter(this);
    }
    hooks_.push_back(control.Changed.add([this, &control] { showControl(control); }));
    showControl(control);
    return widget;
}

// ---------------------------------------------------------------- model to widgets

void FormBinder::showControl(Control& control) {
    const QScopedValueRollback<bool> showing(showing_, true);
    QWidget* widget = widgetFor(control);
    showCommon(*widget, control);
    withKind(control, [widget](auto& c) {
        using B = Binding<std::remove_reference_t<decltype(c)>>;
        B::show(*static_cast<typename B::Widget*>(widget), c);
    });
    if (shown_)
        shown_(control, *widget);
    showFocusPolicies();
}

void FormBinder::showFocusPolicies() {
    for (auto& [control, widget] : widgets_)
        showFocusPolicy(*widget, *control);
}

void FormBinder::showFocus() {
    const QScopedValueRollback<bool> showing(showing_, true);
    if (const Control* control = form_.focused()) {
        if (QWidget* widget = widgetFor(*control))
            widget->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* widget = window_.focusWidget()) {
        widget->clearFocus();
    }
}

// ---------------------------------------------------------------- player to model

void FormBinder::fromPlayer(const std::function<void()>& call) {
    if (!showing_)
        guard_.run(call);
}

// A click by the mouse comes up where the model saw it go down; any other (a screen
// reader's press, an arrow key moving the check in a group) is a whole click.
void FormBinder::playerClicked(Control& control, ClickedBy by) {
    fromPlayer([this, &control, by] {
        if (by == ClickedBy::Other)
            form_.mouseDown(control);
        form_.mouseUp(control);
    });
}

bool FormBinder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::ActivationChange)
            form_.Active = window_.isActiveWindow();
        return false;
    }
    auto it = controls_.find(watched);
    if (it == controls_.end())
        return false;
    Control& control = *it->second;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Whatever the reason: a focus coming back (after a menu, a dialog, another
        // window) is no move, and the model decides what a real move means.
        if (watched == widgetFor(control))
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

} // namespace quorble::ui
