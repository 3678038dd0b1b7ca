#include "bytefile.h"

#include "errors.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace quorble {

Text ioError(int error) {
    switch (error) {
    case ENOENT:
        return {QUORBLE_TEXT("Quorble", "File not found"), {}};
    case EACCES:
    case EPERM:
    case EISDIR:
        return {QUORBLE_TEXT("Quorble", "Access denied"), {}};
    case ENOTDIR:
    case ENAMETOOLONG:
        return {QUORBLE_TEXT("Quorble", "Invalid filename"), {}};
    case EMFILE:
    case ENFILE:
        return {QUORBLE_TEXT("Quorble", "Too many open files"), {}};
    default:
        break;
    }
    // The system's own text, in the language the system speaks.
    std::string message = std::strerror(error);
    if (message.empty() || message.rfind("Unknown error", 0) == 0) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", error);
        return {QUORBLE_TEXT("Quorble", "Unknown Run-Time error : %1"), {name(number)}};
    }
    return name(message);
}

std::string ioErrorMessage(int error) {
    return ioError(error).english();
}

namespace {

std::filesystem::path fromUtf8(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string toUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

std::string joinPath(const std::string& folder, const std::string& name) {
    return toUtf8(fromUtf8(folder) / fromUtf8(name));
}

std::string currentDirectory() {
    std::error_code ec;
    return toUtf8(std::filesystem::current_path(ec));
}

ByteFile::~ByteFile() {
    close();
}

ByteFile::ByteFile(ByteFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), size_(std::exchange(other.size_, 0)),
      left_(std::exchange(other.left_, 0)) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
        size_ = std::exchange(other.size_, 0);
        left_ = std::exchange(other.left_, 0);
    }
    return *this;
}

#ifdef _WIN32

namespace {

// The C run-time's error number for a Windows error, as the game's messages go by them:
// the same failure gives the same message on both systems.
int errorNumber(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return ENOENT;
    case ERROR_PATH_NOT_FOUND: // a folder on the way (lastError tells which)
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_ACCESS_DENIED: // also a folder opened as a file
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

// Windows says "path not found" for a folder on the way that is not there, for a file on
// the way and for a name longer than a folder's entry can be; Linux tells them apart (not
// there, not a folder, name too long), and so does the game: a name past 255 characters is
// too long, else the nearest part of the path that is there says which.
int pathNotFound(const std::filesystem::path& name) {
    for (const std::filesystem::path& part : name)
        if (part.native().size() > 255)
            return ENAMETOOLONG;
    for (std::filesystem::path part = name.parent_path();
         !part.empty() && part != part.parent_path(); part = part.parent_path()) {
        const DWORD attributes = GetFileAttributesW(part.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES)
            return attributes & FILE_ATTRIBUTE_DIRECTORY ? ENOENT : ENOTDIR;
    }
    return ENOENT;
}

// The error number for the last failure on `name`.
int lastError(const std::filesystem::path& name) {
    const DWORD error = GetLastError();
    return error == ERROR_PATH_NOT_FOUND ? pathNotFound(name) : errorNumber(error);
}

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

void ByteFile::close() {
    if (handle_ != -1)
        CloseHandle(handleOf(handle_));
    handle_ = -1;
    size_ = left_ = 0;
}

int ByteFile::open(const std::string& path) {
    close();
    // The name is UTF-8; Windows takes it in UTF-16, whatever the local code page.
    const std::filesystem::path name = fromUtf8(path);
    // As bytes, through the system's own file handle: no text-mode translation of CR LF or
    // byte 26. Others may go on reading and writing it meanwhile, as the C run-time allows.
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastError(name);
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return NotRegularFile; // a pipe, a console or another device
    }
    if (!GetFileSizeEx(file, &size)) {
        const int error = errorNumber(GetLastError());
        CloseHandle(file);
        return error;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    size_ = left_ = static_cast<std::uint64_t>(size.QuadPart);
    return 0;
}

int lookUp(const std::string& path) {
    // The attributes come from the folder's entry: they are there for a file that is held
    // open without sharing, or that the player may not read.
    const std::filesystem::path name = fromUtf8(path);
    if (GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES)
        return 0;
    return lastError(name);
}

std::size_t ByteFile::read(char* buffer, std::size_t size) {
    size = static_cast<std::size_t>(std::min<std::uint64_t>({size, left_, 1u << 30}));
    if (size == 0)
        return 0;
    DWORD got = 0;
    if (!ReadFile(handleOf(handle_), buffer, static_cast<DWORD>(size), &got, nullptr))
        throw GameError(ioError(errorNumber(GetLastError())));
    left_ = got == 0 ? 0 : left_ - got; // 0: the file shrank
    return got;
}

#else

void ByteFile::close() {
    if (handle_ != -1)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
    size_ = left_ = 0;
}

int ByteFile::open(const std::string& path) {
    close();
    // The kind first, through any link: a device, a FIFO or a socket is refused unopened,
    // as opening some devices does something (a tape rewinds, a modem dials).
    struct stat kind = {};
    if (::stat(path.c_str(), &kind) != 0)
        return errno;
    if (!S_ISREG(kind.st_mode))
        return S_ISDIR(kind.st_mode) ? EISDIR : NotRegularFile;
    // Checked again once open below: a file swapped in between is still caught.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket, or a device without its driver, cannot be opened at all ("No such
        // device or address"): it is no regular file, as a FIFO is not.
        struct stat info = {};
        if (error == ENXIO && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return NotRegularFile;
        return error;
    }
    struct stat info = {};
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
    size_ = left_ = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

int lookUp(const std::string& path) {
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0 ? 0 : errno;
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
        throw GameError(ioError(errno));
    left_ = got == 0 ? 0 : left_ - static_cast<std::uint64_t>(got); // 0: the file shrank
    return static_cast<std::size_t>(got);
}

#endif

} // namespace quorble
