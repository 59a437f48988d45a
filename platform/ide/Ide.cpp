/*
 * Runs one IDE session and turns a person's actions into calls on its palette, designers, desktop,
 * services and loaded package. TIde is the outer shell: actions go through Session(), which raises
 * when nothing runs, while most accessors test the session themselves and answer with an empty
 * value. TIdeSession owns the parts and publishes them to the add-in through process-wide hooks,
 * which it must clear before the parts go. A package registers its windows and notifiers through
 * those hooks while it loads, and unloading has to withdraw them before the module closes.
 */
#include "ide/Ide.h"

#include "ide/Desktop.h"
#include "ide/IdeMainForm.h"
#include "ide/IdeServices.h"
#include "ide/PaletteItems.h"
#include "ide/Project.h"
#include "ide/ShippedPalettes.h"
#include "ide/ToolClasses.h"

#include "DesignHost.h"
#include "DeskUtil.h"
#include "DockForm.h"
#include "SysUtils.h"

#include <algorithm>
#include <filesystem>

namespace ide {

namespace {

// The packages the IDE itself runs on; they are always loaded.
const char* const OwnPackages[] = {"rtl70", "vcl70", "designide70", "vcljpg70", "dclstd70"};

// A compile between its before- and after-compile notifications.
struct TRunningCompile {
    // Owned here because notifiers are given the bare pointer before the compile; it stays valid
    // until EndCompile removes the entry.
    std::unique_ptr<TProject> Project;
    bool CodeInsight = false;
    bool Cancelled = false;
};

// Where a drop that names no point puts a control on the designer's form.
constexpr vcl::TPoint DefaultDropPoint{8, 8};

// A palette file takes precedence over a palette name. This runs while the session's members are
// being built, so a palette that cannot be read fails Start before a folder or a form is made.
std::vector<TPalettePage> LoadPages(const TIdeOptions& options) {
    if (!options.PaletteFile.empty()) return ReadPaletteFile(options.PaletteFile);
    const TShippedPalette* shipped = FindShippedPalette(options.PaletteName);
    if (!shipped) throw vcl::EReadError("No shipped palette " + options.PaletteName);
    return shipped->Pages();
}

} // namespace

// For example "lib/Tools.bpl" gives "Tools". Only the last extension goes, so "Tools.v2.bpl" gives
// "Tools.v2".
std::string PackageName(const std::string& fileName) {
    return vcl::ChangeFileExt(vcl::ExtractFileName(fileName), "");
}

// The order of the data members matters: they are built in declaration order, and Classes and
// Environment are built from Pages, ComponentDesigner from Environment, and Designers from
// Notifications and Classes.
class TIdeSession {
public:
    explicit TIdeSession(const TIdeOptions& options)
        : Faults(options.Faults), Pages(LoadPages(options)), Classes(Pages), Environment(Pages),
          ComponentDesigner(Environment), Designers(Notifications, Classes),
          Desktop(options.DesktopFile) {
        const std::string bin = vcl::IncludeTrailingPathDelimiter(options.Root) + "bin";
        std::error_code error;
        // A folder that exists already is no error. The check comes before the application object
        // and the hooks are touched, so a failure here leaves them as they were.
        std::filesystem::create_directories(bin, error);
        if (error)
            throw vcl::EInOutError("Cannot make the IDE's folder " + bin + ": " + error.message());
        vcl::Application->SetExeName(bin + "/delphi32.exe");
        // The application object outlives a session, so the terminated state left by an earlier
        // one has to be taken back.
        vcl::Application->ResetTerminated();
        Main = CreateIdeMainForm(Faults, Pages);
        // The services get a function instead of a list, so each question about packages is
        // answered with the names of that moment.
        Services = std::make_unique<TIdeServices>(Faults, Main.MainMenu,
                                                  [this] { return PackageNames(); });
        // The hook is a bare pointer; Services keeps the ownership, and the destructor clears the
        // hook before the object goes.
        toolsapi::BorlandIDEServices = static_cast<toolsapi::IOTAServices*>(Services.get());
        InstallHost();
        Designers.OnFormClick = [this](const std::string& root, vcl::TPoint at) {
            DesignerFormClicked(root, at);
        };
    }

    // The package goes first, while the hooks still work, so that what it unregisters during
    // finalization reaches the desktop and the services. The hooks are cleared next because their
    // functions hold this session's address. The services let go of the main menu before the main
    // form is freed. After Quit the package is gone already and the first step does nothing.
    ~TIdeSession() {
        UnloadPackage();
        toolsapi::ClearDesignHost();
        toolsapi::RegisterFieldAddress = nullptr;
        toolsapi::UnregisterFieldAddress = nullptr;
        toolsapi::BorlandIDEServices = nullptr;
        Services->ClearMainMenu();
        Designers.Clear();
        vcl::FreeAndNil(Main.Form);
    }

    // The IDE's own packages come first, then the installed ones in order of installation, then
    // the loaded one.
    std::vector<std::string> PackageNames() const {
        std::vector<std::string> names(std::begin(OwnPackages), std::end(OwnPackages));
        names.insert(names.end(), Installed.begin(), Installed.end());
        if (Package) names.push_back(Package->Info().Name);
        return names;
    }

    // A click on the active designer at `at`: the palette's tool dropped there, and the
    // palette back to its selector.
    void Drop(vcl::TPoint at) {
        TComponentPalette& palette = *Main.Palette;
        const std::string tool = palette.SelectedToolName();
        // An empty tool name means that no tool is selected; the null class then makes the click a
        // plain selection. The palette goes back to its selector only after the drop has returned,
        // so a drop that throws leaves the tool selected.
        Designers.Drop(tool.empty() ? nullptr : Classes.ClassOfTool(tool), at);
        if (!tool.empty()) palette.Selector()->Click();
    }

    // A click on a designer's form brings that designer to the front first.
    void DesignerFormClicked(const std::string& root, vcl::TPoint at) {
        if (Designers.Active() != Designers.Named(root)) Designers.Activate(root);
        Drop(at);
    }

    // Letter case is ignored, so "VCL70" counts as loaded because of "vcl70".
    bool IsLoaded(const std::string& name) const {
        const auto names = PackageNames();
        return std::ranges::any_of(names, [&](const auto& n) { return vcl::SameText(n, name); });
    }

    // Finalizes the package, then forgets what it left registered (desktop variables while
    // its module can still be told apart, IDE notifiers it has freed), and closes the module.
    void UnloadPackage() {
        if (!Package) return;
        Package->Finalize();
        // Has to come before the reset below, since the test asks the package which addresses lie
        // in its module.
        Desktop.Forget([this](const void* address) { return Package->Holds(address); });
        Services->ForgetNotifiersFrom(FirstPackageNotifier);
        Package.reset();
    }

    // Each notifier starts with its own false flag and the answers are joined by "or", so a later
    // notifier cannot take back an earlier one's cancel, and the rest are still told after a
    // cancel.
    bool FileNotification(toolsapi::TOTAFileNotification code, const std::string& fileName) {
        bool cancelled = false;
        Services->Notify([&](toolsapi::IOTAIDENotifier& notifier) {
            bool cancel = false;
            notifier.FileNotification(code, fileName, cancel);
            cancelled = cancelled || cancel;
        });
        return cancelled;
    }

    // Takes a part away or gives it back while the IDE runs.
    void SetFault(TFault fault, bool on) {
        if (on)
            Faults.Include(fault);
        else
            Faults.Exclude(fault);
        // The main form and the hooks are both brought in line with the whole set, not just with
        // the fault that changed, so giving a part back takes the same path as taking it away.
        ApplyFaults(Main, Faults);
        InstallHost();
    }

    TFaults Faults;
    std::vector<TPalettePage> Pages;
    TToolClasses Classes;
    TDesignEnvironment Environment;
    TComponentDesigner ComponentDesigner;
    TDesignNotifications Notifications;
    TDesigners Designers;
    TIdeDesktop Desktop;
    // Holds plain pointers to the main form and its parts; the destructor frees the form.
    TIdeMainForm Main;
    std::unique_ptr<TIdeServices> Services;
    // Names without folder and extension. Installing records a name here and loads no module.
    std::vector<std::string> Installed;
    std::unique_ptr<TLoadedPackage> Package;
    // The index of the first IDE notifier registered since the package began to load.
    int32_t FirstPackageNotifier = 0;
    // In the order in which their before-compile notifications ended; EndCompile searches from the
    // back.
    std::vector<TRunningCompile> Compiles;

private:
    // Builds the hooks from the current faults, at Start and again after each SetFault. The
    // functions capture this session, so they must not be called once it is destroyed.
    void InstallHost() {
        toolsapi::TDesignHost host;
        host.RegisterDesignNotification = [this](auto* n) { Notifications.Register(n); };
        host.UnregisterDesignNotification = [this](auto* n) { Notifications.Unregister(n); };
        // With the fault on, the function is left unset, so the host has no active designer
        // routine at all instead of one that answers null.
        if (!Faults.Contains(fault::ActiveDesigner))
            host.ActiveDesigner = [this] {
                return toolsapi::TServiceRef<toolsapi::IComponentDesigner>::AddRef(
                    &ComponentDesigner);
            };
        host.RegisterDesktopFormClass = [this](vcl::TComponentClass cls, const std::string& name,
                                               const std::string& instance) {
            Desktop.RegisterFormClass(cls, name, instance);
        };
        host.FocusWindow = [this](vcl::TWinControl* window) { Desktop.Focus(window); };
        host.DockSite = [this]() -> vcl::TWinControl* { return Main.DockSite; };
        // Gives null when the session has no desktop file.
        host.Desktop = [this]() -> vcl::TCustomIniFile* { return Desktop.File(); };
        toolsapi::SetDesignHost(std::move(host));
        // Cleared first because an earlier call may have set it; otherwise a fault turned on while
        // the IDE runs would leave the old function in place. The same holds for the unregister
        // hook below.
        toolsapi::RegisterFieldAddress = nullptr;
        if (!Faults.Contains(fault::RegisterFieldAddress))
            toolsapi::RegisterFieldAddress = [this](const std::string& name, void* address) {
                Desktop.RegisterFieldAddress(name, address);
            };
        toolsapi::UnregisterFieldAddress = nullptr;
        if (!Faults.Contains(fault::UnregisterFieldAddress))
            toolsapi::UnregisterFieldAddress = [this](void* address) {
                Desktop.UnregisterFieldAddress(address);
            };
    }
};

TIde::TIde() = default;

TIde::~TIde() {
    if (FSession) Quit();
}

// The gate for actions: a call before Start or after Quit ends here with an exception.
TIdeSession& TIde::Session() const {
    if (!FSession) throw vcl::EInvalidOperation("The IDE is not running");
    return *FSession;
}

void TIde::Start(const TIdeOptions& options) {
    // A TIde runs once: after Quit it cannot be started again. A Start that throws sets neither
    // field, so it can be tried again.
    if (FSession || FQuit) throw vcl::EInvalidOperation("The IDE has been started already");
    FSession = std::make_unique<TIdeSession>(options);
}

bool TIde::Running() const { return FSession != nullptr; }

void TIde::LoadPackage(const std::string& fileName) {
    TIdeSession& s = Session();
    if (s.Package)
        throw vcl::EInvalidOperation("Package " + s.Package->Info().Name + " is loaded already");
    // Taken before the module runs any code, to mark where its notifiers begin. If the next index
    // is 3, unloading later forgets the notifiers from 3 on and keeps 0 to 2.
    s.FirstPackageNotifier = s.Services->NextIndex();
    try {
        // The package is stored only once it has loaded, so during loading the name check does not
        // count the package itself as loaded.
        s.Package = std::make_unique<TLoadedPackage>(
            fileName, [&s](const std::string& name) { return s.IsLoaded(name); });
    } catch (...) {
        // The failed module may have registered notifiers before its error; they are dropped so
        // that later notifications do not call into it.
        s.Services->ForgetNotifiersFrom(s.FirstPackageNotifier);
        throw;
    }
    // Comes after loading because the package registers its window variables while it loads;
    // before that there are no windows of it to place.
    s.Desktop.RestoreWindows();
}

void TIde::UnloadPackage() {
    TIdeSession& s = Session();
    if (!s.Package) return;
    // Closing the module now would remove code to which the call stack still has to return. The
    // session's own UnloadPackage does not make this check, so callers that need it go through
    // here.
    if (s.Package->Running()) {
        // Only chooses the wording: a modal active form means an open dialog, anything else, no
        // active form included, a handler that waits.
        const vcl::TCustomForm* active = vcl::Screen->ActiveForm();
        throw vcl::EInvalidOperation(
            "Package " + s.Package->Info().Name + " cannot be unloaded while its own code runs (" +
            (active && active->Modal() ? "one of its dialogs is open"
                                       : "one of its handlers is waiting for messages") +
            ")");
    }
    s.UnloadPackage();
}

void TIde::SetFault(TFault fault, bool on) { Session().SetFault(fault, on); }

TFaults TIde::Faults() const { return FSession ? FSession->Faults : TFaults{}; }

void TIde::Terminate() {
    // Called only for its exception when the IDE is not running.
    Session();
    vcl::Application->Terminate();
}

void TIde::Quit() {
    TIdeSession& s = Session();
    vcl::Application->Terminate();
    // A desktop file that cannot be written still lets the IDE shut down: the package unloads
    // (and writes its own settings) before the error goes on.
    std::exception_ptr saveError;
    try {
        // The save must come before the unload, which forgets the package's field addresses; after
        // it the desktop would find none of the package's windows to write.
        s.Desktop.Save();
    } catch (const std::exception&) {
        saveError = std::current_exception();
    }
    // Unloading here and not in the session's destructor lets an error from the package reach the
    // caller, as an exception cannot leave that destructor.
    s.UnloadPackage();
    FSession.reset();
    // Set before the save error is raised again, so the IDE counts as quit even when the caller
    // gets an exception.
    FQuit = true;
    if (saveError) std::rethrow_exception(saveError);
}

void TIde::ClickPaletteTab(const std::string& page) {
    TIdeMainForm& main = Session().Main;
    const int index = main.TabControl->Tabs()->IndexOf(page);
    if (index < 0) throw vcl::EListError("The palette has no page " + page);
    // Goes through the tab control as a person's click does, instead of changing the palette
    // directly.
    main.TabControl->UserSelect(index);
}

void TIde::SelectPaletteTool(const std::string& name) {
    TComponentPalette& palette = *Session().Main.Palette;
    // Searches the page shown now; a tool on another page needs ClickPaletteTab first.
    const int index = palette.IndexOfTool(name);
    if (index < 0) throw vcl::EListError("The palette page shows no tool " + name);
    palette.SetSelectedIndex(index);
}

void TIde::SelectPaletteTool(int index) {
    TComponentPalette& palette = *Session().Main.Palette;
    // Indexes count from 0: on a page with 5 tools, 4 is taken while 5 and -1 are refused.
    if (index < 0 || index >= palette.PalToolCount())
        throw vcl::EListError("The palette page has no tool #" + std::to_string(index));
    palette.SetSelectedIndex(index);
}

void TIde::ClickSelector() { Session().Main.Palette->Selector()->Click(); }

void TIde::OpenDesigner(const std::string& root) { Session().Designers.Open(root); }
void TIde::ActivateDesigner(const std::string& root) { Session().Designers.Activate(root); }
void TIde::SelectInDesigner(const std::string& root) { Session().Designers.SelectIn(root); }
void TIde::CloseDesigner(const std::string& root) { Session().Designers.Close(root); }

void TIde::DeleteFromDesigner(const std::string& root, const std::string& name) {
    Session().Designers.Delete(root, name);
}

void TIde::ModifyDesigner(const std::string& root) { Session().Designers.Modify(root); }

void TIde::RenameInDesigner(const std::string& root, const std::string& oldName,
                            const std::string& newName) {
    Session().Designers.Rename(root, oldName, newName);
}

void TIde::SaveModule(const std::string& root) {
    TIdeSession& s = Session();
    // The result is not used; the call makes an unknown designer fail before any notifier hears of
    // a save. ModifyModule and DestroyModule do the same.
    s.Designers.Find(root);
    s.Services->Notify([](toolsapi::IOTAIDENotifier& notifier) { notifier.BeforeSave(); });
    // A second round, so every notifier has had BeforeSave before the first one gets AfterSave.
    s.Services->Notify([](toolsapi::IOTAIDENotifier& notifier) { notifier.AfterSave(); });
}

void TIde::ModifyModule(const std::string& root) {
    TIdeSession& s = Session();
    s.Designers.Find(root);
    s.Services->Notify([](toolsapi::IOTAIDENotifier& notifier) { notifier.Modified(); });
}

void TIde::DestroyModule(const std::string& root) {
    TIdeSession& s = Session();
    s.Designers.Find(root);
    s.Services->Notify([](toolsapi::IOTAIDENotifier& notifier) { notifier.Destroyed(); });
    // The designer closes last, so during the Destroyed notifications it is still open.
    s.Designers.Close(root);
}

void TIde::Drop() { Session().Drop(DefaultDropPoint); }

void TIde::Drop(vcl::TPoint at) { Session().Drop(at); }

// The pointer belongs to the designer and is good only while that designer stays open.
const vcl::TForm* TIde::ActiveDesignerForm() const {
    const TFormDesigner* designer = FSession ? FSession->Designers.Active() : nullptr;
    return designer ? &designer->Form() : nullptr;
}

void TIde::InstallPackage(const std::string& fileName) {
    TIdeSession& s = Session();
    const std::string name = PackageName(fileName);
    if (s.IsLoaded(name)) throw vcl::EInvalidOperation("Package " + name + " is installed already");
    // Listed before the notification, so a notifier that asks for the packages finds the new one.
    // A cancel from a notifier is not looked at: the package stays listed.
    s.Installed.push_back(name);
    s.FileNotification(toolsapi::ofnPackageInstalled, fileName);
}

void TIde::UninstallPackage(const std::string& fileName) {
    TIdeSession& s = Session();
    const std::string name = PackageName(fileName);
    const auto found = std::ranges::find(s.Installed, name);
    if (found == s.Installed.end()) throw vcl::EListError("Package " + name + " is not installed");
    // The package is still listed while notifiers hear of its removal, and their cancel has no
    // effect here either.
    s.FileNotification(toolsapi::ofnPackageUninstalled, fileName);
    // Removes by name, not through the iterator found above, because a notifier may have changed
    // the list in the meantime and made that iterator invalid.
    std::erase(s.Installed, name);
}

bool TIde::Compile(const std::string& fileName, bool codeInsight, bool fail) {
    BeginCompile(fileName, codeInsight);
    return EndCompile(fileName, fail);
}

void TIde::BeginCompile(const std::string& fileName, bool codeInsight) {
    TIdeSession& s = Session();
    auto project = std::make_unique<TProject>(fileName);
    // One flag passes through the notifiers in turn, so its value after the last of them decides.
    bool cancel = false;
    s.Services->Notify([&](toolsapi::IOTAIDENotifier& notifier) {
        toolsapi::TServiceRef<toolsapi::IOTAIDENotifier50> notifier50;
        // A notifier that supports the newer interface gets only that call, which also carries the
        // code-insight flag; the others get the older one, so none is told twice.
        if (toolsapi::Supports(&notifier, notifier50))
            notifier50->BeforeCompile(project.get(), codeInsight, cancel);
        else
            notifier.BeforeCompile(project.get(), cancel);
    });
    // Recorded only after the notifications, so Compiling does not yet report this compile while
    // they run. Moving the owner leaves the project at the address the notifiers were given.
    s.Compiles.push_back({std::move(project), codeInsight, cancel});
}

bool TIde::EndCompile(const std::string& fileName, bool fail) {
    TIdeSession& s = Session();
    // Searches from the back, so with A, B and A again running, ending A ends the third entry and
    // leaves the first.
    const auto running = std::find_if(s.Compiles.rbegin(), s.Compiles.rend(), [&](const auto& c) {
        return c.Project->GetFileName() == fileName;
    });
    if (running == s.Compiles.rend()) throw vcl::EListError("No compile of " + fileName + " runs");
    // Copied out because the erase below destroys the entry before the notifiers need the values.
    const bool codeInsight = running->CodeInsight;
    const bool succeeded = !fail && !running->Cancelled;
    // The base of a reverse iterator is the element after the one it names, so it is advanced by
    // one first: for the third of three entries the base is the end, and one step on it is the
    // third entry.
    s.Compiles.erase(std::next(running).base());
    s.Services->Notify([&](toolsapi::IOTAIDENotifier& notifier) {
        toolsapi::TServiceRef<toolsapi::IOTAIDENotifier50> notifier50;
        if (toolsapi::Supports(&notifier, notifier50))
            notifier50->AfterCompile(succeeded, codeInsight);
        else
            notifier.AfterCompile(succeeded);
    });
    return succeeded;
}

bool TIde::Compiling(const std::string& fileName) const {
    return FSession && std::ranges::any_of(FSession->Compiles, [&](const auto& c) {
               return c.Project->GetFileName() == fileName;
           });
}

bool TIde::NotifyFile(toolsapi::TOTAFileNotification code, const std::string& fileName) {
    return Session().FileNotification(code, fileName);
}

void TIde::SendRaw(TRawNotification notification, bool atRegistration) {
    TIdeSession& s = Session();
    // A design function takes precedence; the IDE one is used only when there is none. A
    // notification for the next registration is moved, as it has to be kept beyond this call.
    if (notification.Design) {
        if (atRegistration)
            s.Notifications.TellNextRegistered(std::move(notification.Design));
        else
            s.Notifications.Notify(notification.Design);
    } else if (atRegistration) {
        s.Services->TellNextAdded(std::move(notification.Ide));
    } else {
        s.Services->Notify(notification.Ide);
    }
}

const TDesigners& TIde::OpenDesigners() const { return Session().Designers; }

void TIde::ViewMenuItemClick(const std::string& caption) {
    vcl::TMenuItem* view = Session().Main.ViewMenu;
    for (int i = 0; i < view->Count(); ++i)
        if (vcl::StripHotkey(view->Items(i)->Caption()) == caption) {
            view->Items(i)->Click();
            return;
        }
    throw vcl::EListError("The View menu has no item " + caption);
}

void TIde::ClickMainMenu(const std::string& caption) {
    vcl::TMainMenu& menu = *Session().Main.MainMenu;
    for (int i = 0; i < menu.Items()->Count(); ++i)
        if (vcl::TMenuItem* item = menu.Items()->Items(i);
            vcl::StripHotkey(item->Caption()) == caption) {
            // A second click on an open item closes its menu; a click on another item drops that
            // one down.
            if (menu.DroppedItem() == item)
                menu.CloseMenu();
            else
                menu.DropDown(item);
            return;
        }
    throw vcl::EListError("The main menu has no item " + caption);
}

std::optional<std::string> TIde::OpenMainMenu() const {
    if (!FSession) return std::nullopt;
    const vcl::TMenuItem* open = FSession->Main.MainMenu->DroppedItem();
    if (!open) return std::nullopt;
    // Without the accelerator mark, so the result can be given back to ClickMainMenu.
    return vcl::StripHotkey(open->Caption());
}

vcl::TWinControl* TIde::DockSite() const { return FSession ? FSession->Main.DockSite : nullptr; }

void TIde::DockWindow(toolsapi::TDockableForm* form) {
    // A null window is ignored before the session is asked for, so it raises nothing even when the
    // IDE is not running.
    if (form) form->ManualDock(Session().Main.DockSite);
}

void TIde::FloatWindow(toolsapi::TDockableForm* form) {
    if (form) form->ManualFloat();
}

vcl::TForm* TIde::MainForm() const { return FSession ? FSession->Main.Form : nullptr; }

std::vector<std::string> TIde::Pages() const {
    std::vector<std::string> pages;
    if (FSession)
        for (const TPalettePage& page : FSession->Main.Palette->Pages())
            pages.push_back(page.Caption);
    return pages;
}

int TIde::TabIndex() const { return FSession ? FSession->Main.TabControl->TabIndex() : -1; }

std::string TIde::SelectedTool() const {
    return FSession ? FSession->Main.Palette->SelectedToolName() : "";
}

int TIde::SelectedIndex() const { return FSession ? FSession->Main.Palette->SelectedIndex() : -1; }

bool TIde::PaletteBarVisible() const { return FSession && FSession->Main.PaletteBar->Visible(); }

// Captions come as the menu holds them, accelerator marks included, unlike the result of
// OpenMainMenu.
std::vector<std::string> TIde::ViewMenuCaptions() const {
    std::vector<std::string> captions;
    if (FSession)
        for (int i = 0; i < FSession->Main.ViewMenu->Count(); ++i)
            captions.push_back(FSession->Main.ViewMenu->Items(i)->Caption());
    return captions;
}

int TIde::IdeNotifierCount() const { return FSession ? FSession->Services->NotifierCount() : 0; }

int TIde::DesignNotificationCount() const { return FSession ? FSession->Notifications.Count() : 0; }

std::vector<std::string> TIde::DesktopClasses() const {
    return FSession ? FSession->Desktop.ClassNames() : std::vector<std::string>();
}

std::vector<std::string> TIde::FieldAddresses() const {
    return FSession ? FSession->Desktop.FieldNames() : std::vector<std::string>();
}

std::vector<TDesignerState> TIde::Designers() const {
    return FSession ? FSession->Designers.States() : std::vector<TDesignerState>();
}

std::vector<std::string> TIde::Packages() const {
    return FSession ? FSession->PackageNames() : std::vector<std::string>();
}

// Asks the application object, not the session, so it still answers true after Quit.
bool TIde::Terminated() const { return vcl::Application->Terminated(); }

std::string TIde::Focused() const { return FSession ? FSession->Desktop.Focused() : ""; }

void* const* TIde::FieldAddress(const std::string& fieldName) const {
    return FSession ? FSession->Desktop.FieldAddress(fieldName) : nullptr;
}

bool TIde::PackageLoaded() const { return FSession && FSession->Package; }

// The address lies in the package's module, so it must not be used after the package unloads.
const void* TIde::PackageVariable(const std::string& qualifiedName) const {
    return PackageLoaded() ? FSession->Package->Variable(qualifiedName) : nullptr;
}

std::optional<TPackageInfo> TIde::LoadedPackage() const {
    if (!PackageLoaded()) return std::nullopt;
    // Returned as a copy, which stays usable after the package is unloaded.
    return FSession->Package->Info();
}

// Needs no session, so references still held after Quit can be counted too.
int TIde::OutstandingServiceRefs() const { return toolsapi::OutstandingServiceRefs(); }

} // namespace ide
