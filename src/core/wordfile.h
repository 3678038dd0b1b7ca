#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorble {

constexpr std::uint16_t WordListSize = 1000;

// The loaded words, numbered 1 to 1000 in load order. An emptied entry is a word drawn.
class WordTable {
public:
    std::string& operator[](std::size_t n) { return entries_.at(n - 1); }
    const std::string& operator[](std::size_t n) const { return entries_.at(n - 1); }

private:
    std::array<std::string, WordListSize> entries_;
};

// A word of n letters is taken when MaxLength is 0 and n >= MinLength,
// or when MinLength <= n <= MaxLength.
struct LengthFilter {
    int MinLength = 0;
    int MaxLength = 0;
    bool accepts(std::size_t letters) const;
};

// Language code ("E", "F", "G", "L") + "_" + class letter ("n", "v", "a") + ".txt".
std::string wordFileName(char language, char wordClass);

// The player's message for a failed open or read with the given errno.
std::string ioErrorMessage(int error);

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens the word file by its name in the current directory; only when it is not there,
// in each of `folders` in turn. Throws GameError with the player's message.
FilePtr openWordFile(const std::string& fileName, const std::vector<std::string>& folders);

// Reads a word file as a stream through a fixed buffer. Line ends are LF, CR or CR LF in
// any mix; the byte 26 ends the data; a byte-order mark at the very start is skipped. As
// empty lines are skipped, the lines that matter are exactly the runs of bytes between
// line-end bytes, and that is how the reader finds them: it looks for the line-end bytes
// many at a time, so a line the filter rejects costs little more than that search.
class WordFileReader {
public:
    explicit WordFileReader(std::FILE* file);

    // The next non-empty line that `filter` accepts, valid until the next call; false once
    // the data is used up. Throws GameError when reading fails.
    bool nextWord(std::string_view& word, LengthFilter filter);

private:
    bool refill();
    bool findLineEnd(std::size_t& at);
    void carry(std::size_t from, std::size_t to, std::size_t letterLimit);
    bool takeCarried(std::string_view& word, LengthFilter filter);

    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;        // where the next line starts
    std::size_t end_ = 0;        // bytes in the buffer
    std::size_t nextBlock_ = 0;  // the next block of the buffer to search for line ends
    std::size_t block_ = 0;      // the block `lineEnds_` describes
    std::uint64_t lineEnds_ = 0; // its line-end bytes not yet reached, one bit per byte
    bool ended_ = false;
    // A line that runs on past the buffer: its bytes so far, unless it is already known to
    // be rejected, and its letter count.
    bool carrying_ = false;
    bool carriedRejected_ = false;
    std::size_t carriedLetters_ = 0;
    std::size_t carriedOwed_ = 0; // bytes still owed to a character cut by the buffer end
    std::string line_;
};

// On x86-64 the reader looks for line ends with AVX2 when the CPU has it. Passing false
// makes it use the search every x86-64 CPU has, so that tests cover both on any machine;
// true goes back to the default.
void allowAvx2LineSearch(bool allowed);

// Appends the lines of one word file that `filter` accepts to `list` after entry `count`,
// raising `count` for each, until the table is full. Throws GameError on failure; the
// words stored before it stay.
void ReadWordFile(std::FILE* file, WordTable& list, std::uint16_t& count, LengthFilter filter);

} // namespace quorble
