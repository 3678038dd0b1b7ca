#pragma once

#include "texts.h"

#include <QString>
#include <QStringList>

#include <string>

namespace quorble::ui {

// The context of every text of the program's own, the core's and the front end's alike.
inline constexpr char TextContext[] = "Quorble";

// The window's language, "en", "de", "fr" or "lb": the first entry of the desktop's
// languages that is one of the four. C and POSIX are English, and so is a list with none
// of the four.
QString chooseLanguage(const QStringList& uiLanguages);
// The desktop's languages in order: the entries of LANGUAGE (a list parted by colons), then
// LC_ALL, LC_MESSAGES and LANG; where none is set (Windows), the system's own list.
QStringList desktopLanguages();

// Loads the program's texts in `language` (compiled into it) and Qt's own, as far as this
// system has them, for the rest of the run. Returns whether the program's texts were found;
// English needs none.
bool installTranslations(const QString& language);
// The same, for the language of this desktop; call once before the windows are built.
void installDesktopTranslations();

// A text of the program's own (marked QUORBLE_TEXT or QT_TRANSLATE_NOOP) in the window's
// language; a text without a translation as it stands. Never for words or the player's
// typing. A caption whose numbers are counts, "Word to guess [12]", is found as the text
// with those numbers as placeholders, "Word to guess [%1]".
QString translated(const std::string& english);
QString translated(const char* english);
// A text with its placeholders: the translation filled with the names and numbers as they are.
QString translated(const Text& text);

} // namespace quorble::ui
