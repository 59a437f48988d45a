// The live IDE in a real X server, worked with real mouse and key events. Places inside the
// windows come from the forms' layouts: the palette window's client area is 231 x 616 with the
// page list at (0, 38, 232 x 21) and the tool grid's 35 x 35 buttons, six to a row, from
// (2, 66) inside the scroll box's two-pixel bevel.
#include "LiveSession.h"

#include "Graphics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using live::LiveSession;
using live::ScreenPicture;
using live::WindowGeometry;

namespace {

constexpr uint32_t BtnFace = 0xC0C0C0; // clBtnFace in the classic scheme
constexpr uint32_t WindowWhite = 0xFFFFFF;
constexpr uint32_t InfoBk = 0xFFFFE1;
constexpr uint32_t Highlight = 0x000080;
// The application's hint pause, as the window library sets it.
constexpr std::chrono::milliseconds HintPause{500};

struct LiveIde : testing::Test {
    std::unique_ptr<LiveSession> Ide;
    WindowGeometry Palette;

    void SetUp() override {
        if (const std::string missing = live::MissingProgram(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed (scripts/install-deps.sh installs it)";
        Ide = std::make_unique<LiveSession>();
        Ide->Send("view\nselect-page Standard\n");
        Palette = Ide->WaitForWindow("Vorn Palette");
    }
    void TearDown() override {
        if (!Ide) return;
        const int status = Ide->Finish();
        EXPECT_EQ(status, 0) << Ide->Output();
    }

    void MoveTo(const WindowGeometry& w, int x, int y) {
        Ide->Xdotool({"mousemove", std::to_string(w.X + x), std::to_string(w.Y + y)});
    }
    // A click, and a short while for the IDE to take it.
    void Click(const WindowGeometry& w, int x, int y) {
        MoveTo(w, x, y);
        Ide->Xdotool({"click", "1"});
        Ide->Send("wait 100\n");
    }
    // The centre of the grid button at `index` in the palette window.
    static std::pair<int, int> GridButton(int index) {
        return {2 + index % 6 * 35 + 17, 66 + index / 6 * 35 + 17};
    }
    // The state value at `path` becomes `expected` while the IDE takes its events.
    void ExpectSoon(const std::string& path, const std::string& expected) {
        EXPECT_EQ(Ide->Await(path, expected), expected) << path;
    }
    // How many pixels of the native window `w` on the X screen differ from the program's own
    // picture of it (`snapshot FILE kind`), frame and title bar left out; the screen's picture
    // stays in LastScreen.
    int DifferingPixels(const WindowGeometry& w, const std::string& kind) {
        const std::string own = (Ide->Folder() / (kind + ".png")).string();
        Ide->Send("snapshot " + own + " " + kind + "\n");
        Ide->Show("time"); // the picture is written
        LastScreen = Ide->TakeScreenPicture(kind);
        vcl::TBitmap painted;
        painted.LoadFromFile(own);
        const int frame = (painted.Width() - w.Width) / 2;
        const int top = painted.Height() - w.Height - frame;
        int differing = 0;
        for (int y = 0; y < w.Height; ++y)
            for (int x = 0; x < w.Width; ++x)
                differing +=
                    LastScreen.At(w.X + x, w.Y + y) != painted.Pixels().At(frame + x, top + y);
        return differing;
    }
    ScreenPicture LastScreen;

    // Waits, writing nothing to the IDE, until `done` holds (up to 30 s).
    static void AwaitQuietly(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bool Printed(const std::string& text) const {
        return Ide->Output().find(text) != std::string::npos;
    }

    // Lets the IDE take the events sent so far, then reads a state value.
    std::string After(const std::string& path) {
        Ide->Send("wait 100\n");
        return Ide->Show(path);
    }
};

} // namespace

TEST_F(LiveIde, APageIsChosenInTheOpenPageList) {
    ASSERT_EQ(Ide->Show("window.pageList.itemIndex"), "0");
    Click(Palette, 100, 48);
    // The list opens below the box: one pixel of frame, then 13 pixels an item.
    const int itemY = 38 + 21 + 1 + 2 * 13 + 6;
    Ide->WaitForPopupAt(Palette.X + 100, Palette.Y + itemY, Palette.Id);
    const nlohmann::json screen = nlohmann::json::parse(After("screen"));
    ASSERT_EQ(screen.size(), 3u) << screen;
    EXPECT_EQ(screen[2]["popup"], true);
    EXPECT_EQ(screen[2]["left"], Palette.X);
    EXPECT_EQ(screen[2]["top"], Palette.Y + 59);
    const ScreenPicture open = Ide->TakeScreenPicture("open");
    // The item under the mouse in the selection colours, the others on the window colour.
    EXPECT_EQ(open.At(Palette.X + 100, Palette.Y + itemY), Highlight);
    EXPECT_EQ(open.At(Palette.X + 180, Palette.Y + itemY - 13), WindowWhite);
    EXPECT_EQ(open.At(Palette.X + 100, Palette.Y + 59), 0u); // the list's frame

    Ide->Xdotool({"click", "1"});
    ExpectSoon("window.pageList.itemIndex", "2");
    EXPECT_EQ(nlohmann::json::parse(Ide->Show("screen")).size(), 2u);
}

TEST_F(LiveIde, AGridButtonReleasedSelectsTheToolAndWithShiftLocksIt) {
    const auto [bx, by] = GridButton(6);
    Click(Palette, bx, by);
    ExpectSoon("ide.selectedTool", "\"TButton\"");
    EXPECT_EQ(Ide->Show("window.lockVisible"), "false");

    const auto [lx, ly] = GridButton(3);
    MoveTo(Palette, lx, ly);
    // Shift is held in the window that has the keyboard, as under a window manager.
    Ide->Xdotool({"windowfocus", "--sync", Palette.Id});
    Ide->Xdotool({"keydown", "shift", "click", "1", "keyup", "shift"});
    ExpectSoon("ide.selectedTool", "\"TLabel\"");
    EXPECT_EQ(Ide->Show("window.lockVisible"), "true");

    // The window's client area is on the screen as the program paints it.
    EXPECT_EQ(DifferingPixels(Palette, "palette"), 0);
    EXPECT_EQ(LastScreen.At(Palette.X + 100, Palette.Y + 400), BtnFace);
}

TEST_F(LiveIde, HoveringAButtonNamesItAndAfterThePauseShowsItsHint) {
    const auto [x, y] = GridButton(4);
    const auto moved = std::chrono::steady_clock::now();
    MoveTo(Palette, x, y);
    ExpectSoon("window.statusBar.text", "\" TEdit\"");
    const std::string early = Ide->Show("window.hint");
    // The pause runs in real time: on a busy machine it may have passed before the answer came.
    if (std::chrono::steady_clock::now() - moved < HintPause) {
        EXPECT_EQ(early, "null");
    }
    Ide->Send("wait 800\n");
    const nlohmann::json hint = nlohmann::json::parse(Ide->Show("window.hint"));
    ASSERT_EQ(hint["text"], "TEdit") << hint;
    // Its window is where the state says, in the info colour, below the mouse.
    const int left = hint["left"], top = hint["top"];
    EXPECT_EQ(left, Palette.X + x);
    EXPECT_GT(top, Palette.Y + y);
    const ScreenPicture picture = Ide->TakeScreenPicture("hint");
    EXPECT_EQ(picture.At(left + 3, top + 3), InfoBk);

    // Off the buttons, the hint goes and the status bar shows the credit again.
    MoveTo(Palette, 100, 400);
    ExpectSoon("window.hint", "null");
    EXPECT_EQ(Ide->Show("window.statusBar.text"), "\"Vorn Palette for Delphi 7 - Quessel\"");
}

TEST_F(LiveIde, TheWindowsTakeTheirEventsWhileTheScriptWaitsForItsNextLine) {
    ASSERT_EQ(Ide->Show("window.lastComponent.hasGlyph"), "false");
    const auto differing = [](const ScreenPicture& a, const ScreenPicture& b, int left, int top) {
        int count = 0;
        for (int y = top; y < top + 28; ++y)
            for (int x = left; x < left + 28; ++x)
                count += a.At(x, y) != b.At(x, y);
        return count;
    };
    const int lastLeft = Palette.X + 32, lastTop = Palette.Y + 5; // SpeedButton_LastComponent
    const ScreenPicture before = Ide->TakeScreenPicture("before");
    const auto [x, y] = GridButton(4);
    MoveTo(Palette, x, y);
    Ide->Xdotool({"click", "1"});
    // No line is sent meanwhile: the click is taken and the window repainted all the same.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int changed = 0;
    while (changed == 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        changed = differing(before, Ide->TakeScreenPicture("after"), lastLeft, lastTop);
    }
    EXPECT_GT(changed, 0) << "the last-component button never showed the chosen tool";
    EXPECT_EQ(Ide->Show("ide.selectedTool"), "\"TEdit\"");
}

TEST_F(LiveIde, TheMainFormsCloseBoxEndsTheRunInTheMiddleOfAWait) {
    const WindowGeometry main = Ide->WaitForWindow("Delphi 7");
    Ide->Send("echo waiting\nwait 600000\necho not reached\n");
    AwaitQuietly([&] { return Printed("waiting\n"); });
    Ide->CloseBox(main.Id); // while the wait runs
    const int status = Ide->Finish();
    EXPECT_EQ(status, 0) << Ide->Output();
    EXPECT_FALSE(Printed("not reached")) << Ide->Output();
    // Shut down as at the end of the script: the palette window wrote its flags.
    EXPECT_TRUE(std::filesystem::exists(Ide->Folder() / "ide" / "bin" / "vorn.ini"));
    Ide.reset();
}

TEST_F(LiveIde, ALineHalfSentWhenTheMainFormIsClosedIsNotCarriedOut) {
    const WindowGeometry main = Ide->WaitForWindow("Delphi 7");
    Ide->Send("echo waiting\necho half");
    AwaitQuietly([&] { return Printed("waiting\n"); });
    Ide->CloseBox(main.Id);
    // The IDE shuts down with its input still open: nothing may complete the line meanwhile.
    AwaitQuietly([&] { return !Ide->HasWindow("Delphi 7"); });
    const int status = Ide->Finish();
    EXPECT_EQ(status, 0) << Ide->Output();
    EXPECT_FALSE(Printed("half")) << Ide->Output();
    Ide.reset();
}

TEST_F(LiveIde, TheWindowResizedByTheXServerRewrapsItsGrid) {
    ASSERT_EQ(Ide->Show("window.buttons.6.top"), "35");
    Ide->Xdotool({"windowsize", Palette.Id, "120", "400"});
    ExpectSoon("window.clientWidth", "120");
    EXPECT_EQ(Ide->Show("window.clientHeight"), "400");
    // Three buttons fit in a row of 116 pixels.
    EXPECT_EQ(Ide->Show("window.buttons.3.left"), "0");
    EXPECT_EQ(Ide->Show("window.buttons.3.top"), "35");
    EXPECT_EQ(Ide->Show("window.buttons.6.top"), "70");
}

TEST_F(LiveIde, TheWindowMovedByTheXServerComesBackThereWhenShownAgain) {
    Ide->Xdotool({"windowmove", Palette.Id, "100", "300"});
    ExpectSoon("screen.1.left", "100");
    Ide->Send("close\nview\n");
    ASSERT_EQ(Ide->Show("window.visible"), "true"); // shown again
    const WindowGeometry shown = Ide->WaitForWindow("Vorn Palette");
    EXPECT_EQ(shown.X, 100);
    EXPECT_EQ(shown.Y, 300);
}

TEST_F(LiveIde, TheConfigurationDialogAddsATypedGroupAndOkWritesTheSettings) {
    Click(Palette, 136 + 14, 5 + 14); // SpeedButton_Config
    const WindowGeometry dialog = Ide->WaitForWindow("Vorn Palette Settings");
    // Edit_NewGroup on the Grouping sheet, whose area starts at (4, 27).
    Click(dialog, 4 + 96, 27 + 16 + 10);
    Ide->Xdotool({"windowfocus", "--sync", dialog.Id});
    Ide->Xdotool({"type", "--delay", "30", "Tools"});
    ExpectSoon("dialog.newGroup", "\"Tools\"");
    Click(dialog, 4 + 47, 27 + 40 + 11); // SpeedButton_AddNew
    ExpectSoon("dialog.groups", "[\"Tools\"]");
    Click(dialog, 1 + 277 + 40, 425 + 1 + 8 + 12); // SpeedButton_OK in Panel_Bottom
    ExpectSoon("dialog", "null");
    EXPECT_TRUE(Ide->WaitForIni("Tools"));
    EXPECT_FALSE(Ide->HasWindow("Vorn Palette Settings"));
}

TEST_F(LiveIde, TheConfigurationDialogsAccessKeysAddTheGroupAndPressOk) {
    Click(Palette, 136 + 14, 5 + 14); // SpeedButton_Config
    const WindowGeometry dialog = Ide->WaitForWindow("Vorn Palette Settings");
    Click(dialog, 4 + 96, 27 + 16 + 10); // Edit_NewGroup
    Ide->Xdotool({"windowfocus", "--sync", dialog.Id});
    Ide->Xdotool({"type", "--delay", "30", "Web"});
    ExpectSoon("dialog.newGroup", "\"Web\"");
    // Alt+A is "&Add Group"'s key, and types nothing into the edit.
    Ide->Xdotool({"key", "alt+a"});
    ExpectSoon("dialog.groups", "[\"Web\"]");
    EXPECT_EQ(After("dialog.newGroup"), "\"\"");
    Ide->Xdotool({"key", "alt+o"}); // "&OK"
    ExpectSoon("dialog", "null");
    EXPECT_TRUE(Ide->WaitForIni("Web"));
}

TEST_F(LiveIde, TheAboutBoxClosesOnAClickOnItsLogo) {
    Click(Palette, 168 + 14, 5 + 14); // SpeedButton_About
    const WindowGeometry about = Ide->WaitForWindow("What are you looking at?");
    Click(about, 10, 100); // elsewhere on the box: it stays
    EXPECT_EQ(After("dialog.kind"), "\"about\"");
    Click(about, 240 + 40, 4 + 16); // Image_Logo
    ExpectSoon("dialog", "null");
    EXPECT_FALSE(Ide->HasWindow("What are you looking at?"));
}

TEST_F(LiveIde, AClickOnTheDesignerDropsTheChosenToolWhereItWasClicked) {
    Ide->Send("designer open TForm1\n");
    const WindowGeometry form = Ide->WaitForWindow("Form1");
    // The grid is built anew a moment after a designer opens: the tool is chosen after that.
    Ide->Send("wait 400\n");
    ASSERT_EQ(Ide->Show("ide.designers.0.active"), "true");
    const auto [ex, ey] = GridButton(4); // TEdit
    Click(Palette, ex, ey);
    ExpectSoon("ide.selectedTool", "\"TEdit\"");
    const ScreenPicture before = Ide->TakeScreenPicture("designer");
    EXPECT_EQ(before.At(form.X + 220, form.Y + 100), BtnFace);

    Click(form, 120, 90);
    ExpectSoon("ide.designers.0.components", "[\"Edit1\"]");
    EXPECT_EQ(Ide->Show("ide.designerForms.0.controls"),
              "[{\"left\":120,\"name\":\"Edit1\",\"top\":90}]");
    EXPECT_EQ(Ide->Show("ide.selectedTool"), "\"\"");
    // The edit stands on the designer's window there, white inside its frame, past its text.
    const ScreenPicture after = Ide->TakeScreenPicture("dropped");
    EXPECT_EQ(after.At(form.X + 220, form.Y + 100), WindowWhite);
}

TEST_F(LiveIde, APageIsChosenInThePageMenuUnderItsGroup) {
    // The menu is built anew with the groups; a menu that changes while it is open closes, so
    // the timed refresh that follows is let run first.
    Ide->Send("edit-ini [HEADER] Groups=Tools [GROUP] Additional=Tools\n"
              "click SpeedButton_Refresh\nwait 400\n");
    ASSERT_EQ(Ide->Show("window.popup"), "null");
    Click(Palette, 104 + 14, 5 + 14); // SpeedButton_Tree
    // The menu opens under the button: a three-pixel frame, then 19 pixels an entry, "Other"
    // (the pages of no group) above "Tools"; a group's pages open beside it.
    const WindowGeometry menu{"", Palette.X + 104, Palette.Y + 33};
    const std::string up = "{\"menu\":\"PopupMenu_Pages\",\"x\":" + std::to_string(menu.X) +
                           ",\"y\":" + std::to_string(menu.Y) + "}";
    ExpectSoon("window.popup", up);
    MoveTo(menu, 40, 3 + 19 + 9);
    Ide->WaitForPopupAt(menu.X + 110, menu.Y + 19 + 9, Palette.Id);
    const ScreenPicture open = Ide->TakeScreenPicture("menu");
    EXPECT_EQ(open.At(menu.X + 10, menu.Y + 3 + 19 + 2), Highlight); // "Tools"
    EXPECT_EQ(open.At(menu.X + 10, menu.Y + 3 + 2), BtnFace);        // "Other"

    Ide->Xdotool({"click", "1"}); // "Additional", under the mouse in the group's level
    ExpectSoon("window.pageList.itemIndex", "1");
    EXPECT_EQ(Ide->Show("window.popup"), "null");
    EXPECT_EQ(nlohmann::json::parse(Ide->Show("screen")).size(), 2u);

    // Opened again once the page change's refresh has run, Escape closes it without a choice.
    Ide->Send("wait 400\n");
    ASSERT_EQ(Ide->Show("window.popup"), "null");
    Click(Palette, 104 + 14, 5 + 14);
    ExpectSoon("window.popup", up);
    Ide->Xdotool({"windowfocus", "--sync", Palette.Id});
    Ide->Xdotool({"key", "Escape"});
    ExpectSoon("window.popup", "null");
    EXPECT_EQ(Ide->Show("window.pageList.itemIndex"), "1");
}

TEST_F(LiveIde, AToolOfTheIdesOwnPaletteIsSelectedByAClick) {
    const WindowGeometry main = Ide->WaitForWindow("Delphi 7");
    // The page chosen in the palette window resets the IDE's palette once its refresh has run.
    Ide->Send("wait 400\n");
    ASSERT_EQ(Ide->Show("ide.selectedTool"), "\"\"");
    // The IDE's palette row lies at (3, 42) of its main form's client area: the selector, then
    // the page's 28-pixel pictures from x = 30 (Frames, MainMenu, PopupMenu, Label, ...).
    Click(main, 3 + 30 + 3 * 28 + 14, 42 + 14);
    ExpectSoon("ide.selectedTool", "\"TLabel\"");
    Click(main, 3 + 14, 42 + 14);
    ExpectSoon("ide.selectedTool", "\"\"");
}

TEST_F(LiveIde, TheDockedWindowIsDrawnInTheIdesDockSite) {
    Ide->Send("dock\n");
    ExpectSoon("window.floating", "false");
    EXPECT_FALSE(Ide->HasWindow("Vorn Palette"));
    // The main form's window shows its menu bar and client area, the palette inside, as the
    // program pictures the form.
    const WindowGeometry main = Ide->WaitForWindow("Delphi 7");
    EXPECT_EQ(DifferingPixels(main, "ide"), 0);
}

TEST_F(LiveIde, TheDockedWindowsTitleBarDraggedOutOfTheSiteFloatsItThere) {
    Ide->Send("dock\n");
    ExpectSoon("window.floating", "false");
    const WindowGeometry main = Ide->WaitForWindow("Delphi 7");
    // The window shows the menu bar, then the palette bar of 52 pixels, then the dock site,
    // whose 1-pixel bevel holds the docked window; its title bar is 4 pixels into it.
    MoveTo(main, 1 + 50, 19 + 52 + 1 + 4 + 8);
    const int dropX = main.X + 300, dropY = main.Y + main.Height + 60;
    // A window that has the keyboard keeps the mouse while its button is down, however far the
    // mouse goes: a window manager would have given it the focus at the press.
    Ide->Xdotool({"windowfocus", "--sync", main.Id});
    Ide->Xdotool({"mousedown", "1"});
    Ide->Send("wait 100\n");
    Ide->Xdotool({"mousemove", std::to_string(dropX), std::to_string(dropY)});
    Ide->Send("wait 100\n");
    Ide->Xdotool({"mouseup", "1"});
    ExpectSoon("window.floating", "true");
    const WindowGeometry floating = Ide->WaitForWindow("Vorn Palette");
    // The point grabbed, 50 pixels into the frame and 12 down, lies under the drop; the native
    // window shows the client area inside the 4-pixel border and the 20-pixel title bar.
    EXPECT_EQ(floating.X, dropX - 50 + 4);
    EXPECT_EQ(floating.Y, dropY - 12 + 20);
}

TEST_F(LiveIde, TheCloseBoxHidesThePaletteWindowWithItsListAndCancelsTheDialog) {
    Click(Palette, 100, 48); // the page list opens
    ExpectSoon("screen.2.popup", "true");
    Ide->CloseBox(Palette.Id);
    ExpectSoon("window.visible", "false");
    // The open list went with its window.
    EXPECT_EQ(nlohmann::json::parse(Ide->Show("screen")).size(), 1u);
    Ide->WaitForNoWindow("Vorn Palette");

    Ide->Send("view\n");
    const WindowGeometry shown = Ide->WaitForWindow("Vorn Palette");
    Click(shown, 136 + 14, 5 + 14); // SpeedButton_Config
    const WindowGeometry dialog = Ide->WaitForWindow("Vorn Palette Settings");
    Ide->Send("type Edit_NewGroup Tools\nclick SpeedButton_AddNew\n");
    ExpectSoon("dialog.groups", "[\"Tools\"]");
    // Under the modal dialog the other windows are disabled: their close boxes do nothing.
    Ide->CloseBox(shown.Id);
    Ide->CloseBox(Ide->WaitForWindow("Delphi 7").Id);
    EXPECT_EQ(After("dialog.kind"), "\"config\"");
    EXPECT_EQ(Ide->Show("window.visible"), "true");
    EXPECT_TRUE(Ide->HasWindow("Vorn Palette"));

    Ide->CloseBox(dialog.Id);
    ExpectSoon("dialog", "null");
    EXPECT_FALSE(Ide->HasWindow("Vorn Palette Settings"));
    // Cancelled: the new group was written nowhere.
    EXPECT_FALSE(std::filesystem::exists(Ide->Folder() / "ide" / "bin" / "vorn.ini"));
}

TEST_F(LiveIde, AClickOnTheIdesMenuBarDropsItsMenuDownAndAClickElsewhereClosesIt) {
    const WindowGeometry main = Ide->WaitForWindow("Delphi 7");
    // The window shows the menu bar above the client area; "File" is its first item. Its
    // menu opens as a window of its own just below the bar, from the item's left edge.
    Click(main, 10, 9);
    ExpectSoon("ide.openMenu", "\"File\"");
    Ide->WaitForPopupAt(main.X + 20, main.Y + 19 + 10, main.Id);
    const ScreenPicture open = Ide->TakeScreenPicture("file-menu");
    EXPECT_EQ(open.At(main.X + 20, main.Y + 19 + 3 + 19 * 2 + 2), BtnFace); // "Open Project..."
    Click(main, 500, 100);
    ExpectSoon("ide.openMenu", "null");
}

TEST_F(LiveIde, TheKeyboardOpensTheIdesMenuBar) {
    const WindowGeometry main = Ide->WaitForWindow("Delphi 7");
    // A click gives the main form the keys, the pointer right of where its menus drop down.
    Click(main, 500, 100);
    Ide->Xdotool({"windowfocus", "--sync", main.Id});
    // Alt and an item's marked letter drop its menu down; Right opens the next one; Escape
    // goes back to the bar and a second leaves it.
    Ide->Xdotool({"key", "alt+e"});
    ExpectSoon("ide.openMenu", "\"Edit\"");
    Ide->Xdotool({"key", "Right"});
    ExpectSoon("ide.openMenu", "\"Search\"");
    Ide->Xdotool({"key", "Escape", "Escape"});
    ExpectSoon("ide.openMenu", "null");
    // Alt alone selects the first item, Down drops its menu.
    Ide->Xdotool({"key", "alt"});
    Ide->Xdotool({"key", "Down"});
    ExpectSoon("ide.openMenu", "\"File\"");
    Ide->Xdotool({"key", "F10"});
    ExpectSoon("ide.openMenu", "null");
}

// On a display larger than the screen of a run without one, the windows take their places on
// the display's screen: a place saved beyond the smaller screen comes back as it was saved, the
// about box centres on the display, a designer opens right of its middle, and the screen's
// picture is the display's size.
TEST(LiveIdeDisplay, TheWindowsTakeTheirPlacesOnTheDisplaysScreen) {
    if (const std::string missing = live::MissingProgram(); !missing.empty())
        GTEST_SKIP() << missing << " is not installed (scripts/install-deps.sh installs it)";
    char pattern[] = "/tmp/vorn-display-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path desktop = folder / "Project1.dsk";
    {
        std::ofstream file(desktop);
        file << "[VornPalette]\nLeft=1300\nTop=500\nWidth=239\nHeight=643\nState=Floating\n"
                "Visible=1\n";
    }
    {
        LiveSession ide({"--desktop", desktop.string()}, "1600x1200");
        ide.WaitForWindow("Vorn Palette");
        EXPECT_EQ(ide.Show("window.controls.VornPalette.bounds"), "[1300,500,239,643]");

        ide.Send("designer open TForm1\n");
        EXPECT_EQ(ide.Show("ide.designerForms.0.left"), "960");
        EXPECT_EQ(ide.Show("ide.designerForms.0.top"), "278");

        ide.Send("click SpeedButton_About\n");
        ide.WaitForWindow("What are you looking at?");
        EXPECT_EQ(ide.Show("window.controls.Form_Vorn_About.bounds"), "[636,535,328,129]");
        const std::string picture = (ide.Folder() / "screen.png").string();
        ide.Send("snapshot " + picture + " screen\nclick Image_Logo\n");
        ide.Show("time"); // the picture is written
        vcl::TBitmap screen;
        screen.LoadFromFile(picture);
        EXPECT_EQ(screen.Width(), 1600);
        EXPECT_EQ(screen.Height(), 1200);
        EXPECT_EQ(ide.Finish(), 0) << ide.Output();
    }
    std::filesystem::remove_all(folder);
}
