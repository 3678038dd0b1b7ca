#include "game.h"

#include <tuple>
#include <vector>

using namespace quorble;
using Kind = MoveOutcome::Kind;

namespace {

auto fields(const MoveOutcome& o) {
    return std::tie(o.kind, o.letter, o.word, o.letters, o.hidden);
}

std::string describe(const MoveOutcome& o) {
    return "{" + std::to_string(static_cast<int>(o.kind)) + ", \"" + o.letter + "\", \"" + o.word +
           "\", " + std::to_string(o.letters) + ", " + std::to_string(o.hidden) + "}";
}

} // namespace

// Every outcome the game reaches, in order, as a player who cannot see the window is told it.
class OutcomeTest : public GameTest {
protected:
    OutcomeTest() : hook_(form.OutcomeReached.add([this] { heard.push_back(form.LastOutcome); })) {}

    // The outcomes since the last look, compared with `expected`.
    void expectHeard(const std::vector<MoveOutcome>& expected, const char* after) {
        std::string got;
        for (const MoveOutcome& o : heard)
            got += describe(o) + " ";
        ASSERT_EQ(heard.size(), expected.size()) << after << ": " << got;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(fields(heard[i]) == fields(expected[i])) << after << ": " << got;
        heard.clear();
    }
    // Solve, `word` typed, Check; what came before is left unheard.
    void answer(const std::string& word) {
        heard.clear();
        click(form, form.ButtonSolve);
        form.WordToGuess.Text = word;
        expectHeard({{Kind::AnswerAsked, "", "", LetterCount(form.CurrentWord),
                      maskedLetterCount(form.CurrentWord, form.MaskedWord)}},
                    "Solve");
        click(form, form.ButtonSolve);
    }
    // The places of the last outcome, written as the field would show them: "." for a
    // hidden letter, "-" for the word's own hyphen, "_" for its blank.
    std::string lastPlaces() const {
        std::string written;
        for (const WordPlace& p : form.LastOutcome.places)
            switch (p.kind) {
            case WordPlace::Kind::Hidden:
                written += ".";
                break;
            case WordPlace::Kind::Hyphen:
                written += "-";
                break;
            case WordPlace::Kind::Blank:
                written += "_";
                break;
            case WordPlace::Kind::Shown:
                written += p.text;
                break;
            }
        return written;
    }

    std::vector<MoveOutcome> heard;

private:
    Hook hook_;
};

TEST_F(OutcomeTest, EachMoveOfAGameIsToldOnce) {
    start("mango\n");
    expectHeard({{Kind::WordDrawn, "", "", 5, 5}}, "Start");
    typeChar(form, "a");
    expectHeard({{Kind::LetterFound, "a", "", 5, 4}}, "a");
    typeChar(form, "Z"); // told as it was counted, folded
    expectHeard({{Kind::LetterMissed, "z", "", 5, 4}}, "Z");
    typeChar(form, "A");
    expectHeard({{Kind::LetterRepeated, "a", "", 5, 4}}, "A again");
    answer("mangi");
    expectHeard({{Kind::Wrong, "", "", 5, 4}}, "a wrong answer");
    answer("MANGO");
    expectHeard({{Kind::Right, "", "mango", 5, 0}}, "the right answer");
    click(form, form.ButtonStart);
    expectHeard({{Kind::AllWordsDone, "", "All words done!", 0, 0}}, "Next");
    form.chooseMenu(form.GameNew);
    expectHeard({}, "Game > New");
}

TEST_F(OutcomeTest, TheLastLetterTellsTheWordFound) {
    start("ab\n");
    typeChar(form, "b");
    typeChar(form, "a");
    expectHeard({{Kind::WordDrawn, "", "", 2, 2},
                 {Kind::LetterFound, "b", "", 2, 1},
                 {Kind::Right, "a", "ab", 2, 0}},
                "a, b");
    typeChar(form, "c"); // the word is closed: no move
    expectHeard({}, "c after the word");
}

// A character of the word that was already on view is still in the word.
TEST_F(OutcomeTest, ACharacterShownFromTheStartIsInTheWord) {
    form.chooseMenu(form.SettingsFirst);
    start("arc-en-ciel\n");
    typeChar(form, "a"); // the first letter, shown as the hint, nowhere else
    typeChar(form, "-"); // shown as it stands
    typeChar(form, "x");
    expectHeard({{Kind::WordDrawn, "", "", 9, 8},
                 {Kind::LetterFound, "a", "", 9, 8},
                 {Kind::LetterFound, "-", "", 9, 8},
                 {Kind::LetterMissed, "x", "", 9, 8}},
                "a, -, x");
}

TEST_F(OutcomeTest, PartOfACharacterIsNeverFound) {
    start("K\xC3\xA4se\n");
    typeChar(form, "\xC3");
    expectHeard({{Kind::WordDrawn, "", "", 4, 4}, {Kind::LetterMissed, "\xC3", "", 4, 4}},
                "a lone lead byte");
}

TEST_F(OutcomeTest, NoWordsFoundIsTold) {
    click(form, form.WordClass1); // no class left: nothing is read
    click(form, form.ButtonStart);
    expectHeard({{Kind::NoWordsFound, "", "No words found!", 0, 0}}, "Start");
}

// Each outcome that shows the word carries it place by place, as the field shows it then.
TEST_F(OutcomeTest, TheWordIsToldPlaceByPlace) {
    form.chooseMenu(form.SettingsFirst);
    start("Pomme-de-terre\n");
    EXPECT_EQ(lastPlaces(), "P....-..-.....");
    typeChar(form, "e");
    EXPECT_EQ(lastPlaces(), "P...e-.e-.e..e");
    typeChar(form, "x");
    EXPECT_EQ(lastPlaces(), "P...e-.e-.e..e");
    typeChar(form, "e");
    EXPECT_EQ(form.LastOutcome.kind, Kind::LetterRepeated);
    EXPECT_EQ(lastPlaces(), "P...e-.e-.e..e");
    answer("pomme de terre");
    EXPECT_EQ(form.LastOutcome.kind, Kind::Wrong);
    EXPECT_EQ(lastPlaces(), "P...e-.e-.e..e"); // the mask again, not the answer typed
    answer("pomme-de-terre");
    EXPECT_EQ(lastPlaces(), "Pomme-de-terre");
}

TEST_F(OutcomeTest, TheWordsOwnBlankIsTold) {
    start("ice cream\n");
    typeChar(form, "c");
    EXPECT_EQ(lastPlaces(), ".c._c....");
}

// Space or Enter on a focused button is told by what the button does; the key still counts.
TEST_F(OutcomeTest, AKeyThatClicksAButtonLeavesTheTellingToTheButton) {
    start("ab\n");
    heard.clear();
    pressKey(form, Key::Space); // Solve has the focus
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, Kind::LetterMissed);
    EXPECT_TRUE(heard[0].clicksButton);
    EXPECT_EQ(heard[1].kind, Kind::AnswerAsked);
    EXPECT_FALSE(heard[1].clicksButton);
    EXPECT_EQ(form.Attempts.Text, "1");
    EXPECT_EQ(form.Letters.Text, "  ");
    heard.clear();
    // In the field being typed into, the same key is part of the answer, told by nothing.
    typeChar(form, " ");
    EXPECT_TRUE(heard.empty());
}

TEST_F(OutcomeTest, ALetterTypedWhileNoButtonHasTheFocusIsToldAsAGuess) {
    start("ab\n");
    form.WordToGuess.SetFocus();
    typeChar(form, " ");
    EXPECT_FALSE(form.LastOutcome.clicksButton);
}

// F5 tells where the game stands and changes nothing the game keeps.
TEST_F(OutcomeTest, TheStandingIsToldAndNothingChanges) {
    pressKey(form, Key::F5);
    expectHeard({{Kind::Standing, "", "", 0, 0}}, "F5 before Start");
    EXPECT_TRUE(form.LastOutcome.places.empty());
    start("mango\nlemon\nkiwi\n");
    typeChar(form, "o");
    typeChar(form, "z");
    heard.clear();
    const std::string word = form.WordToGuess.Text, letters = form.Letters.Text;
    const unsigned long attempts = form.AttemptCount;
    Control* focus = form.focused();
    pressKey(form, Key::F5);
    ASSERT_EQ(heard.size(), 1u);
    const MoveOutcome& o = heard[0];
    EXPECT_EQ(o.kind, Kind::Standing);
    EXPECT_EQ(o.attempts, 2u);
    EXPECT_EQ(o.tried, (std::vector<std::string>{"o", "z"}));
    EXPECT_TRUE(o.triedOnView);
    EXPECT_EQ(o.wordsLeft, 2u);
    EXPECT_FALSE(o.answering);
    EXPECT_EQ(form.WordToGuess.Text, word);
    EXPECT_EQ(form.Letters.Text, letters);
    EXPECT_EQ(form.AttemptCount, attempts);
    EXPECT_EQ(form.focused(), focus);

    form.chooseMenu(form.SettingsLetters);
    click(form, form.ButtonSolve);
    form.WordToGuess.Text = "typed so far";
    pressKey(form, Key::F5);
    EXPECT_TRUE(form.LastOutcome.answering);
    EXPECT_FALSE(form.LastOutcome.triedOnView);
    EXPECT_EQ(form.LastOutcome.places, wordPlaces(form.CurrentWord, form.SavedMask));
    EXPECT_EQ(form.WordToGuess.Text, "typed so far");
}

TEST_F(OutcomeTest, TheStandingAfterTheLastWordIsTheMessage) {
    start("ab\n");
    typeChar(form, "a");
    typeChar(form, "b");
    click(form, form.ButtonStart);
    pressKey(form, Key::F5);
    EXPECT_EQ(form.LastOutcome.kind, Kind::Standing);
    EXPECT_EQ(form.LastOutcome.word, "All words done!");
    EXPECT_TRUE(form.LastOutcome.places.empty());
}

// Read out of the field, the mask's hyphens are blanks; the word's own hyphen stays.
TEST_F(OutcomeTest, TheWordFieldReadsWithoutTheMasksHyphens) {
    start("arc-en-ciel\n");
    typeChar(form, "e");
    EXPECT_EQ(shown(), "----e----e-");
    EXPECT_EQ(form.wordFieldReading(), "   -e -  e ");
    click(form, form.ButtonSolve); // the answer field shows the mask until typed over
    EXPECT_EQ(form.wordFieldReading(), "   -e -  e ");
    form.WordToGuess.Text = "arc";
    EXPECT_EQ(form.wordFieldReading(), "arc");
    click(form, form.ButtonSolve);
    form.chooseMenu(form.GameNew);
    EXPECT_EQ(form.wordFieldReading(), "");
}
