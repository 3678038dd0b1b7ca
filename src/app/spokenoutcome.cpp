#include "spokenoutcome.h"

#include <QCoreApplication>

namespace quorble::ui {

namespace {

QString tr(const char* text, int n = -1) {
    return QCoreApplication::translate("SpokenOutcome", text, nullptr, n);
}

QString hiddenLetters(std::size_t hidden) {
    // English has no plural forms for %n without a translation loaded: each form is its own.
    if (hidden == 0)
        return tr("no letters hidden");
    if (hidden == 1)
        return tr("1 letter hidden");
    return tr("%n letters hidden", static_cast<int>(hidden));
}

} // namespace

QString spokenCharacter(const std::string& utf8) {
    // The keys that reach the game with a character of their own (Backspace, Enter,
    // Escape, Ctrl with a letter) and the blank would be silence or noise as they stand.
    if (utf8.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(utf8[0]);
        switch (c) {
        case ' ':
            return tr("Space");
        case 8:
            return tr("Backspace");
        case 13:
            return tr("Enter");
        case 27:
            return tr("Escape");
        default:
            if (c >= 1 && c <= 26)
                return tr("Ctrl+%1").arg(QChar(u'A' + (c - 1)));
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
            return o.hidden == 1 ? tr("Word to guess, 1 letter, hidden")
                                 : tr("Word to guess, 1 letter, shown");
        if (o.hidden == o.letters)
            return tr("Word to guess, %n letters, all hidden", static_cast<int>(o.letters));
        return tr("Word to guess, %n letters, %1", static_cast<int>(o.letters))
            .arg(hiddenLetters(o.hidden));
    case Kind::LetterFound:
        return tr("%1 is in the word, %2").arg(letter, hiddenLetters(o.hidden));
    case Kind::LetterMissed:
        return tr("%1 is not in the word, %2").arg(letter, hiddenLetters(o.hidden));
    case Kind::LetterRepeated:
        return tr("%1 was tried before, %2").arg(letter, hiddenLetters(o.hidden));
    case Kind::Right:
        return tr("Right, the word is %1").arg(QString::fromStdString(o.word));
    case Kind::Wrong:
        return tr("Wrong, %1").arg(hiddenLetters(o.hidden));
    case Kind::AllWordsDone:
    case Kind::NoWordsFound:
        // What the word field shows, said as it is shown.
        return QString::fromStdString(o.word);
    }
    return {};
}

} // namespace quorble::ui
