#pragma once

#include "texts.h"

#include <QString>
#include <QStringList>

#include <string>

namespace quorble::ui {

// The context of every text of the program's own, the core's and the front end's alike.
inline constexpr char TextContext[] = "Quorble";

// The window's language, "en", "de", "fr" or "lb": the first of the desktop's languages, as
// Qt lists them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, that the game speaks. English
// for C and POSIX, and when none of the list is spoken here.
QString chooseLanguage(const QStringList& uiLanguages);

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
