/*
 * Checks two functions on UTF-8 words: transliterate, which spells accented letters with ASCII
 * ones, and passesDisableTest, which gives a yes or no for a word. Each has a list of cases
 * feeding one parameterised test, so a new case is just a new row. Two further tests read
 * TransliterationTable directly, one for the order of its first 18 entries and one for its full
 * content, so an entry added or removed there needs the same change here.
 */
#include "accents.h"

#include "rowname.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <gtest/gtest.h>

using namespace quorble;

// Both strings are UTF-8 and compared byte for byte; a row where they are equal shows input that
// must come through untouched.
struct TransformCase {
    const char* name;
    std::string word;
    std::string expected;
};

class TransliterateTest : public testing::TestWithParam<TransformCase> {};

TEST_P(TransliterateTest, GivesPlainLetters) {
    EXPECT_EQ(transliterate(GetParam().word), GetParam().expected);
}

// Some literals are split because a hex escape takes in every hex digit after it: without the
// break, the e of "Strasse" would join \x9F. The kept rows cover letters with no entry in the
// table: both bytes of each must survive, not be dropped or replaced.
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
    // Position matters here, not just presence: a new pair belongs behind these 18, since one
    // inserted among them shifts the rest and fails the comparison by index.
    const char* first[18][2] = {{"ü", "ue"}, {"û", "u"}, {"ù", "u"}, {"ö", "oe"}, {"ï", "i"},
                                {"î", "i"},  {"ë", "e"}, {"ê", "e"}, {"é", "e"},  {"è", "e"},
                                {"ä", "ae"}, {"â", "a"}, {"à", "a"}, {"Ü", "Ue"}, {"Ö", "Oe"},
                                {"Î", "I"},  {"É", "E"}, {"Ä", "Ae"}};
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(TransliterationTable[i].letter, first[i][0]) << i;
        EXPECT_EQ(TransliterationTable[i].replacement, first[i][1]) << i;
    }
    // Without the cast, a byte such as 0xC3 would be -61 where char is signed and would pass as
    // below 128.
    for (const Transliteration& t : TransliterationTable)
        for (char c : t.replacement)
            EXPECT_TRUE(static_cast<unsigned char>(c) < 128) << t.letter;
}

// Every letter the table knows, with what it becomes, alone and inside a word; and no
// other entry: a wrong or a missing pair fails here.
TEST(TransliterationTable, EveryPairGivesItsReplacement) {
    const std::pair<const char*, const char*> pairs[] = {
        {"\u00FC", "ue"}, {"\u00FB", "u"},  {"\u00F9", "u"},  {"\u00F6", "oe"}, {"\u00EF", "i"},
        {"\u00EE", "i"},  {"\u00EB", "e"},  {"\u00EA", "e"},  {"\u00E9", "e"},  {"\u00E8", "e"},
        {"\u00E4", "ae"}, {"\u00E2", "a"},  {"\u00E0", "a"},  {"\u00DC", "Ue"}, {"\u00D6", "Oe"},
        {"\u00CE", "I"},  {"\u00C9", "E"},  {"\u00C4", "Ae"}, {"\u00E7", "c"},  {"\u00C7", "C"},
        {"\u00F4", "o"},  {"\u00D4", "O"},  {"\u0153", "oe"}, {"\u0152", "Oe"}, {"\u00E6", "ae"},
        {"\u00C6", "Ae"}, {"\u00DF", "ss"}, {"\u00C0", "A"},  {"\u00C2", "A"},  {"\u00C8", "E"},
        {"\u00CA", "E"},  {"\u00CB", "E"},  {"\u00CF", "I"},  {"\u00DB", "U"},  {"\u00D9", "U"},
        {"\u00FF", "y"},
    };
    // Equal sizes, together with the two loops below, make the match one to one: an entry listed
    // twice in the table would leave some pair here without its own.
    ASSERT_EQ(std::size(pairs), TransliterationTable.size());
    for (const auto& [letter, replacement] : pairs) {
        EXPECT_EQ(transliterate(letter), replacement) << letter;
        EXPECT_EQ(transliterate(std::string("x") + letter + "y"),
                  std::string("x") + replacement + "y")
            << letter;
    }
    // The loop above goes from this list to the table; this one goes back, and names the entry
    // that has no row.
    for (const Transliteration& t : TransliterationTable)
        EXPECT_TRUE(std::any_of(std::begin(pairs), std::end(pairs),
                                [&](const auto& p) { return t.letter == p.first; }))
            << t.letter << " has no row here";
}

struct DisableCase {
    const char* name;
    std::string word;
    bool passes;
};

class DisableTest : public testing::TestWithParam<DisableCase> {};

// Only words of ASCII letters pass: every other byte, whatever it is, keeps a word out.
TEST_P(DisableTest, PassesOnlyWordsOfAsciiLetters) {
    EXPECT_EQ(passesDisableTest(GetParam().word), GetParam().passes);
}

// The rows ending in a hyphen, blank or apostrophe fail a check that stops before the last byte.
// In the last row, @ and [ lie directly outside A to Z, and ` and { directly outside a to z; one
// refused byte is enough for false.
INSTANTIATE_TEST_SUITE_P(
    Words, DisableTest,
    testing::Values(DisableCase{"plain", "Haus", true}, DisableCase{"capitals", "HAUSzu", true},
                    DisableCase{"umlaut", "K\xC3\xA4se", false},
                    DisableCase{"hyphen_at_the_end", "abc-", false},
                    DisableCase{"blank_at_the_end", "Haus ", false},
                    DisableCase{"apostrophe", "l'eau", false},
                    DisableCase{"apostrophe_at_the_end", "Haus'", false},
                    DisableCase{"typographic_apostrophe",
                                "l\xE2\x80\x99"
                                "eau",
                                false},
                    DisableCase{"digit", "Haus2", false}, DisableCase{"grave_accent", "a`b", false},
                    DisableCase{"bytes_next_to_the_letters", "A@Z[a`z{", false}),
    RowName{});
