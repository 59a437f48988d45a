/*
 * Builds the main window as one tree of components owned by the form, then names, captions and
 * places the parts according to the faults. CreateIdeMainForm makes the form, the menus, the
 * palette bar and the dock site in turn, and each step stores plain pointers in TIdeMainForm.
 * ApplyFaults reads those pointers back, so it can run only once every part exists. It can be
 * called again later with other faults, because each call sets every affected property from
 * scratch.
 */
#include "ide/IdeMainForm.h"
#include "ide/DockSite.h"

namespace ide {

namespace {

// Name is used in two ways: BuildMainMenu appends "Menu" to it for a top-level entry, so "File"
// gives the component "FileMenu", but takes it unchanged for an item of the View menu.
struct TMenuEntry {
    const char* Name;
    const char* Caption;
};
// The top-level menus, named "<name>Menu", and the View menu's items, in order. The View menu's
// caption is its name with no accelerator marked, as packages look it up; the bar still takes
// its first letter.
const TMenuEntry TopMenus[] = {{"File", "&File"},
                               {"Edit", "&Edit"},
                               {"Search", "&Search"},
                               {"View", "View"},
                               {"Project", "&Project"},
                               {"Run", "&Run"},
                               {"Component", "&Component"},
                               {"Database", "&Database"},
                               {"Tools", "&Tools"},
                               {"Window", "&Window"},
                               {"Help", "&Help"}};
// Two entries have a fixed role. "Debug Windows" must stay last, because BuildMainMenu hangs the
// DebugWindows entries under the last item, and "ViewObjInspItem" is looked up by that name when
// the object tree view item is put back.
const TMenuEntry ViewItems[] = {
    {"ViewPrjMgrItem", "Project Manager"},      {"ViewObjInspItem", "Object Inspector"},
    {"ViewObjTreeViewItem", "Object TreeView"}, {"ViewToDoListItem", "To-Do List"},
    {"ViewAlignItem", "Alignment Palette"},     {"ViewBrowserItem", "Browser"},
    {"ViewCodeExplItem", "Code Explorer"},      {"ViewCompListItem", "Component List"},
    {"ViewWindowListItem", "Window List"},      {"ViewDebugItem", "Debug Windows"},
};

// The items of the other menus, "-" a separator; an entry of a submenu starts with ">".
const std::vector<const char*> MenuItems[] = {
    {"&New",
     ">Application",
     ">Form",
     ">Frame",
     ">Data Module",
     ">Other...",
     "&Open...",
     "Open Pro&ject...",
     "&Reopen",
     ">Project1.dpr",
     "-",
     "&Save",
     "Save &As...",
     "Save Project As...",
     "Save A&ll",
     "&Close",
     "C&lose All",
     "-",
     "&Use Unit...",
     "&Print...",
     "-",
     "E&xit"},
    {"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All", "-",
     "Align to &Grid", "Bring to &Front", "Send to &Back", "Ali&gn...", "Si&ze...", "Sc&ale...",
     "Tab &Order...", "Creation Order...", "-", "&Lock Controls"},
    {"&Find...", "Find in Fi&les...", "&Replace...", "&Search Again", "&Incremental Search", "-",
     "&Go to Line Number...", "Find &Error...", "-", "Browse Sy&mbol..."},
    {},
    {"&Add to Project...", "&Remove from Project...", "Import &Type Library...",
     "Add to Repository...", "View So&urce", "-", "&Compile Project1", "&Build Project1",
     "Syntax Check Project1", "&Information for Project1", "-", "Compile &All Projects",
     "B&uild All Projects", "-", "&Options..."},
    {"&Run",
     "Attach to Process...",
     "&Parameters...",
     "-",
     "&Step Over",
     "&Trace Into",
     "Trace to &Next Source Line",
     "Run to &Cursor",
     "Run Until &Return",
     "Show E&xecution Point",
     "&Program Pause",
     "Program Re&set",
     "-",
     "&Inspect...",
     "&Evaluate/Modify...",
     "Add &Watch...",
     "Add &Breakpoint",
     ">Source Breakpoint...",
     ">Address Breakpoint...",
     ">Data Breakpoint...",
     ">Module Load Breakpoint..."},
    {"&New Component...", "Install &Component...", "Import Active&X Control...",
     "Create Component &Template...", "Install &Packages...", "Configure &Palette..."},
    {"&Explore", "&SQL Monitor", "&Form Wizard..."},
    {"&Environment Options...", "Editor &Options...", "&Debugger Options...",
     "Translation Tools Options...", "&Repository...", "-", "Configure &Tools...", "-",
     "&Database Desktop", "&Image Editor"},
    {"Object Inspector", "Object TreeView", "-", "Form1", "Unit1"},
    {"&Delphi Help", "Delphi &Tools", "&Windows SDK", "-", "Borland &Home Page",
     "Borland &Developer Network", "-", "&About..."},
};
const char* const DebugWindows[] = {"&Breakpoints",     "Call &Stack", "&Watches",
                                    "&Local Variables", "&Threads",    "&Modules",
                                    "&Event Log",       "&CPU",        "&FPU"};

// The owner governs the item's lifetime and the parent its place in the menu. The two differ on
// purpose: an item taken out of its menu still belongs to the form.
vcl::TMenuItem* AddMenuItem(vcl::TComponent* owner, vcl::TMenuItem* parent,
                            const std::string& caption) {
    auto* item = new vcl::TMenuItem(owner);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

// Builds two levels from a flat list by remembering the last entry without ">". "&New" followed by
// ">Application" puts Application under New, and the next plain entry, "&Open...", goes back to
// the menu itself. A list must not begin with a ">" entry, since there would be no item to put it
// under.
void AddMenuItems(vcl::TComponent* owner, vcl::TMenuItem* menu,
                  const std::vector<const char*>& captions) {
    vcl::TMenuItem* last = nullptr;
    for (const std::string caption : captions) {
        if (caption.starts_with(">"))
            AddMenuItem(owner, last, caption.substr(1));
        else
            last = AddMenuItem(owner, menu, caption);
    }
}

// Fills in MainMenu, ViewMenu and ObjectTreeViewItem. The loop over the top-level menus has to
// come first, since it finds the View menu that the later loops add to.
void BuildMainMenu(TIdeMainForm& ide) {
    ide.MainMenu = new vcl::TMainMenu(ide.Form);
    ide.MainMenu->SetName("MainMenu1");
    ide.Form->SetMenu(ide.MainMenu);
    // TopMenus and MenuItems are matched by position alone, so a menu added to or moved in one
    // table needs the same change in the other. The View menu's row is empty but must stay, or
    // each later menu would get its neighbour's items.
    for (size_t i = 0; i < std::size(TopMenus); ++i) {
        vcl::TMenuItem* item = AddMenuItem(ide.Form, ide.MainMenu->Items(), TopMenus[i].Caption);
        item->SetName(std::string(TopMenus[i].Name) + "Menu");
        if (std::string(TopMenus[i].Name) == "View") ide.ViewMenu = item;
        AddMenuItems(ide.Form, item, MenuItems[i]);
    }
    // These items are built apart from MenuItems because they carry component names as well as
    // captions.
    for (const TMenuEntry& entry : ViewItems) {
        vcl::TMenuItem* item = AddMenuItem(ide.Form, ide.ViewMenu, entry.Caption);
        // This item's name depends on a fault, so it is left to ApplyFaults; only its pointer is
        // kept here.
        if (std::string(entry.Name) == "ViewObjTreeViewItem")
            ide.ObjectTreeViewItem = item;
        else
            item->SetName(entry.Name);
    }
    for (const char* caption : DebugWindows)
        AddMenuItem(ide.Form, ide.ViewMenu->Items(ide.ViewMenu->Count() - 1), caption);
}

// Takes the object tree view item out of the View menu, or puts it back after the object
// inspector's.
void PlaceObjectTreeViewItem(const TIdeMainForm& ide, bool there) {
    // The item's parent tells whether it is in the menu now, so asking for the state it already
    // has changes nothing. That lets ApplyFaults call this every time.
    vcl::TMenuItem* item = ide.ObjectTreeViewItem;
    if (!there && item->Parent()) item->Parent()->Remove(item);
    if (there && !item->Parent()) {
        // The place is worked out from the inspector's current index, not a fixed number, so it
        // holds when items before it change. In the menu as built, the inspector is at 1 and the
        // item goes in at 2.
        const auto* inspector =
            static_cast<vcl::TMenuItem*>(ide.Form->FindComponent("ViewObjInspItem"));
        ide.ViewMenu->Insert(ide.ViewMenu->IndexOf(inspector) + 1, item);
    }
}

// Nests the controls as bar, tab control, palette, the inner two filling their parent. The pages
// are taken by value because they end up moved into the palette.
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

    // The captions must be copied before SetPages, which takes the pages away. Tabs are added in
    // page order, so tab and page share one index, on which the OnChange handler relies.
    for (const TPalettePage& page : pages)
        ide.TabControl->Tabs()->Add(page.Caption);
    ide.Palette->SetPages(std::move(pages));
    // With a negative page index there is no page to show and the tab control is left as it is.
    // This runs before OnChange is set, so the first selection cannot call the handler.
    if (ide.Palette->PageIndex() >= 0) ide.TabControl->SetTabIndex(ide.Palette->PageIndex());
    // The tabs lead: a change of tab brings the palette to that page.
    TComponentPalette* palette = ide.Palette;
    // The handler captures the two component pointers by value. A reference to `ide` would dangle,
    // since that struct is a local of CreateIdeMainForm and is returned by value.
    vcl::TTabControl* tabs = ide.TabControl;
    ide.TabControl->OnChange = [palette, tabs](vcl::TObject*) {
        if (tabs->TabIndex() >= 0) palette->SetPageIndex(tabs->TabIndex());
    };
}

} // namespace

TIdeMainForm CreateIdeMainForm(const TFaults& faults, std::vector<TPalettePage> pages) {
    TIdeMainForm ide;
    // Holds the form while it is being built: if a later step throws, the form is freed along with
    // the components it owns.
    vcl::TOwned<vcl::TForm> form(new vcl::TForm(vcl::Application));
    ide.Form = form.get();
    ide.Form->SetCaption("Delphi 7");
    // Across the top of the screen, the designers and tool windows below it.
    ide.Form->SetBounds(0, 0, vcl::Screen->Width(), 150);
    BuildMainMenu(ide);
    BuildPaletteBar(ide, std::move(pages));

    // Fills what the palette bar, aligned to the top, leaves of the form.
    ide.DockSite = new TDockSite(ide.Form);
    ide.DockSite->SetName("DockSite");
    ide.DockSite->SetParent(ide.Form);
    ide.DockSite->SetAlign(vcl::alClient);
    // Comes before Show, so the window first appears with the faults already in effect.
    ApplyFaults(ide, faults);
    ide.Form->Show();
    // From here the application, as the form's owner, is responsible for it; without the release
    // the form would be destroyed on return.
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
    // Both outcomes are written on each call, so a fault lifted since the last call gives the part
    // its name back.
    for (const auto& [part, name, fault] : parts)
        part->SetName(faults.Contains(fault) ? "" : name);
    ide.ViewMenu->SetCaption(faults.Contains(fault::ViewMenu) ? "Views" : "View");
    ide.Palette->SetSelectorPublished(!faults.Contains(fault::Selector));
    PlaceObjectTreeViewItem(ide, !faults.Contains(fault::ViewObjTreeViewItem));
}

} // namespace ide
