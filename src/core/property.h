#pragma once

#include "hooks.h"

#include <functional>
#include <utility>

namespace quorble {

// A control property that reads and assigns like a plain field
// (`WordToGuess.Text = MaskedWord;`) and tells its listeners when it really changed,
// so the control can raise its own events and the front end can repaint.
template <typename T> class Property {
public:
    explicit Property(T initial = T{}) : value_(std::move(initial)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    Property& operator=(const T& value) {
        if (value_ == value)
            return *this;
        value_ = value;
        changed_();
        return *this;
    }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    // Sets the value without telling anyone: only for building the window.
    void init(T value) { value_ = std::move(value); }
    [[nodiscard]] Hook onChanged(std::function<void()> call) {
        return changed_.add(std::move(call));
    }

    friend bool operator==(const Property& a, const T& b) { return a.value_ == b; }

private:
    T value_;
    Listeners changed_;
};

} // namespace quorble
