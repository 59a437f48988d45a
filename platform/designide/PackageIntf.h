// The contract between the IDE and a design package module.
//
// A package module exports, with C linkage:
//   const toolsapi::TPackageDescription* PackageDescription();
//   void Initialize();   // runs the units' initialization in order
//   void Finalize();     // runs their finalization in reverse order
//   void Register();     // the package's registration procedure
// A package keeps its units in a TPackageUnits table, whose Initialize and Finalize remember
// how far initialization got, and defines the entries with TOOLSAPI_PACKAGE_ENTRIES. The
// description is plain data the module holds in statics.
#pragma once

#include <cstddef>

namespace toolsapi {

struct TPackageDescription {
    const char* Name;
    const char* Description;
    bool DesignOnly;
    bool NeverBuild;
    const char* const* Requires;
    size_t RequireCount;
    // In initialization order.
    const char* const* Units;
    size_t UnitCount;
};

// A unit and its initialization and finalization (either may be nil: nothing to do).
struct TPackageUnit {
    const char* Name;
    void (*Initialization)();
    void (*Finalization)();
};

class TPackageUnits {
public:
    TPackageUnits(const TPackageUnit* units, size_t count) : FUnits(units), FCount(count) {}
    // Initializes the units in order. When one raises, the units already initialized are
    // finalized in reverse order and the error propagates.
    void Initialize();
    // Finalizes the initialized units in reverse order.
    void Finalize();
    // The units whose initialization has completed, from the first.
    size_t Initialized() const { return FInitialized; }

private:
    const TPackageUnit* FUnits;
    size_t FCount;
    size_t FInitialized = 0;
};

// The exported entries' names and types.
inline constexpr const char* PackageDescriptionEntry = "PackageDescription";
inline constexpr const char* InitializeEntry = "Initialize";
inline constexpr const char* FinalizeEntry = "Finalize";
inline constexpr const char* RegisterEntry = "Register";
using TPackageDescriptionProc = const TPackageDescription* (*)();
using TPackageProc = void (*)();

} // namespace toolsapi

// Defines the four exported entries of a package from its description (a
// TPackageDescription), its units (a TPackageUnits) and its registration procedure.
#define TOOLSAPI_PACKAGE_ENTRIES(description, units, registerProc)                                 \
    extern "C" {                                                                                   \
    const ::toolsapi::TPackageDescription* PackageDescription() { return &(description); }         \
    void Initialize() { (units).Initialize(); }                                                    \
    void Finalize() { (units).Finalize(); }                                                        \
    void Register() { registerProc(); }                                                            \
    }
