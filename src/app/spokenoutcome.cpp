#include "spokenoutcome.h"

#include "translation.h"

#include <QStringList>

namespace quorble::ui {

namespace {

// The texts are marked where they are written, in the spoken context, so that lupdate finds
// them there.
QString say(const char* text) {
    return translated(Text(text), SpokenContext);
}

// The word place by place, each its own item of a list, so that a screen reader says every
// one: a row of hyphens read as it stands comes out as "4 dash characters".
QString spokenPlaces(const std::vector<WordPlace>& places) {
    QStringList said;
    for (const WordPlace& place : places) {
        switch (place.kind) {
        case WordPlace::Kind::Hidden:
            said << say(QT_TRANSLATE_NOOP("SpokenOutcome", "blank"));
            break;
        case WordPlace::Kind::Hyphen:
            said << say(QT_TRANSLATE_NOOP("SpokenOutcome", "hyphen"));
            break;
        case WordPlace::Kind::Blank:
            said << say(QT_TRANSLATE_NOOP("SpokenOutcome", "space"));
            break;
        case WordPlace::Kind::Shown:
            said << QString::fromStdString(place.text);
            break;
        }
    }
    return said.join(QStringLiteral(", "));
}

QString attempts(unsigned long n) {
    return counted(n, QT_TRANSLATE_NOOP("SpokenOutcome", "no attempts"),
                   QT_TRANSLATE_NOOP("SpokenOutcome", "1 attempt"),
                   QT_TRANSLATE_NOOP("SpokenOutcome", "%1 attempts"), SpokenContext);
}

QString wordsLeft(std::size_t n) {
    return counted(n, QT_TRANSLATE_NOOP("SpokenOutcome", "no words left"),
                   QT_TRANSLATE_NOOP("SpokenOutcome", "1 word left"),
                   QT_TRANSLATE_NOOP("SpokenOutcome", "%1 words left"), SpokenContext);
}

QString lettersTried(const std::vector<std::string>& tried) {
    if (tried.empty())
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "No letters tried"));
    QStringList said;
    for (const std::string& letter : tried)
        said << spokenCharacter(letter);
    return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Letters tried: %1"))
        .arg(said.join(QStringLiteral(", ")));
}

// What the player does next once Solve has opened the word field, with the button's caption
// as the window shows it.
QString typeTheWord() {
    return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Type the whole word, then press %1"))
        .arg(translated("Check"));
}

QString standing(const MoveOutcome& o) {
    if (o.places.empty()) {
        if (!o.word.empty())
            return translated(o.word); // the message the field shows instead of a word
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "No word yet. Press %1"))
            .arg(translated("Start"));
    }
    QStringList said{spokenPlaces(o.places), attempts(o.attempts)};
    if (o.triedOnView)
        said << lettersTried(o.tried);
    said << wordsLeft(o.wordsLeft);
    if (o.answering)
        said << typeTheWord();
    return said.join(QStringLiteral(". "));
}

} // namespace

QString spokenHiddenLetters(std::size_t hidden) {
    return counted(hidden, QT_TRANSLATE_NOOP("SpokenOutcome", "No letters hidden"),
                   QT_TRANSLATE_NOOP("SpokenOutcome", "1 letter hidden"),
                   QT_TRANSLATE_NOOP("SpokenOutcome", "%1 letters hidden"), SpokenContext);
}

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
    // The button the key clicks says what was done; the key itself is only its trigger.
    if (o.clicksButton)
        return {};
    const QString letter = spokenCharacter(o.letter);
    const QString places = spokenPlaces(o.places);
    const QString hidden = spokenHiddenLetters(o.hidden);
    switch (o.kind) {
    case Kind::WordDrawn:
        if (o.letters == 1)
            return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Word to guess, 1 letter: %1. %2"))
                .arg(places, hidden);
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Word to guess, %1 letters: %2. %3"))
            .arg(QString::number(o.letters), places, hidden);
    case Kind::LetterFound:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "%1 is in the word: %2. %3"))
            .arg(letter, places, hidden);
    case Kind::LetterMissed:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "%1 is not in the word: %2. %3"))
            .arg(letter, places, hidden);
    case Kind::LetterRepeated:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "%1 was tried before: %2. %3"))
            .arg(letter, places, hidden);
    case Kind::Right:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Right, the word is %1: %2"))
            .arg(QString::fromStdString(o.word), places);
    case Kind::Wrong:
        return say(QT_TRANSLATE_NOOP("SpokenOutcome", "Wrong: %1. %2")).arg(places, hidden);
    case Kind::AnswerAsked:
        return typeTheWord();
    case Kind::Standing:
        return standing(o);
    case Kind::AllWordsDone:
    case Kind::NoWordsFound:
        // What the word field shows, said as it is shown.
        return translated(o.word);
    }
    return {};
}

} // namespace quorble::ui
