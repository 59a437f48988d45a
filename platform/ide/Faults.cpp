/*
 * Lists the fault names and finds a fault by name; a name's index in the list is its enum value.
 */
#include "ide/Faults.h"

#include <algorithm>

namespace ide {

const std::vector<std::string>& FaultNames() { return EnumInfo(TFault{}).Names; }

std::optional<TFault> FindFault(const std::string& name) {
    const std::vector<std::string>& names = FaultNames();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<TFault>(found - names.begin());
}

} // namespace ide
