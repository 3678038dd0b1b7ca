#include "helpwindow.h"

#include "buttons.h"
#include "guard.h"
#include "helpform.h"
#include "keyboard.h"
#include "screenfit.h"
#include "translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

namespace quorble::ui {

namespace {

// The help text was laid out for a Windows monospace face; elsewhere the system's own
// fixed-width font stands in at the same character height.
QFont helpFont(int pixelHeight) {
    QFont font = QFontDatabase::families().contains(QStringLiteral("Consolas"))
                     ? QFont(QStringLiteral("Consolas"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixelHeight);
    return font;
}

void place(QWidget* widget, const Layout& at) {
    widget->setGeometry(at.Left, at.Top, at.Width, at.Height);
}

// The window manager's frame around a window not yet shown is not known; the frame of
// another window of the program already on screen stands in for it.
QMargins frameMarginsOf(const QWidget& window) {
    if (window.windowHandle() && !window.windowHandle()->frameMargins().isNull())
        return window.windowHandle()->frameMargins();
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && other->windowHandle() &&
            !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    return {};
}

} // namespace

HelpWindow::HelpWindow(THelpForm& model, GameGuard& guard, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), guard_(guard),
      helpText_(new QPlainTextEdit(this)), closeButton_(new PushButton(this)) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(translated(model_.Caption));
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Placed without a layout, so the controls keep their places when the window is resized.
    resize(model_.ClientWidth, model_.ClientHeight);
    move(model_.Left, model_.Top);

    const Edit& text = model_.HelpText;
    helpText_->setObjectName(QString::fromStdString(text.Name));
    place(helpText_, text.Design);
    helpText_->setFont(helpFont(text.Design.FontHeight));
    helpText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    helpText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    helpText_->setReadOnly(text.ReadOnly);
    helpText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A click may focus the text for selecting with the keyboard; Tab never stops there.
    helpText_->setFocusPolicy(Qt::ClickFocus);
    helpText_->setPlainText(translated(text.Text));

    const Button& button = model_.ButtonClose;
    closeButton_->setObjectName(QString::fromStdString(button.Name));
    place(closeButton_, button.Design);
    closeButton_->setText(translated(button.Caption));
    closeButton_->setFocusPolicy(Qt::StrongFocus);
    connect(closeButton_, &QPushButton::clicked, this,
            [this] { guard_.run([this] { model_.ButtonCloseClick(); }); });

    visible_ = model_.Visible.onChanged([this] { showModelVisibility(); });
    // The keys are the model's, as in the main window: Tab, and Space or Enter on Close.
    new Keyboard(*this, model_, guard_);
    focus_ = model_.FocusChanged.add([this] { showModelFocus(); });
    helpText_->installEventFilter(this);
    closeButton_->installEventFilter(this);
    model_.OnActivate = [this] {
        raise();
        activateWindow();
    };
    showModelVisibility();
}

HelpWindow::~HelpWindow() {
    // The model outlives its view only at shutdown; leave it no hooks into a dead widget.
    model_.OnActivate = nullptr;
}

void HelpWindow::showModelVisibility() {
    if (model_.Visible && !placed_) {
        fitToScreen();
        placed_ = true;
    }
    setVisible(model_.Visible);
}

void HelpWindow::fitToScreen() {
    const QPoint designedAt(model_.Left, model_.Top);
    QScreen* screen = QGuiApplication::screenAt(designedAt);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameMarginsOf(*this);
    const QSize client(model_.ClientWidth, model_.ClientHeight);
    const QRect designed(designedAt, client.grownBy(frame));
    const QRect fitted = fitFrame(designed, screen->availableGeometry());
    if (fitted == designed)
        return;
    resize(fitted.size().shrunkBy(frame));
    move(fitted.topLeft());
}

void HelpWindow::showModelFocus() {
    if (model_.focused() == &model_.HelpText)
        helpText_->setFocus(Qt::OtherFocusReason);
    else if (model_.focused() == &model_.ButtonClose)
        closeButton_->setFocus(Qt::OtherFocusReason);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        Control* control = watched == helpText_      ? static_cast<Control*>(&model_.HelpText)
                           : watched == closeButton_ ? &model_.ButtonClose
                                                     : nullptr;
        if (control)
            guard_.run([this, control] { model_.focus(control); });
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // The close box does what Close does: the window is hidden, never destroyed.
    guard_.run([this] { model_.ButtonCloseClick(); });
    event->accept();
}

} // namespace quorble::ui
