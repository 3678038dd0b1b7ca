// Messages of the program's own as the core keeps them: marked English with names and
// numbers filled in, nested reasons and lines below, and the English shown from them.
#include "errors.h"
#include "texts.h"

#include <gtest/gtest.h>

using quorble::fill;
using quorble::name;
using quorble::Text;

TEST(Fill, ReplacesEachPlaceholderOnceAndLeavesWhatTheArgumentsHold) {
    struct Case {
        const char* source;
        std::vector<std::string> args;
        const char* filled;
    };
    const Case cases[] = {
        {"Word to guess [%1]", {"12"}, "Word to guess [12]"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"\"%1\" is an invalid integer", {"%2"}, "\"%2\" is an invalid integer"}, // never re-read
        {"%1 and %3", {"x"}, "x and %3"}, // a placeholder without its argument stays
        {"100%", {"x"}, "100%"},
        {"%0 %a %", {"x"}, "%0 %a %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill(c.source, c.args), c.filled) << c.source;
}

TEST(Text, EnglishFillsNestedTextsAndPutsEachLineBelow) {
    Text detail{"The word file %1 is in none of these folders:", {name("L_n.txt")}};
    detail.lines.push_back(name("/home/kim"));
    detail.lines.push_back(Text{"%1 (%2)", {name("/srv/words"), Text{"Access denied"}}});
    EXPECT_EQ(detail.english(), "The word file L_n.txt is in none of these folders:\n"
                                "/home/kim\n"
                                "/srv/words (Access denied)");
}

TEST(Text, ANameStandsAsItIsEvenWithPlaceholders) {
    const Text text{"%1 is not a regular file", {name("%1 (copy).txt")}};
    EXPECT_EQ(text.english(), "%1 (copy).txt is not a regular file");
    EXPECT_TRUE(name("%1").verbatim);
    EXPECT_FALSE(Text{"Start"}.verbatim);
}

TEST(Text, ACountGroupsItsDigitsByThreesInEnglish) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {9985, "9,985"}, {1234567, "1,234,567"}};
    for (const auto& [n, english] : cases)
        EXPECT_EQ(quorble::count(n).english(), english) << n;
    EXPECT_EQ(Text("and %1 more folders", {quorble::count(9985)}).english(),
              "and 9,985 more folders");
}

TEST(GameErrorText, KeepsTheTextsAndGivesTheirEnglish) {
    const quorble::GameError e(Text{"\"%1\" is an invalid integer", {name("x")}},
                               Text{"The word file %1 could not be opened.", {name("L_n.txt")}});
    EXPECT_STREQ(e.what(), "\"x\" is an invalid integer");
    EXPECT_EQ(e.message().source, "\"%1\" is an invalid integer");
    EXPECT_EQ(e.detail(), "The word file L_n.txt could not be opened.");
    // A message from elsewhere (the system) is kept as it stands, never looked up.
    const quorble::GameError system("Input/output error");
    EXPECT_TRUE(system.message().verbatim);
    EXPECT_TRUE(system.detailText().empty());
}
