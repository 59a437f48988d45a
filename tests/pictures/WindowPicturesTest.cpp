// The pictures the real program paints, checked at exact pixels taken from the forms' layouts:
// vorn-ide runs one script with the package loaded and writes its snapshots, read back here.
#include "Edges.h"
#include "Graphics.h"
#include "Jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vcl::TColor;

// The palette window's client origin in its picture: a sizeable tool window's 4-pixel border
// and 20 pixels at the top (its small title bar and the line below it); the grid's origin adds the
// top panel (64) and the scroll box's two 1-pixel bevels.
constexpr int ClientX = 4, ClientY = 20;
constexpr int GridX = ClientX + 2, GridY = ClientY + 64 + 2;
// A grid button's 24 x 24 glyph sits centred in its 35 x 35 cell.
constexpr int GlyphOffset = (35 - 24 + 1) / 2;

const TColor Face = vcl::ColorToRGB(vcl::clBtnFace);
const TColor Shadow = vcl::ColorToRGB(vcl::clBtnShadow);
const TColor Highlight = vcl::ColorToRGB(vcl::clBtnHighlight);

class WindowPictures : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Folder =
            new fs::path(fs::temp_directory_path() / ("vorn-pictures-" + std::to_string(getpid())));
        fs::create_directories(*Folder);
        const std::string p = Folder->string() + "/";
        std::ofstream(p + "script.vide")
            << "view\nselect-page Standard\n"
            << "snapshot " << p << "palette.png\n"
            << "hover TButton\nwait 1000\n"
            << "snapshot " << p << "hover.png\n"
            << "snapshot " << p << "screen.png screen\n"
            << "show window.hint\n"
            << "release TLabel shift\nsnapshot " << p << "locked.png\n"
            << "click SpeedButton_Selector\nsnapshot " << p << "unlocked.png\n"
            << "click SpeedButton_About\nsnapshot " << p << "about.png dialog\nclick Image_Logo\n"
            << "click SpeedButton_Config\nsnapshot " << p << "config.png dialog\n"
            << "type Edit_NewGroup Favourites\nclick SpeedButton_AddNew\n"
            << "type Edit_NewGroup Legacy\nclick SpeedButton_AddNew\n"
            << "pick Standard Legacy\npick Standard\nshow dialog.pickList\n"
            << "snapshot " << p << "pick-list.png screen\nclose-box\n"
            << "designer open TForm1\nide-tool TButton\ndrop 96 16\nide-tool TMainMenu\n"
            << "drop 96 56\nide-tool TCheckBox\ndrop 96 96\nide-tool TRadioButton\ndrop 96 136\n"
            << "ide-page Additional\nide-tool TImage\ndrop 240 16\n"
            << "snapshot " << p << "designer.png screen\n"
            << "ide-menu View\nsnapshot " << p << "view-menu.png screen\n";
        const std::string command = std::string("'") + VORN_IDE_PROGRAM +
                                    "' --viewer off --root '" + p + "root' '" + p +
                                    "script.vide' > '" + p + "out.txt' 2>&1";
        Status = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        fs::remove_all(*Folder);
        delete Folder;
    }
    void SetUp() override { ASSERT_EQ(Status, 0) << Output(); }

    static std::string Output() {
        std::ifstream in(*Folder / "out.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A number in the line the script's `show PATH` printed: "PATH: {..."KEY":N...}".
    static int Printed(const std::string& path, const std::string& key) {
        const std::string out = Output();
        const size_t line = out.find(path + ": ");
        const size_t p = out.find("\"" + key + "\":", line);
        return std::stoi(out.substr(p + key.size() + 3));
    }
    static std::unique_ptr<vcl::TBitmap> Picture(const std::string& name) {
        auto picture = std::make_unique<vcl::TBitmap>();
        picture->LoadFromFile((*Folder / name).string());
        return picture;
    }
    static std::unique_ptr<vcl::TBitmap> Resource(const std::string& name) {
        auto picture = std::make_unique<vcl::TBitmap>();
        picture->LoadFromFile(std::string(ADDIN_RESOURCES) + "/" + name);
        return picture;
    }
    // Pixels in `rect` whose colour is not `ground`.
    static int Ink(const vcl::TBitmap& picture, const vcl::TRect& rect, TColor ground) {
        int ink = 0;
        for (int y = rect.Top; y < rect.Bottom; ++y)
            for (int x = rect.Left; x < rect.Right; ++x)
                ink += picture.Pixel(x, y) != ground;
        return ink;
    }
    // Every pixel of `source` (but its transparent colour, when `transparent`) appears stretched
    // into `dest` of `picture`, each target pixel taking the source pixel nearest its centre;
    // nothing is checked inside `covered` (what lies on top).
    static void ExpectStretched(const vcl::TBitmap& picture, const vcl::TPixelBuffer& source,
                                const vcl::TRect& dest, bool transparent,
                                const vcl::TRect& covered = {}) {
        const uint32_t clear = source.At(0, source.Height - 1);
        int checked = 0;
        // A centre on the boundary of two source pixels may take either: those are left out.
        const auto sample = [](int at, int from, int to) {
            const int twice = (2 * at + 1) * from;
            return twice % (2 * to) == 0 ? -1 : twice / (2 * to);
        };
        for (int y = 0; y < dest.Height(); ++y)
            for (int x = 0; x < dest.Width(); ++x) {
                const int sx = sample(x, source.Width, dest.Width());
                const int sy = sample(y, source.Height, dest.Height());
                if (sx < 0 || sy < 0) continue;
                const uint32_t pixel = source.At(sx, sy);
                if ((transparent && pixel == clear) ||
                    covered.Contains({dest.Left + x, dest.Top + y}))
                    continue;
                ASSERT_EQ(picture.Pixel(dest.Left + x, dest.Top + y), vcl::ColorOfPixel(pixel))
                    << "at " << x << ", " << y << " of " << dest.Width() << " x " << dest.Height();
                ++checked;
            }
        EXPECT_GT(checked, 0);
    }

    static inline fs::path* Folder = nullptr;
    static inline int Status = -1;
};

TEST_F(WindowPictures, ToolbarButtonsDividerAndStatusBarSitWhereTheLayoutPutsThem) {
    const auto picture = Picture("palette.png");
    ASSERT_EQ(picture->Width(), 231 + 8);
    ASSERT_EQ(picture->Height(), 616 + 24);
    // The selector (0, 5, 28 x 28) is down: sunken, its face dithered; the refresh button
    // (72, 5) is flat and up: no edge.
    EXPECT_EQ(picture->Pixel(ClientX + 0, ClientY + 5), Shadow);
    EXPECT_EQ(picture->Pixel(ClientX + 27, ClientY + 32), Highlight);
    EXPECT_EQ(picture->Pixel(ClientX + 2, ClientY + 7), vcl::clDitheredFace);
    EXPECT_EQ(picture->Pixel(ClientX + 72, ClientY + 5), Face);
    EXPECT_EQ(picture->Pixel(ClientX + 99, ClientY + 32), Face);
    // The divider: a lowered left line at x = 65 from y = 5, 28 high.
    for (int y = 5; y < 33; ++y) {
        ASSERT_EQ(picture->Pixel(ClientX + 65, ClientY + y), Shadow) << y;
        ASSERT_EQ(picture->Pixel(ClientX + 66, ClientY + y), Highlight) << y;
    }
    EXPECT_EQ(picture->Pixel(ClientX + 65, ClientY + 4), Face);
    // The page list's drop-down arrow: ink in the button at the right of the box (0, 38).
    EXPECT_GT(Ink(*picture, vcl::Bounds(ClientX + 231 - 2 - 16 + 4, ClientY + 38 + 8, 8, 5), Face),
              8);
    // The status bar (bottom 19 pixels): its text has ink inside the sunken panel only.
    const int bar = ClientY + 616 - 19;
    EXPECT_GT(Ink(*picture, vcl::Rect(ClientX + 3, bar + 3, ClientX + 228, bar + 18), Face), 50);
    EXPECT_EQ(Ink(*picture, vcl::Rect(ClientX, bar, ClientX + 231, bar + 2), Face), 0);
    EXPECT_EQ(picture->Pixel(ClientX, bar + 2), Shadow);
    EXPECT_EQ(picture->Pixel(ClientX + 230, bar + 18), Highlight);
}

TEST_F(WindowPictures, GridGlyphsSitInsideTheirButtonsWithoutTheirTransparentColour) {
    const auto picture = Picture("palette.png");
    // Button 0 is the frame tool, with the window's own frame picture as its glyph.
    const auto frame = Resource("frame.png");
    ExpectStretched(*picture, frame->Pixels(),
                    vcl::Bounds(GridX + GlyphOffset, GridY + GlyphOffset, 24, 24), true);
    // Its green ground shows nowhere in the grid (the refresh glyph's arrow has that green).
    const TColor ground = frame->TransparentColor();
    EXPECT_EQ(picture->Pixel(GridX + GlyphOffset, GridY + GlyphOffset + 23), Face);
    for (int y = GridY; y < picture->Height() - 4; ++y)
        for (int x = GridX; x < picture->Width() - 4; ++x)
            ASSERT_NE(picture->Pixel(x, y), ground) << x << ", " << y;
}

TEST_F(WindowPictures, AHoveredFlatButtonRaisesAndItsHintShows) {
    // TButton is the seventh tool: row 1, column 0 of rows of six.
    const int left = GridX, top = GridY + 35;
    const auto before = Picture("palette.png");
    const auto hovered = Picture("hover.png");
    EXPECT_EQ(before->Pixel(left, top), Face);
    EXPECT_EQ(hovered->Pixel(left, top), Highlight);
    EXPECT_EQ(hovered->Pixel(left + 34, top + 34), Shadow);
    EXPECT_EQ(hovered->Pixel(left + 35, top), Face); // the next button stays flat
    // The hint on the desktop: "window.hint: {"left":L,"text":"TButton","top":T}".
    const int hintLeft = Printed("window.hint", "left"), hintTop = Printed("window.hint", "top");
    const auto screen = Picture("screen.png");
    EXPECT_EQ(screen->Pixel(hintLeft, hintTop), vcl::ColorToRGB(vcl::clInfoText));
    EXPECT_EQ(screen->Pixel(hintLeft + 1, hintTop + 1), vcl::ColorToRGB(vcl::clInfoBk));
    EXPECT_GT(Ink(*screen, vcl::Bounds(hintLeft + 2, hintTop + 2, 30, 10),
                  vcl::ColorToRGB(vcl::clInfoBk)),
              10);
}

TEST_F(WindowPictures, TheLockShowsAroundTheLastComponentButtonOnlyWhileLocked) {
    // Image_Lock: lock.png stretched into (30, 3, 32 x 32), transparent, under the
    // last-component button (32, 5, 28 x 28): a ring around the button.
    const auto lock = Resource("lock.png");
    const vcl::TRect place = vcl::Bounds(ClientX + 30, ClientY + 3, 32, 32);
    ExpectStretched(*Picture("locked.png"), lock->Pixels(), place, true,
                    vcl::Bounds(ClientX + 32, ClientY + 5, 28, 28));
    const auto unlocked = Picture("unlocked.png");
    const TColor maroon = vcl::ColorOfPixel(lock->Pixels().At(0, 0));
    EXPECT_EQ(unlocked->Pixel(place.Left, place.Top), Face);
    for (int y = place.Top; y < place.Bottom; ++y)
        for (int x = place.Left; x < place.Right; ++x)
            ASSERT_NE(unlocked->Pixel(x, y), maroon) << x << ", " << y;
}

TEST_F(WindowPictures, TheAboutBoxStretchesItsLogoInto81By33) {
    const auto about = Picture("about.png");
    ASSERT_EQ(about->Width(), 328);
    ASSERT_EQ(about->Height(), 129);
    vcl::TJPEGImage logo;
    logo.LoadFromFile(std::string(ADDIN_RESOURCES) + "/logo.jpg");
    vcl::TBitmap pixels;
    pixels.Assign(&logo);
    ExpectStretched(*about, pixels.Pixels(), vcl::Bounds(240, 4, 81, 33), false);
}

TEST_F(WindowPictures, TheConfigurationDialogShowsOneRowPerPageUnderItsTitleRow) {
    const auto config = Picture("config.png");
    // The dialog's frame (4, 23), the page's place in the page control (4, 27), the table's
    // place on the page (0, 128) and its sunken edge (2).
    const int left = 4 + 4 + 2, top = 23 + 27 + 128 + 2;
    const TColor window = vcl::ColorToRGB(vcl::clWindow);
    // Rows 18 pixels high under 1-pixel lines; the title row and 12 page rows fit whole.
    for (int row = 0; row <= 12; ++row) {
        const int y = top + row * 19;
        EXPECT_GT(Ink(*config, vcl::Bounds(left + 2, y + 3, 150, 12), Face), 20) << row;
        EXPECT_EQ(config->Pixel(left + 1, y + 18), Face) << row;
        if (row > 0) { // no page has a group yet: the value cells are empty
            EXPECT_EQ(Ink(*config, vcl::Bounds(left + 202, y + 1, 150, 16), window), 0) << row;
        }
    }
}

TEST_F(WindowPictures, APickListDropsDownBelowItsValueCellWithTheRowsValueHighlighted) {
    // Standard's row holds Legacy; its list of the two groups hangs below the value cell.
    const auto screen = Picture("pick-list.png");
    const int left = Printed("dialog.pickList", "left"), top = Printed("dialog.pickList", "top");
    const TColor frame = vcl::ColorToRGB(vcl::clWindowFrame);
    const TColor window = vcl::ColorToRGB(vcl::clWindow);
    const TColor selected = vcl::ColorToRGB(vcl::clHighlight);
    int right = left + 1;
    while (right < left + 400 && screen->Pixel(right, top) == frame)
        ++right;
    ASSERT_GT(right - left, 100);
    // A black frame round two rows of 13: Favourites on the window colour, Legacy selected.
    EXPECT_EQ(screen->Pixel(left, top + 1 + 2 * 13), frame);
    EXPECT_EQ(screen->Pixel(right - 1, top + 1 + 2 * 13), frame);
    EXPECT_EQ(screen->Pixel(left + 1, top + 1), window);
    EXPECT_GT(Ink(*screen, vcl::Rect(left + 1, top + 1, right - 1, top + 14), window), 10);
    EXPECT_EQ(screen->Pixel(left + 1, top + 14), selected);
    EXPECT_GT(Ink(*screen, vcl::Rect(left + 1, top + 14, right - 1, top + 27), selected), 10);
    // Above it the cell's drop button, pushed in while the list is open, ends where it ends.
    const vcl::TRect button = vcl::Rect(right - 16, top - 18, right, top);
    EXPECT_EQ(screen->Pixel(button.Left, button.Top), vcl::ColorToRGB(vcl::cl3DDkShadow));
    EXPECT_EQ(screen->Pixel(button.Right - 1, button.Bottom - 1), Highlight);
    EXPECT_GT(Ink(*screen,
                  vcl::Rect(button.Left + 4, button.Top + 6, button.Right - 3, button.Bottom - 5),
                  Face),
              3);
}

TEST_F(WindowPictures, ADesignerFormShowsItsGridOfDots) {
    // The first designer form stands at (800, 190); its client area starts inside the frame.
    const auto screen = Picture("designer.png");
    const int left = 800 + 4, top = 190 + 23;
    const TColor black = vcl::ColorToRGB(vcl::clBlack);
    for (int y = 0; y < 64; y += 8)
        for (int x = 0; x < 64; x += 8) {
            ASSERT_EQ(screen->Pixel(left + x, top + y), black) << x << ", " << y;
            ASSERT_EQ(screen->Pixel(left + x + 1, top + y + 1), Face) << x << ", " << y;
        }
}

TEST_F(WindowPictures, DroppedComponentsShowAtTheirPlacesInTheirOwnLookOrAsTheirPalettePictures) {
    const auto screen = Picture("designer.png");
    const int left = 800 + 4, top = 190 + 23; // the designer form's client area
    // Button1 at (96, 16), 75 x 25: a raised push button with its caption in the middle.
    const vcl::TRect button = vcl::Bounds(left + 96, top + 16, 75, 25);
    EXPECT_EQ(screen->Pixel(button.Left, button.Top), Highlight);
    EXPECT_EQ(screen->Pixel(button.Right - 1, button.Bottom - 1),
              vcl::ColorToRGB(vcl::cl3DDkShadow));
    EXPECT_EQ(Ink(*screen,
                  vcl::Rect(button.Left + 2, button.Top + 2, button.Right - 2, button.Top + 5),
                  Face),
              0);
    EXPECT_GT(Ink(*screen,
                  vcl::Rect(button.Left + 15, button.Top + 5, button.Right - 15, button.Bottom - 5),
                  Face),
              20);
    // MainMenu1, no control, at (96, 56): its palette picture in a raised 28 x 28 square, and
    // no name beside it.
    const vcl::TRect icon = vcl::Bounds(left + 96, top + 56, 28, 28);
    const TColor black = vcl::ColorToRGB(vcl::clWindowFrame);
    const TColor window = vcl::ColorToRGB(vcl::clWindow);
    EXPECT_EQ(screen->Pixel(icon.Left, icon.Top), Highlight);
    EXPECT_EQ(screen->Pixel(icon.Right - 1, icon.Bottom - 1), vcl::ColorToRGB(vcl::cl3DDkShadow));
    EXPECT_GT(
        Ink(*screen, vcl::Rect(icon.Left + 2, icon.Top + 2, icon.Right - 2, icon.Bottom - 2), Face),
        200);
    // Beside it only the grid's dots, every 8 pixels: 5 columns of 4 from (128, 56).
    EXPECT_EQ(Ink(*screen, vcl::Rect(icon.Right + 1, icon.Top, icon.Right + 40, icon.Bottom), Face),
              5 * 4);
    // CheckBox1 at (96, 96), 97 x 17: its 13-pixel sunken box at the left, the caption right.
    const int boxTop = top + 96 + 2;
    EXPECT_EQ(screen->Pixel(left + 96, boxTop), Shadow);
    EXPECT_EQ(screen->Pixel(left + 96 + 12, boxTop + 12), Highlight);
    EXPECT_EQ(screen->Pixel(left + 96 + 3, boxTop + 3), window);
    EXPECT_GT(Ink(*screen, vcl::Bounds(left + 96 + 17, top + 96 + 2, 60, 13), Face), 20);
    // RadioButton1 at (96, 136), 113 x 17: a round well, white inside, the caption right.
    const int well = top + 136 + 2;
    EXPECT_EQ(screen->Pixel(left + 96 + 6, well + 6), window);
    EXPECT_EQ(screen->Pixel(left + 96 + 6, well), Shadow);
    EXPECT_EQ(screen->Pixel(left + 96 + 1, well + 1), Face); // outside the round
    EXPECT_GT(Ink(*screen, vcl::Bounds(left + 96 + 17, top + 136 + 2, 60, 13), Face), 20);
    // Image1 at (240, 16), 105 x 105, without a picture: a dashed outline for the designer.
    int dashes = 0;
    for (int x = 0; x < 105; ++x)
        dashes += screen->Pixel(left + 240 + x, top + 16) == black;
    EXPECT_EQ(screen->Pixel(left + 240, top + 16), black);
    EXPECT_GT(dashes, 105 / 3);
    EXPECT_LT(dashes, 105);
    EXPECT_EQ(screen->Pixel(left + 240 + 50, top + 16 + 50 + 1), Face);
}

TEST_F(WindowPictures, TheIdesMainFormSpansTheScreenAndItsTabRowScrollsByItsArrows) {
    const auto screen = Picture("screen.png");
    // The main form's frame reaches the screen's right edge.
    EXPECT_NE(screen->Pixel(1279, 30), vcl::ColorToRGB(vcl::clBackground));
    // Its 32 tabs do not fit: the tab control (from (5, 43), 1 in from the palette bar's edge)
    // ends in two arrow buttons of 16 x 16 two pixels below its top, the one that goes back
    // greyed while the first tab is in view.
    const TColor black = vcl::ColorToRGB(vcl::clBtnText);
    const auto arrowInk = [&](int centreX) {
        int ink = 0;
        for (int y = 53 - 5; y < 53 + 5; ++y)
            for (int x = centreX - 5; x < centreX + 5; ++x)
                ink += screen->Pixel(x, y) == black;
        return ink;
    };
    EXPECT_EQ(arrowInk(1275 - 8), 16);
    EXPECT_EQ(arrowInk(1275 - 24), 0);
}

TEST_F(WindowPictures, TheIdesViewMenuDropsDownBelowItsItemOnTheMenuBar) {
    // The main form stands at (0, 0): its menu bar, 19 high, lies below the 23-pixel title bar
    // and the client area starts under it.
    const auto screen = Picture("view-menu.png");
    constexpr int Bar = 23, Client = Bar + 19;
    // The open item is pressed in: a sunken edge a pixel inside the bar, its top line shadow.
    int left = -1, right = -1;
    for (int x = 4; x < 1020; ++x)
        if (screen->Pixel(x, Bar + 1) == Shadow) {
            if (left < 0) left = x;
            right = x + 1;
        }
    ASSERT_GT(left, 4 + 60) << "File, Edit and Search come first";
    EXPECT_GT(right - left, 20);
    EXPECT_EQ(screen->Pixel(left, Bar + 16), Shadow);
    EXPECT_EQ(screen->Pixel(right, Bar + 16), Highlight);
    EXPECT_EQ(screen->Pixel(left + 1, Bar + 17), Highlight);
    // The drop-down hangs from the item's left edge under the bar: its raised frame, then the
    // View menu's eleven items ("Vorn Palette" among them), a row of 19 pixels each.
    const TColor menu = vcl::ColorToRGB(vcl::clMenu);
    const TColor dark = vcl::ColorToRGB(vcl::cl3DDkShadow);
    EXPECT_EQ(screen->Pixel(left, Client), Highlight);
    const int bottom = Client + 2 + 1 + 11 * 19 + 1 + 2;
    EXPECT_EQ(screen->Pixel(left + 10, bottom - 1), dark);
    EXPECT_NE(screen->Pixel(left + 10, bottom), dark);
    for (int row = 0; row < 11; ++row) {
        const int top = Client + 3 + row * 19;
        EXPECT_GT(Ink(*screen, vcl::Bounds(left + 20, top + 2, 60, 15), menu), 10) << row;
        EXPECT_EQ(screen->Pixel(left + 4, top + 1), menu) << row; // no check mark
    }
}

} // namespace
