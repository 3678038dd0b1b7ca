#pragma once

#include <QObject>

class QWidget;

namespace quorble {
class Form;
}

namespace quorble::ui {

class GameGuard;

// Key preview: every character typed in `window` goes to the model's Form::previewChar
// before the focused widget sees it, once per character, and what the game leaves decides
// what the widget gets: the same character, another one (sent in place of the original)
// or nothing. Installed on the application, because only there is every key seen first.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget& window, Form& form, GameGuard& guard);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTarget(QObject* watched) const;
    bool previewKey(QObject* watched, QEvent* event);
    bool previewInputMethod(QObject* watched, QEvent* event);
    // The game's verdict on one typed character; false when the game failed on it.
    bool preview(const QString& typed, QString& received);

    QWidget& window_;
    Form& form_;
    GameGuard& guard_;
    bool resending_ = false;
};

} // namespace quorble::ui
