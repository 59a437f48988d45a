/*
 * Drives form controls through their setters, through calls that stand for the user such as
 * UserSelect and Click, and through simulated presses, then checks the state and events that
 * result. The tests share a fixture that owns one form and a list of event names; handlers append
 * to that list, so comparing it shows both which events fired and in what order. A recurring point
 * is that a choice made by program updates the control silently while the same choice by the user
 * raises its event. Handlers are therefore attached before the steps whose events are counted.
 */
#include "StdCtrls.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Input.h"
#include "StringList.h"
#include "ValEdit.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;

namespace {

// Googletest builds a new fixture for each test, so every test starts with an unshown form and an
// empty Events.
struct ControlsOnAForm : testing::Test {
    TOwned<TForm> Form{new TForm(nullptr)};
    std::vector<std::string> Events;
    // The form is passed as owner even when another parent is given, so tests hold plain pointers
    // and leave deletion to the form. Parent decides grouping and placement only.
    template <class T> T* Make(TWinControl* parent = nullptr) {
        auto* c = new T(Form.get());
        c->SetParent(parent ? parent : Form.get());
        return c;
    }
    // The name is captured by value because the handler runs long after the argument is gone; the
    // fixture is captured by pointer.
    TNotifyEvent Note(const std::string& name) {
        return [this, name](TObject*) { Events.push_back(name); };
    }
};

} // namespace

TEST_F(ControlsOnAForm, SpeedButtonGroupKeepsOneDownUnlessAllUpIsAllowed) {
    auto* panel = Make<TPanel>();
    auto* selector = Make<TSpeedButton>(panel);
    auto* last = Make<TSpeedButton>(panel);
    auto* elsewhere = Make<TSpeedButton>(); // same group index, other parent
    // All three share index 1, so only the parent can keep elsewhere out of the panel's group.
    for (TSpeedButton* b : {selector, last, elsewhere})
        b->SetGroupIndex(1);
    selector->SetDown(true);
    elsewhere->SetDown(true);
    last->OnClick = Note("last");

    // Pressing last releases selector, its neighbour in the panel, but not elsewhere, whose parent
    // is the form.
    last->Click();
    EXPECT_TRUE(last->Down());
    EXPECT_FALSE(selector->Down());
    EXPECT_TRUE(elsewhere->Down());
    last->Click(); // a down button without AllowAllUp stays down
    last->SetDown(false);
    EXPECT_TRUE(last->Down());
    selector->SetDown(true);
    EXPECT_FALSE(last->Down());
    // Both clicks on last are reported, even the second, which changed nothing; the SetDown calls
    // add no entry.
    EXPECT_EQ(Events, (std::vector<std::string>{"last", "last"}));

    // The only button of group 3: with AllowAllUp the second click releases it, leaving the group
    // with none down.
    auto* toggle = Make<TSpeedButton>(panel);
    toggle->SetGroupIndex(3);
    toggle->SetAllowAllUp(true);
    toggle->Click();
    EXPECT_TRUE(toggle->Down());
    toggle->Click();
    EXPECT_FALSE(toggle->Down());

    auto* plain = Make<TSpeedButton>(panel);
    plain->SetDown(true); // without a group a button never stays down
    plain->Click();
    EXPECT_FALSE(plain->Down());
}

TEST_F(ControlsOnAForm, ComboBoxFiresChangeOnlyForTheUsersChoice) {
    auto* combo = Make<TComboBox>();
    combo->SetStyle(csDropDownList);
    combo->OnChange = Note("change");
    // The list is filled on the first drop, so DropDown must come before SetItemIndex(0), which
    // needs an item to select.
    combo->OnDropDown = [&](TObject*) {
        Events.push_back("dropdown");
        if (combo->Items()->Count() == 0) combo->Items()->SetCommaText("Standard,Additional");
    };
    combo->DropDown();
    EXPECT_TRUE(combo->DroppedDown());
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->Text(), "Standard");
    // The user's choice closes the list and adds the single "change"; SetItemIndex(0) above
    // altered the text without one.
    combo->UserSelect(1);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Text(), "Additional");
    EXPECT_EQ(Events, (std::vector<std::string>{"dropdown", "change"}));
    // With two items the last index is 1, so 2 is refused.
    EXPECT_THROW(combo->SetItemIndex(2), EListError);
    combo->Items()->Clear();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
}

TEST_F(ControlsOnAForm, ItemIndexReadBeforeItsItemsHoldsAfterLoading) {
    auto* combo = Make<TComboBox>();
    combo->SetLoading(true);
    // Index 1 is set while the list is still empty, which loading allows; Loaded runs after the
    // items are in and the index holds.
    combo->SetItemIndex(1);
    combo->Items()->SetCommaText("a,b");
    combo->Loaded();
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(ControlsOnAForm, CheckBoxClicksOnEveryChangeOfCheckedButNotWhileLoading) {
    auto* box = Make<TCheckBox>();
    box->OnClick = Note("click");
    // The first call changes the state and fires, the repeat does not, and the click fires again
    // as it unchecks: two events. The later change under SetLoading adds none.
    box->SetChecked(true);
    box->SetChecked(true);
    box->Click(); // the user's click toggles
    EXPECT_FALSE(box->Checked());
    box->SetLoading(true);
    box->SetChecked(true);
    EXPECT_EQ(Events, (std::vector<std::string>{"click", "click"}));
}

TEST_F(ControlsOnAForm, EditChangesOnEveryNewTextAndListBoxKeepsItsItemsSorted) {
    auto* edit = Make<TEdit>();
    edit->OnChange = Note("change");
    edit->SetText("Data");
    edit->SetText("Data");
    edit->SetText("");
    // Of three SetText calls, "Data" and "" change the text; the repeated "Data" is not counted.
    EXPECT_EQ(Events.size(), 2u);

    auto* list = Make<TListBox>();
    list->SetSorted(true);
    list->Items()->SetCommaText("Zeta,alpha,\"Data Tools\"");
    list->Items()->Add("beta");
    EXPECT_EQ(list->Items()->CommaText(), "alpha,beta,\"Data Tools\",Zeta");
    list->OnClick = Note("click");
    // Index 1 is "beta" in sorted order, not in the order the items were given.
    list->UserSelect(1);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(Events.back(), "click");
}

TEST_F(ControlsOnAForm, ListSelectionStaysOnItsItemAndEndsWithIt) {
    auto* list = Make<TListBox>();
    list->SetSorted(true);
    list->Items()->SetCommaText("b,d,f");
    // Each case starts from b,d,f with d selected at 1. Adding "a" gives a,b,d,f, so the index
    // becomes 2; deleting item 0 gives d,f, so it becomes 0. The list is sorted, so Add places "a"
    // and "e" by value.
    struct Case {
        std::function<void(TStrings&)> change;
        int selected;
    };
    const Case cases[] = {
        {[](TStrings& items) { items.Add("a"); }, 2},   // inserted before it
        {[](TStrings& items) { items.Add("e"); }, 1},   // inserted after it
        {[](TStrings& items) { items.Delete(0); }, 0},  // deleted before it
        {[](TStrings& items) { items.Delete(2); }, 1},  // deleted after it
        {[](TStrings& items) { items.Delete(1); }, -1}, // its own item deleted
        {[](TStrings& items) { items.Clear(); }, -1},
    };
    for (const Case& c : cases) {
        // Refilled each time, since the case before has altered both items and selection.
        list->Items()->SetCommaText("b,d,f");
        list->UserSelect(1);
        c.change(*list->Items());
        EXPECT_EQ(list->ItemIndex(), c.selected) << list->Items()->CommaText();
    }
}

TEST_F(ControlsOnAForm, PageControlShowsOnlyTheActiveSheetInItsDisplayArea) {
    auto* pages = Make<TPageControl>();
    pages->SetBounds(0, 0, 444, 425);
    auto* general = Make<TTabSheet>(pages);
    auto* grouping = Make<TTabSheet>(pages);
    pages->SetActivePage(grouping);
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(grouping->PageIndex(), 1);
    EXPECT_FALSE(general->Visible());
    // The sheet gets the control's size less 8 across (444 to 436) and 31 down (425 to 394).
    EXPECT_EQ(grouping->ClientWidth(), 436);
    EXPECT_EQ(grouping->ClientHeight(), 394);
    pages->OnChange = Note("change");
    pages->UserSelect(0);
    EXPECT_EQ(pages->ActivePage(), general);
    // Freeing the active sheet leaves no active page instead of moving to grouping, and raises no
    // second "change". The general pointer must not be used after this.
    general->Free();
    EXPECT_EQ(pages->ActivePage(), nullptr);
    EXPECT_EQ(Events, (std::vector<std::string>{"change"}));
}

// A row of tabs wider than its control: two arrows at its right end scroll it a tab at a time
// and hide the tabs under them, one that cannot move the row greyed; a press on a tab chooses
// it, and a tab chosen by program is scrolled into view.
TEST_F(ControlsOnAForm, ATabRowWiderThanItsControlScrollsByItsArrowsAndTakesPresses) {
    Form->SetBounds(0, 0, 240, 100);
    auto* tabs = Make<TTabControl>();
    tabs->SetBounds(0, 0, 200, 60);
    tabs->Tabs()->SetCommaText("Standard,Additional,Win32,System,\"Data Access\",Dialogs");
    tabs->OnChange = Note("change");
    Form->Show();
    // Probe points on the two arrows, 24 and 8 pixels in from the right edge: x is 176 and 192 in
    // a control 200 wide.
    const TPoint back{200 - 24, 10}, on{200 - 8, 10};
    const auto firstInView = [&] { return tabs->IndexOfTabAt({4, 10}); };
    // One hit anywhere along the row is enough. A tab lying wholly under the arrows is not found,
    // since IndexOfTabAt gives -1 there.
    const auto inView = [&](int tab) {
        for (int x = 0; x < tabs->Width(); ++x)
            if (tabs->IndexOfTabAt({x, 10}) == tab) return true;
        return false;
    };
    const auto press = [&](TPoint at) { Input().ClickOn(*tabs, at); };
    // The arrows' ink: the black of an arrow that can move the row.
    const auto arrowInk = [&](TPoint at) {
        // Brings the back buffer up to date before its pixels are read; they are in form
        // coordinates, hence the offset by the control's place.
        Form->Update();
        const TRect place = tabs->BoundsOnForm();
        int ink = 0;
        for (int y = at.Y - 5; y < at.Y + 5; ++y)
            for (int x = at.X - 5; x < at.X + 5; ++x)
                ink += Form->BackBuffer().Pixel(place.Left + x, place.Top + y) == clBlack;
        return ink;
    };
    EXPECT_EQ(tabs->IndexOfTabAt(on), -1);
    EXPECT_EQ(tabs->IndexOfTabAt(back), -1);
    EXPECT_EQ(arrowInk(back), 0);
    // An arrow that can move the row counts 16 black pixels in the 10 by 10 square around its
    // point, a greyed one 0.
    EXPECT_EQ(arrowInk(on), 16);

    press(back); // nothing before the first tab
    EXPECT_EQ(firstInView(), 0);
    press(on);
    EXPECT_EQ(firstInView(), 1);
    EXPECT_EQ(arrowInk(back), 16);
    press(back);
    EXPECT_EQ(firstInView(), 0);
    // Scrolling has moved the view only; no tab is chosen yet.
    EXPECT_EQ(tabs->TabIndex(), -1);

    press({4, 10});
    EXPECT_EQ(tabs->TabIndex(), 0);
    // Index 5 is the last of six tabs, so the row must scroll until the first is out of view. No
    // event follows: the only "change" below comes from the press on tab 0.
    tabs->SetTabIndex(5);
    EXPECT_TRUE(inView(5));
    EXPECT_FALSE(inView(0));
    EXPECT_EQ(arrowInk(on), 0); // the last tab is in view: the row goes no further
    const int first = firstInView();
    press(on);
    EXPECT_EQ(firstInView(), first);
    EXPECT_EQ(Events, (std::vector<std::string>{"change"}));

    // Wide enough for every tab, the row shows from the first, without arrows.
    tabs->SetBounds(0, 0, 600, 60);
    // Widening also undoes the scrolling left over from the steps above.
    EXPECT_EQ(firstInView(), 0);
    EXPECT_EQ(arrowInk({600 - 8, 10}), 0);

    // A page control's tabs take presses as well.
    auto* pages = Make<TPageControl>();
    pages->SetBounds(0, 60, 200, 40);
    Make<TTabSheet>(pages)->SetCaption("General");
    auto* grouping = Make<TTabSheet>(pages);
    grouping->SetCaption("Grouping");
    pages->OnChange = Note("page");
    // With these captions x 80 lies on the second tab.
    Input().ClickOn(*pages, {80, 10});
    EXPECT_EQ(pages->ActivePage(), grouping);
    EXPECT_EQ(Events.back(), "page");
}

TEST_F(ControlsOnAForm, ValueListRowsKeepTheirItemPropsAndPickListsGuardTheValue) {
    auto* editor = Make<TValueListEditor>();
    editor->InsertRow("Standard", "");
    editor->InsertRow("Samples", "");
    editor->ItemProps(1)->SetEditStyle(esPickList);
    editor->ItemProps(1)->SetReadOnly(true);
    // "Samples" moves from row 1 to row 0, and its properties must move with it instead of staying
    // with the row number.
    editor->Strings()->Delete(0);
    EXPECT_EQ(editor->ItemProps("Samples")->EditStyle(), esPickList);
    editor->OnGetPickList = [&](TObject*, const std::string& key, TStrings* values) {
        Events.push_back(key);
        values->SetCommaText("Data,Tools");
    };
    // The row is read-only with a pick list, so a value is accepted only if the list holds it:
    // "Tools" is, "Web" raises. The handler is asked on both attempts, hence two "Samples"
    // entries.
    editor->UserSetValue(0, "Tools");
    EXPECT_EQ(editor->Strings()->Values("Samples"), "Tools");
    EXPECT_THROW(editor->UserSetValue(0, "Web"), EInvalidOperation);
    EXPECT_THROW(editor->ItemProps("Web"), EListError);
    EXPECT_EQ(Events, (std::vector<std::string>{"Samples", "Samples"}));
    // A value that is an item of the pick list itself, as the open list chooses it, stays whole
    // while the handler fills the list anew, here with more groups than before.
    std::string groups = "\"The first group of a long name\",\"The second group of a long name\"";
    editor->OnGetPickList = [&groups](TObject*, const std::string&, TStrings* values) {
        values->SetCommaText(groups);
    };
    // Held by reference, not copied, so that UserSetValue receives a string living in the list it
    // refills.
    const std::string& chosen = editor->PickList(0)->Strings(1);
    // The handler sees groups by reference, so its next fill has 66 items instead of 2.
    for (int i = 0; i < 64; ++i)
        groups += ",\"Another group of a long name " + std::to_string(i) + "\"";
    editor->UserSetValue(0, chosen);
    EXPECT_EQ(editor->Strings()->Values("Samples"), "The second group of a long name");

    editor->ColWidths()->SetCommaText("200,230");
    EXPECT_EQ(editor->ColWidth(1), 230);
}

TEST_F(ControlsOnAForm, AButtonClickedByMouseOrKeySetsTheFormsModalResult) {
    auto* ok = Make<TButton>();
    ok->SetBounds(10, 10, 75, 25);
    ok->OnClick = Note("ok");
    // Mouse points are relative to the button, so 5,5 is inside it; press and release together
    // make one click.
    ok->MouseDown(mbLeft, {ssLeft}, 5, 5);
    ok->MouseUp(mbLeft, {}, 5, 5);
    EXPECT_EQ(Form->ModalResult(), mrNone); // no result of its own
    ok->SetModalResult(mrOk);
    // The result tells whether the key was used: Space clicks the button, the left arrow is
    // declined and adds no event.
    EXPECT_TRUE(ok->KeyDown(VK_SPACE, {}));
    EXPECT_EQ(Form->ModalResult(), mrOk);
    EXPECT_FALSE(ok->KeyDown(VK_LEFT, {}));
    EXPECT_EQ(Events, (std::vector<std::string>{"ok", "ok"}));
}

TEST_F(ControlsOnAForm, ARadioButtonCheckedUnchecksTheOthersOfItsParentOnly) {
    auto* panel = Make<TPanel>();
    auto* first = Make<TRadioButton>(panel);
    auto* second = Make<TRadioButton>(panel);
    auto* elsewhere = Make<TRadioButton>();
    elsewhere->SetChecked(true);
    first->OnClick = Note("first");
    second->OnClick = Note("second");
    // Checking second unchecks first without an event for first, so each entry in Events stands
    // for a button becoming checked.
    first->Click();
    second->Click();
    second->Click(); // checked already: no change, no event
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    EXPECT_TRUE(first->KeyDown(VK_SPACE, {}));
    EXPECT_FALSE(second->Checked());
    EXPECT_EQ(Events, (std::vector<std::string>{"first", "second", "first"})); // when checked
}
