/*
 * Two independent treatments of words with accents: one tests every byte and changes nothing, the
 * other swaps characters through a linear search of one fixed table.
 */
#include "accents.h"

#include "letters.h"

#include <algorithm>

namespace quorble {

const std::array<Transliteration, 36> TransliterationTable{{
    {"ü", "ue"}, {"û", "u"},  {"ù", "u"},  {"ö", "oe"}, {"ï", "i"},  {"î", "i"},
    {"ë", "e"},  {"ê", "e"},  {"é", "e"},  {"è", "e"},  {"ä", "ae"}, {"â", "a"},
    {"à", "a"},  {"Ü", "Ue"}, {"Ö", "Oe"}, {"Î", "I"},  {"É", "E"},  {"Ä", "Ae"},
    {"ç", "c"},  {"Ç", "C"},  {"ô", "o"},  {"Ô", "O"},  {"œ", "oe"}, {"Œ", "Oe"},
    {"æ", "ae"}, {"Æ", "Ae"}, {"ß", "ss"}, {"À", "A"},  {"Â", "A"},  {"È", "E"},
    {"Ê", "E"},  {"Ë", "E"},  {"Ï", "I"},  {"Û", "U"},  {"Ù", "U"},  {"ÿ", "y"},
}};

bool passesDisableTest(std::string_view word) {
    // An empty word passes; the bytes of a multi-byte UTF-8 character are all above 127 and fail.
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)); });
}

std::string transliterate(std::string_view word) {
    // Each table letter is two bytes in UTF-8 and no replacement is longer, so "Größe" becomes
    // "Groesse" in the same seven bytes.
    std::string result;
    result.reserve(word.size());
    forEachChar(word, [&](std::string_view c) {
        auto entry = std::find_if(TransliterationTable.begin(), TransliterationTable.end(),
                                  [&](const Transliteration& t) { return t.letter == c; });
        result += entry != TransliterationTable.end() ? entry->replacement : c;
    });
    return result;
}

} // namespace quorble
