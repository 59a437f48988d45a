// The IDE's package loader: a design package is a module opened at run time that exports its
// description and entries (PackageIntf.h).
#pragma once

#include "SysUtils.h"

#include <functional>
#include <string>
#include <vector>

namespace ide {

// A package that could not be loaded. It carries the class name and message of the error
// that stopped the load, copied out of the module before the module was closed, so the IDE
// reports it as the module raised it.
class EPackageError : public vcl::Exception {
public:
    EPackageError(std::string className, std::string message)
        : vcl::Exception(std::move(message)), FClassName(std::move(className)) {}
    const char* ClassName() const override { return FClassName.c_str(); }

private:
    std::string FClassName;
};

// What a loaded package says about itself.
struct TPackageInfo {
    std::string FileName;
    std::string Name;
    std::string Description;
    bool DesignOnly = false;
    bool NeverBuild = false;
    std::vector<std::string> Requires;
    std::vector<std::string> Units;
};

// One loaded package module, from a successful load to its unload.
class TLoadedPackage {
public:
    // Opens the module, checks that every required package is loaded (`isLoaded`), runs the
    // units' initialization and the package's Register. On any failure the module is closed
    // again, after finalizing what was initialized, and EPackageError is raised.
    TLoadedPackage(const std::string& fileName,
                   const std::function<bool(const std::string&)>& isLoaded);
    // Finalizes unless Finalize ran, then closes the module.
    ~TLoadedPackage();
    TLoadedPackage(const TLoadedPackage&) = delete;
    TLoadedPackage& operator=(const TLoadedPackage&) = delete;

    const TPackageInfo& Info() const { return FInfo; }

    // Runs the units' finalization in reverse order, once; an error in it is reported, not
    // raised, since nothing can stop an unload. The module stays open until destruction, so
    // what it left registered can still be told apart (Holds).
    void Finalize() noexcept;
    // The address of the module's exported variable of that name, qualified by its
    // namespaces ("vorn::Form_VornConfig"), as the linker names it; nothing when the module
    // exports none.
    const void* Variable(const std::string& qualifiedName) const;
    // Whether the address lies in the module's image: its code, its variables, its classes.
    bool Holds(const void* address) const;
    // Whether code of the module is on this thread's stack (a message loop it runs, a handler
    // that called back into the IDE): closing the module now would pull it from under itself.
    bool Running() const;

private:
    void* FHandle = nullptr;
    const void* FBase = nullptr;
    void (*FFinalize)() = nullptr;
    TPackageInfo FInfo;
};

} // namespace ide
