/*
 * Checks text for well-formed UTF-8 and converts what fails from Windows-1252. asUtf8 ties the two
 * together: a line that passes isUtf8 comes back as the same view, uncopied, while any other goes
 * byte by byte through windows1252Char and appendUtf8 into the caller's string. The view returned
 * then points into that string and lasts only until it changes.
 */
#include "utf8.h"

namespace quorble {

namespace {

// Bytes 0x80 to 0x9F; the rest of Windows-1252 is the same as Latin-1, byte for code point.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

bool isUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char b = *p++;
        if (b < 0x80)
            continue;
        // The range of the second byte, which rules out overlong forms, surrogates and
        // code points above U+10FFFF; any further bytes are 80 to BF.
        unsigned char low = 0x80, high = 0xBF;
        std::size_t more;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            // E0 80 80 would be an overlong U+0000, so E0 needs A0 or more; ED A0 80 would be the
            // surrogate U+D800, so ED stops at 9F.
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            // A stray continuation byte, C0 or C1 (which could only start overlong forms), or F5
            // and above.
            return false;
        }
        // The length is tested first, so a character cut off at the end is refused before `*p`
        // could be read past it.
        if (static_cast<std::size_t>(end - p) < more || *p < low || *p > high)
            return false;
        for (std::size_t i = 1; i < more; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += more;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t windows1252Char(unsigned char b) {
    // 0x80 gives U+20AC from the table, while 0xE9 stays U+00E9.
    return b >= 0x80 && b < 0xA0 ? Windows1252High[b - 0x80] : b;
}

std::string_view asUtf8(std::string_view line, std::string& out) {
    if (isUtf8(line))
        return line;
    // Emptied first because callers reuse `out` from line to line.
    out.clear();
    for (char c : line)
        appendUtf8(out, windows1252Char(static_cast<unsigned char>(c)));
    return out;
}

} // namespace quorble
