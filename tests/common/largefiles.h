#pragma once

// Word files too large for any reader that holds them whole, written with the standard
// library alone so that every system's suite can make them.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace badfiles {

// A file of `size` bytes that takes no disk where the file system allows holes: `head`,
// then NUL bytes, then `tail`.
inline bool writeSparse(const std::string& path, const std::string& head, std::uintmax_t size,
                        const std::string& tail) {
    if (!(std::ofstream(path, std::ios::binary) << head))
        return false;
    std::error_code error;
    std::filesystem::resize_file(path, size - tail.size(), error);
    if (error)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << tail;
    return static_cast<bool>(out);
}

// `head`, then `count` copies of `byte` as one line, then `tail`.
inline bool writeLongLine(const std::string& path, const std::string& head, std::size_t count,
                          char byte, const std::string& tail) {
    std::ofstream out(path, std::ios::binary);
    out << head;
    const std::string chunk(1 << 20, byte);
    for (std::size_t left = count; left > 0;) {
        std::size_t n = std::min(left, chunk.size());
        out.write(chunk.data(), static_cast<std::streamsize>(n));
        left -= n;
    }
    out << tail;
    return static_cast<bool>(out);
}

} // namespace badfiles
