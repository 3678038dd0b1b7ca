#pragma once

#include <cstddef>

namespace quorble {

// UTF-16 text (what Windows Notepad saves as "Unicode", little-endian, and as "Unicode big
// endian") turned into UTF-8 as it is read, piece by piece: a character may be split
// between two pieces. A surrogate pair gives its one character; a surrogate without its
// partner, and an odd byte at the end, give U+FFFD, the replacement character.
class Utf16Decoder {
public:
    // The most UTF-8 bytes that decode() writes for `size` bytes of UTF-16, and that
    // finish() writes.
    static constexpr std::size_t outputFor(std::size_t size) { return size / 2 * 3 + 6; }

    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}

    // Decodes the next `size` bytes into `out`; returns how many bytes it wrote.
    std::size_t decode(const char* in, std::size_t size, char* out);
    // At the end of the text: what an unfinished character leaves.
    std::size_t finish(char* out);

private:
    std::size_t unit(char16_t u, char* out);

    bool bigEndian_;
    int oddByte_ = -1;  // the first byte of a unit split between two pieces
    char16_t high_ = 0; // a high surrogate waiting for its low one
};

} // namespace quorble
