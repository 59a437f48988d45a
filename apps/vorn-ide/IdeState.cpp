// The "ide" key: what the IDE shows of itself.
#include "StateJson.h"

#include "ide/Ide.h"

namespace vornide {

namespace {

nlohmann::json FaultList(const ide::TFaults& faults) {
    nlohmann::json names = nlohmann::json::array();
    for (const std::string& name : ide::FaultNames())
        if (faults.Contains(*ide::FindFault(name))) names.push_back(name);
    return names;
}

} // namespace

nlohmann::json IdeState(const ide::TIde& ide) {
    nlohmann::json designers = nlohmann::json::array();
    for (const ide::TDesignerState& designer : ide.Designers())
        designers.push_back({{"root", designer.Root},
                             {"active", designer.Active},
                             {"components", designer.Components}});
    return {
        {"pages", ide.Pages()},
        {"tabIndex", ide.TabIndex()},
        {"selectedTool", ide.SelectedTool()},
        {"selectedIndex", ide.SelectedIndex()},
        {"paletteBarVisible", ide.PaletteBarVisible()},
        {"viewMenu", ide.ViewMenuCaptions()},
        {"ideNotifiers", ide.IdeNotifierCount()},
        {"designNotifications", ide.DesignNotificationCount()},
        {"desktopClasses", ide.DesktopClasses()},
        {"fieldAddresses", ide.FieldAddresses()},
        {"designers", std::move(designers)},
        {"packages", ide.Packages()},
        {"terminated", ide.Terminated()},
        {"focused", ide.Focused()},
        {"faults", FaultList(ide.Faults())},
    };
}

nlohmann::json PackageState(const ide::TIde& ide) {
    const std::optional<ide::TPackageInfo> info = ide.LoadedPackage();
    if (!info) return {{"loaded", false}};
    return {{"loaded", true},
            {"name", info->Name},
            {"description", info->Description},
            {"designOnly", info->DesignOnly},
            {"neverBuild", info->NeverBuild},
            {"requires", info->Requires},
            {"units", info->Units}};
}

} // namespace vornide
