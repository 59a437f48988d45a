// The IDE desktop file on any bytes: a dockable window restores its state from it without
// failing, its title bar on the screen where a person can grab it, and the state it saves into
// the file comes back the same at the next start: place, docking and visibility.
#include "FuzzCheck.h"
#include "ScratchFile.h"

#include "DesignHost.h"
#include "DockForm.h"
#include "Forms.h"
#include "IniFiles.h"

namespace {

using toolsapi::TDockableForm;

constexpr const char* Section = "VornPalette";

// The IDE's part: a dock site, and the desktop file in memory (for windows that save as they
// are freed).
struct TIde {
    TIde() {
        toolsapi::TDesignHost host;
        host.DockSite = [this] { return Site.get(); };
        host.Desktop = [this] { return Desktop.get(); };
        toolsapi::SetDesignHost(host);
    }
    vcl::TOwned<toolsapi::TDesktopForm> Site{new toolsapi::TDesktopForm(nullptr)};
    std::unique_ptr<vcl::TMemIniFile> Desktop;
};

struct TState {
    vcl::TRect Place;
    bool Floating, Visible;
    bool operator==(const TState&) const = default;
};

// A window of the IDE's start, as its form description leaves it, restored from the file.
TState Restored(TIde& ide, const std::string& path) {
    ide.Desktop = std::make_unique<vcl::TMemIniFile>(path);
    vcl::TOwned<TDockableForm> window(new TDockableForm(nullptr));
    window->SetName(Section);
    window->SetDeskSection(Section);
    window->SetBounds(581, 64, 239, 643);
    window->SetPosition(vcl::poScreenCenter);
    window->LoadWindowState(ide.Desktop.get());
    const TState state{window->FloatingPlace(), window->Floating(), window->Visible()};
    window->SaveWindowState(ide.Desktop.get(), false);
    ide.Desktop->UpdateFile();
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TIde ide;
    static const std::string path = fuzz::ScratchPath("delphi32.dsk");
    const fuzz::TScratchScope scratch;
    fuzz::WriteBytes(path, fuzz::Bytes(data, size));

    const TState first = Restored(ide, path);
    const vcl::TRect& place = first.Place;
    fuzz::Require(place.Width() > 0 && place.Height() > 0, "the window has a size");
    fuzz::Require(place.Top >= 0 && place.Top < vcl::Screen->Height() && place.Right > 0 &&
                      place.Left < vcl::Screen->Width(),
                  "the title bar is on the screen");
    fuzz::Require(Restored(ide, path) == first, "the saved state restores the same");
    return 0;
}
