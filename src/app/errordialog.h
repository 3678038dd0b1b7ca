#pragma once

#include <QString>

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
};

} // namespace quorble::ui
