#include "spokenoutcome.h"

#include "translation.h"

#include <QCoreApplication>

namespace quorble::ui {

namespace {

// The texts are marked where they are written (QT_TRANSLATE_NOOP, and QT_TRANSLATE_N_NOOP
// for those with a count), so that lupdate finds them in their context.
QString say(const char* text, int n = -1) {
    return QCoreApplication::translate("SpokenOutcome", text, nullptr, n);
}

QString hiddenLetters(std::size_t hidden) {
    // English has no plural forms for %n without a translation loaded: each form is its own.
    if (hidden == 0)
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "no letters hidden"));
    if (hidden == 1)
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "1 letter hidden"));
    return say(QT_TRANSLATE_N_NOOP("SpokenOutcome", "%n letters hidden"), static_cast<int>(hidden));
}

} // namespace

QString spokenCharacter(const std::string& utf8) {
    // The keys that reach the game with a character of their own (Backspace, Enter,
    // Escape, Ctrl with a letter) and the blank would be silence or noise as they stand.
    if (utf8.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(utf8[0]);
        switch (c) {
        case ' ':
            return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Space"));
        case 8:
            return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Backspace"));
        case 13:
            return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Enter"));
        case 27:
            return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Escape"));
        default:
            if (c >= 1 && c <= 26)
                return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Ctrl+%1"))
                    .arg(QChar(u'A' + (c - 1)));
            break;
        }
    }
    return QString::fromStdString(utf8);
}

QString spokenOutcome(const MoveOutcome& o) {
    using Kind = MoveOutcome::Kind;
    const QString letter = spokenCharacter(o.letter);
    switch (o.kind) {
    case Kind::WordDrawn:
        if (o.letters == 1)
            return o.hidden == 1
                       ? say(QT_TRANSLATE_NOOP("SpokenOutcome", "Word to guess, 1 letter, hidden"))
                       : say(QT_TRANSLATE_NOOP("SpokenOutcome", "Word to guess, 1 letter, shown"));
        if (o.hidden == o.letters)
            return say(
                QT_TRANSLATE_N_NOOP("SpokenOutcome", "Word to guess, %n letters, all hidden"),
                static_cast<int>(o.letters));
        return say(QT_TRANSLATE_N_NOOP("SpokenOutcome", "Word to guess, %n letters, %1"),
                   static_cast<int>(o.letters))
            .arg(hiddenLetters(o.hidden));
    case Kind::LetterFound:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "%1 is in the word, %2"))
            .arg(letter, hiddenLetters(o.hidden));
    case Kind::LetterMissed:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "%1 is not in the word, %2"))
            .arg(letter, hiddenLetters(o.hidden));
    case Kind::LetterRepeated:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "%1 was tried before, %2"))
            .arg(letter, hiddenLetters(o.hidden));
    case Kind::Right:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Right, the word is %1"))
            .arg(QString::fromStdString(o.word));
    case Kind::Wrong:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Wrong, %1")).arg(hiddenLetters(o.hidden));
    case Kind::AllWordsDone:
    case Kind::NoWordsFound:
        // What the word field shows, said as it is shown.
        return translated(o.word);
    }
    return {};
}

} // namespace quorble::ui
