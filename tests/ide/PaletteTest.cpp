// The IDE's palette, read and written by name as the add-in does, and as a person works it.
#include "IdeFixture.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "ide/PaletteFile.h"

namespace {

using PaletteTest = IdeFixture;

TEST_F(PaletteTest, PropertiesByNameFollowThePageShown) {
    Start(SmallPalette);
    vcl::TComponent* palette = Palette();
    EXPECT_EQ(Ide.Pages(), (std::vector<std::string>{"Standard", "Data Access"}));
    EXPECT_EQ(vcl::GetOrdProp(palette, "PalToolCount"), 5);
    EXPECT_EQ(vcl::GetStrProp(palette, "SelectedToolName"), "");

    vcl::SetOrdProp(palette, "SelectedIndex", 2);
    EXPECT_EQ(vcl::GetStrProp(palette, "SelectedToolName"), "TButton");
    for (int outside : {5, -1, 99}) {
        vcl::SetOrdProp(palette, "SelectedIndex", outside);
        EXPECT_EQ(Ide.SelectedIndex(), 2) << outside;
    }

    auto* selector = dynamic_cast<vcl::TControl*>(vcl::GetObjectProp(palette, "Selector"));
    ASSERT_NE(selector, nullptr);
    selector->Click();
    EXPECT_EQ(Ide.SelectedIndex(), -1);
    EXPECT_EQ(vcl::GetStrProp(palette, "SelectedToolName"), "");

    Ide.SelectPaletteTool("TMainMenu");
    Ide.ClickPaletteTab("Data Access");
    EXPECT_EQ(Ide.TabIndex(), 1);
    EXPECT_EQ(vcl::GetOrdProp(palette, "PalToolCount"), 1);
    EXPECT_EQ(Ide.SelectedTool(), "") << "a page change returns to the selector";
}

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

TEST_F(PaletteTest, WrongActionsOfAPersonAreErrors) {
    Start(SmallPalette);
    EXPECT_THROW(Ide.ClickPaletteTab("Samples"), vcl::Exception);
    EXPECT_THROW(Ide.SelectPaletteTool("TDataSource"), vcl::Exception);
    EXPECT_THROW(Ide.SelectPaletteTool(5), vcl::Exception);
    EXPECT_EQ(Ide.SelectedIndex(), -1);
}

TEST_F(PaletteTest, ToolClassesAreRegisteredForTheIdesLifeExceptUnregisteredOnes) {
    Start(SmallPalette);
    EXPECT_NE(vcl::GetClass("TButton"), nullptr);
    EXPECT_NE(vcl::GetClass("TDataSource"), nullptr);
    EXPECT_EQ(vcl::GetClass("TGhost"), nullptr);
    EXPECT_EQ(vcl::GetClass("Frames"), nullptr);
    Ide.Quit();
    EXPECT_EQ(vcl::GetClass("TButton"), nullptr);
}

TEST_F(PaletteTest, PaletteBarVisibilityHidesThePalette) {
    Start(SmallPalette);
    auto* bar = dynamic_cast<vcl::TControl*>(AppBuilder()->FindComponent("PaletteBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Ide.PaletteBarVisible());
    bar->SetVisible(false);
    EXPECT_FALSE(Ide.PaletteBarVisible());
}

TEST(PaletteFileTest, BadLinesNameTheFileAndLine) {
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {{"TButton\n", "f, line 1: tool TButton before any page"},
                 {"[Standard]\nTButton shiny\n", "f, line 2: unknown flag shiny of tool TButton"},
                 {"# c\n[]\n", "f, line 2: bad page line"}};
    for (const auto& c : cases) {
        try {
            ide::ParsePalette(c.Text, "f");
            ADD_FAILURE() << c.Text;
        } catch (const vcl::EReadError& e) {
            EXPECT_EQ(e.Message(), c.Expected);
        }
    }
}

TEST(PaletteFileTest, BuiltInPaletteStartsWithStandardAndTheFrameTool) {
    const auto& pages = ide::BuiltInPalette();
    ASSERT_GT(pages.size(), 5u);
    EXPECT_EQ(pages[0].Caption, "Standard");
    EXPECT_EQ(pages[0].Tools[0].Name, "Frames");
    EXPECT_EQ(pages[0].Tools[1].Name, "TMainMenu");
}

} // namespace
