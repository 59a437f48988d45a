#include "ide/IdeMainForm.h"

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

// Names a part unless a fault takes it away.
void NamePart(vcl::TComponent* part, const char* name, TFault fault, const TFaults& faults) {
    if (!faults.Contains(fault)) part->SetName(name);
}

vcl::TMenuItem* AddMenuItem(vcl::TComponent* owner, vcl::TMenuItem* parent,
                            const std::string& caption) {
    auto* item = new vcl::TMenuItem(owner);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

void BuildMainMenu(TIdeMainForm& ide, const TFaults& faults) {
    ide.MainMenu = new vcl::TMainMenu(ide.Form);
    ide.MainMenu->SetName("MainMenu1");
    ide.Form->SetMenu(ide.MainMenu);
    for (const char* caption : TopMenus) {
        const bool view = std::string(caption) == "View";
        vcl::TMenuItem* item =
            AddMenuItem(ide.Form, ide.MainMenu->Items(),
                        view && faults.Contains(fault::ViewMenu) ? "Views" : caption);
        item->SetName(std::string(caption) + "Menu");
        if (view) ide.ViewMenu = item;
    }
    for (const TMenuEntry& entry : ViewItems) {
        if (std::string(entry.Name) == "ViewObjTreeViewItem" &&
            faults.Contains(fault::ViewObjTreeViewItem))
            continue;
        AddMenuItem(ide.Form, ide.ViewMenu, entry.Caption)->SetName(entry.Name);
    }
}

void BuildPaletteBar(TIdeMainForm& ide, const TFaults& faults, std::vector<TPalettePage> pages) {
    ide.PaletteBar = new vcl::TPanel(ide.Form);
    NamePart(ide.PaletteBar, "PaletteBar", fault::PaletteBar, faults);
    ide.PaletteBar->SetParent(ide.Form);
    ide.PaletteBar->SetAlign(vcl::alTop);
    ide.PaletteBar->SetHeight(52);

    ide.TabControl = new vcl::TTabControl(ide.Form);
    NamePart(ide.TabControl, "TabControl", fault::TabControl, faults);
    ide.TabControl->SetParent(ide.PaletteBar);
    ide.TabControl->SetAlign(vcl::alClient);

    ide.Palette = new TComponentPalette(ide.Form);
    NamePart(ide.Palette, "Palette", fault::Palette, faults);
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
    NamePart(ide.Form, "AppBuilder", fault::AppBuilder, faults);
    ide.Form->SetCaption("Delphi 7");
    ide.Form->SetBounds(0, 0, 1024, 150);
    BuildMainMenu(ide, faults);
    BuildPaletteBar(ide, faults, std::move(pages));

    ide.DockSite = new vcl::TPanel(ide.Form);
    ide.DockSite->SetName("DockSite");
    ide.DockSite->SetParent(ide.Form);
    ide.DockSite->SetAlign(vcl::alClient);
    form.release();
    return ide;
}

} // namespace ide
