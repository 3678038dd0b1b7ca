#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace quorble::ui {

enum class ErrorChoice { Continue, EndProgram };

// The modal box that shows a failure the game does not handle itself: the error icon,
// the program's file name as caption, the message, and the two ways on.
class ErrorDialog {
public:
    // Shows the box over `parent` and waits for the player's choice. Continue is the
    // default; Escape and the close box choose it too.
    static ErrorChoice ask(QWidget* parent, const QString& message, const QString& detail = {});

    // The caption: the executable's file name without folder and extension.
    static QString caption();

    // Lets a test answer in the player's place without a modal loop: the function gets the
    // box as it would be shown and returns the button to press (nullptr closes the box).
    // An empty function brings the real dialog back.
    using Answerer = std::function<QAbstractButton*(QMessageBox&)>;
    static void setAnswerer(Answerer answerer);
};

} // namespace quorble::ui
