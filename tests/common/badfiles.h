#pragma once

// Word files that once hung the game or ate its memory, made for real in the scratch
// folder, and a way to play with one in a child process held to a time limit, measuring
// how far its memory grew. What needs more than the standard library is for Linux only
// (systemfeatures.h says why Windows cannot give it).

#include "largefiles.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace badfiles {

// Called first in a forked child: it is killed the moment the test that forked it ends,
// however that ends, so it never outlives the test holding CTest's output pipe open.
// `parent` is the test's process id from before the fork; a test gone before the death
// signal was asked for is caught by looking whether the parent is still the test.
inline void dieWithParent(pid_t parent) {
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(1);
}

// A writer that waits until someone reads from `path` and from then on makes it grow without
// end (by a gigabyte at a time, as holes, so no disk fills): whoever reads to the end of
// the file as it is now never gets there. Stopped when this goes.
class GrowingFile {
public:
    explicit GrowingFile(const std::string& path) {
        int watch = inotify_init1(IN_CLOEXEC);
        if (watch < 0)
            return;
        // The first read, not the open: a reader takes the file's size between the two, and
        // growth before that would make it a file too large rather than one that grows.
        if (inotify_add_watch(watch, path.c_str(), IN_ACCESS) < 0) {
            ::close(watch);
            return;
        }
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            dieWithParent(parent);
            char event[4096];
            if (::read(watch, event, sizeof event) <= 0)
                _exit(1);
            int fd = ::open(path.c_str(), O_WRONLY);
            for (;;) {
                off_t end = lseek(fd, 0, SEEK_END);
                if (end < (off_t{1} << 40) && ::ftruncate(fd, end + (off_t{1} << 30)) != 0)
                    _exit(1);
                usleep(1000);
            }
        }
        ::close(watch);
    }
    ~GrowingFile() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    GrowingFile(const GrowingFile&) = delete;
    GrowingFile& operator=(const GrowingFile&) = delete;
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

// A figure from /proc/self/status, in KiB.
inline long statusKiB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

struct Bounded {
    bool finished = false;   // within the time limit
    std::string result;      // what `play` returned
    double seconds = 0;      // how long it took
    long peakGrowthKiB = -1; // how far above its size at the start the process grew
};

// Runs `play` in a child process and waits at most `limit` for it; a child still running
// then is killed. The child's peak memory is counted from its size when `play` begins.
inline Bounded runBounded(const std::function<std::string()>& play, std::chrono::seconds limit) {
    Bounded b;
    int fds[2];
    if (pipe(fds) != 0)
        return b;
    const auto begin = std::chrono::steady_clock::now();
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        dieWithParent(parent);
        ::close(fds[0]);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        const long before = statusKiB("VmRSS");
        std::string result = play();
        std::ostringstream out;
        out << statusKiB("VmHWM") - before << '\n' << result;
        const std::string text = out.str();
        [[maybe_unused]] auto w = ::write(fds[1], text.data(), text.size());
        _exit(0);
    }
    ::close(fds[1]);
    // The pipe is drained while the child runs: a result larger than the pipe holds would
    // otherwise keep the child waiting to write until the time limit killed it.
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::string text;
    char buffer[4096];
    auto drain = [&] {
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
    };
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - begin > limit) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ::close(fds[0]);
            return b;
        }
        drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    b.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    drain();
    ::close(fds[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return b;
    std::size_t cut = text.find('\n');
    b.finished = true;
    b.peakGrowthKiB = std::stol(text.substr(0, cut));
    b.result = text.substr(cut + 1);
    return b;
}

} // namespace badfiles
#endif
