// How many letters the word field still hides: the count a screen reader tells the player.
#include "game.h"
#include "letters.h"
#include "rowname.h"

using namespace quorble;

struct HiddenCase {
    const char* name;
    std::string word;
    std::string shown;
    std::size_t hidden;
};

class HiddenLettersTest : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenLettersTest, CountsTheLettersStillMasked) {
    const HiddenCase& c = GetParam();
    EXPECT_EQ(maskedLetterCount(c.word, c.shown), c.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Words, HiddenLettersTest,
    testing::Values(HiddenCase{"all_hidden", "Haus", "----", 4},
                    HiddenCase{"some_found", "Banane", "-anan-", 2},
                    HiddenCase{"all_found", "Banane", "Banane", 0},
                    // A hyphen of the word shows as "-" too, but it is no letter.
                    HiddenCase{"hyphens_are_not_hidden", "arc-en-ciel", "-----------", 9},
                    HiddenCase{"hyphenated_partly_found", "arc-en-ciel", "a---e----e-", 6},
                    HiddenCase{"digit_and_blank", "b2b ok", "-2- --", 4},
                    // Multi-byte letters take one place each, hidden or found.
                    HiddenCase{"umlaut_hidden", "K\xC3\xA4se", "----", 4},
                    HiddenCase{"umlaut_found", "K\xC3\xA4se", "-\xC3\xA4--", 3},
                    HiddenCase{"first_letter_shown", "\xC3\x89t\xC3\xA9", "\xC3\x89--", 2},
                    HiddenCase{"four_byte", "a\xF0\x9F\x98\x80z", "-\xF0\x9F\x98\x80-", 2},
                    // A shorter text hides nothing past its end; a longer one adds nothing.
                    HiddenCase{"shown_cut_short", "Haus", "--", 2},
                    HiddenCase{"shown_longer", "ab", "-----", 2},
                    HiddenCase{"nothing_shown", "Haus", "", 0},
                    HiddenCase{"empty_word", "", "--", 0}),
    RowName{});

// Through a game: the count follows the field, and there is none while the field shows
// no word being played.
TEST_F(GameTest, HiddenLettersFollowTheWordField) {
    EXPECT_EQ(form.hiddenInWordField(), std::nullopt); // nothing drawn yet
    start("arc-en-ciel\n");
    EXPECT_EQ(form.hiddenInWordField(), 9u);
    typeChar(form, "e");
    EXPECT_EQ(shown(), "----e----e-");
    EXPECT_EQ(form.hiddenInWordField(), 7u);
    typeChar(form, "z"); // a miss leaves the count
    EXPECT_EQ(form.hiddenInWordField(), 7u);
    typeText(form, "arcnil");
    EXPECT_FALSE(form.GuessingActive);
    EXPECT_EQ(form.hiddenInWordField(), 0u);

    click(form, form.ButtonStart); // Next: the table is empty
    EXPECT_EQ(shown(), "All words done!");
    EXPECT_EQ(form.hiddenInWordField(), std::nullopt);
    form.chooseMenu(form.GameNew); // the last word is still the current one, but not shown
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(form.hiddenInWordField(), std::nullopt);
}

TEST_F(GameTest, HiddenLettersTellNothingAboutATypedAnswer) {
    start("Haus\n");
    typeChar(form, "a");
    click(form, form.ButtonSolve);
    // The field still shows the mask, but it is the player's answer now.
    EXPECT_EQ(form.hiddenInWordField(), std::nullopt);
    form.WordToGuess.Text = "Haus"; // right, but not yet checked
    EXPECT_EQ(form.hiddenInWordField(), std::nullopt);
    form.WordToGuess.Text = "Hose";
    click(form, form.ButtonSolve); // wrong: the mask comes back
    EXPECT_EQ(shown(), "-a--");
    EXPECT_EQ(form.hiddenInWordField(), 3u);
    click(form, form.ButtonSolve);
    form.WordToGuess.Text = "haus";
    click(form, form.ButtonSolve); // right: the word is shown as it is written
    EXPECT_EQ(shown(), "Haus");
    EXPECT_EQ(form.hiddenInWordField(), 0u);
}

TEST_F(GameTest, HiddenLettersLeaveOutTheFirstLetterShown) {
    form.chooseMenu(form.SettingsFirst);
    start("Banane\n");
    EXPECT_EQ(shown(), "B-----");
    EXPECT_EQ(form.hiddenInWordField(), 5u);
}
