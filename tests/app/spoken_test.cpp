// What a screen reader is told unasked: the wording of each outcome of the game, and that
// each is told once, after the move, by an object that shows nothing on screen.
#include "letters.h"
#include "spokenoutcome.h"
#include "support.h"
#include "wordplaces.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace testing_app;
using quorble::MoveOutcome;
using Kind = MoveOutcome::Kind;

// Qt Test keeps table cells in QVariant, so MoveOutcome must be a known metatype before addColumn
// and QFETCH use it. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(MoveOutcome)

namespace {

// The announcements made: where the platform announces, each announcement event, from the
// window it was made for; before that, the name of each notification as it came into view.
class Announcements : public QObject {
public:
    Announcements() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Every accessibility event goes to the handler instead of the platform's bridge
        // (offscreen there is none to pass them on to).
        current = this;
        previous_ = QAccessible::installUpdateHandler(&Announcements::update);
#else
        qApp->installEventFilter(this);
#endif
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ~Announcements() override {
        QAccessible::installUpdateHandler(previous_);
        current = nullptr;
    }
#endif
    QStringList told;
    QList<QPointer<QObject>> tellers;

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static void update(QAccessibleEvent* event) {
        if (current && event->type() == QAccessible::Announcement) {
            current->told << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
            current->tellers << event->object();
        }
        if (current && current->previous_)
            current->previous_(event);
    }
    static inline Announcements* current = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
#else
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && w &&
            w->objectName() == QStringLiteral("Announcement")) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            if (iface && iface->role() == QAccessible::Notification) {
                told << iface->text(QAccessible::Name);
                tellers << w;
            }
        }
        return false;
    }
#endif
};

} // namespace

class SpokenTest : public QObject {
    Q_OBJECT

private slots:
    void wording_data() {
        QTest::addColumn<MoveOutcome>("outcome");
        QTest::addColumn<QString>("spoken");
        auto row = [](const char* name, const MoveOutcome& o, const char* text) {
            QTest::newRow(name) << o << QString::fromUtf8(text);
        };
        const auto move = outcomeOver;
        row("drawn, all hidden", move(Kind::WordDrawn, "", "stone", "-----"),
            "Word to guess, 5 letters: blank, blank, blank, blank, blank. 5 letters hidden");
        row("drawn, first shown", move(Kind::WordDrawn, "", "stone", "s----"),
            "Word to guess, 5 letters: s, blank, blank, blank, blank. 4 letters hidden");
        row("drawn, one letter", move(Kind::WordDrawn, "", "a", "-"),
            "Word to guess, 1 letter: blank. 1 letter hidden");
        row("drawn, the word's own hyphens",
            move(Kind::WordDrawn, "", "arc-en-ciel", "a----------"),
            "Word to guess, 9 letters: a, blank, blank, hyphen, blank, blank, hyphen, blank, "
            "blank, blank, blank. 8 letters hidden");
        row("found, with the word's blank", move(Kind::LetterFound, "e", "ice cream", "--e --e--"),
            "e is in the word: blank, blank, e, space, blank, blank, e, blank, blank. "
            "6 letters hidden");
        row("found, accented", move(Kind::LetterFound, "\xC3\xA4", "K\xC3\xA4se", "-\xC3\xA4--"),
            "\xC3\xA4 is in the word: blank, \xC3\xA4, blank, blank. 3 letters hidden");
        row("found, one left", move(Kind::LetterFound, "a", "mango", "ma-go"),
            "a is in the word: m, a, blank, g, o. 1 letter hidden");
        row("missed", move(Kind::LetterMissed, "z", "mango", "-a---"),
            "z is not in the word: blank, a, blank, blank, blank. 4 letters hidden");
        row("blank missed", move(Kind::LetterMissed, " ", "ab", "--"),
            "Space is not in the word: blank, blank. 2 letters hidden");
        row("Enter missed", move(Kind::LetterMissed, "\r", "ab", "--"),
            "Enter is not in the word: blank, blank. 2 letters hidden");
        row("Ctrl+A", move(Kind::LetterMissed, "\x01", "ab", "--"),
            "Ctrl+A is not in the word: blank, blank. 2 letters hidden");
        row("Backspace", move(Kind::LetterRepeated, "\b", "ab", "a-"),
            "Backspace was tried before: a, blank. 1 letter hidden");
        row("Escape", move(Kind::LetterMissed, "\x1b", "ab", "--"),
            "Escape is not in the word: blank, blank. 2 letters hidden");
        row("repeated", move(Kind::LetterRepeated, "a", "mango", "-a---"),
            "a was tried before: blank, a, blank, blank, blank. 4 letters hidden");
        MoveOutcome onButton = move(Kind::LetterMissed, " ", "ab", "--");
        onButton.clicksButton = true;
        row("a key that clicks a button: its click is told", onButton, "");
        row("right", move(Kind::Right, "", "Banane", "Banane"),
            "Right, the word is Banane: B, a, n, a, n, e");
        row("right by a letter", move(Kind::Right, "e", "Banane", "Banane"),
            "Right, the word is Banane: B, a, n, a, n, e");
        row("wrong", move(Kind::Wrong, "", "Banane", "-a-a--"),
            "Wrong: blank, a, blank, a, blank, blank. 4 letters hidden");
        row("answer asked", move(Kind::AnswerAsked, "", "Banane", "-a-a--"),
            "Type the whole word, then press Check");
        MoveOutcome standing = move(Kind::Standing, "", "mango", "-a---");
        standing.attempts = 3;
        standing.triedOnView = true;
        standing.tried = {"a", "x", " "};
        standing.wordsLeft = 2;
        row("standing", standing,
            "blank, a, blank, blank, blank. 3 attempts. Letters tried: a, x, Space. 2 words left");
        standing.triedOnView = false; // the letters used are not on view: nor are they told
        standing.attempts = 1;
        standing.wordsLeft = 1;
        row("standing, letters not shown", standing,
            "blank, a, blank, blank, blank. 1 attempt. 1 word left");
        standing.triedOnView = true;
        standing.tried.clear();
        standing.attempts = 0;
        standing.wordsLeft = 0;
        standing.answering = true;
        row("standing, answer being typed", standing,
            "blank, a, blank, blank, blank. no attempts. No letters tried. no words left. "
            "Type the whole word, then press Check");
        MoveOutcome nothing;
        nothing.kind = Kind::Standing;
        row("standing before the first word", nothing, "No word yet. Press Start");
        nothing.word = "All words done!";
        row("standing after the last word", nothing, "All words done!");
        MoveOutcome done;
        done.kind = Kind::AllWordsDone;
        done.word = "All words done!";
        row("all done", done, "All words done!");
        done.kind = Kind::NoWordsFound;
        done.word = "No words found!";
        row("none found", done, "No words found!");
    }
    void wording() {
        QFETCH(MoveOutcome, outcome);
        QFETCH(QString, spoken);
        QCOMPARE(quorble::ui::spokenOutcome(outcome), spoken);
    }

    // A game played with real keys: each move told once, when its handler is over.
    void eachMoveIsToldOnceAndShowsNothing() {
        ScratchDir dir;
        dir.write("L_n.txt", "mango\n");
        auto app = startGame();
        Announcements a;
        QStringList& told = a.told;
        click(widget<QPushButton>(*app, app->form().ButtonStart));
        QCOMPARE(told, QStringList()); // said once the handler is over, not in its middle
        QTRY_COMPARE(told, QStringList{"Word to guess, 5 letters: blank, blank, blank, blank, "
                                       "blank. 5 letters hidden"});
        // One key at a time, as a player's keys come.
        const QStringList keys{"a", "z", "A"};
        const QStringList said{
            "a is in the word: blank, a, blank, blank, blank. 4 letters hidden",
            "z is not in the word: blank, a, blank, blank, blank. 4 letters hidden",
            "a was tried before: blank, a, blank, blank, blank. 4 letters hidden"};
        for (int i = 0; i < keys.size(); ++i) {
            type(keys[i]);
            QTRY_COMPARE(told.size(), i + 2);
            QCOMPARE(told.last(), said[i]);
        }
        QTest::qWait(100);
        QCOMPARE(told.size(), 4); // and nothing more
        QVERIFY(!a.tellers.isEmpty());
        for (const QPointer<QObject>& teller : a.tellers) {
            QVERIFY(teller);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            // Told for the window itself: nothing was made to be shown.
            QCOMPARE(teller.data(), static_cast<QObject*>(&app->mainWindow()));
#else
            // Of no size, never seen; kept showing a moment for a screen reader that is late
            // to it, then gone.
            auto* w = qobject_cast<QWidget*>(teller.data());
            QVERIFY(w);
            QCOMPARE(w->size(), QSize(0, 0));
            QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 5000);
#endif
        }
    }

    // Space on Solve is a press of Solve, not a guess to hear about (it still counts); F5
    // tells where the game stands and changes nothing.
    void aKeyOnAButtonTellsWhatTheButtonDidAndF5TellsTheStanding() {
        ScratchDir dir;
        dir.write("L_n.txt", "ab\ncd\n");
        auto app = startGame();
        Announcements a;
        QStringList& told = a.told;
        const quorble::TQuorbleForm& form = app->form();
        click(widget<QPushButton>(*app, form.ButtonStart));
        QTRY_COMPARE(told.size(), 1);
        key(Qt::Key_F5);
        QTRY_COMPARE(told.size(), 2);
        QCOMPARE(told.last(), QStringLiteral("blank, blank. no attempts. No letters tried. "
                                             "1 word left"));
        QCOMPARE(form.Attempts.Text.get(), std::string("0"));
        QVERIFY(form.Letters.Text.get().empty());
        key(Qt::Key_Space, QStringLiteral(" "));
        QTRY_COMPARE(told.size(), 3);
        QCOMPARE(told.last(), QStringLiteral("Type the whole word, then press Check"));
        QCOMPARE(form.Attempts.Text.get(), std::string("1"));
        key(Qt::Key_F5);
        QTRY_COMPARE(told.size(), 4);
        QCOMPARE(told.last(), QStringLiteral("blank, blank. 1 attempt. Letters tried: Space. "
                                             "1 word left. Type the whole word, then press Check"));
        QCOMPARE(form.WordToGuess.Text.get(), std::string("--"));
        QTest::qWait(100);
        QCOMPARE(told.size(), 4);
    }

    // Close keeps the focus while the keys scroll the help text: the lines that came into
    // view are told, so that the text can be read again by ear.
    void scrollingTheHelpTellsTheLinesThatCameIntoView() {
        auto app = startGame();
        Announcements a;
        QStringList& told = a.told;
        chooseMenu(*app, {QStringLiteral("Help"), QStringLiteral("Help")});
        QTRY_COMPARE(told.size(), 1); // the whole text as the window opens
        const QString help = told.first();
        key(Qt::Key_Down);
        QTRY_COMPARE(told.size(), 2);
        QVERIFY2(!told.last().isEmpty() && !told.last().contains(QLatin1Char('\n')),
                 qPrintable(told.last()));
        QVERIFY(help.contains(told.last()));
        key(Qt::Key_PageDown);
        QTRY_COMPARE(told.size(), 3);
        QVERIFY2(told.last().count(QLatin1Char('\n')) >= 3, qPrintable(told.last()));
        key(Qt::Key_End);
        QTRY_COMPARE(told.size(), 4);
        QVERIFY2(told.last().endsWith(QStringLiteral("Shows the program's version and date.")),
                 qPrintable(told.last()));
        QVERIFY(!told.last().contains(QStringLiteral("----")));
    }

    // Help > About: the popup's title and text, once.
    void theAboutPopupIsTold() {
        auto app = startGame();
        Announcements a;
        const QStringList& told = a.told;
        chooseMenu(*app, {QStringLiteral("Help"), QStringLiteral("About")});
        QTRY_VERIFY(told.contains(
            QStringLiteral("About Quorble. Quorble \"Guess the word\", version 1.0 (2017)")));
        QTest::qWait(100);
        QCOMPARE(told.count(QStringLiteral(
                     "About Quorble. Quorble \"Guess the word\", version 1.0 (2017)")),
                 1);
    }
};

QTEST_MAIN(SpokenTest)
#include "spoken_test.moc"
