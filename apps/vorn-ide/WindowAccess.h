// Finds the palette window, the open dialog and their parts by component name, through the
// window library only: the program knows the add-in's window as any form.
#pragma once

#include "ScriptError.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"

#include <string>
#include <vector>

namespace ide {
class TIde;
}

namespace vornide {

// The window the package's variable holds, read through the field address the add-in
// registered with the IDE desktop; without one, the form named "VornPalette". Nothing while
// there is none.
vcl::TCustomForm* PaletteWindow(const ide::TIde& ide);
// EScriptError "the palette window does not exist" when there is none.
vcl::TCustomForm& RequirePaletteWindow(const ide::TIde& ide);

// The topmost modal form, or nothing.
vcl::TCustomForm* ModalDialog();
// EScriptError "no dialog is open" when there is none.
vcl::TCustomForm& RequireDialog();
// EScriptError while a modal dialog is shown: the windows under it take no input from a person.
void RequireNoDialog();

// The component of that name owned by `owner`, when it is a T; else nothing.
template <class T> T* FindPart(const vcl::TComponent* owner, const std::string& name) {
    return owner ? dynamic_cast<T*>(owner->FindComponent(name)) : nullptr;
}

// EScriptError "FORM has no CLASS NAME" unless `owner` has that part.
template <class T> T& RequirePart(const vcl::TComponent& owner, const std::string& name) {
    if (T* part = FindPart<T>(&owner, name)) return *part;
    throw EScriptError(owner.Name() + " has no " + T::StaticClass().ClassName() + " " + name);
}

// The control a person reaches by that name: on the open dialog first, then on the palette
// window. EScriptError when neither has it, and (RequireNoDialog) when only the palette window
// has it while a dialog is up.
vcl::TControl& FindControl(const ide::TIde& ide, const std::string& name);

// The grid's buttons: the visible speed buttons among the panel's controls, in their order
// (while the search's results show, the page's buttons are hidden).
std::vector<vcl::TSpeedButton*> GridButtons(const vcl::TPanel& panel);
// The page of a search result's button (its published "Page"); "" for a page's button.
std::string ResultPage(const vcl::TSpeedButton& button);
// The grid button whose hint is `tool`, or the Nth for "#N"; EScriptError when none is.
vcl::TSpeedButton& FindGridButton(const vcl::TCustomForm& window, const std::string& tool);

// A control that is disabled or not showing takes no input from a person.
bool Usable(const vcl::TControl& control);

// A person's click in the middle of the control: a press and a release there. A control that
// is disabled or not showing ignores it.
void ClickControl(vcl::TControl& control);

} // namespace vornide
