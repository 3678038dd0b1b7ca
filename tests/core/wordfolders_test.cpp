// Word files in folders whose names are not plain ASCII: the program's own folder (and so
// its words/) may be anywhere a player puts it, and the front end hands the core its
// folders as UTF-8.

#include "errors.h"
#include "game.h"

#include <filesystem>
#include <fstream>

namespace {

// A UTF-8 name as the core takes it, and as a path of this system.
std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
std::filesystem::path fromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Letters of the ANSI code page Windows uses in western Europe, and one that it lacks.
const std::string Folder = "Spiele \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC \xCE\xBB"; // äöü € λ

} // namespace

class WordFolderTest : public GameTest {};

TEST_F(WordFolderTest, AFolderWithAccentsBesideTheProgramHoldsTheWords) {
    const std::filesystem::path words = dir.path() / fromUtf8(Folder) / "words";
    std::filesystem::create_directories(words);
    std::ofstream(words / "L_n.txt", std::ios::binary) << "Haus\n";
    form.WordFolders = {utf8(dir.path() / fromUtf8(Folder) / "missing"), utf8(words)};
    click(form, form.ButtonStart);
    EXPECT_EQ(form.WordCount, 1);
    EXPECT_EQ(shown(), "----");
}

TEST_F(WordFolderTest, ACurrentFolderWithAccentsHoldsTheWordsAndNamesItselfWhenEmpty) {
    const std::filesystem::path here = dir.path() / fromUtf8(Folder);
    std::filesystem::create_directories(here);
    std::filesystem::current_path(here);
    try {
        click(form, form.ButtonStart);
        FAIL() << "no error";
    } catch (const quorble::GameError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_NE(e.detail().find(Folder), std::string::npos) << e.detail();
    }
    std::ofstream("L_n.txt", std::ios::binary) << "Maus\n";
    click(form, form.ButtonStart);
    EXPECT_EQ(form.WordCount, 1);
    EXPECT_EQ(shown(), "----");
}
