// The palette window: the IDE palette's pages in a list and a menu of groups, a grid of tool
// buttons with the IDE's own pictures, the selector and the repeat-last button with its lock,
// the settings it keeps in "vorn.ini", the diagnostic log, and the tracking of IDE changes.
#pragma once

#include "Buttons.h"
#include "ComCtrls.h"
#include "DesignIntf.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "StringList.h"
#include "ToolsAPI.h"
#include "host/Vorn_BaseDock.h"
#include "host/Vorn_Registration.h"
#include "palette/Unit_ButtonCollection.h"
#include "palette/Unit_ToolSearch.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The window's flags, read from "vorn.ini" when created and written back when freed.
class TAppSettings : public vcl::TPersistent {
    VCL_DECLARE_CLASS(TAppSettings, vcl::TPersistent)
public:
    TAppSettings();
    ~TAppSettings() override;
    TAppSettings(const TAppSettings&) = delete;
    TAppSettings& operator=(const TAppSettings&) = delete;

    void LoadSettings();
    void SaveSettings();

    bool HideCombo = false;
    bool HideHints = false;
    bool Debugging = false;
    // The tool search box; opt-in, so a file that never had it on keeps its three flags alone.
    bool ShowSearch = false;
};

// The kind of the last IDE change, acted on when the refresh timer fires.
VCL_ENUM(TUpdateType, utCompAdded, utDesignerSelected, utDesignerOpened, utPackageRecompiled,
         utPackageInstalled, utPackageUnInstalled)

class TVornPalette : public TVorn_BaseDockForm,
                     public toolsapi::IDesignNotification,
                     public toolsapi::IOTAIDENotifier50 {
    VCL_DECLARE_CLASS(TVornPalette, TVorn_BaseDockForm)
public:
    explicit TVornPalette(vcl::TComponent* AOwner);
    ~TVornPalette() override;

    // IInterface: the notifier chain and the design notification from one table; references
    // are not counted, the window lives from package load to unload.
    vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    // IDesignNotification
    void ItemDeleted(toolsapi::IDesigner* designer, vcl::TPersistent* item) override;
    void ItemInserted(toolsapi::IDesigner* designer, vcl::TPersistent* item) override;
    void ItemsModified(toolsapi::IDesigner* designer) override;
    void SelectionChanged(toolsapi::IDesigner* designer,
                          toolsapi::IDesignerSelections* selection) override;
    void DesignerOpened(toolsapi::IDesigner* designer, bool resurrecting) override;
    void DesignerClosed(toolsapi::IDesigner* designer, bool goingDormant) override;

    // IOTANotifier, IOTAIDENotifier, IOTAIDENotifier50
    void AfterSave() override;
    void BeforeSave() override;
    void Destroyed() override;
    void Modified() override;
    void FileNotification(toolsapi::TOTAFileNotification notifyCode, const std::string& fileName,
                          bool& cancel) override;
    void BeforeCompile(toolsapi::IOTAProject* project, bool& cancel) override;
    void AfterCompile(bool succeeded) override;
    void BeforeCompile(toolsapi::IOTAProject* project, bool isCodeInsight, bool& cancel) override;
    void AfterCompile(bool succeeded, bool isCodeInsight) override;

    // Page list and page menu.
    void ReadTabs();
    void BuildPopMenu(const vcl::TStrings& groups);
    void ClearPopMenu();
    void SetTab(int32_t index);
    // The tool grid and tool selection.
    void BuildButtons();
    void SetTool(int32_t index);
    // Settings and log.
    void UpdateSelfGUI();
    // One line of the log, joined from its pieces (texts). With the log off the call is a test
    // of the flag: no text is joined for it.
    template <class... Pieces> void AddLogItem(const Pieces&... pieces) {
        if (FSettings->Debugging) WriteLogLine({std::string_view(pieces)...});
    }
    void SetDebugState();
    void IDEUpdated();

    // The handlers of the form.
    void SpeedButton_ToggleLogClick(vcl::TObject* Sender);
    void SpeedButton_LastComponentClick(vcl::TObject* Sender);
    void SpeedButton_RefreshClick(vcl::TObject* Sender);
    void ComboBox_TabsChange(vcl::TObject* Sender);
    void Panel_ButtonsMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void SpeedButton_SelectorClick(vcl::TObject* Sender);
    void Timer_RefreshTimer(vcl::TObject* Sender);
    void Panel_ButtonsResize(vcl::TObject* Sender);
    void SpeedButton_AboutClick(vcl::TObject* Sender);
    void ComboBox_TabsDropDown(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void SpeedButton_ConfigClick(vcl::TObject* Sender);
    void SpeedButton_TreeClick(vcl::TObject* Sender);
    void Edit_SearchChange(vcl::TObject* Sender);
    void Edit_SearchKeyDown(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    // Attached at run time: the View-menu item, the page menu's entries, the grid buttons.
    void MenuItemClick(vcl::TObject* Sender);
    void PopUpItemClick(vcl::TObject* Sender);
    void BtnHint(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void BtnMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                    int Y);
    void BtnResultHint(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void BtnResultMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);

    // The form parts.
    vcl::TMemo* Memo_Log = nullptr;
    vcl::TPanel* Panel_Top = nullptr;
    vcl::TScrollBox* ScrollBox = nullptr;
    vcl::TStatusBar* StatusBar_Vorn = nullptr;
    vcl::TComboBox* ComboBox_Tabs = nullptr;
    vcl::TSpeedButton* SpeedButton_Selector = nullptr;
    vcl::TSpeedButton* SpeedButton_LastComponent = nullptr;
    vcl::TSpeedButton* SpeedButton_Refresh = nullptr;
    vcl::TSpeedButton* SpeedButton_ToggleLog = nullptr;
    vcl::TSpeedButton* SpeedButton_About = nullptr;
    vcl::TBevel* Bevel_Div = nullptr;
    vcl::TTimer* Timer_Refresh = nullptr;
    vcl::TPanel* Panel_Buttons = nullptr;
    vcl::TImage* Image_Frame = nullptr;
    vcl::TImage* Image_Buffer = nullptr;
    vcl::TImage* Image_Lock = nullptr;
    vcl::TSpeedButton* SpeedButton_Config = nullptr;
    vcl::TPopupMenu* PopupMenu_Pages = nullptr;
    vcl::TSpeedButton* SpeedButton_Tree = nullptr;
    vcl::TEdit* Edit_Search = nullptr;

private:
    // The fixed credit line of the status bar.
    static const std::string& CreditText();
    // The status bar's text while the mouse is over no tool.
    const std::string& IdleStatusText() const;
    void BuildButtonsOnce();
    // Writes a line of the log box and the debug viewer, joined from `pieces`.
    void WriteLogLine(std::initializer_list<std::string_view> pieces);
    // Selects tool `index` of the IDE palette's page and has its picture captured into
    // Image_Buffer; returns the tool's name.
    std::string CaptureTool(vcl::TComponent* palette, int32_t index);
    // Where a tool button's mouse moves and releases go: the page's grid buttons to BtnHint and
    // BtnMouseUp, the search's result buttons to their own. A button's events point at one of
    // these tables, which outlive every button, so that an event holds two pointers and needs no
    // allocation of its own.
    using TButtonMove = void (TVornPalette::*)(vcl::TObject*, vcl::TShiftState, int, int);
    using TButtonUp = void (TVornPalette::*)(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState,
                                             int, int);
    struct TToolButtonHandlers {
        TButtonMove OnMove;
        TButtonUp OnUp;
    };
    static const TToolButtonHandlers GridButtonHandlers;
    static const TToolButtonHandlers ResultButtonHandlers;
    // A grid button on Panel_Buttons, from `buttons`, showing a tool.
    vcl::TSpeedButton* AddToolButton(TButtonArray& buttons, const vcl::TBitmap& glyph, int32_t tag,
                                     const std::string& toolName,
                                     const TToolButtonHandlers& handlers = GridButtonHandlers);
    // Wraps the buttons to the panel's width, shows the panel and fits its height.
    void LayOutGrid(TButtonArray& buttons);
    // The buttons the grid shows: the page's, or the search's results.
    TButtonArray* ShownButtons() const;

    // The tool search.
    bool Searching() const;
    void CaptureTools();
    void FilterTools();
    // One result button, hidden, for a tool captured into Image_Buffer.
    void AddResultButton(const std::string& toolName, int32_t tool, int32_t page,
                         const std::string& pageCaption);
    // Shows the buttons of FResults in the grid's place.
    void ShowResults();
    // The results go; the page's grid, hidden meanwhile, returns.
    void HideResults();
    // The results go, the page's grid staying hidden: a build replaces it.
    void DropResults();
    void ShowResultPage(int32_t page);

    TUpdateType FUpdateType = utCompAdded;
    bool FPackageCompiling = false;
    std::string FUpdateName;
    bool FToolLocked = false;
    bool FChangingTab = false;
    // A build asked for while one runs (through the message pump) runs once more after it.
    bool FBuilding = false;
    bool FBuildAgain = false;
    // The page whose tools the page's grid shows.
    int32_t FGridPage = -1;
    bool FShowingResults = false;
    bool FCapturing = false;
    // Owned, and registered with the IDE, in the order of construction: a construction that
    // fails part-way gives them back in reverse order as the members go; the destructor gives
    // each back at its own step.
    std::unique_ptr<TAppSettings> FSettings;
    std::unique_ptr<TButtonArray> FButtonArray;
    // A button for each captured tool, in the index's order; those of FResults are shown
    // instead of the page's while the search box has text.
    std::unique_ptr<TButtonArray> FResultArray;
    host::TRegistration FMenuItemRegistration;
    host::TRegistration FNotifierRegistration;
    host::TRegistration FDesignRegistration;
    // Every page's tools, captured at the first search and kept until the IDE's tools may
    // have changed.
    std::unique_ptr<TToolIndex> FToolIndex;
    // The tools matching the box's text, as indexes of FToolIndex.
    std::vector<int32_t> FResults;
};

// The one palette window of the loaded package, or nothing.
extern TVornPalette* VornPalette;
// The window's item in the IDE's View menu.
extern vcl::TMenuItem* Vorn_MenuItem;

} // namespace vorn
