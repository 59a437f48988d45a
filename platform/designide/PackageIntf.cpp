#include "PackageIntf.h"

namespace toolsapi {

void TPackageUnits::Initialize() {
    try {
        for (; FInitialized < FCount; ++FInitialized)
            if (FUnits[FInitialized].Initialization) FUnits[FInitialized].Initialization();
    } catch (...) {
        Finalize();
        throw;
    }
}

void TPackageUnits::Finalize() {
    while (FInitialized > 0) {
        --FInitialized;
        if (FUnits[FInitialized].Finalization) FUnits[FInitialized].Finalization();
    }
}

} // namespace toolsapi
