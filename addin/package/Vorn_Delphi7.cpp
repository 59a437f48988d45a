// The package's entry: its description and its units in initialization order.
#include "package/Vorn_Delphi7.h"

#include "PackageIntf.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace vorn {

void Register() {}

namespace {
const char* const RequiredPackages[] = {"rtl70", "vcl70", "designide70", "vcljpg70"};

// Form_VornPalette comes last, so it is finalized first, while every other unit (the debug
// viewer client among them) still works.
constexpr toolsapi::TPackageUnit Units[] = {
    {"Vorn_BaseDock", nullptr, nullptr},
    {"Unit_ButtonCollection", nullptr, nullptr},
    {"Unit_Vorn_About", nullptr, nullptr},
    {"DbugIntf", nullptr, nullptr},
    {"Unit_Vorn_Config", nullptr, nullptr},
    {"Form_VornPalette", &FormVornPalette_Initialization, &FormVornPalette_Finalization},
};

template <size_t N>
constexpr std::array<const char*, N> NamesOf(const toolsapi::TPackageUnit (&units)[N]) {
    std::array<const char*, N> names{};
    for (size_t i = 0; i < N; ++i)
        names[i] = units[i].Name;
    return names;
}
constexpr auto UnitNames = NamesOf(Units);

const toolsapi::TPackageDescription Description = {
    .Name = "Vorn_Delphi7",
    .Description = "Quessel - Delphi 7 Vorn Palette",
    .DesignOnly = true,
    .NeverBuild = true,
    .Requires = RequiredPackages,
    .RequireCount = std::size(RequiredPackages),
    .Units = UnitNames.data(),
    .UnitCount = UnitNames.size(),
};

toolsapi::TPackageUnits PackageUnits(Units, std::size(Units));
} // namespace
} // namespace vorn

TOOLSAPI_PACKAGE_ENTRIES(vorn::Description, vorn::PackageUnits, vorn::Register)
