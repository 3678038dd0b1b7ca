// The main window as built from the model: start-up defaults, layout, colours, menu,
// tab stops and the error dialog.
#include "support.h"

#include "errordialog.h"
#include "errors.h"
#include "style.h"
#include "wordfolders.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdlib>

using namespace testing_app;
using quorble::TQuorbleForm;

namespace {

// Counts the message boxes shown while it lives, even one that closes before the event loop
// gets round to it.
class BoxesShown : public QObject {
public:
    // A filter on the application object sees an event before its receiver does, so a box is
    // counted while it is being shown and no pass of the event loop is needed.
    BoxesShown() { qApp->installEventFilter(this); }
    ~BoxesShown() override { qApp->removeEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast gives null for anything that isn't a message box, so menus, popups and the main
        // window don't count. A box shown twice counts twice.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            ++count_;
        // False passes the event on to its receiver; true would swallow it, and the box would
        // never get its own show event.
        return false;
    }

private:
    int count_ = 0;
};

// Pixels drawn in about `colour` (text is smoothed at its edges).
int pixelsIn(const QImage& image, const QColor& colour) {
    // All three channels must lie less than 40 from the colour asked for. For red (255, 0, 0) a
    // pixel (220, 30, 30) counts, being off by 35, 30 and 30, while (200, 0, 0) is off by 55 and
    // doesn't. Red and fuchsia differ by 255 in blue, so one is never counted as the other.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one named without it. Tests that need a window start a game of their own and drop it at their
// end, so a setting changed in one doesn't reach the next. Most set the model and read the widget,
// or send real input and read the model.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the tests and their data slots, so the windows are built in the
    // program's style and the palette read for the expected colours is the final one.
    void initTestCase() { quorble::ui::applyStyle(); }

    void startsWithTheDefaults() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        QCOMPARE(app->mainWindow().windowTitle(), QStringLiteral("Quorble \"Guess the word\""));
        QVERIFY(app->mainWindow().isVisible());

        // Pointers, so that widget() is asked about the form's own radio buttons and not about
        // copies of them.
        const std::vector<std::pair<const quorble::RadioButton*, bool>> languages = {
            {&f.Language1, false},
            {&f.Language2, false},
            {&f.Language3, false},
            {&f.Language4, true}};
        for (auto [radio, checked] : languages)
            QCOMPARE(widget<QRadioButton>(*app, *radio)->isChecked(), checked);
        QVERIFY(widget<QCheckBox>(*app, f.WordClass1)->isChecked());
        QVERIFY(!widget<QCheckBox>(*app, f.WordClass2)->isChecked());
        QVERIFY(!widget<QCheckBox>(*app, f.WordClass3)->isChecked());
        // Both limits start as a number, not as an empty field: errorDialogShowsTheFailure empties
        // one and gets an error for it.
        QCOMPARE(widget<QLineEdit>(*app, f.WordLengthMin)->text(), QStringLiteral("0"));
        QCOMPARE(widget<QLineEdit>(*app, f.WordLengthMax)->text(), QStringLiteral("0"));
        // FormCreate has emptied the word field's initial blank.
        QCOMPARE(widget<QLineEdit>(*app, f.WordToGuess)->text(), QString());
        QCOMPARE(widget<QLineEdit>(*app, f.Attempts)->text(), QString());
        QCOMPARE(widget<QLineEdit>(*app, f.Letters)->text(), QString());
        // No game is running yet, so there is something to start and nothing to solve. The tab
        // order test relies on this too, as Tab passes over the disabled button.
        QVERIFY(widget<QPushButton>(*app, f.ButtonStart)->isEnabled());
        QVERIFY(!widget<QPushButton>(*app, f.ButtonSolve)->isEnabled());

        // The first-letter setting has to start unmarked and Enable marked: menuMarksAreTheModels
        // picks both and judges the marks afterwards against this start.
        QVERIFY(app->mainWindow().actionFor(f.SettingsLetters)->isChecked());
        QVERIFY(app->mainWindow().actionFor(f.AccentsEnable)->isChecked());
        QVERIFY(!app->mainWindow().actionFor(f.SettingsFirst)->isChecked());
        QVERIFY(!app->mainWindow().actionFor(f.AccentsDisable)->isChecked());
        QVERIFY(!app->mainWindow().actionFor(f.AccentsTransform)->isChecked());
        // Compares addresses: the model has to refer to the very help form the application owns,
        // not to another one like it.
        QCOMPARE(f.HelpForm, &app->helpForm());
        QVERIFY(!app->helpForm().Visible);
    }

    // Between games Tab reaches every option, the language group at its checked button; the
    // widgets take Tab exactly where the model has a tab stop. During a game the options are
    // locked and Tab goes round the two buttons.
    void tabReachesEveryOptionBetweenGamesAndTheButtonsDuringOne() {
        // Words for the game started further down. The folder is declared before the game, so it
        // is also destroyed after it.
        ScratchDir dir;
        dir.write("L_n.txt", "mango\nlemon\n");
        auto app = startGame();
        TQuorbleForm& f = app->form();
        QStringList stops;
        for (quorble::Control* c : f.controls()) {
            QWidget* w = app->mainWindow().widgetFor(*c);
            // Checked in both directions, so a widget that takes Tab without a tab stop fails as
            // well. The mask picks out the Tab bit alone, since a policy such as StrongFocus
            // carries others beside it.
            QVERIFY2(bool(w->focusPolicy() & Qt::TabFocus) == bool(c->TabStop), c->Name.c_str());
            if (c->TabStop)
                stops << QString::fromStdString(c->Name);
        }
        // ButtonSolve is listed although it is disabled now: a tab stop belongs to the control,
        // whether or not it can take the focus at the moment. Of the four language buttons just
        // the checked one has a stop.
        QCOMPARE(stops,
                 (QStringList{"Language4", "WordClass1", "WordClass2", "WordClass3",
                              "WordLengthMin", "WordLengthMax", "ButtonStart", "ButtonSolve"}));
        auto* start = widget<QPushButton>(*app, f.ButtonStart);
        auto* solve = widget<QPushButton>(*app, f.ButtonSolve);
        f.ButtonStart.SetFocus();
        QStringList visited;
        // Seven steps make one full round from ButtonStart: disabled ButtonSolve is passed over,
        // six options follow, and the seventh Tab is back at the start.
        for (int i = 0; i < 7; ++i) {
            key(Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Language4", "WordClass1", "WordClass2", "WordClass3",
                                       "WordLengthMin", "WordLengthMax", "ButtonStart"}));
        // The arrows move the group's check, and its tab stop with it.
        key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        // With the step above that makes six back from ButtonStart: WordLengthMax, WordLengthMin,
        // WordClass3, WordClass2, WordClass1 and then Language4.
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), app->mainWindow().widgetFor(f.Language4));
        key(Qt::Key_Left);
        // Polls the model, so the check may arrive a little after the key has been handled. The
        // language and the tab stops are read only once it has.
        QTRY_VERIFY(f.Language3.Checked);
        QCOMPARE(f.GameLanguage, 'G');
        QVERIFY(f.Language3.TabStop && !f.Language4.TabStop);

        // Undoes the arrow key through the model, so the game below starts in the default
        // language.
        f.Language4.Checked = true;
        f.ButtonStart.SetFocus();
        // Space presses the focused button as a player would. The game that starts moves the focus
        // on to ButtonSolve.
        key(Qt::Key_Space, QStringLiteral(" "));
        QCOMPARE(QApplication::focusWidget(), solve);
        // Lets ButtonStart take the focus for certain, so that Tab has two buttons to go between;
        // with one it would have nowhere to go and the round couldn't be seen.
        f.ButtonStart.Enabled = true;
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), start);
        key(Qt::Key_Tab); // wraps round past the locked options
        QCOMPARE(QApplication::focusWidget(), solve);
        // Backwards, the first step goes from ButtonSolve to ButtonStart and the second wraps past
        // the locked options to ButtonSolve again.
        key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), solve);
        // The model's own idea of the focus has to agree with Qt's after moves made by keys alone.
        QCOMPARE(f.focused(), &f.ButtonSolve);
    }

    void clientAreaAndPlace() {
        auto app = startGame();
        QMainWindow& w = app->mainWindow();
        // The designed size is that of the client area, without the menu bar, which sits above it
        // and pushes it down by its own height.
        QCOMPARE(w.centralWidget()->size(), QSize(451, 506));
        QCOMPARE(w.centralWidget()->y(), w.menuBar()->height());
        // For a window Qt's pos() counts the frame, so this is the outer corner and not that of
        // the client area.
        QCOMPARE(w.pos(), QPoint(299, 131));
    }

    // Made smaller than designed (as on a screen smaller than the window), the client area
    // keeps its size and scrolls; the control with the focus is brought into view.
    void smallWindowScrollsToTheFocus() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        quorble::ui::MainWindow& w = app->mainWindow();
        auto* scroller = qobject_cast<QScrollArea*>(w.centralWidget());
        QVERIFY(scroller);
        // Smaller than 451 by 506 in both directions, so both scroll bars are needed. They appear
        // while events are processed, hence the wait below.
        w.resize(420, 250);
        QVERIFY(QTest::qWaitFor([scroller] {
            return scroller->verticalScrollBar()->isVisible() &&
                   scroller->horizontalScrollBar()->isVisible();
        }));
        QCOMPARE(scroller->widget()->size(), QSize(451, 506));
        const auto inView = [&](const quorble::Control& control) {
            QWidget* c = w.widgetFor(control);
            // The position is taken relative to the viewport, so it changes with scrolling. The
            // whole rectangle has to be inside; a control cut off at an edge doesn't count as in
            // view.
            const QRect at(c->mapTo(scroller->viewport(), QPoint()), c->size());
            return scroller->viewport()->rect().contains(at);
        };
        // The order jumps up and down the form, so the view has to move back as well as forward.
        // Letters, for one, ends at 408 + 25 = 433, far below a window 250 high. Each check
        // follows at once, so the scrolling must be done when SetFocus returns.
        for (quorble::Control* control : std::initializer_list<quorble::Control*>{
                 &f.Language1, &f.WordLengthMax, &f.Letters, &f.WordClass3, &f.ButtonStart}) {
            control->SetFocus();
            QVERIFY2(inView(*control), control->Name.c_str());
        }
        QVERIFY(!inView(f.Language1)); // the view has moved: it is a view, not all of it
    }

    void controlGeometry_data() {
        // The designed rectangles are relative to the client area. A pixel size of -1 marks a
        // control without a font size of its own, which the test compares with the application's
        // font instead.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("fitsText"); // may grow to its text, never shrinks
        QTest::newRow("StaticText1")
            << "StaticText1" << QRect(16, 24, 115, 24) << 13 << true << true;
        QTest::newRow("Language4") << "Language4" << QRect(320, 88, 117, 23) << 13 << false << true;
        QTest::newRow("WordClass3")
            << "WordClass3" << QRect(216, 168, 86, 23) << 13 << false << true;
        QTest::newRow("WordLengthMin")
            << "WordLengthMin" << QRect(88, 248, 32, 25) << 13 << false << false;
        QTest::newRow("WordToGuess")
            << "WordToGuess" << QRect(16, 328, 232, 25) << 13 << false << false;
        QTest::newRow("Letters") << "Letters" << QRect(16, 408, 368, 25) << 13 << false << false;
        QTest::newRow("ButtonSolve")
            << "ButtonSolve" << QRect(144, 464, 75, 25) << -1 << false << false;
    }
    void controlGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, designed);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, fitsText);
        auto app = startGame();
        const quorble::Control* control = nullptr;
        for (quorble::Control* c : app->form().controls())
            if (c->Name == name.toStdString())
                control = c;
        // A name that matches no control leaves the pointer null; the test has to stop here,
        // before it is used.
        QVERIFY(control);
        QWidget* w = app->mainWindow().widgetFor(*control);
        QWidget* client = app->mainWindow().centralWidget();
        // Mapped to the client area because a widget's own position counts from its direct parent,
        // which may be something in between, such as the scrolled content.
        const QRect at(w->mapTo(client, QPoint(0, 0)), w->size());
        QCOMPARE(at.topLeft(), designed.topLeft());
        // The corner is fixed for every control, but text takes more or less room depending on the
        // font. StaticText1 may therefore be wider than 115, while WordLengthMin has to be exactly
        // 32 by 25.
        if (fitsText) {
            QVERIFY(at.width() >= designed.width() && at.height() >= designed.height());
            QVERIFY(at.width() >= w->sizeHint().width()); // nothing cut off
        } else {
            QCOMPARE(at.size(), designed.size());
        }
        if (pixels > 0)
            QCOMPARE(w->font().pixelSize(), pixels);
        else
            QCOMPARE(w->font(), QApplication::font()); // the window's font unchanged
        QCOMPARE(w->font().bold(), bold);
    }

    void fieldColours_data() {
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("ink");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        // The expected colours come from the palette in use, not from fixed numbers, so the rows
        // hold for whatever colours the desktop gives.
        const QPalette app = QApplication::palette();
        using namespace quorble;
        // The default colour means Base as a background and Text as ink, while the form colour
        // makes the field blend in with the window. Colours travel as plain ints, which Qt Test
        // can store and fetch, and are cast back in the test.
        QTest::newRow("form/default") << int(clForm) << int(clDefault)
                                      << app.color(QPalette::Window) << app.color(QPalette::Text);
        QTest::newRow("default/default") << int(clDefault) << int(clDefault)
                                         << app.color(QPalette::Base) << app.color(QPalette::Text);
        QTest::newRow("form/red") << int(clForm) << int(clRed) << app.color(QPalette::Window)
                                  << QColor(255, 0, 0);
        QTest::newRow("form/fuchsia")
            << int(clForm) << int(clFuchsia) << app.color(QPalette::Window) << QColor(255, 0, 255);
    }
    void fieldColours() {
        QFETCH(int, background);
        QFETCH(int, ink);
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        auto app = startGame();
        TQuorbleForm& f = app->form();
        // Start from the other colours so each row is a real change.
        f.WordToGuess.Color = background == quorble::clForm ? quorble::clDefault : quorble::clForm;
        f.WordToGuess.Font.Color = ink == quorble::clRed ? quorble::clFuchsia : quorble::clRed;
        f.WordToGuess.Color = static_cast<quorble::TColor>(background);
        f.WordToGuess.Font.Color = static_cast<quorble::TColor>(ink);
        const QPalette p = widget<QLineEdit>(*app, f.WordToGuess)->palette();
        QCOMPARE(p.color(QPalette::Active, QPalette::Base), base);
        QCOMPARE(p.color(QPalette::Active, QPalette::Text), text);
        // A window that isn't the active one is painted with the Inactive group, so the ink must
        // be set there too or it would change when the player switches windows.
        QCOMPARE(p.color(QPalette::Inactive, QPalette::Text), text);
    }

    // Disabled, a field is greyed like any other, whatever colour the game gave its text.
    void disabledFieldIsGreyed_data() {
        QTest::addColumn<int>("ink");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << int(quorble::clRed) << QColor(255, 0, 0);
        QTest::newRow("fuchsia") << int(quorble::clFuchsia) << QColor(255, 0, 255);
    }
    void disabledFieldIsGreyed() {
        QFETCH(int, ink);
        QFETCH(QColor, colour);
        auto app = startGame();
        TQuorbleForm& f = app->form();
        // The field needs some text, or there would be no ink to look for in the pictures.
        f.WordToGuess.Text = "No words found!";
        f.WordToGuess.Font.Color = static_cast<quorble::TColor>(ink);
        auto* field = widget<QLineEdit>(*app, f.WordToGuess);
        // Proves first that the colour can be found while the field is enabled; without this the
        // zero below would also pass if the colour had never been drawn.
        QVERIFY(pixelsIn(field->grab().toImage(), colour) > 0);
        f.WordToGuess.Enabled = false;
        const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        const QImage disabled = field->grab().toImage();
        QCOMPARE(pixelsIn(disabled, colour), 0);
        // The text must still be there in grey: a field that drew nothing at all would pass the
        // check before this one.
        QVERIFY(pixelsIn(disabled, grey) > 0);
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Text), grey);
    }

    void fieldSettings() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        auto* min = widget<QLineEdit>(*app, f.WordLengthMin);
        // Two characters at most, so a length typed in can't go beyond 99.
        QCOMPARE(min->maxLength(), 2);
        // A mask and not a comparison, since the alignment holds a vertical part as well.
        QVERIFY(min->alignment() & Qt::AlignRight);
        QVERIFY(!min->isReadOnly());
        QVERIFY(widget<QLineEdit>(*app, f.WordToGuess)->isReadOnly());
        QVERIFY(widget<QLineEdit>(*app, f.Attempts)->alignment() & Qt::AlignRight);
        QVERIFY(widget<QLineEdit>(*app, f.Letters)->alignment() & Qt::AlignLeft);
        // From here on the model is changed after the window was built, and each change has to
        // reach the widget without a further call.
        f.WordToGuess.ReadOnly = false;
        QVERIFY(!widget<QLineEdit>(*app, f.WordToGuess)->isReadOnly());
        f.WordToGuess.Font.Style = quorble::fsBold;
        QVERIFY(widget<QLineEdit>(*app, f.WordToGuess)->font().bold());
        // Making the font bold must not put its size back to the application's.
        QCOMPARE(widget<QLineEdit>(*app, f.WordToGuess)->font().pixelSize(), 13);
        f.Letters.Visible = false;
        // isHidden tells that the field itself was hidden; isVisible would also be false if merely
        // a parent were.
        QVERIFY(widget<QLineEdit>(*app, f.Letters)->isHidden());
        QVERIFY(widget<QLabel>(*app, f.Label7)->isVisible()); // the label stays
        f.LabelWord.Caption = "Word to guess [1000]";
        auto* label = widget<QLabel>(*app, f.LabelWord);
        QCOMPARE(label->text(), QStringLiteral("Word to guess [1000]"));
        // The label has to grow with a longer caption, or the number at its end would be cut off.
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    void menuLayout() {
        auto app = startGame();
        // Only these carry a check mark; the commands show no box for one.
        const QStringList settings = {
            "Settings > Show letters used", "Settings > Show first letter",
            "Settings > Accents/umlauts > Enable", "Settings > Accents/umlauts > Disable",
            "Settings > Accents/umlauts > Transform"};
        QStringList seen;
        // Goes depth first and adds each menu's name to the prefix, giving for example "Settings >
        // Accents/umlauts > Enable". It is held in a std::function so that it can call itself for
        // a submenu.
        std::function<void(QMenu*, QString)> walk = [&](QMenu* menu, QString prefix) {
            for (QAction* a : menu->actions()) {
                // The menus have neither shortcuts nor underlined letters: an ampersand left in
                // the text would make the letter after it a mnemonic.
                QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
                QVERIFY2(!a->text().contains('&'), qPrintable(a->text()));
                seen << prefix + a->text();
                if (a->menu())
                    walk(a->menu(), prefix + a->text() + " > ");
                else
                    QCOMPARE(a->isCheckable(), settings.contains(prefix + a->text()));
            }
        };
        for (QAction* top : app->mainWindow().menuBar()->actions()) {
            seen << top->text();
            walk(top->menu(), top->text() + " > ");
        }
        // Compares the whole list in order, so an item added, missing, renamed or moved shows up
        // here.
        QCOMPARE(seen,
                 QStringList({"Game", "Game > New", "Game > Reset", "Game > Exit", "Settings",
                              "Settings > Show letters used", "Settings > Show first letter",
                              "Settings > Accents/umlauts", "Settings > Accents/umlauts > Enable",
                              "Settings > Accents/umlauts > Disable",
                              "Settings > Accents/umlauts > Transform", "Help", "Help > Help",
                              "Help > About"}));
    }

    // A menu item never checks itself: the mark follows only what the game sets.
    void menuMarksAreTheModels_data() {
        // Qt toggles a checkable action by itself when it is clicked. That would turn Enable,
        // marked from the start, off, so its row shows that the model's mark wins. The
        // first-letter row starts unmarked and ends marked because its handler says so.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("checkedAfter");
        QTest::newRow("Show first letter: the handler sets it")
            << QStringList{"Settings", "Show first letter"} << true;
        QTest::newRow("Enable: already chosen, stays")
            << QStringList{"Settings", "Accents/umlauts", "Enable"} << true;
        QTest::newRow("Help: no mark set") << QStringList{"Help", "Help"} << false;
        QTest::newRow("New: no mark set") << QStringList{"Game", "New"} << false;
    }
    void menuMarksAreTheModels() {
        QFETCH(QStringList, path);
        QFETCH(bool, checkedAfter);
        auto app = startGame();
        chooseMenu(*app, path);
        QAction* chosen = nullptr;
        QMenu* menu = nullptr;
        // Follows the path by its texts, one level at a time. For Settings, Accents/umlauts,
        // Enable the first loop finds the Settings menu, the next step enters the submenu, and the
        // last finds Enable, which has no menu of its own.
        for (QAction* top : app->mainWindow().menuBar()->actions())
            if (top->text() == path.front())
                menu = top->menu();
        for (qsizetype i = 1; i < path.size() && menu; ++i)
            for (QAction* a : menu->actions())
                if (a->text() == path[i]) {
                    chosen = a;
                    // Changing the menu here doesn't disturb the loop, which runs over the list of
                    // actions it fetched at its start; the new menu counts from the next part of
                    // the path.
                    menu = a->menu() ? a->menu() : menu;
                }
        QVERIFY(chosen);
        QCOMPARE(chosen->isChecked(), checkedAfter);
    }

    // The folders searched for a word file after the current one, in their order: the
    // player's own first, so a list kept there wins; each named once, as a clean path.
    void wordFoldersInOrder() {
        const QString program = QCoreApplication::applicationDirPath();
        QStringList expected;
#ifdef Q_OS_WIN
        const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(!local.isEmpty());
        expected << local + "/quorble/words" << program + "/words" << program;
        // The expected paths are built with forward slashes and brought into the platform's form
        // here, since the comparison is by text.
        for (QString& folder : expected)
            folder = QDir::toNativeSeparators(QDir::cleanPath(folder));
#else
        ScratchDir dir;
        const QString root = QString::fromStdString(dir.path().string());
        // Kept to be put back below. Pointing both variables into the scratch folder makes the
        // result independent of the account the test runs under.
        const QByteArray savedHome = qgetenv("XDG_DATA_HOME"), savedDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", (root + "/home").toLocal8Bit());
        // A folder listed twice, once with a slash at its end, is searched once.
        qputenv("XDG_DATA_DIRS",
                (root + "/first:" + root + "/second/:" + root + "/first:" + root + "/second")
                    .toLocal8Bit());
        // The player's folder comes first, then the two found from the program's place, then the
        // shared ones. The four shared entries above shrink to two, in the order of their first
        // mention.
        expected << root + "/home/quorble/words" << program + "/words"
                 << QDir::cleanPath(program + "/../share/quorble/words")
                 << root + "/first/quorble/words" << root + "/second/quorble/words";
#endif
        // Must be asked while the changed variables are in force; they are put back right after.
        const QStringList folders = fromStd(quorble::ui::wordFolders());
#ifndef Q_OS_WIN
        // Put back before the comparison, because a failing QCOMPARE leaves the test at once and
        // later tests would then run with the changed folders. A variable that wasn't set reads as
        // null and is unset again, not set to nothing.
        for (const auto& [variable, value] : {std::pair{"XDG_DATA_HOME", savedHome}, std::pair {
                                                  "XDG_DATA_DIRS",
                                                  savedDirs
                                              }})
            value.isNull() ? qunsetenv(variable) : qputenv(variable, value);
#endif
        QCOMPARE(folders, expected);
    }

    void errorDialogShowsTheFailure() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        // Has to be in place before the failure: the dialog waits for a button, and nobody else is
        // there to press one.
        ErrorAnswers answers;
        click(widget<QLineEdit>(*app, f.WordLengthMin));
        clearField();
        key(Qt::Key_Return, "\r");
        QCOMPARE(answers.shown().size(), std::size_t(1));
        const ErrorAnswers::Shown& s = answers.shown().front();
        QCOMPARE(s.caption, QStringLiteral("window_test")); // the program's name, no extension
        QCOMPARE(s.text, QStringLiteral("\"\" is an invalid integer"));
        QCOMPARE(s.icon, QMessageBox::Critical);
        QCOMPARE(s.buttons, QStringList({"Continue", "End the program"}));
        QCOMPARE(s.defaultButton, QStringLiteral("Continue"));
        // Escape must have the harmless meaning, so that closing the dialog in a hurry doesn't end
        // the program.
        QCOMPARE(s.escapeButton, QStringLiteral("Continue"));
        QVERIFY(!app->ending());
    }

    // No label of the program reads its text as markup: each shows it as it stands.
    void everyLabelIsPlainText() {
        auto app = startGame();
        // Opened first so that the popup's label exists by the time the widgets are gone through.
        chooseMenu(*app, {"Help", "About"});
        int labels = 0;
        // Covers the widgets of every window the program has, shown or not, so a label needn't be
        // visible to be checked.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* label = qobject_cast<QLabel*>(w)) {
                ++labels;
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
            }
        QVERIFY(labels >= 4); // the main window's three and the About popup's
    }

    void errorDialogDetail() {
        auto app = startGame();
        ErrorAnswers answers;
        // The guard reports what the call throws and then returns normally, which is why the
        // second failure can follow. A GameError brings a detail along; any other standard
        // exception shows its message alone.
        app->guard().run([] { throw quorble::GameError("File not found", "L_n.txt"); });
        app->guard().run([] { throw std::runtime_error("plain failure"); });
        QCOMPARE(answers.shown().size(), std::size_t(2));
        QCOMPARE(answers.shown()[0].detail, QStringLiteral("L_n.txt"));
        QCOMPARE(answers.shown()[1].text, QStringLiteral("plain failure"));
        QCOMPARE(answers.shown()[1].detail, QString());
    }

    // A failure kept in a nested call into the game ends the outer call where Qt returns.
    void nestedFailureEndsTheOuterCall() {
        auto app = startGame();
        ErrorAnswers answers;
        bool after = false;
        // The inner run must not let its failure fly through Qt's code, which isn't made for
        // exceptions. It is held until callQt is back and thrown from there, so the line after
        // callQt is skipped and the outer run shows the one dialog.
        app->guard().run([&] {
            app->guard().callQt(
                [&] { app->guard().run([] { throw quorble::GameError("inner"); }); });
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(answers.shown().size(), std::size_t(1));
        QCOMPARE(answers.shown()[0].text, QStringLiteral("inner"));
    }

    // Of two failures nested in one call into Qt, the first is reported, and it ends the
    // outer call there.
    void firstOfNestedFailuresIsReported() {
        auto app = startGame();
        ErrorAnswers answers;
        bool after = false;
        app->guard().run([&] {
            // The second inner call still runs, since the first returns normally, but its failure
            // is dropped in favour of the one already held.
            app->guard().callQt([&] {
                app->guard().run([] { throw quorble::GameError("first"); });
                app->guard().run([] { throw quorble::GameError("second"); });
            });
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(answers.shown().size(), std::size_t(1));
        QCOMPARE(answers.shown()[0].text, QStringLiteral("first"));
    }

    // Once the player has chosen End the program, no dialog comes up any more, not even for
    // a failure in the same pass of the event loop, before the loop has ended.
    void noDialogAfterEndTheProgram() {
        auto app = startGame();
        ErrorAnswers answers(QStringLiteral("End the program"));
        // Counts independently of the answers, so a box that came and went before it could be
        // answered would still be noticed.
        BoxesShown boxes;
        // Runs once exec() below has the event loop going. Both failures happen inside one
        // callback, so the loop gets no chance to end between them.
        QTimer::singleShot(0, &app->mainWindow(), [&app] {
            app->guard().run([] { throw quorble::GameError("failed"); });
            app->guard().run([] { throw quorble::GameError("too late"); });
        });
        // Ends a loop that would otherwise run forever, with a code other than the 0 expected, so
        // the test fails instead of hanging.
        QTimer::singleShot(10000, this, [] { QCoreApplication::exit(99); }); // the dialog hung
        QCOMPARE(app->exec(), 0);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(answers.shown().size(), std::size_t(1));
        QCOMPARE(answers.shown()[0].text, QStringLiteral("failed"));
    }

    void endTheProgramBeforeTheLoopEndsAtOnce() {
        auto app = startGame();
        {
            ErrorAnswers answers(QStringLiteral("End the program"));
            // Fails while no event loop runs yet, so the wish to end must be remembered until
            // exec() is called.
            app->guard().run([] { throw quorble::GameError("failed"); });
            app->guard().run([] { throw quorble::GameError("not shown any more"); });
            QCOMPARE(answers.shown().size(), std::size_t(1));
        }
        QVERIFY(app->ending());
        QCOMPARE(app->exec(), 0); // returns at once: no event loop to wait in
    }
};

// Makes the QApplication and runs the slots. The moc file is included after it because a class
// with Q_OBJECT in a source file needs its generated code in the same file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
