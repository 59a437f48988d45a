// The page list and the page menu, which folds the pages into the user's groups.
#include "palette/Form_VornPalette.h"
#include "IniFiles.h"
#include "StringList.h"
#include "host/Vorn_IdeHost.h"
#include "palette/ScopedFlag.h"
#include "palette/Unit_PageGroups.h"
#include "settings/Vorn_SettingsFile.h"

#include <unordered_map>

namespace vorn {

namespace {
constexpr const char* NoGroupCaption = "Other";
constexpr int32_t GroupEntryTag = -1;

// Group names are matched without regard to case and accelerator marks.
std::string MatchKey(std::string_view text) { return vcl::UpperCase(vcl::StripHotkey(text)); }
} // namespace

void TVornPalette::ReadTabs() {
    AddLogItem("Begin Read Tabs");
    FToolIndex.reset();
    ComboBox_Tabs->Items()->Clear();
    vcl::TTabControl* tabs = host::PageTabs();
    if (!tabs) return;
    ComboBox_Tabs->Items()->Assign(tabs->Tabs());
    ComboBox_Tabs->SetItemIndex(tabs->TabIndex());
    const std::string path = settings::FilePath();
    if (vcl::FileExists(path)) {
        vcl::TStringList groups;
        settings::ReadPageGroups(vcl::TIniFile(path), groups);
        ClearPopMenu();
        BuildPopMenu(groups);
    }
    AddLogItem("End Read Tabs");
}

void TVornPalette::BuildPopMenu(const vcl::TStrings& groups) {
    std::unordered_map<std::string, vcl::TMenuItem*> groupEntries;
    for (int i = 0; i < PopupMenu_Pages->Items()->Count(); ++i) {
        vcl::TMenuItem* entry = PopupMenu_Pages->Items()->Items(i);
        groupEntries.try_emplace(MatchKey(entry->Caption()), entry);
    }
    // The menu owns its entries and frees them with itself: with the window as their owner,
    // each freed entry would be searched for in the window's whole component list.
    auto newEntry = [this](const std::string& caption, int32_t tag) {
        auto* entry = new vcl::TMenuItem(nullptr);
        entry->SetCaption(caption);
        entry->SetTag(tag);
        entry->OnClick = [this](vcl::TObject* sender) { PopUpItemClick(sender); };
        return entry;
    };
    const vcl::TStrings* pages = ComboBox_Tabs->Items();
    const std::vector<std::string_view> pageGroups = PageGroups(*pages, groups);
    for (int32_t index = 0; index < pages->Count(); ++index) {
        std::string_view group = pageGroups[static_cast<size_t>(index)];
        if (group.empty()) group = NoGroupCaption;
        vcl::TMenuItem*& groupEntry = groupEntries[MatchKey(group)];
        if (!groupEntry) {
            groupEntry = newEntry(std::string(group), GroupEntryTag);
            PopupMenu_Pages->Items()->Add(groupEntry);
        }
        groupEntry->Add(newEntry(pages->Strings(index), index));
    }
}

void TVornPalette::ClearPopMenu() {
    // Freeing an entry takes it, with its page entries, out of the menu.
    vcl::TMenuItem* items = PopupMenu_Pages->Items();
    for (int i = items->Count() - 1; i >= 0; --i)
        items->Items(i)->Free();
}

void TVornPalette::SetTab(int32_t index) {
    vcl::TTabControl* tabs = host::PageTabs();
    if (!tabs) return;
    tabs->SetTabIndex(index);
    const vcl::TStrings* captions = tabs->Tabs();
    const bool known = index >= 0 && index < captions->Count();
    AddLogItem("Set Delphi Component Palette to tab ",
               known ? std::string_view(captions->Strings(index)) : std::string_view());
    host::RunPageChange(tabs);
}

void TVornPalette::ComboBox_TabsChange(vcl::TObject*) {
    // A capture of the search walks the IDE's pages meanwhile: the choice is dropped as one
    // during a page change is.
    if (FChangingTab || FCapturing) return;
    const TScopedFlag changing(FChangingTab);
    AddLogItem("Loading ", ComboBox_Tabs->Text());
    SetTab(ComboBox_Tabs->ItemIndex());
    BuildButtons();
    SpeedButton_Selector->Click();
    AddLogItem("Loaded ", ComboBox_Tabs->Text());
}

void TVornPalette::ComboBox_TabsDropDown(vcl::TObject*) {
    if (ComboBox_Tabs->Items()->Count() == 0) ReadTabs();
}

void TVornPalette::PopUpItemClick(vcl::TObject* Sender) {
    const int32_t tag = static_cast<vcl::TMenuItem*>(Sender)->Tag();
    // An entry can outlive a re-read of the page list that found no settings file.
    if (tag == GroupEntryTag || tag >= ComboBox_Tabs->Items()->Count()) return;
    ComboBox_Tabs->SetItemIndex(tag);
    ComboBox_TabsChange(ComboBox_Tabs);
}

} // namespace vorn
