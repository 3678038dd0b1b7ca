#pragma once

#include <stdexcept>
#include <string>

namespace quorble {

// A failure the game does not handle itself: it ends the running handler and is shown
// to the player with its message. `detail` is extra help for the dialog, not the message.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message, std::string detail = {})
        : std::runtime_error(message), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

} // namespace quorble
