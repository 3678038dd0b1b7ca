/*
 * Turns UTF-16 bytes into UTF-8, whatever the size of the pieces they come in. decode pairs the
 * bytes into units, unit joins surrogates into code points, and encode writes them. What a piece
 * leaves unfinished waits in oddByte_ and high_ for the next call, so finish has to come after the
 * last piece.
 */
#include "utf16.h"

namespace quorble {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// The UTF-8 bytes of `c` at `out`; returns their number.
std::size_t encode(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

} // namespace

std::size_t Utf16Decoder::unit(char16_t u, char* out) {
    std::size_t n = 0;
    if (high_ != 0) {
        if (isLow(u)) {
            // For D83D DE00: 0x3D << 10 is 0xF400, plus 0x200 and 0x10000 gives U+1F600.
            const char32_t c = 0x10000 + ((char32_t{high_} - 0xD800) << 10) + (u - 0xDC00);
            high_ = 0;
            return encode(c, out);
        }
        // The waiting surrogate found no partner. Its replacement is written first and `u` is
        // still handled below, so one call may write six bytes.
        high_ = 0;
        n = encode(Replacement, out);
    }
    if (isHigh(u)) {
        high_ = u;
        return n;
    }
    return n + encode(isLow(u) ? Replacement : u, out + n);
}

std::size_t Utf16Decoder::decode(const char* in, std::size_t size, char* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(in);
    const auto* end = p + size;
    std::size_t n = 0;
    // The kept byte is the first half of its unit; without joining it here, every later unit would
    // be read one byte off.
    if (oddByte_ >= 0 && p < end) {
        const auto first = static_cast<unsigned char>(oddByte_);
        const unsigned char second = *p++;
        oddByte_ = -1;
        n += unit(bigEndian_ ? char16_t(first << 8 | second) : char16_t(second << 8 | first),
                  out + n);
    }
    for (; end - p >= 2; p += 2)
        n += unit(bigEndian_ ? char16_t(p[0] << 8 | p[1]) : char16_t(p[1] << 8 | p[0]), out + n);
    if (p < end)
        oddByte_ = *p;
    return n;
}

std::size_t Utf16Decoder::finish(char* out) {
    std::size_t n = 0;
    // Both can be waiting, when a high surrogate is followed by a lone byte: that gives two
    // replacement characters.
    if (high_ != 0)
        n += encode(Replacement, out + n);
    if (oddByte_ >= 0)
        n += encode(Replacement, out + n);
    high_ = 0;
    oddByte_ = -1;
    return n;
}

} // namespace quorble
