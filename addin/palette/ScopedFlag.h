// Holds a flag set for the length of a scope and clears it on every way out, also when a step
// raises.
#pragma once

namespace vorn {

class TScopedFlag {
public:
    explicit TScopedFlag(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TScopedFlag() { FFlag = false; }
    TScopedFlag(const TScopedFlag&) = delete;
    TScopedFlag& operator=(const TScopedFlag&) = delete;

private:
    bool& FFlag;
};

} // namespace vorn
