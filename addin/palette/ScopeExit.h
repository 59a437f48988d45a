// Runs a step on every way out of a scope, also when a step raises, unless the scope ran it
// already at the point where its normal path needs it.
#pragma once

#include <utility>

namespace vorn {

template <class TStep> class TScopeExit {
public:
    explicit TScopeExit(TStep step) : FStep(std::move(step)) {}
    ~TScopeExit() { Run(); }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

    void Run() {
        if (!std::exchange(FPending, false)) return;
        FStep();
    }

private:
    TStep FStep;
    bool FPending = true;
};

} // namespace vorn
