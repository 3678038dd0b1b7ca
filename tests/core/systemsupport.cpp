/*
 * Builds one of two sets of the same helpers. In the Windows set, a helper the system cannot
 * provide adds a test failure with the reason and does not run its callback, so a test that did
 * not skip cannot pass unnoticed. In the other set, the refused-path helpers run `play` in a
 * forked child and carry its text back through a pipe; what it changes in memory is lost to the
 * caller. The file-limit and watch helpers run their action in this process, so it can set the
 * caller's variables.
 */
#include "systemsupport.h"

#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include "badfiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifdef _WIN32

std::optional<std::string> withFileUnreadable(const std::filesystem::path& path,
                                              const std::function<std::string()>& play) {
    // Share mode 0 makes other opens of the file fail while this handle lives, so `play` has to
    // run before CloseHandle. OPEN_EXISTING creates nothing: a missing file gives an empty result.
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string result = play();
    CloseHandle(held);
    return result;
}

std::optional<std::string> withFolderLocked(const std::filesystem::path&,
                                            const std::function<std::string()>&) {
    ADD_FAILURE() << whyUnsupported(SystemFeature::LockedFolders);
    return std::nullopt;
}

bool resizeSparse(const std::filesystem::path& path, std::uintmax_t size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // Without the sparse mark NTFS would set the whole size aside on the disk. Wine's
    // files are the Linux system's, holes and all, and it may refuse the mark.
    DWORD returned = 0;
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    // SetEndOfFile cuts or extends the file at the pointer, so the pointer has to be moved first.
    const bool done = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    return done;
}

bool makeSocket(const std::filesystem::path&) {
    ADD_FAILURE() << whyUnsupported(SystemFeature::SocketFiles);
    return false;
}

void withNoFileLeftToOpen(const std::function<void()>&) {
    ADD_FAILURE() << whyUnsupported(SystemFeature::FileLimit);
}

bool makeFifo(const std::filesystem::path&) {
    ADD_FAILURE() << whyUnsupported(SystemFeature::SpecialFiles);
    return false;
}

std::filesystem::path endlessDevice() {
    ADD_FAILURE() << whyUnsupported(SystemFeature::SpecialFiles);
    return {};
}

BoundedRun runBounded(const std::function<std::string()>&, std::chrono::seconds) {
    ADD_FAILURE() << whyUnsupported(SystemFeature::BoundedChild);
    return {};
}

void whileGrowingOnceOpened(const std::filesystem::path&, const std::function<void()>&) {
    ADD_FAILURE() << whyUnsupported(SystemFeature::GrowingOnceOpened);
}

bool openedDuring(const std::filesystem::path&, const std::function<void()>&) {
    ADD_FAILURE() << whyUnsupported(SystemFeature::GrowingOnceOpened);
    return false;
}

#else

namespace {

// Runs `play` in a child process, as "nobody" when this process is root, if `path` then
// refuses it `mode` (R_OK for a file, X_OK for a folder); empty when it does not.
std::optional<std::string> asPlayerRefused(const std::filesystem::path& path, int mode,
                                           const std::function<std::string()>& play) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        badfiles::dieWithParent(parent);
        close(pipeFds[0]);
        std::string result = "refused-path-is-usable";
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            // The group goes first: once setuid has given up root, setgid is refused.
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                result = "cannot-drop-privileges";
        }
        // Only a refusal for lack of rights counts. A path that is missing fails with ENOENT, and
        // `play` is not run.
        if (access(path.c_str(), mode) != 0 && errno == EACCES)
            result = "played\n" + play();
        [[maybe_unused]] auto written = write(pipeFds[1], result.data(), result.size());
        // Leaves without flushing the output buffers copied from the parent, which would print
        // their text twice.
        _exit(0);
    }
    // While the parent kept its own write end open, the read loop below would never see the end of
    // the pipe.
    close(pipeFds[1]);
    std::string result;
    char buffer[4096];
    // Read to the end before waitpid: a child whose text overfills the pipe waits in write until
    // it is read.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (result.rfind("played\n", 0) != 0)
        return std::nullopt;
    // "played\n" is 7 characters, so "played\nHaus" returns "Haus"; an empty text from `play` is a
    // result, not nullopt.
    return result.substr(7);
}

} // namespace

std::optional<std::string> withFileUnreadable(const std::filesystem::path& path,
                                              const std::function<std::string()>& play) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    return asPlayerRefused(path, R_OK, play);
}

std::optional<std::string> withFolderLocked(const std::filesystem::path& path,
                                            const std::function<std::string()>& play) {
    // As the folder of mode 0700 that root made: only root may look into it.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    std::optional<std::string> result = asPlayerRefused(path, X_OK, play);
    // Put back after the child has ended, so that a plain owner can enter the folder and clear it
    // away again.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return result;
}

bool resizeSparse(const std::filesystem::path& path, std::uintmax_t size) {
    std::error_code error;
    std::filesystem::resize_file(path, size, error);
    return !error;
}

bool makeSocket(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    // The name needs a zero byte after it: with 108 bytes in sun_path, 107 characters is the most.
    // copy() writes no zero, the cleared address supplies it.
    if (name.size() >= sizeof address.sun_path)
        return false;
    name.copy(address.sun_path, name.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd); // the socket file stays, with no one listening
    return bound;
}

void withNoFileLeftToOpen(const std::function<void()>& action) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Only the soft limit is lowered; it may be raised back to the old value without root because
    // the hard limit stays.
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;)
        held.push_back(fd);
    action();
    for (int fd : held)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);
}

bool makeFifo(const std::filesystem::path& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

std::filesystem::path endlessDevice() {
    return "/dev/zero";
}

BoundedRun runBounded(const std::function<std::string()>& play, std::chrono::seconds limit) {
    const badfiles::Bounded b = badfiles::runBounded(play, limit);
    return {b.finished, b.result, b.seconds, b.peakGrowthKiB};
}

void whileGrowingOnceOpened(const std::filesystem::path& path,
                            const std::function<void()>& action) {
    // Lives until the function returns, so it spans the whole of `action`.
    badfiles::GrowingFile writer(path.string());
    ASSERT_TRUE(writer.running());
    action();
}

bool openedDuring(const std::filesystem::path& path, const std::function<void()>& action) {
    // Non-blocking, since a plain read would wait forever if nobody opened the file.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    // The watch reports only what happens after it is added, so it comes before `action`.
    EXPECT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
    action();
    char event[4096];
    const bool opened = read(watch, event, sizeof event) > 0;
    close(watch);
    return opened;
}

#endif
