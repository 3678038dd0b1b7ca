#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace quorble {
class Form;
enum class Key;
} // namespace quorble

namespace quorble::ui {

class GameGuard;

// The window's keyboard, handed to the model. Every character typed in `window` goes to
// Form::previewChar before the focused widget sees it, once per character, and what the
// game leaves decides what the widget gets: the same character, another one (sent in place
// of the original) or nothing. Tab and Shift+Tab go to Form::tab, and Space, Enter and
// Escape going down and up to Form::keyDown and Form::keyUp, which decide what they do; Qt's
// buttons and focus chain never see Tab, Space and Enter. The keys that scroll a text go to
// Form::scrollKey first, and to the focused widget only where the window scrolls nothing. A held
// key's repeats only type: the model sees its first press and its real release, never a repeat's.
// F5 goes to Form::keyDown and types nothing. Installed on the application, because only there is
// every key seen first.
class Keyboard : public QObject {
    Q_OBJECT
public:
    Keyboard(QWidget& window, Form& form, GameGuard& guard);
    ~Keyboard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTarget(QObject* watched) const;
    bool keyPressed(QObject* watched, QKeyEvent& key);
    bool keyReleased(QObject* watched, const QKeyEvent& key);
    bool previewKey(QObject* watched, QKeyEvent& key);
    bool previewInputMethod(QObject* watched, QEvent* event);
    // The game's verdict on one typed character; false when the game failed on it.
    bool preview(const QString& typed, QString& received);
    bool& held(Key key);

    QWidget& window_;
    Form& form_;
    GameGuard& guard_;
    bool resending_ = false;
    // Down since its press in this window, until it comes up anywhere in the program.
    bool spaceHeld_ = false;
    bool enterHeld_ = false;
    bool escapeHeld_ = false;
    bool standingHeld_ = false; // F5
};

} // namespace quorble::ui
