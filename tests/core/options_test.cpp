/*
 * Tests the game's options, from the text of a length field to the menu entries. parseWordLength
 * is tried on its own with a table of texts; the other tests work on a form that has been through
 * FormCreate, changing it by clicks, menu choices and the editing-done handlers. They then read
 * both the controls and the values kept beside them, such as Language2.Checked and GameLanguage,
 * because the two have to agree.
 */
#include "errors.h"
#include "lengthfield.h"
#include "modelkeyboard.h"
#include "quorbleform.h"

#include "rowname.h"
#include <gtest/gtest.h>

using namespace quorble;

// -1 can mark a refusal because no accepted length is negative. The message is compared for
// refused rows alone, so the accepted ones leave it empty.
struct LengthCase {
    const char* name;
    std::string text;
    int value; // -1: refused
    std::string message;
};

class LengthFieldTest : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthFieldTest, ConvertsOrRefuses) {
    const LengthCase& c = GetParam();
    if (c.value >= 0) {
        EXPECT_EQ(parseWordLength(c.text), c.value);
        return;
    }
    try {
        parseWordLength(c.text);
        // FAIL records the failure and returns, so a text that is wrongly accepted doesn't reach
        // the handler below.
        FAIL() << "accepted";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// A blank is allowed before the number but not after it. There are two refusals: "100" is a number
// outside 0 to 99, while "99999999999" doesn't fit a 32-bit int and is reported as no integer at
// all. "-0" passes, since its value is 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, LengthFieldTest,
    testing::Values(
        LengthCase{"zero", "0", 0, ""}, LengthCase{"leading_zero", "07", 7, ""},
        LengthCase{"two_digits", "99", 99, ""}, LengthCase{"leading_blank", " 5", 5, ""},
        LengthCase{"plus", "+7", 7, ""}, LengthCase{"minus_zero", "-0", 0, ""},
        LengthCase{"empty", "", -1, "\"\" is an invalid integer"},
        LengthCase{"blank", " ", -1, "\" \" is an invalid integer"},
        LengthCase{"trailing_blank", "5 ", -1, "\"5 \" is an invalid integer"},
        LengthCase{"sign_only", "-", -1, "\"-\" is an invalid integer"},
        LengthCase{"letters", "x1", -1, "\"x1\" is an invalid integer"},
        LengthCase{"huge", "99999999999", -1, "\"99999999999\" is an invalid integer"},
        LengthCase{"negative", "-1", -1, "\"-1\" is not a word length: it must be from 0 to 99"},
        LengthCase{"too_big", "100", -1, "\"100\" is not a word length: it must be from 0 to 99"}),
    RowName{});

class OptionsTest : public testing::Test {
protected:
    OptionsTest() { form.FormCreate(); }
    TQuorbleForm form;
};

TEST_F(OptionsTest, AnInvalidLengthKeepsThePreviousValue) {
    // A valid 5 goes in first, so that a kept value can be told from the default 0. The loop then
    // tries an empty text, a number out of range and a trailing blank.
    form.WordLengthMin.Text = "5";
    form.WordLengthMinEditingDone();
    EXPECT_EQ(form.MinLength, 5);
    for (const char* text : {"", "-1", "5 "}) {
        form.WordLengthMin.Text = text;
        EXPECT_THROW(form.WordLengthMinEditingDone(), GameError) << text;
        EXPECT_EQ(form.MinLength, 5) << text;
    }
    form.WordLengthMax.Text = "12";
    form.WordLengthMaxEditingDone();
    EXPECT_EQ(form.MaxLength, 12);
}

TEST_F(OptionsTest, ResetRestoresTheDefaultsAndNewKeepsTheOptions) {
    // Options are moved off their defaults first; otherwise neither keeping nor restoring them
    // would show.
    click(form, form.Language2);
    form.WordClass2.Checked = true;
    form.WordClass1.Checked = false;
    form.WordLengthMin.Text = "07";
    form.WordLengthMinEditingDone();
    form.chooseMenu(form.SettingsLetters);
    form.chooseMenu(form.SettingsFirst);
    form.chooseMenu(form.AccentsTransform);

    form.chooseMenu(form.GameNew);
    EXPECT_TRUE(form.Language2.Checked);
    EXPECT_EQ(form.GameLanguage, 'F');
    EXPECT_TRUE(form.UseVerbs);
    EXPECT_FALSE(form.UseNouns);
    EXPECT_EQ(form.MinLength, 7);
    EXPECT_FALSE(form.Letters.Visible);
    EXPECT_TRUE(form.AccentsTransform.Checked);

    form.chooseMenu(form.GameReset);
    EXPECT_TRUE(form.Language4.Checked);
    EXPECT_FALSE(form.Language2.Checked);
    EXPECT_EQ(form.GameLanguage, 'L');
    EXPECT_TRUE(form.UseNouns);
    EXPECT_FALSE(form.UseVerbs);
    EXPECT_FALSE(form.WordClass2.Checked);
    EXPECT_EQ(form.MinLength, 0);
    // The field's text must go back along with the number, or it would still read "07" while
    // MinLength is 0.
    EXPECT_EQ(form.WordLengthMin.Text, "0");
    EXPECT_TRUE(form.SettingsLetters.Checked && form.Letters.Visible);
    EXPECT_FALSE(form.SettingsFirst.Checked);
    EXPECT_TRUE(form.AccentsEnable.Checked);
    EXPECT_FALSE(form.AccentsTransform.Checked);
    // The group is one tab stop, at its checked button.
    for (RadioButton* language : form.Languages.buttons)
        EXPECT_EQ(language->TabStop, language == &form.Language4) << language->Name;
}

TEST_F(OptionsTest, HidingTheLettersKeepsTheirLabel) {
    // The letters are shown by default, so the first choice hides them and the second brings them
    // back.
    form.chooseMenu(form.SettingsLetters);
    EXPECT_FALSE(form.SettingsLetters.Checked);
    EXPECT_FALSE(form.Letters.Visible);
    EXPECT_TRUE(form.Label7.Visible);
    EXPECT_EQ(form.Label7.Caption, "Letters entered:");
    form.chooseMenu(form.SettingsLetters);
    EXPECT_TRUE(form.Letters.Visible);
}

TEST_F(OptionsTest, ExitAsksTheFrontEndToClose) {
    bool closed = false;
    // The form only calls this hook and ends nothing itself, so the test can go on and look at the
    // flag. The flag is captured by reference and outlives the call.
    form.OnClose = [&closed] { closed = true; };
    form.chooseMenu(form.GameExit);
    EXPECT_TRUE(closed);
}
