// TIde: the simulated IDE as a whole. It starts with its main form "AppBuilder", offers its
// services and design-time routines, loads one design package at a time, keeps designers and
// its desktop, and shuts down. Everything a person does in it is an operation here; what
// the add-in can observe of it is readable through the accessors below.
//
// A person's wrong action (no such page, tool, designer or menu item) raises a vcl::Exception
// whose message says what was wrong. A package that fails to load raises EPackageError
// (PackageLoader.h) carrying the class and message of the module's error; the
// IDE keeps running.
#pragma once

#include "ide/Designers.h"
#include "ide/Faults.h"
#include "ide/PackageLoader.h"
#include "ide/RawNotification.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vcl {
class TForm;
class TWinControl;
} // namespace vcl

namespace toolsapi {
class TDockableForm;
}

namespace ide {

// Everything that lives from Start to Quit.
class TIdeSession;

struct TIdeOptions {
    // The installation folder: the executable is ROOT/bin/delphi32.exe; ROOT/bin is created.
    std::string Root;
    // A palette description file; empty: the shipped palette PaletteName.
    std::string PaletteFile;
    // A palette shipped with the IDE (ShippedPalettes.h); an unknown name fails Start.
    std::string PaletteName = "default";
    // The desktop file, restored at Start and saved at Quit; empty: no desktop file.
    std::string DesktopFile;
    // Parts of the IDE to take away.
    TFaults Faults;
};

// The name of the package a file holds, as the IDE lists it: the file name without folder
// and extension.
std::string PackageName(const std::string& fileName);

class TIde {
public:
    TIde();
    // Quits if still running.
    ~TIde();
    TIde(const TIde&) = delete;
    TIde& operator=(const TIde&) = delete;

    // Lifetime. Start once; Quit ends the IDE (terminated, desktop saved, package unloaded,
    // the IDE's windows and routines gone); the accessors keep answering afterwards. A
    // palette or desktop file that cannot be read (EReadError) or a ROOT/bin that cannot be
    // made (EInOutError) fails Start, which leaves the IDE as it was before.
    void Start(const TIdeOptions& options);
    bool Running() const;
    // Loads a design package module; EPackageError when it cannot (nothing stays loaded).
    // EInvalidOperation when a package is loaded already.
    void LoadPackage(const std::string& fileName);
    // Unloads the loaded package; nothing when none is. EInvalidOperation while code of the
    // package is running (a dialog of it is open): the package stays loaded.
    void UnloadPackage();
    // Takes a part of the IDE away (`on`) or gives it back while the IDE runs, as
    // TIdeOptions::Faults does at Start (IdeMainForm.h, IdeServices.h).
    void SetFault(TFault fault, bool on);
    TFaults Faults() const;
    // The application enters its terminated state; packages stay loaded.
    void Terminate();
    // Shuts down: terminated, desktop saved, package unloaded. A desktop file that cannot be
    // written raises its error once the IDE has shut down all the same.
    void Quit();

    // The palette, as a person works it.
    void ClickPaletteTab(const std::string& page);
    void SelectPaletteTool(const std::string& name);
    void SelectPaletteTool(int index);
    void ClickSelector();

    // Designers, named by their root class name ("TForm1").
    void OpenDesigner(const std::string& root);
    void ActivateDesigner(const std::string& root);
    void SelectInDesigner(const std::string& root);
    void CloseDesigner(const std::string& root);
    // Changes inside a designer: a component deleted, the items modified, one renamed.
    void DeleteFromDesigner(const std::string& root, const std::string& name);
    void ModifyDesigner(const std::string& root);
    void RenameInDesigner(const std::string& root, const std::string& oldName,
                          const std::string& newName);
    // The designer's module, told to the IDE notifiers: saved (BeforeSave, AfterSave),
    // modified (Modified), destroyed (Destroyed, after which its designer closes).
    void SaveModule(const std::string& root);
    void ModifyModule(const std::string& root);
    void DestroyModule(const std::string& root);
    // A click on the active designer: drops the selected tool, or only changes the selection.
    // A control dropped so goes near its form's top-left corner; a click on a designer's form
    // drops at the point clicked.
    void Drop();
    // The same click at `at`, in the active designer's form's client coordinates.
    void Drop(vcl::TPoint at);
    // The form of the active designer, or nothing.
    const vcl::TForm* ActiveDesignerForm() const;

    // Packages and projects: the IDE's notifications for them.
    void InstallPackage(const std::string& fileName);
    void UninstallPackage(const std::string& fileName);
    // Returns whether the compile succeeded (false when `fail` or a notifier cancelled it).
    bool Compile(const std::string& fileName, bool codeInsight, bool fail);
    // The two halves of a compile, so that another (a code-insight one) can run in between:
    // the before-compile notifications, then the after-compile ones of the latest compile of
    // that file still running (EListError when none is). EndCompile returns as Compile.
    void BeginCompile(const std::string& fileName, bool codeInsight);
    bool EndCompile(const std::string& fileName, bool fail);
    bool Compiling(const std::string& fileName) const;
    // A file notification of that kind to every IDE notifier; returns whether one cancelled.
    bool NotifyFile(toolsapi::TOTAFileNotification code, const std::string& fileName);
    // A notification as ParseRawNotification (RawNotification.h) describes it, to every
    // listener of its kind now, or with `atRegistration` to the next one that registers,
    // inside its registration.
    void SendRaw(TRawNotification notification, bool atRegistration);
    // The designers, for ParseRawNotification.
    const TDesigners& OpenDesigners() const;

    // Clicks the View menu's item with that caption.
    void ViewMenuItemClick(const std::string& caption);
    // A click on the item of the main form's menu bar with that caption (accelerator marks
    // ignored): its menu drops down, or closes when it is down. EListError for a caption the
    // bar does not have.
    void ClickMainMenu(const std::string& caption);
    // The caption of the main menu's item whose drop-down is open, or nothing.
    std::optional<std::string> OpenMainMenu() const;

    // Docking.
    vcl::TWinControl* DockSite() const;
    void DockWindow(toolsapi::TDockableForm* form);
    void FloatWindow(toolsapi::TDockableForm* form);

    // The main form; nothing before Start and after Quit.
    vcl::TForm* MainForm() const;

    // State (the "ide" keys of the program's state).
    std::vector<std::string> Pages() const;
    int TabIndex() const;
    std::string SelectedTool() const;
    int SelectedIndex() const;
    bool PaletteBarVisible() const;
    std::vector<std::string> ViewMenuCaptions() const;
    int IdeNotifierCount() const;
    int DesignNotificationCount() const;
    std::vector<std::string> DesktopClasses() const;
    std::vector<std::string> FieldAddresses() const;
    std::vector<TDesignerState> Designers() const;
    std::vector<std::string> Packages() const;
    bool Terminated() const;
    std::string Focused() const;

    // The variable registered under `fieldName` through RegisterFieldAddress, or nothing.
    void* const* FieldAddress(const std::string& fieldName) const;
    bool PackageLoaded() const;
    // A variable the loaded package exports (TLoadedPackage::Variable); nothing without one.
    const void* PackageVariable(const std::string& qualifiedName) const;
    // The loaded package's description; nothing while none is loaded.
    std::optional<TPackageInfo> LoadedPackage() const;
    // References held now on all of the IDE's counted objects (services, designers, items).
    int OutstandingServiceRefs() const;

private:
    TIdeSession& Session() const;
    std::unique_ptr<TIdeSession> FSession;
    bool FQuit = false;
};

} // namespace ide
