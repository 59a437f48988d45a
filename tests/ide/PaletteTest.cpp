// The IDE's palette, read and written by name as the add-in does, and as a person works it.
#include "IdeFixture.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "ide/ShippedPalettes.h"

#include <set>

namespace {

using PaletteTest = IdeFixture;

// Checks the palette from two sides that must agree: its properties, read and set by name, and a
// person's actions as Ide carries them out. Each fixture test starts an IDE on the small palette,
// acts through one side and reads the result through either. The other tests need no IDE: they
// give text straight to ParsePalette or walk the shipped palettes. Expected counts, captions and
// positions mirror the palettes' data, so changing that data means changing them here.
TEST_F(PaletteTest, PropertiesByNameFollowThePageShown) {
    Start(SmallPalette);
    vcl::TComponent* palette = Palette();
    EXPECT_EQ(Ide.Pages(), (std::vector<std::string>{"Standard", "Data Access"}));
    EXPECT_EQ(vcl::GetOrdProp(palette, "PalToolCount"), 5);
    EXPECT_EQ(vcl::GetStrProp(palette, "SelectedToolName"), "");

    vcl::SetOrdProp(palette, "SelectedIndex", 2);
    EXPECT_EQ(vcl::GetStrProp(palette, "SelectedToolName"), "TButton");
    // The page has five tools, so 4 is the last valid index and 5 the first past the end. -1 is
    // what the index reads with no tool chosen, yet writing it does not clear the choice: it is
    // ignored like the others.
    for (int outside : {5, -1, 99}) {
        vcl::SetOrdProp(palette, "SelectedIndex", outside);
        EXPECT_EQ(Ide.SelectedIndex(), 2) << outside;
    }

    auto* selector = dynamic_cast<vcl::TControl*>(vcl::GetObjectProp(palette, "Selector"));
    ASSERT_NE(selector, nullptr);
    selector->Click();
    EXPECT_EQ(Ide.SelectedIndex(), -1);
    EXPECT_EQ(vcl::GetStrProp(palette, "SelectedToolName"), "");

    // A tool is chosen first so that the page change has something to clear; with nothing selected
    // the last check would hold whatever the tab did.
    Ide.SelectPaletteTool("TMainMenu");
    Ide.ClickPaletteTab("Data Access");
    EXPECT_EQ(Ide.TabIndex(), 1);
    EXPECT_EQ(vcl::GetOrdProp(palette, "PalToolCount"), 1);
    EXPECT_EQ(Ide.SelectedTool(), "") << "a page change returns to the selector";
}

// Assigning the index moves the tab but leaves the palette on the old page with its 5 tools. The
// page follows once OnChange runs, called here by hand with the tab control as sender, so code
// that sets the index must also call the handler.
TEST_F(PaletteTest, TabControlChangeHandlerBringsThePaletteToTheTab) {
    Start(SmallPalette);
    auto* tabs = dynamic_cast<vcl::TTabControl*>(AppBuilder()->FindComponent("TabControl"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Tabs()->Strings(1), "Data Access");
    tabs->SetTabIndex(1);
    EXPECT_EQ(vcl::GetOrdProp(Palette(), "PalToolCount"), 5) << "setting the index alone";
    tabs->OnChange(tabs);
    EXPECT_EQ(vcl::GetOrdProp(Palette(), "PalToolCount"), 1);
}

// A refused action throws and leaves the selection as it was. The palette has no page Samples,
// TDataSource is registered but not selectable on the page shown, and 5 is one past the last
// index.
TEST_F(PaletteTest, WrongActionsOfAPersonAreErrors) {
    Start(SmallPalette);
    EXPECT_THROW(Ide.ClickPaletteTab("Samples"), vcl::Exception);
    EXPECT_THROW(Ide.SelectPaletteTool("TDataSource"), vcl::Exception);
    EXPECT_THROW(Ide.SelectPaletteTool(5), vcl::Exception);
    EXPECT_EQ(Ide.SelectedIndex(), -1);
}

// TDataSource is looked up before and after Quit because its class comes and goes with the IDE.
// TGhost and Frames give null even while the IDE runs, so a lookup by palette name must allow for
// that.
TEST_F(PaletteTest, ToolClassesAreRegisteredForTheIdesLifeExceptUnregisteredOnes) {
    Start(SmallPalette);
    EXPECT_NE(vcl::GetClass("TDataSource"), nullptr);
    EXPECT_EQ(vcl::GetClass("TGhost"), nullptr);
    EXPECT_EQ(vcl::GetClass("Frames"), nullptr);
    Ide.Quit();
    EXPECT_EQ(vcl::GetClass("TDataSource"), nullptr);
    EXPECT_NE(vcl::GetClass("TButton"), nullptr); // the window library's own
}

TEST_F(PaletteTest, PaletteBarVisibilityHidesThePalette) {
    Start(SmallPalette);
    auto* bar = dynamic_cast<vcl::TControl*>(AppBuilder()->FindComponent("PaletteBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Ide.PaletteBarVisible());
    bar->SetVisible(false);
    EXPECT_FALSE(Ide.PaletteBarVisible());
}

// EF BB BF is the UTF-8 mark; left in place, it would keep the line from beginning with its
// bracket. The exact comparisons also show that the CR of each line end stays out of the names.
TEST(PaletteFileTest, AByteOrderMarkBeforeTheFirstPageIsSkipped) {
    const auto pages = ide::ParsePalette("\xEF\xBB\xBF[Standard]\r\nTButton\r\n", "f");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Caption, "Standard");
    ASSERT_EQ(pages[0].Tools.size(), 1u);
    EXPECT_EQ(pages[0].Tools[0].Name, "TButton");
}

TEST(PaletteFileTest, BadLinesNameTheFileAndLine) {
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {{"TButton\n", "f, line 1: tool TButton before any page"},
                 {"[Standard]\nTButton shiny\n", "f, line 2: unknown flag shiny of tool TButton"},
                 {"# c\n[]\n", "f, line 2: bad page line"},
                 {"[Standard]\nT\x01\x1B[2J\n",
                  "f, line 2: a control character: this is no palette description"}};
    for (const auto& c : cases) {
        try {
            ide::ParsePalette(c.Text, "f");
            ADD_FAILURE() << c.Text;
        } catch (const vcl::EReadError& e) {
            EXPECT_EQ(e.Message(), c.Expected);
        }
    }
}

TEST(ShippedPalettesTest, DefaultIsAFullInstallationInItsUsualPageOrder) {
    const auto& pages = ide::DefaultPalette();
    std::vector<std::string> captions;
    std::set<std::string> tools;
    size_t toolCount = 0;
    for (const auto& page : pages) {
        captions.push_back(page.Caption);
        EXPECT_FALSE(page.Tools.empty()) << page.Caption;
        for (const auto& tool : page.Tools)
            tools.insert(tool.Name);
        // This counts each entry while the set keeps a name once, so a tool listed twice leaves
        // the set one short of the sum.
        toolCount += page.Tools.size();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Standard",
                                                  "Additional",
                                                  "Win32",
                                                  "System",
                                                  "Data Access",
                                                  "Data Controls",
                                                  "dbExpress",
                                                  "DataSnap",
                                                  "BDE",
                                                  "ADO",
                                                  "InterBase",
                                                  "WebServices",
                                                  "InternetExpress",
                                                  "Internet",
                                                  "WebSnap",
                                                  "Decision Cube",
                                                  "Dialogs",
                                                  "Win 3.1",
                                                  "Samples",
                                                  "ActiveX",
                                                  "Rave",
                                                  "Indy Clients",
                                                  "Indy Servers",
                                                  "Indy Intercepts",
                                                  "Indy I/O Handlers",
                                                  "Indy Misc",
                                                  "COM+",
                                                  "IW Standard",
                                                  "IW Data",
                                                  "IW Client Side",
                                                  "IW Control",
                                                  "Servers"}));
    EXPECT_EQ(tools.size(), toolCount) << "a tool is on two pages";
    EXPECT_EQ(pages[0].Tools[0].Name, "Frames");
    EXPECT_EQ(pages[0].Tools[1].Name, "TMainMenu");
}

TEST(ShippedPalettesTest, FoundByNameTheDefaultFirst) {
    const auto& palettes = ide::ShippedPalettes();
    ASSERT_EQ(palettes.size(), 3u);
    EXPECT_STREQ(palettes[0].Name, "default");
    // Addresses are compared: the lookup must hand out the very object DefaultPalette returns, not
    // an equal copy. The next line shows that case matters.
    EXPECT_EQ(&ide::FindShippedPalette("default")->Pages(), &ide::DefaultPalette());
    EXPECT_EQ(ide::FindShippedPalette("Default"), nullptr);
    EXPECT_EQ(ide::FindShippedPalette("list"), nullptr);

    const auto& small = ide::FindShippedPalette("small")->Pages();
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0].Tools[0].Name, "Frames");

    const auto& large = ide::FindShippedPalette("large")->Pages();
    ASSERT_EQ(large.size(), 100u);
    for (const auto& page : large)
        EXPECT_EQ(page.Tools.size(), 50u) << page.Caption;
    // Names count from 1 and indexes from 0, so index 99 is Page 100 and its tool at index 49 ends
    // in 50.
    EXPECT_EQ(large[99].Caption, "Page 100");
    EXPECT_EQ(large[99].Tools[49].Name, "TPage100Tool50");
}

} // namespace
