// What a design package module exports to the IDE that loads it, and the unit tables that
// run a package's initialization and finalization in order.
//
// A package module exports, with C linkage:
//   const toolsapi::TPackageDescription* PackageDescription();
//   void Initialize();   // the units' initialization, in order
//   void Finalize();     // their finalization, in reverse order
//   void Register();     // the package's registration procedure
#pragma once

#include <cstddef>

namespace toolsapi {

struct TPackageDescription {
    const char* Name;
    const char* Description;
    bool DesignOnly;
    bool NeverBuild;
    const char* const* Requires; // the packages that must be loaded first
    size_t RequiresCount;
    const char* const* Units; // in initialization order
    size_t UnitCount;
};

// One unit of a package: its initialization and finalization (either may be empty).
struct TPackageUnit {
    const char* Name;
    void (*Initialization)();
    void (*Finalization)();
};

// Runs the units' initialization in order and remembers how far it got; when one raises, the
// units already initialized are finalized in reverse order and the error goes on.
class TPackageUnits {
public:
    TPackageUnits(const TPackageUnit* units, size_t count) : FUnits(units), FCount(count) {}
    void Initialize();
    // Finalizes the initialized units in reverse order; nothing when none is.
    void Finalize();

private:
    const TPackageUnit* FUnits;
    size_t FCount;
    size_t FInitialized = 0;
};

} // namespace toolsapi

// The names the loader looks up in a package module.
#define TOOLSAPI_PACKAGE_DESCRIPTION "PackageDescription"
#define TOOLSAPI_PACKAGE_INITIALIZE "Initialize"
#define TOOLSAPI_PACKAGE_FINALIZE "Finalize"
#define TOOLSAPI_PACKAGE_REGISTER "Register"
