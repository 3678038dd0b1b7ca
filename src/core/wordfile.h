#pragma once

#include "bytefile.h"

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

// Opens the word file by its name in the current directory; only when it is not there,
// in each of `folders` in turn. Throws GameError with the player's message.
ByteFile openWordFile(const std::string& fileName, const std::vector<std::string>& folders);

// Where a WordFileReader stands in its buffer. The buffer is looked at in blocks of 64
// bytes, each described by bit masks with one bit per byte.
struct WordScan {
    std::size_t pos = 0;       // where the next line starts
    std::size_t block = 0;     // the block being looked at
    std::size_t nextBlock = 0; // the next block to look at
    std::uint64_t ends = 0;    // its line ends still to visit one by one
    std::uint64_t letters = 0; // the bytes that begin a letter, when the block is plain
    std::uint64_t leadOut = 0; // 1 when its last byte is the lead byte of a character
    bool plain = false;        // holds only ASCII and whole two-byte characters, no 26
    bool visiting = false;     // its line ends are being visited one by one
    bool counting = true;      // lettersBefore counts the letters from pos up to the block
    std::size_t lettersBefore = 0;
    bool ended = false; // the byte 26 was reached
};

// Reads a word file as a stream through a fixed buffer. Line ends are LF, CR or CR LF in
// any mix; the byte 26 ends the data; a byte-order mark at the very start is skipped. As
// empty lines are skipped, the lines that matter are exactly the runs of bytes between
// line-end bytes, and that is how the reader finds them: it looks at 64 bytes at a time
// as bit masks (line ends, letters), and where the masks show that the filter rejects
// every line ending in them it passes over them at once, so a rejected line costs little
// more than the search for its end.
class WordFileReader {
public:
    explicit WordFileReader(ByteFile& file);
    ~WordFileReader();
    WordFileReader(const WordFileReader&) = delete;
    WordFileReader& operator=(const WordFileReader&) = delete;

    // The next non-empty line that `filter` accepts, valid until the next call; false once
    // the data is used up. Throws GameError when reading fails.
    bool nextWord(std::string_view& word, LengthFilter filter);

private:
    bool refill();
    bool findLineEnd(std::size_t& at);
    void carry(std::size_t from, std::size_t to, std::size_t letterLimit);
    bool takeCarried(std::string_view& word, LengthFilter filter);

    struct Buffer;

    ByteFile& file_;
    std::unique_ptr<Buffer> buffer_;
    char* data_;          // the bytes of buffer_
    std::size_t end_ = 0; // bytes in the buffer
    WordScan scan_;
    // A line that runs on past the buffer: its bytes so far, unless it is already known to
    // be rejected, and its letter count.
    bool carrying_ = false;
    bool carriedRejected_ = false;
    std::size_t carriedLetters_ = 0;
    std::size_t carriedOwed_ = 0; // bytes still owed to a character cut by the buffer end
    std::string line_;
};

// On x86-64 the reader builds its block masks with AVX2 (and the bit instructions that
// come with it) when the CPU has them. Passing false makes it use SSE2, which every x86-64
// CPU has, so that tests cover both on any machine; true goes back to the default.
void allowAvx2LineSearch(bool allowed);

// Appends the lines of one word file that `filter` accepts to `list` after entry `count`,
// raising `count` for each, until the table is full. Throws GameError on failure; the
// words stored before it stay.
void ReadWordFile(ByteFile& file, WordTable& list, std::uint16_t& count, LengthFilter filter);

} // namespace quorble
