#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorble {

// Words are UTF-8 byte strings, never decoded. They are walked one character at a time:
// a byte below 128 is one character; a byte from 192 up starts a character of its UTF-8
// length (2, 3 or 4 bytes, cut short at the end of the word); any other byte stands alone.

bool IsAsciiLetter(unsigned char byte);

// Bytes taken by the character that starts with `lead`.
std::size_t charWidth(unsigned char lead);

// The character starting at `pos` (cut short at the end of `word`).
std::string_view charAt(std::string_view word, std::size_t pos);

// An ASCII character that is not a letter (hyphen, blank, digit, ...) is never hidden
// and is not a letter of the word; every other character is.
bool isShownAsIs(std::string_view character);

// Number of letters in a word: its characters, not counting those shown as they are.
// Counting stops as soon as the count passes `limit`: a result above `limit` says only
// that the word has more letters than that.
std::size_t LetterCount(std::string_view word, std::size_t limit = SIZE_MAX);

// Letters of `word` masked in `shown`, any text laid over the word character for character:
// those whose place in `shown` holds a "-" (a character of `shown` past its end hides
// nothing).
std::size_t maskedLetterCount(std::string_view word, std::string_view shown);

// "A" to "Z" become "a" to "z"; every other byte, accented letters included, stays.
std::string asciiFold(std::string_view text);

// Each character of `text` as its own string, in order.
template <typename F> void forEachChar(std::string_view text, F&& f) {
    for (std::size_t p = 0; p < text.size();) {
        std::string_view c = charAt(text, p);
        f(c);
        p += c.size();
    }
}

} // namespace quorble
