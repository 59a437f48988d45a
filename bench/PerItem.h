// A counter of the time per item of an iteration's work (a button, a line), shown by the
// library with its own unit prefix.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

inline benchmark::Counter PerItem(double itemsPerIteration) {
    return benchmark::Counter(itemsPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

} // namespace bench
