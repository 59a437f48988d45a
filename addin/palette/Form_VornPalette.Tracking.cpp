// Following the IDE: its notifications store what changed and arm the refresh timer; the
// timer acts on the last change once per burst.
#include "palette/Form_VornPalette.h"
#include "host/Vorn_IdeHost.h"

namespace vorn {

namespace {
// Turns the IDE's notifications into one pending change, kept in FUpdateType and FUpdateName, on
// which Timer_RefreshTimer acts later. The handlers store the pair and call IDEUpdated, which logs
// it and arms the timer. A later notification overwrites the pair, so the tick sees the last one.
// A package compile takes two calls: BeforeCompile stores the package's name, and AfterCompile
// reports the change.
constexpr const char* OwnPackageName = "Vorn_Delphi7";

std::string UpdateLine(TUpdateType type, const std::string& name) {
    switch (type) {
    case utCompAdded:
        return "Component " + name + " Added";
    case utDesignerSelected:
        return "Designer " + name + " Selected";
    case utDesignerOpened:
        return "Designer " + name + " Opened";
    case utPackageRecompiled:
        return "Package " + name + " Recompiled";
    case utPackageInstalled:
        return "Package " + name + " Installed";
    case utPackageUnInstalled:
        return "Package " + name + " UnInstalled";
    }
    // Reached for a value outside the enumerators; IDEUpdated then logs no line for it.
    return "";
}
} // namespace

void TVornPalette::ItemInserted(toolsapi::IDesigner* designer, vcl::TPersistent*) {
    if (host::HostTerminating()) return;
    FUpdateType = utCompAdded;
    FUpdateName = designer->GetRootClassName();
    IDEUpdated();
}

void TVornPalette::SelectionChanged(toolsapi::IDesigner* designer, toolsapi::IDesignerSelections*) {
    if (host::HostTerminating()) return;
    const std::string& root = designer->GetRootClassName();
    // Selecting controls within the same form does not rebuild the grid. A drop stores the root's
    // name too, so a selection that follows it on that form leaves utCompAdded pending.
    if (root == FUpdateName) return;
    FUpdateType = utDesignerSelected;
    FUpdateName = root;
    IDEUpdated();
}

void TVornPalette::DesignerOpened(toolsapi::IDesigner* designer, bool) {
    if (host::HostTerminating()) return;
    FUpdateType = utDesignerOpened;
    FUpdateName = designer->GetRootClassName();
    IDEUpdated();
}

void TVornPalette::ItemDeleted(toolsapi::IDesigner*, vcl::TPersistent*) {}
void TVornPalette::ItemsModified(toolsapi::IDesigner*) {}
void TVornPalette::DesignerClosed(toolsapi::IDesigner*, bool) {}
void TVornPalette::AfterSave() {}
void TVornPalette::BeforeSave() {}
void TVornPalette::Destroyed() {}
void TVornPalette::Modified() {}
// These two older overloads do nothing; those with isCodeInsight do the work.
void TVornPalette::BeforeCompile(toolsapi::IOTAProject*, bool&) {}
void TVornPalette::AfterCompile(bool) {}

void TVornPalette::FileNotification(toolsapi::TOTAFileNotification notifyCode,
                                    const std::string& fileName, bool&) {
    if (notifyCode == toolsapi::ofnPackageInstalled)
        FUpdateType = utPackageInstalled;
    else if (notifyCode == toolsapi::ofnPackageUninstalled)
        FUpdateType = utPackageUnInstalled;
    else
        return;
    FUpdateName = fileName;
    IDEUpdated();
}

void TVornPalette::BeforeCompile(toolsapi::IOTAProject* project, bool isCodeInsight, bool&) {
    if (isCodeInsight) return;
    FPackageCompiling = false;
    const std::string fileName = project->GetFileName();
    // From here a project named "Tools.dpk" goes on as "Tools"; one with another extension leaves
    // FPackageCompiling false.
    if (!vcl::SameText(vcl::ExtractFileExt(fileName), ".dpk")) return;
    const std::string name = vcl::ChangeFileExt(vcl::ExtractFileName(fileName), "");
    if (name == OwnPackageName) return;
    std::string hostSpelling;
    if (!host::FindLoadedPackage(name, hostSpelling)) return;
    // FUpdateName changes once all the tests have passed, so an ordinary compile leaves the name
    // that SelectionChanged compares with.
    FUpdateName = std::move(hostSpelling);
    FPackageCompiling = true;
}

void TVornPalette::AfterCompile(bool, bool isCodeInsight) {
    if (isCodeInsight) return;
    if (FPackageCompiling) {
        FUpdateType = utPackageRecompiled;
        IDEUpdated();
    }
    FPackageCompiling = false;
}

void TVornPalette::IDEUpdated() {
    // Every change but a drop may change the IDE's tools: the search captures them anew.
    if (FUpdateType != utCompAdded) FToolIndex.reset();
    if (host::HostTerminating()) {
        Timer_Refresh->SetEnabled(false);
        return;
    }
    AddLogItem("Update Called");
    if (!VornPalette) return;
    const std::string line = UpdateLine(FUpdateType, FUpdateName);
    if (!line.empty()) AddLogItem(line);
    AddLogItem("Begin Timed Call");
    // A timer already running is left to its countdown, so further changes in a burst share one
    // tick.
    if (!Timer_Refresh->Enabled()) Timer_Refresh->SetEnabled(true);
}

void TVornPalette::Timer_RefreshTimer(vcl::TObject*) {
    if (host::HostTerminating()) return;
    // Switched off before the work, which makes the timer one-shot and lets a change that arrives
    // during BuildButtons arm it again.
    Timer_Refresh->SetEnabled(false);
    switch (FUpdateType) {
    case utCompAdded:
        if (FToolLocked)
            SetTool(SpeedButton_LastComponent->Tag());
        else
            SpeedButton_Selector->Click();
        break;
    case utDesignerSelected:
    case utDesignerOpened:
        BuildButtons();
        break;
    // IDEUpdated has already dropped FToolIndex for these, so FilterTools captures every page
    // again. Without search text nothing is done here.
    case utPackageRecompiled:
    case utPackageInstalled:
    case utPackageUnInstalled:
        // The results follow the IDE's tools as they are now.
        if (Searching()) FilterTools();
        break;
    }
    AddLogItem("End Timed Call");
}

void TVornPalette::SpeedButton_RefreshClick(vcl::TObject*) {
    AddLogItem("Begin Vorn Palette Refresh");
    // Comes first: it puts the page list on the IDE's current page and drops the captured tools
    // before the grid is built.
    ReadTabs();
    BuildButtons();
    AddLogItem("End Vorn Palette Refresh");
}

} // namespace vorn
