/*
 * Plays single words to check the two ways of finding them: guessing characters, which uncovers
 * places in the mask, and answering with the whole word through Solve. Keys go through the form's
 * key handler, which folds ASCII capitals, counts the attempt and lists new characters. Solve
 * works as a pair of clicks: the first turns the field into an answer box captioned "Check", the
 * second judges the text. A right answer closes the word, a wrong one brings the mask back for
 * more guesses.
 */
#include "game.h"
#include "rowname.h"

using namespace quorble;

TEST_F(GameTest, BananeIsSolvedLetterByLetter) {
    start("Banane\n");
    // Each pair is a key and the mask after it. One key uncovers all its places at once, and a
    // small b also finds the capital B, which is shown as the word spells it.
    const std::pair<const char*, const char*> steps[] = {
        {"a", "-a-a--"}, {"n", "-anan-"}, {"b", "Banan-"}, {"e", "Banane"}};
    for (auto [key, mask] : steps) {
        typeChar(form, key);
        EXPECT_EQ(shown(), mask) << key;
    }
    EXPECT_EQ(form.Attempts.Text, "4");
    EXPECT_EQ(form.Letters.Text, "a n b e ");
    EXPECT_EQ(form.WordToGuess.Font.Style, fsBold);
    EXPECT_TRUE(form.ButtonStart.Enabled);
    EXPECT_TRUE(form.ButtonStart.Focused());
    EXPECT_FALSE(form.ButtonSolve.Enabled);
    EXPECT_FALSE(form.GuessingActive);
    typeChar(form, "x"); // the word is closed: nothing counts any more
    EXPECT_EQ(form.Attempts.Text, "4");
}

TEST_F(GameTest, ARepeatedCharacterCountsButIsListedOnce) {
    start("K\xC3\xA4se\n");
    typeChar(form, "\xC3\xA4");
    EXPECT_EQ(shown(), "-\xC3\xA4--");
    typeChar(form, "A"); // folded to a before it is compared and listed
    typeChar(form, "a");
    typeChar(form, "\xC3\xA4");
    typeChar(form, " ");
    typeChar(form, " ");
    // Six keys give six attempts but three entries: ä, a and the blank. Each entry is followed by
    // a separating blank, hence three blanks at the end.
    EXPECT_EQ(form.Letters.Text, "\xC3\xA4 a   "); // the blank is an entry of its own
    EXPECT_EQ(form.Attempts.Text, "6");
    EXPECT_EQ(shown(), "-\xC3\xA4--");
}

TEST_F(GameTest, AnAccentedKeyMatchesOnlyItsOwnBytes) {
    start("\xC3\xA9t\xC3\xA9 \xC3\x89te\n"); // "été Éte"
    typeChar(form, "e");
    // The blank between the words is shown from the start, and plain e finds only the last letter.
    EXPECT_EQ(shown(), "--- --e");
    typeChar(form, "\xC3\xA9");
    // The capital É stays hidden, since folding covers ASCII letters only and its bytes differ
    // from those of é.
    EXPECT_EQ(shown(), "\xC3\xA9-\xC3\xA9 --e");
}

TEST_F(GameTest, TheTypedCharacterReachesTheFieldLowerCased) {
    start("Haus\n");
    std::string key = "H";
    // The handler takes the key by reference and writes the folded character back, so the caller
    // sees what the field would receive.
    form.FormUTF8KeyPress(key);
    EXPECT_EQ(key, "h");
    std::string umlaut = "\xC3\x84";
    form.FormUTF8KeyPress(umlaut);
    EXPECT_EQ(umlaut, "\xC3\x84"); // not an ASCII capital: left alone
}

TEST_F(GameTest, AHyphenatedWordIsFinishedByTypingItsLetters) {
    start("arc-en-ciel\n");
    EXPECT_EQ(form.CurrentWord, "arc-en-ciel");
    // Seven keys are enough for nine letters: c and e occur twice, and the hyphens need no guess.
    typeText(form, "arcenil");
    EXPECT_EQ(shown(), "arc-en-ciel");
    EXPECT_FALSE(form.GuessingActive);
    EXPECT_EQ(form.WordToGuess.Font.Style, fsBold);
}

TEST_F(GameTest, AThreeByteCharacterSwallowsNothing) {
    // The literal is split because a hex escape takes in every hex digit that follows, so the e
    // and a of "eau" would become part of \x99.
    start("l\xE2\x80\x99"
          "eau\n");
    typeText(form, "lea");
    // The three-byte apostrophe takes one place in the mask and is hidden like a letter until it
    // is typed itself.
    EXPECT_EQ(shown(), "l-ea-");
    typeChar(form, "\xE2\x80\x99");
    typeChar(form, "u");
    EXPECT_EQ(shown(), "l\xE2\x80\x99"
                       "eau");
    EXPECT_FALSE(form.GuessingActive);
}

TEST_F(GameTest, SpaceAndEnterOnSolveCountAndClickIt) {
    start("Haus\n");
    // Solve holds the focus after a draw, so the same key press reaches both the guess handler and
    // the button.
    pressKey(form, Key::Space); // counted, then Solve is clicked
    EXPECT_EQ(form.Attempts.Text, "1");
    EXPECT_EQ(form.ButtonSolve.Caption, "Check");
    EXPECT_TRUE(form.WordToGuess.Focused());
    // One blank is the entry, the other its separator.
    EXPECT_EQ(form.Letters.Text, "  ");
}

TEST_F(GameTest, AttemptsCountOnPastTwoHundredAndFiftyFive) {
    start("Haus\n");
    // 256 is the first count that does not fit in one byte; a byte-sized counter would show 0
    // here.
    for (int i = 0; i < 256; ++i)
        typeChar(form, "x");
    EXPECT_EQ(form.Attempts.Text, "256");
    EXPECT_EQ(form.Letters.Text, "x ");
}

TEST_F(GameTest, TheLettersListIsKeptWhileHidden) {
    form.chooseMenu(form.SettingsLetters);
    start("Haus\n");
    typeChar(form, "a");
    EXPECT_EQ(form.Letters.Text, "a ");
    EXPECT_FALSE(form.Letters.Visible);
}

// One answer to judge: the word as the file lists it, the text put into the field, and whether it
// must be accepted.
struct AnswerCase {
    const char* name;
    std::string word;
    std::string answer;
    bool right;
};

// GameTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SolveTest : public GameTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(SolveTest, ChecksTheWholeWord) {
    const AnswerCase& c = GetParam();
    start(c.word + "\n");
    typeChar(form, "u");
    // Kept to compare after a wrong answer: "--u-" for "Haus", but "----" for "Käse", which has no
    // u.
    const std::string mask = shown();
    click(form, form.ButtonSolve);
    EXPECT_EQ(form.ButtonSolve.Caption, "Check");
    EXPECT_FALSE(form.WordToGuess.ReadOnly);
    EXPECT_EQ(form.WordToGuess.Color, clDefault);
    EXPECT_TRUE(form.WordToGuess.Focused());
    EXPECT_FALSE(form.GuessingActive);
    typeChar(form, "q"); // typed into the field, not a guess
    EXPECT_EQ(form.Attempts.Text, "1");
    form.WordToGuess.Text = c.answer;
    pressKey(form, Key::Enter); // Enter in the field judges nothing
    EXPECT_EQ(form.ButtonSolve.Caption, "Check");
    click(form, form.ButtonSolve);
    // The guess of u was the first attempt and the judged answer is the second; opening the field
    // cost nothing.
    EXPECT_EQ(form.Attempts.Text, "2");
    EXPECT_EQ(form.ButtonSolve.Caption, "Solve");
    if (c.right) {
        // The field takes the spelling of the list, so the answer "HAUS" is replaced by "Haus".
        EXPECT_EQ(shown(), c.word);
        EXPECT_EQ(form.WordToGuess.Font.Style, fsBold);
        EXPECT_TRUE(form.ButtonStart.Enabled);
        EXPECT_TRUE(form.ButtonStart.Focused());
        EXPECT_FALSE(form.ButtonSolve.Enabled);
        EXPECT_FALSE(form.GuessingActive);
    } else {
        EXPECT_EQ(shown(), mask);
        EXPECT_TRUE(form.WordToGuess.ReadOnly);
        EXPECT_EQ(form.WordToGuess.Color, clForm);
        EXPECT_TRUE(form.ButtonSolve.Focused());
        EXPECT_TRUE(form.GuessingActive);
        EXPECT_FALSE(form.ButtonStart.Enabled);
    }
}

// Capitals are forgiven for ASCII letters only, which is why "KÄSE" is wrong for "Käse". The
// unedited mask is what the field already holds after the guess of u.
INSTANTIATE_TEST_SUITE_P(Answers, SolveTest,
                         testing::Values(AnswerCase{"right", "Haus", "Haus", true},
                                         AnswerCase{"capitals", "Haus", "HAUS", true},
                                         AnswerCase{"lower_case", "Haus", "haus", true},
                                         AnswerCase{"wrong", "Haus", "hause", false},
                                         AnswerCase{"accented_capital", "K\xC3\xA4se",
                                                    "K\xC3\x84SE", false},
                                         AnswerCase{"accented", "K\xC3\xA4se", "k\xC3\xA4se", true},
                                         AnswerCase{"unedited_mask", "Haus", "--u-", false}),
                         RowName{});

TEST_F(GameTest, AfterAWrongAnswerLettersSolveTheWord) {
    start("Haus\n");
    typeText(form, "aus");
    click(form, form.ButtonSolve);
    form.WordToGuess.Text = "hause";
    click(form, form.ButtonSolve);
    // The wrong answer leaves no trace in the mask: the three letters found before are still
    // there, and one more key completes the word.
    EXPECT_EQ(shown(), "-aus");
    typeChar(form, "h");
    EXPECT_EQ(shown(), "Haus");
    EXPECT_FALSE(form.GuessingActive);
}

TEST_F(GameTest, CheckWithoutEditingSolvesAOneLetterWordShownFirst) {
    form.chooseMenu(form.SettingsFirst);
    start("a\n");
    // The field already reads "a" when it opens, so checking it untouched is a right answer.
    click(form, form.ButtonSolve);
    click(form, form.ButtonSolve);
    EXPECT_EQ(form.WordToGuess.Font.Style, fsBold);
    EXPECT_TRUE(form.ButtonStart.Enabled);
}

TEST_F(GameTest, TheWordDrawnAfterARightAnswerIsReadOnlyAgain) {
    start("Haus\nMaus\n");
    click(form, form.ButtonSolve);
    form.WordToGuess.Text = form.CurrentWord;
    click(form, form.ButtonSolve); // right: the answer field stays as it was
    click(form, form.ButtonStart); // Next
    EXPECT_TRUE(form.WordToGuess.ReadOnly);
    // A click into the field and a key: the key is a guess and nothing is typed into the
    // mask, so the field keeps showing the word as far as it is found.
    click(form, form.WordToGuess);
    typeChar(form, "a");
    // "Haus" and "Maus" both have their only a in second place, so the result does not depend on
    // which is drawn last.
    EXPECT_EQ(shown(), "-a--");
    EXPECT_EQ(form.MaskedWord, "-a--");
}
