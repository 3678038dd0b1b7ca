#include "tickcount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fstream>
#endif

namespace {

// The system's uptime in milliseconds, read another way than the seed reads it.
std::uint64_t uptimeMilliseconds() {
#ifdef _WIN32
    return GetTickCount64();
#else
    double seconds = 0;
    std::ifstream("/proc/uptime") >> seconds;
    return static_cast<std::uint64_t>(seconds * 1000);
#endif
}

// How far apart two 32-bit tick counts are, across a wrap too.
std::uint32_t apart(std::uint32_t a, std::uint32_t b) {
    return std::min(a - b, b - a);
}

} // namespace

TEST(SystemTickCount, IsTheUptimeInMilliseconds) {
    const std::uint32_t before = quorble::systemTickCount();
    const std::uint64_t uptime = uptimeMilliseconds();
    ASSERT_GT(uptime, 0u);
    // The uptime's low 32 bits: the tick count wraps, it does not saturate.
    EXPECT_LT(apart(before, static_cast<std::uint32_t>(uptime)), 100u);

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::uint32_t waited = quorble::systemTickCount() - before;
    EXPECT_GE(waited, 150u);
    EXPECT_LT(waited, 5000u);
}
