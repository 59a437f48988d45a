/*
 * Gives a tool window its place in the IDE desktop, and holds the type-independent steps behind
 * the create and free templates. The window's component name is the key throughout: it names the
 * desk section and the desktop registration. Creation checks the class first and registers
 * afterwards, while freeing withdraws the variable's address before the window goes.
 */
#include "host/Vorn_BaseDock.h"

#include "DeskUtil.h"
#include "FormReader.h"
#include "Published.h"

namespace vorn {

const vcl::TClassInfo& TVorn_BaseDockForm::StaticClass() {
    static const vcl::TClassInfo info =
        vcl::TClassBuilder<TVorn_BaseDockForm>("TVorn_BaseDockForm").Build();
    return info;
}

TVorn_BaseDockForm::TVorn_BaseDockForm(vcl::TComponent* AOwner) : toolsapi::TDockableForm(AOwner) {
    vcl::InitInheritedComponent(this, &StaticClass());
    SetDeskSection(Name());
    SetAutoSave(true);
    SetSaveStateNecessary(true);
}

TVorn_BaseDockForm::~TVorn_BaseDockForm() { SetSaveStateNecessary(true); }

void TVorn_BaseDockForm::Loaded() {
    inherited::Loaded();
    // A derived class's description, read after this class's, may rename the window.
    SetDeskSection(Name());
}

void ShowDockableForm(TVorn_BaseDockForm* form) {
    if (!form) return;
    if (!form->Floating()) {
        form->ForceShow();
        toolsapi::FocusWindow(form);
    } else {
        form->Show();
    }
}

namespace detail {

TVorn_BaseDockForm* ConstructDockableForm(vcl::TComponentClass formClass) {
    vcl::TComponent* created = formClass->Create(nullptr);
    auto* form = dynamic_cast<TVorn_BaseDockForm*>(created);
    if (!form) {
        // The object was created without an owner, so nothing else would free it.
        created->Free();
        throw vcl::EInvalidOperation(formClass->ClassName() + " is not a dockable form class");
    }
    return form;
}

void RegisterDockableForm(TVorn_BaseDockForm* form, vcl::TComponentClass formClass,
                          void* variable) {
    const std::string name = form->Name();
    toolsapi::RegisterDesktopFormClass(formClass, name, name);
    // The hook may be unset, hence the test. It receives the address of the caller's pointer
    // variable, not of the window, and unregistering must pass that same address.
    if (toolsapi::RegisterFieldAddress) toolsapi::RegisterFieldAddress(name, variable);
}

void UnregisterDockableForm(void* variable) {
    if (toolsapi::UnregisterFieldAddress) toolsapi::UnregisterFieldAddress(variable);
}

} // namespace detail
} // namespace vorn
