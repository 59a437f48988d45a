#include "StateJson.h"

#include "Session.h"
#include "WindowAccess.h"

#include "StringList.h"

#include "ide/Ide.h"
#include "screen/LiveScreen.h"

#include <algorithm>

namespace vornide {

namespace {

// The names of the forms that exist, in the screen's order: a dialog that was freed is gone.
nlohmann::json FormNames() {
    nlohmann::json names = nlohmann::json::array();
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
        names.push_back(vcl::Screen->Forms(i)->Name());
    return names;
}

// The state's top-level keys; "screen" only with live windows.
const char* const StateKeys[] = {"time",   "package", "window",          "ide",
                                 "dialog", "forms",   "dialogVariables", "screen"};

bool HasKey(const TSession& session, const std::string& key) {
    return std::ranges::find(StateKeys, key) != std::end(StateKeys) &&
           (key != "screen" || session.LiveScreen());
}

// One top-level key's value; `part` names the one key of the window or the dialog wanted, or
// is empty for all of them.
nlohmann::json StateKey(const TSession& session, const std::string& key, const std::string& part) {
    const ide::TIde& ide = session.Ide();
    if (key == "time") return vcl::Application->Now();
    if (key == "package") return PackageState(ide);
    if (key == "window") return WindowState(PaletteWindow(ide), part);
    if (key == "ide") return IdeState(ide);
    if (key == "dialog") return DialogState(ModalDialog(), part);
    if (key == "forms") return FormNames();
    if (key == "dialogVariables") return DialogVariables(ide);
    return ScreenState(session);
}

} // namespace

nlohmann::json BuildState(const TSession& session) {
    nlohmann::json state = nlohmann::json::object();
    for (const char* key : StateKeys)
        if (HasKey(session, key)) state[key] = StateKey(session, key, "");
    return state;
}

nlohmann::json StateFor(const TSession& session, const std::string& path) {
    const size_t dot = path.find('.');
    const std::string key = path.substr(0, dot);
    if (!HasKey(session, key)) return BuildState(session);
    const std::string part =
        dot == std::string::npos ? "" : path.substr(dot + 1, path.find('.', dot + 1) - dot - 1);
    return {{key, StateKey(session, key, part)}};
}

nlohmann::json ScreenState(const TSession& session) {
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
