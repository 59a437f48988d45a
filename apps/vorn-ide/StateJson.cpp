#include "StateJson.h"

#include "WindowAccess.h"

#include "StringList.h"

#include "ide/Ide.h"

namespace vornide {

namespace {

// The names of the forms that exist, in the screen's order: a dialog that was freed is gone.
nlohmann::json FormNames() {
    nlohmann::json names = nlohmann::json::array();
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
        names.push_back(vcl::Screen->Forms(i)->Name());
    return names;
}

} // namespace

nlohmann::json BuildState(const ide::TIde& ide) {
    return {
        {"time", vcl::Application->Now()},           {"package", PackageState(ide)},
        {"window", WindowState(PaletteWindow(ide))}, {"ide", IdeState(ide)},
        {"dialog", DialogState(ModalDialog())},      {"forms", FormNames()},
    };
}

nlohmann::json Lines(const vcl::TStrings& strings) {
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 0; i < strings.Count(); ++i)
        lines.push_back(strings[i]);
    return lines;
}

} // namespace vornide
