// Dockable windows: docking and floating, their place in the IDE desktop file and the layout
// of windows docked into a desktop form.
#include "DesignHost.h"
#include "DockForm.h"
#include "Forms.h"
#include "IniFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace toolsapi;

namespace {

// A dock site and a desktop file on disk that the test IDE offers through the host hooks.
class DockableFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run side by side off each other's file. A
        // leftover from an earlier process with the same id is removed before the desktop opens
        // it.
        DeskPath = std::filesystem::path(::testing::TempDir()) /
                   (std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dsk");
        std::filesystem::remove(DeskPath);
        Desktop = std::make_unique<vcl::TMemIniFile>(DeskPath.string());
        TDesignHost host;
        // The hooks look at the members when they are called, so a test that resets Site makes the
        // host offer no dock site from then on.
        host.DockSite = [this] { return Site.get(); };
        host.Desktop = [this] { return Desktop.get(); };
        SetDesignHost(host);
    }
    // The hooks hold this fixture's address and must be gone before its members are destroyed.
    void TearDown() override { ClearDesignHost(); }

    // Name and desktop section are the same string, so tests can write a window's section directly
    // under the name they gave it.
    vcl::TOwned<TDockableForm> NewWindow(const std::string& name) {
        vcl::TOwned<TDockableForm> form(new TDockableForm(nullptr));
        form->SetName(name);
        form->SetDeskSection(name);
        return form;
    }
    // The desktop as the next start of the IDE reads it back from the file.
    std::unique_ptr<vcl::TMemIniFile> Reread() {
        // Only what UpdateFile put on disk reaches the new object; a value left in the memory of
        // Desktop would be missing from it.
        Desktop->UpdateFile();
        return std::make_unique<vcl::TMemIniFile>(DeskPath.string());
    }

    std::filesystem::path DeskPath;
    std::unique_ptr<vcl::TMemIniFile> Desktop;
    vcl::TOwned<TDesktopForm> Site{new TDesktopForm(nullptr)};
};

TEST_F(DockableFormTest, WindowStateSurvivesTheDesktopFile) {
    struct Case {
        bool Docked;
        bool Visible;
    };
    for (const Case c :
         {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "docked " << c.Docked << " visible " << c.Visible);
        {
            // This window is destroyed before the next one loads, so the state can travel only
            // through the file.
            auto saved = NewWindow("VornPalette");
            saved->SetBounds(581, 64, 239, 643);
            if (c.Docked) saved->ManualDock(Site.get());
            saved->SetVisible(c.Visible);
            saved->SaveWindowState(Desktop.get(), false);
        }
        auto desktop = Reread();
        auto loaded = NewWindow("VornPalette");
        loaded->SetPosition(vcl::poScreenCenter); // as the palette's form description says
        // Starting from the opposite visibility forces the load to change it; a load that ignored
        // the value would fail in all four cases.
        loaded->SetVisible(!c.Visible);
        loaded->LoadWindowState(desktop.get());
        // The saved bounds are expected for docked windows as well, and in spite of the centred
        // position set above.
        EXPECT_EQ(loaded->BoundsRect(), vcl::Bounds(581, 64, 239, 643));
        EXPECT_EQ(loaded->Floating(), !c.Docked);
        EXPECT_EQ(loaded->Parent(), c.Docked ? Site.get() : nullptr);
        EXPECT_EQ(loaded->Visible(), c.Visible);
    }
}

TEST_F(DockableFormTest, MissingSectionOrDockSiteLeavesTheWindowUsable) {
    auto window = NewWindow("VornPalette");
    window->SetBounds(10, 20, 30, 40);
    window->LoadWindowState(Desktop.get()); // no section yet
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(10, 20, 30, 40));

    // Only the state is stored, without a place, so the load meets a section that is present but
    // incomplete.
    Desktop->WriteString("VornPalette", "State", "Docked");
    Site.reset(); // the IDE offers no dock site: the window floats
    window->LoadWindowState(Desktop.get());
    EXPECT_TRUE(window->Floating());
}

// Each stored value is judged alone. Left, Top and Width are unusable, so 10, 20 and 30 stay,
// while the good Height turns 40 into 50; docking and visibility are still applied.
TEST_F(DockableFormTest, ADamagedPlaceKeepsTheWindowsOwnAndTheRestOfItsState) {
    auto window = NewWindow("VornPalette");
    window->SetBounds(10, 20, 30, 40);
    Desktop->WriteString("VornPalette", "Left", "-2147483648");
    Desktop->WriteString("VornPalette", "Top", "abc");
    Desktop->WriteString("VornPalette", "Width", "2147483647");
    Desktop->WriteString("VornPalette", "Height", "50");
    Desktop->WriteString("VornPalette", "State", "Docked");
    Desktop->WriteString("VornPalette", "Visible", "1");
    window->LoadWindowState(Desktop.get());
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(10, 20, 30, 50));
    EXPECT_EQ(window->Parent(), Site.get());
    EXPECT_TRUE(window->Visible());
    // A size of nothing, or less, would leave no window to see or grab.
    Desktop->WriteString("VornPalette", "Width", "0");
    // The damaged Left and Top are still in the section and the window has had height 50 since the
    // first load, so refusing 0 and -5 leaves the rectangle unchanged.
    Desktop->WriteString("VornPalette", "Height", "-5");
    window->LoadWindowState(Desktop.get());
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(10, 20, 30, 50));
}

TEST_F(DockableFormTest, APlaceWhoseTitleBarIsOffTheScreenComesBackOntoIt) {
    // The screen object is shared by the whole process, so its size is put back at the end. The
    // checks between are EXPECT, not ASSERT, because an early return would skip that.
    const int screenWidth = vcl::Screen->Width(), screenHeight = vcl::Screen->Height();
    vcl::Screen->SetSize(1280, 1024);
    struct Case {
        const char* What;
        vcl::TRect Saved, Restored;
    };
    // A window that fits is moved just far enough: 1700 becomes 1280 - 239 = 1041 and 1100 becomes
    // 1024 - 643 = 381. One that is too large goes to 0,0 and keeps its size. At -280 only 20 of
    // 300 columns show, which is too few; at 1240 there are 40, and the place is kept.
    for (const Case c : {
             Case{"saved on a larger screen", vcl::Bounds(1700, 1100, 239, 643),
                  vcl::Bounds(1280 - 239, 1024 - 643, 239, 643)},
             Case{"title bar above the screen", vcl::Bounds(100, -40, 300, 200),
                  vcl::Bounds(100, 0, 300, 200)},
             Case{"too little of it left of the screen", vcl::Bounds(-280, 100, 300, 200),
                  vcl::Bounds(0, 100, 300, 200)},
             Case{"larger than the screen", vcl::Bounds(2000, 50, 1400, 1100),
                  vcl::Bounds(0, 0, 1400, 1100)},
             Case{"partly off, still grabbable", vcl::Bounds(1240, 1000, 300, 200),
                  vcl::Bounds(1240, 1000, 300, 200)},
         }) {
        SCOPED_TRACE(c.What);
        // A place saved while docked must be corrected too, though it shows only once the window
        // floats again; hence the ManualFloat before the comparison.
        for (const char* state : {"Floating", "Docked"}) {
            Desktop->WriteString("VornPalette", "State", state);
            Desktop->WriteInteger("VornPalette", "Left", c.Saved.Left);
            Desktop->WriteInteger("VornPalette", "Top", c.Saved.Top);
            Desktop->WriteInteger("VornPalette", "Width", c.Saved.Width());
            Desktop->WriteInteger("VornPalette", "Height", c.Saved.Height());
            // A new window for each state, so that bounds corrected in one round cannot pass for
            // the result of the next.
            auto window = NewWindow("VornPalette");
            window->LoadWindowState(Desktop.get());
            window->ManualFloat();
            EXPECT_EQ(window->BoundsRect(), c.Restored) << state;
        }
    }
    vcl::Screen->SetSize(screenWidth, screenHeight);
}

TEST_F(DockableFormTest, FreeingSavesThePlaceOnlyWhenAutoSavedAndNeeded) {
    struct Case {
        bool AutoSave, Necessary, Saved;
    };
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        // Without this, the section written by the first case would still be there and the two
        // cases that expect none would fail.
        Desktop->EraseSection("VornPalette");
        auto window = NewWindow("VornPalette");
        window->SetAutoSave(c.AutoSave);
        window->SetSaveStateNecessary(c.Necessary);
        // Freeing the window is what triggers the save, so the section can be looked for only
        // after this.
        window.reset();
        EXPECT_EQ(Desktop->SectionExists("VornPalette"), c.Saved);
    }
}

TEST_F(DockableFormTest, ForceShowShowsTheHiddenSiteAndUndockableWindowsFloat) {
    auto window = NewWindow("VornPalette");
    window->ManualDock(Site.get());
    window->Hide();
    // A window shows only when its parents do, so ForceShow has to bring back the site as well as
    // the window.
    Site->Hide();
    window->ForceShow();
    EXPECT_TRUE(window->Showing());

    // Turning docking off takes the docked window out of its site at once, and the ManualDock that
    // follows has no effect.
    window->SetDockable(false);
    EXPECT_TRUE(window->Floating());
    window->ManualDock(Site.get());
    EXPECT_TRUE(window->Floating());
}

TEST_F(DockableFormTest, DockedWindowsComeBackIntoTheirSite) {
    auto first = NewWindow("ObjectInspector");
    auto second = NewWindow("VornPalette");
    first->ManualDock(Site.get());
    second->ManualDock(Site.get());
    Site->SaveDockClients(Desktop.get(), "DockSite");
    // Both windows leave the site after the save, so finding them there later is the work of
    // LoadDockClients alone.
    first->ManualFloat();
    second->ManualFloat();

    // A name without a window is added to the stored list. Loading must pass over it, dock the two
    // real windows in their saved order and not carry the name into the next save.
    auto desktop = Reread();
    desktop->WriteString("DockSite", "DockClients",
                         desktop->ReadString("DockSite", "DockClients", "") + ",Gone");
    Site->LoadDockClients(desktop.get(), "DockSite");
    EXPECT_EQ(first->Parent(), Site.get());
    EXPECT_EQ(second->Parent(), Site.get());
    EXPECT_EQ(Site->SaveDockStream(), "ObjectInspector,VornPalette");
}

} // namespace
