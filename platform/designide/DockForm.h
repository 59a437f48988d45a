// TDockableForm: an IDE tool window that docks into the IDE's dock site or floats, and whose
// place the IDE desktop saves and restores.
//
// The desktop file is an INI file; a window keeps its state in the section DeskSection():
//   Visible=1  State=Docked|Floating  Left=..  Top=..  Width=..  Height=..
#pragma once

#include "DeskForm.h"

#include <string>

namespace vcl {
class TCustomIniFile;
}

namespace toolsapi {

class TDockableForm : public TDesktopForm {
    VCL_DECLARE_CLASS(TDockableForm, TDesktopForm)
public:
    explicit TDockableForm(vcl::TComponent* AOwner);
    // A window whose state needs saving writes it to the IDE desktop (when automatic saving
    // is on and the IDE has a desktop), so its place survives the window.
    ~TDockableForm() override;

    const std::string& DeskSection() const { return FDeskSection; }
    void SetDeskSection(const std::string& section) { FDeskSection = section; }
    bool AutoSave() const { return FAutoSave; }
    void SetAutoSave(bool autoSave) { FAutoSave = autoSave; }
    bool SaveStateNecessary() const { return FSaveStateNecessary; }
    void SetSaveStateNecessary(bool necessary) { FSaveStateNecessary = necessary; }
    bool Dockable() const { return FDockable; }
    // A window that may not dock is floated first.
    void SetDockable(bool dockable);

    // Floating: the window stands on its own; docked: a dock site parents it.
    bool Floating() const { return Parent() == nullptr; }
    // Docks into `site`; nothing when the window may not dock or there is no site.
    void ManualDock(vcl::TWinControl* site);
    void ManualFloat();
    // However it docks, the site places the window, which keeps its floating place; however
    // it floats, it goes back there.
    void SetParent(vcl::TWinControl* parent) override;
    // Where the window stands when it floats: its bounds while floating, else the place it
    // had when it docked (or that the desktop restored since).
    vcl::TRect FloatingPlace() const { return Floating() ? BoundsRect() : FFloatingPlace; }

    // Shows the window even where its dock site is hidden: the window and every parent.
    void ForceShow();

    // Writes the window's state to section DeskSection() of `desktop`: visibility, docked or
    // floating, and the floating place. The state is the same for the default and for a
    // project desktop.
    virtual void SaveWindowState(vcl::TCustomIniFile* desktop, bool isProject);
    // Restores what SaveWindowState wrote; a missing section leaves the window as it is.
    virtual void LoadWindowState(vcl::TCustomIniFile* desktop);

protected:
    // The site a docked window goes into: the IDE's dock site, or nothing.
    virtual vcl::TWinControl* CreateDockParent();
    // The window's frame: IDE tool windows have a sizeable tool-window border.
    void CreateParams();
    // Dragged by its title bar, a floating window let go over its dock site docks there and
    // keeps its floating place from before the drag; a docked window let go outside its site
    // floats with its title bar where it was let go.
    void TitleBarDropped(vcl::TPoint screen, vcl::TPoint grab) override;

private:
    void SetFloatingPlace(const vcl::TRect& place);
    std::string FDeskSection;
    vcl::TRect FFloatingPlace;
    bool FAutoSave = false;
    bool FSaveStateNecessary = false;
    bool FDockable = true;
};

} // namespace toolsapi
