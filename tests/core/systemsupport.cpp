#include "systemsupport.h"

#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include "badfiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifdef _WIN32

std::optional<std::string> withFileUnreadable(const std::filesystem::path& path,
                                              const std::function<std::string()>& play) {
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string result = play();
    CloseHandle(held);
    return result;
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

#else

std::optional<std::string> withFileUnreadable(const std::filesystem::path& path,
                                              const std::function<std::string()>& play) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        close(pipeFds[0]);
        std::string result = "unreadable-file-is-readable";
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                result = "cannot-drop-privileges";
        }
        if (access(path.c_str(), R_OK) != 0 && errno == EACCES)
            result = "played\n" + play();
        [[maybe_unused]] auto written = write(pipeFds[1], result.data(), result.size());
        _exit(0);
    }
    close(pipeFds[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (result.rfind("played\n", 0) != 0)
        return std::nullopt;
    return result.substr(7);
}

void withNoFileLeftToOpen(const std::function<void()>& action) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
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
    badfiles::GrowingFile writer(path.string());
    ASSERT_TRUE(writer.running());
    action();
}

#endif
