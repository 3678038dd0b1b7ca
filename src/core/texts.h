#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The texts the player reads are written in English where they are used and marked with
// QUORBLE_TEXT, which lupdate reads as QT_TRANSLATE_NOOP; the front end shows each in the
// player's language. The context is always "Quorble", so a text shown is found again by its
// English alone. Words from the files and what the player types are never marked: they pass
// as they stand.
#define QUORBLE_TEXT(context, text) text

namespace quorble {

// `source` with %1 to %9 replaced by the matching entries of `args`, in one pass: what an
// argument holds is never read as a placeholder. A placeholder without its argument stays.
std::string fill(std::string_view source, const std::vector<std::string>& args);

// A message of the program's own: a marked text whose placeholders are filled with `args`,
// and `lines` below it, each on a line of its own. An argument or a line is itself a text:
// a message of its own (a reason, translated too) or a name or number made with `name`,
// shown as it stands. The English is the source filled in.
struct Text {
    Text() = default;
    Text(std::string text, std::vector<Text> filling = {})
        : source(std::move(text)), args(std::move(filling)) {}

    std::string source;
    std::vector<Text> args;
    std::vector<Text> lines;
    bool verbatim = false;
    bool isCount = false; // a number of things, its digits grouped as the language writes it

    std::string english() const;
    bool empty() const { return source.empty() && lines.empty(); }
};

// A name, a path, a number or the system's own text: never translated.
Text name(std::string text);

// A count of things, shown with its digits grouped in the player's language: "9,985" in
// English, "9.985" in German.
Text count(std::uint64_t n);

} // namespace quorble
