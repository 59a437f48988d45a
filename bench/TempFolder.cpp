/*
 * The constructor creates a uniquely named folder, and Write and the destructor work from its
 * stored path.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {

TTempFolder::TTempFolder() {
    // mkdtemp fills in the six X in place, so this must be a writable array.
    char pattern[] = "/tmp/vorn-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
}

TTempFolder::~TTempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

std::string TTempFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = std::filesystem::path(FPath) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

} // namespace bench
