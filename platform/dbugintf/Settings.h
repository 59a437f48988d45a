#pragma once
// The client's settings come from the environment, so a host can point it at a viewer of
// its own without linking against it.
#include <optional>
#include <string>

namespace dbugintf {

// The variable's value, or nothing when it is unset or empty.
std::optional<std::string> Setting(const char* name);

} // namespace dbugintf
