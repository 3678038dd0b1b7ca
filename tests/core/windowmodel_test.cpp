#include "errors.h"
#include "quorbleform.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorble;

namespace {

// A fresh main window after start-up, with every option handler recorded as it runs.
class WindowModelTest : public testing::Test {
protected:
    WindowModelTest() {
        form.FormCreate();
        for (CheckBox* box :
             {static_cast<CheckBox*>(&form.Language1), static_cast<CheckBox*>(&form.Language2),
              static_cast<CheckBox*>(&form.Language3), static_cast<CheckBox*>(&form.Language4),
              &form.WordClass1, &form.WordClass2, &form.WordClass3})
            record(box->OnChange, box->Name + "Change");
        record(form.WordLengthMin.OnEditingDone, "WordLengthMinEditingDone");
        record(form.WordLengthMax.OnEditingDone, "WordLengthMaxEditingDone");
        record(form.ButtonStart.OnClick, "ButtonStartClick");
        record(form.ButtonSolve.OnClick, "ButtonSolveClick");
        form.OnUTF8KeyPress = [this](std::string& key) {
            log.push_back("key:" + key);
            if (keyHook)
                keyHook(key);
        };
    }
    void record(std::function<void()>& event, std::string name) {
        event = [this, name, inner = event] {
            log.push_back(name);
            if (inner)
                inner();
        };
    }
    std::vector<std::string> tabStops() const {
        std::vector<std::string> names;
        for (Control* c : form.controls())
            if (c->TabStop && c->canFocus())
                names.push_back(c->Name);
        return names;
    }

    TQuorbleForm form;
    std::vector<std::string> log;
    std::function<void(std::string&)> keyHook;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(WindowModelTest, StartsWithTheDefaults) {
    EXPECT_EQ(form.Caption, "Quorble \"Guess the word\"");
    EXPECT_EQ(form.ClientWidth, 451);
    EXPECT_EQ(form.ClientHeight, 506);
    EXPECT_TRUE(form.Language4.Checked);
    EXPECT_FALSE(form.Language1.Checked || form.Language2.Checked || form.Language3.Checked);
    EXPECT_TRUE(form.WordClass1.Checked);
    EXPECT_FALSE(form.WordClass2.Checked || form.WordClass3.Checked);
    EXPECT_EQ(form.WordLengthMin.Text, "0");
    EXPECT_EQ(form.WordLengthMax.Text, "0");
    EXPECT_TRUE(form.SettingsLetters.Checked && form.AccentsEnable.Checked);
    EXPECT_FALSE(form.SettingsFirst.Checked || form.AccentsDisable.Checked ||
                 form.AccentsTransform.Checked);
    EXPECT_EQ(form.WordToGuess.Text, "");
    EXPECT_EQ(form.Attempts.Text, "");
    EXPECT_EQ(form.Letters.Text, "");
    EXPECT_TRUE(form.ButtonStart.Enabled);
    EXPECT_FALSE(form.ButtonSolve.Enabled);
    EXPECT_EQ(tabStops(), Log{"ButtonStart"}); // Solve is a tab stop but disabled
    EXPECT_TRUE(form.ButtonSolve.TabStop);
}

TEST_F(WindowModelTest, StartUpFiresNoChange) {
    TQuorbleForm fresh;
    int changes = 0;
    for (CheckBox* box :
         {static_cast<CheckBox*>(&fresh.Language4), &fresh.WordClass1, &fresh.WordClass2})
        box->OnChange = [&changes] { ++changes; };
    fresh.FormCreate();
    EXPECT_EQ(changes, 0);
}

TEST_F(WindowModelTest, TabOnlyMovesBetweenTheEnabledButtons) {
    form.ButtonSolve.Enabled = true;
    form.ButtonStart.SetFocus();
    form.pressKey(Key::Tab);
    EXPECT_TRUE(form.ButtonSolve.Focused());
    form.pressKey(Key::Tab);
    EXPECT_TRUE(form.ButtonStart.Focused()); // wraps round
    form.pressKey(Key::ShiftTab);
    EXPECT_TRUE(form.ButtonSolve.Focused());
    form.ButtonStart.Visible = false;
    form.pressKey(Key::Tab);
    EXPECT_TRUE(form.ButtonSolve.Focused()); // nothing else to go to
    EXPECT_TRUE(
        std::none_of(log.begin(), log.end(), [](auto& s) { return s.rfind("key:", 0) == 0; }));
}

TEST_F(WindowModelTest, ARadioClickRunsTheLosingButtonFirst) {
    form.click(form.Language1);
    EXPECT_EQ(log, (Log{"Language4Change", "Language1Change"}));
    EXPECT_EQ(form.GameLanguage, 'E');
    log.clear();
    form.click(form.Language1);
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowModelTest, ARadioAssignmentRunsBothHandlersBeforeItReturns) {
    form.click(form.Language2);
    log.clear();
    bool seenTabStop = false;
    form.Language4.OnChange = [&, inner = form.Language4.OnChange] {
        seenTabStop = form.Language4.TabStop; // set to the new check just before the handler
        inner();
    };
    form.Language4.Checked = true;
    EXPECT_EQ(log, (Log{"Language2Change", "Language4Change"}));
    EXPECT_TRUE(seenTabStop);
    EXPECT_FALSE(form.Language4.TabStop); // the game's handler takes it out again
    EXPECT_FALSE(form.Language2.Checked);
    EXPECT_EQ(form.GameLanguage, 'L');
}

TEST_F(WindowModelTest, ACheckBoxFiresOnlyOnARealChange) {
    form.WordClass2.Checked = false;
    EXPECT_TRUE(log.empty());
    form.WordClass2.Checked = true;
    EXPECT_EQ(log, Log{"WordClass2Change"});
    EXPECT_TRUE(form.UseVerbs);
    form.WordClass2.SetFocus();
    form.pressKey(Key::Space);
    EXPECT_FALSE(form.UseVerbs);
    form.WordClass2.Enabled = false;
    form.click(form.WordClass2);
    EXPECT_FALSE(form.WordClass2.Checked);
}

TEST_F(WindowModelTest, FocusingARadioDoesNotCheckIt) {
    form.Language2.SetFocus();
    EXPECT_FALSE(form.Language2.Checked);
    form.pressKey(Key::Space);
    EXPECT_TRUE(form.Language2.Checked);
}

TEST_F(WindowModelTest, LengthFieldTakesTwoDigitsOnly) {
    form.click(form.WordLengthMin);
    form.pressKey(Key::Backspace);
    form.typeText("1a23");
    EXPECT_EQ(form.WordLengthMin.Text, "12");
    form.pressKey(Key::Backspace);
    form.pressKey(Key::Backspace);
    form.pressKey(Key::Backspace);
    EXPECT_EQ(form.WordLengthMin.Text, "");
}

TEST_F(WindowModelTest, EditingDoneComesOnEnterAndBeforeTheNextClick) {
    form.click(form.WordLengthMin);
    form.pressKey(Key::Backspace);
    form.typeChar("5");
    form.pressKey(Key::Enter);
    EXPECT_EQ(form.MinLength, 5);
    log.clear();
    EXPECT_THROW(form.click(form.ButtonStart), GameError); // no word file here
    EXPECT_EQ(log, (Log{"WordLengthMinEditingDone", "ButtonStartClick"}));
}

TEST_F(WindowModelTest, AMenuCommandIsNoEditingDone) {
    form.click(form.WordLengthMax);
    form.pressKey(Key::Backspace);
    form.typeChar("7");
    form.chooseMenu(form.GameReset);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "WordLengthMaxEditingDone") == log.end());
    EXPECT_EQ(form.MaxLength, 0);
    EXPECT_EQ(form.WordLengthMax.Text, "0"); // Reset showed the default
    form.pressKey(Key::Tab);
    EXPECT_EQ(log.back(), "WordLengthMaxEditingDone");
}

TEST_F(WindowModelTest, LosingFocusToAnInactiveWindowIsNoEditingDone) {
    form.WordLengthMin.SetFocus();
    form.Active = false;
    form.focus(nullptr);
    EXPECT_TRUE(log.empty());
    form.Active = true;
    form.WordLengthMin.SetFocus();
    form.ButtonStart.SetFocus(); // moving it from code counts like any loss of focus
    EXPECT_EQ(log, Log{"WordLengthMinEditingDone"});
}

TEST_F(WindowModelTest, EnterAndSpaceClickOnlyAFocusedButton) {
    form.ButtonSolve.OnClick = [this] { log.push_back("ButtonSolveClick"); };
    form.ButtonSolve.Enabled = true;
    form.ButtonSolve.SetFocus();
    form.pressKey(Key::Space);
    form.pressKey(Key::Enter);
    EXPECT_EQ(log, (Log{"key: ", "ButtonSolveClick", "key:\r", "ButtonSolveClick"}));
    log.clear();
    form.WordClass1.SetFocus();
    form.pressKey(Key::Enter);
    form.pressKey(Key::Escape);
    EXPECT_EQ(log, (Log{"key:\r", "key:\x1b"}));
    EXPECT_TRUE(form.WordClass1.Checked);
}

TEST_F(WindowModelTest, KeyPreviewDecidesWhatTheFieldReceives) {
    form.WordToGuess.ReadOnly = false;
    form.WordToGuess.SetFocus();
    keyHook = [](std::string& key) {
        if (key == "X")
            key = "x";
        else if (key == "Q")
            key.clear();
        else if (key == "W")
            key = "vw"; // only the first character reaches the field
    };
    form.typeText("aXQW\xC3\xA9");
    EXPECT_EQ(form.WordToGuess.Text, "axv\xC3\xA9");
    EXPECT_EQ(log, (Log{"key:a", "key:X", "key:Q", "key:W", "key:\xC3\xA9"}));
    form.WordToGuess.ReadOnly = true;
    form.typeChar("z");
    EXPECT_EQ(form.WordToGuess.Text, "axv\xC3\xA9"); // read-only ignores typing
}

TEST_F(WindowModelTest, PropertyChangesTellTheFrontEndButFireNoEvent) {
    int repaints = 0;
    form.WordToGuess.Changed = [&repaints] { ++repaints; };
    form.WordToGuess.Text = "abc";
    form.WordToGuess.Text = "abc";
    form.WordToGuess.Font.Style = fsBold;
    form.WordToGuess.Color = clDefault;
    EXPECT_EQ(repaints, 3);
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowModelTest, MenuCommandsLeaveTheirCheckMarksToTheHandlers) {
    form.chooseMenu(form.GameNew);
    form.chooseMenu(form.HelpAbout);
    EXPECT_FALSE(form.GameNew.Checked || form.HelpAbout.Checked);
    form.chooseMenu(form.SettingsFirst);
    EXPECT_TRUE(form.SettingsFirst.Checked);
}
