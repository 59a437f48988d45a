// The package's entry: its description and its units in initialization order.
#include "package/Vorn_Delphi7.h"

#include "PackageIntf.h"

namespace vorn {

void Register() {}

namespace {
// Form_VornPalette comes last, so it is finalized first, while every other unit (the debug
// viewer client among them) still works.
toolsapi::TPackageUnits& PackageUnits() {
    static toolsapi::TPackageUnits units({
        {"Vorn_BaseDock", nullptr, nullptr},
        {"Unit_ButtonCollection", nullptr, nullptr},
        {"Unit_Vorn_About", nullptr, nullptr},
        {"DbugIntf", nullptr, nullptr},
        {"Unit_Vorn_Config", nullptr, nullptr},
        {"Form_VornPalette", &FormVornPalette_Initialization, &FormVornPalette_Finalization},
    });
    return units;
}

toolsapi::TPackageDescription MakeDescription() {
    toolsapi::TPackageDescription description;
    description.Name = "Vorn_Delphi7";
    description.Description = "Quessel - Delphi 7 Vorn Palette";
    description.DesignOnly = true;
    description.NeverBuild = true;
    description.Requires = {"rtl70", "vcl70", "designide70", "vcljpg70"};
    for (const toolsapi::TPackageUnit& unit : PackageUnits().Units())
        description.Units.push_back(unit.Name);
    return description;
}
} // namespace
} // namespace vorn

extern "C" {
const toolsapi::TPackageDescription* PackageDescription() {
    static const toolsapi::TPackageDescription description = vorn::MakeDescription();
    return &description;
}
void Initialize() { toolsapi::InitializeUnits(vorn::PackageUnits()); }
void Finalize() { toolsapi::FinalizeUnits(vorn::PackageUnits()); }
void Register() { vorn::Register(); }
}
