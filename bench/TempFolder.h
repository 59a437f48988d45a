// A private folder under /tmp for one benchmark, removed with everything in it.
#pragma once

#include <string>

namespace bench {

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    // Writes `text` to the file `name` below the folder (creating its folders) and returns
    // the file's path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::string FPath;
};

} // namespace bench
