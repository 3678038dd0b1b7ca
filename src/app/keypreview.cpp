#include "keypreview.h"

#include "form.h"
#include "guard.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace quorble::ui {

namespace {

// A key that types one character of the Basic Multilingual Plane. Tab and Backtab move
// the focus; Delete edits; with Alt or Meta held a key is a command (AltGr comes without
// Alt, so its characters pass).
bool typesCharacter(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.size() != 1 || text.front().isSurrogate())
        return false;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    return !(key.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

KeyPreview::KeyPreview(QWidget& window, Form& form, GameGuard& guard)
    : QObject(&window), window_(window), form_(form), guard_(guard) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (resending_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return previewKey(watched, event);
    case QEvent::InputMethod:
        return previewInputMethod(watched, event);
    default:
        return false;
    }
}

// A key event visits the window, the focus widget and, when ignored, its parents: the
// game sees it once, where it is meant to land, and never while the menu bar has the keys.
bool KeyPreview::isTarget(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_)
        return false;
    if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget))
        return false;
    QWidget* focus = QApplication::focusWidget();
    return focus ? widget == focus : widget == &window_;
}

bool KeyPreview::preview(const QString& typed, QString& received) {
    bool done = false;
    guard_.run([&] {
        received = QString::fromStdString(form_.previewChar(typed.toStdString()));
        done = true;
    });
    return done;
}

bool KeyPreview::previewKey(QObject* watched, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isTarget(watched) || !typesCharacter(*key))
        return false;
    QString received;
    if (!preview(key->text(), received))
        return true; // the game failed on this key: the widget gets nothing
    if (received == key->text())
        return false;
    if (received.isEmpty())
        return true;
    // The same key with the game's character in place of the typed one.
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), received,
                       key->isAutoRepeat(), static_cast<quint16>(key->count()));
    resending_ = true;
    QCoreApplication::sendEvent(watched, &replaced);
    resending_ = false;
    return true;
}

// Characters made with dead keys arrive as the commit string of an input-method event.
bool KeyPreview::previewInputMethod(QObject* watched, QEvent* event) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    if (input->commitString().isEmpty() || !isTarget(watched))
        return false;
    QString committed;
    const QString typed = input->commitString();
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c.isHighSurrogate() && i + 1 < typed.size()) {
            committed += typed.mid(i, 2); // outside the plane the game previews: as typed
            ++i;
            continue;
        }
        QString received;
        if (preview(QString(c), received))
            committed += received;
    }
    if (committed == typed)
        return false;
    QInputMethodEvent replaced(input->preeditString(), input->attributes());
    replaced.setCommitString(committed, input->replacementStart(), input->replacementLength());
    resending_ = true;
    QCoreApplication::sendEvent(watched, &replaced);
    resending_ = false;
    return true;
}

} // namespace quorble::ui
