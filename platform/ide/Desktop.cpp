/*
 * Keeps two lists, form classes and addresses of window variables, and moves window state between
 * an in-memory INI file and the windows found through those variables. Windows are looked up
 * afresh for each restore or save, so a variable may be registered while it is still null and
 * filled in later. A registered address must stay readable until it is unregistered or forgotten.
 */
#include "ide/Desktop.h"

#include "DockForm.h"

#include <algorithm>

namespace ide {

TIdeDesktop::TIdeDesktop(const std::string& fileName) {
    if (!fileName.empty()) FFile = std::make_unique<vcl::TMemIniFile>(fileName);
}

void TIdeDesktop::RegisterFormClass(vcl::TComponentClass formClass, const std::string& name,
                                    const std::string& instanceName) {
    std::erase_if(FClasses, [&](const TFormClass& c) { return c.Name == name; });
    FClasses.push_back({formClass, name, instanceName});
}

void TIdeDesktop::RegisterFieldAddress(const std::string& fieldName, void* fieldAddress) {
    // A name registered again replaces its earlier entry and moves to the end; two names for one
    // address both stay.
    std::erase_if(FFields, [&](const TField& f) { return f.Name == fieldName; });
    FFields.push_back({fieldName, fieldAddress});
}

void TIdeDesktop::UnregisterFieldAddress(void* fieldAddress) {
    // Goes by address, so each name registered for that variable is dropped.
    std::erase_if(FFields, [&](const TField& f) { return f.Address == fieldAddress; });
}

void TIdeDesktop::Forget(const std::function<bool(const void*)>& owned) {
    std::erase_if(FFields, [&](const TField& f) { return owned(f.Address); });
    std::erase_if(FClasses, [&](const TFormClass& c) { return owned(c.Class); });
}

std::vector<std::string> TIdeDesktop::ClassNames() const {
    std::vector<std::string> names;
    for (const TFormClass& c : FClasses)
        names.push_back(c.Name);
    return names;
}

std::vector<std::string> TIdeDesktop::FieldNames() const {
    std::vector<std::string> names;
    for (const TField& f : FFields)
        names.push_back(f.Name);
    return names;
}

void* const* TIdeDesktop::FieldAddress(const std::string& fieldName) const {
    for (const TField& f : FFields)
        if (f.Name == fieldName) return static_cast<void* const*>(f.Address);
    return nullptr;
}

// Keeps the name, not the pointer, so the answer outlives the window.
void TIdeDesktop::Focus(vcl::TWinControl* window) { FFocused = window ? window->Name() : ""; }

std::vector<toolsapi::TDockableForm*> TIdeDesktop::Windows() const {
    // A field holds a pointer to a window class, whose component part starts the object.
    std::vector<toolsapi::TDockableForm*> windows;
    // A variable still null, or one whose component is no dockable window, is passed over.
    for (const TField& f : FFields)
        if (auto* component = static_cast<vcl::TComponent*>(*static_cast<void* const*>(f.Address)))
            if (auto* window = dynamic_cast<toolsapi::TDockableForm*>(component))
                windows.push_back(window);
    return windows;
}

void TIdeDesktop::RestoreWindows() {
    if (!FFile) return;
    for (toolsapi::TDockableForm* window : Windows())
        window->LoadWindowState(FFile.get());
}

void TIdeDesktop::Save() {
    if (!FFile) return;
    for (toolsapi::TDockableForm* window : Windows())
        window->SaveWindowState(FFile.get(), false);
    // Until this call the sections are changed in memory only.
    FFile->UpdateFile();
}

} // namespace ide
