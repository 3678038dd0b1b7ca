#include "guard.h"

namespace quorble::ui {

void GameGuard::report(std::exception_ptr failure) noexcept {
    try {
        if (report_)
            report_(failure);
    } catch (...) {
        // The reporter is the last stop; a failure inside it has nowhere left to go.
    }
}

} // namespace quorble::ui
