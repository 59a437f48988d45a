// A design package that works the IDE as an add-in does: it finds the main form's parts by
// name, reads and writes the palette's properties, and logs the notifications it receives.
#include "ProbeLog.h"

#include "Application.h"
#include "DesignHost.h"
#include "PackageIntf.h"
#include "ToolsAPI.h"

#include <string>

// Counts the initializations of this copy of the module: a module that really unloads
// starts again from zero. Exported, as a unit's variables are.
namespace probe {
int LoadCount = 0;
} // namespace probe

namespace {

using probe::LoadCount;

// One object takes both registrations: the design notifications through its first base, the IDE's
// compile and file notifications through its second. The handlers only write log lines, so the
// log's order is the order in which the host called them.
class TProbeListener : public toolsapi::IDesignNotification, public toolsapi::IOTAIDENotifier50 {
public:
    // The two bases lie at different addresses within the object, so each id must be answered with
    // the pointer cast to its own base before it becomes a void pointer. The three notifier ids
    // share one base and get the same pointer. An unknown id leaves null in obj and returns
    // E_NOINTERFACE.
    vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override {
        if (iid == toolsapi::IDesignNotification::IID)
            *obj = static_cast<toolsapi::IDesignNotification*>(this);
        else if (iid == toolsapi::IOTAIDENotifier50::IID || iid == toolsapi::IOTAIDENotifier::IID ||
                 iid == toolsapi::IOTANotifier::IID)
            *obj = static_cast<toolsapi::IOTAIDENotifier50*>(this);
        else
            *obj = nullptr;
        return *obj ? vcl::S_OK : vcl::E_NOINTERFACE;
    }
    // No references are counted: the listener is a static object that lives as long as the module,
    // so a release must never delete it.
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    void ItemDeleted(toolsapi::IDesigner*, vcl::TPersistent*) override {}
    void ItemInserted(toolsapi::IDesigner* designer, vcl::TPersistent* item) override {
        ProbeLog("ItemInserted " + designer->GetRootClassName() + " " + item->ClassName());
    }
    void ItemsModified(toolsapi::IDesigner*) override {}
    void SelectionChanged(toolsapi::IDesigner* designer, toolsapi::IDesignerSelections*) override {
        ProbeLog("SelectionChanged " + designer->GetRootClassName());
    }
    void DesignerOpened(toolsapi::IDesigner* designer, bool) override {
        ProbeLog("DesignerOpened " + designer->GetRootClassName());
    }
    void DesignerClosed(toolsapi::IDesigner* designer, bool) override {
        ProbeLog("DesignerClosed " + designer->GetRootClassName());
    }

    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    void FileNotification(toolsapi::TOTAFileNotification code, const std::string& fileName,
                          bool&) override {
        ProbeLog("FileNotification " + std::to_string(code) + " " + fileName);
    }
    // The word "old" in the line tells a call of this shorter overload from one of the overload
    // with codeInsight.
    void BeforeCompile(toolsapi::IOTAProject*, bool&) override { ProbeLog("BeforeCompile old"); }
    void AfterCompile(bool) override { ProbeLog("AfterCompile old"); }
    void BeforeCompile(toolsapi::IOTAProject* project, bool codeInsight, bool&) override {
        ProbeLog("BeforeCompile " + project->GetFileName() + " " + std::to_string(codeInsight));
    }
    void AfterCompile(bool succeeded, bool codeInsight) override {
        ProbeLog("AfterCompile " + std::to_string(succeeded) + " " + std::to_string(codeInsight));
    }
};

TProbeListener Listener;
// -1 means that no notifier is registered; finalization removes one only for an index of 0 or
// more.
int32_t NotifierIndex = -1;

void ReadPalette() {
    vcl::TComponent* appBuilder = vcl::Application->FindComponent("AppBuilder");
    vcl::TComponent* palette = appBuilder ? appBuilder->FindComponent("Palette") : nullptr;
    if (!palette) return ProbeLog("no palette");
    // Selecting comes before reading, so the tool name logged below is read with index 1 set.
    vcl::SetOrdProp(palette, "SelectedIndex", 1);
    ProbeLog("palette " + std::to_string(vcl::GetOrdProp(palette, "PalToolCount")) + " " +
             vcl::GetStrProp(palette, "SelectedToolName"));
    // appBuilder cannot be null here, because the palette was found through it.
    ProbeLog(std::string("tabs ") + (appBuilder->FindComponent("TabControl") ? "yes" : "no") +
             " bar " + (appBuilder->FindComponent("PaletteBar") ? "yes" : "no"));
}

void ProbeInitialization() {
    // The count goes up before it is logged, so a freshly loaded module writes "init 1"; "init 2"
    // means the same copy was initialized again.
    ProbeLog("init " + std::to_string(++LoadCount));
    ReadPalette();
    toolsapi::TServiceRef<toolsapi::IOTAServices> services;
    // Without the services the index stays -1 and the design notification below is still
    // registered.
    if (toolsapi::GetService(services)) NotifierIndex = services->AddNotifier(&Listener);
    toolsapi::RegisterDesignNotification(&Listener);
}

// Both registrations were given the address of Listener, which lies in this module, so they have
// to be withdrawn before the module is unloaded.
void ProbeFinalization() {
    toolsapi::UnregisterDesignNotification(&Listener);
    toolsapi::TServiceRef<toolsapi::IOTAServices> services;
    if (NotifierIndex >= 0 && toolsapi::GetService(services))
        services->RemoveNotifier(NotifierIndex);
    // Forgetting the index keeps a later finalization from removing the same notifier twice.
    NotifierIndex = -1;
    ProbeLog("fini");
}

const toolsapi::TPackageUnit Units[] = {{"ProbeUnit", &ProbeInitialization, &ProbeFinalization}};
const char* const Requires[] = {"rtl70", "vcl70", "designide70"};
const char* const UnitNames[] = {"ProbeUnit"};
// The numbers 3 and 1 are the lengths of Requires and UnitNames and must change along with those
// arrays.
const toolsapi::TPackageDescription Description = {
    "ProbePackage", "Probe of the IDE", true, false, Requires, 3, UnitNames, 1};
toolsapi::TPackageUnits PackageUnits(Units, 1);

} // namespace

TOOLSAPI_PACKAGE_ENTRIES(Description, PackageUnits, ProbeRegister)
