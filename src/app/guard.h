#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace quorble::ui {

// The one door from Qt into the game. Qt's libraries are built without exception tables,
// so no exception may unwind through a Qt frame: every call from Qt into the game runs
// through `run`, which catches what the game throws.
class GameGuard {
public:
    using Reporter = std::function<void(std::exception_ptr)>;
    explicit GameGuard(Reporter report) : report_(std::move(report)) {}

    // At the outermost level a failure is reported (the error dialog). A call nested in the
    // game's own call into Qt (a handler run by Qt while the game sets a property) keeps its
    // failure for `callQt` to throw again once Qt has returned.
    template <typename F> void run(F&& call) noexcept {
        if (depth_ > 0) {
            try {
                call();
            } catch (...) {
                if (!nested_)
                    nested_ = std::current_exception();
            }
            return;
        }
        ++depth_;
        std::exception_ptr failure;
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
        }
        --depth_;
        if (!failure)
            failure = nested_; // kept by a nested call that nobody threw again
        nested_ = nullptr;
        if (failure)
            report(failure);
    }

    // A call from the game into Qt. A failure kept by a nested call meanwhile is thrown here,
    // so it ends the game's handler just as it would with no Qt frames in between.
    template <typename F> void callQt(F&& call) {
        call();
        if (nested_)
            std::rethrow_exception(std::exchange(nested_, nullptr));
    }

private:
    void report(std::exception_ptr failure) noexcept;

    Reporter report_;
    int depth_ = 0;
    std::exception_ptr nested_;
};

} // namespace quorble::ui
