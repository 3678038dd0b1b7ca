#include "helpwindow.h"

#include "accessibleroles.h"
#include "binder.h"
#include "buttons.h"
#include "guard.h"
#include "helpform.h"
#include "screenfit.h"
#include "translation.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace quorble::ui {

HelpWindow::HelpWindow(THelpForm& model, GameGuard& guard, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), guard_(guard) {
    // A window of its own, known by its caption, where Qt's plain widget would be a filler:
    // set first, as Qt 6.8 makes the window's accessible object when its title is set.
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(translated(model_.Caption));
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Placed without a layout: the controls keep their places when the window is made
    // larger.
    resize(model_.ClientWidth, model_.ClientHeight);
    move(model_.Left, model_.Top);
    binder_ = std::make_unique<FormBinder>(*this, *this, model_, guard_);
    // The help text a document to be read line by line.
    setAccessibleRole(*helpText(), QAccessible::Document);
    helpText()->setAccessibleName(translated(QT_TRANSLATE_NOOP("Quorble", "Help text")));

    visible_ = model_.Visible.onChanged([this] { showModelVisibility(); });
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

QWidget* HelpWindow::widgetFor(const Control& control) const {
    return binder_->widgetFor(control);
}

QPlainTextEdit* HelpWindow::helpText() const {
    return qobject_cast<QPlainTextEdit*>(widgetFor(model_.HelpText));
}

PushButton* HelpWindow::closeButton() const {
    return qobject_cast<PushButton*>(widgetFor(model_.ButtonClose));
}

void HelpWindow::showModelVisibility() {
    if (model_.Visible && !placed_) {
        // Shown the first time where designed, unless that runs off the screen: then moved
        // (and only on a screen smaller than the window, shrunk) so its frame fits.
        fitToScreen(*this, QPoint(model_.Left, model_.Top),
                    QSize(model_.ClientWidth, model_.ClientHeight));
        placed_ = true;
    }
    setVisible(model_.Visible);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void HelpWindow::layOut() {
    if (!binder_)
        return; // not built yet
    // What the window lacks of its designed size comes off the text box and moves Close,
    // so both keep their margins to the window's right and bottom edges.
    const int less = std::max(0, model_.ClientWidth - width());
    const int shorter = std::max(0, model_.ClientHeight - height());
    const Layout& text = model_.HelpText.Design;
    const Layout& close = model_.ButtonClose.Design;
    if (QWidget* w = widgetFor(model_.HelpText))
        w->setGeometry(text.Left, text.Top, std::max(0, text.Width - less),
                       std::max(0, text.Height - shorter));
    if (QWidget* w = widgetFor(model_.ButtonClose))
        w->setGeometry(std::max(0, close.Left - less), std::max(0, close.Top - shorter),
                       close.Width, close.Height);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // The close box does what Close does: the window is hidden, never destroyed.
    guard_.run([this] { model_.ButtonCloseClick(); });
    event->accept();
}

} // namespace quorble::ui
