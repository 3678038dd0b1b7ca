#include "errors.h"
#include "letters.h"
#include "quorbleform.h"
#include "scratchdir.h"
#include "wordfile.h"

#include "rowname.h"
#include "systemsupport.h"
#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quorble;

namespace {

std::vector<std::string> readAll(const std::string& bytes, LengthFilter filter = {}) {
    ScratchDir dir;
    dir.write("L_n.txt", bytes);
    WordTable table;
    std::uint16_t count = 0;
    ByteFile file = openWordFile("L_n.txt", {});
    ReadWordFile(file, table, count, filter);
    std::vector<std::string> words;
    for (std::size_t n = 1; n <= count; ++n)
        words.push_back(table[n]);
    return words;
}

using Words = std::vector<std::string>;

// The size of the reader's buffer: the cases that put something across its end use it.
constexpr std::size_t BufferBytes = 128 * 1024;

// Both line-end searches of the reader: the one this CPU is given by default, and the one
// every x86-64 CPU has, which a machine with AVX2 would otherwise never run.
constexpr bool Searches[] = {true, false};

struct SearchChoice {
    explicit SearchChoice(bool avx2) { allowAvx2LineSearch(avx2); }
    ~SearchChoice() { allowAvx2LineSearch(true); }
    SearchChoice(const SearchChoice&) = delete;
    SearchChoice& operator=(const SearchChoice&) = delete;
};

const char* searchName(bool avx2) {
    return avx2 ? "default search" : "baseline search";
}

} // namespace

struct FileCase {
    const char* name;
    std::string bytes;
    Words words;
    LengthFilter filter{};
};

class WordFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(WordFileTest, ReadsTheWordsOfTheFile) {
    for (bool avx2 : Searches) {
        SearchChoice search(avx2);
        EXPECT_EQ(readAll(GetParam().bytes, GetParam().filter), GetParam().words)
            << searchName(avx2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WordFileTest,
    testing::Values(
        FileCase{"lf", "Haus\nMaus\n", {"Haus", "Maus"}},
        FileCase{"crlf", "Haus\r\nMaus\r\n", {"Haus", "Maus"}},
        FileCase{"lone_cr", "Haus\rMaus\r", {"Haus", "Maus"}},
        FileCase{"mixed_ends", "Haus\r\nMaus\rLaus\nBaus", {"Haus", "Maus", "Laus", "Baus"}},
        FileCase{"empty_lines_skipped", "\n\nHaus\n\r\n\rMaus\n\n", {"Haus", "Maus"}},
        FileCase{"lf_cr_is_an_empty_line", "Haus\n\rMaus", {"Haus", "Maus"}},
        FileCase{"no_final_line_end", "Haus\n\nMaus", {"Haus", "Maus"}},
        FileCase{"byte_26_ends_the_data", "Haus\nMa\x1Aus\nLaus\n", {"Haus", "Ma"}},
        FileCase{"byte_26_first", "\x1AHaus\n", {}},
        FileCase{"bom_skipped", "\xEF\xBB\xBFHaus\nMaus\n", {"Haus", "Maus"}},
        FileCase{"bom_only", "\xEF\xBB\xBF", {}},
        FileCase{"bom_later_kept", "Haus\n\xEF\xBB\xBFMaus\n", {"Haus", "\xEF\xBB\xBFMaus"}},
        FileCase{"blanks_kept", "Haus \n Maus\n \n\tx\n", {"Haus ", " Maus", " ", "\tx"}},
        FileCase{"duplicates_kept", "Haus\nHaus\n", {"Haus", "Haus"}},
        FileCase{"bytes_kept", "K\xC3\xA4se\n\xFF\xFE\n", {"K\xC3\xA4se", "\xFF\xFE"}},
        FileCase{"empty_file", "", {}}, FileCase{"min_4", "Haus\nEi\n", {"Haus"}, {4, 0}},
        FileCase{"max_3", "Haus\nEi\n", {"Ei"}, {0, 3}},
        FileCase{"min_above_max", "Haus\nEi\n", {}, {5, 4}},
        FileCase{"umlaut_counts_once", "K\xC3\xA4se\n", {"K\xC3\xA4se"}, {0, 4}},
        FileCase{"hyphen_not_counted", "arc-en-ciel\n", {"arc-en-ciel"}, {9, 9}},
        FileCase{"long_line_rejected", std::string(200000, 'x') + "\nEi\n", {"Ei"}, {0, 3}}),
    RowName{});

TEST(WordFile, ALongLineIsReadWholeAcrossTheBuffer) {
    std::string longWord(300000, 'q');
    EXPECT_EQ(readAll("a\r" + longWord + "\r\nb"), (Words{"a", longWord, "b"}));
}

TEST(WordFile, ACrLfSplitByTheBufferIsOneLineEnd) {
    for (std::size_t at : {BufferBytes - 1, BufferBytes, BufferBytes + 1}) {
        std::string first(at - 1, 'a');
        EXPECT_EQ(readAll(first + "\r\nb\n"), (Words{first, "b"})) << at;
    }
}

// A rejected line is skipped by a search for its end, and letters are counted many bytes at
// a time; these cases put what that must not miss where it is easiest to miss.
class RejectedLineTest : public testing::TestWithParam<FileCase> {};

TEST_P(RejectedLineTest, KeepsTheLineRules) {
    for (bool avx2 : Searches) {
        SearchChoice search(avx2);
        EXPECT_EQ(readAll(GetParam().bytes, GetParam().filter), GetParam().words)
            << searchName(avx2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Skipping, RejectedLineTest,
    testing::Values(
        FileCase{"crlf_split_by_the_buffer",
                 std::string(BufferBytes - 1, 'x') + "\r\nEi\n",
                 {"Ei"},
                 {0, 3}},
        FileCase{
            "cr_last_in_the_buffer", std::string(BufferBytes - 1, 'x') + "\rEi", {"Ei"}, {0, 3}},
        FileCase{"byte_26_in_a_long_line",
                 "Ei\n" + std::string(100, 'x') +
                     "\x1A"
                     "Au\n",
                 {"Ei"},
                 {0, 3}},
        FileCase{"byte_26_past_the_buffer",
                 "Ei\n" + std::string(BufferBytes + 4000, 'x') +
                     "\x1A"
                     "Au\n",
                 {"Ei"},
                 {0, 3}},
        FileCase{"byte_26_among_short_lines",
                 "Ei\nab\x1A"
                 "cd\n" +
                     std::string(70, 'x') + "\n",
                 {},
                 {4, 0}},
        FileCase{"byte_26_after_a_lead_byte_among_long_lines",
                 std::string(70, 'a') + "\n" + std::string(54, 'b') +
                     "\xC3\x1A"
                     "Au\n",
                 {},
                 {0, 3}},
        FileCase{"min_counts_letters_not_bytes", "K\xC3\xA4se\nHause\n", {"Hause"}, {5, 0}},
        FileCase{"hyphens_are_no_letters",
                 std::string(300, '-') + "ab\n",
                 {std::string(300, '-') + "ab"},
                 {2, 2}},
        FileCase{"umlaut_split_by_the_buffer",
                 std::string(BufferBytes - 1, '-') + "\xC3\xA4"
                                                     "b\n",
                 {std::string(BufferBytes - 1, '-') + "\xC3\xA4"
                                                      "b"},
                 {2, 2}},
        FileCase{"umlaut_across_eight_bytes", "abcdefg\xC3\xA4h\n", {"abcdefg\xC3\xA4h"}, {9, 9}},
        FileCase{"three_byte_character",
                 "ab\xE2\x80\x99"
                 "cdefgh\n",
                 {"ab\xE2\x80\x99"
                  "cdefgh"},
                 {9, 9}},
        FileCase{"stray_second_bytes", "\xA4\xA4\xA4\xA4\xA4\xA4\xA4\xA4\n", {}, {0, 7}}),
    RowName{});

// Random lines made of `pieces` (`common` of them `weight` times as likely as the rest),
// each with a random line end, with no line at the very first byte, where a mark would be
// skipped; about 400 KB, so that lines cross the buffer.
std::string randomLines(const std::vector<std::string>& pieces, std::size_t common, int weight,
                        std::size_t longest, Words& lines) {
    const char* const ends[] = {"\n", "\r", "\r\n", "\n\n"};
    std::vector<double> weights(pieces.size(), 1.0);
    for (std::size_t i = 0; i < common; ++i)
        weights[i] = weight;
    std::mt19937 rng(2024);
    std::discrete_distribution<std::size_t> piece(weights.begin(), weights.end());
    std::uniform_int_distribution<std::size_t> end(0, 3), length(0, longest);
    std::string bytes = "\n";
    while (bytes.size() < 400000) {
        std::string line;
        for (std::size_t n = length(rng); n > 0; --n)
            line += pieces[piece(rng)];
        bytes += line + ends[end(rng)];
        lines.push_back(line);
    }
    return bytes;
}

struct RandomText {
    std::string name;
    std::vector<std::string> pieces;
    std::size_t common; // the first pieces, far more likely than the others
    std::size_t longest;
};

class RandomTextTest : public ::testing::TestWithParam<RandomText> {};

// Against LetterCount itself, with every line end and lines crossing the buffer: on
// lines of every kind of byte, and on text like a word list's (ASCII and two-byte
// letters, capitals, hyphens) with now and then a character of three or four bytes, a
// stray byte or a lead byte without its second, where the reader must not take the
// shortcuts it takes on such text.
TEST_P(RandomTextTest, TakesTheLinesLetterCountAccepts) {
    const RandomText& text = GetParam();
    Words lines;
    const std::string bytes =
        randomLines(text.pieces, text.common, text.common > 0 ? 400 : 1, text.longest, lines);
    for (LengthFilter filter :
         {LengthFilter{0, 0}, LengthFilter{3, 0}, LengthFilter{0, 5}, LengthFilter{0, 12},
          LengthFilter{12, 0}, LengthFilter{5, 8}, LengthFilter{40, 60}, LengthFilter{70, 70}}) {
        Words expected;
        for (const std::string& line : lines)
            if (!line.empty() && filter.accepts(LetterCount(line)) && expected.size() < 1000)
                expected.push_back(line);
        ASSERT_FALSE(expected.empty()) << filter.MinLength << " to " << filter.MaxLength;
        for (bool avx2 : Searches) {
            SearchChoice search(avx2);
            EXPECT_EQ(readAll(bytes, filter), expected)
                << filter.MinLength << " to " << filter.MaxLength << ", " << searchName(avx2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RandomTextTest,
    ::testing::Values(RandomText{"every_kind_of_byte",
                                 {"a", "Z", "-", " ", "7", "\t", "@", "[", "`", "{", "\xC3\xA4",
                                  "\xC3", "\xA4", "\xBF", "\xE2\x80\x99", "\xF0\x9F\x98\x80",
                                  "\xEF\xBB\xBF", "\xFF"},
                                 0,
                                 120},
                      RandomText{"word_list_text",
                                 {"a", "e", "n", "s", "t", "K", "\xC3\xA4", "\xC3\xA9", "\xC3\x9F",
                                  "-", "\xE2\x80\x99", "\xF0\x9F\x98\x80", "\xA4", "\xC3"},
                                 10,
                                 90}),
    RowName{});

TEST(WordFile, StopsAtAThousandWords) {
    std::string bytes;
    for (int i = 0; i < 1200; ++i)
        bytes += "w" + std::to_string(i) + "\n";
    Words words = readAll(bytes);
    ASSERT_EQ(words.size(), 1000u);
    EXPECT_EQ(words.back(), "w999");
}

struct ErrorCase {
    const char* name;
    std::function<void(const ScratchDir&)> prepare;
    std::string message;
};

class WordFileErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(WordFileErrorTest, NamesTheCause) {
    ScratchDir dir;
    GetParam().prepare(dir);
    if (IsSkipped())
        return;
    try {
        ByteFile file = openWordFile("L_n.txt", {});
        WordTable table;
        std::uint16_t count = 0;
        ReadWordFile(file, table, count, {});
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, WordFileErrorTest,
    testing::Values(ErrorCase{"missing", [](const ScratchDir&) {}, "File not found"},
                    ErrorCase{"folder",
                              [](const ScratchDir& d) {
                                  std::filesystem::create_directory(d.path() / "L_n.txt");
                              },
                              "Access denied"},
                    ErrorCase{"dangling_link",
                              [](const ScratchDir& d) {
                                  SKIP_WITHOUT(SymbolicLinks);
                                  std::filesystem::create_symlink(d.path() / "nowhere/x",
                                                                  d.path() / "L_n.txt");
                              },
                              "File not found"},
                    ErrorCase{"link_loop",
                              [](const ScratchDir& d) {
                                  SKIP_WITHOUT(SymbolicLinks);
                                  std::filesystem::create_symlink(d.path() / "L_n.txt",
                                                                  d.path() / "L_n.txt");
                              },
                              "Too many levels of symbolic links"}),
    RowName{});

TEST(WordFile, TooManyOpenFiles) {
    SKIP_WITHOUT(FileLimit);
    ScratchDir dir;
    dir.write("L_n.txt", "Haus\n");
    // The undefined-behaviour sanitizer checks the type behind a virtual call once and
    // needs a free descriptor for that; read one message while descriptors are left.
    try {
        openWordFile("E_n.txt", {});
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    std::string message;
    withNoFileLeftToOpen([&] {
        try {
            openWordFile("L_n.txt", {});
        } catch (const GameError& e) {
            message = e.what();
        }
    });
    EXPECT_EQ(message, "Too many open files");
}

TEST(WordFile, UnknownErrorNumbersAreZeroPadded) {
    EXPECT_EQ(ioErrorMessage(4321), "Unknown Run-Time error : 4321");
    EXPECT_EQ(ioErrorMessage(0x7FFF0), "Unknown Run-Time error : 524272");
    EXPECT_EQ(ioErrorMessage(EIO), "Input/output error");
}

TEST(WordFile, TheCurrentDirectoryWinsOverTheWordFolders) {
    ScratchDir own;
    own.write("G_n.txt", "Mine\n");
    ScratchDir shipped; // now the current directory
    std::filesystem::create_directory(shipped.path() / "words");
    std::ofstream(shipped.path() / "words" / "G_n.txt") << "Shipped\n";
    std::ofstream(shipped.path() / "words" / "G_v.txt") << "gehen\n";
    std::ofstream("G_n.txt") << "Local\n";
    std::vector<std::string> folders{(own.path() / "missing").string(),
                                     (shipped.path() / "words").string()};

    auto firstWord = [&](char cls) {
        ByteFile file = openWordFile(wordFileName('G', cls), folders);
        WordTable table;
        std::uint16_t count = 0;
        ReadWordFile(file, table, count, {});
        return table[1];
    };
    EXPECT_EQ(firstWord('n'), "Local");
    EXPECT_EQ(firstWord('v'), "gehen");
    try {
        firstWord('a');
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), "File not found");
        EXPECT_NE(e.detail().find("G_a.txt"), std::string::npos);
        EXPECT_NE(e.detail().find(folders[1]), std::string::npos);
    }
}

// The table across files, as Start loads it.
class LoadWordsTest : public testing::Test {
protected:
    LoadWordsTest() { form.FormCreate(); }
    ScratchDir dir;
    TQuorbleForm form;
};

TEST_F(LoadWordsTest, ReadsTheClassesInOrderWithOneCounter) {
    dir.write("F_n.txt", "chat\nchien\n");
    dir.write("F_v.txt", "aller\n");
    dir.write("F_a.txt", "beau\n");
    form.GameLanguage = 'F';
    form.UseVerbs = form.UseAdjectives = true;
    form.LoadWords();
    ASSERT_EQ(form.WordCount, 4);
    EXPECT_EQ(form.WordsLeft, 4);
    EXPECT_EQ(form.WordList[1], "chat");
    EXPECT_EQ(form.WordList[3], "aller");
    EXPECT_EQ(form.WordList[4], "beau");
}

TEST_F(LoadWordsTest, AThousandNounsLeaveNoRoomForVerbsButTheVerbFileIsStillOpened) {
    std::string nouns;
    for (int i = 0; i < 1200; ++i)
        nouns += "n" + std::to_string(i) + "\n";
    dir.write("L_n.txt", nouns);
    form.UseVerbs = true;
    EXPECT_THROW(form.LoadWords(), GameError); // L_v.txt is missing
    dir.write("L_v.txt", "goen\n");
    form.LoadWords();
    EXPECT_EQ(form.WordCount, 1000);
    EXPECT_EQ(form.WordList[1000], "n999");
}

TEST_F(LoadWordsTest, AMissingSecondFileKeepsTheCountsButNotTheOldEntries) {
    dir.write("L_n.txt", "Haus\nMaus\nLaus\n");
    form.LoadWords();
    dir.write("L_n.txt", "Ee\n");
    form.UseVerbs = true;
    try {
        form.LoadWords();
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(form.WordCount, 3);
    EXPECT_EQ(form.WordsLeft, 3);
    EXPECT_EQ(form.WordList[1], "Ee");
    EXPECT_EQ(form.WordList[2], "Maus");
}

TEST_F(LoadWordsTest, ASmallerLoadLeavesTheEntriesAboveItAlone) {
    dir.write("L_n.txt", "a1\na2\na3\na4\n");
    form.LoadWords();
    dir.write("L_n.txt", "b1\n");
    form.LoadWords();
    EXPECT_EQ(form.WordCount, 1);
    EXPECT_EQ(form.WordList[1], "b1");
    EXPECT_EQ(form.WordList[2], "a2");
}

TEST_F(LoadWordsTest, NoClassReadsNoFile) {
    form.UseNouns = false;
    form.LoadWords(); // no file exists, so opening any would fail
    EXPECT_EQ(form.WordCount, 0);
}
