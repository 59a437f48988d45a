/*
 * Turns a form's docked child forms into comma text of their names, and docks them again by
 * looking those names up among the screen's forms. The DockClients methods only carry that text to
 * and from the desktop file; the DockStream methods own its format. Zooming is a toggle whose
 * state is the stored bounds themselves.
 */
#include "DeskForm.h"

#include "IniFiles.h"
#include "Published.h"
#include "StringList.h"

namespace toolsapi {

const vcl::TClassInfo& TDesktopForm::StaticClass() {
    static const vcl::TClassInfo info = vcl::TClassBuilder<TDesktopForm>("TDesktopForm").Build();
    return info;
}

void TDesktopForm::Repaint() { Realign(); }

void TDesktopForm::LoadDockClients(vcl::TCustomIniFile* desktop, const std::string& section) {
    LoadDockStream(desktop->ReadString(section, "DockClients", ""));
}

void TDesktopForm::LoadDockStream(const std::string& layout) {
    vcl::TStringList names;
    names.SetCommaText(layout);
    for (int i = 0; i < names.Count(); ++i)
        for (int f = 0; f < vcl::Screen->FormCount(); ++f) {
            vcl::TCustomForm* form = vcl::Screen->Forms(f);
            // A form cannot become its own parent, so a layout that names this form skips it.
            if (form != this && vcl::SameText(form->Name(), names.Strings(i))) {
                form->SetParent(this);
                break;
            }
        }
}

void TDesktopForm::SaveDockClients(vcl::TCustomIniFile* desktop, const std::string& section) const {
    desktop->WriteString(section, "DockClients", SaveDockStream());
}

std::string TDesktopForm::SaveDockStream() const {
    vcl::TStringList names;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* form = dynamic_cast<vcl::TCustomForm*>(Controls(i))) names.Add(form->Name());
    return names.CommaText();
}

void TDesktopForm::ZoomWindow() {
    if (FUnzoomedBounds) {
        const vcl::TRect r = *FUnzoomedBounds;
        // Emptying the optional marks the window as unzoomed, and ends the stored rectangle, hence
        // the copy above.
        FUnzoomedBounds.reset();
        SetBoundsRect(r);
        return;
    }
    // Taken before SetBounds replaces the bounds to return to.
    FUnzoomedBounds = BoundsRect();
    SetBounds(0, 0, vcl::Screen->Width(), vcl::Screen->Height());
}

bool TDesktopForm::EditAction(TEditAction /*action*/) { return false; }

TEditState TDesktopForm::GetEditState() { return {}; }

} // namespace toolsapi
