#pragma once

#include <cstdint>

namespace quorble {

// Milliseconds since the system started, time asleep included, as an unsigned 32-bit
// number that wraps after 49.7 days: what the word draw is seeded with.
std::uint32_t systemTickCount();

} // namespace quorble
