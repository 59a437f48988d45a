/*
 * Looks windows and their parts up anew on each call and keeps no pointers, so a freed dialog
 * leaves nothing stale here. Lookups that may fail return null, and their Require forms turn that
 * into a script error. Clicks go through the input layer after a check that the control can take
 * them.
 */
#include "WindowAccess.h"

#include "Arguments.h"

#include "Input.h"
#include "TypInfo.h"

#include "ide/Ide.h"

namespace vornide {

vcl::TCustomForm* PaletteWindow(const ide::TIde& ide) {
    // A registered field decides alone: while it holds null the result is null, and the search by
    // name below is not tried.
    if (void* const* field = ide.FieldAddress("VornPalette"))
        return dynamic_cast<vcl::TCustomForm*>(static_cast<vcl::TComponent*>(*field));
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
        if (vcl::Screen->Forms(i)->Name() == "VornPalette") return vcl::Screen->Forms(i);
    return nullptr;
}

vcl::TCustomForm& RequirePaletteWindow(const ide::TIde& ide) {
    if (vcl::TCustomForm* window = PaletteWindow(ide)) return *window;
    throw EScriptError("the palette window does not exist");
}

vcl::TCustomForm* ModalDialog() {
    // Only the active form is looked at.
    vcl::TCustomForm* form = vcl::Screen->ActiveForm();
    return form && form->Modal() ? form : nullptr;
}

vcl::TCustomForm& RequireDialog() {
    if (vcl::TCustomForm* dialog = ModalDialog()) return *dialog;
    throw EScriptError("no dialog is open");
}

void RequireNoDialog() {
    if (const vcl::TCustomForm* dialog = ModalDialog())
        throw EScriptError("the dialog \"" + dialog->Caption() +
                           "\" is open: the windows under it take no input");
}

vcl::TControl& FindControl(const ide::TIde& ide, const std::string& name) {
    if (auto* control = FindPart<vcl::TControl>(ModalDialog(), name)) return *control;
    if (auto* control = FindPart<vcl::TControl>(PaletteWindow(ide), name)) {
        // Checked only once the window is known to have the control, so an unknown name is
        // reported as missing even while a dialog is open.
        RequireNoDialog();
        return *control;
    }
    throw EScriptError("no control " + name + " on the palette window or the open dialog");
}

std::vector<vcl::TSpeedButton*> GridButtons(const vcl::TPanel& panel) {
    std::vector<vcl::TSpeedButton*> buttons;
    for (int i = 0; i < panel.ControlCount(); ++i)
        if (auto* button = dynamic_cast<vcl::TSpeedButton*>(panel.Controls(i)))
            if (button->Visible()) buttons.push_back(button);
    return buttons;
}

std::string ResultPage(const vcl::TSpeedButton& button) {
    return vcl::IsPublishedProp(&button, "Page") ? vcl::GetStrProp(&button, "Page") : "";
}

vcl::TSpeedButton& FindGridButton(const vcl::TCustomForm& window, const std::string& tool) {
    const auto buttons = GridButtons(RequirePart<vcl::TPanel>(window, "Panel_Buttons"));
    const int count = static_cast<int>(buttons.size());
    return *buttons[FindItem(
        count, [&](int i) { return buttons[i]->Hint(); }, tool, "tool")];
}

bool Usable(const vcl::TControl& control) { return control.Showing() && control.Enabled(); }

void ClickControl(vcl::TControl& control) {
    if (!Usable(control)) return;
    // The point is relative to the control: one 25 wide and 24 high is clicked at 12, 12.
    vcl::Input().ClickOn(control, {control.Width() / 2, control.Height() / 2});
}

} // namespace vornide
