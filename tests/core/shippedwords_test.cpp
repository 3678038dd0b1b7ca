/*
 * Plays the game on the word lists of the source tree: each language and class must start a game,
 * the three classes together must fit the table, and the accent options must change the words
 * drawn. The tests set the controls through the fixture, start a new game, then read the form's
 * counts or draw words until none is left. One form serves all rounds of a test, so an option
 * stays until it is set again.
 */
#include "accents.h"
#include "game.h"

#include <algorithm>
#include <fstream>
#include <set>

using namespace quorble;

namespace {

bool plainAscii(const std::string& word) {
    // Without the cast, where char is signed, the byte C3 is -61 and would pass as ASCII.
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// Started in an empty folder, the game finds the lists it ships with in its word folder.
class ShippedWordsTest : public GameTest {
protected:
    ShippedWordsTest() {
        form.WordFolders = {(dir.path() / "missing").string(), QUORBLE_SOURCE_WORDS};
    }

    void choose(char language, bool nouns, bool verbs, bool adjectives) {
        RadioButton* buttons[] = {&form.Language1, &form.Language2, &form.Language3,
                                  &form.Language4};
        // The letter's place picks the button: 'G' is at 2, so Language3. A letter not in the
        // string would index far past the array.
        buttons[std::string("EFGL").find(language)]->Checked = true;
        form.WordClass1.Checked = nouns;
        form.WordClass2.Checked = verbs;
        form.WordClass3.Checked = adjectives;
    }
    // Every word of one game, drawn to the end.
    std::vector<std::string> drawAll() {
        std::vector<std::string> words;
        form.chooseMenu(form.GameNew);
        click(form, form.ButtonStart);
        // Start at the end of a pass either draws the next word or leaves GuessingActive false,
        // which ends the loop.
        while (form.GuessingActive) {
            words.push_back(form.CurrentWord);
            click(form, form.ButtonSolve);
            form.WordToGuess.Text = form.CurrentWord;
            click(form, form.ButtonSolve);
            click(form, form.ButtonStart);
        }
        return words;
    }
};

} // namespace

TEST_F(ShippedWordsTest, EveryLanguageAndClassCanBeDrawn) {
    for (char language : std::string("EFGL"))
        for (int cls = 0; cls < 3; ++cls) {
            choose(language, cls == 0, cls == 1, cls == 2);
            form.chooseMenu(form.GameNew);
            click(form, form.ButtonStart);
            EXPECT_TRUE(form.GuessingActive) << language << cls;
            EXPECT_GE(form.WordCount, 250) << language << cls;
            EXPECT_FALSE(form.CurrentWord.empty());
        }
}

TEST_F(ShippedWordsTest, AllThreeClassesOfALanguageFitTheTable) {
    for (char language : std::string("EFGL")) {
        std::size_t lines = 0;
        for (char cls : std::string("nva")) {
            std::ifstream file(std::string(QUORBLE_SOURCE_WORDS) + "/" +
                               wordFileName(language, cls));
            // Blank lines count here too, so the lists must hold nothing but words the reader
            // takes.
            for (std::string line; std::getline(file, line);)
                ++lines;
        }
        choose(language, true, true, true);
        form.chooseMenu(form.GameNew);
        click(form, form.ButtonStart);
        EXPECT_EQ(form.WordCount, lines) << language; // no adjective was cut off by the cap
    }
}

TEST_F(ShippedWordsTest, TransformAndDisableChangeWhatIsDrawn) {
    for (char language : std::string("FGL")) {
        choose(language, true, true, true);
        const std::vector<std::string> enabled = drawAll();
        const auto accented = std::count_if(enabled.begin(), enabled.end(),
                                            [](const std::string& w) { return !plainAscii(w); });
        EXPECT_GT(accented, 50) << language;

        form.chooseMenu(form.AccentsDisable);
        const std::vector<std::string> disabled = drawAll();
        EXPECT_EQ(disabled.size(), enabled.size() - static_cast<std::size_t>(accented)) << language;
        EXPECT_TRUE(std::all_of(disabled.begin(), disabled.end(), plainAscii)) << language;

        form.chooseMenu(form.AccentsTransform);
        const std::vector<std::string> transformed = drawAll();
        EXPECT_EQ(transformed.size(), enabled.size()) << language;
        EXPECT_TRUE(std::all_of(transformed.begin(), transformed.end(), plainAscii)) << language;
        // Two words may become the same one when transliterated; a multiset still expects both,
        // and ignores the order of drawing.
        std::multiset<std::string> expected;
        for (const std::string& word : enabled)
            expected.insert(transliterate(word));
        EXPECT_EQ(std::multiset<std::string>(transformed.begin(), transformed.end()), expected);
        // Without this the next language's first drawAll would still run with the transform option
        // and find no accented word.
        form.chooseMenu(form.AccentsEnable);
    }
}
