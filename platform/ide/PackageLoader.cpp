/*
 * Loads a package as a shared library, starts it and later unloads it. The constructor resolves
 * every entry, reads the description, checks the requirements, and only then initializes and
 * registers; if a step throws, the module is closed on the way out. Unloading goes the other way,
 * finalizing before the close. Whatever must outlast the module, such as its description and error
 * texts, is copied into the IDE's own strings.
 */
#include "ide/PackageLoader.h"

#include "Application.h"
#include "PackageIntf.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace ide {

namespace {

// Closes the module on every path unless released.
struct TModuleHandle {
    void* Handle;
    ~TModuleHandle() {
        if (Handle) dlclose(Handle);
    }
};

void* Entry(void* handle, const char* name, const std::string& fileName) {
    dlerror();
    void* entry = dlsym(handle, name);
    if (!entry) throw EPackageError("EPackageError", fileName + " is not a package: no " + name);
    return entry;
}

// Copies every text, since the description's pointers lead into the module and would dangle after
// it closes. A null name or description becomes an empty string.
TPackageInfo Describe(const toolsapi::TPackageDescription& d, const std::string& fileName) {
    TPackageInfo info;
    info.FileName = fileName;
    info.Name = d.Name ? d.Name : "";
    info.Description = d.Description ? d.Description : "";
    info.DesignOnly = d.DesignOnly;
    info.NeverBuild = d.NeverBuild;
    info.Requires.assign(d.Requires, d.Requires + d.RequireCount);
    info.Units.assign(d.Units, d.Units + d.UnitCount);
    return info;
}

// Runs an entry of the module; its error becomes an EPackageError while the module is open.
template <class F> void RunEntry(F entry) {
    // An error that is not a VCL exception has no class name to pass on, so it is reported under
    // "Exception".
    try {
        entry();
    } catch (const vcl::Exception& e) {
        throw EPackageError(e.ClassName(), e.Message());
    } catch (const std::exception& e) {
        throw EPackageError("Exception", e.what());
    } catch (...) {
        throw EPackageError("Exception", "Unknown error in package");
    }
}

// The linker's name of a variable at namespace scope: "a::b" is "_ZN1a1bE".
std::string VariableSymbol(const std::string& qualifiedName) {
    // A variable outside any namespace keeps its plain name in the symbol table.
    if (qualifiedName.find("::") == std::string::npos) return qualifiedName;
    std::string symbol = "_ZN";
    // Each part is written after its length: "vorn::Form_VornConfig" gives "4vorn", then
    // "15Form_VornConfig", and so "_ZN4vorn15Form_VornConfigE".
    for (size_t start = 0;;) {
        const size_t end = qualifiedName.find("::", start);
        const std::string part = qualifiedName.substr(start, end - start);
        symbol += std::to_string(part.size()) + part;
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return symbol + "E";
}

} // namespace

TLoadedPackage::TLoadedPackage(const std::string& fileName,
                               const std::function<bool(const std::string&)>& isLoaded) {
    // RTLD_NOW makes an unresolved function fail here instead of at its first call. RTLD_LOCAL
    // keeps the module's symbols from resolving those of modules loaded later.
    TModuleHandle module{dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)};
    if (!module.Handle) {
        // Read once into a variable, because dlerror clears its message when read.
        const char* why = dlerror();
        throw EPackageError("EPackageError", "Cannot load package " + fileName + ": " +
                                                 (why ? why : "unknown error"));
    }
    // All four entries are looked up before one is called, so a module lacking any of them is
    // turned down before its entries run.
    auto describe = reinterpret_cast<toolsapi::TPackageDescriptionProc>(
        Entry(module.Handle, toolsapi::PackageDescriptionEntry, fileName));
    auto initialize = reinterpret_cast<toolsapi::TPackageProc>(
        Entry(module.Handle, toolsapi::InitializeEntry, fileName));
    auto finalize = reinterpret_cast<toolsapi::TPackageProc>(
        Entry(module.Handle, toolsapi::FinalizeEntry, fileName));
    auto registerProc = reinterpret_cast<toolsapi::TPackageProc>(
        Entry(module.Handle, toolsapi::RegisterEntry, fileName));

    const toolsapi::TPackageDescription* description = describe();
    if (!description) throw EPackageError("EPackageError", fileName + " describes no package");
    FInfo = Describe(*description, fileName);
    // Checked before initialization, so a refusal here leaves nothing to finalize.
    for (const std::string& required : FInfo.Requires)
        if (!isLoaded(required))
            throw EPackageError("EPackageError", "Package " + FInfo.Name + " requires package " +
                                                     required + ", which is not loaded");

    RunEntry(initialize);
    // A destructor does not run for an object whose constructor threw, so a failed registration
    // has to be finalized here.
    try {
        RunEntry(registerProc);
    } catch (...) {
        RunEntry(finalize);
        throw;
    }
    // The entry's own address lies in the module, so looking it up gives the image base that Holds
    // compares with.
    Dl_info image{};
    if (dladdr(reinterpret_cast<void*>(describe), &image) != 0) FBase = image.dli_fbase;
    FFinalize = finalize;
    // Ownership passes to the object as the last step; the guard, now null, closes nothing.
    FHandle = std::exchange(module.Handle, nullptr);
}

TLoadedPackage::~TLoadedPackage() {
    // Declared before the call so that it closes the module after Finalize has returned.
    TModuleHandle module{FHandle};
    Finalize();
}

void TLoadedPackage::Finalize() noexcept {
    // Cleared before the run, so a second call, even from inside the finalization, does nothing.
    const auto finalize = std::exchange(FFinalize, nullptr);
    if (!finalize) return;
    try {
        RunEntry(finalize);
    } catch (const EPackageError& e) {
        // A finalization that fails cannot stop the unload: it is reported, and the module
        // is closed all the same.
        try {
            // Reporting may itself throw, and an exception leaving a noexcept function would end
            // the program.
            vcl::Application->HandleException(e);
        } catch (...) {
        }
    }
}

const void* TLoadedPackage::Variable(const std::string& qualifiedName) const {
    return FHandle ? dlsym(FHandle, VariableSymbol(qualifiedName).c_str()) : nullptr;
}

bool TLoadedPackage::Holds(const void* address) const {
    Dl_info image{};
    return FBase && dladdr(address, &image) != 0 && image.dli_fbase == FBase;
}

bool TLoadedPackage::Running() const {
    std::vector<void*> frames(256);
    for (;;) {
        const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
        // A full buffer may mean a stack cut short, so it is doubled, 256 to 512 and on, until
        // there is room to spare.
        if (count < static_cast<int>(frames.size())) {
            frames.resize(static_cast<size_t>(count));
            break;
        }
        frames.resize(frames.size() * 2);
    }
    return std::ranges::any_of(frames, [this](const void* frame) { return Holds(frame); });
}

} // namespace ide
