// The IDE desktop: the desktop file, the window classes registered with it and the field
// addresses through which it reaches their windows, and the window focused last.
//
// The file is an INI file; each dockable window keeps its section (TDockableForm).
#pragma once

#include "IniFiles.h"
#include "TypInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {
class TWinControl;
}

namespace toolsapi {
class TDockableForm;
}

namespace ide {

class TIdeDesktop {
public:
    // Reads `fileName` when it exists; an empty name: no desktop file.
    explicit TIdeDesktop(const std::string& fileName);

    // Nothing without a desktop file.
    vcl::TMemIniFile* File() const { return FFile.get(); }

    void RegisterFormClass(vcl::TComponentClass formClass, const std::string& name,
                           const std::string& instanceName);
    void RegisterFieldAddress(const std::string& fieldName, void* fieldAddress);
    void UnregisterFieldAddress(void* fieldAddress);
    // Forgets the classes and field addresses for which `owned` holds (those of a module
    // that is being unloaded), whether or not their package unregistered them.
    void Forget(const std::function<bool(const void*)>& owned);
    std::vector<std::string> ClassNames() const;
    std::vector<std::string> FieldNames() const;
    void* const* FieldAddress(const std::string& fieldName) const;

    void Focus(vcl::TWinControl* window);
    const std::string& Focused() const { return FFocused; }

    // Gives each registered window its saved place: a window whose section says visible is
    // shown, docked or floating as saved. Windows without a section stay as they are.
    void RestoreWindows();
    // Writes each registered window's section, then the file.
    void Save();

private:
    struct TFormClass {
        vcl::TComponentClass Class;
        std::string Name;
        std::string InstanceName;
    };
    struct TField {
        std::string Name;
        void* Address;
    };
    // The dockable windows reachable through the field addresses now.
    std::vector<toolsapi::TDockableForm*> Windows() const;
    std::unique_ptr<vcl::TMemIniFile> FFile;
    std::vector<TFormClass> FClasses;
    std::vector<TField> FFields;
    std::string FFocused;
};

} // namespace ide
