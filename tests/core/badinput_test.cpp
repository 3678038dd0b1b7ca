// Bad input of every kind, played through the window as a player would: pressing Start,
// leaving a length field, typing keys. A failure the game does not handle is caught here
// as the error dialog catches it; each row shows the messages the dialog showed and the
// state the game carried on from, which must be one its state table allows.

#include "errors.h"
#include "largefiles.h"
#include "modelkeyboard.h"
#include "quorbleform.h"
#include "scratchdir.h"
#include "stage.h"

#include "rowname.h"
#include "systemsupport.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

using namespace quorble;

namespace {

// The row of the state table the controls are in, or "none" when they fit no row.
std::string stateRow(const TQuorbleForm& f) {
    return stageName(stageOf(f));
}

// What a row shows: the dialog's messages and the state kept.
struct Outcome {
    std::vector<std::string> messages;
    std::string row;
    std::string shown; // the word field; "?" when the row does not fix it
    int wordCount = 0;
    unsigned long attempts = 0;
    std::string letters;

    std::string serialize() const {
        std::ostringstream out;
        out << messages.size() << '\n';
        for (const std::string& m : messages)
            out << m << '\n';
        out << row << '\n' << shown << '\n' << wordCount << '\n' << attempts << '\n' << letters;
        return out.str();
    }
    static Outcome parse(const std::string& text) {
        std::istringstream in(text);
        Outcome o;
        std::size_t n = 0;
        in >> n;
        in.ignore();
        for (std::size_t i = 0; i < n; ++i) {
            std::string m;
            std::getline(in, m);
            o.messages.push_back(m);
        }
        std::getline(in, o.row);
        std::getline(in, o.shown);
        in >> o.wordCount >> o.attempts;
        in.ignore();
        std::getline(in, o.letters);
        return o;
    }
};

// A game in a folder of its own; `act` runs one player action the way the window does,
// with a GameError shown and the game carrying on.
struct Game {
    Game() {
        form.FormCreate();
        form.Randomize(2024);
    }
    void act(const std::function<void()>& action) {
        try {
            action();
        } catch (const GameError& e) {
            messages.push_back(e.what());
            detail = e.detail();
        }
    }
    void start() {
        act([this] { click(form, form.ButtonStart); });
    }
    void type(const std::string& c) {
        act([&] { typeChar(form, c); });
    }
    // Pastes `text` into a length field and leaves it for the Start button.
    void pasteLength(Edit& field, const std::string& text) {
        act([&] {
            click(form, field);
            field.Text = text;
            form.mouseDown(form.ButtonStart); // the field loses the focus: editing done
        });
    }
    // Solve, the answer into the field, Check.
    void answer(const std::string& text) {
        act([&] {
            click(form, form.ButtonSolve);
            form.WordToGuess.Text = text;
            click(form, form.ButtonSolve);
        });
    }
    Outcome outcome() const {
        if (child)
            return *child;
        return Outcome{messages,       stateRow(form),    form.WordToGuess.Text,
                       form.WordCount, form.AttemptCount, form.Letters.Text};
    }

    ScratchDir dir;
    TQuorbleForm form;
    std::vector<std::string> messages;
    std::string detail;           // what the last dialog said below its message
    std::optional<Outcome> child; // the outcome of a row played where the file is unreadable
};

// A game's outcome and its last dialog's detail, as a child process hands them back.
std::string record(const Game& g) {
    return std::to_string(g.detail.size()) + "\n" + g.detail + g.outcome().serialize();
}
void restore(Game& g, const std::string& text) {
    const std::size_t cut = text.find('\n');
    const std::size_t size = std::stoul(text.substr(0, cut));
    g.detail = text.substr(cut + 1, size);
    g.child = Outcome::parse(text.substr(cut + 1 + size));
}

// Plays `play` in a fresh game where the word file exists but may not be read.
// Returns false when the file cannot be made unreadable for the player.
bool playWhileUnreadable(Game& g, const std::function<void(Game&)>& play) {
    const std::optional<std::string> result = withFileUnreadable(g.dir.path() / "L_n.txt", [&] {
        Game fresh; // a new game, started by a player who may not read the file
        fresh.form.Randomize(2024);
        std::filesystem::current_path(g.dir.path());
        play(fresh);
        return fresh.outcome().serialize();
    });
    if (!result)
        return false;
    g.child = Outcome::parse(*result);
    return true;
}

// Plays `play` in a fresh game, started by a player who may not search `folder`.
// Returns false when the folder cannot be locked for the player.
bool playWhileLocked(Game& g, const std::filesystem::path& folder,
                     const std::function<void(Game&)>& play) {
    const std::optional<std::string> result = withFolderLocked(folder, [&] {
        Game fresh;
        fresh.form.Randomize(2024);
        std::filesystem::current_path(g.dir.path());
        play(fresh);
        return record(fresh);
    });
    if (!result)
        return false;
    restore(g, *result);
    return true;
}

// Plays `play` in a child process that must be done within a minute.
BoundedRun playBounded(Game& g, const std::function<void(Game&)>& play) {
    return runBounded(
        [&] {
            play(g);
            return g.outcome().serialize();
        },
        std::chrono::seconds(60));
}

// Plays `play` bounded as above, and its memory may grow by at most 512 KiB more than
// it grows when Start loads an empty file, or fails on a missing one (whichever is more:
// an error's first unwinding touches pages of its own). The reader holds a 64 KiB buffer
// and one line of at most 4 KiB; the rest is slack for a loaded machine and the
// sanitizers. A load that hangs or grows with the file fails here instead of freezing
// the suite.
void withinBounds(Game& g, const std::function<void(Game&)>& play) {
    static const long emptyFileGrowth = [] {
        long most = -1;
        for (bool present : {true, false}) {
            Game empty;
            if (present)
                empty.dir.write("L_n.txt", "");
            most = std::max(most, playBounded(empty, [](Game& c) { c.start(); }).peakGrowthKiB);
        }
        return most;
    }();
    ASSERT_GE(emptyFileGrowth, 0);
    BoundedRun b = playBounded(g, play);
    ASSERT_TRUE(b.finished) << "not done within a minute";
    std::printf("    %s: %.2f s, peak memory up %ld KiB (empty or missing file: %ld KiB)\n",
                testing::UnitTest::GetInstance()->current_test_info()->name(), b.seconds,
                b.peakGrowthKiB, emptyFileGrowth);
    EXPECT_LE(b.peakGrowthKiB, emptyFileGrowth + 512);
    g.child = Outcome::parse(b.result);
}

std::string lines(std::size_t n) {
    std::string bytes;
    for (std::size_t i = 0; i < n; ++i)
        bytes += "w" + std::to_string(i) + "\n";
    return bytes;
}

const std::string TenMegabytes(10 * 1024 * 1024, 'x');

// The folders the dialog names when none has the word file, and why each one was passed
// over, as the rows below expect it.
std::string noneOf(const std::vector<std::string>& folders) {
    std::string text = "The word file L_n.txt is in none of these folders:";
    for (const std::string& folder : folders)
        text += "\n" + folder;
    return text;
}

// `text` in UTF-16 with its byte-order mark, as Notepad saves "Unicode" (little-endian)
// and "Unicode big endian".
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : text) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// A file far too large for a word file is refused before it is read: held to the time and
// memory bounds where the system gives them, else played here (the refusal reads nothing).
void refusedWithinBounds(Game& g, const std::function<void(Game&)>& play) {
    if (whyUnsupported(SystemFeature::BoundedChild) == nullptr)
        withinBounds(g, play);
    else
        play(g);
}

} // namespace

struct BadInput {
    const char* name;
    std::function<void(Game&)> play;
    Outcome expected;
    std::function<void(const Game&)> more = nullptr; // what else the row shows
};

class BadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, ShowsTheMessageAndKeepsAnAllowedState) {
    const BadInput& row = GetParam();
    Game g;
    row.play(g);
    if (HasFatalFailure() || IsSkipped())
        return;
    const Outcome got = g.outcome();
    EXPECT_EQ(got.messages, row.expected.messages);
    EXPECT_EQ(got.row, row.expected.row);
    if (row.expected.shown != "?") {
        EXPECT_EQ(got.shown, row.expected.shown);
    }
    EXPECT_EQ(got.wordCount, row.expected.wordCount);
    EXPECT_EQ(got.attempts, row.expected.attempts);
    EXPECT_EQ(got.letters, row.expected.letters);
    if (row.more)
        row.more(g);
}

namespace {

std::string controlBytes() {
    std::string list;
    for (int b = 1; b <= 31; ++b)
        list += std::string(1, static_cast<char>(b)) + " ";
    return list + "\x7F ";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, BadInputTest,
    testing::Values(
        // --- word files that cannot be read: the press ends, the game waits as before ---
        BadInput{"missing_file",
                 [](Game& g) { g.start(); },
                 {{"File not found"}, "waiting", "", 0, 0, ""},
                 [](const Game& g) {
                     EXPECT_EQ(g.form.LabelWord.Caption, "Word to guess:");
                     EXPECT_TRUE(g.form.WordToGuess.ReadOnly);
                 }},
        BadInput{"folder_named_like_a_word_file",
                 [](Game& g) {
                     std::filesystem::create_directory(g.dir.path() / "L_n.txt");
                     g.start();
                     g.start(); // the next press tries again and fails the same way
                 },
                 {{"Access denied", "Access denied"}, "waiting", "", 0, 0, ""}},
        BadInput{"file_the_player_may_not_read",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\n");
                     if (!playWhileUnreadable(g, [](Game& other) { other.start(); }))
                         GTEST_SKIP() << "no other user to play as, or the file stays readable";
                 },
                 {{"Access denied"}, "waiting", "", 0, 0, ""}},
        BadInput{"too_many_open_files_then_carry_on",
                 [](Game& g) {
                     SKIP_WITHOUT(FileLimit);
                     g.dir.write("L_n.txt", "Haus\n");
                     {
                         // The same press once in another game while descriptors are left:
                         // the sanitizers check a call's object type once and need a
                         // descriptor for that check, but none is left in the row below.
                         Game warm;
                         warm.start();
                     }
                     withNoFileLeftToOpen([&] { g.start(); });
                     EXPECT_EQ(stateRow(g.form), "waiting");
                     g.start(); // with descriptors back the same press works
                 },
                 {{"Too many open files"}, "word open", "----", 1, 0, ""}},
        // --- word files with odd bytes: read byte for byte, played as any other ---
        BadInput{"binary_file",
                 [](Game& g) {
                     g.dir.write("L_n.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
                     g.start();
                     // Not UTF-8, so read as Windows-1252: the first byte is the per mille sign.
                     for (const char* c : {"p", "n", "g", "\xE2\x80\xB0"})
                         g.type(c);
                 },
                 {{}, "word solved", "\xE2\x80\xB0PNG", 1, 4, "p n g \xE2\x80\xB0 "}},
        // A line holding a control character is no word: the field would end it at a NUL,
        // draw an escape raw and a screen reader would read it cut short.
        BadInput{"nul_esc_del_lines_passed_over",
                 [](Game& g) {
                     g.dir.write("L_n.txt",
                                 std::string("Ha\0us\n\0\nE\x1B[0m\nDe\x7Fl\nHaus\n", 24));
                     g.pasteLength(g.form.WordLengthMin, "1");
                     g.start();
                     for (const char* c : {"h", "a", "u", "s"})
                         g.type(c);
                 },
                 {{}, "word solved", "Haus", 1, 4, "h a u s "}},
        BadInput{"invalid_utf8",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "\xC3(\xFF\xFE\n");
                     g.start();
                     g.type("\xC3\x83"); // read as Windows-1252: the bytes are \u00C3(\u00FF\u00FE
                     g.type("\xC3\xBF");
                     g.answer("\xC3\x83(\xC3\xBF\xC3\xBE");
                 },
                 {{}, "word solved", "\xC3\x83(\xC3\xBF\xC3\xBE", 1, 3, "\xC3\x83 \xC3\xBF "}},
        // Lists saved by Notepad as "Unicode" and "Unicode big endian", played to the end.
        BadInput{"utf16_little_endian_list",
                 [](Game& g) {
                     g.dir.write("L_n.txt", utf16(u"Gr\u00E4ns\r\n", false));
                     g.start();
                     for (const char* c : {"g", "r", "\xC3\xA4", "n", "s"})
                         g.type(c);
                 },
                 {{}, "word solved", "Gr\xC3\xA4ns", 1, 5, "g r \xC3\xA4 n s "}},
        BadInput{"utf16_big_endian_list",
                 [](Game& g) {
                     g.dir.write("L_n.txt", utf16(u"\u00C4\U0001F600ppel\r\n", true));
                     g.start();
                     for (const char* c : {"\xC3\x84", "\xF0\x9F\x98\x80", "p", "e", "l"})
                         g.type(c);
                 },
                 {{},
                  "word solved",
                  "\xC3\x84\xF0\x9F\x98\x80ppel",
                  1,
                  5,
                  "\xC3\x84 \xF0\x9F\x98\x80 p e l "}},
        // A line with a character lost in decoding is no word, and a mark inside the file
        // (two lists joined) is no letter: only what can be typed is drawn.
        BadInput{"utf16_lost_character_and_inner_mark",
                 [](Game& g) {
                     g.dir.write("L_n.txt", utf16(u"Maus\xD800\r\n\uFEFFHaus\r\n", false) + "x");
                     g.start();
                     for (const char* c : {"h", "a", "u", "s"})
                         g.type(c);
                 },
                 {{}, "word solved", "Haus", 1, 4, "h a u s "}},
        BadInput{"ten_megabyte_line_filtered_out",
                 [](Game& g) {
                     g.dir.write("L_n.txt", TenMegabytes + "\nEi\n");
                     g.pasteLength(g.form.WordLengthMax, "3");
                     g.start();
                 },
                 {{}, "word open", "--", 1, 0, ""},
                 [](const Game& g) { EXPECT_EQ(g.form.CurrentWord, "Ei"); }},
        BadInput{"ten_megabyte_line_passed_over",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Ei\n" + TenMegabytes + "\n");
                     g.start();
                 },
                 {{}, "word open", "--", 1, 0, ""},
                 [](const Game& g) { EXPECT_EQ(g.form.CurrentWord, "Ei"); }},
        BadInput{"a_million_lines",
                 [](Game& g) {
                     g.dir.write("L_n.txt", lines(1000000));
                     g.start();
                 },
                 {{}, "word open", "?", 1000, 0, ""},
                 [](const Game& g) {
                     EXPECT_EQ(g.form.LabelWord.Caption, "Word to guess [1000]");
                     EXPECT_EQ(g.form.WordsLeft, 999);
                     EXPECT_TRUE(g.form.WordList[1000] == "w999" || g.form.CurrentWord == "w999");
                 }},
        BadInput{"lone_cr_ends",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\rHaus\r");
                     g.start();
                     g.type("h");
                     g.type("a");
                     g.type("u");
                     g.type("s"); // no CR was left in the word to be found
                 },
                 {{}, "word solved", "Haus", 2, 4, "h a u s "}},
        BadInput{"byte_26_first",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "\x1AHaus\n");
                     g.start();
                 },
                 {{}, "waiting", "No words found!", 0, 0, ""},
                 [](const Game& g) { EXPECT_EQ(g.form.WordToGuess.Font.Color, clRed); }},
        BadInput{"bom_only",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "\xEF\xBB\xBF");
                     g.start();
                 },
                 {{}, "waiting", "No words found!", 0, 0, ""}},
        // --- files that once hung the game or held gigabytes, each played in a child
        // process held to a time limit and to its memory at the start of the press ---
        BadInput{"fifo_named_like_a_word_file",
                 [](Game& g) {
                     SKIP_WITHOUT(SpecialFiles);
                     SKIP_WITHOUT(BoundedChild);
                     SKIP_WITHOUT(GrowingOnceOpened);
                     ASSERT_TRUE(makeFifo("L_n.txt"));
                     // Its kind is known before it is opened: it is never opened at all.
                     EXPECT_FALSE(openedDuring(
                         "L_n.txt", [&] { withinBounds(g, [](Game& c) { c.start(); }); }));
                 },
                 {{"L_n.txt is not a regular file"}, "waiting", "", 0, 0, ""}},
        BadInput{"link_to_a_fifo_not_opened",
                 [](Game& g) {
                     SKIP_WITHOUT(SymbolicLinks);
                     SKIP_WITHOUT(SpecialFiles);
                     SKIP_WITHOUT(BoundedChild);
                     SKIP_WITHOUT(GrowingOnceOpened);
                     std::filesystem::create_directory("elsewhere");
                     ASSERT_TRUE(makeFifo("elsewhere/pipe"));
                     std::filesystem::create_symlink("elsewhere/pipe", "L_n.txt");
                     EXPECT_FALSE(openedDuring(
                         "elsewhere/pipe", [&] { withinBounds(g, [](Game& c) { c.start(); }); }));
                 },
                 {{"L_n.txt is not a regular file"}, "waiting", "", 0, 0, ""}},
        BadInput{"fifo_swapped_in_between_two_games",
                 [](Game& g) {
                     SKIP_WITHOUT(SpecialFiles);
                     SKIP_WITHOUT(BoundedChild);
                     g.dir.write("L_n.txt", "Haus\nMaus\n");
                     g.start();
                     g.answer(g.form.CurrentWord);
                     std::filesystem::remove("L_n.txt");
                     ASSERT_TRUE(makeFifo("L_n.txt"));
                     g.act([&] { g.form.chooseMenu(g.form.GameNew); });
                     withinBounds(g, [](Game& c) { c.start(); });
                 },
                 {{"L_n.txt is not a regular file"}, "waiting", "", 2, 1, ""}},
        BadInput{"link_to_dev_zero",
                 [](Game& g) {
                     SKIP_WITHOUT(SymbolicLinks);
                     SKIP_WITHOUT(SpecialFiles);
                     SKIP_WITHOUT(BoundedChild);
                     std::filesystem::create_symlink(endlessDevice(), "L_n.txt");
                     withinBounds(g, [](Game& c) { c.start(); });
                 },
                 {{"L_n.txt is not a regular file"}, "waiting", "", 0, 0, ""}},
        BadInput{"sparse_file_of_two_gigabytes",
                 [](Game& g) {
                     ASSERT_TRUE(badfiles::writeSparse("L_n.txt", "Ei\n", std::uintmax_t{2} << 30,
                                                       "\nHaus\n"));
                     refusedWithinBounds(g, [](Game& c) {
                         c.pasteLength(c.form.WordLengthMax, "12");
                         c.start();
                     });
                 },
                 {{"L_n.txt is too large for a word file (2.0 GB; at most 64 MB)"},
                  "waiting",
                  "",
                  0,
                  0,
                  ""}},
        // A terabyte takes no disk as a hole: read at the speed of the disk cache it would
        // keep the window from answering for half an hour.
        BadInput{"sparse_file_of_a_terabyte",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Ei\n");
                     ASSERT_TRUE(resizeSparse("L_n.txt", (std::uintmax_t{1} << 40) - 6));
                     std::ofstream("L_n.txt", std::ios::binary | std::ios::app) << "\nHaus\n";
                     refusedWithinBounds(g, [](Game& c) { c.start(); });
                 },
                 {{"L_n.txt is too large for a word file (1.0 TB; at most 64 MB)"},
                  "waiting",
                  "",
                  0,
                  0,
                  ""}},
        // Too large in a word folder: the message names where it lies.
        BadInput{"sparse_file_too_large_in_a_word_folder",
                 [](Game& g) {
                     std::filesystem::create_directory("words");
                     ASSERT_TRUE(badfiles::writeSparse("words/L_n.txt", "Ei\n",
                                                       (std::uintmax_t{64} << 20) + 1, ""));
                     g.form.WordFolders = {(g.dir.path() / "words").string()};
                     g.start();
                     ASSERT_EQ(g.messages.size(), 1u);
                     // The file's path, made comparable.
                     const std::string path = (g.dir.path() / "words" / "L_n.txt").string();
                     ASSERT_EQ(g.messages[0].rfind(path, 0), 0u);
                     g.messages[0].replace(0, path.size(), "<words>/L_n.txt");
                 },
                 {{"<words>/L_n.txt is too large for a word file (64.1 MB; at most 64 MB)"},
                  "waiting",
                  "",
                  0,
                  0,
                  ""}},
        BadInput{"line_of_60_megabytes",
                 [](Game& g) {
                     SKIP_WITHOUT(BoundedChild);
                     ASSERT_TRUE(
                         badfiles::writeLongLine("L_n.txt", "Ei\n", 60u << 20, 'x', "\nHaus\n"));
                     withinBounds(g, [](Game& c) { c.start(); });
                 },
                 {{}, "word open", "?", 2, 0, ""}},
        BadInput{"file_growing_without_end",
                 [](Game& g) {
                     SKIP_WITHOUT(BoundedChild);
                     SKIP_WITHOUT(GrowingOnceOpened);
                     // Just under the largest word file, so the writer is at work long
                     // before the end: a reader that follows it would read a terabyte.
                     ASSERT_TRUE(
                         badfiles::writeSparse("L_n.txt", "Haus\n", std::uintmax_t{60} << 20, ""));
                     whileGrowingOnceOpened("L_n.txt",
                                            [&] { withinBounds(g, [](Game& c) { c.start(); }); });
                 },
                 {{}, "word open", "----", 1, 0, ""}},
        BadInput{"socket_named_like_a_word_file",
                 [](Game& g) {
                     SKIP_WITHOUT(SocketFiles);
                     ASSERT_TRUE(makeSocket("L_n.txt"));
                     g.start();
                 },
                 {{"L_n.txt is not a regular file"}, "waiting", "", 0, 0, ""}},
        // --- word folders that cannot be searched: passed over, named with why ---
        BadInput{"folders_that_cannot_be_searched",
                 [](Game& g) {
                     SKIP_WITHOUT(LockedFolders);
                     SKIP_WITHOUT(SymbolicLinks);
                     const std::filesystem::path root = g.dir.path();
                     std::filesystem::create_directory(root / "locked");
                     g.dir.write("plain", "Haus\n"); // a file where a folder should be
                     std::filesystem::create_directory_symlink(root / "loop", root / "loop");
                     std::filesystem::create_directory(root / "shared");
                     g.dir.write("shared/L_n.txt", "Haus\n");
                     const std::vector<std::string> folders{
                         (root / "locked").string(), (root / "plain").string(),
                         (root / "loop").string(), (root / "shared").string()};
                     if (!playWhileLocked(g, root / "locked", [&](Game& other) {
                             other.form.WordFolders = {folders[0], folders[1], folders[2]};
                             other.start(); // none has the file
                             other.form.WordFolders = folders;
                             other.start(); // the last one has it
                         }))
                         GTEST_SKIP() << "no other user to play as, or the folder stays open";
                 },
                 {{"File not found"}, "word open", "----", 1, 0, ""},
                 [](const Game& g) {
                     const std::filesystem::path root = g.dir.path();
                     const std::string& detail = g.detail;
                     std::printf("    the dialog's detail:\n%s\n", detail.c_str());
                     EXPECT_EQ(detail, noneOf({root.string(),
                                               (root / "locked").string() + " (Access denied)",
                                               (root / "plain").string() + " (Invalid filename)",
                                               (root / "loop").string() +
                                                   " (Too many levels of symbolic links)"}));
                 }},
        // A folder that is not there is named without a reason, as no folder on the way is
        // wrong; one with a file on the way is not a folder.
        BadInput{"folders_that_do_not_exist",
                 [](Game& g) {
                     g.dir.write("plain", "Haus\n");
                     const std::filesystem::path root = g.dir.path();
                     g.form.WordFolders = {(root / "missing").string(),
                                           (root / "missing" / "words").string(),
                                           (root / "plain" / "words").string()};
                     g.start();
                 },
                 {{"File not found"}, "waiting", "", 0, 0, ""},
                 [](const Game& g) {
                     const std::filesystem::path root = g.dir.path();
                     EXPECT_EQ(g.detail, noneOf({root.string(), (root / "missing").string(),
                                                 (root / "missing" / "words").string(),
                                                 (root / "plain" / "words").string() +
                                                     " (Invalid filename)"}));
                 }},
        BadInput{"folder_name_too_long",
                 [](Game& g) {
                     std::filesystem::create_directory("shared");
                     g.dir.write("shared/L_n.txt", "Haus\n");
                     const std::string tooLong = (g.dir.path() / std::string(5000, 'q')).string();
                     g.form.WordFolders = {tooLong};
                     g.start();
                     EXPECT_EQ(g.detail,
                               noneOf({g.dir.path().string(), tooLong + " (Invalid filename)"}));
                     g.form.WordFolders.push_back((g.dir.path() / "shared").string());
                     g.start();
                 },
                 {{"File not found"}, "word open", "----", 1, 0, ""}},
        // The environment may list thousands of folders: the dialog names the first 20
        // searched and counts the rest, and the search is done in a moment.
        BadInput{"ten_thousand_folders_summed_up",
                 [](Game& g) {
                     std::vector<std::string> folders;
                     for (int n = 0; n < 10000; ++n)
                         folders.push_back((g.dir.path() / ("data" + std::to_string(n))).string());
                     g.form.WordFolders = folders;
                     const auto begin = std::chrono::steady_clock::now();
                     g.start();
                     std::printf(
                         "    %zu folders searched in %.3f s\n", folders.size() + 1,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - begin)
                             .count());
                     std::vector<std::string> named{g.dir.path().string()};
                     named.insert(named.end(), folders.begin(), folders.begin() + 19);
                     // Windows names a folder that is not there with its reason.
                     std::string detail = g.detail;
                     for (std::size_t at;
                          (at = detail.find(" (Invalid filename)")) != std::string::npos;)
                         detail.erase(at, 19);
                     EXPECT_EQ(detail, noneOf(named) + "\nand 9,981 more folders");
                 },
                 {{"File not found"}, "waiting", "", 0, 0, ""}},
        BadInput{"twenty_and_twenty_one_folders",
                 [](Game& g) {
                     std::vector<std::string> folders;
                     for (int n = 0; n < 20; ++n) {
                         folders.push_back((g.dir.path() / ("data" + std::to_string(n))).string());
                         std::filesystem::create_directory(folders.back());
                     }
                     g.form.WordFolders.assign(folders.begin(), folders.begin() + 19);
                     g.start(); // with the current folder, twenty: all named
                     std::vector<std::string> named{g.dir.path().string()};
                     named.insert(named.end(), folders.begin(), folders.begin() + 19);
                     EXPECT_EQ(g.detail, noneOf(named));
                     g.form.WordFolders = folders;
                     g.start();
                     EXPECT_EQ(g.detail, noneOf(named) + "\nand 1 more folder");
                 },
                 {{"File not found", "File not found"}, "waiting", "", 0, 0, ""}},
        // A file found but unreadable still ends the search, naming its path.
        BadInput{"unreadable_file_in_a_word_folder_ends_the_search",
                 [](Game& g) {
                     std::filesystem::create_directory("first");
                     std::filesystem::create_directory("second");
                     g.dir.write("first/L_n.txt", "Haus\n");
                     g.dir.write("second/L_n.txt", "Maus\n");
                     const std::filesystem::path root = g.dir.path();
                     const std::optional<std::string> result =
                         withFileUnreadable(root / "first" / "L_n.txt", [&] {
                             Game fresh;
                             std::filesystem::current_path(root);
                             fresh.form.WordFolders = {(root / "first").string(),
                                                       (root / "second").string()};
                             fresh.start();
                             return record(fresh);
                         });
                     if (!result)
                         GTEST_SKIP() << "no other user to play as, or the file stays readable";
                     restore(g, *result);
                 },
                 {{"Access denied"}, "waiting", "", 0, 0, ""},
                 [](const Game& g) {
                     EXPECT_EQ(g.detail, "The word file " +
                                             (g.dir.path() / "first" / "L_n.txt").string() +
                                             " could not be opened.");
                 }},
        // --- length fields: pasted text, read when the field is left ---
        BadInput{"length_leading_blank",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\nH\xC3\xA4uschen\n");
                     g.pasteLength(g.form.WordLengthMin, " 5");
                     g.start();
                 },
                 {{}, "word open", "--------", 1, 0, ""},
                 [](const Game& g) { EXPECT_EQ(g.form.WordLengthMin.Text, "5"); }},
        BadInput{"length_plus_sign",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\nH\xC3\xA4uschen\n");
                     g.pasteLength(g.form.WordLengthMax, "+7");
                     g.start();
                 },
                 {{}, "word open", "----", 1, 0, ""},
                 [](const Game& g) { EXPECT_EQ(g.form.WordLengthMax.Text, "7"); }},
        BadInput{"length_99",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\n");
                     g.pasteLength(g.form.WordLengthMin, "99");
                     g.start();
                 },
                 {{}, "waiting", "No words found!", 0, 0, ""},
                 [](const Game& g) { EXPECT_EQ(g.form.MinLength, 99); }},
        BadInput{"length_refused_then_start",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Ei\nHaus\n");
                     g.pasteLength(g.form.WordLengthMin, "3");
                     g.pasteLength(g.form.WordLengthMin, "5 "); // refused: Minimum stays 3
                     g.start();
                 },
                 {{"\"5 \" is an invalid integer"}, "word open", "----", 1, 0, ""},
                 [](const Game& g) { EXPECT_EQ(g.form.WordLengthMin.Text, "3"); }},
        // --- typed keys while a word is open ---
        BadInput{"three_byte_character_not_in_the_word",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\n");
                     g.start();
                     g.type("\xE2\x82\xAC"); // the euro sign
                     g.type("\xE2\x82\xAC");
                 },
                 {{}, "word open", "----", 1, 2, "\xE2\x82\xAC "}},
        BadInput{"control_bytes_count_once_each",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\n");
                     g.start();
                     for (int round = 0; round < 2; ++round) {
                         for (int b = 1; b <= 31; ++b)
                             g.type(std::string(1, static_cast<char>(b)));
                         g.type("\x7F");
                     }
                 },
                 {{}, "word open", "----", 1, 64, controlBytes()}},
        BadInput{"backspace_and_escape_while_guessing",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\n");
                     g.start();
                     g.type("a");
                     g.act([&] { pressKey(g.form, Key::Backspace); });
                     g.act([&] { pressKey(g.form, Key::Escape); });
                 },
                 {{}, "word open", "-a--", 1, 3, "a \b \x1b "}},
        BadInput{"control_bytes_backspace_escape_in_the_answer",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\n");
                     g.start();
                     g.act([&] { click(g.form, g.form.ButtonSolve); });
                     g.act([&] { g.form.WordToGuess.Text = "Hausx"; });
                     for (int b = 1; b <= 31; ++b)
                         if (b != 8)
                             g.type(std::string(1, static_cast<char>(b)));
                     g.type("\x7F");
                     g.act([&] { pressKey(g.form, Key::Escape); });
                     g.act([&] { pressKey(g.form, Key::Backspace); }); // takes the x
                     g.act([&] { click(g.form, g.form.ButtonSolve); });
                 },
                 {{}, "word solved", "Haus", 1, 1, ""}},
        // --- the word file edited while the game runs ---
        BadInput{"word_file_changed_between_two_games",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\n");
                     g.start();
                     g.answer("haus");
                     g.dir.write("L_n.txt", "Maus\nMaus\n");
                     g.start(); // Next draws from the table as loaded
                     EXPECT_EQ(g.form.WordToGuess.Text, "All words done!");
                     g.act([&] { g.form.chooseMenu(g.form.GameNew); });
                     g.start(); // a new game reads the file as it is now
                 },
                 {{}, "word open", "----", 2, 0, ""},
                 [](const Game& g) {
                     EXPECT_EQ(g.form.CurrentWord, "Maus");
                     EXPECT_EQ(g.form.LabelWord.Caption, "Word to guess [2]");
                 }},
        BadInput{"word_file_removed_between_two_games",
                 [](Game& g) {
                     g.dir.write("L_n.txt", "Haus\nMaus\n");
                     g.start();
                     g.answer(g.form.CurrentWord);
                     std::filesystem::remove(g.dir.path() / "L_n.txt");
                     g.act([&] { g.form.chooseMenu(g.form.GameNew); });
                     g.start();
                 },
                 {{"File not found"}, "waiting", "", 2, 1, ""},
                 [](const Game& g) { EXPECT_EQ(g.form.WordsLeft, 1); }}),
    RowName{});
