// The package's entry: its description and its units in initialization order.
#include "package/Vorn_Delphi7.h"

#include "PackageIntf.h"

namespace vorn {

void Register() {}

namespace {
const char* const RequiredPackages[] = {"rtl70", "vcl70", "designide70", "vcljpg70"};

// Form_VornPalette comes last, so it is finalized first, while every other unit (the debug
// viewer client among them) still works.
const toolsapi::TPackageUnit Units[] = {
    {"Vorn_BaseDock", nullptr, nullptr},
    {"Unit_ButtonCollection", nullptr, nullptr},
    {"Unit_Vorn_About", nullptr, nullptr},
    {"DbugIntf", nullptr, nullptr},
    {"Unit_Vorn_Config", nullptr, nullptr},
    {"Form_VornPalette", &FormVornPalette_Initialization, &FormVornPalette_Finalization},
};

const char* const UnitNames[] = {Units[0].Name, Units[1].Name, Units[2].Name,
                                 Units[3].Name, Units[4].Name, Units[5].Name};

const toolsapi::TPackageDescription Description = {
    "Vorn_Delphi7",
    "Quessel - Delphi 7 Vorn Palette",
    true,
    true,
    RequiredPackages,
    sizeof RequiredPackages / sizeof RequiredPackages[0],
    UnitNames,
    sizeof UnitNames / sizeof UnitNames[0],
};

toolsapi::TPackageUnits PackageUnits(Units, sizeof Units / sizeof Units[0]);
} // namespace
} // namespace vorn

extern "C" {
const toolsapi::TPackageDescription* PackageDescription() { return &vorn::Description; }
void Initialize() { vorn::PackageUnits.Initialize(); }
void Finalize() { vorn::PackageUnits.Finalize(); }
void Register() { vorn::Register(); }
}
