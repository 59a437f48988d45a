/*
 * Runs unit initializations forwards and finalizations backwards, with one counter marking how far
 * it got.
 */
#include "PackageIntf.h"

namespace toolsapi {

void TPackageUnits::Initialize() {
    try {
        for (; FInitialized < FCount; ++FInitialized)
            if (auto init = FUnits[FInitialized].Initialization) init();
    } catch (...) {
        // If the third unit raises, FInitialized is still 2, so units 1 and 0 are finalized.
        Finalize();
        throw;
    }
}

void TPackageUnits::Finalize() {
    while (FInitialized > 0)
        if (auto fini = FUnits[--FInitialized].Finalization) fini();
}

} // namespace toolsapi
