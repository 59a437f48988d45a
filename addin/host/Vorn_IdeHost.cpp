/*
 * Reaches into the running IDE in two ways: by finding components of its main form by name and
 * using their published properties, and by asking for its service interfaces. Most component
 * lookups go through MainFormPart and a checked cast, so a missing or differently typed part comes
 * back as null. Services are fetched afresh for each call and not cached. Where a service is
 * indispensable RequiredService raises an error; elsewhere its absence ends the step quietly.
 */
#include "host/Vorn_IdeHost.h"

#include "Application.h"
#include "ComponentDesigner.h"
#include "SysUtils.h"
#include "TypInfo.h"

namespace vorn::host {

namespace {
vcl::TComponent* MainFormPart(const char* name) {
    vcl::TComponent* main = MainForm();
    return main ? main->FindComponent(name) : nullptr;
}

// A service the IDE must offer for the step to go on.
template <class I> toolsapi::TServiceRef<I> RequiredService(const char* name) {
    toolsapi::TServiceRef<I> service;
    // When INTAServices is refused, for example, the error reads "INTAServices is not supported",
    // and callers can use the returned reference without testing it.
    if (!toolsapi::GetService(service))
        throw vcl::EIntfCastError(std::string(name) + " is not supported");
    return service;
}
} // namespace

vcl::TComponent* MainForm() { return vcl::Application->FindComponent("AppBuilder"); }

vcl::TTabControl* PageTabs() { return dynamic_cast<vcl::TTabControl*>(MainFormPart("TabControl")); }

void RunPageChange(vcl::TTabControl* tabs) {
    // In the VCL, setting TabIndex from code does not fire OnChange, so code that moves the tab
    // must run this for the palette to follow. The tab control must not be null.
    if (tabs->OnChange) tabs->OnChange(tabs);
}

int32_t ShownPage() {
    const vcl::TTabControl* tabs = PageTabs();
    return tabs ? tabs->TabIndex() : -1;
}

vcl::TComponent* Palette() { return MainFormPart("Palette"); }

int32_t PaletteToolCount(vcl::TComponent* palette) {
    // The property is looked up by name at run time, so a misspelling here would compile and fail
    // only inside the IDE. The same holds for the other palette properties below.
    return static_cast<int32_t>(vcl::GetOrdProp(palette, "PalToolCount"));
}

void SelectPaletteTool(vcl::TComponent* palette, int32_t index) {
    vcl::SetOrdProp(palette, "SelectedIndex", index);
}

std::string SelectedToolName(vcl::TComponent* palette) {
    // Describes the current selection, so a caller wanting the name of a given tool has to call
    // SelectPaletteTool first, as CaptureTool does.
    return vcl::GetStrProp(palette, "SelectedToolName");
}

int32_t SelectedPaletteIndex(vcl::TComponent* palette) {
    return static_cast<int32_t>(vcl::GetOrdProp(palette, "SelectedIndex"));
}

bool ClickPaletteSelector(vcl::TComponent* palette) {
    // The cast also turns a selector that is no control into null, which is answered with false.
    auto* selector = dynamic_cast<vcl::TControl*>(vcl::GetObjectProp(palette, "Selector"));
    if (!selector) return false;
    selector->Click();
    return true;
}

vcl::TControl* PaletteBar() { return dynamic_cast<vcl::TControl*>(MainFormPart("PaletteBar")); }

std::string HostFolder() { return vcl::ExtractFileDir(vcl::Application->ExeName()); }

bool HostTerminating() { return vcl::Application->Terminated(); }

vcl::TMainMenu* IdeMainMenu() {
    return RequiredService<toolsapi::INTAServices>("INTAServices")->GetMainMenu();
}

vcl::TMenuItem* ViewMenu(vcl::TMainMenu* mainMenu) {
    vcl::TMenuItem* items = mainMenu->Items();
    // Looks at top-level items only, compares the caption exactly, and takes the first match. The
    // menu itself must not be null, although IdeMainMenu can return null.
    for (int i = 0; i < items->Count(); ++i)
        if (items->Items(i)->Caption() == "View") return items->Items(i);
    return nullptr;
}

vcl::TMenuItem* ObjectTreeViewItem(vcl::TMainMenu* mainMenu) {
    vcl::TComponent* ideForm = mainMenu->Owner();
    return dynamic_cast<vcl::TMenuItem*>(ideForm ? ideForm->FindComponent("ViewObjTreeViewItem")
                                                 : nullptr);
}

int32_t AddIdeNotifier(toolsapi::IOTAIDENotifier* notifier) {
    return RequiredService<toolsapi::IOTAServices>("IOTAServices")->AddNotifier(notifier);
}

void RemoveIdeNotifier(int32_t index) {
    // Called from the window's teardown, which cannot fail: an IDE that has stopped offering
    // the service has nothing to give the notifier back to.
    toolsapi::TServiceRef<toolsapi::IOTAServices> services;
    if (toolsapi::GetService(services)) services->RemoveNotifier(index);
}

void AddDesignListener(toolsapi::IDesignNotification* listener) {
    toolsapi::RegisterDesignNotification(listener);
}

void RemoveDesignListener(toolsapi::IDesignNotification* listener) {
    toolsapi::UnregisterDesignNotification(listener);
}

bool FindLoadedPackage(const std::string& name, std::string& hostSpelling) {
    toolsapi::TServiceRef<toolsapi::IOTAPackageServices> packages;
    if (!toolsapi::GetService(packages)) return false;
    const int32_t count = packages->GetPackageCount();
    for (int32_t i = 0; i < count; ++i) {
        std::string package = packages->GetPackageName(i);
        // With "vcl70" asked for and "VCL70" loaded, the names match and hostSpelling becomes
        // "VCL70". When nothing matches, hostSpelling keeps its old value.
        if (vcl::SameText(package, name)) {
            hostSpelling = std::move(package);
            return true;
        }
    }
    return false;
}

void PaintPaletteTool(const std::string& className, vcl::TCanvas* canvas, int X, int Y) {
    // Each link from designer to environment to palette item can be missing; the canvas then stays
    // as the caller prepared it, which for CaptureTool is a plain filled square.
    toolsapi::TServiceRef<toolsapi::IComponentDesigner> designer = toolsapi::ActiveDesigner();
    if (!designer) return;
    toolsapi::TServiceRef<toolsapi::IDesignEnvironment> environment = designer->Environment();
    if (!environment) return;
    toolsapi::TServiceRef<toolsapi::IPaletteItem> item =
        environment->GetPaletteItem(vcl::GetClass(className));
    toolsapi::TServiceRef<toolsapi::IPalettePaint> paint;
    // The item is tested before it is asked for its painting interface, as not every item need
    // offer one.
    if (item && toolsapi::Supports(item.Get(), paint)) paint->Paint(canvas, X, Y, 0);
}

} // namespace vorn::host
