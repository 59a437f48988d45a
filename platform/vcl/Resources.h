// Resources embedded into a module at build time (form descriptions, pictures, texts), found by
// name while the module is loaded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vcl {

struct TResourceEntry {
    const char* Name;
    const unsigned char* Data;
    size_t Size;
};

// Registers a module's table for the module's lifetime (a static object of the module).
class TResourceRegistration {
public:
    TResourceRegistration(const TResourceEntry* entries, size_t count);
    ~TResourceRegistration();
    TResourceRegistration(const TResourceRegistration&) = delete;
    TResourceRegistration& operator=(const TResourceRegistration&) = delete;

private:
    const TResourceEntry* FEntries;
    size_t FCount;
};

// The bytes of the resource of that file name (without regard to case); false when unknown.
bool FindResource(const std::string& name, std::string_view& data);
// EReadError naming the resource when unknown.
std::string_view LoadResource(const std::string& name);
// The form description whose root object is of that class, e.g. "TVornPalette".
bool FindFormResource(const std::string& className, std::string& resourceName,
                      std::string_view& data);

} // namespace vcl
