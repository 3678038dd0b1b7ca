#pragma once

#include "texts.h"

#include <QString>
#include <QStringList>

#include <string>

namespace quorble::ui {

// The program's own texts come in two kinds, each in a context of its own, so that a
// translator words each for the way it reaches the player. What the window shows (the
// core's texts and the front end's captions, messages and control names):
inline constexpr char TextContext[] = "Quorble";
// What the screen reader says of the game and nothing shows (the outcome of a move, the
// letters the word field still hides): heard, not read, so short and with the news first.
inline constexpr char SpokenContext[] = "SpokenOutcome";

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
// A text with its placeholders: the translation filled with the names and numbers as they are,
// its arguments and lines translated in the same context.
QString translated(const Text& text, const char* context = TextContext);
// A count in the one plural scheme of every text: a message for none, one for one, and one
// whose %1 is the number for more, as each of the languages has one form for one and
// another for more.
QString counted(std::size_t n, const char* none, const char* one, const char* more,
                const char* context = TextContext);

} // namespace quorble::ui
