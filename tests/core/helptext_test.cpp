/*
 * Checks the layout of the help text (title, headings, underlines, indents and lists) and then the
 * message it is translated from. lines() cuts a text at its newlines, headings() finds the lines
 * with a rule under them, and the fixture keeps both results so that section() can take what
 * stands between one heading and the next. The last test works without the fixture and runs the
 * same two helpers on each message. Commands, in its order, is what both the finished text and the
 * messages are held to.
 */
#include "helpform.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace quorble;

namespace {

// A closing newline yields no extra entry: "a\n" gives one line, "a\n\n" gives "a" and an empty
// one. An empty last entry therefore means a real empty line at the end.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The empty line is refused first, because find_first_not_of gives npos for it too, and it would
// pass as a rule.
bool madeOf(const std::string& line, char c) {
    return !line.empty() && line.find_first_not_of(c) == std::string::npos;
}

struct Heading {
    std::size_t line; // index of the heading line
    std::string text;
    char rule; // '=' or '-'
};

// A heading is a line of text directly followed by a line made of "=" or "-" only.
std::vector<Heading> headings(const std::vector<std::string>& text) {
    std::vector<Heading> found;
    // Written as n + 1 < size() because size() - 1 would wrap round for an empty text.
    for (std::size_t n = 0; n + 1 < text.size(); ++n) {
        const std::string& next = text[n + 1];
        bool isRule = madeOf(next, '=') || madeOf(next, '-');
        // The line above must not be a rule itself, so two rules in a row make no heading. The
        // title counts although it begins and ends with "=", since it holds other characters.
        if (isRule && !text[n].empty() && !madeOf(text[n], '=') && !madeOf(text[n], '-'))
            found.push_back({n, text[n], next[0]});
    }
    return found;
}

const std::vector<std::string> Commands = {
    "Game > New",
    "Game > Reset",
    "Game >Exit",
    "Settings",
    "Settings > Show letters used",
    "Settings > Show first letter",
    "Settings > Accents/umlauts",
    "Help > Help",
    "Help > About",
};

class HelpTextTest : public testing::Test {
protected:
    // The order of these two members matters: found is computed from text, so text has to be
    // initialized first.
    std::vector<std::string> text = lines(helpText());
    std::vector<Heading> found = headings(text);

    // The description lines of the section whose heading is `heading`.
    std::vector<std::string> section(const std::string& heading) const {
        std::vector<std::string> body;
        for (std::size_t h = 0; h < found.size(); ++h) {
            if (found[h].text != heading)
                continue;
            // A section ends at the next heading, or at the end of the text for the last one. The
            // + 2 below skips the heading and its underline. A heading that isn't found leaves the
            // result empty.
            std::size_t end = h + 1 < found.size() ? found[h + 1].line : text.size();
            for (std::size_t n = found[h].line + 2; n < end; ++n)
                if (!text[n].empty())
                    body.push_back(text[n]);
        }
        return body;
    }
};

} // namespace

TEST_F(HelpTextTest, OpensWithTheTitleBetweenTwoRulesOfItsLength) {
    const std::string title = "= Quorble - Guess the Word =";
    // An assertion, not an expectation, as the lines below index up to 3.
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text[0], std::string(title.size(), '='));
    EXPECT_EQ(text[1], title);
    EXPECT_EQ(text[2], std::string(title.size(), '='));
    EXPECT_EQ(text[3], "");
}

TEST_F(HelpTextTest, HasExactlyTheMenuHeadingsInOrderEachUnderlinedToItsLength) {
    std::vector<std::string> expected = {"= Quorble - Guess the Word =", "The Quorble menu items."};
    expected.insert(expected.end(), Commands.begin(), Commands.end());

    std::vector<std::string> actual;
    for (const Heading& h : found)
        actual.push_back(h.text);
    // Comparing whole vectors catches a missing, an extra and a misplaced heading alike.
    ASSERT_EQ(actual, expected);

    for (const Heading& h : found) {
        SCOPED_TRACE(h.text);
        const char rule =
            h.text == "= Quorble - Guess the Word =" || h.text == "The Quorble menu items." ? '='
                                                                                            : '-';
        EXPECT_EQ(h.rule, rule);
        EXPECT_EQ(text[h.line + 1], std::string(h.text.size(), rule));
        // Each part starts after one empty line.
        if (h.line > 1) {
            // The title, at index 1, is exempt: its upper rule stands there instead.
            EXPECT_EQ(text[h.line - 1], "");
        }
    }
}

TEST_F(HelpTextTest, DescribesEachCommandInLinesIndentedByTwoBlanks) {
    for (const std::string& command : Commands) {
        SCOPED_TRACE(command);
        std::vector<std::string> body = section(command);
        ASSERT_FALSE(body.empty());
        for (const std::string& line : body)
            EXPECT_EQ(line.substr(0, 2), "  ") << line;
        EXPECT_NE(body.front()[2], ' ') << "a description starts at the indent";
    }
}

TEST_F(HelpTextTest, ListsTheThreeAccentChoicesInOrder) {
    std::vector<std::string> items;
    // rfind with position 0 tests for a prefix. The prefix is six characters long, so in "    -
    // Enable: ..." the colon is at 12 and substr(6, 6) gives "Enable".
    for (const std::string& line : section("Settings > Accents/umlauts"))
        if (line.rfind("    - ", 0) == 0)
            items.push_back(line.substr(6, line.find(':') - 6));
    EXPECT_EQ(items, (std::vector<std::string>{"Enable", "Disable", "Transform"}));
}

TEST_F(HelpTextTest, GivesTheTwoWaysAndTheThreeOptionsAsIndentedLists) {
    // The parts before the menu headings, each a block of lines between empty lines.
    std::vector<std::vector<std::string>> parts(1);
    // Starts at 4, past the title, its two rules and the empty line after them, and stops before
    // the menu heading. Each empty line opens a new part, so the one right before that heading
    // leaves an empty part at the end: four blocks make five parts. Two empty lines in a row would
    // make a sixth.
    for (std::size_t n = 4; n < found[1].line; ++n) {
        if (text[n].empty())
            parts.emplace_back();
        else
            parts.back().push_back(text[n]);
    }
    ASSERT_EQ(parts.size(), 5u)
        << "how it works, how to play, the options, the standing key, then the menu";
    EXPECT_EQ(parts[3].front().rfind("Press F5", 0), 0u) << parts[3].front();
    EXPECT_TRUE(parts[4].empty());

    // Counts the lines that begin an item; the comparison adds 0 or 1. A continuation line with a
    // deeper indent doesn't match.
    auto items = [](const std::vector<std::string>& part) {
        std::size_t count = 0;
        for (const std::string& line : part)
            count += line.rfind("  - ", 0) == 0;
        return count;
    };
    EXPECT_EQ(items(parts[0]), 2u);
    EXPECT_EQ(items(parts[1]), 0u);
    EXPECT_EQ(items(parts[2]), 3u);

    // Each list hangs under a one-line introduction ending in a colon.
    for (const auto* part : {&parts[0], &parts[2]}) {
        std::size_t first = 0;
        while (first < part->size() && (*part)[first].rfind("  - ", 0) != 0)
            ++first;
        // An item in the very first line would have no introduction, and first - 1 would wrap.
        ASSERT_GT(first, 0u);
        EXPECT_EQ((*part)[first - 1].back(), ':') << (*part)[first - 1];
        if (first > 1) {
            EXPECT_EQ((*part)[first - 2].back(), '.') << "the introduction is a line of its own";
        }
    }
}

TEST_F(HelpTextTest, EndsWithTheAboutSection) {
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back().text, "Help > About");
    // Asked of the raw text, because lines() drops the final newline.
    EXPECT_EQ(helpText().back(), '\n');
    EXPECT_NE(text.back(), "") << "no empty lines after the last section";
    EXPECT_EQ(text.back().substr(0, 2), "  ");
}

// The help is translated message by message: each heading is a message with its underline,
// so that a translation's underline is checked against its own heading, and no message
// holds an empty line, so that a translator cannot merge or part the blocks.
TEST(HelpMessagesTest, MakeTheTextWithEachHeadingAMessageOfItsOwn) {
    const Text& message = helpMessage();
    EXPECT_EQ(message.english(), helpText());
    // The first message is the source of the Text itself; the others follow in its lines.
    std::vector<std::string> parts = {message.source};
    for (const Text& line : message.lines) {
        EXPECT_TRUE(line.args.empty() && line.lines.empty());
        if (line.verbatim)
            EXPECT_EQ(line.source, "") << "only the empty lines between blocks are not translated";
        else
            parts.push_back(line.source);
    }
    std::vector<std::string> named;
    std::size_t items = 0;
    for (const std::string& part : parts) {
        SCOPED_TRACE(part);
        ASSERT_FALSE(part.empty());
        EXPECT_EQ(part.find("\n\n"), std::string::npos);
        EXPECT_NE(part.back(), '\n');
        const std::vector<std::string> own = lines(part);
        const std::vector<Heading> found = headings(own);
        if (!found.empty()) {
            EXPECT_EQ(found.size(), 1u);
            // The rule is the last line of the message: "Game > New" is at 0 and makes two lines,
            // the title is at 1 between its rules and makes three.
            EXPECT_EQ(own.size(), found[0].line + 2) << "a heading message holds nothing else";
            named.push_back(found[0].text);
        }
        // An item is a message whose first "- " is also its first non-blank text: both are at 2 in
        // "  - x". In "a - b" they are at 2 and 0, so a dash inside a sentence doesn't count.
        if (own[0].find("- ") == own[0].find_first_not_of(' ')) {
            ++items;
            for (std::size_t n = 1; n < own.size(); ++n)
                EXPECT_NE(own[n].find("- "), own[n].find_first_not_of(' '))
                    << "one list item a message";
        }
    }
    std::vector<std::string> expected = {"= Quorble - Guess the Word =", "The Quorble menu items."};
    expected.insert(expected.end(), Commands.begin(), Commands.end());
    EXPECT_EQ(named, expected);
    EXPECT_EQ(items, 2u + 3u + 3u) << "the two ways, the three options, the three accent choices";
}
