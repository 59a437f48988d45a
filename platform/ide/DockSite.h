// The main form's dock site. A window docked here keeps its own place (the desktop file keeps
// it), so the form grows to show the windows the site holds at their places and gives the
// room back when they leave.
#pragma once

#include "ExtCtrls.h"

namespace ide {

class TDockSite : public vcl::TPanel {
public:
    using vcl::TPanel::TPanel;

protected:
    void ChildInserted(vcl::TControl* /*control*/) override { FitForm(); }
    void ChildRemoved(vcl::TControl* /*control*/) override { FitForm(); }

private:
    void FitForm();
    // The form's and the site's sizes before any window was docked.
    vcl::TRect FBaseForm;
    vcl::TRect FBaseSite;
};

} // namespace ide
