#include "helpform.h"

namespace quorble {

const std::string& helpText() {
    static const std::string text = "============================\n"
                                    "= Quorble - Guess the Word =\n"
                                    "============================\n";
    return text;
}

} // namespace quorble
