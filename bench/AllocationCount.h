// Counts the program's heap allocations, so a benchmark can report how many one call makes.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>

namespace bench {

// Allocations made through operator new by this program since it started.
uint64_t AllocationCount();

// Counts the allocations made while it lives; Report sets the counter "allocs" per call.
class TAllocationProbe {
public:
    TAllocationProbe() : FStart(AllocationCount()) {}
    void Report(benchmark::State& state, double callsPerIteration = 1) const {
        const double calls = static_cast<double>(state.iterations()) * callsPerIteration;
        state.counters["allocs"] = static_cast<double>(AllocationCount() - FStart) / calls;
    }

private:
    uint64_t FStart;
};

} // namespace bench
