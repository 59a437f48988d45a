// The desktop: registered windows are restored when their package has loaded and saved at
// the end; the IDE's shutting down.
#include "IdeFixture.h"

#include "DeskUtil.h"
#include "DockForm.h"
#include "IniFiles.h"

namespace {

using DesktopTest = IdeFixture;

TEST_F(DesktopTest, ASavedWindowIsShownOnceItsPackageLoadsAndSavedAtQuit) {
    const std::string desktop =
        WriteFile("delphi.dsk",
                  "[TestWindow]\nVisible=1\nState=Docked\nLeft=5\nTop=6\nWidth=70\nHeight=80\n");
    Start(SmallPalette, {}, desktop);
    toolsapi::TDockableForm* window = new toolsapi::TDockableForm(nullptr);
    window->SetName("TestWindow");
    window->SetDeskSection("TestWindow");
    toolsapi::RegisterDesktopFormClass(&toolsapi::TDockableForm::StaticClass(), "TestWindow",
                                       "TestWindow");
    toolsapi::RegisterFieldAddress("TestWindow", &window);
    EXPECT_EQ(Ide.DesktopClasses(), std::vector<std::string>{"TestWindow"});
    EXPECT_EQ(Ide.FieldAddresses(), std::vector<std::string>{"TestWindow"});
    EXPECT_EQ(*Ide.FieldAddress("TestWindow"), window);
    EXPECT_FALSE(window->Visible());

    Ide.LoadPackage(Module("ProbePackage"));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Parent(), Ide.DockSite());
    toolsapi::FocusWindow(window);
    EXPECT_EQ(Ide.Focused(), "TestWindow");

    Ide.FloatWindow(window);
    window->SetBounds(10, 20, 300, 400);
    Ide.Terminate();
    EXPECT_TRUE(Ide.Terminated());
    EXPECT_TRUE(Ide.PackageLoaded()) << "terminating keeps the packages";
    Ide.Quit();
    EXPECT_FALSE(Ide.PackageLoaded());
    EXPECT_EQ(ProbeLog().back(), "fini");
    vcl::TMemIniFile saved(desktop);
    EXPECT_TRUE(saved.ReadBool("TestWindow", "Visible", false));
    EXPECT_EQ(saved.ReadString("TestWindow", "State", ""), "Floating");
    EXPECT_EQ(saved.ReadInteger("TestWindow", "Width", 0), 300);
    vcl::FreeAndNil(window);
}

TEST_F(DesktopTest, ADesktopFileThatCannotBeWrittenStillLetsTheIdeShutDown) {
    Start(SmallPalette, {}, Root + "/no-such-folder/delphi.dsk");
    Ide.LoadPackage(Module("ProbePackage"));
    EXPECT_THROW(Ide.Quit(), vcl::EIniFileException);
    EXPECT_FALSE(Ide.Running());
    EXPECT_EQ(ProbeLog().back(), "fini") << "the package was unloaded";
}

TEST_F(DesktopTest, TheMainFormGrowsToShowADockedWindowAtItsPlaceAndShrinksWhenItFloats) {
    Start();
    vcl::TForm* main = Ide.MainForm();
    const vcl::TRect before = main->BoundsRect();
    const vcl::TRect site = Ide.DockSite()->BoundsRect();
    vcl::TOwned<toolsapi::TDockableForm> window(new toolsapi::TDockableForm(nullptr));
    window->SetBounds(392, 66, 239, 635);
    Ide.DockWindow(window.get());
    // The window keeps its place, which the desktop file stores, and the form makes room.
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(392, 66, 239, 635));
    EXPECT_EQ(Ide.DockSite()->Height(), 66 + 635);
    EXPECT_EQ(main->Height(), before.Height() + 66 + 635 - site.Height());
    EXPECT_EQ(main->Width(), before.Width());
    Ide.FloatWindow(window.get());
    EXPECT_EQ(main->BoundsRect(), before);
}

TEST_F(DesktopTest, StartMakesTheInstallationFolderAndNamesTheExecutable) {
    Start();
    EXPECT_TRUE(std::filesystem::is_directory(Root + "/bin"));
    EXPECT_EQ(vcl::Application->ExeName(), Root + "/bin/delphi32.exe");
    EXPECT_EQ(Ide.MainForm()->Owner(), vcl::Application);
    const auto view = Ide.ViewMenuCaptions();
    EXPECT_NE(std::ranges::find(view, "Object TreeView"), view.end());
    EXPECT_FALSE(Ide.Terminated());
}

} // namespace
