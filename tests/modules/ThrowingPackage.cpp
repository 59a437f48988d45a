// A package whose second unit fails to initialize with an error class of its own.
#include "ProbeLog.h"

#include "PackageIntf.h"
#include "SysUtils.h"

namespace {

using vcl::Exception;
VCL_EXCEPTION(EProbeError, Exception)

void FirstInitialization() { ProbeLog("init First"); }
void FirstFinalization() { ProbeLog("fini First"); }
// Throws before logging, so Second leaves no "init" line after "init First".
void SecondInitialization() { throw EProbeError("Second cannot start"); }
// A "fini Second" line would show that a unit was finalized although its initialization never
// completed.
void SecondFinalization() { ProbeLog("fini Second"); }
void ThirdInitialization() { ProbeLog("init Third"); }

// Third stands after the failing unit, so its "init" line would reveal that initialization went on
// past the error. It has no finalization, hence the null.
const toolsapi::TPackageUnit Units[] = {{"First", &FirstInitialization, &FirstFinalization},
                                        {"Second", &SecondInitialization, &SecondFinalization},
                                        {"Third", &ThirdInitialization, nullptr}};
const char* const Requires[] = {"rtl70"};
const char* const UnitNames[] = {"First", "Second", "Third"};
const toolsapi::TPackageDescription Description = {
    "ThrowingPackage", "Fails in its initialization", true, false, Requires, 1, UnitNames, 3};
toolsapi::TPackageUnits PackageUnits(Units, 3);

} // namespace

TOOLSAPI_PACKAGE_ENTRIES(Description, PackageUnits, ProbeRegister)
