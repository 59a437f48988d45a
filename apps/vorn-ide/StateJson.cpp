#include "StateJson.h"

#include "WindowAccess.h"

#include "StringList.h"

#include "ide/Ide.h"

namespace vornide {

nlohmann::json BuildState(const ide::TIde& ide) {
    return {
        {"time", vcl::Application->Now()},           {"package", {{"loaded", ide.PackageLoaded()}}},
        {"window", WindowState(PaletteWindow(ide))}, {"ide", IdeState(ide)},
        {"dialog", DialogState(ModalDialog())},
    };
}

nlohmann::json Lines(const vcl::TStrings& strings) {
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 0; i < strings.Count(); ++i)
        lines.push_back(strings[i]);
    return lines;
}

} // namespace vornide
