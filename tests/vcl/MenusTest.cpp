/*
 * Checks menus as item trees and as painted lists. The first tests build trees through the
 * fixture's Item helper and follow the links between parent, sub-items and owning form as items
 * are inserted, detached or freed. A popup is then clicked entry by entry, and the last tests
 * paint popup lists into a bitmap and compare pixels with positions worked out from the row
 * constants. Menus and items get the form as owner, so a test frees an item only when the freeing
 * itself is being tested.
 */
#include "Menus.h"
#include "Forms.h"
#include "Ink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vcl;

namespace {

struct MenuTest : testing::Test {
    // Members are initialised in the order they are declared, so the form must stand before the
    // menu that takes it as owner.
    TOwned<TForm> Form{new TForm(nullptr)};
    TMainMenu* Menu = new TMainMenu(Form.get());
    // Appends to the parent, so the order of the calls gives the indexes that the tests use later.
    TMenuItem* Item(TMenuItem* parent, const std::string& caption) {
        auto* item = new TMenuItem(Form.get());
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }
};

} // namespace

TEST_F(MenuTest, InsertBeforeAnItemAndFreeingTakesItOut) {
    TMenuItem* view = Item(Menu->Items(), "&View");
    Item(view, "Project Manager");
    TMenuItem* tree = Item(view, "Object TreeView");
    auto* added = new TMenuItem(Form.get());
    // The new item takes index 1, the place of "Object TreeView", which moves on to 2.
    view->Insert(tree->MenuIndex(), added);
    EXPECT_EQ(view->IndexOf(added), 1);
    EXPECT_EQ(tree->MenuIndex(), 2);
    EXPECT_EQ(added->GetParentMenu(), Menu);

    // Freeing must also unlink the item from its parent, or the list would keep a dangling
    // pointer; "Object TreeView" drops back to index 1.
    added->Free();
    EXPECT_EQ(view->Count(), 2);
    EXPECT_EQ(view->Items(1), tree);
}

TEST_F(MenuTest, FreeingAnItemFreesItsSubItemsAndTheOwnerLetsGo) {
    TMenuItem* file = Item(Menu->Items(), "File");
    Item(file, "Open");
    const int owned = Form->ComponentCount();
    file->Free();
    // Two components go: "File" itself and its sub-item "Open", which is freed with it although
    // the form owns both.
    EXPECT_EQ(Form->ComponentCount(), owned - 2);
    EXPECT_EQ(Menu->Items()->Count(), 0);
}

TEST_F(MenuTest, ItemsCannotHoldThemselvesAndDeleteKeepsTheItem) {
    TMenuItem* a = Item(Menu->Items(), "a");
    TMenuItem* b = Item(a, "b");
    // "b" already hangs below "a", so adding "a" to it would close a loop in the tree.
    EXPECT_THROW(b->Add(a), EInvalidOperation);
    // Takes "b" out of the list without freeing it, which is why its parent can still be read
    // afterwards.
    a->Delete(0);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_THROW(a->Items(0), EListError);
}

TEST_F(MenuTest, PopupRecordsItsPointAndAClickChoosesAnEntryAndClosesIt) {
    auto* popup = new TPopupMenu(Form.get());
    TMenuItem* page = Item(popup->Items(), "Standard");
    TMenuItem* off = Item(popup->Items(), "Off");
    off->SetEnabled(false);
    std::vector<std::string> clicks;
    page->OnClick = [&](TObject*) { clicks.push_back("Standard"); };
    off->OnClick = [&](TObject*) { clicks.push_back("Off"); };
    popup->Popup(104, 97);
    EXPECT_TRUE(popup->PoppedUp());
    EXPECT_EQ(popup->PopupPoint(), Point(104, 97));
    // The disabled entry neither runs its handler nor closes the popup; the enabled one clicked
    // next does both.
    popup->Items()->Items(1)->Click();
    EXPECT_TRUE(popup->PoppedUp());
    popup->Items()->Items(0)->Click();
    EXPECT_FALSE(popup->PoppedUp());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Standard"}));
}

TEST_F(MenuTest, APopupListShowsTheDefaultInBoldTheCheckTheSeparatorAndTheSubmenuArrow) {
    auto* popup = new TPopupMenu(Form.get());
    TMenuItem* open = Item(popup->Items(), "Open");
    Item(popup->Items(), "-");
    Item(popup->Items(), "Wrap")->SetChecked(true);
    Item(Item(popup->Items(), "More"), "Inner");
    Item(popup->Items(), "Open");
    // Taken before an item becomes the default, so that the only difference from the second
    // measurement is the bold caption.
    const TPoint plainSize = MenuPopupSize(*popup->Items());
    open->SetDefault(true);
    const TPoint size = MenuPopupSize(*popup->Items());
    EXPECT_GT(size.X, plainSize.X); // measured in bold
    // The height is a 2-pixel frame and a 1-pixel gap at each end, around four rows and one
    // separator. The test stops here if it differs, because the positions below are built on the
    // same sum.
    ASSERT_EQ(size.Y, 2 + 1 + 4 * MenuRowHeight + MenuSeparatorHeight + 1 + 2);
    TBitmap picture;
    picture.SetSize(size.X, size.Y);
    // The highlighted index counts the separator: "More" is item 3 of the list, but row 2 in the
    // table of row tops below.
    PaintMenuPopup(*picture.Canvas(), *popup->Items(), 3);

    // Inside the 2-pixel frame each row starts a pixel down: the check column (18 wide), the
    // caption, the arrow column (18 wide) at the right.
    const int rowTop[] = {3, 3 + MenuRowHeight + MenuSeparatorHeight,
                          3 + 2 * MenuRowHeight + MenuSeparatorHeight,
                          3 + 3 * MenuRowHeight + MenuSeparatorHeight};
    const auto check = [&](int row) { return Bounds(2, rowTop[row], 18, MenuRowHeight); };
    const auto caption = [&](int row) {
        return Rect(20, rowTop[row], size.X - 20, rowTop[row] + MenuRowHeight);
    };
    const auto arrow = [&](int row) { return Bounds(size.X - 20, rowTop[row], 18, MenuRowHeight); };
    // Rows: 0 "Open" (default), 1 "Wrap" (checked), 2 "More" (highlighted, a submenu), 3 "Open".
    EXPECT_GT(Ink(picture, caption(0), clMenu), Ink(picture, caption(3), clMenu));
    // Row 2 is left out because its ground is the highlight colour, so it is measured against that
    // separately.
    for (int row : {0, 1, 3}) {
        EXPECT_EQ(Ink(picture, check(row), clMenu) > 0, row == 1) << row;
        EXPECT_EQ(Ink(picture, arrow(row), clMenu), 0) << row;
    }
    EXPECT_EQ(picture.Pixel(3, rowTop[2] + 1), ColorToRGB(clHighlight));
    EXPECT_GT(Ink(picture, arrow(2), clHighlight), 0);
    EXPECT_EQ(Ink(picture, check(2), clHighlight), 0);
    // The separator: a shadow line over a highlight line, a pixel in from the frame.
    const int line = rowTop[0] + MenuRowHeight + 3;
    for (int x = 3; x < size.X - 3; ++x) {
        ASSERT_EQ(picture.Pixel(x, line), ColorToRGB(clBtnShadow)) << x;
        ASSERT_EQ(picture.Pixel(x, line + 1), ColorToRGB(clBtnHighlight)) << x;
    }
}

TEST_F(MenuTest, APopupListCutShortShowsAWindowOntoItsItemsBetweenArrowRows) {
    auto* popup = new TPopupMenu(Form.get());
    for (int i = 0; i < 30; ++i)
        Item(popup->Items(), "Page " + std::to_string(i));
    const int width = MenuPopupSize(*popup->Items()).X;
    // Counts pixels of exactly the text colour. A greyed arrow still differs from the menu's
    // ground, so only this count tells it from a live one.
    const auto blackIn = [](const TBitmap& picture, const TRect& area) {
        int count = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                count += picture.Pixel(x, y) == ColorToRGB(clMenuText);
        return count;
    };
    // 300 high: arrow rows of 16 inside the frame, 13 whole rows of items between them.
    const TRect up = Bounds(2, 3, width - 4, MenuScrollRowHeight);
    const TRect down = Bounds(2, 300 - 3 - MenuScrollRowHeight, width - 4, MenuScrollRowHeight);
    const int firstRow = 3 + MenuScrollRowHeight;
    // With 30 items and 13 rows the last possible Top is 30 - 13 = 17. The cases are the two ends,
    // where one arrow is dead, and a place between them, where both are live.
    const struct {
        int Top;
        bool UpLive, DownLive;
    } cases[] = {{0, false, true}, {8, true, true}, {17, true, false}};
    for (const auto& c : cases) {
        TBitmap picture;
        picture.SetSize(width, 300);
        PaintMenuPopup(*picture.Canvas(), *popup->Items(), c.Top + 1, 300, c.Top);
        // A live arrow is a black triangle of 7 + 5 + 3 + 1 pixels; a dead one is greyed.
        EXPECT_EQ(blackIn(picture, up), c.UpLive ? 16 : 0) << c.Top;
        EXPECT_EQ(blackIn(picture, down), c.DownLive ? 16 : 0) << c.Top;
        EXPECT_GT(Ink(picture, up, clMenu), 0) << c.Top;
        EXPECT_GT(Ink(picture, down, clMenu), 0) << c.Top;
        // The item at Top fills the first row, the next (highlighted) the second; the room
        // below the thirteenth row is left blank.
        EXPECT_GT(Ink(picture, Bounds(20, firstRow, width - 40, MenuRowHeight), clMenu), 0)
            << c.Top;
        EXPECT_EQ(picture.Pixel(3, firstRow + MenuRowHeight + 1), ColorToRGB(clHighlight));
        EXPECT_EQ(Ink(picture, Rect(2, firstRow + 13 * MenuRowHeight, width - 2, down.Top), clMenu),
                  0)
            << c.Top;
        // There is one place for each item, also for those scrolled out of view, whose rectangles
        // are empty.
        const std::vector<TRect> places = MenuPopupItemRects(*popup->Items(), {width, 300}, c.Top);
        EXPECT_EQ(places[static_cast<size_t>(c.Top)],
                  Bounds(2, firstRow, width - 4, MenuRowHeight));
        // At Top 17 the index Top + 13 would be 30, past the end of the list, so the last item is
        // checked there instead.
        if (c.DownLive)
            EXPECT_TRUE(places[static_cast<size_t>(c.Top + 13)].IsEmpty());
        else
            EXPECT_FALSE(places.back().IsEmpty());
        // At Top 0 there is no item above, and -1 cast to size_t would be a huge index.
        if (c.Top > 0) {
            EXPECT_TRUE(places[static_cast<size_t>(c.Top - 1)].IsEmpty());
        }
    }
}
