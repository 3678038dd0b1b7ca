// What a screen reader is told unasked: the wording of each outcome of the game, and that
// each is told once, after the move, by an object that shows nothing on screen.
#include "spokenoutcome.h"
#include "support.h"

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

// The announcements made, each as the name of a notification when it came into view.
class Announcements : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget, also of
    // those created later. Qt drops the filter when this object is destroyed.
    Announcements() { qApp->installEventFilter(this); }
    QStringList told;
    // A QPointer turns null when its widget is deleted, so the test can tell a hidden teller from
    // a deleted one.
    QList<QPointer<QWidget>> tellers;

protected:
    // The filter runs before the widget itself gets the Show event, so the name must be set before
    // the widget is shown. A name set later would be recorded as it was here.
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
        // False lets the event go on to the widget; true would swallow it and change what is being
        // watched.
        return false;
    }
};

} // namespace

// Where the platform announces, there is no notification to watch.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define SKIP_WHERE_PLATFORM_ANNOUNCES() QSKIP("the platform announces")
#else
// Expands to nothing here, so the tests run. In the other branch QSKIP returns from the function
// it stands in, so the macro must be used directly in a test function.
#define SKIP_WHERE_PLATFORM_ANNOUNCES()
#endif

class SpokenTest : public QObject {
    Q_OBJECT

private slots:
    // In each outcome the two numbers are the letters in the word and those still hidden: 6, 5
    // reads "6 letters, 5 letters hidden". The rows cover the singular, zero and the keys that
    // need a name.
    void wording_data() {
        QTest::addColumn<MoveOutcome>("outcome");
        QTest::addColumn<QString>("spoken");
        // Both the name and the text are plain char strings; the text is decoded as UTF-8, which
        // the escaped letter in the "found" row needs.
        auto row = [](const char* name, MoveOutcome o, const char* text) {
            QTest::newRow(name) << o << QString::fromUtf8(text);
        };
        row("drawn, all hidden", {Kind::WordDrawn, "", "", 6, 6},
            "Word to guess, 6 letters, all hidden");
        row("drawn, first shown", {Kind::WordDrawn, "", "", 6, 5},
            "Word to guess, 6 letters, 5 letters hidden");
        row("drawn, one letter", {Kind::WordDrawn, "", "", 1, 1},
            "Word to guess, 1 letter, hidden");
        row("drawn, one shown", {Kind::WordDrawn, "", "", 1, 0}, "Word to guess, 1 letter, shown");
        row("drawn, two, one hidden", {Kind::WordDrawn, "", "", 2, 1},
            "Word to guess, 2 letters, 1 letter hidden");
        row("found", {Kind::LetterFound, "\xC3\xA4", "", 4, 3},
            "\xC3\xA4 is in the word, 3 letters hidden");
        row("found, one left", {Kind::LetterFound, "a", "", 4, 1},
            "a is in the word, 1 letter hidden");
        row("missed", {Kind::LetterMissed, "z", "", 4, 4},
            "z is not in the word, 4 letters hidden");
        // A blank or a control character would say nothing if spoken as it is, so the sentence
        // must name the key: " " gives Space, "\r" gives Enter.
        row("blank missed", {Kind::LetterMissed, " ", "", 4, 4},
            "Space is not in the word, 4 letters hidden");
        row("Enter missed", {Kind::LetterMissed, "\r", "", 4, 4},
            "Enter is not in the word, 4 letters hidden");
        row("Ctrl+A", {Kind::LetterMissed, "\x01", "", 4, 4},
            "Ctrl+A is not in the word, 4 letters hidden");
        row("Backspace", {Kind::LetterRepeated, "\b", "", 4, 2},
            "Backspace was tried before, 2 letters hidden");
        row("Escape", {Kind::LetterMissed, "\x1b", "", 4, 4},
            "Escape is not in the word, 4 letters hidden");
        row("repeated", {Kind::LetterRepeated, "a", "", 4, 2},
            "a was tried before, 2 letters hidden");
        row("right", {Kind::Right, "", "Banane", 6, 0}, "Right, the word is Banane");
        // A word completed by its last letter arrives with that letter set, here "e", but the
        // sentence must be the same as for a solved word.
        row("right by a letter", {Kind::Right, "e", "Banane", 6, 0}, "Right, the word is Banane");
        row("wrong", {Kind::Wrong, "", "", 6, 6}, "Wrong, 6 letters hidden");
        // Zero is worded as "no letters", not as "0 letters".
        row("wrong, none hidden", {Kind::Wrong, "", "", 3, 0}, "Wrong, no letters hidden");
        // For the two closing messages the third field is the whole sentence and the counts play
        // no part.
        row("all done", {Kind::AllWordsDone, "", "All words done!", 0, 0}, "All words done!");
        row("none found", {Kind::NoWordsFound, "", "No words found!", 0, 0}, "No words found!");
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
        SKIP_WHERE_PLATFORM_ANNOUNCES();
        auto app = startGame();
        // Created after the start, so the list holds just what the moves below cause.
        Announcements a;
        QStringList& told = a.told;
        click(widget<QPushButton>(*app, app->form().ButtonStart));
        QCOMPARE(told, QStringList()); // said once the handler is over, not in its middle
        // QTRY_COMPARE runs the event loop until the list matches or time runs out, which gives
        // the posted announcement its chance to arrive.
        QTRY_COMPARE(told, QStringList{"Word to guess, 5 letters, all hidden"});
        // One key at a time, as a player's keys come.
        const QStringList keys{"a", "z", "A"};
        const QStringList said{"a is in the word, 4 letters hidden",
                               "z is not in the word, 4 letters hidden",
                               "a was tried before, 4 letters hidden"};
        // The drawn word is entry 0, so key i brings the list to i + 2 entries: "a", with i = 0,
        // makes it 2. Waiting for that count before the next key keeps two announcements from
        // running together.
        for (int i = 0; i < keys.size(); ++i) {
            type(keys[i]);
            QTRY_COMPARE(told.size(), i + 2);
            QCOMPARE(told.last(), said[i]);
        }
        // Time for a late or doubled announcement to show up; one for the word and three for the
        // keys make 4.
        QTest::qWait(100);
        QCOMPARE(told.size(), 4); // and nothing more
        QVERIFY(!a.tellers.isEmpty());
        for (QWidget* w : a.tellers) {
            // Fails if a teller was deleted: the checks after it need a live widget.
            QVERIFY(w);
            QVERIFY2(!w->isVisible(), "a notification stays on screen");
            QCOMPARE(w->size(), QSize(0, 0));
        }
    }

    // Help > About: the popup's title and text, once.
    void theAboutPopupIsTold() {
        SKIP_WHERE_PLATFORM_ANNOUNCES();
        auto app = startGame();
        Announcements a;
        const QStringList& told = a.told;
        chooseMenu(*app, {QStringLiteral("Help"), QStringLiteral("About")});
        // Looks for this one sentence instead of comparing the whole list, so other announcements
        // on the way through the menu do no harm.
        QTRY_VERIFY(told.contains(
            QStringLiteral("About Quorble. Quorble \"Guess the word\", version 1.0 (2017)")));
        // The sentence is already there once; the wait gives a second one time to come before the
        // count.
        QTest::qWait(100);
        QCOMPARE(told.count(QStringLiteral(
                     "About Quorble. Quorble \"Guess the word\", version 1.0 (2017)")),
                 1);
    }
};

QTEST_MAIN(SpokenTest)
#include "spoken_test.moc"
