#pragma once

#include "bytefile.h"

#include <array>
#include <cstdint>
#include <string>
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
// in each of `folders` in turn. A folder that cannot be searched is passed over; a file
// that is found but cannot be opened, is no regular file or is too large for a word file
// ends the search. Throws GameError with the player's message; when no folder has the
// file, its detail names the first 20 folders searched, and why one could not be searched,
// and counts the others.
ByteFile openWordFile(const std::string& fileName, const std::vector<std::string>& folders);

// Appends the words of one word file that `filter` accepts to `list` after entry `count`,
// raising `count` for each, until the table is full. Throws GameError on failure; the
// words stored before it stay.
void ReadWordFile(ByteFile& file, WordTable& list, std::uint16_t& count, LengthFilter filter);

} // namespace quorble
