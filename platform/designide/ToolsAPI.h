// The IDE's open tools interfaces: its services object, the notifiers it calls back, and
// the projects it compiles.
//
// Each interface's operations stand in the order of its table (see DeclareInterface.h).
#pragma once

#include "DeclareInterface.h"
#include "ServiceRef.h"
#include "System.h"
#include "TypInfo.h"

#include <cstdint>
#include <string>

namespace vcl {
class TMainMenu;
}

namespace toolsapi {

// What a file notification is about.
VCL_ENUM(TOTAFileNotification, ofnFileOpening, ofnFileOpened, ofnFileClosing, ofnDefaultDesktopLoad,
         ofnDefaultDesktopSave, ofnProjectDesktopLoad, ofnProjectDesktopSave, ofnPackageInstalled,
         ofnPackageUninstalled)

class IOTAProject : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IOTAProject, vcl::IInterface)
    virtual std::string GetFileName() = 0;
};

class IOTANotifier : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IOTANotifier, vcl::IInterface)
    virtual void AfterSave() = 0;
    virtual void BeforeSave() = 0;
    virtual void Destroyed() = 0;
    virtual void Modified() = 0;
};

class IOTAIDENotifier : public IOTANotifier {
    TOOLSAPI_INTERFACE(IOTAIDENotifier, IOTANotifier)
    virtual void FileNotification(TOTAFileNotification notifyCode, const std::string& fileName,
                                  bool& cancel) = 0;
    virtual void BeforeCompile(IOTAProject* project, bool& cancel) = 0;
    virtual void AfterCompile(bool succeeded) = 0;
};

// Adds the compile notifications that tell a code-insight compile from a real one.
class IOTAIDENotifier50 : public IOTAIDENotifier {
    TOOLSAPI_INTERFACE(IOTAIDENotifier50, IOTAIDENotifier)
    using IOTAIDENotifier::AfterCompile;
    using IOTAIDENotifier::BeforeCompile;
    virtual void BeforeCompile(IOTAProject* project, bool isCodeInsight, bool& cancel) = 0;
    virtual void AfterCompile(bool succeeded, bool isCodeInsight) = 0;
};

class IOTAServices : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IOTAServices, vcl::IInterface)
    // The index to give back to RemoveNotifier.
    virtual int32_t AddNotifier(IOTAIDENotifier* notifier) = 0;
    virtual void RemoveNotifier(int32_t index) = 0;
};

class IOTAPackageServices : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IOTAPackageServices, vcl::IInterface)
    // The packages loaded in the IDE, from index 0.
    virtual int32_t GetPackageCount() = 0;
    virtual std::string GetPackageName(int32_t index) = 0;
};

// The services that reach the IDE's own window library objects.
class INTAServices : public vcl::IInterface {
    TOOLSAPI_INTERFACE(INTAServices, vcl::IInterface)
    virtual vcl::TMainMenu* GetMainMenu() = 0;
};

// The IDE's services object. The IDE sets it when it starts and clears it when it shuts
// down; it answers IOTAServices, IOTAPackageServices and INTAServices by identity.
extern vcl::IInterface* BorlandIDEServices;

// Asks BorlandIDEServices for I; on success `out` holds the reference the query added.
template <class I> bool GetService(TServiceRef<I>& out) {
    return Supports(BorlandIDEServices, out);
}

} // namespace toolsapi
