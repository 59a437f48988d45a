#include "StateJson.h"

#include "Session.h"
#include "WindowAccess.h"

#include "StringList.h"

#include "ide/Ide.h"
#include "screen/LiveScreen.h"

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

nlohmann::json BuildState(const Session& session) {
    const ide::TIde& ide = session.Ide();
    nlohmann::json state = {
        {"time", vcl::Application->Now()},           {"package", PackageState(ide)},
        {"window", WindowState(PaletteWindow(ide))}, {"ide", IdeState(ide)},
        {"dialog", DialogState(ModalDialog())},      {"forms", FormNames()},
        {"dialogVariables", DialogVariables(ide)},
    };
    if (session.LiveScreen()) state["screen"] = ScreenState(session);
    return state;
}

nlohmann::json ScreenState(const Session& session) {
    nlohmann::json windows = nlohmann::json::array();
    for (const screen::TNativeWindow& w : session.LiveScreen()->Windows())
        windows.push_back({{"title", w.Title},
                           {"left", w.Left},
                           {"top", w.Top},
                           {"width", w.Width},
                           {"height", w.Height},
                           {"popup", w.Popup}});
    return windows;
}

nlohmann::json Lines(const vcl::TStrings& strings) {
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 0; i < strings.Count(); ++i)
        lines.push_back(strings[i]);
    return lines;
}

} // namespace vornide
