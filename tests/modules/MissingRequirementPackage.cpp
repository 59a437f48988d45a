// A package that requires a package the IDE does not have.
#include "ProbeLog.h"

#include "PackageIntf.h"

namespace {
void Initialization() { ProbeLog("init"); }
void NoRegistration() {}

const toolsapi::TPackageUnit Units[] = {{"Lonely", &Initialization, nullptr}};
const char* const Requires[] = {"rtl70", "dclmissing70"};
const char* const UnitNames[] = {"Lonely"};
const toolsapi::TPackageDescription Description = {
    "MissingRequirementPackage", "Needs what is not there", true, false, Requires, 2, UnitNames, 1};
toolsapi::TPackageUnits PackageUnits(Units, 1);
} // namespace

TOOLSAPI_PACKAGE_ENTRIES(Description, PackageUnits, NoRegistration)
