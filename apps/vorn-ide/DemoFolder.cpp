/*
 * Makes a uniquely named temporary folder the run's root and deletes it with its contents when the
 * object dies.
 */
#include "DemoFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace vornide {

TDemoFolder::TDemoFolder(TOptions& options) {
    if (!options.DemoFolder) return;
    const auto fail = [](const std::string& reason) {
        return std::runtime_error("cannot make a folder for the demonstration: " + reason);
    };
    std::error_code error; // TMPDIR names no folder
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) throw fail(error.message());
    std::string path = (temp / "vorn-demo-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the path must be a writable string.
    if (!mkdtemp(path.data())) throw fail(std::strerror(errno));
    FPath = options.Root = path;
}

TDemoFolder::~TDemoFolder() {
    std::error_code ignored; // what cannot be removed stays in the temporary folder
    // An empty path means no folder was made here, so a root the user chose is left alone.
    if (!FPath.empty()) std::filesystem::remove_all(FPath, ignored);
}

} // namespace vornide
