// The add-in's one way to the IDE: its main form's parts found by name, the palette's
// published properties, and the IDE's services, each asked for at its use and given back.
// A lookup that finds nothing answers nothing; the callers decide what that means.
#pragma once

#include "ComCtrls.h"
#include "Controls.h"
#include "DesignIntf.h"
#include "Graphics.h"
#include "Menus.h"
#include "ToolsAPI.h"

#include <cstdint>
#include <string>

namespace vorn::host {

// The IDE's main form, the application's component "AppBuilder".
vcl::TComponent* MainForm();
// Its page tabs, "TabControl": captions are the palette's pages, the index the page shown.
vcl::TTabControl* PageTabs();
// Runs the tab control's change handler, which brings the IDE palette to its tab index.
void RunPageChange(vcl::TTabControl* tabs);
// The page the IDE's palette shows, or -1 when its tabs cannot be found.
int32_t ShownPage();
// The IDE's component palette, "Palette".
vcl::TComponent* Palette();
int32_t PaletteToolCount(vcl::TComponent* palette);
// Selects tool `index` of the palette's page, which the next click on a designer drops.
void SelectPaletteTool(vcl::TComponent* palette, int32_t index);
std::string SelectedToolName(vcl::TComponent* palette);
// The index of the palette's selected tool, -1 on its selector.
int32_t SelectedPaletteIndex(vcl::TComponent* palette);
// Clicks the palette's "Selector"; false when the palette has none.
bool ClickPaletteSelector(vcl::TComponent* palette);
// The palette's bar, "PaletteBar", whose visibility hides or shows the IDE's own palette.
vcl::TControl* PaletteBar();

// The folder of the IDE's executable, without a trailing separator.
std::string HostFolder();
// True once the IDE has begun to close.
bool HostTerminating();

// The IDE's main menu (INTAServices); nothing when the IDE gives none. Raises
// vcl::EIntfCastError when the IDE does not offer the service.
vcl::TMainMenu* IdeMainMenu();
// The main menu's top-level item captioned "View"; nothing when there is none.
vcl::TMenuItem* ViewMenu(vcl::TMainMenu* mainMenu);
// The IDE's own View-menu item for the object tree view, "ViewObjTreeViewItem", among the
// components of the menu's owner (the main form); nothing when there is none.
vcl::TMenuItem* ObjectTreeViewItem(vcl::TMainMenu* mainMenu);
// Registers an IDE notifier (IOTAServices) and returns its index; raises like IdeMainMenu.
int32_t AddIdeNotifier(toolsapi::IOTAIDENotifier* notifier);
// Nothing when the IDE no longer offers the service.
void RemoveIdeNotifier(int32_t index);
void AddDesignListener(toolsapi::IDesignNotification* listener);
void RemoveDesignListener(toolsapi::IDesignNotification* listener);
// The first package loaded in the IDE whose name equals `name` without regard to case, as the
// IDE spells it; false when none does or the IDE offers no package services.
bool FindLoadedPackage(const std::string& name, std::string& hostSpelling);

// Has the IDE paint its palette picture of the class registered as `className` onto
// `canvas` at (X, Y); does nothing when there is no such class, designer or paintable item.
void PaintPaletteTool(const std::string& className, vcl::TCanvas* canvas, int X, int Y);

} // namespace vorn::host
