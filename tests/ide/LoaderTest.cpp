// The package loader with real modules: load, work the IDE, unload, load again; and the
// modules that cannot load.
#include "IdeFixture.h"

#include "ide/PackageLoader.h"

#include <dlfcn.h>

namespace {

using LoaderTest = IdeFixture;

// Whether the module is still mapped into the process.
bool Resident(const std::string& path) {
    // RTLD_NOLOAD gives a handle only if the module is already mapped, so asking does not load it.
    // A handle obtained this way still counts as a reference, and without the dlclose the check
    // itself would keep the module in the process.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

TEST_F(LoaderTest, APackageWorksTheIdeAndLoadsAgainAfterItsUnload) {
    Start(SmallPalette);
    const std::string probe = Module("ProbePackage");
    // The second round repeats the first exactly, so anything the unload leaves behind, such as a
    // notifier or a mapped module, shows up as a wrong count or a different log.
    for (int round = 0; round < 2; ++round) {
        Ide.LoadPackage(probe);
        ASSERT_TRUE(Ide.PackageLoaded());
        EXPECT_EQ(Ide.Packages().back(), "ProbePackage");
        EXPECT_EQ(Ide.IdeNotifierCount(), 1);
        EXPECT_EQ(Ide.DesignNotificationCount(), 1);
        Ide.OpenDesigner("TForm1");
        Ide.SelectPaletteTool("TButton");
        Ide.Drop();
        Ide.InstallPackage("dclfoo70.bpl");
        Ide.Compile("p.dpk", false, false);
        Ide.CloseDesigner("TForm1");
        Ide.UninstallPackage("dclfoo70.bpl");
        Ide.UnloadPackage();
        // The module must really leave the process: one that stayed mapped would carry its
        // variables into the next round instead of starting anew.
        EXPECT_FALSE(Resident(probe));
        EXPECT_EQ(Ide.IdeNotifierCount(), 0);
        EXPECT_EQ(Ide.DesignNotificationCount(), 0);
    }
    // One round in call order. The drop gives two lines, ItemInserted and then SelectionChanged;
    // installing logs code 7 and uninstalling code 8.
    const std::vector<std::string> once = {"init 1",
                                           "palette 5 TMainMenu",
                                           "tabs yes bar yes",
                                           "register",
                                           "DesignerOpened TForm1",
                                           "ItemInserted TForm1 TButton",
                                           "SelectionChanged TForm1",
                                           "FileNotification 7 dclfoo70.bpl",
                                           "BeforeCompile p.dpk 0",
                                           "AfterCompile 1 0",
                                           "DesignerClosed TForm1",
                                           "FileNotification 8 dclfoo70.bpl",
                                           "fini"};
    std::vector<std::string> twice = once;
    // The lines are taken from `once`, since a vector must not insert a range of its own elements.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(ProbeLog(), twice) << "each load starts a fresh copy of the module";
}

TEST_F(LoaderTest, APackagesVariablesAreFoundByTheirQualifiedNames) {
    Start(SmallPalette);
    EXPECT_EQ(Ide.PackageVariable("probe::LoadCount"), nullptr);
    Ide.LoadPackage(Module("ProbePackage"));
    // The lookup returns an untyped address, so the cast must match the type the variable has in
    // the module. The address points into the module and is not to be read after the unload.
    const auto* loads = static_cast<const int*>(Ide.PackageVariable("probe::LoadCount"));
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(*loads, 1);
    // An unknown variable, a name without its namespace and a name with the wrong one: the full
    // qualified name is needed.
    for (const char* missing : {"probe::Missing", "LoadCount", "other::LoadCount"})
        EXPECT_EQ(Ide.PackageVariable(missing), nullptr) << missing;
    Ide.UnloadPackage();
    EXPECT_EQ(Ide.PackageVariable("probe::LoadCount"), nullptr);
}

TEST_F(LoaderTest, ANotifierLeftRegisteredAtTheUnloadIsForgotten) {
    Start(SmallPalette);
    Ide.LoadPackage(Module("ProbePackage"));
    // Without the service the package cannot give its notifier back.
    Ide.SetFault(ide::fault::IOTAServices, true);
    Ide.UnloadPackage();
    Ide.SetFault(ide::fault::IOTAServices, false);
    EXPECT_EQ(Ide.IdeNotifierCount(), 0);
    // A notification sent now would call into the unloaded module if its notifier were still
    // listed. The log still ending in "fini" shows that no call arrived.
    Ide.InstallPackage("dclfoo70.bpl");
    EXPECT_EQ(ProbeLog().back(), "fini");
}

TEST_F(LoaderTest, PackageDescriptionIsKeptWhileLoaded) {
    Start(SmallPalette);
    EXPECT_FALSE(Ide.LoadedPackage());
    Ide.LoadPackage(Module("ProbePackage"));
    const auto info = Ide.LoadedPackage();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Name, "ProbePackage");
    EXPECT_EQ(info->Description, "Probe of the IDE");
    EXPECT_TRUE(info->DesignOnly);
    EXPECT_FALSE(info->NeverBuild);
    EXPECT_EQ(info->Requires, (std::vector<std::string>{"rtl70", "vcl70", "designide70"}));
    EXPECT_EQ(info->Units, std::vector<std::string>{"ProbeUnit"});
    // One package at a time: a second load is refused while the first is in place, even for the
    // same module.
    EXPECT_THROW(Ide.LoadPackage(Module("ProbePackage")), vcl::EInvalidOperation);
}

TEST_F(LoaderTest, AFailingInitializationIsUndoneAndReportedAsTheModuleRaisedIt) {
    Start(SmallPalette);
    const std::string throwing = Module("ThrowingPackage");
    // A try block instead of EXPECT_THROW, because the class name and the message are examined
    // too. Catching the base class and comparing the name as text spares the test a declaration of
    // EProbeError.
    try {
        Ide.LoadPackage(throwing);
        FAIL() << "loaded";
    } catch (const vcl::Exception& e) {
        EXPECT_STREQ(e.ClassName(), "EProbeError");
        EXPECT_EQ(e.Message(), "Second cannot start");
    }
    // First was initialized and is therefore finalized. Second raised the exception before it was
    // up, so it gets no "fini" line.
    EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"init First", "fini First"}));
    EXPECT_FALSE(Resident(throwing));
    EXPECT_FALSE(Ide.PackageLoaded());
    Ide.LoadPackage(Module("ProbePackage")); // the IDE goes on
    EXPECT_TRUE(Ide.PackageLoaded());
}

TEST_F(LoaderTest, ModulesThatCannotLoadSayWhy) {
    Start(SmallPalette);
    // Messages are compared by their beginning: for the missing file the reason after the colon is
    // left open.
    const struct {
        std::string Path;
        std::string Message;
    } cases[] = {
        {Module("MissingRequirementPackage"),
         "Package MissingRequirementPackage requires package dclmissing70, which is not loaded"},
        {Root + "/none.bpl", "Cannot load package " + Root + "/none.bpl: "},
    };
    for (const auto& c : cases) {
        try {
            Ide.LoadPackage(c.Path);
            // Not a fatal failure, so the remaining case still runs.
            ADD_FAILURE() << c.Path;
        } catch (const ide::EPackageError& e) {
            EXPECT_TRUE(e.Message().starts_with(c.Message)) << e.Message();
        }
        EXPECT_FALSE(Resident(c.Path));
    }
    // Neither module got as far as its initialization. A log file that was never made reads as
    // empty text, hence no lines.
    EXPECT_TRUE(ProbeLog().empty());
}

} // namespace
