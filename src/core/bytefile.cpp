#include "bytefile.h"

#include "errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace quorble {

std::string ioErrorMessage(int error) {
    switch (error) {
    case ENOENT:
        return "File not found";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "Access denied";
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case NotRegularFile:
        return "Not a regular file";
    default:
        break;
    }
    std::string message = std::strerror(error);
    if (message.empty() || message.rfind("Unknown error", 0) == 0) {
        char text[48];
        std::snprintf(text, sizeof text, "Unknown Run-Time error : %03d", error);
        return text;
    }
    return message;
}

ByteFile::~ByteFile() {
    close();
}

ByteFile::ByteFile(ByteFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), left_(std::exchange(other.left_, 0)) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
        left_ = std::exchange(other.left_, 0);
    }
    return *this;
}

void ByteFile::close() {
    if (handle_ != -1)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
    left_ = 0;
}

int ByteFile::open(const std::string& path) {
    close();
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        return error;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode) ? EISDIR : NotRegularFile;
    }
    handle_ = fd;
    left_ = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

std::size_t ByteFile::read(char* buffer, std::size_t size) {
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, left_));
    if (size == 0)
        return 0;
    ssize_t got;
    do
        got = ::read(static_cast<int>(handle_), buffer, size);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        throw GameError(ioErrorMessage(errno));
    left_ = got == 0 ? 0 : left_ - static_cast<std::uint64_t>(got); // 0: the file shrank
    return static_cast<std::size_t>(got);
}

} // namespace quorble
