// What the desktop and a screen reader see of the main window: its icon and identity, the
// spoken name of every control, and the word field's count of hidden letters during play.
#include "support.h"

#include "helpwindow.h"
#include "style.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace testing_app;
using quorble::TQuorbleForm;

namespace {

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

QString spoken(Application& app, const quorble::Control& control, QAccessible::Text what) {
    QAccessibleInterface* iface = accessible(app.mainWindow().widgetFor(control));
    return iface ? iface->text(what) : QStringLiteral("<no accessible interface>");
}

QString description(Application& app) {
    return spoken(app, app.form().WordToGuess, QAccessible::Description);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quorble::ui::applyStyle(); }

    void theWindowCarriesTheIconInEverySize() {
        auto app = startGame();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.quorble.Quorble"));
        const QIcon icon = app->mainWindow().windowIcon();
        QVERIFY(!icon.isNull());
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        const QList<QSize> expected = {{16, 16}, {32, 32},   {48, 48},
                                       {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(sizes, expected);
        // Each size is its own picture, not one image scaled.
        for (QSize size : expected)
            QCOMPARE(icon.pixmap(size).size(), size);
    }

    void everyControlHasASpokenName() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        const std::vector<std::pair<const quorble::Control*, QString>> names = {
            {&f.StaticText1, "Game options:"},
            {&f.Label1, "Language"},
            {&f.Language1, "English"},
            {&f.Language2, "French"},
            {&f.Language3, "German"},
            {&f.Language4, "Luxembourgish"},
            {&f.Label2, "Word classes"},
            {&f.WordClass1, "Nouns"},
            {&f.WordClass2, "Verbs"},
            {&f.WordClass3, "Adjectives"},
            {&f.Label3, "Word length"},
            {&f.Label4, "Minimum"},
            {&f.WordLengthMin, "Minimum word length"},
            {&f.Label5, "Maximum"},
            {&f.WordLengthMax, "Maximum word length"},
            {&f.LabelWord, "Word to guess:"},
            {&f.WordToGuess, "Word to guess"},
            {&f.Label8, "Attempts:"},
            {&f.Attempts, "Attempts"},
            {&f.Label7, "Letters entered:"},
            {&f.Letters, "Letters entered"},
            {&f.ButtonStart, "Start"},
            {&f.ButtonSolve, "Solve"},
        };
        for (const auto& [control, name] : names)
            QCOMPARE(spoken(*app, *control, QAccessible::Name), name);
        // The table leaves no control out.
        for (const quorble::Control* control : f.controls()) {
            const bool listed = std::any_of(names.begin(), names.end(), [control](const auto& n) {
                return n.first == control;
            });
            QVERIFY2(listed, control->Name.c_str());
        }
        QWidget* group = app->mainWindow().widgetFor(f.Language1)->parentWidget();
        QCOMPARE(accessible(group)->text(QAccessible::Name), QStringLiteral("Language"));
        // A length field says what it takes.
        for (const quorble::Control* length : {&f.WordLengthMin, &f.WordLengthMax})
            QCOMPARE(spoken(*app, *length, QAccessible::Description),
                     QStringLiteral("A number from 0 to 99; 0 for no limit"));
    }

    // A screen reader finds each field's label through the label relation as well.
    void eachFieldIsLabelled() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        const std::vector<std::pair<const quorble::Edit*, const quorble::Label*>> pairs = {
            {&f.WordLengthMin, &f.Label4},
            {&f.WordLengthMax, &f.Label5},
            {&f.WordToGuess, &f.LabelWord},
            {&f.Attempts, &f.Label8},
            {&f.Letters, &f.Label7}};
        for (auto [field, label] : pairs) {
            QWidget* labelWidget = app->mainWindow().widgetFor(*label);
            const auto related =
                accessible(app->mainWindow().widgetFor(*field))->relations(QAccessible::Label);
            QCOMPARE(related.size(), 1);
            QCOMPARE(related.front().first->object(), labelWidget);
        }
    }

    void theWordFieldTellsHowManyLettersAreHidden() {
        ScratchDir dir;
        dir.write("L_n.txt", "arc-en-ciel\n"); // its hyphens are shown, never hidden
        auto app = startGame();
        TQuorbleForm& f = app->form();
        f.WordFolders.clear();
        QCOMPARE(description(*app), QString()); // no word yet

        click(widget<QPushButton>(*app, f.ButtonStart));
        QCOMPARE(description(*app), QStringLiteral("9 letters hidden"));
        // A screen reader reads the mask with its hidden letters blank, the word's own hyphens
        // as they are: the mask's hyphens read aloud would say nothing of where letters are.
        QCOMPARE(spoken(*app, f.WordToGuess, QAccessible::Value), QStringLiteral("   -  -    "));
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(app->mainWindow().widgetFor(f.WordToGuess))
                ->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("   -  -    "));
        type("e");
        QCOMPARE(description(*app), QStringLiteral("7 letters hidden"));
        type("z"); // a miss changes nothing
        QCOMPARE(description(*app), QStringLiteral("7 letters hidden"));
        type("arcnl");
        QCOMPARE(spoken(*app, f.WordToGuess, QAccessible::Value), QStringLiteral("arc-en-c el"));
        QCOMPARE(description(*app), QStringLiteral("1 letter hidden"));
        // The caption a button shows is the name it is spoken by.
        QCOMPARE(spoken(*app, f.ButtonStart, QAccessible::Name), QStringLiteral("Next"));

        // While an answer is typed the count would give it away; a wrong one brings it back.
        click(widget<QPushButton>(*app, f.ButtonSolve));
        QCOMPARE(spoken(*app, f.ButtonSolve, QAccessible::Name), QStringLiteral("Check"));
        QCOMPARE(description(*app), QString());
        QCOMPARE(spoken(*app, f.WordToGuess, QAccessible::Value), QStringLiteral("arc-en-c el"));
        f.WordToGuess.Text = "arc-en-ciel";
        QCOMPARE(description(*app), QString());
        // What the player types is read as it stands.
        QCOMPARE(spoken(*app, f.WordToGuess, QAccessible::Value), QStringLiteral("arc-en-ciel"));
        f.WordToGuess.Text = "wrong";
        click(widget<QPushButton>(*app, f.ButtonSolve));
        QCOMPARE(description(*app), QStringLiteral("1 letter hidden"));
        type("i");
        QCOMPARE(description(*app), QStringLiteral("No letters hidden"));

        chooseMenu(*app, {"Game", "New"});
        QCOMPARE(description(*app), QString());
    }

    // With a screen reader on from the start, as a player who needs one has it, each window
    // is the window named by its caption, not a plain part of the screen.
    void theWindowsAreWindowsToAScreenReaderOnFromTheStart() {
        QAccessible::setActive(true);
        auto app = startGame();
        const std::vector<std::pair<QWidget*, QString>> windows = {
            {&app->mainWindow(), app->mainWindow().windowTitle()},
            {&app->helpWindow(), QStringLiteral("Quorble Help")}};
        for (const auto& [window, title] : windows) {
            QAccessibleInterface* iface = accessible(window);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::Window);
            QCOMPARE(iface->text(QAccessible::Name), title);
        }
        QAccessible::setActive(false);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
