// The binding between the widgets and the window model, driven by real Qt events: model
// changes shown on the widgets, and what only Qt's input has (key codes, input-method
// commits, window activation). The input rules themselves are the input-rule table's.
#include "support.h"

#include "style.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_app;
using quorble::TQuorbleForm;

namespace {

// Records the option handlers, editing-done and the two buttons' clicks.
void recordHandlers(TQuorbleForm& f, Calls& calls) {
    // Handlers are wrapped as they stand at this moment, so a test that replaces one must do so
    // before calling this; a handler assigned later would drop the recording.
    calls.wrap(f.Language1.OnChange, "Language1Change");
    calls.wrap(f.Language2.OnChange, "Language2Change");
    calls.wrap(f.Language3.OnChange, "Language3Change");
    calls.wrap(f.Language4.OnChange, "Language4Change");
    calls.wrap(f.WordClass1.OnChange, "WordClass1Change");
    calls.wrap(f.WordClass2.OnChange, "WordClass2Change");
    calls.wrap(f.WordClass3.OnChange, "WordClass3Change");
    calls.wrap(f.WordLengthMin.OnEditingDone, "WordLengthMinEditingDone");
    calls.wrap(f.WordLengthMax.OnEditingDone, "WordLengthMaxEditingDone");
    calls.wrap(f.ButtonStart.OnClick, "ButtonStartClick");
    calls.wrap(f.ButtonSolve.OnClick, "ButtonSolveClick");
}

} // namespace

// Each test, and each row of a data-driven one, starts its own game through startGame, so no
// option, focus or recorded call carries over. Most follow one pattern: bring the form to a known
// state, begin recording, act, then compare the calls with the widgets and the form's fields.
class BindingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the style is in place before a window is
    // made.
    void initTestCase() { quorble::ui::applyStyle(); }

    void radioOrderOnAssignment() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        // Set before recording starts, so that this change is not among the calls compared below.
        f.Language2.Checked = true;
        Calls recorded;
        recordHandlers(f, recorded);
        f.Language4.Checked = true;
        // One assignment gives two calls: the button that loses the check reports first, then the
        // one that gains it. With the order reversed, the language left at the end would be that
        // of the button just unchecked.
        COMPARE_CALLS(recorded.take(), {"Language2Change", "Language4Change"});
        QVERIFY(widget<QRadioButton>(*app, f.Language4)->isChecked());
        QVERIFY(!widget<QRadioButton>(*app, f.Language2)->isChecked());
        QCOMPARE(f.GameLanguage, 'L');
    }

    void changeOnlyOnARealChange_data() {
        // A new game has Nouns and Luxembourgish checked and Verbs unchecked. Of the four rows
        // only "Verbs true while false" therefore alters anything, and only it expects a call.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Verbs false while false") << "WordClass2" << false << QStringList{};
        QTest::newRow("Verbs true while false")
            << "WordClass2" << true << QStringList{"WordClass2Change"};
        QTest::newRow("Nouns true while true") << "WordClass1" << true << QStringList{};
        QTest::newRow("Luxembourgish true while true") << "Language4" << true << QStringList{};
    }
    void changeOnlyOnARealChange() {
        QFETCH(QString, control);
        QFETCH(bool, value);
        QFETCH(QStringList, calls);
        auto app = startGame();
        TQuorbleForm& f = app->form();
        Calls recorded;
        recordHandlers(f, recorded);
        // A name other than the two word classes falls through to Language4, so a row for a
        // further control needs its own branch here.
        quorble::CheckBox* box = control == "WordClass2" ? &f.WordClass2
                                 : control == "WordClass1"
                                     ? &f.WordClass1
                                     : static_cast<quorble::CheckBox*>(&f.Language4);
        box->Checked = value;
        QCOMPARE(fromStd(recorded.take()), calls);
        // QAbstractButton is the common base of check boxes and radio buttons, so one check serves
        // every row. It also holds for rows without a call, where widget and model must already
        // agree.
        QCOMPARE(qobject_cast<QAbstractButton*>(app->mainWindow().widgetFor(*box))->isChecked(),
                 value);
    }

    // Moves the options away from their starting values, then shows that Game > New leaves them
    // alone while Game > Reset puts them back.
    void resetRestoresNewKeeps() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        click(widget<QRadioButton>(*app, f.Language2));
        click(widget<QCheckBox>(*app, f.WordClass3));
        auto* min = widget<QLineEdit>(*app, f.WordLengthMin);
        click(min);
        // Emptied first, so that the field holds "4" alone and not the digit beside the earlier
        // "0".
        clearField();
        type("4");
        key(Qt::Key_Return, "\r");
        // The two settings start opposite to each other, the first letter off and the letters used
        // on, so choosing each once turns one on and the other off.
        chooseMenu(*app, {"Settings", "Show first letter"});
        chooseMenu(*app, {"Settings", "Show letters used"});

        chooseMenu(*app, {"Game", "New"});
        QCOMPARE(f.GameLanguage, 'F');
        QVERIFY(widget<QRadioButton>(*app, f.Language2)->isChecked());
        QVERIFY(widget<QCheckBox>(*app, f.WordClass3)->isChecked());
        QCOMPARE(min->text(), QStringLiteral("4"));
        QCOMPARE(f.MinLength, 4);
        QVERIFY(app->mainWindow().actionFor(f.SettingsFirst)->isChecked());
        QVERIFY(!app->mainWindow().actionFor(f.SettingsLetters)->isChecked());
        // isHidden tells whether the field itself was hidden, whatever the state of the window
        // around it, which isVisible would mix in.
        QVERIFY(widget<QLineEdit>(*app, f.Letters)->isHidden());

        chooseMenu(*app, {"Game", "Reset"});
        // From here each value is the starting one again: 'L' after 'F', 0 after 4, and both menu
        // settings flipped back.
        QCOMPARE(f.GameLanguage, 'L');
        QVERIFY(widget<QRadioButton>(*app, f.Language4)->isChecked());
        QVERIFY(!widget<QRadioButton>(*app, f.Language2)->isChecked());
        QVERIFY(!widget<QCheckBox>(*app, f.WordClass3)->isChecked());
        QVERIFY(widget<QCheckBox>(*app, f.WordClass1)->isChecked());
        QCOMPARE(min->text(), QStringLiteral("0"));
        QCOMPARE(f.MinLength, 0);
        QVERIFY(!app->mainWindow().actionFor(f.SettingsFirst)->isChecked());
        QVERIFY(app->mainWindow().actionFor(f.SettingsLetters)->isChecked());
        QVERIFY(!widget<QLineEdit>(*app, f.Letters)->isHidden());
    }

    // The keypad's Enter is Enter too. (The input-rule table plays the main keys.)
    void keysOnButtonsAndFields_data() {
        // Holds the Name of a control, which the test body looks up among the form's controls.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("keypad Enter on Solve")
            << "ButtonSolve" << int(Qt::Key_Enter) << "\r" << QStringList{"ButtonSolveClick"};
        QTest::newRow("keypad Enter in Minimum") << "WordLengthMin" << int(Qt::Key_Enter) << "\r"
                                                 << QStringList{"WordLengthMinEditingDone"};
    }
    void keysOnButtonsAndFields() {
        QFETCH(QString, focus);
        QFETCH(int, keyCode);
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        auto app = startGame();
        TQuorbleForm& f = app->form();
        f.ButtonSolve.Enabled = true; // as while a word is open; its handler is not run here
        // Cleared before recordHandlers, which then wraps the empty handler: the click is still
        // recorded, but no game code runs.
        f.ButtonSolve.OnClick = nullptr;
        Calls recorded;
        recordHandlers(f, recorded);
        std::vector<std::string> previewed;
        // Takes the place of the form's own preview and leaves `k` as it is, so the key goes on
        // unchanged to the focused control.
        f.OnUTF8KeyPress = [&](std::string& k) { previewed.push_back(k); };
        // The click is there to give the control the focus. On Solve it also counts as a press of
        // the button, which is why the calls so far are thrown away next.
        for (quorble::Control* c : f.controls())
            if (c->Name == focus.toStdString())
                click(app->mainWindow().widgetFor(*c));
        recorded.take();
        key(static_cast<Qt::Key>(keyCode), text);
        QCOMPARE(fromStd(recorded.take()), calls);
        COMPARE_CALLS(previewed, {text}); // the character went through the preview once
        // A key press that was not matched by its release would leave the button drawn as pressed.
        QVERIFY(!qobject_cast<QPushButton*>(app->mainWindow().widgetFor(f.ButtonSolve))->isDown());
    }

    void whichKeysArePreviewed_data() {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("text");
        // Modifiers travel through the table as a plain int and become Qt::KeyboardModifiers again
        // when the key is sent.
        QTest::addColumn<int>("mods");
        QTest::addColumn<QStringList>("previewed");
        QTest::newRow("letter") << int(Qt::Key_Q) << "q" << int(Qt::NoModifier) << QStringList{"q"};
        QTest::newRow("capital") << int(Qt::Key_Q) << "Q" << int(Qt::ShiftModifier)
                                 << QStringList{"Q"};
        QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << "ä" << int(Qt::NoModifier)
                                << QStringList{"ä"};
        // AltGr arrives as GroupSwitchModifier and its character is previewed, unlike a letter
        // with Alt, which the "Alt+q" row expects to be left out.
        QTest::newRow("AltGr character")
            << int(Qt::Key_At) << "@" << int(Qt::GroupSwitchModifier) << QStringList{"@"};
        QTest::newRow("euro sign")
            << int(Qt::Key_unknown) << "€" << int(Qt::NoModifier) << QStringList{"€"};
        // Backspace, Escape and Ctrl with a letter carry control characters as their text, and
        // these are previewed like letters. Tab and Delete carry text too, yet are expected to
        // pass by.
        QTest::newRow("Backspace")
            << int(Qt::Key_Backspace) << "\x08" << int(Qt::NoModifier) << QStringList{"\x08"};
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << int(Qt::NoModifier)
                                << QStringList{"\x1b"};
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << "\x01" << int(Qt::ControlModifier)
                                << QStringList{"\x01"};
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << int(Qt::NoModifier) << QStringList{};
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << int(Qt::NoModifier)
                                << QStringList{};
        QTest::newRow("Alt+q") << int(Qt::Key_Q) << "q" << int(Qt::AltModifier) << QStringList{};
        QTest::newRow("arrow") << int(Qt::Key_Left) << "" << int(Qt::NoModifier) << QStringList{};
        // U+1F600 lies outside the Basic Multilingual Plane, so a QString holds it as two UTF-16
        // units; no preview is expected, not even one for each half.
        QTest::newRow("beyond the plane")
            << int(Qt::Key_unknown) << QString::fromUcs4(U"\U0001F600") << int(Qt::NoModifier)
            << QStringList{};
    }
    void whichKeysArePreviewed() {
        QFETCH(int, keyCode);
        QFETCH(QString, text);
        QFETCH(int, mods);
        QFETCH(QStringList, previewed);
        auto app = startGame();
        TQuorbleForm& f = app->form();
        std::vector<std::string> seen;
        f.OnUTF8KeyPress = [&](std::string& k) { seen.push_back(k); };
        // The focus is on a button, so the rows show that the preview does not depend on a text
        // field receiving the key.
        f.ButtonStart.SetFocus();
        key(static_cast<Qt::Key>(keyCode), text, Qt::KeyboardModifiers(mods));
        // For the rows with an empty list this means the handler was not called at all, not that
        // it was called with empty text.
        QCOMPARE(fromStd(seen), previewed);
    }

    // Dead-key characters come as input-method commits, which only Qt has; the preview
    // decides them too.
    void deadKeyCommit() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        std::vector<std::string> seen;
        // Changing `k` shows that the preview's answer is what gets typed: "é" is committed, and
        // "è" must arrive in the field.
        f.OnUTF8KeyPress = [&](std::string& k) {
            seen.push_back(k);
            if (k == "é")
                k = "è";
        };
        // The field has to accept input here, or the committed character could not show up in it.
        f.WordToGuess.ReadOnly = false;
        auto* word = widget<QLineEdit>(*app, f.WordToGuess);
        click(word);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("é"));
        // sendEvent delivers the event before it returns, so the results can be compared at once.
        QCoreApplication::sendEvent(word, &commit);
        COMPARE_CALLS(seen, {"é"});
        QCOMPARE(word->text(), QStringLiteral("è"));
        // The widget and the model are compared separately, since the rewritten character has to
        // reach both.
        QCOMPARE(f.WordToGuess.Text.get(), std::string("è"));

        // On a button the commit is seen as well, though the button types nothing.
        seen.clear();
        f.ButtonStart.SetFocus();
        QInputMethodEvent onButton;
        onButton.setCommitString(QStringLiteral("ô"));
        QCoreApplication::sendEvent(widget<QPushButton>(*app, f.ButtonStart), &onButton);
        COMPARE_CALLS(seen, {"ô"});
    }

    // A key that went down here and came up in another program is no longer held when the
    // player comes back: its next press is a press, not a repeat.
    void aKeyReleasedInAnotherProgramIsNotHeld() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        for (quorble::Control* option : f.optionControls())
            option->Enabled = false; // as while a word is played
        f.ButtonSolve.Enabled = true;
        // Cleared before the wrapping, so the presses below are recorded without running the real
        // solve step.
        f.ButtonSolve.OnClick = nullptr;
        Calls recorded;
        recordHandlers(f, recorded);
        auto* solve = widget<QPushButton>(*app, f.ButtonSolve);
        // Gives Solve the focus but also records a click, which is discarded before the key
        // sequence begins.
        click(solve);
        recorded.take();
        // Only the press is sent. The matching release never comes, as when another program
        // receives it.
        QTest::sendKeyEvent(QTest::Press, solve, Qt::Key_Space, " ", Qt::NoModifier);
        // The keyboard goes to another program, which gets the release, and comes back.
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        // Sent by hand to the application object, so the test needs no second program to take the
        // keyboard away.
        QCoreApplication::sendEvent(qApp, &inactive);
        QApplicationStateChangeEvent active(Qt::ApplicationActive);
        QCoreApplication::sendEvent(qApp, &active);
        key(Qt::Key_Tab, "\t"); // the focus goes round the buttons and comes back
        key(Qt::Key_Tab, "\t");
        // Two Tabs are enough because the disabled options are skipped. Solve must have the focus
        // again, or the Space below would go to another control.
        QCOMPARE(QApplication::focusWidget(), solve);
        // The unfinished press must not have turned into a click, either on leaving the program or
        // when the focus moved on.
        QVERIFY(recorded.take().empty());
        // Were Space still held to be down, this press would pass for a repeat; exactly one click
        // shows that it counts as new.
        key(Qt::Key_Space, " ");
        COMPARE_CALLS(recorded.take(), {"ButtonSolveClick"});
    }

    // Focus that Qt gives back after a dialog or another window is no move in the model.
    void windowActivationFollowsQt() {
        auto app = startGame();
        TQuorbleForm& f = app->form();
        QVERIFY(f.Active);
        Calls recorded;
        recordHandlers(f, recorded);
        // A length field is chosen because leaving it would report editing done, so a focus move
        // wrongly passed to the model would show among the calls.
        click(widget<QLineEdit>(*app, f.WordLengthMax));
        QWidget other;
        other.setGeometry(600, 600, 100, 100);
        other.show();
        other.activateWindow();
        // Activation is up to the window system and comes some time after the request, so the test
        // waits for it before looking at the form.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!f.Active);
        // The form is inactive, yet its focused control is still the length field, although Qt's
        // keyboard focus has gone to the other window.
        QCOMPARE(f.focused(), &f.WordLengthMax);
#ifdef Q_OS_WIN
        // Given back as a closing window gives it: under Wine 10 a program that asks for the
        // focus back while its other window is still open mostly does not get it.
        other.close();
#endif
        app->mainWindow().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app->mainWindow()));
        QVERIFY(f.Active);
        QCOMPARE(f.focused(), &f.WordLengthMax);
        // Nothing was taken from the record earlier, so this covers the whole trip: the click,
        // leaving the window and coming back.
        QVERIFY(recorded.take().empty());
    }
};

// Supplies main with the application object the widgets need. The include after it brings in the
// moc output, required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(BindingTest)
#include "binding_test.moc"
