// The parts of the IDE that a test can take away, by name, to show what the add-in does
// without them.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace ide {

// Every fault name, in a fixed order.
const std::vector<std::string>& FaultNames();

class TFaults {
public:
    TFaults() = default;
    // EConvertError naming the first unknown name.
    explicit TFaults(const std::set<std::string>& names);
    bool Has(const std::string& name) const { return FNames.contains(name); }

private:
    std::set<std::string> FNames;
};

} // namespace ide
