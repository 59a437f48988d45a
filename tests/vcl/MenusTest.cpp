#include "Menus.h"
#include "Forms.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace {

struct MenuTest : testing::Test {
    TOwned<TForm> Form{new TForm(nullptr)};
    TMainMenu* Menu = new TMainMenu(Form.get());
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
    view->Insert(tree->MenuIndex(), added);
    EXPECT_EQ(view->IndexOf(added), 1);
    EXPECT_EQ(tree->MenuIndex(), 2);
    EXPECT_EQ(added->GetParentMenu(), Menu);

    added->Free();
    EXPECT_EQ(view->Count(), 2);
    EXPECT_EQ(view->Items(1), tree);
}

TEST_F(MenuTest, FreeingAnItemFreesItsSubItemsAndTheOwnerLetsGo) {
    TMenuItem* file = Item(Menu->Items(), "File");
    Item(file, "Open");
    const int owned = Form->ComponentCount();
    file->Free();
    EXPECT_EQ(Form->ComponentCount(), owned - 2);
    EXPECT_EQ(Menu->Items()->Count(), 0);
}

TEST_F(MenuTest, ItemsCannotHoldThemselvesAndDeleteKeepsTheItem) {
    TMenuItem* a = Item(Menu->Items(), "a");
    TMenuItem* b = Item(a, "b");
    EXPECT_THROW(b->Add(a), EInvalidOperation);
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
    popup->Items()->Items(1)->Click();
    EXPECT_TRUE(popup->PoppedUp());
    popup->Items()->Items(0)->Click();
    EXPECT_FALSE(popup->PoppedUp());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Standard"}));
}
