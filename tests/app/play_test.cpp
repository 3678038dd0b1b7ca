// The game played through the Qt window with small word files, and the program's end.
#include "support.h"

#include "badfiles.h"
#include "systemfeatures.h"

#include "style.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#ifndef _WIN32
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>

using namespace testing_app;
using quorble::TQuorbleForm;

namespace {

QString text(Application& app, const quorble::Edit& edit) {
    return widget<QLineEdit>(app, edit)->text();
}

// Runs `step` from inside the event loop and returns the loop's exit code. A loop that
// is still running once every posted step is done has not ended: that is a failure.
int runLoop(Application& app, const std::function<void()>& step) {
    QTimer::singleShot(0, &app.mainWindow(), step);
    QTimer::singleShot(0, &app.mainWindow(), [&app] {
        // Queued after the step: when it runs, the step did not end the loop.
        QTimer::singleShot(0, &app.mainWindow(), [] { QCoreApplication::exit(99); });
    });
    return app.exec();
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quorble::ui::applyStyle(); }

    void guessAWordLetterByLetter() {
        ScratchDir dir;
        dir.write("L_n.txt", "Banane\n");
        auto app = startGame();
        TQuorbleForm& f = app->form();
        app->form().WordFolders.clear();
        click(widget<QPushButton>(*app, f.ButtonStart));
        QCOMPARE(text(*app, f.WordToGuess), QStringLiteral("------"));
        QCOMPARE(f.LabelWord.Caption.get(), std::string("Word to guess [1]"));
        auto* solve = widget<QPushButton>(*app, f.ButtonSolve);
        QCOMPARE(QApplication::focusWidget(), solve);
        QVERIFY(!widget<QLineEdit>(*app, f.WordLengthMin)->isEnabled());

        const QStringList shown = {"-a-a--", "-anan-", "Banan-", "Banane"};
        const QString keys = "AnBe"; // capitals are folded before they count
        for (int i = 0; i < keys.size(); ++i) {
            type(keys.mid(i, 1));
            QCOMPARE(text(*app, f.WordToGuess), shown[i]);
        }
        QCOMPARE(text(*app, f.Letters), QStringLiteral("a n b e "));
        QCOMPARE(text(*app, f.Attempts), QStringLiteral("4"));
        QVERIFY(widget<QLineEdit>(*app, f.WordToGuess)->font().bold());
        auto* next = widget<QPushButton>(*app, f.ButtonStart);
        QCOMPARE(next->text(), QStringLiteral("Next"));
        QVERIFY(next->isEnabled());
        QVERIFY(!solve->isEnabled());
        QCOMPARE(QApplication::focusWidget(), next);

        // The word is done: keys are the focused control's again and count nothing.
        type("x");
        QCOMPARE(text(*app, f.Attempts), QStringLiteral("4"));
        // Next, pressed with Enter, finds nothing left.
        key(Qt::Key_Return, "\r");
        QCOMPARE(text(*app, f.WordToGuess), QStringLiteral("All words done!"));
        QCOMPARE(widget<QLineEdit>(*app, f.WordToGuess)->palette().color(QPalette::Text),
                 QColor(255, 0, 255));
    }

    // Space on Solve is a guess and, on release, the click that opens the word field.
    void spaceIsAGuessAndAClick() {
        ScratchDir dir;
        dir.write("L_n.txt", "Haus\n");
        auto app = startGame();
        TQuorbleForm& f = app->form();
        click(widget<QPushButton>(*app, f.ButtonStart));
        auto* solve = widget<QPushButton>(*app, f.ButtonSolve);
        QCOMPARE(QApplication::focusWidget(), solve);
        // While Space is held the button is not drawn pressed: the game has the key, and
        // Qt's own button never sees its press.
        QTest::sendKeyEvent(QTest::Press, solve, Qt::Key_Space, QStringLiteral(" "),
                            Qt::NoModifier);
        QVERIFY(!solve->isDown());
        QTest::sendKeyEvent(QTest::Release, solve, Qt::Key_Space, QStringLiteral(" "),
                            Qt::NoModifier);
        QVERIFY(!solve->isDown());
        QCOMPARE(text(*app, f.Attempts), QStringLiteral("1"));
        QCOMPARE(text(*app, f.Letters), QStringLiteral("  "));
        QCOMPARE(widget<QPushButton>(*app, f.ButtonSolve)->text(), QStringLiteral("Check"));
        QCOMPARE(QApplication::focusWidget(), widget<QLineEdit>(*app, f.WordToGuess));
    }

    void solveTheWholeWord_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << "haus" << true;
        QTest::newRow("capitals") << "HAUS" << true;
        QTest::newRow("wrong") << "hause" << false;
    }
    void solveTheWholeWord() {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        ScratchDir dir;
        dir.write("L_n.txt", "Haus\n");
        auto app = startGame();
        TQuorbleForm& f = app->form();
        click(widget<QPushButton>(*app, f.ButtonStart));
        type("a");
        auto* solve = widget<QPushButton>(*app, f.ButtonSolve);
        click(solve);
        auto* word = widget<QLineEdit>(*app, f.WordToGuess);
        QCOMPARE(QApplication::focusWidget(), word);
        QVERIFY(!word->isReadOnly());
        QCOMPARE(word->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
        word->selectAll();
        type(answer); // no word open: the field gets the keys as typed
        QCOMPARE(word->text(), answer);
        QCOMPARE(QString::fromStdString(f.WordToGuess.Text), answer);
        key(Qt::Key_Return, "\r"); // presses nothing in the field
        QCOMPARE(solve->text(), QStringLiteral("Check"));
        click(solve);
        QCOMPARE(text(*app, f.Attempts), QStringLiteral("2"));
        QCOMPARE(word->font().bold(), right);
        QCOMPARE(word->text(), right ? QStringLiteral("Haus") : QStringLiteral("-a--"));
        QCOMPARE(word->isReadOnly(), !right); // a right answer leaves the field as it is
        QCOMPARE(solve->text(), QStringLiteral("Solve"));
        QCOMPARE(solve->isEnabled(), !right);
    }

    // A word file that is not there: the dialog, and the game still waits for Start.
    void missingWordFile() {
        ScratchDir dir;
        auto app = startGame();
        TQuorbleForm& f = app->form();
        f.WordFolders.clear();
        ErrorAnswers answers;
        auto* start = widget<QPushButton>(*app, f.ButtonStart);
        click(start);
        QCOMPARE(answers.shown().size(), std::size_t(1));
        QCOMPARE(answers.shown()[0].text, QStringLiteral("File not found"));
        QCOMPARE(start->text(), QStringLiteral("Start"));
        QVERIFY(start->isEnabled());
        QVERIFY(!start->isDown());
        QVERIFY(widget<QLineEdit>(*app, f.WordLengthMin)->isEnabled());
    }

    // A folder named like markup, whose word file cannot be opened (it is a folder): the
    // dialog names it as it stands, and nothing the markup names is read.
    void markupFolderShownAsItStands_data() {
        QTest::addColumn<QString>("markup"); // %1: a picture that must stay unread
        QTest::newRow("picture") << QStringLiteral("<img src=\"%1\">");
        QTest::newRow("bold") << QStringLiteral("<b>bold</b>");
        QTest::newRow("link") << QStringLiteral("<a href=\"%1\">link</a>");
    }
    void markupFolderShownAsItStands() {
#ifdef Q_OS_WIN
        QSKIP("Windows names hold no < > or \": no folder there is named like markup");
#endif
        QFETCH(QString, markup);
        ScratchDir dir;
        const QString picture = QString::fromStdString((dir.path() / "picture.png").string());
        QImage(64, 64, QImage::Format_RGB32).save(picture);
        const std::filesystem::path folder =
            dir.path() / QString(markup).replace(QStringLiteral("%1"), picture).toStdString();
        std::filesystem::create_directories(folder / "L_n.txt");
#ifndef _WIN32
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, picture.toLocal8Bit().constData(), IN_OPEN) >= 0);
#endif
        auto app = startGame();
        TQuorbleForm& f = app->form();
        f.WordFolders = {folder.string()};
        ErrorAnswers answers;
        QElapsedTimer clock;
        clock.start();
        click(widget<QPushButton>(*app, f.ButtonStart));
        std::printf("    Start to the dialog's answer: %lld ms\n",
                    static_cast<long long>(clock.elapsed()));
        QCOMPARE(answers.shown().size(), std::size_t(1));
        const ErrorAnswers::Shown& s = answers.shown().front();
        QCOMPARE(s.text, QStringLiteral("Access denied"));
        QCOMPARE(s.detail, QStringLiteral("The word file %1 could not be opened.")
                               .arg(QString::fromStdString((folder / "L_n.txt").string())));
#ifndef _WIN32
        char event[4096];
        const ssize_t opened = ::read(watch, event, sizeof event);
        ::close(watch);
        QVERIFY2(opened < 0, "the picture the folder's name points at was read");
#endif
        QVERIFY(s.plain);
    }

    // 10,000 data folders in the environment, none with the list: the window comes up and
    // the dialog answers in a moment, naming the first 20 folders and counting the rest.
    void tenThousandDataFolders() {
#ifdef Q_OS_WIN
        QSKIP("Windows has no XDG_DATA_DIRS: its word folders are fixed");
#else
        ScratchDir dir;
        QStringList data;
        for (int n = 0; n < 10000; ++n)
            data << QString::fromStdString((dir.path() / ("data" + std::to_string(n))).string());
        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", data.join(QLatin1Char(':')).toLocal8Bit());
        QElapsedTimer clock;
        clock.start();
        auto app = startGame();
        const qint64 up = clock.restart();
        saved.isNull() ? qunsetenv("XDG_DATA_DIRS") : qputenv("XDG_DATA_DIRS", saved);
        TQuorbleForm& f = app->form();
        QVERIFY(f.WordFolders.size() >= 10000);
        ErrorAnswers answers;
        click(widget<QPushButton>(*app, f.ButtonStart));
        std::printf("    %zu folders: window up in %lld ms, Start to the dialog's answer in %lld "
                    "ms, peak memory %ld KiB\n",
                    f.WordFolders.size() + 1, static_cast<long long>(up),
                    static_cast<long long>(clock.elapsed()), badfiles::statusKiB("VmHWM"));
        QCOMPARE(answers.shown().size(), std::size_t(1));
        const QStringList lines = answers.shown()[0].detail.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 22); // the heading, 20 folders and the count
        QCOMPARE(lines[1], QString::fromStdString(dir.path().string()));
        QCOMPARE(
            lines.last(),
            QStringLiteral("and %1 more folders")
                .arg(
                    QLocale(QLocale::English).toString(qulonglong(f.WordFolders.size() + 1 - 20))));
#endif
    }

    // Lists from other editors, guessed to the end by typed letters: one saved with its
    // accents decomposed, one saved in Windows-1252, and Notepad's "Unicode" in both byte
    // orders (UTF-16 with its mark).
    void listFromAnotherEditor_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("word");
        QTest::newRow("decomposed") << QByteArray("Ke\xCC\x81is\n") << QStringLiteral("K\u00E9is");
        QTest::newRow("windows_1252") << QByteArray("Gr\xE4ns\n") << QStringLiteral("Gr\u00E4ns");
        const QString notepad = QStringLiteral("Gr\u00E4ns\r\n");
        QByteArray little("\xFF\xFE"), big("\xFE\xFF");
        for (QChar c : notepad) {
            const char high = static_cast<char>(c.unicode() >> 8);
            const char low = static_cast<char>(c.unicode() & 0xFF);
            little.append(low).append(high);
            big.append(high).append(low);
        }
        QTest::newRow("utf16_little_endian") << little << QStringLiteral("Gr\u00E4ns");
        QTest::newRow("utf16_big_endian") << big << QStringLiteral("Gr\u00E4ns");
    }
    void listFromAnotherEditor() {
        QFETCH(QByteArray, file);
        QFETCH(QString, word);
        ScratchDir dir;
        dir.write("L_n.txt", file.toStdString());
        auto app = startGame();
        TQuorbleForm& f = app->form();
        f.WordFolders.clear();
        click(widget<QPushButton>(*app, f.ButtonStart));
        QCOMPARE(text(*app, f.WordToGuess), QString(word.size(), '-'));
        type(word.toLower());
        QCOMPARE(text(*app, f.WordToGuess), word);
        QVERIFY(widget<QLineEdit>(*app, f.WordToGuess)->font().bold());
        QCOMPARE(text(*app, f.Attempts), QString::number(word.size()));
    }

    // A FIFO where a word file should be, at the first Start or swapped in before Game >
    // New: the press must not wait for a writer. The dialog names the file and the game
    // waits for Start as before.
    void fifoInPlaceOfTheWordFile_data() {
        QTest::addColumn<bool>("afterAGame");
        QTest::newRow("first_start") << false;
        QTest::newRow("swapped_in_before_new") << true;
    }
    void fifoInPlaceOfTheWordFile() {
        if (const char* why = whyUnsupported(SystemFeature::SpecialFiles))
            QSKIP(why);
#ifndef _WIN32
        QFETCH(bool, afterAGame);
        ScratchDir dir;
        dir.write("L_n.txt", "Haus\n");
        auto app = startGame();
        TQuorbleForm& f = app->form();
        f.WordFolders.clear();
        auto* start = widget<QPushButton>(*app, f.ButtonStart);
        if (afterAGame) {
            click(start);
            type("haus");
            QCOMPARE(text(*app, f.WordToGuess), QStringLiteral("Haus"));
        }
        std::filesystem::remove("L_n.txt");
        QCOMPARE(mkfifo("L_n.txt", 0600), 0);
        if (afterAGame)
            chooseMenu(*app, {"Game", "New"});
        ErrorAnswers answers;
        click(start);
        QCOMPARE(answers.shown().size(), std::size_t(1));
        QCOMPARE(answers.shown()[0].text, QStringLiteral("L_n.txt is not a regular file"));
        QCOMPARE(start->text(), QStringLiteral("Start"));
        QVERIFY(start->isEnabled());
        QVERIFY(widget<QLineEdit>(*app, f.WordLengthMin)->isEnabled());
        QCOMPARE(f.WordCount, afterAGame ? 1 : 0);
#endif
    }

    // A word file that a writer makes grow from the moment it is opened: Start reads what
    // was there then and the word is drawn.
    void wordFileGrowingWhileRead() {
        if (const char* why = whyUnsupported(SystemFeature::GrowingOnceOpened))
            QSKIP(why);
#ifndef _WIN32
        ScratchDir dir;
        // Just under the largest word file, so the writer is at work long before the end:
        // a reader that follows it would read a terabyte.
        QVERIFY(badfiles::writeSparse("L_n.txt", "Haus\n", std::uintmax_t{60} << 20, ""));
        auto app = startGame();
        TQuorbleForm& f = app->form();
        f.WordFolders.clear();
        badfiles::GrowingFile writer("L_n.txt");
        QVERIFY(writer.running());
        click(widget<QPushButton>(*app, f.ButtonStart));
        QCOMPARE(text(*app, f.WordToGuess), QStringLiteral("----"));
        QCOMPARE(f.WordCount, 1);
#endif
    }

    void exitEndsTheLoopWithZero_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Game > Exit") << "menu";
        QTest::newRow("close box") << "close";
    }
    void exitEndsTheLoopWithZero() {
        QFETCH(QString, how);
        auto app = startGame();
        const int code = runLoop(*app, [&] {
            if (how == "menu")
                chooseMenu(*app, {"Game", "Exit"});
            else
                app->mainWindow().close();
        });
        QCOMPARE(code, 0);
        QVERIFY(!app->mainWindow().isVisible());
    }

    // Also while another window of the program is open, nothing is asked.
    void exitWhileAnotherWindowIsOpen() {
        auto app = startGame();
        QWidget other;
        other.show();
        const int code = runLoop(*app, [&] { app->mainWindow().close(); });
        QCOMPARE(code, 0);
    }

    void endTheProgramFromTheDialog() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        ErrorAnswers answers(QStringLiteral("End the program"));
        const int code = runLoop(*app, [&] {
            click(widget<QLineEdit>(*app, f.WordLengthMin));
            clearField();
            key(Qt::Key_Return, "\r");
        });
        QCOMPARE(answers.shown().size(), std::size_t(1));
        QCOMPARE(code, 0);
        QVERIFY(app->ending());
    }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
