/*
 * Copies an environment variable into a string, treating an empty value as unset.
 */
#include "Settings.h"

#include <cstdlib>

namespace dbugintf {

std::optional<std::string> Setting(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

} // namespace dbugintf
