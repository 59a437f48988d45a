// The state that `state` prints and `expect` reads, built from the IDE and from the palette
// window's and the dialog's components by name.
#pragma once

#include "WindowAccess.h"

#include <nlohmann/json.hpp>

namespace ide {
class TIde;
}
namespace vcl {
class TBitmap;
class TStrings;
} // namespace vcl

namespace vornide {

class TSession;

nlohmann::json BuildState(const TSession& session);
// The part of the state a path reads: of its top-level key only, and of the window's or the
// dialog's keys only the one it names. The values are those of BuildState.
nlohmann::json StateFor(const TSession& session, const std::string& path);
// The native windows of --gui, bottom first: title, position and size as the window system
// reports them.
nlohmann::json ScreenState(const TSession& session);

// null for no window or dialog; a part the form lacks reads null. With a `part`, the controls
// are left out unless it is "controls".
nlohmann::json WindowState(const vcl::TCustomForm* window, const std::string& part = "");
nlohmann::json DialogState(const vcl::TCustomForm* dialog, const std::string& part = "");
nlohmann::json IdeState(const ide::TIde& ide);
// {"loaded": bool}, and while a package is loaded its description: "name", "description",
// "designOnly", "neverBuild", "requires", "units".
nlohmann::json PackageState(const ide::TIde& ide);

// The form itself and every named control of it, by component name: class, bounds ([left,
// top, width, height] in the parent), visible, enabled, hint, showHint, caption or text, and
// for speed buttons down and glyph, for check boxes checked; its other components (popup
// menus with their items, timers); each with "properties", its published properties by name.
nlohmann::json Controls(const vcl::TCustomForm& form);
// The form's popup menu that is up, as {"menu", "x", "y"} (screen coordinates), or null.
nlohmann::json PopupState(const vcl::TCustomForm& form);
// "width", "height", "blank" (every pixel has the transparent colour), "hash".
nlohmann::json Glyph(const vcl::TBitmap& glyph);
// The dialogs' unit variables, "Form_VornConfig" and "Form_Vorn_About": null, or the name
// of the form the variable holds.
nlohmann::json DialogVariables(const ide::TIde& ide);

// The lines of a string list as a list of strings.
nlohmann::json Lines(const vcl::TStrings& strings);

// read(part) for the part of that name when `owner` has one of class T, else null.
template <class T, class F>
nlohmann::json ReadPart(const vcl::TComponent* owner, const char* name, F read) {
    const T* part = FindPart<T>(owner, name);
    return part ? nlohmann::json(read(*part)) : nlohmann::json();
}

} // namespace vornide
