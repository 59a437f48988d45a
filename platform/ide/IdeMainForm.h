// The IDE's main form "AppBuilder", owned by the application: its main menu, the palette bar
// with the tab control "TabControl" and the palette "Palette", and the dock site. A part
// taken away by a fault is still there for the IDE itself, only without its name, so that
// no lookup by name finds it; the View menu is captioned "Views", the object tree view item
// is out of it, and the palette's published "Selector" reads nothing.
#pragma once

#include "ide/ComponentPalette.h"
#include "ide/Faults.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"

#include <vector>

namespace ide {

struct TIdeMainForm {
    vcl::TForm* Form = nullptr;
    vcl::TMainMenu* MainMenu = nullptr;
    vcl::TMenuItem* ViewMenu = nullptr;
    vcl::TMenuItem* ObjectTreeViewItem = nullptr;
    vcl::TPanel* PaletteBar = nullptr;
    vcl::TTabControl* TabControl = nullptr;
    TComponentPalette* Palette = nullptr;
    vcl::TPanel* DockSite = nullptr;
};

// Builds the main form under the application, showing `pages` on the palette's first page.
TIdeMainForm CreateIdeMainForm(const TFaults& faults, std::vector<TPalettePage> pages);

// Names the parts and fills the View menu as `faults` leave them; also while the IDE runs.
void ApplyFaults(const TIdeMainForm& ide, const TFaults& faults);

} // namespace ide
