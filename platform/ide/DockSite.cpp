/*
 * Lays docked windows out from the left and resizes the parent form to fit them. Insertion records
 * a window's height before alignment can stretch it; each layout pass records changed heights,
 * fits the form and then aligns, in that order.
 */
#include "ide/DockSite.h"

#include "Forms.h"

#include <algorithm>

namespace ide {

void TDockSite::ChildInserted(vcl::TControl* control) {
    FOwnHeights[control] = control->Height();
    control->SetAlign(vcl::alLeft);
}

void TDockSite::ChildRemoved(vcl::TControl* control) {
    FOwnHeights.erase(control);
    // Floating again, the window is placed by itself, not by the site.
    control->SetAlign(vcl::alNone);
    FitForm();
}

void TDockSite::AlignControls() {
    for (int i = 0; i < ControlCount(); ++i) {
        const vcl::TControl* control = Controls(i);
        // After a layout at 100, a window now 140 high asked for 140; one still at 100 keeps its
        // recorded height.
        if (control->Height() != FLaidHeight) FOwnHeights[control] = control->Height();
    }
    FitForm();
    vcl::TPanel::AlignControls();
    FLaidHeight = ClientHeight();
}

void TDockSite::FitForm() {
    vcl::TCustomForm* form = vcl::GetParentForm(this);
    if (!form || Destroying() || form->Destroying()) return;
    if (FBaseForm.IsEmpty()) {
        FBaseForm = form->BoundsRect();
        FBaseSite = BoundsRect();
    }
    // What the windows shown in the site need, with the site's frame around them.
    int width = 0;
    int height = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const vcl::TControl* control = Controls(i);
        if (!control->Visible()) continue;
        width += control->Width();
        height = std::max(height, FOwnHeights[control]);
    }
    width += Width() - ClientWidth();
    height += Height() - ClientHeight();
    // Measured from the base sizes, so repeated calls add nothing: form 600 and site 100 wide,
    // windows needing 172, give 672.
    form->SetBounds(form->Left(), form->Top(),
                    FBaseForm.Width() + std::max(0, width - FBaseSite.Width()),
                    FBaseForm.Height() + std::max(0, height - FBaseSite.Height()));
}

} // namespace ide
