#pragma once

#include "texts.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorble {

// The error number of a file that is there but is no regular file (a FIFO, a socket, a
// device): reading one could wait for ever or never end, so the game does not open it.
constexpr int NotRegularFile = -1;

// The player's message for a failed open or read with the given error number, and its English.
Text ioError(int error);
std::string ioErrorMessage(int error);

// Paths are UTF-8 strings on every system, as the front end hands them over; these two
// build them without the local code page that Windows would otherwise use.
// `folder` and `name` joined into one path.
std::string joinPath(const std::string& folder, const std::string& name);
// The current directory, or "" when it is gone.
std::string currentDirectory();

// 0 when something of that name is there, whatever it is (also a link that leads nowhere);
// else the error number of the look-up: ENOENT when nothing is, another when a folder on
// the way cannot be searched. Tells a file that cannot be opened from a folder that cannot
// be looked into, as opening fails the same way for both.
int lookUp(const std::string& path);

// A file opened for reading its bytes, and only a regular file: the open never waits
// (a FIFO would block it until a writer came), and reading stops at the size the file had
// when it was opened, so a file that keeps growing still ends. Closed when it goes.
class ByteFile {
public:
    ByteFile() = default;
    ~ByteFile();
    ByteFile(ByteFile&& other) noexcept;
    ByteFile& operator=(ByteFile&& other) noexcept;
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    // Opens `path`. Returns 0, or the error number of the failure (NotRegularFile for a
    // file of another kind, told where the system can before it is opened; a folder fails
    // as EISDIR); the file is then not open.
    int open(const std::string& path);
    // The size at opening, which is as far as reading goes.
    std::uint64_t size() const { return size_; }

    // Up to `size` bytes into `buffer`; 0 once the data is used up. Throws GameError
    // with the player's message when reading fails.
    std::size_t read(char* buffer, std::size_t size);

private:
    void close();

    std::intptr_t handle_ = -1; // the system's descriptor or handle
    std::uint64_t size_ = 0;    // bytes in the file when it was opened
    std::uint64_t left_ = 0;    // bytes still to read of them
};

} // namespace quorble
