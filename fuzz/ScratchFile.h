// A file on disk for targets whose input is a file that the code reads and writes by name.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

// The path of `name` in a folder of this process's own, removed at exit; in memory where the
// machine has a memory file system, as INI files are synced to disk at every write.
inline std::string ScratchPath(const std::string& name) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        const fs::path memory = "/dev/shm";
        fs::path made = (fs::is_directory(memory) ? memory : fs::temp_directory_path()) /
                        ("fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made);
        std::atexit([] { fs::remove_all(folder); });
        return made;
    }();
    return (folder / name).string();
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace fuzz
