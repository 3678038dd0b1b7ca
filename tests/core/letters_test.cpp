/*
 * Checks the text helpers behind the mask: counting letters, building the mask, folding capitals
 * and recognising ASCII letters. LetterCount and maskOf run on the same words, so that they agree
 * on what is hidden.
 */
#include "letters.h"
#include "quorbleform.h"

#include "rowname.h"
#include <gtest/gtest.h>

using namespace quorble;

struct LetterCase {
    const char* name;
    std::string word;
    // Can be smaller than the number of places in the mask, because ASCII characters that are no
    // letters are shown: "b2b" has 2 letters and the mask "-2-".
    std::size_t letters;
    std::string mask;
};

class LetterCountTest : public testing::TestWithParam<LetterCase> {};

TEST_P(LetterCountTest, CountsLettersAndMasksThem) {
    const LetterCase& c = GetParam();
    EXPECT_EQ(LetterCount(c.word), c.letters);
    EXPECT_EQ(maskOf(c.word), c.mask);
}

// A multi-byte character is one letter whatever it stands for, so a byte order mark before "Haus"
// makes 5. A stray or cut-off byte also takes one place.
INSTANTIATE_TEST_SUITE_P(
    Words, LetterCountTest,
    testing::Values(LetterCase{"ascii", "Haus", 4, "----"},
                    LetterCase{"umlaut", "K\xC3\xA4se", 4, "----"},
                    LetterCase{"accents", "\xC3\xA9t\xC3\xA9", 3, "---"},
                    LetterCase{"hyphens_are_shown", "arc-en-ciel", 9, "-----------"},
                    LetterCase{"apostrophe", "aujourd'hui", 10, "-------'---"},
                    LetterCase{"trailing_blank", "Haus ", 4, "---- "},
                    LetterCase{"digit", "b2b", 2, "-2-"},
                    LetterCase{"three_byte_quote",
                               "l\xE2\x80\x99"
                               "eau",
                               5, "-----"},
                    LetterCase{"four_byte", "a\xF0\x9F\x98\x80z", 3, "---"},
                    LetterCase{"lone_continuation_byte", "a\x80z", 3, "---"},
                    LetterCase{"cut_short_at_end", "ab\xC3", 3, "---"},
                    LetterCase{"bom_in_front", "\xEF\xBB\xBFHaus", 5, "-----"},
                    LetterCase{"single_non_letter", "-", 0, "-"}, LetterCase{"empty", "", 0, ""}),
    RowName{});

TEST(AsciiFold, FoldsOnlyAsciiCapitals) {
    // The two bytes of Ä pass through unchanged while the rest is folded.
    EXPECT_EQ(asciiFold("\xC3\x84RGER"), "\xC3\x84rger");
    EXPECT_EQ(asciiFold("HaUs-1 Z"), "haus-1 z");
    EXPECT_EQ(asciiFold("@[`{"), "@[`{"); // the neighbours of the letter ranges stay
}

TEST(IsAsciiLetter, AcceptsExactlyTheLetterRanges) {
    int letters = 0;
    // An int counter is needed, as an unsigned char would wrap to 0 before reaching 256. The total
    // is 26 capitals plus 26 small letters, so no byte from 80 up counts.
    for (int b = 0; b < 256; ++b)
        letters += IsAsciiLetter(static_cast<unsigned char>(b)) ? 1 : 0;
    EXPECT_EQ(letters, 52);
    EXPECT_TRUE(IsAsciiLetter('A') && IsAsciiLetter('Z') && IsAsciiLetter('a') &&
                IsAsciiLetter('z'));
    EXPECT_FALSE(IsAsciiLetter('@') || IsAsciiLetter('[') || IsAsciiLetter('`') ||
                 IsAsciiLetter('{'));
}
