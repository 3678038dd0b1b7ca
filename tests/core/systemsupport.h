#pragma once

// What a few tests need of the operating system beyond standard C++, done the way each
// system allows. A test that needs something a system cannot give asks SKIP_WITHOUT first;
// what the suites cannot check on a system, and why, is listed in systemfeatures.h alone.

#include "systemfeatures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Skips the running test, with the reason, where this system lacks `feature`. In a helper
// or a lambda it returns from that alone: the test then checks IsSkipped().
#define SKIP_WITHOUT(feature)                                                                      \
    do {                                                                                           \
        if (const char* why_ = whyUnsupported(SystemFeature::feature))                             \
            GTEST_SKIP() << why_;                                                                  \
    } while (false)

// Runs `play` where the file at `path` exists but the player may not read it, and returns
// what `play` returned. On POSIX systems the file is made unreadable to anyone but root and
// `play` runs in a child process as the user "nobody" (when this process is root, as in
// CI); on Windows it runs while this process holds the file open without sharing, as
// another program may. Empty when the file stays readable (a test run by a plain user).
std::optional<std::string> withFileUnreadable(const std::filesystem::path& path,
                                              const std::function<std::string()>& play);

// Runs `play` where the folder at `path` exists but the player may not search it, and
// returns what `play` returned: the folder is made inaccessible to anyone but root and
// `play` runs in a child process, as the user "nobody" when this process is root. Empty
// when the folder stays searchable. Needs LockedFolders.
std::optional<std::string> withFolderLocked(const std::filesystem::path& path,
                                            const std::function<std::string()>& play);

// Sets the size of the file at `path`, the new part a hole where the file system allows
// one (so a terabyte takes no disk); false if it cannot. MinGW's run-time cannot resize
// a file past 64 GiB, so on Windows this goes through the system's own calls.
bool resizeSparse(const std::filesystem::path& path, std::uintmax_t size);

// Makes a socket at `path`, bound and left there; false if it cannot. Needs SocketFiles.
bool makeSocket(const std::filesystem::path& path);

// Runs `action` while no further file can be opened: the limit of open files is lowered
// and filled, then put back. Needs FileLimit.
void withNoFileLeftToOpen(const std::function<void()>& action);

// Makes a FIFO at `path`; false if it cannot. Needs SpecialFiles.
bool makeFifo(const std::filesystem::path& path);

// A device that never ends when read. Needs SpecialFiles.
std::filesystem::path endlessDevice();

struct BoundedRun {
    bool finished = false;   // within the time limit
    std::string result;      // what `play` returned
    double seconds = 0;      // how long it took
    long peakGrowthKiB = -1; // how far above its size at the start the process grew
};

// Runs `play` in a copy of this process, killed if it is still running after `limit`,
// and measures how far its memory grew. Needs BoundedChild.
BoundedRun runBounded(const std::function<std::string()>& play, std::chrono::seconds limit);

// Whether anyone opened the file at `path` while `action` ran. Needs GrowingOnceOpened,
// which tells of an open the same way.
bool openedDuring(const std::filesystem::path& path, const std::function<void()>& action);

// Runs `action` while the file at `path`, once opened by anyone, grows without end.
// Needs GrowingOnceOpened.
void whileGrowingOnceOpened(const std::filesystem::path& path, const std::function<void()>& action);
