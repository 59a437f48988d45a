// Docking and floating a tool window with the mouse: its title bar dragged onto the IDE's dock
// site and out of it again, through the window library's input as a person's mouse reaches it.
#include "IdeFixture.h"

#include "DockForm.h"
#include "Input.h"

namespace {

using DockByMouseTest = IdeFixture;

// A left press at `from` and its release at `to`, both on the screen, over the window of
// `form` (the top-level form that has the mouse).
void Drag(vcl::TCustomForm* form, vcl::TPoint from, vcl::TPoint to) {
    vcl::Input().MouseDown(form, from, vcl::mbLeft, {});
    vcl::Input().MouseMove(form, to, {});
    vcl::Input().MouseUp(form, to, vcl::mbLeft, {});
}

TEST_F(DockByMouseTest, TheTitleBarDraggedOntoTheSiteDocksAndOutOfItFloatsAtTheDrop) {
    Start();
    vcl::TForm* main = Ide.MainForm();
    vcl::TWinControl* site = Ide.DockSite();
    vcl::TOwned<toolsapi::TDockableForm> window(new toolsapi::TDockableForm(nullptr));
    window->SetBounds(600, 300, 239, 400);
    window->Show();

    // Let go away from the site, a floating window moves, the grabbed point under the mouse.
    Drag(window.get(), {650, 310}, {700, 350});
    EXPECT_TRUE(window->Floating());
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(650, 340, 239, 400));

    // Let go over the site, it docks flush, keeping the place it had before the drag.
    const vcl::TPoint overSite = site->ClientToScreen({300, 10});
    Drag(window.get(), {700, 350}, overSite);
    ASSERT_EQ(window->Parent(), site);
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(0, 0, 239, 400));

    // The docked window's title bar is drawn in the main form's window: let go inside the site,
    // it stays; outside, it floats with the grabbed point where it was let go.
    const vcl::TPoint title = window->ClientToScreen({20, -10});
    Drag(main, title, site->ClientToScreen({100, 100}));
    EXPECT_EQ(window->Parent(), site);
    const vcl::TPoint below{main->Left() + 300, main->Top() + main->Height() + 50};
    Drag(main, title, below);
    EXPECT_TRUE(window->Floating());
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(below.X - 24, below.Y - 10, 239, 400));

    // A click on the title bar that leaves the mouse where it was pressed is no drag: the
    // floating window over the site stays floating where it is.
    window->SetBounds(overSite.X - 20, overSite.Y - 8, 239, 400);
    Drag(window.get(), overSite, overSite);
    EXPECT_TRUE(window->Floating());
    EXPECT_EQ(window->BoundsRect(), vcl::Bounds(overSite.X - 20, overSite.Y - 8, 239, 400));
}

} // namespace
