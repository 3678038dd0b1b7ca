#include "tickcount.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace quorble {

std::uint32_t systemTickCount() {
#ifdef _WIN32
    // The system's own tick count, not the performance counter behind steady_clock.
    return GetTickCount();
#else
    // The clock that, like the Windows tick count, goes on while the machine sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
#endif
}

} // namespace quorble
