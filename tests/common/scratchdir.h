#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder for word files, made the current directory while it lives.
class ScratchDir {
public:
    ScratchDir() : previous_(std::filesystem::current_path()) {
        // Tests run in parallel: a name another test already holds is never shared.
        std::random_device seed;
        do
            path_ = std::filesystem::temp_directory_path() /
                    ("quorble-test-" + std::to_string(seed()) + std::to_string(seed()));
        while (!std::filesystem::create_directory(path_));
        std::filesystem::current_path(path_);
    }
    ~ScratchDir() {
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
