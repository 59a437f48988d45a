// The palette items' pictures, reached as the add-in reaches them.
#include "IdeFixture.h"

#include "ComponentDesigner.h"
#include "CountedService.h"
#include "Forms.h"
#include "Graphics.h"
#include "ide/ComponentPalette.h"
#include "ide/ShippedPalettes.h"
#include "ide/ToolIcons.h"

#include <algorithm>
#include <map>

namespace {

using PicturesTest = IdeFixture;

// The paint interface of the item of the class registered under `name`, or nothing.
toolsapi::TServiceRef<toolsapi::IPalettePaint> PaintOf(const std::string& name) {
    // Stays empty when there is no designer, no item for the class, or an item without the paint
    // interface. Callers therefore test the result before painting with it.
    toolsapi::TServiceRef<toolsapi::IPalettePaint> paint;
    auto designer = toolsapi::ActiveDesigner();
    if (!designer) return paint;
    auto item = designer->Environment()->GetPaletteItem(vcl::GetClass(name));
    if (item) toolsapi::Supports(item.Get(), paint);
    return paint;
}

// The fuchsia fill marks pixels nothing has painted yet, so a test can tell a covered area from a
// missed one.
std::unique_ptr<vcl::TBitmap> Buffer(int size) {
    auto bitmap = std::make_unique<vcl::TBitmap>();
    bitmap->SetSize(size, size);
    bitmap->Canvas()->Brush()->SetColor(vcl::clFuchsia);
    bitmap->Canvas()->FillRect(vcl::Rect(0, 0, size, size));
    return bitmap;
}

// Painting at (-2, -2) shifts the picture so that its pixel (2, 2) lands on (0, 0) of the icon
// buffer, and what falls outside the buffer is cut off. Icon pixel (x, y) must therefore equal
// picture pixel (x + 2, y + 2).
TEST_F(PicturesTest, PaintAtMinusTwoCapturesExactlyTheIcon) {
    Start(SmallPalette);
    // Taken before the inner block, whose end releases the paint reference; only after that can
    // the count return to this value.
    const int refsBefore = Ide.OutstandingServiceRefs();
    {
        auto paint = PaintOf("TButton");
        ASSERT_TRUE(paint);
        auto picture = Buffer(ide::ToolPictureSize);
        paint->Paint(picture->Canvas(), 0, 0, 0);
        auto icon = Buffer(ide::ToolIconSize);
        paint->Paint(icon->Canvas(), -2, -2, 0);
        // Equal pixels alone would also result if neither call painted, since both buffers start
        // out fuchsia.
        bool fuchsiaLeft = false;
        for (int y = 0; y < ide::ToolIconSize; ++y)
            for (int x = 0; x < ide::ToolIconSize; ++x) {
                ASSERT_EQ(icon->Pixel(x, y), picture->Pixel(x + 2, y + 2)) << x << "," << y;
                fuchsiaLeft |= icon->Pixel(x, y) == vcl::clFuchsia;
            }
        EXPECT_FALSE(fuchsiaLeft);
    }
    EXPECT_EQ(Ide.OutstandingServiceRefs(), refsBefore);
}

TEST_F(PicturesTest, ItemsWithoutClassOrPaintOfferNoPicture) {
    Start(SmallPalette);
    EXPECT_FALSE(PaintOf("TPlain")) << "nopaint";
    EXPECT_FALSE(PaintOf("TGhost")) << "no class: no item";
    EXPECT_FALSE(PaintOf("TLabel")) << "a class the palette does not hold";
    // PaintOf is empty for a missing designer as well, so TPlain's item is fetched directly: it
    // exists and lacks just the paint interface.
    auto designer = toolsapi::ActiveDesigner();
    EXPECT_TRUE(designer->Environment()->GetPaletteItem(vcl::GetClass("TPlain")));
}

TEST(ToolIconsTest, InitialsAreTheFirstAndLastTwoCapitalsAfterTheT) {
    // After its T, TDBLookupComboBox has the capitals D, B, L, C, B: the first is D and the last
    // two are C and B, giving DCB. Two capitals are not taken twice (MM). With no capital the
    // first letter is raised to one (L), and a bare T stands for itself.
    const std::pair<const char*, const char*> cases[] = {{"TMainMenu", "MM"},
                                                         {"TButton", "B"},
                                                         {"TDBLookupComboBox", "DCB"},
                                                         {"TDdeClientConv", "DCC"},
                                                         {"TIWDBGrid", "IBG"},
                                                         {"Tlower", "L"},
                                                         {"T", "T"}};
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(ide::ToolInitials(name), initials) << name;
}

TEST(ToolIconsTest, PicturesAreDeterministicAndDistinctAcrossTheDefaultPalette) {
    auto hashOf = [](const std::string& name) {
        auto bitmap = Buffer(ide::ToolPictureSize);
        ide::PaintToolPicture(*bitmap->Canvas(), 0, 0, name);
        return bitmap->PixelHash();
    };
    std::map<std::string, std::string> toolOfHash;
    for (const auto& page : ide::DefaultPalette())
        for (const auto& tool : page.Tools) {
            // emplace leaves an existing entry alone, so on a clash known points at the earlier
            // tool with the same hash, which the message names.
            const auto [known, added] = toolOfHash.emplace(hashOf(tool.Name), tool.Name);
            EXPECT_TRUE(added) << tool.Name << " looks like " << known->second;
        }
    // Distinctness means little without this: pictures that varied from call to call would pass
    // the loop above.
    EXPECT_EQ(hashOf("TButton"), hashOf("TButton"));
}

} // namespace

namespace {

using PaletteRowTest = IdeFixture;

// A change of the selected tool repaints only the two pictures whose looks change: what the
// main form shows then is what a repaint of the whole form shows.
TEST_F(PaletteRowTest, SelectionRepaintsMatchAWholeRepaint) {
    Start();
    vcl::TForm& form = *Ide.MainForm();
    form.Show();
    auto* palette = dynamic_cast<ide::TComponentPalette*>(form.FindComponent("Palette"));
    ASSERT_NE(palette, nullptr);
    // Here -1 stands for a click on the selector. The order covers tool to tool (3 to 5), tool to
    // selector, and selector to tool (0).
    for (int index : {3, 5, -1, 0}) {
        if (index < 0)
            palette->Selector()->Click();
        else
            palette->SetSelectedIndex(index);
        form.Update();
        // The hash is kept before Invalidate because the whole repaint draws into the same back
        // buffer.
        const std::string shown = form.BackBuffer().PixelHash();
        form.Invalidate();
        form.Update();
        EXPECT_EQ(shown, form.BackBuffer().PixelHash()) << "after selecting " << index;
    }
}

} // namespace

namespace {

using DesignerPicturesTest = IdeFixture;

// A component that is no control shows on its designer's form as the palette's picture of its
// class, 28 x 28, in a raised square, and nothing of it past that square.
TEST_F(DesignerPicturesTest, AComponentThatIsNoControlShowsAsItsPalettePictureRaised) {
    Start();
    Ide.OpenDesigner("TForm1");
    Ide.SelectPaletteTool("TMainMenu");
    Ide.Drop({40, 32});
    const auto& forms = vcl::Screen->ShownForms();
    const auto it = std::ranges::find(forms, Ide.ActiveDesignerForm());
    ASSERT_NE(it, forms.end());
    vcl::TCustomForm& form = **it;
    form.Update();
    const vcl::TBitmap& shown = form.BackBuffer();
    const vcl::TPoint client = form.ClientOrigin();
    // The back buffer starts at the window's corner, frame included, while the drop is in client
    // coordinates. A client area 4 pixels in from the window's left edge would make left 44.
    const int left = client.X - form.Left() + 40, top = client.Y - form.Top() + 32;

    auto palette = Buffer(ide::ToolPictureSize);
    ide::PaintToolPicture(*palette->Canvas(), 0, 0, "TMainMenu");
    for (int y = ide::ToolIconOffset; y < ide::ToolIconOffset + ide::ToolIconSize; ++y)
        for (int x = ide::ToolIconOffset; x < ide::ToolIconOffset + ide::ToolIconSize; ++x)
            ASSERT_EQ(shown.Pixel(left + x, top + y), palette->Pixel(x, y)) << x << "," << y;
    // For 28 pixels this is 27, so the raised edge is sampled at its outer corners (0, 0) and (27,
    // 27) and its inner ones (1, 1) and (26, 26). ColorToRGB turns the system colour constants
    // into the values that pixels hold.
    const int last = ide::ToolPictureSize - 1;
    EXPECT_EQ(shown.Pixel(left, top), vcl::ColorToRGB(vcl::clBtnHighlight));
    EXPECT_EQ(shown.Pixel(left + 1, top + 1), vcl::ColorToRGB(vcl::cl3DLight));
    EXPECT_EQ(shown.Pixel(left + last, top + last), vcl::ColorToRGB(vcl::cl3DDkShadow));
    EXPECT_EQ(shown.Pixel(left + last - 1, top + last - 1), vcl::ColorToRGB(vcl::clBtnShadow));
    // No label under it or beside it: the form's face between the grid's dots.
    for (const vcl::TPoint p : {vcl::TPoint{last + 3, 9}, vcl::TPoint{9, last + 3}})
        EXPECT_EQ(shown.Pixel(left + p.X, top + p.Y), vcl::ColorToRGB(vcl::clBtnFace));
}

} // namespace
