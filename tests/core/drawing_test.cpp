/*
 * Drives a game form through scripted presses and keys and checks which word is drawn, what the
 * display shows and which controls are open. Most tests set the options first, then call start
 * with a word list, since that list is read on the first press and the options stay locked while a
 * game runs. Later presses of the same button draw from the list already loaded. Lists of one word
 * make the random draw predictable; tests with several check only what holds for any order.
 */
#include "errors.h"
#include "game.h"

#include <set>

using namespace quorble;

TEST_F(GameTest, StartDrawsAWordAndLocksTheOptions) {
    start("Haus\n");
    EXPECT_EQ(form.CurrentWord, "Haus");
    EXPECT_EQ(shown(), "----");
    EXPECT_EQ(form.LabelWord.Caption, "Word to guess [1]");
    EXPECT_EQ(form.Attempts.Text, "0");
    EXPECT_EQ(form.ButtonStart.Caption, "Next");
    EXPECT_FALSE(form.ButtonStart.Enabled);
    EXPECT_TRUE(form.ButtonSolve.Enabled);
    EXPECT_TRUE(form.ButtonSolve.Focused());
    EXPECT_TRUE(form.WordToGuess.ReadOnly);
    EXPECT_TRUE(form.GuessingActive);
    // One control of each option group stands for the rest; the name in the message tells which
    // one failed.
    for (Control* option :
         {static_cast<Control*>(&form.Language1), static_cast<Control*>(&form.WordClass3),
          static_cast<Control*>(&form.WordLengthMax)})
        EXPECT_FALSE(option->Enabled) << option->Name;
    // Slots count from 1, and drawing a word empties its slot. WordsLeft leaves out the word in
    // play, while the caption counts it, so a single word gives [1] and 0.
    EXPECT_TRUE(form.WordList[1].empty());
    EXPECT_EQ(form.WordsLeft, 0);
}

TEST_F(GameTest, EveryWordIsDrawnOnceAndTheCountGoesDown) {
    std::string lines;
    // The words are 2 to 11 letters long and all differ, so the size of the set below reveals any
    // repeat.
    for (int i = 1; i <= 10; ++i)
        lines += "w" + std::string(static_cast<std::size_t>(i), 'x') + "\n";
    start(lines);
    std::set<std::string> drawn;
    for (int left = 10; left >= 1; --left) {
        EXPECT_EQ(form.LabelWord.Caption, "Word to guess [" + std::to_string(left) + "]");
        drawn.insert(form.CurrentWord);
        // The first press comes before the answer is filled in; the second one judges it.
        form.ButtonSolveClick();
        form.WordToGuess.Text = form.CurrentWord;
        form.ButtonSolveClick(); // right answer: Next is enabled
        ASSERT_TRUE(form.ButtonStart.Enabled);
        click(form, form.ButtonStart);
    }
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_EQ(shown(), "All words done!");
    EXPECT_EQ(form.WordToGuess.Font.Color, clFuchsia);
    EXPECT_EQ(form.Attempts.Text, "");
    EXPECT_EQ(form.Letters.Text, "");
    EXPECT_EQ(form.ButtonStart.Caption, "Next");
    EXPECT_TRUE(form.ButtonStart.Enabled);
    click(form, form.ButtonStart);
    EXPECT_EQ(shown(), "All words done!");
}

// No word list is written here either, yet there is no error as in the next test: without a class
// the press ends before a file is missed.
TEST_F(GameTest, NoClassGivesNoWordsFound) {
    form.WordClass1.Checked = false;
    click(form, form.ButtonStart);
    EXPECT_EQ(shown(), "No words found!");
    EXPECT_EQ(form.WordToGuess.Font.Color, clRed);
    EXPECT_EQ(form.ButtonStart.Caption, "Start");
    EXPECT_TRUE(form.ButtonStart.Enabled);
    EXPECT_TRUE(form.WordClass1.Enabled);
}

TEST_F(GameTest, AMissingFileLeavesTheGameWaitingForStart) {
    try {
        click(form, form.ButtonStart);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    // A failed load must leave the form as it was, or the player could not change the options and
    // try again.
    EXPECT_EQ(form.ButtonStart.Caption, "Start");
    EXPECT_TRUE(form.Language1.Enabled);
    EXPECT_FALSE(form.ButtonSolve.Enabled);
    start("Haus\n"); // the next press loads again
    EXPECT_EQ(form.CurrentWord, "Haus");
}

// Both words are loaded but neither is plain, so nothing is drawn. Unlike a list used up in play,
// this leaves the button at Start and the options open.
TEST_F(GameTest, NoAcceptableWordOnTheFirstPressSaysAllWordsDone) {
    form.chooseMenu(form.AccentsDisable);
    start("K\xC3\xA4se\n\xC3\x96l\n");
    EXPECT_EQ(form.WordCount, 2);
    EXPECT_EQ(form.WordsLeft, 0);
    EXPECT_EQ(shown(), "All words done!");
    EXPECT_EQ(form.ButtonStart.Caption, "Start");
    EXPECT_TRUE(form.WordClass1.Enabled);
}

TEST_F(GameTest, ShowFirstLetterGivesAwayOnlyPositionOne) {
    form.chooseMenu(form.SettingsFirst);
    start("Tante\n");
    EXPECT_EQ(shown(), "T----");
    typeChar(form, "t");
    // Only the fourth letter is new; the T was already showing.
    EXPECT_EQ(shown(), "T--t-");
}

TEST_F(GameTest, ShowFirstLetterShowsATwoByteLetterWhole) {
    form.chooseMenu(form.SettingsFirst);
    start("\xC3\x84pfel\n");
    EXPECT_EQ(shown(), "\xC3\x84----");
}

// The given letter completes the word at once, but the round ends only with the next key, even a
// wrong one.
TEST_F(GameTest, ShowFirstLetterLeavesAOneLetterWordOpen) {
    form.chooseMenu(form.SettingsFirst);
    start("a\n");
    EXPECT_EQ(shown(), "a");
    EXPECT_TRUE(form.GuessingActive);
    typeChar(form, "z");
    EXPECT_FALSE(form.GuessingActive);
    EXPECT_EQ(form.WordToGuess.Font.Style, fsBold);
}

// The ä becomes ae, so four letters turn into five and the dashes follow the new spelling.
TEST_F(GameTest, TransformDrawsThePlainSpelling) {
    form.chooseMenu(form.AccentsTransform);
    start("K\xC3\xA4se\n");
    EXPECT_EQ(form.CurrentWord, "Kaese");
    EXPECT_EQ(shown(), "-----");
}

TEST_F(GameTest, TransformKeepsHyphensAndTheLetterAfterThem) {
    form.chooseMenu(form.AccentsTransform);
    start("arc-en-ciel\n");
    EXPECT_EQ(form.CurrentWord, "arc-en-ciel");
}

TEST_F(GameTest, DisableDrawsOnlyPlainWordsAndCountsThem) {
    start("Haus\nK\xC3\xA4se\nl'eau\nMaus\n");
    form.chooseMenu(form.AccentsDisable);
    // One word was drawn; of the other three only a plain one may be left: an apostrophe
    // is no letter.
    int plainLeft = 0;
    // The draw came before the mode changed, so any of the four may be gone: without Haus one
    // plain word is left, without Käse two.
    for (std::size_t n = 1; n <= 4; ++n)
        plainLeft += (form.WordList[n] == "Haus" || form.WordList[n] == "Maus") ? 1 : 0;
    EXPECT_EQ(form.WordsLeft, plainLeft);
    form.chooseMenu(form.AccentsEnable);
    EXPECT_EQ(form.WordsLeft, 3);
}

TEST_F(GameTest, ChoosingTheCheckedAccentModeDoesNotRecount) {
    start("Haus\nMaus\n");
    form.WordsLeft = 7; // a recount would put it back to 1
    form.chooseMenu(form.AccentsEnable);
    EXPECT_EQ(form.WordsLeft, 7);
    EXPECT_TRUE(form.AccentsEnable.Checked);
}

// Slots are used up, not spellings, so the second copy remains after the first is solved.
TEST_F(GameTest, AWordListedTwiceCanBeDrawnTwice) {
    start("Haus\nHaus\n");
    EXPECT_EQ(form.CurrentWord, "Haus");
    typeText(form, "haus");
    click(form, form.ButtonStart);
    EXPECT_EQ(form.CurrentWord, "Haus");
    EXPECT_EQ(form.LabelWord.Caption, "Word to guess [1]");
}

TEST_F(GameTest, NewUnlocksTheOptionsAndTheNextStartReloads) {
    start("Haus\n");
    typeText(form, "haus");
    form.chooseMenu(form.GameNew);
    EXPECT_TRUE(form.Language1.Enabled);
    EXPECT_EQ(form.ButtonStart.Caption, "Start");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(form.LabelWord.Caption, "Word to guess:");
    nouns("Maus\n");
    click(form, form.ButtonStart);
    EXPECT_EQ(form.CurrentWord, "Maus");
    // A finished word is shown bold, and that must not carry over to the next one.
    EXPECT_EQ(form.WordToGuess.Font.Style, fsRegular);
}

TEST_F(GameTest, ALengthTypedAsZeroSevenIsShownAsSevenOnStart) {
    click(form, form.WordLengthMin);
    pressKey(form, Key::Backspace);
    typeText(form, "07");
    // A minimum of 7 keeps Kartoffel with its nine letters and drops Haus with four, so the draw
    // proves the typed value was used as a number.
    nouns("Kartoffel\nHaus\n");
    click(form, form.ButtonStart);
    EXPECT_EQ(form.WordLengthMin.Text, "7");
    EXPECT_EQ(form.CurrentWord, "Kartoffel");
}
