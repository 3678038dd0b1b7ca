// The help window and the About popup on Qt, driven through the main window's menu as a
// player would. Runs on the offscreen platform, which activates a window when it is shown
// or asked to activate, and never a tool-tip window: so "active" is checked for real.

#include "aboutpopup.h"
#include "application.h"
#include "buttons.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "screenfit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

using namespace quorble;
using namespace quorble::ui;

namespace {

// Collects the top-level windows of type W, shown or hidden, since Qt lists both. The tests rely
// on this: a help window that was closed but still exists is counted, and a second one made by
// mistake would raise the count above 1.
template <typename W> QList<W*> topLevel() {
    QList<W*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<W*>(widget))
            found.append(w);
    return found;
}

} // namespace

// Drives the real Application through its menu actions and reads back both the widgets and the
// forms' own state. Qt Test calls init() and cleanup() around each test function and each data
// row, so a test starts with a freshly built game, a hidden help window and a hidden popup,
// whatever the test before it did.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpWindowIsBuiltHiddenWithItsLayout();
    void shrunkWindowKeepsItsControlsInside_data();
    void shrunkWindowKeepsItsControlsInside();
    void frameFitsTheScreen_data();
    void frameFitsTheScreen();
    void helpTwiceLeavesOneActiveWindow();
    void closingHidesAndTheProgramGoesOn_data();
    void closingHidesAndTheProgramGoesOn();
    void exitEndsTheProgramWithBothWindowsOpen_data();
    void exitEndsTheProgramWithBothWindowsOpen();
    void reopeningKeepsPlaceSizeAndScrollPosition();
    void helpTextCannotBeEditedButCanBeCopied();
    void tabNeverEntersTheHelpText();
    void scrollKeysOnCloseScrollTheText();
    void aboutShowsThePopupAtTheScreensTopLeft();
    void popupPlaceLeavesTheMenuBarFree_data();
    void popupPlaceLeavesTheMenuBarFree();
    void aboutLeavesTheMenuBarFree_data();
    void aboutLeavesTheMenuBarFree();
    void aboutTwiceChangesNothingAndCloseHidesIt();
    void typedLetterCountsAsGuessWhileThePopupIsShown();

private:
    // A menu command, then the window system's reaction to it (showing, activating).
    void choose(const MenuItem& item) {
        // trigger() runs the command directly, without the menu being opened.
        app->mainWindow().actionFor(item)->trigger();
        // The window system's answers arrive as events. Without this turn of the loop a check
        // right after choose() could still see the state before showing or activating.
        QCoreApplication::processEvents();
    }
    // value(0) gives null when no help window exists, where at(0) would assert.
    HelpWindow* help() const { return topLevel<HelpWindow>().value(0); }
    // The popup is looked up among the main window's descendants, shown or not, and the result is
    // null if there is none.
    AboutPopup* popup() const { return app->mainWindow().findChild<AboutPopup*>(); }
    QWidget* main() const { return &app->mainWindow(); }

    // Declared before app, so that even without cleanup() the game is destroyed before its folder
    // is removed.
    std::unique_ptr<QTemporaryDir> dir;
    QString previousDir;
    std::unique_ptr<Application> app;
};

// Gives the test its own folder and game, then waits for the main window. The folder becomes the
// current directory before the Application is built, so that the game finds the word file from its
// first moment.
void HelpTest::init() {
    // The game reads its word files from the current directory: give it a tiny one there.
    previousDir = QDir::currentPath();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
    QFile nouns(dir->filePath(QStringLiteral("L_n.txt")));
    QVERIFY(nouns.open(QIODevice::WriteOnly));
    // A single word leaves the game no choice: the last test counts on "abc" when it expects three
    // dashes and then a b in the middle.
    nouns.write("abc\n");
    // Closing flushes the buffered word to disk before the game can read the file.
    nouns.close();

    app = std::make_unique<Application>();
    // Later checks on focus and activation need a known start, with the main window active.
    QVERIFY(QTest::qWaitForWindowActive(main()));
}

// Undoes init() in reverse. The game goes first, then the process leaves the folder, and then the
// folder is deleted, because some systems refuse to remove a directory that is still current.
void HelpTest::cleanup() {
    app.reset();
    QDir::setCurrent(previousDir);
    dir.reset();
}

void HelpTest::helpWindowIsBuiltHiddenWithItsLayout() {
    // The window exists from the start, before the command was ever chosen; the command only shows
    // it.
    QCOMPARE(topLevel<HelpWindow>().size(), 1);
    HelpWindow* window = help();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorble Help"));
    // With this attribute off, an open help window does not keep the program running once the main
    // window is closed.
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));

    choose(app->form().HelpHelp);
    QVERIFY(window->isVisible());
    // The position is that of the outer frame, while size() below is the client area without the
    // frame.
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(448, 149));
    QCOMPARE(window->size(), QSize(1017, 560));
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    QPlainTextEdit* text = window->helpText();
    // The box and Close share their right edge: 10 + 998 = 1008 and 933 + 75 = 1008, which leaves
    // 9 px to the window's edge at 1017.
    QCOMPARE(text->geometry(), QRect(10, 10, 998, 486));
    // Two different things share this name: the window's helpText() is the edit box, the free
    // function returns the expected text as a std::string.
    QCOMPARE(text->toPlainText().toStdString(), helpText());
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->font().pixelSize(), 12);
    // Monospace: the underlines line up with their headings.
    const QFontMetrics metrics(text->font());
    // A proportional font gives i and W different widths, so equal advances show that the font is
    // really fixed-pitch and not merely named so.
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
             metrics.horizontalAdvance(QLatin1Char('W')));
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('-')),
             metrics.horizontalAdvance(QLatin1Char('=')));
    // Wrapping at the box's width is what makes it possible to do without a horizontal bar.
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The text is taller than the box, so the bar is there.
    QVERIFY(text->verticalScrollBar()->isVisible());

    QPushButton* close = window->closeButton();
    QCOMPARE(close->geometry(), QRect(933, 520, 75, 25));
    QCOMPARE(close->text(), QStringLiteral("Close"));

    // Made larger, the window leaves both controls where they were designed.
    window->resize(1200, 700);
    QCOMPARE(text->geometry(), QRect(10, 10, 998, 486));
    QCOMPARE(close->geometry(), QRect(933, 520, 75, 25));
}

// A window smaller than designed keeps both controls inside it: the text box gives up what
// the window lacks, and Close keeps its place to the window's right and bottom edges.
void HelpTest::shrunkWindowKeepsItsControlsInside_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<QRect>("close");
    QTest::newRow("as designed") << QSize(1017, 560) << QRect(10, 10, 998, 486)
                                 << QRect(933, 520, 75, 25);
    // The window lacks 1017 - 700 = 317 px, so the text's width falls from 998 to 681 and Close
    // moves from 933 to 616. Heights and tops stay.
    QTest::newRow("narrower") << QSize(700, 560) << QRect(10, 10, 681, 486)
                              << QRect(616, 520, 75, 25);
    QTest::newRow("lower") << QSize(1017, 400) << QRect(10, 10, 998, 326)
                           << QRect(933, 360, 75, 25);
    // Both axes at once: 336 px are lacking across (998 - 336 = 662, 933 - 336 = 597) and 189 px
    // down (486 - 189 = 297, 520 - 189 = 331).
    QTest::newRow("both, as at scale 2 on 1366x768")
        << QSize(681, 371) << QRect(10, 10, 662, 297) << QRect(597, 331, 75, 25);
    // The axes are handled apart: the extra width changes nothing, while the 60 px lacking in
    // height come off the text (426) and move Close up (460).
    QTest::newRow("wider but lower")
        << QSize(1300, 500) << QRect(10, 10, 998, 426) << QRect(933, 460, 75, 25);
}

void HelpTest::shrunkWindowKeepsItsControlsInside() {
    QFETCH(QSize, client);
    QFETCH(QRect, text);
    QFETCH(QRect, close);
    choose(app->form().HelpHelp);
    HelpWindow* window = help();
    // The window is already shown, so resize() delivers its resize event at once and the
    // geometries can be read straight after. For a hidden window Qt would put the event off until
    // it is shown.
    window->resize(client);
    QCOMPARE(window->helpText()->geometry(), text);
    QCOMPARE(window->closeButton()->geometry(), close);
    QVERIFY(window->rect().contains(window->helpText()->geometry()));
    QVERIFY(window->rect().contains(window->closeButton()->geometry()));
    // The text still scrolls to its end inside the smaller box.
    QVERIFY(window->helpText()->verticalScrollBar()->isVisible());
}

// The frame is first moved so that it ends inside the available area, and is shrunk only along an
// axis where it is larger than that area. The designed frame measures 1017 + 2 * 2 = 1021 by 560 +
// 28 + 2 = 590.
void HelpTest::frameFitsTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    // The designed client area 1017 x 560 at 448, 149, in a frame 2 px wide with a 28 px
    // title bar.
    QTest::newRow("1600x900: as designed") << QRect(0, 0, 1600, 900) << QRect(448, 149, 1021, 590);
    // The right edge would lie at 448 + 1021 = 1469, beyond 1366, so the left edge moves to 1366 -
    // 1021 = 345. The bottom at 739 fits.
    QTest::newRow("1366x768: moved left only")
        << QRect(0, 0, 1366, 768) << QRect(345, 149, 1021, 590);
    // Now the bottom at 739 is beyond 728 too, and the top moves to 728 - 590 = 138.
    QTest::newRow("1366x768 above a 40 px panel: moved left and up")
        << QRect(0, 0, 1366, 728) << QRect(345, 138, 1021, 590);
    QTest::newRow("1024x600: moved into the corner")
        << QRect(0, 0, 1024, 600) << QRect(3, 10, 1021, 590);
    // 1021 is more than 800, so the frame starts at 0 and takes the whole width. The height of 590
    // still fits, at 600 - 590 = 10.
    QTest::newRow("800x600: narrower, shrunk across only")
        << QRect(0, 0, 800, 600) << QRect(0, 10, 800, 590);
    QTest::newRow("640x480: shrunk both ways") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
    // Here the area's left edge pushes the frame to the right, from 448 to 500.
    QTest::newRow("a panel on the left wider than the designed place")
        << QRect(500, 0, 1420, 1080) << QRect(500, 149, 1021, 590);
}

void HelpTest::frameFitsTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(fitFrame(QRect(448, 149, 1021, 590), available), fitted);
}

void HelpTest::helpTwiceLeavesOneActiveWindow() {
    choose(app->form().HelpHelp);
    QVERIFY(QTest::qWaitForWindowActive(help()));

    // The main window stays usable; the second command brings the help window back up.
    main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main()));
    choose(app->form().HelpHelp);
    QVERIFY(QTest::qWaitForWindowActive(help()));

    QCOMPARE(topLevel<HelpWindow>().size(), 1);
    QVERIFY(help()->isVisible());
    // The form keeps its own Visible flag, which has to agree with the window on the screen.
    QVERIFY(app->helpForm().Visible);
    QCOMPARE(QApplication::activeWindow(), help());
}

// These strings steer the test's branches: "click", "close box" and those beginning with "Escape"
// are matched there, and what is left is taken as a key pressed on Close, Return for "Enter" and
// otherwise Space.
void HelpTest::closingHidesAndTheProgramGoesOn_data() {
    QTest::addColumn<QString>("by");
    QTest::newRow("Close button") << "click";
    QTest::newRow("Enter on Close") << "Enter";
    QTest::newRow("Space on Close") << "Space";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Escape on Close") << "Escape";
    QTest::newRow("Escape in the text") << "Escape in the text";
}

void HelpTest::closingHidesAndTheProgramGoesOn() {
    QFETCH(QString, by);
    choose(app->form().HelpHelp);
    QVERIFY(QTest::qWaitForWindowActive(help()));

    // Run the real event loop: closing the help window must not end it, Game > Exit must.
    bool hidden = false;
    // Stays false if closing the help window ends the loop, because the second timer then never
    // fires.
    bool wentOn = false;
    // Only the Enter and Space rows change this; for the others it stays true and has no part in
    // the result.
    bool shownUntilRelease = true;
    // The timer fires once exec() below is running. The captured locals outlive it, since exec()
    // returns before this function does.
    QTimer::singleShot(0, help(), [&] {
        QPushButton* close = help()->closeButton();
        if (by == "click") {
            QTest::mouseClick(close, Qt::LeftButton);
        } else if (by == "close box") {
            help()->close();
        } else if (by.startsWith("Escape")) {
            QWidget* target = close;
            if (by == "Escape in the text") {
                target = help()->helpText();
                // The text takes focus by a click and not by Tab, so the click puts the keyboard
                // there first, as a player would.
                QTest::mouseClick(help()->helpText()->viewport(), Qt::LeftButton);
            }
            QTest::keyPress(target, Qt::Key_Escape);
        } else {
            // Tab reaches Close, the only tab stop; the key clicks it on its release.
            QTest::keyClick(help(), Qt::Key_Tab);
            const Qt::Key key = by == "Enter" ? Qt::Key_Return : Qt::Key_Space;
            QTest::keyPress(close, key);
            // Read between press and release: a window that closed already on the press would fail
            // here.
            shownUntilRelease = help()->isVisible();
            QTest::keyRelease(close, key);
        }
        hidden = shownUntilRelease && !help()->isVisible() && !app->helpForm().Visible;
        // A further turn of the loop shows that the program went on after the close. This lambda
        // runs when the outer one has returned, so it must not use the outer one's local, close.
        QTimer::singleShot(0, main(), [&] {
            wentOn = main()->isVisible();
            choose(app->form().GameExit);
        });
    });
    QCOMPARE(app->exec(), 0);
    QVERIFY(hidden);
    QVERIFY(wentOn);
    QCOMPARE(topLevel<HelpWindow>().size(), 1); // hidden, not destroyed
}

void HelpTest::exitEndsTheProgramWithBothWindowsOpen_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Game > Exit") << true;
    QTest::newRow("main window's close box") << false;
}

void HelpTest::exitEndsTheProgramWithBothWindowsOpen() {
    QFETCH(bool, byMenu);
    choose(app->form().HelpHelp);
    choose(app->form().HelpAbout);
    QVERIFY(help()->isVisible());
    QVERIFY(popup()->isVisible());

    // Queued before exec(), so that the exit happens inside the running loop with both windows
    // still open.
    QTimer::singleShot(0, main(), [&] {
        if (byMenu)
            choose(app->form().GameExit);
        else
            main()->close();
    });
    QCOMPARE(app->exec(), 0);
    QVERIFY(!main()->isVisible());
    QVERIFY(!help()->isVisible());
}

void HelpTest::reopeningKeepsPlaceSizeAndScrollPosition() {
    choose(app->form().HelpHelp);
    HelpWindow* window = help();
    window->move(300, 200);
    window->resize(800, 450);
    QScrollBar* bar = window->helpText()->verticalScrollBar();
    QVERIFY(bar->maximum() > 2);
    // A place in the middle tells a kept position from one reset to the top or pushed to the end.
    // With a maximum above 2 the half is neither: 3 / 2 = 1.
    const int scrolled = bar->maximum() / 2;
    bar->setValue(scrolled);
    const QRect place = window->frameGeometry();

    QTest::mouseClick(window->closeButton(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    choose(app->form().HelpHelp);

    QCOMPARE(help(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->frameGeometry(), place);
    QCOMPARE(window->size(), QSize(800, 450));
    QCOMPARE(bar->value(), scrolled);
}

void HelpTest::helpTextCannotBeEditedButCanBeCopied() {
    choose(app->form().HelpHelp);
    QVERIFY(QTest::qWaitForWindowActive(help()));
    QPlainTextEdit* text = help()->helpText();
    const QString before = text->toPlainText();

    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(QApplication::focusWidget(), text);
    // A known text on the clipboard makes a paste visible, and it also proves the copy below,
    // which has to replace it.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(text, QStringLiteral("xyz "));
    // Tab may move the focus to Close, but the keys that follow are still sent to the text box
    // itself.
    for (auto key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab})
        QTest::keyClick(text, key);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(text->toPlainText(), before);

    // Selecting and copying works from the keyboard as well.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), before);
}

void HelpTest::tabNeverEntersTheHelpText() {
    choose(app->form().HelpHelp);
    QVERIFY(QTest::qWaitForWindowActive(help()));
    QPlainTextEdit* text = help()->helpText();
    QPushButton* close = help()->closeButton();
    QCOMPARE(text->focusPolicy(), Qt::ClickFocus);

    // From the text (reached by a click) Tab leaves it, and no Tab or Shift+Tab comes back.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    // Two steps forward and two back: with Close as the one tab stop, the focus chain leads back
    // to it in both directions.
    for (auto key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), close);
    }
}

void HelpTest::scrollKeysOnCloseScrollTheText() {
    choose(app->form().HelpHelp);
    QVERIFY(QTest::qWaitForWindowActive(help()));
    QPushButton* close = help()->closeButton();
    QScrollBar* bar = help()->helpText()->verticalScrollBar();
    QCOMPARE(QApplication::focusWidget(), close);
    QVERIFY(bar->maximum() > 0); // the text is taller than its box
    QCOMPARE(bar->value(), 0);

    // Each key as Qt delivers it to the focused Close; where it must leave the text.
    struct Step {
        Qt::Key key;
        const char* name;
        // Judges the scroll bar's value before and after the key.
        std::function<bool(int before, int after)> moved;
    };
    const int max = bar->maximum();
    // The order matters, as each key starts where the one before it stopped. Page Down must leave
    // at least one line below it for Down to move by exactly 1, and End comes before Up and Page
    // Up so that they have room to go back.
    const std::vector<Step> steps = {
        {Qt::Key_PageDown, "Page Down", [](int b, int a) { return a > b; }},
        {Qt::Key_Down, "Down", [](int b, int a) { return a == b + 1; }},
        {Qt::Key_End, "End", [max](int, int a) { return a == max; }},
        {Qt::Key_Up, "Up", [](int b, int a) { return a == b - 1; }},
        {Qt::Key_PageUp, "Page Up", [](int b, int a) { return a < b; }},
        {Qt::Key_Home, "Home", [](int, int a) { return a == 0; }},
    };
    for (const Step& step : steps) {
        const int before = bar->value();
        // Sent to whatever holds the focus, so a key that moved the focus away would show up in
        // the next check.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QVERIFY2(step.moved(before, bar->value()),
                 qPrintable(
                     QStringLiteral("%1: %2 to %3").arg(step.name).arg(before).arg(bar->value())));
        QCOMPARE(QApplication::focusWidget(), close);
        QVERIFY(help()->isVisible());
    }
    // Space still closes: the keys left Close with the keyboard.
    QTest::keyClick(close, Qt::Key_Space);
    QVERIFY(!help()->isVisible());
}

void HelpTest::aboutShowsThePopupAtTheScreensTopLeft() {
    QVERIFY(popup());
    QVERIFY(!popup()->isVisible());
    choose(app->form().HelpAbout);

    AboutPopup* shown = popup();
    QVERIFY(shown->isVisible());
    // A frameless window has no decoration, so its frame geometry is the bare 325 x 110.
    QCOMPARE(shown->frameGeometry(),
             QRect(QGuiApplication::primaryScreen()->geometry().topLeft(), QSize(325, 110)));
    QVERIFY(shown->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(shown->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(shown->palette().color(QPalette::Window), QColor(255, 255, 220));
    // Without this a plain child widget or popup may leave its background unpainted, and the
    // palette colour above would have no effect.
    QVERIFY(shown->autoFillBackground());

    QCOMPARE(shown->title()->text(), QStringLiteral("About Quorble"));
    QVERIFY(shown->title()->font().bold());
    QCOMPARE(shown->text()->text(),
             QStringLiteral("Quorble \"Guess the word\", version 1.0 (2017)"));
    QVERIFY(shown->text()->wordWrap());
    QVERIFY(!shown->text()->font().bold());
    QVERIFY(shown->text()->geometry().top() >= shown->title()->geometry().bottom());
    for (const QLabel* label : shown->findChildren<QLabel*>())
        QVERIFY(label->pixmap().isNull()); // no icon

    // The close button sits in the top-right corner, inside the popup.
    const QRect button = shown->closeButton()->geometry();
    QVERIFY(QRect(0, 0, 325, 110).contains(button));
    // Integer halves and quarters: the button starts right of 162 and above 27.
    QVERIFY(button.left() > 325 / 2);
    QVERIFY(button.top() < 110 / 4);
    QVERIFY(!button.intersects(shown->title()->geometry()));
}

void HelpTest::popupPlaceLeavesTheMenuBarFree_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("placed");
    // The popup designed at the screen's corner, 325 x 110; windows as X11 frames them at
    // scale 1, 1.25 and 2 (in device-independent pixels).
    const QRect corner(0, 0, 325, 110);
    // The corner covers x 0 to 324 and y 0 to 109. The bar begins at y 151, so the popup stays.
    QTest::newRow("scale 1: the bar lower down, as designed")
        << QRect(0, 0, 1366, 768) << QRect(299, 131, 453, 550) << QRect(300, 151, 451, 19)
        << corner;
    // The bar begins at x 326, just past the popup's last column at 324.
    QTest::newRow("the bar right of the corner, as designed")
        << QRect(0, 0, 1366, 768) << QRect(325, 0, 453, 550) << QRect(326, 20, 451, 19) << corner;
    // The bar at 300, 84 would be covered. The window ends at 299 + 453 = 752, and 752 + 325 =
    // 1077 still fits in 1093.
    QTest::newRow("scale 1.25 on 1366 x 768: right of the window")
        << QRect(0, 0, 1093, 614) << QRect(299, 68, 453, 545) << QRect(300, 84, 451, 19)
        << QRect(752, 0, 325, 110);
    // The window reaches the screen's right edge, 217 + 466 = 683, so the popup goes under the
    // bar, at 10 + 19 = 29.
    QTest::newRow("scale 2 on 1366 x 768: below the bar")
        << QRect(0, 0, 683, 384) << QRect(217, 0, 466, 384) << QRect(217, 10, 465, 19)
        << QRect(0, 29, 325, 110);
    // Below the bar it would end at 29 + 110 = 139, past the height of 120. With no free place
    // left, the designed corner is kept although it covers the bar.
    QTest::newRow("no room below either: as designed")
        << QRect(0, 0, 683, 120) << QRect(217, 0, 466, 120) << QRect(217, 10, 465, 19) << corner;
}

void HelpTest::popupPlaceLeavesTheMenuBarFree() {
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    QFETCH(QRect, bar);
    QFETCH(QRect, placed);
    QCOMPARE(clearOfMenuBar(QRect(screen.topLeft(), QSize(325, 110)), bar, window, screen), placed);
}

void HelpTest::aboutLeavesTheMenuBarFree_data() {
    QTest::addColumn<QRect>("mainAt");
    QTest::addColumn<bool>("beside");
    // On the 1600 x 900 screen: the main window moved up into the popup's corner.
    QTest::newRow("room on the right: beside the window") << QRect(100, 0, 451, 531) << true;
    // The window ends near 1500, which leaves about 100 px of the 1600 for a popup 325 wide.
    QTest::newRow("no room on the right: below the bar") << QRect(100, 0, 1400, 531) << false;
}

void HelpTest::aboutLeavesTheMenuBarFree() {
    QFETCH(QRect, mainAt);
    QFETCH(bool, beside);
    auto& window = static_cast<QMainWindow&>(*main());
    // setGeometry() places the client area, not the frame, so the checks below read the real frame
    // instead of reckoning from mainAt.
    window.setGeometry(mainAt);
    QCoreApplication::processEvents();
    choose(app->form().HelpAbout);

    const QRect shown = popup()->frameGeometry();
    const QMenuBar* bar = window.menuBar();
    // A child's own geometry is relative to its parent; the bar has to be mapped to the screen
    // before it can be compared with the popup.
    const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    QVERIFY(!shown.intersects(barOnScreen));
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(shown));
    QCOMPARE(shown.size(), QSize(325, 110));
    // QRect's right() and bottom() name the last pixel inside, hence the + 1 for the first free
    // one.
    if (beside)
        QCOMPARE(shown.topLeft(), QPoint(window.frameGeometry().right() + 1, 0));
    else
        QCOMPARE(shown.topLeft(), QPoint(0, barOnScreen.bottom() + 1));
    QCOMPARE(QApplication::activeWindow(), main());
}

void HelpTest::aboutTwiceChangesNothingAndCloseHidesIt() {
    choose(app->form().HelpAbout);
    AboutPopup* shown = popup();
    const QRect place = shown->frameGeometry();

    choose(app->form().HelpAbout);
    QCOMPARE(app->mainWindow().findChildren<AboutPopup*>().size(), 1);
    QCOMPARE(popup(), shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->frameGeometry(), place);
    QCOMPARE(QApplication::activeWindow(), main());

    QTest::mouseClick(shown->closeButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!shown->isVisible());
    // Closing by the button must reach the form's flag as well as the widget.
    QVERIFY(!app->form().AboutNotifier.Visible);
    QCOMPARE(QApplication::activeWindow(), main());

    // Shown again, it comes back at the screen's corner.
    choose(app->form().HelpAbout);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->frameGeometry(), place);
}

void HelpTest::typedLetterCountsAsGuessWhileThePopupIsShown() {
    TQuorbleForm& form = app->form();
    QTest::mouseClick(app->mainWindow().widgetFor(form.ButtonStart), Qt::LeftButton);
    QCOMPARE(form.WordToGuess.Text.get(), std::string("---"));

    choose(form.HelpAbout);
    QVERIFY(popup()->isVisible());
    // The keyboard goes to the window with the focus: it has to be the main window still.
    QCOMPARE(QGuiApplication::focusWindow(), main()->windowHandle());
    QCOMPARE(QApplication::activeWindow(), main());
    QVERIFY(!popup()->isActiveWindow());

    // Sent to the window and not to a widget, so Qt itself picks the receiver, as it does for real
    // typing.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_B);
    QCOMPARE(form.Attempts.Text.get(), std::string("1"));
    QCOMPARE(form.Letters.Text.get(), std::string("b "));
    QCOMPARE(form.WordToGuess.Text.get(), std::string("-b-"));
    QVERIFY(popup()->isVisible()); // no time-out, no hiding on a key
}

// One QApplication lives through the whole run; only the game's Application is built anew for each
// test.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
