// The "ide" key: what the IDE shows of itself.
#include "StateJson.h"

#include "ide/Ide.h"

namespace vornide {

namespace {

nlohmann::json FaultList(const ide::TFaults& faults) {
    // Starting from an array makes a state without faults read as an empty list rather than null.
    nlohmann::json names = nlohmann::json::array();
    // The names come from FaultNames itself, and FindFault must know each of them, because its
    // result is dereferenced without a check.
    for (const std::string& name : ide::FaultNames())
        if (faults.Contains(*ide::FindFault(name))) names.push_back(name);
    return names;
}

// A designer's form: where it is and the controls dropped on it.
nlohmann::json DesignerForm(const ide::TDesignerState& designer) {
    nlohmann::json controls = nlohmann::json::array();
    for (const ide::TPlacedControl& control : designer.Controls)
        controls.push_back({{"name", control.Name}, {"left", control.Left}, {"top", control.Top}});
    return {{"caption", designer.Caption},        {"left", designer.Bounds.Left},
            {"top", designer.Bounds.Top},         {"width", designer.Bounds.Width()},
            {"height", designer.Bounds.Height()}, {"controls", std::move(controls)}};
}

} // namespace

// Both designer lists are filled in one pass, so designers.0 and designerForms.0 describe the same
// designer; the first has its root, activity and components, the second its form's place and
// dropped controls.
nlohmann::json IdeState(const ide::TIde& ide) {
    nlohmann::json designers = nlohmann::json::array();
    nlohmann::json designerForms = nlohmann::json::array();
    for (const ide::TDesignerState& designer : ide.Designers()) {
        designers.push_back({{"root", designer.Root},
                             {"active", designer.Active},
                             {"components", designer.Components}});
        designerForms.push_back(DesignerForm(designer));
    }
    // The two lists are moved into the result, so they must not be used after this point. openMenu
    // is null while no menu is open.
    return {
        {"pages", ide.Pages()},
        {"tabIndex", ide.TabIndex()},
        {"selectedTool", ide.SelectedTool()},
        {"selectedIndex", ide.SelectedIndex()},
        {"paletteBarVisible", ide.PaletteBarVisible()},
        {"viewMenu", ide.ViewMenuCaptions()},
        {"openMenu", ide.OpenMainMenu() ? nlohmann::json(*ide.OpenMainMenu()) : nullptr},
        {"ideNotifiers", ide.IdeNotifierCount()},
        {"designNotifications", ide.DesignNotificationCount()},
        {"desktopClasses", ide.DesktopClasses()},
        {"fieldAddresses", ide.FieldAddresses()},
        {"designers", std::move(designers)},
        {"designerForms", std::move(designerForms)},
        {"packages", ide.Packages()},
        {"terminated", ide.Terminated()},
        {"focused", ide.Focused()},
        {"faults", FaultList(ide.Faults())},
    };
}

nlohmann::json PackageState(const ide::TIde& ide) {
    const std::optional<ide::TPackageInfo> info = ide.LoadedPackage();
    // With no package loaded the object holds nothing but this key, so a reader must look at it
    // before asking for the name, the units or the rest.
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
