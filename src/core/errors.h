#pragma once

#include "texts.h"

#include <stdexcept>
#include <string>

namespace quorble {

// A failure the game does not handle itself: it ends the running handler and is shown
// to the player with its message. `detail` is extra help for the dialog, not the message.
// Both are kept as texts of the program's own, so the dialog can show them translated;
// what() is the English.
class GameError : public std::runtime_error {
public:
    explicit GameError(Text message, Text detail = {})
        : std::runtime_error(message.english()), message_(std::move(message)),
          detail_(std::move(detail)), detailEnglish_(detail_.english()) {}
    // A message that has no translation, such as the system's own text for an error.
    explicit GameError(const std::string& message, const std::string& detail = {})
        : GameError(name(message), detail.empty() ? Text{} : name(detail)) {}

    const Text& message() const { return message_; }
    const Text& detailText() const { return detail_; }
    const std::string& detail() const { return detailEnglish_; }

private:
    Text message_;
    Text detail_;
    std::string detailEnglish_;
};

} // namespace quorble
