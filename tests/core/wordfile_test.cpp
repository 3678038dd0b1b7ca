#include "errors.h"
#include "largefiles.h"
#include "letters.h"
#include "quorbleform.h"
#include "scratchdir.h"
#include "wordfile.h"
#include "wordreference.h"

#include "rowname.h"
#include "systemsupport.h"
#include <gtest/gtest.h>

#include <fstream>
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

// The reader's buffer, for the cases that put a line across its end.
constexpr std::size_t BufferBytes = 64 * 1024;

// The largest word file read; one byte more is refused.
constexpr std::uintmax_t LargestFile = std::uintmax_t{64} << 20;

// `text` in UTF-16 with its byte-order mark, as Notepad saves "Unicode" (little-endian)
// and "Unicode big endian".
std::string utf16(std::u16string_view text, bool bigEndian = false) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : text) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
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
    EXPECT_EQ(readAll(GetParam().bytes, GetParam().filter), GetParam().words);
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
        FileCase{"byte_26_after_a_long_line",
                 "Ei\n" + std::string(BufferBytes + 4000, 'x') +
                     "\x1A"
                     "Au\n",
                 {"Ei"}},
        FileCase{"bom_skipped", "\xEF\xBB\xBFHaus\nMaus\n", {"Haus", "Maus"}},
        FileCase{"bom_only", "\xEF\xBB\xBF", {}},
        FileCase{"bom_later_dropped", "Haus\n\xEF\xBB\xBFMaus\n", {"Haus", "Maus"}},
        FileCase{"blanks_kept", "Haus \n Maus\n \n", {"Haus ", " Maus", " "}},
        // A control character in a line makes it no word: the field would show it cut
        // short at a NUL, an escape raw; a tab is one too.
        FileCase{"control_characters_passed_over",
                 std::string("ab\0cd\nE\x1B[0m\nDe\x7Fl\n\tx\nx\t\nHaus\n\x01\n", 30),
                 {"Haus"}},
        FileCase{"control_character_in_a_long_line",
                 std::string(BufferBytes - 10, 'x') + "\nab" + std::string(3000, 'c') + "\x1F" +
                     "d\nEi\n",
                 {"Ei"}},
        FileCase{"c1_controls_of_windows_1252_kept", "\x81x\n", {"\xC2\x81x"}},
        FileCase{"duplicates_kept", "Haus\nHaus\n", {"Haus", "Haus"}},
        FileCase{"utf8_kept_byte_for_byte",
                 "K\xC3\xA4se\n\xE2\x80\x99s\n\xF0\x9F\x98\x80\n",
                 {"K\xC3\xA4se", "\xE2\x80\x99s", "\xF0\x9F\x98\x80"}},
        FileCase{"empty_file", "", {}}, FileCase{"min_4", "Haus\nEi\n", {"Haus"}, {4, 0}},
        FileCase{"max_3", "Haus\nEi\n", {"Ei"}, {0, 3}},
        FileCase{"min_above_max", "Haus\nEi\n", {}, {5, 4}},
        FileCase{"umlaut_counts_once", "K\xC3\xA4se\n", {"K\xC3\xA4se"}, {0, 4}},
        FileCase{"min_counts_letters_not_bytes", "K\xC3\xA4se\nHause\n", {"Hause"}, {5, 0}},
        FileCase{"hyphen_not_counted", "arc-en-ciel\n", {"arc-en-ciel"}, {9, 9}},
        FileCase{"hyphens_are_no_letters",
                 std::string(300, '-') + "ab\n",
                 {std::string(300, '-') + "ab"},
                 {2, 2}},
        // Lines longer than 4096 bytes are no words, whatever the filter.
        FileCase{"line_of_4096_bytes_kept",
                 "Ei\n" + std::string(4096, 'x') + "\n",
                 {"Ei", std::string(4096, 'x')}},
        FileCase{"line_of_4097_bytes_passed_over",
                 std::string(4097, 'x') + "\nEi\n" + std::string(4097, '-'),
                 {"Ei"}},
        FileCase{"long_line_passed_over_across_the_buffer",
                 "a\r" + std::string(300000, 'q') + "\r\nb",
                 {"a", "b"}},
        FileCase{"line_across_the_buffer_end_kept",
                 std::string(BufferBytes - 10, '-') + "\nHaus" + std::string(4000, 'x') + "\nEi",
                 {"Haus" + std::string(4000, 'x'), "Ei"},
                 {2, 0}},
        FileCase{"crlf_split_by_the_buffer",
                 std::string(BufferBytes - 5, '-') + "\nabc\r\nEi\n",
                 {"abc", "Ei"},
                 {1, 3}},
        FileCase{"umlaut_split_by_the_buffer",
                 std::string(BufferBytes - 3, '-') + "\nb\xC3\xA4"
                                                     "b\n",
                 {"b\xC3\xA4"
                  "b"},
                 {3, 3}},
        // Decomposed accents, as some editors save them, are composed when read.
        FileCase{"decomposed_umlaut", "Ka\xCC\x88se\n", {"K\xC3\xA4se"}, {4, 4}},
        FileCase{"decomposed_and_composed_in_one_word",
                 "e\xCC\x81te\xCC\x81\nc\xCC\xA7"
                 "a\nA\xCC\x8A"
                 "ngstro\xCC\x88m\n",
                 {"\xC3\xA9t\xC3\xA9",
                  "\xC3\xA7"
                  "a",
                  "\xC3\x85ngstr\xC3\xB6m"}},
        FileCase{"accent_without_a_letter_kept",
                 "\xCC\x81"
                 "a\n1\xCC\x88\n",
                 {"\xCC\x81"
                  "a",
                  "1\xCC\x88"}},
        FileCase{"accent_no_letter_takes_kept", "q\xCC\x88\n", {"q\xCC\x88"}},
        // A line that is not UTF-8 is read as Windows-1252, line by line.
        FileCase{"windows_1252_umlaut",
                 "K\xE4se\nM\xC3\xA4use\n\xC4rger\n",
                 {"K\xC3\xA4se", "M\xC3\xA4use", "\xC3\x84rger"},
                 {4, 5}},
        FileCase{"windows_1252_high_bytes",
                 "\x80\n\x9C"
                 "uvre\n\x81x\n\xFF\xFE\n",
                 {"\xE2\x82\xAC", "\xC5\x93uvre", "\xC2\x81x", "\xC3\xBF\xC3\xBE"}},
        FileCase{"invalid_utf8_read_as_windows_1252",
                 "\xC3(\nab\xC0\xAF\n\xED\xA0\x80\n",
                 {"\xC3\x83(", "ab\xC3\x80\xC2\xAF", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}},
        // UTF-16 with its mark: decoded, then the same rules as UTF-8.
        FileCase{"utf16_little_endian",
                 utf16(u"Haus\r\nMaus\rLaus\n\n\r\nK\u00E4se"),
                 {"Haus", "Maus", "Laus", "K\xC3\xA4se"}},
        FileCase{"utf16_big_endian",
                 utf16(u"Haus\r\nMaus\rLaus\n\n\r\nK\u00E4se", true),
                 {"Haus", "Maus", "Laus", "K\xC3\xA4se"}},
        FileCase{"utf16_letters_counted_after_decoding",
                 utf16(u"K\u00E4se\nKa\u0308se\n\u20AC\u20AC\nHause", true),
                 {"K\xC3\xA4se", "K\xC3\xA4se", "\xE2\x82\xAC\xE2\x82\xAC"},
                 {2, 4}},
        FileCase{"utf16_surrogate_pair", utf16(u"\U0001F600x\n"), {"\xF0\x9F\x98\x80x"}},
        // A character lost in decoding is U+FFFD, which no key types: its line is no word.
        FileCase{"utf16_unpaired_surrogates_no_word",
                 utf16(u"a\xD800\nb\xDC00\nc\xD83D"
                       u"d\nMaus\n\xDE00\xD83D",
                       true),
                 {"Maus"}},
        FileCase{"utf16_odd_last_byte_no_word", utf16(u"Haus\nHa") + "x", {"Haus"}},
        FileCase{"utf16_mark_only", utf16(u""), {}},
        FileCase{"utf16_mark_and_half_a_character", utf16(u"") + "H", {}},
        FileCase{"replacement_character_in_utf8_no_word", "Maus\xEF\xBF\xBD\nHaus\n", {"Haus"}},
        FileCase{"utf16_byte_26_ends_the_data", utf16(u"Haus\nMa\x1Aus\nLaus"), {"Haus", "Ma"}},
        FileCase{"utf16_control_character_passed_over",
                 utf16(std::u16string(u"a\tb\nc") + u'\0' + u"d\nok"),
                 {"ok"}},
        // A mark inside the file, as where two files were joined, is no part of a word.
        FileCase{"utf16_second_mark_dropped", utf16(u"\uFEFFHaus"), {"Haus"}, {4, 4}},
        FileCase{"utf16_marks_inside_dropped",
                 utf16(u"Haus\n\uFEFFMaus\nMa\uFEFFus\n\uFEFF\nLaus\uFEFF", true),
                 {"Haus", "Maus", "Maus", "Laus"},
                 {4, 4}},
        FileCase{"utf8_marks_inside_dropped",
                 "Haus\n\xEF\xBB\xBFMaus\nK\xEF\xBB\xBF\xC3\xA4se\nKa\xEF\xBB\xBF\xCC\x88se\n",
                 {"Haus", "Maus", "K\xC3\xA4se", "K\xC3\xA4se"},
                 {4, 4}},
        FileCase{"utf16_long_line_across_reads",
                 utf16(std::u16string(40000, u'\u00E4') + u"\nHaus\n" +
                       std::u16string(BufferBytes, u'-') + u"\U0001F600\nEi"),
                 {"Haus", "Ei"}},
        FileCase{"utf8_mark_in_utf16_order_is_no_utf16",
                 "\xEF\xBB\xBF\xFF\xFEH\n",
                 {"\xC3\xBF\xC3\xBEH"}},
        FileCase{"stray_second_bytes",
                 "\xA4\xA4\xA4\xA4\xA4\xA4\xA4\xA4\n",
                 {"\xC2\xA4\xC2\xA4\xC2\xA4\xC2\xA4\xC2\xA4\xC2\xA4\xC2\xA4\xC2\xA4"},
                 {8, 8}}),
    RowName{});

// Random lines made of `pieces` (`common` of them `weight` times as likely as the rest),
// each with a random line end, with no line at the very first byte, where a mark would be
// skipped; about 400 KB, so that lines cross the buffer, and now and then a line too long.
std::string randomLines(const std::vector<std::string>& pieces, std::size_t common, int weight,
                        std::size_t longest, std::vector<std::string>& lines) {
    const char* const ends[] = {"\n", "\r", "\r\n", "\n\n"};
    std::vector<double> weights(pieces.size(), 1.0);
    for (std::size_t i = 0; i < common; ++i)
        weights[i] = weight;
    std::mt19937 rng(2024);
    std::discrete_distribution<std::size_t> piece(weights.begin(), weights.end());
    std::uniform_int_distribution<std::size_t> end(0, 3), length(0, longest), rare(0, 200);
    std::string bytes = "\n";
    while (bytes.size() < 400000) {
        std::string line;
        for (std::size_t n = rare(rng) == 0 ? 5000 : length(rng); n > 0; --n)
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
    int utf16 = 0; // 1: saved as UTF-16 little-endian, 2: big-endian (the pieces are UTF-8)
};

// UTF-8 text as UTF-16 with its mark.
std::string asUtf16(const std::string& text, bool bigEndian) {
    const std::optional<std::u32string> decoded = reference::decodeUtf8(text);
    EXPECT_TRUE(decoded) << "the pieces must be UTF-8";
    std::u16string units;
    for (char32_t c : decoded.value_or(U"")) {
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return utf16(units, bigEndian);
}

class RandomTextTest : public ::testing::TestWithParam<RandomText> {};

// Against a plain reading of the rules and LetterCount, with every line end and lines
// crossing the buffer: on lines of every kind of byte but control characters (so
// Windows-1252 lines too), on text like a word list's with now and then a tab or a DEL
// (rare, as a line holding one is no word), on one with accents written decomposed, and
// on text saved as UTF-16.
TEST_P(RandomTextTest, TakesTheLinesTheRulesAccept) {
    const RandomText& text = GetParam();
    std::vector<std::string> lines;
    std::string bytes =
        randomLines(text.pieces, text.common, text.common > 0 ? 400 : 1, text.longest, lines);
    if (text.utf16 != 0)
        bytes = asUtf16(bytes, text.utf16 == 2);
    for (LengthFilter filter :
         {LengthFilter{0, 0}, LengthFilter{3, 0}, LengthFilter{0, 5}, LengthFilter{0, 12},
          LengthFilter{12, 0}, LengthFilter{5, 8}, LengthFilter{40, 60}, LengthFilter{70, 70}}) {
        const Words expected = reference::words(bytes, filter, WordListSize);
        ASSERT_FALSE(expected.empty()) << filter.MinLength << " to " << filter.MaxLength;
        for (const std::string& w : expected)
            ASSERT_EQ(LetterCount(w), reference::letters(w));
        EXPECT_EQ(readAll(bytes, filter), expected)
            << filter.MinLength << " to " << filter.MaxLength;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RandomTextTest,
    ::testing::Values(
        RandomText{"every_kind_of_byte",
                   {"a", "Z", "-", " ", "7", "@", "[", "`", "{", "\xC3\xA4", "\xC3", "\xA4", "\xBF",
                    "\xE2\x80\x99", "\xF0\x9F\x98\x80", "\xEF\xBB\xBF", "\xFF", "\xCC\x81",
                    "\xCC\x88"},
                   0,
                   120},
        RandomText{"word_list_text",
                   {"a", "e", "n", "s", "t", "K", "\xC3\xA4", "\xC3\xA9", "\xC3\x9F", "-",
                    "\xE2\x80\x99", "\xF0\x9F\x98\x80", "\xA4", "\xC3", "\t", "\x7F",
                    "\xEF\xBF\xBD", "\xEF\xBB\xBF"},
                   10,
                   90},
        RandomText{"decomposed_word_list_text",
                   {"a", "e", "o", "n", "c", "E", "\xCC\x81", "\xCC\x80", "\xCC\x88", "\xCC\xA7",
                    "\xCC\x82", "\xCC\x8A", "\xCC\x83", "\xC3\xA9", "-", "\xCC\x84"},
                   12,
                   100},
        // Lines from Notepad's "Unicode": characters of every length, pairs
        // of surrogates, a few tabs; across the reads of the raw bytes.
        RandomText{"utf16_little_endian_text",
                   {"a", "e", "n", "s", "K", "\xC3\xA4", "\xE2\x80\x99", "\xF0\x9F\x98\x80",
                    "\xCC\x88", "\t", "\xEF\xBF\xBF", "-", "\xEF\xBB\xBF", "\xEF\xBF\xBD"},
                   8,
                   90,
                   1},
        RandomText{"utf16_big_endian_text",
                   {"a", "e", "n", "s", "K", "\xC3\xA4", "\xE2\x80\x99", "\xF0\x9F\x98\x80",
                    "\xCC\x88", "\t", "\xEF\xBF\xBF", "-", "\xEF\xBB\xBF", "\xEF\xBF\xBD"},
                   8,
                   90,
                   2}),
    RowName{});

TEST(WordFile, StopsAtAThousandWords) {
    std::string bytes;
    for (int i = 0; i < 1200; ++i)
        bytes += "w" + std::to_string(i) + "\n";
    Words words = readAll(bytes);
    ASSERT_EQ(words.size(), 1000u);
    EXPECT_EQ(words.back(), "w999");
}

// Once the table is full no later line can be drawn: the rest of the file stays unread.
TEST(WordFile, StopsReadingOnceTheTableIsFull) {
    ScratchDir dir;
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += "w" + std::to_string(i) + "\n";
    ASSERT_TRUE(badfiles::writeSparse("L_n.txt", bytes, LargestFile, "\nHaus\n"));
    ByteFile file = openWordFile("L_n.txt", {});
    WordTable table;
    std::uint16_t count = 0;
    ReadWordFile(file, table, count, {});
    ASSERT_EQ(count, 1000);
    EXPECT_EQ(table[1000], "w999");
    // What the reader left: all but the first buffer or so.
    std::uintmax_t left = 0;
    std::vector<char> buffer(1 << 20);
    for (std::size_t n; (n = file.read(buffer.data(), buffer.size())) > 0;)
        left += n;
    EXPECT_GT(left, LargestFile - 2 * BufferBytes);

    // A table already full opens the file and reads none of it.
    ByteFile again = openWordFile("L_n.txt", {});
    ReadWordFile(again, table, count, {});
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(again.read(buffer.data(), 8), 8u);
}

// The largest word file is read; one byte more is refused before any of it is, with its
// size rounded up so that it never reads as within the bound.
TEST(WordFile, RefusesAFileOverTheBound) {
    ScratchDir dir;
    ASSERT_TRUE(badfiles::writeSparse("L_n.txt", "Haus\n", LargestFile, "\nMaus\n"));
    {
        ByteFile file = openWordFile("L_n.txt", {});
        WordTable table;
        std::uint16_t count = 0;
        ReadWordFile(file, table, count, {});
        ASSERT_EQ(count, 2);
        EXPECT_EQ(table[2], "Maus");
    }
    // The size to the nearest tenth, but up where that would read as within the bound.
    const std::pair<std::uintmax_t, const char*> sizes[] = {
        {LargestFile + 1, "64.1 MB"},
        {LargestFile + (LargestFile >> 6), "65.0 MB"},
        {(std::uintmax_t{5} << 29) - 1, "2.5 GB"},
        {std::uintmax_t{8} << 30, "8.0 GB"},
        {(std::uintmax_t{1} << 40) + 6, "1.0 TB"},
    };
    for (const auto& [size, shown] : sizes) {
        ASSERT_TRUE(resizeSparse("L_n.txt", size));
        try {
            openWordFile("L_n.txt", {});
            ADD_FAILURE() << "no error at " << size << " bytes";
        } catch (const GameError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("L_n.txt is too large for a word file (") +
                                                 shown + "; at most 64 MB)");
        }
    }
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
                              "Too many levels of symbolic links"},
                    ErrorCase{"fifo",
                              [](const ScratchDir&) {
                                  SKIP_WITHOUT(SpecialFiles);
                                  ASSERT_TRUE(makeFifo("L_n.txt"));
                              },
                              "L_n.txt is not a regular file"},
                    ErrorCase{"link_to_a_device",
                              [](const ScratchDir& d) {
                                  SKIP_WITHOUT(SymbolicLinks);
                                  SKIP_WITHOUT(SpecialFiles);
                                  std::filesystem::create_symlink(endlessDevice(),
                                                                  d.path() / "L_n.txt");
                              },
                              "L_n.txt is not a regular file"}),
    RowName{});

// What is appended after the file was opened is not read: a writer that never stops
// cannot keep the load going.
TEST(WordFile, ReadsNoFurtherThanTheSizeAtOpening) {
    ScratchDir dir;
    dir.write("L_n.txt", "Haus\nMa");
    ByteFile file = openWordFile("L_n.txt", {});
    std::ofstream("L_n.txt", std::ios::app) << "us\nLaus\n";
    WordTable table;
    std::uint16_t count = 0;
    ReadWordFile(file, table, count, {});
    ASSERT_EQ(count, 2);
    EXPECT_EQ(table[2], "Ma");
}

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
