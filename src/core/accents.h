#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorble {

struct Transliteration {
    std::string_view letter;
    std::string_view replacement;
};

// Searched in order, the first match wins. The first eighteen pairs are the game's
// original table; the rest cover the other Latin letters of its four languages so that
// no letter is lost.
extern const std::array<Transliteration, 36> TransliterationTable;

// Mode Disable draws only words made of ASCII letters and nothing else.
bool passesDisableTest(std::string_view word);

// Mode Transform: accented letters become plain ASCII letters; ASCII characters and
// characters without an entry are kept as they stand.
std::string transliterate(std::string_view word);

} // namespace quorble
