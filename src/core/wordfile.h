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

// Reads a word file as a stream through a fixed buffer, line by line. Line ends are LF,
// CR or CR LF in any mix; the byte 26 ends the data; a byte-order mark at the very start
// is skipped.
class WordFileReader {
public:
    explicit WordFileReader(std::FILE* file);

    struct Line {
        std::string_view text; // valid until the next call; empty when tooLong
        std::size_t letters = 0;
        bool tooLong = false; // more than the limit's letters: its bytes were skipped
    };
    // The next line, empty lines included; false once the data is used up. Letters past
    // `letterLimit` are not counted and the rest of such a line is only scanned.
    bool next(Line& line, std::size_t letterLimit);

private:
    int peek();
    void refill();

    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::string line_;
};

// Appends the lines of one word file that `filter` accepts to `list` after entry `count`,
// raising `count` for each, until the table is full. Throws GameError on failure; the
// words stored before it stay.
void ReadWordFile(std::FILE* file, WordTable& list, std::uint16_t& count, LengthFilter filter);

} // namespace quorble
