#pragma once

#include <string>
#include <string_view>

namespace quorble {

// Whether every byte of `text` is below 128.
bool isAscii(std::string_view text);

// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view text);

// Appends the UTF-8 bytes of `c`.
void appendUtf8(std::string& out, char32_t c);

// The character Windows-1252 gives the byte `b` (the five bytes it leaves undefined give
// the control characters of the same number, as Windows itself reads them).
char32_t windows1252Char(unsigned char b);

// A line as UTF-8: `line` itself when it is UTF-8 already, else its bytes read as
// Windows-1252 (what older Windows editors save as "ANSI"), converted into `out`.
std::string_view asUtf8(std::string_view line, std::string& out);

} // namespace quorble
