// A window that behaves like the IDE's own tool windows: docked or floating, its place kept in
// the IDE desktop; and the routines that create, free and show such a window.
#pragma once

#include "DockForm.h"

namespace vorn {

class TVorn_BaseDockForm : public toolsapi::TDockableForm {
    VCL_DECLARE_CLASS(TVorn_BaseDockForm, toolsapi::TDockableForm)
public:
    explicit TVorn_BaseDockForm(vcl::TComponent* AOwner);
    ~TVorn_BaseDockForm() override;

protected:
    void Loaded() override;
};

// Creates a window of `formClass` (a TVorn_BaseDockForm) with no owner, stores it in `form`
// and registers it with the IDE desktop under its component name. Errors propagate: the
// constructor's leaves `form` unchanged, the registration's frees the window and empties `form`.
template <class TForm> void CreateDockableForm(TForm*& form, vcl::TComponentClass formClass);
// Unregisters the window, empties `form`, then frees the window (so `form` already reads
// nothing while the window's destructor runs); nothing when `form` is empty.
template <class TForm> void FreeDockableForm(TForm*& form);
// Shows a docked window through the IDE (forced show, then focus), a floating one as a form;
// nothing when given nothing.
void ShowDockableForm(TVorn_BaseDockForm* form);

namespace detail {
TVorn_BaseDockForm* ConstructDockableForm(vcl::TComponentClass formClass);
void RegisterDockableForm(TVorn_BaseDockForm* form, vcl::TComponentClass formClass, void* variable);
void UnregisterDockableForm(void* variable);
} // namespace detail

template <class TForm> void CreateDockableForm(TForm*& form, vcl::TComponentClass formClass) {
    form = static_cast<TForm*>(detail::ConstructDockableForm(formClass));
    try {
        detail::RegisterDockableForm(form, formClass, &form);
    } catch (...) {
        FreeDockableForm(form);
        throw;
    }
}

template <class TForm> void FreeDockableForm(TForm*& form) {
    if (!form) return;
    detail::UnregisterDockableForm(&form);
    vcl::FreeAndNil(form);
}

} // namespace vorn
