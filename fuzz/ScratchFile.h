// Files on disk for targets whose input is a file that the code reads and writes by name.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fuzz {

// The folder of this process's files; in memory where the machine has a memory file system,
// as INI files are synced to disk at every write.
inline const std::filesystem::path& ScratchFolder() {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        const fs::path memory = "/dev/shm";
        return (fs::is_directory(memory) ? memory : fs::temp_directory_path()) /
               ("fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}

// The folder for the length of one input: made when it starts, removed with whatever the input
// left in it when it ends. libFuzzer ends its processes without running exit handlers, so a
// folder kept for a whole run would stay behind.
class TScratchScope {
public:
    TScratchScope() { std::filesystem::create_directories(ScratchFolder()); }
    ~TScratchScope() {
        std::error_code ignored;
        std::filesystem::remove_all(ScratchFolder(), ignored);
    }
    TScratchScope(const TScratchScope&) = delete;
    TScratchScope& operator=(const TScratchScope&) = delete;
};

inline std::string ScratchPath(const std::string& name) { return ScratchFolder() / name; }

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace fuzz
