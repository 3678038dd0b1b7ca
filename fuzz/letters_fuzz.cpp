// Arbitrary bytes as one word: the character walk, the letter count, the mask, ASCII
// folding, the Disable test and the transliteration must agree with each other and never
// read past the end of the word. The word lives in a buffer of exactly its size, so
// AddressSanitizer reports any read beyond it.

#include "check.h"

#include "accents.h"
#include "letters.h"
#include "quorbleform.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace quorble;

namespace {

std::size_t expectedWidth(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 128; });
}

const Transliteration* entryFor(std::string_view character) {
    for (const Transliteration& t : TransliterationTable)
        if (t.letter == character)
            return &t;
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto owned = std::make_unique<char[]>(size == 0 ? 1 : size);
    std::copy(data, data + size, owned.get());
    const std::string_view word(owned.get(), size);

    // The walk: characters of their lead byte's width, cut short only at the end, that
    // put together give the word back.
    std::vector<std::string_view> chars;
    forEachChar(word, [&](std::string_view c) { chars.push_back(c); });
    std::size_t at = 0;
    std::size_t letters = 0;
    bool allAsciiLetters = true;
    bool allLettersOrInTable = true;
    for (std::string_view c : chars) {
        check(!c.empty(), "a character has at least one byte");
        check(c.data() == word.data() + at, "characters follow each other");
        const auto lead = static_cast<unsigned char>(c.front());
        check(c.size() == std::min(expectedWidth(lead), size - at), "width by the lead byte");
        check(charWidth(lead) == expectedWidth(lead), "charWidth");
        check(charAt(word, at) == c, "charAt agrees with the walk");
        const bool asciiLetter = c.size() == 1 && IsAsciiLetter(lead);
        check(isShownAsIs(c) == (lead < 128 && !asciiLetter),
              "shown as is: ASCII non-letters only");
        if (!isShownAsIs(c))
            ++letters;
        allAsciiLetters = allAsciiLetters && asciiLetter;
        allLettersOrInTable = allLettersOrInTable && (asciiLetter || entryFor(c) != nullptr);
        at += c.size();
    }
    check(at == size, "the walk ends at the end of the word");
    check(LetterCount(word) == letters, "LetterCount counts the letters of the walk");

    // The mask: one character per character of the word, a hyphen for each letter.
    const std::string mask = maskOf(std::string(word));
    check(mask.size() == chars.size(), "one mask byte per character");
    std::size_t maskChars = 0;
    forEachChar(mask, [&](std::string_view) { ++maskChars; });
    check(maskChars == chars.size(), "the mask walks as one character per character");
    for (std::size_t i = 0; i < chars.size(); ++i)
        check(mask[i] == (isShownAsIs(chars[i]) ? chars[i].front() : '-'), "mask character");

    // Folding changes only ASCII capitals.
    const std::string folded = asciiFold(word);
    check(folded.size() == size, "folding keeps the length");
    for (std::size_t i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(word[i]);
        const char want = b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : word[i];
        check(folded[i] == want, "folding");
    }

    check(passesDisableTest(word) == allAsciiLetters, "Disable test: ASCII letters only");

    // Transliteration: each character with an entry becomes its ASCII replacement, every
    // other character stays as it is; nothing is dropped.
    const std::string t = transliterate(word);
    std::size_t pos = 0;
    for (std::string_view c : chars) {
        const Transliteration* entry = entryFor(c);
        const std::string_view want = entry ? entry->replacement : c;
        if (entry)
            check(isAscii(entry->replacement) && !entry->replacement.empty(),
                  "replacement is ASCII");
        check(std::string_view(t).substr(pos, want.size()) == want,
              "character transliterated or kept");
        pos += want.size();
    }
    check(pos == t.size(), "nothing added or lost");
    if (allLettersOrInTable)
        check(isAscii(t) && passesDisableTest(t), "all-table words become ASCII letters");
    return 0;
}
