// The window's life: construction, showing and destruction, and the unit's entry.
#include "palette/Form_VornPalette.h"

#include "FormReader.h"
#include "Published.h"
#include "Resources.h"
#include "host/Vorn_IdeHost.h"
#include "package/Vorn_Delphi7.h"

#include <iterator>

namespace vorn {

// Creates the palette window, ties it to the IDE and takes both apart again. The constructor reads
// the form, then makes the settings, the two button arrays and the menu item, and last registers
// for IDE events. The destructor starts with those registrations and ends with FSettings, which
// AddLogItem needs throughout. Each show reads the page list and applies the settings to the
// layout, and QueryInterface hands out the interfaces under which the window is registered.
TVornPalette* VornPalette = nullptr;
vcl::TMenuItem* Vorn_MenuItem = nullptr;

// The names tie the stored form's components and events to these members, so renaming one means
// changing it in the form too. Handlers attached at run time, such as MenuItemClick, need no
// entry.
const vcl::TClassInfo& TVornPalette::StaticClass() {
    using T = TVornPalette;
    static const vcl::TClassInfo info =
        vcl::TClassBuilder<T>("TVornPalette")
            .Field("Memo_Log", &T::Memo_Log)
            .Field("Panel_Top", &T::Panel_Top)
            .Field("ScrollBox", &T::ScrollBox)
            .Field("StatusBar_Vorn", &T::StatusBar_Vorn)
            .Field("ComboBox_Tabs", &T::ComboBox_Tabs)
            .Field("SpeedButton_Selector", &T::SpeedButton_Selector)
            .Field("SpeedButton_LastComponent", &T::SpeedButton_LastComponent)
            .Field("SpeedButton_Refresh", &T::SpeedButton_Refresh)
            .Field("SpeedButton_ToggleLog", &T::SpeedButton_ToggleLog)
            .Field("SpeedButton_About", &T::SpeedButton_About)
            .Field("Bevel_Div", &T::Bevel_Div)
            .Field("Timer_Refresh", &T::Timer_Refresh)
            .Field("Panel_Buttons", &T::Panel_Buttons)
            .Field("Image_Frame", &T::Image_Frame)
            .Field("Image_Buffer", &T::Image_Buffer)
            .Field("Image_Lock", &T::Image_Lock)
            .Field("SpeedButton_Config", &T::SpeedButton_Config)
            .Field("PopupMenu_Pages", &T::PopupMenu_Pages)
            .Field("SpeedButton_Tree", &T::SpeedButton_Tree)
            .Field("Edit_Search", &T::Edit_Search)
            .Method("SpeedButton_ToggleLogClick", &T::SpeedButton_ToggleLogClick)
            .Method("SpeedButton_LastComponentClick", &T::SpeedButton_LastComponentClick)
            .Method("SpeedButton_RefreshClick", &T::SpeedButton_RefreshClick)
            .Method("ComboBox_TabsChange", &T::ComboBox_TabsChange)
            .Method("Panel_ButtonsMouseMove", &T::Panel_ButtonsMouseMove)
            .Method("SpeedButton_SelectorClick", &T::SpeedButton_SelectorClick)
            .Method("Timer_RefreshTimer", &T::Timer_RefreshTimer)
            .Method("Panel_ButtonsResize", &T::Panel_ButtonsResize)
            .Method("SpeedButton_AboutClick", &T::SpeedButton_AboutClick)
            .Method("ComboBox_TabsDropDown", &T::ComboBox_TabsDropDown)
            .Method("FormShow", &T::FormShow)
            .Method("SpeedButton_ConfigClick", &T::SpeedButton_ConfigClick)
            .Method("SpeedButton_TreeClick", &T::SpeedButton_TreeClick)
            .Method("Edit_SearchChange", &T::Edit_SearchChange)
            .Method("Edit_SearchKeyDown", &T::Edit_SearchKeyDown)
            .Build();
    return info;
}

namespace {
// Where the failed assertions of construction point.
constexpr const char* UnitName = "Form_VornPalette";
constexpr int NoMainMenuLine = 890;
constexpr int NoViewMenuLine = 893;
} // namespace

const std::string& TVornPalette::CreditText() {
    // Loaded at the first call and kept, so the references handed out stay valid.
    static const std::string text = vcl::Trim(vcl::LoadResource("credit.txt"));
    return text;
}

TVornPalette::TVornPalette(vcl::TComponent* AOwner) : TVorn_BaseDockForm(AOwner) {
    // Fills in the form's parts; before this call they are null, and the next line already uses
    // one.
    vcl::InitInheritedComponent(this, &StaticClass());
    StatusBar_Vorn->SetSimpleText(CreditText());
    // What this constructor acquires is held by the window's members, so that a later step that
    // raises releases it again, and unregisters what it registered with the IDE, and nothing else.
    try {
        // Must exist before the first AddLogItem, which reads FSettings without a null test.
        FSettings = std::make_unique<TAppSettings>();
        // Clears the log box when logging is on, so it runs before the first line of construction
        // is logged.
        SetDebugState();
        AddLogItem("Create Vorn Palette Start");
        AddLogItem("Buttons Create");
        FButtonArray = std::make_unique<TButtonArray>(Panel_Buttons);
        FButtonArray->ButtonHeight = 35;
        FButtonArray->ButtonWidth = 35;
        // These buttons are TToolResultButton objects, which also carry their page;
        // AddResultButton and BtnResultMouseUp cast to that class.
        FResultArray =
            std::make_unique<TButtonArray>(Panel_Buttons, &TToolResultButton::StaticClass());
        FResultArray->ButtonHeight = FButtonArray->ButtonHeight;
        FResultArray->ButtonWidth = FButtonArray->ButtonWidth;
        AddLogItem("Delphi Menu Change");
        vcl::TMainMenu* mainMenu = host::IdeMainMenu();
        // Checked before mainMenu is used to look up the View menu. The object tree item below has
        // no such check, because the insertion copes without it.
        vcl::Assert(mainMenu != nullptr, UnitName, NoMainMenuLine);
        vcl::TMenuItem* viewMenu = host::ViewMenu(mainMenu);
        vcl::Assert(viewMenu != nullptr, UnitName, NoViewMenuLine);
        vcl::TMenuItem* objTreeItem = host::ObjectTreeViewItem(mainMenu);
        AddLogItem("Menu Item Create");
        Vorn_MenuItem = new vcl::TMenuItem(this);
        Vorn_MenuItem->OnClick = [this](vcl::TObject* sender) { MenuItemClick(sender); };
        Vorn_MenuItem->SetCaption("Vorn Palette");
        Vorn_MenuItem->SetEnabled(true);
        // Without the object tree view item the palette still belongs in the View menu: last.
        FMenuItemRegistration = host::InsertViewMenuItem(Vorn_MenuItem, viewMenu, objTreeItem);
        AddLogItem("Register FNotifier");
        // The cast picks the notifier base of this object, the same pointer that QueryInterface
        // gives for the notifier interfaces.
        FNotifierRegistration =
            host::RegisterIdeNotifier(static_cast<toolsapi::IOTAIDENotifier50*>(this));
        AddLogItem("Register Design Notification");
        // Registered last, when the settings, arrays and menu item that the handlers may touch are
        // in place.
        FDesignRegistration = host::RegisterDesignListener(this);
        AddLogItem("End Vorn Palette Create");
    } catch (...) {
        // The members take the window apart from here on, as a freed one is: no event reaches
        // its handlers while its parts go.
        MarkDestroying();
        // The destructor does not run for an object whose constructor throws. The language
        // destroys the members instead, in reverse order of declaration: the registrations go
        // before the button arrays, and FSettings after them.
        throw;
    }
}

TVornPalette::~TVornPalette() {
    AddLogItem("Begin Vorn Palette Destroy");
    AddLogItem("UNRegister Design Notification");
    // Both event sources are cut off first, in reverse order of registration, so that no
    // notification finds a window with its arrays gone.
    FDesignRegistration.Unregister();
    FNotifierRegistration.Unregister();
    AddLogItem("Remove PopUp Items");
    ClearPopMenu();
    AddLogItem("Buttons Destroy");
    FResultArray.reset();
    FButtonArray.reset();
    AddLogItem("Menu Item Destroy");
    FMenuItemRegistration.Unregister();
    AddLogItem("End Vorn Palette Destroy");
    // Frees the settings, which writes the flags to the file. No AddLogItem may follow, since it
    // would read through a null pointer.
    FSettings.reset();
}

vcl::HResult TVornPalette::QueryInterface(const vcl::TGUID& iid, void** obj) {
    // One table for the design notification and the notifier chain, which share one interface.
    struct TEntry {
        const vcl::TGUID* Iid;
        // Already converted to the right base: each interface base has its own address within the
        // object, and a void pointer can no longer be adjusted.
        void* Intf;
    };
    // The last three rows give the same pointer, as the notifier interfaces form one inheritance
    // chain. A request for IOTANotifier, for example, matches the fourth row and receives the
    // IOTAIDENotifier50 base.
    const TEntry table[] = {
        {&toolsapi::IDesignNotification::IID, static_cast<toolsapi::IDesignNotification*>(this)},
        {&toolsapi::IOTAIDENotifier50::IID, static_cast<toolsapi::IOTAIDENotifier50*>(this)},
        {&toolsapi::IOTAIDENotifier::IID, static_cast<toolsapi::IOTAIDENotifier50*>(this)},
        {&toolsapi::IOTANotifier::IID, static_cast<toolsapi::IOTAIDENotifier50*>(this)},
    };
    for (const TEntry& e : table)
        if (*e.Iid == iid) {
            *obj = e.Intf;
            // No reference is added for the caller, as _AddRef counts nothing.
            return vcl::S_OK;
        }
    return TVorn_BaseDockForm::QueryInterface(iid, obj);
}

void TVornPalette::FormShow(vcl::TObject*) {
    AddLogItem("Begin Vorn Palette Show");
    // Also drops the captured tools, so the first search after a show captures them again.
    ReadTabs();
    UpdateSelfGUI();
    AddLogItem("End Vorn Palette Show");
}

void TVornPalette::MenuItemClick(vcl::TObject*) { ShowDockableForm(VornPalette); }

void FormVornPalette_Initialization() {
    CreateDockableForm(VornPalette, &TVornPalette::StaticClass());
}

// Has to run before the package's code is unloaded: the IDE holds pointers to the window until its
// destructor unregisters them.
void FormVornPalette_Finalization() { FreeDockableForm(VornPalette); }

} // namespace vorn
