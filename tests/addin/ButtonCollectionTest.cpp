#include "ExtCtrls.h"
#include "palette/Unit_ButtonCollection.h"

#include <gtest/gtest.h>

using namespace vorn;

namespace {

// A panel of the given width holding the collection's buttons, as the window's grid does.
struct GridFixture : ::testing::Test {
    vcl::TOwned<vcl::TPanel> panel{new vcl::TPanel(nullptr)};
    TButtonArray buttons{panel.get()};

    void Add(int count) {
        for (int i = 0; i < count; ++i)
            buttons.AddButton(panel.get());
    }
};

TEST_F(GridFixture, ACollectionWhoseSizesWereNeverChangedLaysOutTwentyEightPixelCells) {
    Add(3);
    buttons.ReWrapButtons(60);
    const vcl::TSpeedButton* last = buttons.Items.back();
    EXPECT_EQ(last->Width(), 28);
    EXPECT_EQ(last->Height(), 28);
    EXPECT_EQ(last->Left(), 0);
    EXPECT_EQ(last->Top(), 28);
}

TEST_F(GridFixture, ANewButtonIsOneCellAtTheParentsOriginUntilTheNextReWrap) {
    buttons.ButtonWidth = 35;
    buttons.ButtonHeight = 35;
    Add(2);
    for (const vcl::TSpeedButton* b : buttons.Items) {
        EXPECT_EQ(b->Parent(), panel.get());
        EXPECT_EQ(b->Owner(), panel.get());
        EXPECT_EQ(std::make_tuple(b->Left(), b->Top(), b->Width(), b->Height()),
                  std::make_tuple(0, 0, 35, 35));
    }
    EXPECT_EQ(buttons.State(), asIdle);
}

TEST_F(GridFixture, ClearFreesTheButtonsAndLeavesAnIdleEmptyCollection) {
    buttons.Clear();
    EXPECT_EQ(buttons.GetButtonCount(), 0);
    Add(4);
    EXPECT_EQ(panel->ComponentCount(), 4);
    buttons.Clear();
    EXPECT_EQ(buttons.GetButtonCount(), 0);
    EXPECT_TRUE(buttons.Items.empty());
    EXPECT_EQ(panel->ComponentCount(), 0);
    EXPECT_EQ(panel->ControlCount(), 0);
    EXPECT_EQ(buttons.State(), asIdle);
}

} // namespace
