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
    void answer(const std::string& word) {
        click(form, form.ButtonSolve);
        form.WordToGuess.Text = word;
        expectHeard({}, "Solve");
        click(form, form.ButtonSolve);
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
