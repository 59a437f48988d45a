#include "DockForm.h"

#include "DesignHost.h"
#include "IniFiles.h"
#include "Published.h"

#include <algorithm>

namespace toolsapi {

namespace {
const char* const StateDocked = "Docked";
const char* const StateFloating = "Floating";

// How much of a title bar's width must show on the screen for a person to grab it.
constexpr int GrabWidth = 32;

// `place` as it is when its title bar (the top `titleHeight` pixels) lies on `screen` wide
// enough to grab; otherwise moved, at its size, as far onto the screen as it fits, so that a
// desktop saved on a larger screen leaves no window out of reach.
vcl::TRect ReachablePlace(const vcl::TRect& place, const vcl::TRect& screen, int titleHeight) {
    const bool reachable = place.Top >= screen.Top && place.Top + titleHeight <= screen.Bottom &&
                           place.Right >= screen.Left + GrabWidth &&
                           place.Left <= screen.Right - GrabWidth;
    if (reachable) return place;
    const auto onto = [](int at, int size, int low, int high) {
        return std::max(low, std::min(at, high - size));
    };
    return vcl::Bounds(onto(place.Left, place.Width(), screen.Left, screen.Right),
                       onto(place.Top, place.Height(), screen.Top, screen.Bottom), place.Width(),
                       place.Height());
}
} // namespace

const vcl::TClassInfo& TDockableForm::StaticClass() {
    static const vcl::TClassInfo info = vcl::TClassBuilder<TDockableForm>("TDockableForm").Build();
    return info;
}

TDockableForm::TDockableForm(vcl::TComponent* AOwner) : TDesktopForm(AOwner) { CreateParams(); }

TDockableForm::~TDockableForm() {
    if (!FAutoSave || !FSaveStateNecessary) return;
    const auto& desktop = DesignHost().Desktop;
    vcl::TCustomIniFile* file = desktop ? desktop() : nullptr;
    if (!file) return;
    try {
        SaveWindowState(file, false);
    } catch (const std::exception&) {
        // A section name the desktop file cannot hold, or no memory left: the place is not
        // saved, and the window is freed all the same.
    }
}

void TDockableForm::SetDockable(bool dockable) {
    if (dockable == FDockable) return;
    FDockable = dockable;
    if (!FDockable) ManualFloat();
}

void TDockableForm::ManualDock(vcl::TWinControl* site) {
    if (FDockable && site) SetParent(site);
}

void TDockableForm::ManualFloat() { SetParent(nullptr); }

void TDockableForm::SetParent(vcl::TWinControl* parent) {
    const bool floated = !Floating() && !parent;
    if (Floating() && parent) FFloatingPlace = BoundsRect();
    TDesktopForm::SetParent(parent);
    if (floated) SetBoundsRect(FFloatingPlace);
}

void TDockableForm::SetFloatingPlace(const vcl::TRect& place) {
    if (Floating())
        SetBoundsRect(place);
    else
        FFloatingPlace = place;
}

void TDockableForm::ForceShow() {
    for (vcl::TControl* control = this; control; control = control->Parent())
        control->Show();
}

void TDockableForm::SaveWindowState(vcl::TCustomIniFile* desktop, bool /*isProject*/) {
    const std::string& section = FDeskSection;
    desktop->WriteBool(section, "Visible", Visible());
    desktop->WriteString(section, "State", Floating() ? StateFloating : StateDocked);
    const vcl::TRect place = FloatingPlace();
    desktop->WriteInteger(section, "Left", place.Left);
    desktop->WriteInteger(section, "Top", place.Top);
    desktop->WriteInteger(section, "Width", place.Width());
    desktop->WriteInteger(section, "Height", place.Height());
}

void TDockableForm::LoadWindowState(vcl::TCustomIniFile* desktop) {
    const std::string& section = FDeskSection;
    if (!desktop->SectionExists(section)) return;
    // A value beyond the window library's range, or a size of nothing that would leave no
    // window to see or grab (a damaged entry), keeps the window's own, so that the rest of its
    // state still comes back.
    const auto coordinate = [&](const char* key, int current, int least) {
        const int value = desktop->ReadInteger(section, key, current);
        return value < least || value > vcl::MaxCoordinate ? current : value;
    };
    const vcl::TRect current = FloatingPlace();
    const vcl::TRect saved = vcl::Bounds(coordinate("Left", current.Left, -vcl::MaxCoordinate),
                                         coordinate("Top", current.Top, -vcl::MaxCoordinate),
                                         coordinate("Width", current.Width(), 1),
                                         coordinate("Height", current.Height(), 1));
    SetFloatingPlace(ReachablePlace(
        saved, vcl::Rect(0, 0, vcl::Screen->Width(), vcl::Screen->Height()), Frame().Top));
    // The saved place stands: showing the window does not centre it anew.
    SetPosition(vcl::poDesigned);
    // Any state but docked floats: a window is never lost in a site that is not there.
    if (desktop->ReadString(section, "State", StateFloating) == StateDocked)
        ManualDock(CreateDockParent());
    else
        ManualFloat();
    if (desktop->ReadBool(section, "Visible", Visible()))
        ForceShow();
    else
        Hide();
}

void TDockableForm::TitleBarDropped(vcl::TPoint screen, vcl::TPoint grab) {
    vcl::TWinControl* site = Floating() ? CreateDockParent() : Parent();
    const bool overSite = site && site->Showing() &&
                          vcl::Bounds(site->ClientOrigin().X, site->ClientOrigin().Y,
                                      site->ClientWidth(), site->ClientHeight())
                              .Contains(screen);
    if (Floating() && overSite && FDockable) return ManualDock(site);
    if (!Floating() && !overSite) ManualFloat();
    TDesktopForm::TitleBarDropped(screen, grab);
}

vcl::TWinControl* TDockableForm::CreateDockParent() {
    const auto& dockSite = DesignHost().DockSite;
    return dockSite ? dockSite() : nullptr;
}

void TDockableForm::CreateParams() { SetBorderStyle(vcl::bsSizeToolWin); }

} // namespace toolsapi
