// The main form's dock site. It holds docked windows as a side dock site holds tool windows:
// side by side from its left edge, each its own width and the site's height. The form grows
// as much as the site needs for the windows' own heights and widths, and gives the room back
// when they leave or close.
#pragma once

#include "ExtCtrls.h"

#include <map>

namespace ide {

class TDockSite : public vcl::TPanel {
public:
    using vcl::TPanel::TPanel;

protected:
    void ChildInserted(vcl::TControl* control) override;
    void ChildRemoved(vcl::TControl* control) override;
    void AlignControls() override;

private:
    void FitForm();
    // The form's and the site's sizes before any window was docked.
    vcl::TRect FBaseForm;
    vcl::TRect FBaseSite;
    // Each docked window's own height: the one it came with, or the one it asked for since.
    std::map<const vcl::TControl*, int> FOwnHeights;
    // The height the site last gave its windows; a window of another height asked for it.
    int FLaidHeight = -1;
};

} // namespace ide
