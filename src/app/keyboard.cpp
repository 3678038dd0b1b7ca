#include "keyboard.h"

#include "form.h"
#include "guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <optional>
#include <utility>

#ifdef QUORBLE_XCB_KEYS
#include <QGuiApplication>

// The C header names a field `explicit`.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>
#endif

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

// Space, Enter or Escape with whatever modifiers: the key that comes up.
std::optional<Key> releasedKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Escape:
        return Key::Escape;
    default:
        return std::nullopt;
    }
}

bool isCommand(const QKeyEvent& key) {
    return key.modifiers() & (Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier);
}

// Space, Enter and Escape, when the model decides what their press and release do.
std::optional<Key> actionKey(const QKeyEvent& key) {
    if (isCommand(key))
        return std::nullopt;
    return releasedKey(key);
}

// A key that scrolls a text; with Shift it selects, with Ctrl or Alt it is a command.
std::optional<Key> scrollKey(const QKeyEvent& key) {
    if (isCommand(key) || (key.modifiers() & Qt::ShiftModifier))
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_End:
        return Key::End;
    default:
        return std::nullopt;
    }
}

bool isTab(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           !(key.modifiers() & (Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier));
}

bool isStandingKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F5 &&
           !(key.modifiers() &
             (Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier | Qt::ShiftModifier));
}

// X sends each repeat of a held key as a release and a press. Qt tells that release from
// the real one only by the press already waiting behind it, which on a loaded machine has
// often not arrived yet: the repeat then passes for the real release. Asked to, the server
// sends the repeats as presses alone, so every release is a real one.
void repeatsAsPressesOnly() {
#ifdef QUORBLE_XCB_KEYS
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    std::unique_ptr<xcb_xkb_use_extension_reply_t, decltype(&std::free)> xkb(
        xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr),
        &std::free);
    if (!xkb || !xkb->supported)
        return;
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        connection,
        xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
        nullptr));
#endif
}

} // namespace

bool& Keyboard::held(Key key) {
    switch (key) {
    case Key::Space:
        return spaceHeld_;
    case Key::Enter:
        return enterHeld_;
    default:
        return escapeHeld_;
    }
}

Keyboard::Keyboard(QWidget& window, Form& form, GameGuard& guard)
    : QObject(&window), window_(window), form_(form), guard_(guard) {
    repeatsAsPressesOnly();
    qApp->installEventFilter(this);
}

Keyboard::~Keyboard() {
    qApp->removeEventFilter(this);
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
    if (resending_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return isTarget(watched) && keyPressed(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        auto& key = *static_cast<QKeyEvent*>(event);
        // A key that came up in another window, a dialog say, is no longer held here.
        if (const std::optional<Key> up = releasedKey(key); up && !key.isAutoRepeat())
            held(*up) = false;
        return isTarget(watched) && keyReleased(watched, key);
    }
    case QEvent::ApplicationStateChange:
        // Another program has the keyboard now: the release goes there.
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
            Qt::ApplicationActive)
            spaceHeld_ = enterHeld_ = escapeHeld_ = standingHeld_ = false;
        return false;
    case QEvent::InputMethod:
        return previewInputMethod(watched, event);
    default:
        return false;
    }
}

// A key event visits the window, the focus widget and, when ignored, its parents: the
// game sees it once, where it is meant to land, and never while the menu bar has the keys.
bool Keyboard::isTarget(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_)
        return false;
    if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget))
        return false;
    QWidget* focus = QApplication::focusWidget();
    return focus ? widget == focus : widget == &window_;
}

bool Keyboard::preview(const QString& typed, QString& received) {
    bool done = false;
    guard_.run([&] {
        received = QString::fromStdString(form_.previewChar(typed.toStdString()));
        done = true;
    });
    return done;
}

bool Keyboard::keyPressed(QObject* watched, QKeyEvent& key) {
    if (isStandingKey(key)) {
        // Once for each press, not for each repeat of a held key.
        if (!std::exchange(standingHeld_, true))
            guard_.run([this] { form_.keyDown(Key::F5); });
        return true;
    }
    if (isTab(key)) {
        const bool backwards = key.key() == Qt::Key_Backtab;
        guard_.run([this, backwards] { form_.tab(backwards); });
        return true;
    }
    if (const std::optional<Key> scroll = scrollKey(key)) {
        bool scrolled = false;
        guard_.run([this, scroll, &scrolled] { scrolled = form_.scrollKey(*scroll); });
        if (scrolled)
            return true;
    }
    const std::optional<Key> action = actionKey(key);
    // X gives the repeats of a held key as presses not marked as repeats (see above).
    if (action && !key.isAutoRepeat() && !std::exchange(held(*action), true))
        guard_.run([this, action] { form_.keyDown(*action); });
    const bool eaten = previewKey(watched, key);
    // A button acts on the release, as the model says; Qt's own handling would act twice.
    const bool clicks = action && *action != Key::Escape;
    return eaten || (clicks && qobject_cast<QAbstractButton*>(watched));
}

bool Keyboard::keyReleased(QObject* watched, const QKeyEvent& key) {
    if (isStandingKey(key)) {
        if (!key.isAutoRepeat())
            standingHeld_ = false;
        return true;
    }
    const std::optional<Key> action = actionKey(key);
    if (!action)
        return isTab(key);
    if (!key.isAutoRepeat())
        guard_.run([this, action] { form_.keyUp(*action); });
    return *action != Key::Escape && qobject_cast<QAbstractButton*>(watched) != nullptr;
}

bool Keyboard::previewKey(QObject* watched, QKeyEvent& key) {
    if (!typesCharacter(key))
        return false;
    QString received;
    if (!preview(key.text(), received))
        return true; // the game failed on this key: the widget gets nothing
    if (received == key.text())
        return false;
    if (received.isEmpty())
        return true;
    // The same key with the game's character in place of the typed one.
    QKeyEvent replaced(QEvent::KeyPress, key.key(), key.modifiers(), received, key.isAutoRepeat(),
                       static_cast<quint16>(key.count()));
    resending_ = true;
    QCoreApplication::sendEvent(watched, &replaced);
    resending_ = false;
    return true;
}

// Characters made with dead keys arrive as the commit string of an input-method event.
bool Keyboard::previewInputMethod(QObject* watched, QEvent* event) {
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
