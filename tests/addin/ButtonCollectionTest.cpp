#include "ExtCtrls.h"
#include "palette/Unit_ButtonCollection.h"
#include "palette/Unit_ToolSearch.h"

#include <gtest/gtest.h>

#include <vector>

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

// A re-wrap to `width` over `count` buttons of the default 28-pixel cell puts button i in
// column i mod `columns`, row i div `columns`.
struct WrapCase {
    int width;
    int count;
    int columns;
};

TEST_F(GridFixture, ReWrapFillsRowsOfWidthDivCellColumns) {
    const WrapCase cases[] = {
        {0, 3, 1},  {27, 3, 1}, {28, 3, 1}, {55, 5, 1}, {56, 5, 2}, {83, 5, 2},
        {84, 5, 3}, {84, 1, 3}, {84, 3, 3}, {84, 4, 3}, {84, 0, 3}, {1000, 40, 35},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "width " << c.width << ", " << c.count << " buttons");
        buttons.Clear();
        Add(c.count);
        buttons.ReWrapButtons(c.width);
        for (int i = 0; i < c.count; ++i) {
            const vcl::TSpeedButton* b = buttons.Items[static_cast<size_t>(i)];
            EXPECT_EQ(std::make_pair(b->Left(), b->Top()),
                      std::make_pair(i % c.columns * 28, i / c.columns * 28))
                << "button " << i;
        }
    }
}

// An owner that asks for a re-wrap whenever a button comes or goes, as a resize delivered in
// the middle of AddButton or Clear would: the collection is not idle then, and a half-made
// or half-freed list must stay untouched.
class TReWrappingOwner : public vcl::TPanel {
public:
    using vcl::TPanel::TPanel;
    TButtonArray* Buttons = nullptr;
    std::vector<SArrayState> States;

protected:
    void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
        vcl::TPanel::Notification(component, operation);
        if (!Buttons) return;
        States.push_back(Buttons->State());
        Buttons->ReWrapButtons(28);
    }
};

// The search's results: the shown buttons close up in the wrap, the hidden ones take no cell,
// and a change of what is shown is laid out anew at the same width.
TEST_F(GridFixture, HiddenButtonsTakeNoCellAndAChangeOfTheShownOnesIsWrappedAgain) {
    Add(5);
    buttons.ShowOnly({1, 3, 4});
    buttons.ReWrapButtons(56);
    auto at = [&](int i) {
        const vcl::TSpeedButton* b = buttons.Items[static_cast<size_t>(i)];
        return std::make_tuple(b->Visible(), b->Left(), b->Top());
    };
    EXPECT_EQ(at(0), std::make_tuple(false, 0, 0));
    EXPECT_EQ(at(1), std::make_tuple(true, 0, 0));
    EXPECT_EQ(at(3), std::make_tuple(true, 28, 0));
    EXPECT_EQ(at(4), std::make_tuple(true, 0, 28));
    EXPECT_EQ(buttons.LastShown(), buttons.Items[4]);
    buttons.ShowOnly({0});
    buttons.ReWrapButtons(56);
    EXPECT_EQ(buttons.LastShown(), buttons.Items[0]);
    buttons.ShowOnly({});
    EXPECT_EQ(buttons.LastShown(), nullptr);
    buttons.ShowAll();
    buttons.ReWrapButtons(56);
    EXPECT_EQ(at(4), std::make_tuple(true, 0, 56));
}

TEST(ButtonCollection, ReWrapIsANoOpWhileButtonsAreAddedOrFreed) {
    vcl::TOwned<TReWrappingOwner> owner{new TReWrappingOwner(nullptr)};
    TButtonArray buttons{owner.get()};
    owner->Buttons = &buttons;
    for (int i = 0; i < 3; ++i)
        buttons.AddButton(owner.get());
    for (const vcl::TSpeedButton* b : buttons.Items)
        EXPECT_EQ(b->Top(), 0);
    buttons.Clear();
    owner->Buttons = nullptr;
    const std::vector<SArrayState> expected = {asAdding,   asAdding,   asAdding,
                                               asClearing, asClearing, asClearing};
    EXPECT_EQ(owner->States, expected);
}

} // namespace

TEST(ButtonClass, TheCollectionCreatesButtonsOfItsClassAndRefusesAClassThatIsNoSpeedButton) {
    vcl::TOwned<vcl::TPanel> panel{new vcl::TPanel(nullptr)};
    TButtonArray results(panel.get(), &TToolResultButton::StaticClass());
    EXPECT_EQ(results.AddButton(panel.get())->ClassType(), &TToolResultButton::StaticClass());
    EXPECT_THROW(TButtonArray(panel.get(), &vcl::TPanel::StaticClass()), vcl::EAssertionFailed);
}
