#include "ide/DockSite.h"

#include "Forms.h"

#include <algorithm>

namespace ide {

void TDockSite::FitForm() {
    vcl::TCustomForm* form = vcl::GetParentForm(this);
    if (!form || Destroying() || form->Destroying()) return;
    if (FBaseForm.IsEmpty()) {
        FBaseForm = form->BoundsRect();
        FBaseSite = BoundsRect();
    }
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        right = std::max(right, Controls(i)->Left() + Controls(i)->Width());
        bottom = std::max(bottom, Controls(i)->Top() + Controls(i)->Height());
    }
    const int width = FBaseForm.Width() + std::max(0, right - FBaseSite.Width());
    const int height = FBaseForm.Height() + std::max(0, bottom - FBaseSite.Height());
    form->SetBounds(form->Left(), form->Top(), width, height);
}

} // namespace ide
