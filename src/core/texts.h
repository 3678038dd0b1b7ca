#pragma once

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

// A text of the program's own with its placeholders and what goes into them: names and
// numbers, which are never translated. The English is the source filled in.
struct Text {
    std::string source;
    std::vector<std::string> args;

    std::string english() const { return fill(source, args); }
    bool empty() const { return source.empty(); }
};

} // namespace quorble
