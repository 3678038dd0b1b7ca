#pragma once

// A plain reading of a word file, written the way the rules are stated rather than the way
// the reader is built (whole lines first, text decoded to code points), for the random
// tests and the fuzz target to hold the reader against.

#include "composition.h"
#include "utf8.h"
#include "wordfile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// UTF-16 as code points: a surrogate pair is one, a surrogate alone and an odd last byte
// are U+FFFD.
inline std::u32string decodeUtf16(std::string_view data, bool bigEndian) {
    std::vector<char32_t> units;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        auto a = static_cast<unsigned char>(data[i]), b = static_cast<unsigned char>(data[i + 1]);
        units.push_back(bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a));
    }
    std::u32string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out += 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else {
            out += high || low ? char32_t{0xFFFD} : u;
        }
    }
    if (data.size() % 2 != 0)
        out += char32_t{0xFFFD};
    return out;
}

// Encoding is the one step shared with the game: the Python check covers it.
inline std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text)
        quorble::appendUtf8(out, c);
    return out;
}

// The text of a file: after a UTF-8 byte-order mark, or from UTF-16 after its mark, in
// UTF-8; any other file as its bytes.
inline std::string text(std::string_view data) {
    if (data.substr(0, 2) == "\xFF\xFE" || data.substr(0, 2) == "\xFE\xFF")
        return encodeUtf8(decodeUtf16(data.substr(2), data[0] == '\xFE'));
    if (data.substr(0, 3) == "\xEF\xBB\xBF")
        data.remove_prefix(3);
    return std::string(data);
}

// Every line of a file's text, empty ones included: nothing from the first byte 26 on
// counts, and LF, CR LF and a lone CR each end a line.
inline std::vector<std::string> lines(std::string_view data) {
    data = data.substr(0, data.find('\x1A'));
    std::vector<std::string> result;
    std::string current;
    for (std::size_t i = 0; i < data.size(); ++i) {
        char c = data[i];
        if (c == '\n' || c == '\r') {
            result.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        result.push_back(current);
    return result;
}

// Letters of a word: a character is one byte below 192, else 2, 3 or 4 bytes by its lead;
// it is a letter unless it is one ASCII byte that is not an ASCII letter.
inline std::size_t letters(std::string_view word) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < word.size();) {
        auto lead = static_cast<unsigned char>(word[i]);
        bool asciiLetter = (lead >= 'A' && lead <= 'Z') || (lead >= 'a' && lead <= 'z');
        if (lead >= 128 || asciiLetter)
            ++count;
        i += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    return count;
}

// The code points of UTF-8 text, or nothing when it is not well-formed.
inline std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        if (n == 0 || i + n > text.size())
            return std::nullopt;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out += c;
        i += n;
    }
    return out;
}

// Windows-1252: Latin-1 but for 80 to 9F, where the five bytes it leaves open stay the
// control characters of their number.
inline std::u32string decodeWindows1252(std::string_view text) {
    const std::u32string high = U"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030"
                                U"\u0160\u2039\u0152\u008D\u017D\u008F\u0090\u2018\u2019\u201C"
                                U"\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D"
                                U"\u017E\u0178";
    std::u32string out;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        out += b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char32_t{b};
    }
    return out;
}

// Each ASCII letter followed by an accent that composes with it becomes the composed letter.
inline std::u32string compose(const std::u32string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && text[i] < 0x80) {
            bool found = false;
            for (const quorble::AccentComposition& c : quorble::accentCompositions()) {
                if (char32_t(static_cast<unsigned char>(c.base)) == text[i] &&
                    c.accent == text[i + 1]) {
                    out += c.letter;
                    ++i;
                    found = true;
                    break;
                }
            }
            if (found)
                continue;
        }
        out += text[i];
    }
    return out;
}

// The word a line gives: UTF-8 kept, anything else read as Windows-1252, without its
// byte-order marks, then composed. None for a line holding U+FFFD, or only marks.
inline std::optional<std::string> word(std::string_view line) {
    std::optional<std::u32string> text = decodeUtf8(line);
    if (!text)
        text = decodeWindows1252(line);
    if (text->find(U'\uFFFD') != std::u32string::npos)
        return std::nullopt;
    std::u32string kept;
    for (char32_t c : *text)
        if (c != 0xFEFF)
            kept += c;
    if (kept.empty())
        return std::nullopt;
    return encodeUtf8(compose(kept));
}

// Whether a line holds a C0 control character or DEL.
inline bool hasControl(std::string_view line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            return true;
    return false;
}

// The words a file adds to a table with `room` entries left: lines of up to 4096 bytes,
// not empty, without a control character, that give a word with as many letters as the
// filter asks.
inline std::vector<std::string> words(std::string_view data, quorble::LengthFilter filter,
                                      std::size_t room) {
    std::vector<std::string> out;
    for (const std::string& line : lines(text(data))) {
        if (out.size() >= room)
            break;
        if (line.empty() || line.size() > 4096 || hasControl(line))
            continue;
        const std::optional<std::string> given = word(line);
        if (!given)
            continue;
        const std::string& w = *given;
        std::size_t n = letters(w);
        bool taken = filter.MaxLength == 0 ? n >= static_cast<std::size_t>(filter.MinLength)
                                           : n >= static_cast<std::size_t>(filter.MinLength) &&
                                                 n <= static_cast<std::size_t>(filter.MaxLength);
        if (taken)
            out.push_back(w);
    }
    return out;
}

} // namespace reference
