// The desktop: registered windows are restored when their package has loaded and saved at
// the end; the IDE's shutting down.
#include "IdeFixture.h"

#include "DeskUtil.h"
#include "DockForm.h"
#include "IniFiles.h"

namespace {

using DesktopTest = IdeFixture;

// The desktop file is both input and output here: the package load applies it to the window and
// Quit writes it back. In between the window goes from docked to floating and from width 70 to
// 300, so the values read at the end cannot be leftovers of the file's first text.
TEST_F(DesktopTest, ASavedWindowIsShownOnceItsPackageLoadsAndSavedAtQuit) {
    const std::string desktop =
        WriteFile("delphi.dsk",
                  "[TestWindow]\nVisible=1\nState=Docked\nLeft=5\nTop=6\nWidth=70\nHeight=80\n");
    Start(SmallPalette, {}, desktop);
    // A plain pointer rather than vcl::TOwned, because the address of this very variable is
    // registered below as the window's field.
    toolsapi::TDockableForm* window = new toolsapi::TDockableForm(nullptr);
    window->SetName("TestWindow");
    window->SetDeskSection("TestWindow");
    toolsapi::RegisterDesktopFormClass(&toolsapi::TDockableForm::StaticClass(), "TestWindow",
                                       "TestWindow");
    toolsapi::RegisterFieldAddress("TestWindow", &window);
    EXPECT_EQ(Ide.DesktopClasses(), std::vector<std::string>{"TestWindow"});
    EXPECT_EQ(Ide.FieldAddresses(), std::vector<std::string>{"TestWindow"});
    EXPECT_EQ(*Ide.FieldAddress("TestWindow"), window);
    // Registering the class and the field does not show the window, although the file says
    // Visible=1; the package load below does.
    EXPECT_FALSE(window->Visible());

    Ide.LoadPackage(Module("ProbePackage"));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Parent(), Ide.DockSite());
    toolsapi::FocusWindow(window);
    EXPECT_EQ(Ide.Focused(), "TestWindow");

    Ide.FloatWindow(window);
    // Left, Top, Width and Height of the file are the floating place even though it says
    // State=Docked, so they come back here after the docking.
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(5, 6, 70, 80)) << "the saved floating place";
    window->SetBounds(10, 20, 300, 400);
    Ide.Terminate();
    EXPECT_TRUE(Ide.Terminated());
    EXPECT_TRUE(Ide.PackageLoaded()) << "terminating keeps the packages";
    // The window must still exist here, since its state is written during Quit; it is freed after
    // the file has been checked.
    Ide.Quit();
    EXPECT_FALSE(Ide.PackageLoaded());
    EXPECT_EQ(ProbeLog().back(), "fini");
    // The defaults passed to the reads (false, "" and 0) differ from the expected values, so a
    // missing key fails the test.
    vcl::TMemIniFile saved(desktop);
    EXPECT_TRUE(saved.ReadBool("TestWindow", "Visible", false));
    EXPECT_EQ(saved.ReadString("TestWindow", "State", ""), "Floating");
    EXPECT_EQ(saved.ReadInteger("TestWindow", "Width", 0), 300);
    vcl::FreeAndNil(window);
}

TEST_F(DesktopTest, ADesktopFileThatCannotBeWrittenStillLetsTheIdeShutDown) {
    Start(SmallPalette, {}, Root + "/no-such-folder/delphi.dsk");
    Ide.LoadPackage(Module("ProbePackage"));
    // The exception leaves Quit after the package's unload, not instead of it. Running() is then
    // false, so TearDown does not quit a second time.
    EXPECT_THROW(Ide.Quit(), vcl::EIniFileException);
    EXPECT_FALSE(Ide.Running());
    EXPECT_EQ(ProbeLog().back(), "fini") << "the package was unloaded";
}

TEST_F(DesktopTest, ADockedWindowSitsFlushInTheSiteAndFloatsBackToItsPlace) {
    Start();
    vcl::TForm* main = Ide.MainForm();
    const vcl::TRect before = main->BoundsRect();
    vcl::TWinControl* site = Ide.DockSite();
    const vcl::TRect siteBefore = site->BoundsRect();
    // What the site's border takes from its height. With a border of 4 and a site 10 high, docking
    // 635 makes the form grow by 635 + 4 - 10 = 629.
    const int siteFrame = site->Height() - site->ClientHeight();
    vcl::TOwned<toolsapi::TDockableForm> window(new toolsapi::TDockableForm(nullptr));
    window->SetBounds(392, 66, 239, 635);
    window->Show();
    Ide.DockWindow(window.get());
    // At the site's left edge, its own width; the form grows by what the window's height
    // needs, not by where it floated.
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(0, 0, 239, 635));
    EXPECT_EQ(site->ClientHeight(), 635);
    EXPECT_EQ(main->Height(), before.Height() + 635 + siteFrame - siteBefore.Height());
    EXPECT_EQ(main->Width(), before.Width());

    // A docked window that asks for another height gets it, and the form follows; a closed
    // one gives the room back.
    window->SetHeight(400);
    EXPECT_EQ(site->ClientHeight(), 400);
    EXPECT_EQ(window->Height(), 400);
    window->Hide();
    EXPECT_EQ(main->BoundsRect(), before);
    window->Show();
    EXPECT_EQ(site->ClientHeight(), 400);
    // The desktop keeps the floating place of a docked window.
    vcl::TMemIniFile desktop(Root + "/delphi.dsk");
    window->SetDeskSection("TestWindow");
    // Left 392 and Height 635 are from before the docking, although the window now sits at 0 and
    // is 400 high.
    window->SaveWindowState(&desktop, false);
    EXPECT_EQ(desktop.ReadInteger("TestWindow", "Left", 0), 392);
    EXPECT_EQ(desktop.ReadInteger("TestWindow", "Height", 0), 635);

    Ide.FloatWindow(window.get());
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(392, 66, 239, 635));
    EXPECT_EQ(main->BoundsRect(), before);
}

TEST_F(DesktopTest, StartMakesTheInstallationFolderAndNamesTheExecutable) {
    Start();
    EXPECT_TRUE(std::filesystem::is_directory(Root + "/bin"));
    EXPECT_EQ(vcl::Application->ExeName(), Root + "/bin/delphi32.exe");
    EXPECT_EQ(Ide.MainForm()->Owner(), vcl::Application);
    const auto view = Ide.ViewMenuCaptions();
    // The captions are kept in a variable so that the iterator found and end() belong to the same
    // vector.
    EXPECT_NE(std::ranges::find(view, "Object TreeView"), view.end());
    EXPECT_FALSE(Ide.Terminated());
}

} // namespace
