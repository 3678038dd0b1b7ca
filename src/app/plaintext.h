#pragma once

class QLabel;
class QString;
class QWidget;

namespace quorble::ui {

// Every text a label shows goes through here, as plain text: a file or folder name, a
// system message or a word is shown as it stands and never read as markup, so no name
// can draw, link or load anything (an <img> would read the file it names).
void showPlain(QLabel& label, const QString& text);

// Every label inside `root` made plain, keeping its text: for the labels Qt makes itself,
// such as a message box's detail, which it sets as auto-detected markup.
void keepPlain(QWidget& root);

} // namespace quorble::ui
