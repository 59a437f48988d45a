/*
 * Keeps one running total, changed by +1, -1 or, at an object's destruction, minus its remaining
 * count.
 */
#include "CountedService.h"

namespace toolsapi {

namespace {
int32_t& Outstanding() {
    static int32_t count = 0;
    return count;
}
} // namespace

int32_t OutstandingServiceRefs() { return Outstanding(); }

void detail::CountServiceRefs(int32_t delta) { Outstanding() += delta; }

} // namespace toolsapi
