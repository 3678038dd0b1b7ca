// The suite's forked helpers die with the test that started them. One that outlived a test
// killed by a crash or a time limit kept CTest's output pipe open, and CTest waited for it.

#ifndef _WIN32
#include "badfiles.h"
#include "scratchdir.h"
#include <gtest/gtest.h>

#include <poll.h>

namespace {

// Forks a stand-in for a test that starts `helper` with the write end of a pipe inherited,
// as a helper inherits the test's output, then dies without cleaning up. Returns whether
// the pipe was closed, that is the helper gone as well, within `limit` milliseconds.
bool pipeClosedAfterTestDied(const std::function<void()>& helper, int limit) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t test = fork();
    if (test == 0) {
        ::close(fds[0]);
        helper();
        raise(SIGKILL); // no destructor runs, as in a crash
    }
    ::close(fds[1]);
    waitpid(test, nullptr, 0);
    pollfd wait{fds[0], POLLIN, 0};
    char byte;
    const bool closed = poll(&wait, 1, limit) == 1 && ::read(fds[0], &byte, 1) == 0;
    ::close(fds[0]);
    return closed;
}

} // namespace

TEST(ForkedHelpers, TheGrowingFilesWriterDiesWithItsTest) {
    ScratchDir dir;
    dir.write("L_n.txt", "Haus\n");
    const std::string path = (dir.path() / "L_n.txt").string();
    // The writer waits for a reader that never comes, as it would in a test that crashed.
    EXPECT_TRUE(pipeClosedAfterTestDied(
        [&] {
            badfiles::GrowingFile writer(path);
            if (!writer.running())
                _exit(1);
            raise(SIGKILL);
        },
        5000));
}

TEST(ForkedHelpers, ABoundedPlayDiesWithItsTest) {
    EXPECT_TRUE(pipeClosedAfterTestDied(
        [] {
            std::thread([] {
                // Killed after the play has begun: a play that hangs.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                raise(SIGKILL);
            }).detach();
            badfiles::runBounded(
                [] {
                    for (;;)
                        pause();
                    return std::string();
                },
                std::chrono::seconds(600));
        },
        5000));
}

#endif
