#include "ide/IdeMainForm.h"
#include "ide/DockSite.h"

namespace ide {

namespace {

// The top-level menus and the View menu's items, in order.
const char* const TopMenus[] = {"File",      "Edit",     "Search", "View",   "Project", "Run",
                                "Component", "Database", "Tools",  "Window", "Help"};
struct TMenuEntry {
    const char* Name;
    const char* Caption;
};
const TMenuEntry ViewItems[] = {
    {"ViewPrjMgrItem", "Project Manager"},      {"ViewObjInspItem", "Object Inspector"},
    {"ViewObjTreeViewItem", "Object TreeView"}, {"ViewToDoListItem", "To-Do List"},
    {"ViewAlignItem", "Alignment Palette"},     {"ViewBrowserItem", "Browser"},
    {"ViewCodeExplItem", "Code Explorer"},      {"ViewCompListItem", "Component List"},
    {"ViewWindowListItem", "Window List"},      {"ViewDebugItem", "Debug Windows"},
};

vcl::TMenuItem* AddMenuItem(vcl::TComponent* owner, vcl::TMenuItem* parent,
                            const std::string& caption) {
    auto* item = new vcl::TMenuItem(owner);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

void BuildMainMenu(TIdeMainForm& ide) {
    ide.MainMenu = new vcl::TMainMenu(ide.Form);
    ide.MainMenu->SetName("MainMenu1");
    ide.Form->SetMenu(ide.MainMenu);
    for (const char* caption : TopMenus) {
        vcl::TMenuItem* item = AddMenuItem(ide.Form, ide.MainMenu->Items(), caption);
        item->SetName(std::string(caption) + "Menu");
        if (std::string(caption) == "View") ide.ViewMenu = item;
    }
    for (const TMenuEntry& entry : ViewItems) {
        vcl::TMenuItem* item = AddMenuItem(ide.Form, ide.ViewMenu, entry.Caption);
        if (std::string(entry.Name) == "ViewObjTreeViewItem")
            ide.ObjectTreeViewItem = item;
        else
            item->SetName(entry.Name);
    }
}

// Takes the object tree view item out of the View menu, or puts it back after the object
// inspector's.
void PlaceObjectTreeViewItem(const TIdeMainForm& ide, bool there) {
    vcl::TMenuItem* item = ide.ObjectTreeViewItem;
    if (!there && item->Parent()) item->Parent()->Remove(item);
    if (there && !item->Parent()) {
        const auto* inspector =
            static_cast<vcl::TMenuItem*>(ide.Form->FindComponent("ViewObjInspItem"));
        ide.ViewMenu->Insert(ide.ViewMenu->IndexOf(inspector) + 1, item);
    }
}

void BuildPaletteBar(TIdeMainForm& ide, std::vector<TPalettePage> pages) {
    ide.PaletteBar = new vcl::TPanel(ide.Form);
    ide.PaletteBar->SetParent(ide.Form);
    ide.PaletteBar->SetAlign(vcl::alTop);
    ide.PaletteBar->SetHeight(52);

    ide.TabControl = new vcl::TTabControl(ide.Form);
    ide.TabControl->SetParent(ide.PaletteBar);
    ide.TabControl->SetAlign(vcl::alClient);

    ide.Palette = new TComponentPalette(ide.Form);
    ide.Palette->SetParent(ide.TabControl);
    ide.Palette->SetAlign(vcl::alClient);

    for (const TPalettePage& page : pages)
        ide.TabControl->Tabs()->Add(page.Caption);
    ide.Palette->SetPages(std::move(pages));
    if (ide.Palette->PageIndex() >= 0) ide.TabControl->SetTabIndex(ide.Palette->PageIndex());
    // The tabs lead: a change of tab brings the palette to that page.
    TComponentPalette* palette = ide.Palette;
    vcl::TTabControl* tabs = ide.TabControl;
    ide.TabControl->OnChange = [palette, tabs](vcl::TObject*) {
        if (tabs->TabIndex() >= 0) palette->SetPageIndex(tabs->TabIndex());
    };
}

} // namespace

TIdeMainForm CreateIdeMainForm(const TFaults& faults, std::vector<TPalettePage> pages) {
    TIdeMainForm ide;
    vcl::TOwned<vcl::TForm> form(new vcl::TForm(vcl::Application));
    ide.Form = form.get();
    ide.Form->SetCaption("Delphi 7");
    ide.Form->SetBounds(0, 0, 1024, 150);
    BuildMainMenu(ide);
    BuildPaletteBar(ide, std::move(pages));

    ide.DockSite = new TDockSite(ide.Form);
    ide.DockSite->SetName("DockSite");
    ide.DockSite->SetParent(ide.Form);
    ide.DockSite->SetAlign(vcl::alClient);
    ApplyFaults(ide, faults);
    ide.Form->Show();
    form.release();
    return ide;
}

void ApplyFaults(const TIdeMainForm& ide, const TFaults& faults) {
    const struct {
        vcl::TComponent* Part;
        const char* Name;
        TFault Fault;
    } parts[] = {
        {ide.Form, "AppBuilder", fault::AppBuilder},
        {ide.PaletteBar, "PaletteBar", fault::PaletteBar},
        {ide.TabControl, "TabControl", fault::TabControl},
        {ide.Palette, "Palette", fault::Palette},
        {ide.ObjectTreeViewItem, "ViewObjTreeViewItem", fault::ViewObjTreeViewItem},
    };
    for (const auto& [part, name, fault] : parts)
        part->SetName(faults.Contains(fault) ? "" : name);
    ide.ViewMenu->SetCaption(faults.Contains(fault::ViewMenu) ? "Views" : "View");
    ide.Palette->SetSelectorPublished(!faults.Contains(fault::Selector));
    PlaceObjectTreeViewItem(ide, !faults.Contains(fault::ViewObjTreeViewItem));
}

} // namespace ide
