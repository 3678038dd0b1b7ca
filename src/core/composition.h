#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorble {

// A Latin letter written as an ASCII letter followed by a combining accent (the
// decomposed form some editors and file systems save), and the one character it is
// otherwise written as, which is what the keyboard types.
struct AccentComposition {
    char base;
    char32_t accent;
    char32_t letter;
};

// Every composition of an ASCII letter with the grave, acute, circumflex, tilde,
// diaeresis, ring above or cedilla.
std::span<const AccentComposition> accentCompositions();

// `text` (UTF-8) with each ASCII letter and combining accent of the table above replaced
// by the composed letter: `text` itself when there is none, else the result in `out`.
std::string_view composeAccents(std::string_view text, std::string& out);

} // namespace quorble
