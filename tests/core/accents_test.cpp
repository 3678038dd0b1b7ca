/*
 * Checks how accented words are turned into plain letters, from three sides: whole words go
 * through transliterate, the table of letter pairs is read directly, and passesDisableTest is
 * asked which words it accepts. The word rows share one test body that compares bytes exactly, so
 * a new case needs just a new row.
 */
#include "accents.h"

#include "rowname.h"
#include <gtest/gtest.h>

using namespace quorble;

struct TransformCase {
    const char* name;
    std::string word;
    std::string expected;
};

class TransliterateTest : public testing::TestWithParam<TransformCase> {};

TEST_P(TransliterateTest, GivesPlainLetters) {
    EXPECT_EQ(transliterate(GetParam().word), GetParam().expected);
}

// Expected text is UTF-8 bytes: C3 A4 in "K\xC3\xA4se" becomes "ae", while letters outside the
// table stay as they were. Some literals are split because a hex escape takes in each hex digit
// that follows: "\x9Fe" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Words, TransliterateTest,
    testing::Values(TransformCase{"kaese", "K\xC3\xA4se", "Kaese"},
                    TransformCase{"oel", "\xC3\x96l", "Oel"},
                    TransformCase{"aerger", "\xC3\x84rger", "Aerger"},
                    TransformCase{"garcon_keeps_its_c", "gar\xC3\xA7on", "garcon"},
                    TransformCase{"hopital_keeps_its_o", "h\xC3\xB4pital", "hopital"},
                    TransformCase{"strasse",
                                  "Stra\xC3\x9F"
                                  "e",
                                  "Strasse"},
                    TransformCase{"oeuvre", "\xC5\x93uvre", "oeuvre"},
                    TransformCase{"hyphen_kept", "arc-en-ciel", "arc-en-ciel"},
                    TransformCase{"apostrophe_kept", "l'\xC3\xA9t\xC3\xA9", "l'ete"},
                    TransformCase{"unknown_letter_kept",
                                  "\xC5\x81\xC3\xB3"
                                  "dz",
                                  "\xC5\x81\xC3\xB3"
                                  "dz"},
                    TransformCase{"three_byte_kept",
                                  "l\xE2\x80\x99"
                                  "eau",
                                  "l\xE2\x80\x99"
                                  "eau"},
                    TransformCase{"empty", "", ""}),
    RowName{});

TEST(TransliterationTable, KeepsTheOriginalPairsFirstAndInOrder) {
    const char* first[18][2] = {{"ü", "ue"}, {"û", "u"}, {"ù", "u"}, {"ö", "oe"}, {"ï", "i"},
                                {"î", "i"},  {"ë", "e"}, {"ê", "e"}, {"é", "e"},  {"è", "e"},
                                {"ä", "ae"}, {"â", "a"}, {"à", "a"}, {"Ü", "Ue"}, {"Ö", "Oe"},
                                {"Î", "I"},  {"É", "E"}, {"Ä", "Ae"}};
    // Compared by index, so a pair inserted among these 18 fails here, while one appended after
    // them does not.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(TransliterationTable[i].letter, first[i][0]) << i;
        EXPECT_EQ(TransliterationTable[i].replacement, first[i][1]) << i;
    }
    // Covers the whole table, later pairs included. Without the cast, a signed char holding 0xC3
    // is negative and would pass as below 128.
    for (const Transliteration& t : TransliterationTable)
        for (char c : t.replacement)
            EXPECT_TRUE(static_cast<unsigned char>(c) < 128) << t.letter;
}

TEST(DisableTest, PassesOnlyWordsOfAsciiLetters) {
    EXPECT_TRUE(passesDisableTest("Haus"));
    EXPECT_FALSE(passesDisableTest("K\xC3\xA4se"));
    // One other character at the end is enough to fail the word.
    EXPECT_FALSE(passesDisableTest("abc-"));
    EXPECT_FALSE(passesDisableTest("Haus "));
}
