#pragma once

#include <string>

namespace quorble {

// Reads a word length as typed or pasted into a length field: leading blanks and a sign
// are accepted, anything after the digits is not. Throws GameError when the text is not
// an integer, or is one outside 0 to 99.
int parseWordLength(const std::string& text);

} // namespace quorble
