/*
 * Checks how controls are laid out, moved and resized, and what they inherit from their parents,
 * by building panels on a TForm and comparing exact rectangles. Most tests share a form with a 231
 * x 616 client area and place panels on it through one helper, so the expected numbers follow from
 * that size. The batch tests build equal sets of children on two forms, move one set through
 * TMoveBatch and the other with SetBounds, and then compare bounds and resize counts. Further
 * tests cover hints, fonts, colours, mouse and key input, coordinates and ownership. Event
 * handlers write into local counters and lists, which the checks then read.
 */
#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "MoveBatch.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

using namespace vcl;

namespace {

// A form with a client area of 231 x 616, as a tool window would have.
struct FormFixture : testing::Test {
    // Owns the panels that NewPanel makes, so tests keep plain pointers to them and free a panel
    // themselves only when that is part of the test.
    TOwned<TForm> Form{new TForm(nullptr)};
    void SetUp() override {
        Form->SetClientWidth(231);
        Form->SetClientHeight(616);
    }
    // Sets the bounds before the parent and the alignment last, so the panel joins the layout with
    // its size already known. Unless alignment is disabled, an aligned panel may not keep the
    // rectangle passed here: an alTop one keeps its height but takes the parent's client width.
    TPanel* NewPanel(TWinControl* parent, TAlign align, TRect bounds) {
        auto* p = new TPanel(Form.get());
        p->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        p->SetParent(parent);
        p->SetAlign(align);
        return p;
    }
};

} // namespace

// The client panel is created first but must be laid out last, since it takes what the others
// leave: 616 - 64 - 19 = 533 high. Creation order therefore must not decide the result.
TEST_F(FormFixture, AlignsTopBottomAndClientInTheLibraryOrder) {
    Form->DisableAlign(); // as while a description is read
    TPanel* client = NewPanel(Form.get(), alClient, Bounds(0, 64, 231, 533));
    TPanel* top = NewPanel(Form.get(), alTop, Bounds(0, 0, 231, 64));
    // Both bottom panels start at Top 597, and only their lower edges differ: 597 for this one
    // with height 0, 616 for the status panel. That difference decides which of them is nearer the
    // edge.
    TPanel* memo = NewPanel(Form.get(), alBottom, Bounds(0, 597, 231, 0));
    TPanel* status = NewPanel(Form.get(), alBottom, Bounds(0, 597, 231, 19));
    Form->EnableAlign();
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 231, 64));
    // The lower of two bottom-aligned controls stays nearest the edge.
    EXPECT_EQ(status->BoundsRect(), Bounds(0, 597, 231, 19));
    EXPECT_EQ(memo->BoundsRect(), Bounds(0, 597, 231, 0));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 64, 231, 533));

    // At a height of 400 the status panel moves to 400 - 19 = 381, and the client panel gets 381 -
    // 64 = 317. The two setters each change one dimension, and the checks look only at the final
    // layout.
    Form->SetClientWidth(300);
    Form->SetClientHeight(400);
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 300, 64));
    EXPECT_EQ(status->BoundsRect(), Bounds(0, 381, 300, 19));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 64, 300, 317));

    // A hidden control gives up its strip, so the client panel starts at 0 and grows by 64, from
    // 317 to 381.
    top->Hide();
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 300, 381));
}

// The form grows by 100 across and shrinks by 100 down. The panel anchored left and right gets
// wider, 200 to 300, and keeps 21 pixels to the right edge. The one anchored right and bottom
// moves from (200, 590) to (300, 490) at the same size. The panel with default anchors stays put.
TEST_F(FormFixture, RightAndBottomAnchorsKeepTheirDistance) {
    TPanel* stretch = NewPanel(Form.get(), alNone, Bounds(10, 10, 200, 20));
    stretch->SetAnchors({akLeft, akTop, akRight});
    TPanel* corner = NewPanel(Form.get(), alNone, Bounds(200, 590, 20, 20));
    corner->SetAnchors({akRight, akBottom});
    TPanel* fixed = NewPanel(Form.get(), alNone, Bounds(5, 5, 10, 10));

    Form->SetClientWidth(331);
    Form->SetClientHeight(516);
    EXPECT_EQ(stretch->BoundsRect(), Bounds(10, 10, 300, 20));
    EXPECT_EQ(corner->BoundsRect(), Bounds(300, 490, 20, 20));
    EXPECT_EQ(fixed->BoundsRect(), Bounds(5, 5, 10, 10));
}

// The handler is attached after the panel has been placed, so the first layout is not counted.
// Setting the height or left edge to its present value must not fire it, nor must a change of the
// form's height, because an alTop panel follows only the width.
TEST_F(FormFixture, ResizeFiresOnlyWhenTheSizeReallyChanges) {
    TPanel* panel = NewPanel(Form.get(), alTop, Bounds(0, 0, 231, 49));
    int resizes = 0;
    panel->OnResize = [&](TObject*) { ++resizes; };
    panel->SetHeight(49);
    panel->SetLeft(0);
    Form->SetClientHeight(500); // a top-aligned panel keeps its size
    EXPECT_EQ(resizes, 0);
    panel->SetHeight(133);
    EXPECT_EQ(resizes, 1);
    // The width follows the form from 231 to 200, so a size change that comes from alignment fires
    // the event just as a direct SetHeight does.
    Form->SetClientWidth(200);
    EXPECT_EQ(resizes, 2);
}

TEST_F(FormFixture, BoundsOutOfTheLibraryRangeAreRefusedAndChangeNothing) {
    TPanel* panel = NewPanel(Form.get(), alNone, Bounds(1, 2, 30, 40));
    // The extremes of int show that the range check must come before any sum: INT32_MAX plus a
    // width of 30 would already overflow.
    const int big = INT32_MAX, small = INT32_MIN;
    EXPECT_THROW(panel->SetBounds(big, 2, 30, 40), EInvalidOperation);
    EXPECT_THROW(panel->SetBounds(1, small, 30, 40), EInvalidOperation);
    EXPECT_THROW(panel->SetBounds(1, 2, MaxCoordinate + 1, 40), EInvalidOperation);
    EXPECT_THROW(Form->SetClientWidth(big), EInvalidOperation);
    // MaxCoordinate alone is an allowed size, but as a client height it has the form's frame added
    // to it, which takes the outer height over the limit.
    EXPECT_THROW(Form->SetClientHeight(MaxCoordinate), EInvalidOperation); // with its frame
    EXPECT_THROW(TMoveBatch(Form.get()).Move(*panel, 1, big), EInvalidOperation);
    // Each refused call above must leave the old rectangle whole; a setter that stored the left
    // edge before checking the width would fail here.
    EXPECT_EQ(panel->BoundsRect(), Bounds(1, 2, 30, 40));
    EXPECT_EQ(Form->ClientWidth(), 231);
    // The limits themselves are accepted: the left edge may be as low as -MaxCoordinate and the
    // size as large as MaxCoordinate.
    panel->SetBounds(-MaxCoordinate, 0, MaxCoordinate, MaxCoordinate);
    EXPECT_EQ(panel->Width(), MaxCoordinate);
}

namespace {

// Children of `form` that a batch of moves may meet, each counting its resizes in `resizes`:
// two plain ones (the second holding a plain child of its own), two aligned to the top, one
// stretched by its right anchor, one kept at the bottom-right corner.
std::vector<TControl*> MixedChildren(TForm& form, std::vector<int>& resizes) {
    struct Child {
        TAlign align;
        TAnchors anchors;
        TRect bounds;
        int parent; // index of the parent among the children, or -1 for the form
    };
    // A child's parent has to stand earlier in the table, because it is looked up among the panels
    // already made. The last entry names index 1, so it becomes a child of the 50 x 50 panel, and
    // its bounds count from there.
    const Child children[] = {
        {alNone, {akLeft, akTop}, Bounds(5, 5, 10, 10), -1},
        {alNone, {akLeft, akTop}, Bounds(20, 5, 50, 50), -1},
        {alTop, {akLeft, akTop}, Bounds(0, 0, 231, 20), -1},
        {alTop, {akLeft, akTop}, Bounds(0, 20, 231, 30), -1},
        {alNone, {akLeft, akTop, akRight}, Bounds(10, 100, 200, 20), -1},
        {alNone, {akRight, akBottom}, Bounds(200, 590, 20, 20), -1},
        {alNone, {akLeft, akTop}, Bounds(1, 1, 5, 5), 1},
    };
    // Sized for all children before any handler is attached, since the handlers index into it.
    resizes.assign(std::size(children), 0);
    std::vector<TControl*> made;
    for (const Child& c : children) {
        auto* p = new TPanel(&form);
        p->SetBounds(c.bounds.Left, c.bounds.Top, c.bounds.Width(), c.bounds.Height());
        p->SetParent(c.parent < 0 ? static_cast<TWinControl*>(&form)
                                  : static_cast<TPanel*>(made[static_cast<size_t>(c.parent)]));
        p->SetAnchors(c.anchors);
        p->SetAlign(c.align);
        // The index is captured by value, because made.size() grows with each round, while the
        // counter list is captured by reference and must stay alive as long as a child may still
        // be resized.
        p->OnResize = [&resizes, i = made.size()](TObject*) { ++resizes[i]; };
        made.push_back(p);
    }
    return made;
}

} // namespace

// Two forms of the same size get the same children and the same steps. The expected places are
// whatever SetBounds produces on the second form, so the batch is held to the effect of single
// moves in the same order.
TEST_F(FormFixture, AMoveBatchLeavesEveryChildWhereMovesOneByOneWould) {
    struct Step {
        int child;
        TPoint place;
    };
    // Child 0 is moved twice, so the later place has to win. Child 6 sits inside child 1 and not
    // directly on the batch's form. Children 2 and 3 are aligned to the top, where a move can only
    // change their order.
    const Step steps[] = {
        {0, {40, 300}}, {2, {0, 200}},  {4, {30, 100}}, {5, {100, 100}},
        {6, {2, 3}},    {0, {41, 301}}, {1, {60, 5}},   {3, {9, 9}},
    };
    TOwned<TForm> other{new TForm(nullptr)};
    other->SetClientWidth(231);
    other->SetClientHeight(616);
    std::vector<int> batchResizes, oneByOneResizes;
    const std::vector<TControl*> batched = MixedChildren(*Form, batchResizes);
    const std::vector<TControl*> oneByOne = MixedChildren(*other, oneByOneResizes);
    {
        // The batch lives only in this block, so its destructor has run before any bounds are
        // compared.
        TMoveBatch moves(Form.get());
        for (const Step& s : steps)
            moves.Move(*batched[static_cast<size_t>(s.child)], s.place.X, s.place.Y);
    }
    for (const Step& s : steps) {
        TControl& c = *oneByOne[static_cast<size_t>(s.child)];
        // Passes the present width and height back, so that the step is a pure move, as it is in
        // the batch.
        c.SetBounds(s.place.X, s.place.Y, c.Width(), c.Height());
    }
    const auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        for (size_t i = 0; i < batched.size(); ++i)
            EXPECT_EQ(batched[i]->BoundsRect(), oneByOne[i]->BoundsRect()) << "child " << i;
        EXPECT_EQ(batchResizes, oneByOneResizes);
    };
    expectSame("after the moves");
    // Moving child 2 to Top 200 puts it below child 3, which is 30 high and takes the edge, so
    // child 2 ends at 30. The later move of child 3 to Top 9 leaves it first, as 9 is less than
    // 30.
    EXPECT_EQ(batched[2]->Top(), 30); // the top-aligned pair changed order
    // The anchors keep the distances the moves left.
    for (TForm* form : {Form.get(), other.get()}) {
        form->SetClientWidth(331);
        form->SetClientHeight(516);
    }
    // Child 5 was moved to (100, 100), and its right and bottom anchors must hold from there: 100
    // more width and 100 less height bring it to (200, 0). Anchors still measured from its first
    // place would give (300, 490).
    expectSame("after the form's resize");
    // Child 4 is stretched once, by the wider form. The moves and the change of height must not
    // add to its count.
    EXPECT_EQ(batchResizes[4], 1);
}

TEST_F(FormFixture, ChildrenPlacedInRowsLandWhereOneByOneMovesWould) {
    // Plain children (kept between wraps), then the mixed ones (found every time); a child
    // hidden between two wraps gives up its cell.
    for (const bool mixed : {false, true}) {
        SCOPED_TRACE(mixed ? "mixed children" : "plain children");
        TOwned<TForm> batchForm{new TForm(nullptr)}, oneByOneForm{new TForm(nullptr)};
        std::vector<int> batchResizes, oneByOneResizes;
        // The plain children differ in place and width, so a mixed-up child shows in the
        // comparison. They get no handlers and leave the counter list empty; resize counts are
        // therefore compared in earnest only for the mixed ones.
        const auto children = [&](TForm& form, std::vector<int>& resizes) {
            form.SetClientWidth(231);
            form.SetClientHeight(616);
            if (mixed) return MixedChildren(form, resizes);
            std::vector<TControl*> plain;
            for (int i = 0; i < 7; ++i) {
                plain.push_back(new TPanel(&form));
                plain.back()->SetBounds(i, 2 * i, 10 + i, 10);
                plain.back()->SetParent(&form);
            }
            return plain;
        };
        const std::vector<TControl*> batched = children(*batchForm, batchResizes);
        const std::vector<TControl*> oneByOne = children(*oneByOneForm, oneByOneResizes);
        // One object serves all three wraps, so a list kept from the first must be noticed as out
        // of date once a child has been hidden.
        TShownChildren shown;
        const auto wrapBoth = [&](int columns) {
            TMoveBatch(batchForm.get())
                .MoveInRows(shown.Find(batchForm.get(), batched), columns, 30, 20);
            // Zero columns count as one, which also keeps the modulo and the division below from
            // dividing by zero.
            const int perRow = std::max(columns, 1);
            int cell = 0;
            for (TControl* c : oneByOne) {
                if (!c->Visible()) continue;
                // Cells fill row by row. With 3 columns, cell 4 is column 4 % 3 = 1 and row 4 / 3
                // = 1, so it lies at (30, 20). The place counts from the child's own parent, which
                // for child 6 of the mixed set is child 1.
                c->SetBounds(cell % perRow * 30, cell / perRow * 20, c->Width(), c->Height());
                ++cell;
            }
            for (size_t i = 0; i < batched.size(); ++i)
                EXPECT_EQ(batched[i]->BoundsRect(), oneByOne[i]->BoundsRect())
                    << columns << " columns, child " << i;
            EXPECT_EQ(batchResizes, oneByOneResizes);
        };
        wrapBoth(3);
        // Both forms must hide the same child, or the two layouts would differ for that reason
        // alone. Child 1 then moves up into cell 0.
        batched[0]->Hide();
        oneByOne[0]->Hide();
        wrapBoth(2);
        wrapBoth(0); // one column
    }
}

// With one column and rows MaxCoordinate high, the children are due at Top 0, MaxCoordinate and
// twice that. The second lies exactly on the limit and is still placed; the third is refused and
// keeps its bounds. Children placed before the error are not moved back.
TEST_F(FormFixture, RowsReachingPastTheLibraryRangeStopAtTheFirstChildBeyondIt) {
    const std::vector<TPanel*> panels = {NewPanel(Form.get(), alNone, Bounds(5, 5, 10, 10)),
                                         NewPanel(Form.get(), alNone, Bounds(5, 5, 10, 10)),
                                         NewPanel(Form.get(), alNone, Bounds(5, 5, 10, 10))};
    TShownChildren shown;
    EXPECT_THROW(
        TMoveBatch(Form.get()).MoveInRows(shown.Find(Form.get(), panels), 1, 10, MaxCoordinate),
        EInvalidOperation);
    EXPECT_EQ(panels[1]->Top(), MaxCoordinate);
    EXPECT_EQ(panels[2]->BoundsRect(), Bounds(5, 5, 10, 10));
}

TEST_F(FormFixture, AParentTakesANewLayoutStampWhenAChildMayTakeAnotherPlace) {
    struct Case {
        const char* change;
        // Takes the pointer by reference so that the case which frees the panel can also set it to
        // null for the delete at the end of the round.
        std::function<void(TPanel*&)> act;
        bool newStamp;
    };
    // A new stamp is due when the set of laid-out children or their rules change. Plain moves,
    // sizes and calls that change nothing must keep the old one, or a list kept by stamp would be
    // rebuilt for nothing.
    const Case cases[] = {
        {"hidden", [](TPanel*& p) { p->Hide(); }, true},
        {"aligned", [](TPanel*& p) { p->SetAlign(alTop); }, true},
        {"anchored",
         [](TPanel*& p) {
             p->SetAnchors({akLeft, akTop, akRight});
         },
         true},
        {"gone to another parent", [](TPanel*& p) { p->SetParent(nullptr); }, true},
        {"freed", [](TPanel*& p) { FreeAndNil(p); }, true},
        {"joined", [&](TPanel*&) { NewPanel(Form.get(), alNone, {}); }, true},
        {"moved and sized", [](TPanel*& p) { p->SetBounds(7, 8, 9, 10); }, false},
        {"shown while shown", [](TPanel*& p) { p->Show(); }, false},
        {"disabled", [](TPanel*& p) { p->SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        TPanel* panel = NewPanel(Form.get(), alNone, Bounds(1, 1, 5, 5));
        // Read after the panel has joined, because joining itself changes the stamp.
        const uint64_t before = Form->ChildLayoutStamp();
        c.act(panel);
        EXPECT_EQ(Form->ChildLayoutStamp() != before, c.newStamp) << c.change;
        // Clears the panel away before the next case; after the case that frees it the pointer is
        // null and the delete does nothing.
        delete panel;
    }
}

// The new width of 200 fires the handler, which sets the height to 100. That real change fires it
// a second time, and now the height is already 100, so nothing changes and the chain ends with two
// calls.
TEST_F(FormFixture, AResizeHandlerThatFitsItsOwnHeightEndsAfterOneMoreRound) {
    TPanel* panel = NewPanel(Form.get(), alTop, Bounds(0, 0, 231, 49));
    int resizes = 0;
    panel->OnResize = [&](TObject*) {
        ++resizes;
        panel->SetHeight(panel->Width() / 2);
    };
    Form->SetClientWidth(200);
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 200, 100));
    EXPECT_EQ(resizes, 2);
}

// The size does change here, with the handler already attached, so only the loading state can hold
// the event back.
TEST_F(FormFixture, NoResizeWhileLoading) {
    auto* panel = new TPanel(Form.get());
    int resizes = 0;
    panel->OnResize = [&](TObject*) { ++resizes; };
    panel->SetLoading(true);
    panel->SetBounds(0, 0, 50, 50);
    EXPECT_EQ(resizes, 0);
}

// One row of the table: the first three fields are the steps in order, the last two the child's
// expected ShowHint and ParentShowHint at the end.
struct HintCase {
    bool ParentFlag;
    bool SetOwn; // the child's ShowHint is set to true after it is parented
    bool ParentFlagLater;
    bool Effective;
    bool Following;
};

class HintInheritance : public testing::TestWithParam<HintCase> {};

TEST_P(HintInheritance, ChildFollowsItsParentUntilItsOwnFlagReallyChanges) {
    const HintCase c = GetParam();
    TOwned<TForm> form(new TForm(nullptr));
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetShowHint(c.ParentFlag);
    auto* child = new TPanel(form.get());
    child->SetParent(panel);
    if (c.SetOwn) child->SetShowHint(true);
    panel->SetShowHint(c.ParentFlagLater);
    EXPECT_EQ(child->ShowHint(), c.Effective);
    EXPECT_EQ(child->ParentShowHint(), c.Following);
}

INSTANTIATE_TEST_SUITE_P(Table, HintInheritance,
                         testing::Values(
                             // parent flag, own set, parent later, effective, following
                             HintCase{false, false, true, true, true},
                             HintCase{true, false, false, false, true},
                             // set while the parent's flag is on: no change, still follows
                             HintCase{true, true, false, false, true},
                             // set while it is off: a real change, stops following
                             HintCase{false, true, false, true, false},
                             HintCase{false, true, true, true, false}));

TEST(HintInheritanceDepth, ReachesGrandchildrenAndRejoinsOnParentShowHint) {
    TOwned<TForm> form(new TForm(nullptr));
    auto* outer = new TPanel(form.get());
    outer->SetParent(form.get());
    auto* inner = new TPanel(form.get());
    inner->SetParent(outer);
    auto* leaf = new TPanel(form.get());
    leaf->SetParent(inner);
    outer->SetShowHint(true);
    EXPECT_TRUE(leaf->ShowHint());
    // This is a real change, from an inherited true to false, so inner stops following and shields
    // leaf from the two changes of outer below. Setting ParentShowHint makes inner take outer's
    // true again, and leaf, which followed inner throughout, gets it too.
    inner->SetShowHint(false);
    outer->SetShowHint(false);
    outer->SetShowHint(true);
    EXPECT_FALSE(leaf->ShowHint());
    inner->SetParentShowHint(true);
    EXPECT_TRUE(leaf->ShowHint());
}

TEST_F(FormFixture, ClientToScreenAddsParentsFramesAndTheForm) {
    Form->SetLeft(100);
    Form->SetTop(50);
    TPanel* top = NewPanel(Form.get(), alNone, Bounds(10, 20, 100, 100));
    top->SetBevelOuter(bvRaised); // one pixel of frame
    TPanel* inner = NewPanel(top, alNone, Bounds(5, 6, 30, 30));
    inner->SetBevelOuter(bvNone);
    const TPoint screen = inner->ClientToScreen({0, 30});
    // The sums come to 120 across and 130 down. In them 10 and 20 are the place of top, 1 its
    // bevel, 5 and 6 the place of inner within it, and the last 30 the point's own Y.
    // ScreenToClient must undo exactly this.
    EXPECT_EQ(screen, Point(100 + 4 + 10 + 1 + 5, 50 + 23 + 20 + 1 + 6 + 30));
    EXPECT_EQ(inner->ScreenToClient(screen), Point(0, 30));
}

TEST_F(FormFixture, MouseInputReachesOnlyEnabledVisibleControlsAndAPressAndReleaseClicks) {
    TPanel* panel = NewPanel(Form.get(), alNone, Bounds(0, 0, 50, 50));
    std::vector<std::string> events;
    panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        events.push_back("down");
    };
    panel->OnMouseUp = [&](TObject*, TMouseButton, TShiftState s, int, int) {
        events.push_back(s.Contains(ssShift) ? "up+shift" : "up");
    };
    panel->OnClick = [&](TObject*) { events.push_back("click"); };
    panel->MouseUp(mbLeft, {}, 5, 5); // a release alone is no click
    panel->MouseDown(mbLeft, {}, 5, 5);
    panel->MouseUp(mbLeft, {ssShift}, 5, 5);
    panel->MouseDown(mbLeft, {}, 5, 5);
    // X 80 lies outside the 50 pixel wide panel: the release still reaches OnMouseUp, but no click
    // follows. In the press and release before it, OnMouseUp comes ahead of OnClick.
    panel->MouseUp(mbLeft, {}, 80, 5); // released outside
    panel->SetEnabled(false);
    panel->MouseDown(mbLeft, {}, 5, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"up", "down", "up+shift", "click", "down", "up"}));
}

TEST_F(FormFixture, AKeyReachesOnKeyDownFirstWhichMayTakeItBeforeTheControl) {
    auto* edit = new TEdit(Form.get());
    edit->SetParent(Form.get());
    edit->SetText("ab");
    std::vector<TKey> keys;
    edit->OnKeyDown = [&](TObject*, TKey& key, TShiftState shift) {
        // Adding 1000 notes the shift state in the same list as the key, so one comparison covers
        // both.
        keys.push_back(shift.Contains(ssShift) ? key + 1000 : key);
        // Setting the key to zero takes it from the control. DoKeyDown still returns true, as the
        // key was handled, and the text stays as it was; the backspace is passed on and removes
        // the "b".
        if (key == VK_RETURN) key = 0;
    };
    EXPECT_TRUE(edit->DoKeyDown(VK_RETURN, {ssShift}));
    EXPECT_TRUE(edit->DoKeyDown(VK_RETURN, {}));
    EXPECT_TRUE(edit->DoKeyDown(VK_BACK, {}));
    EXPECT_EQ(edit->Text(), "a");
    // A hidden control refuses the key before the handler sees it, so the list of keys gets no
    // fourth entry.
    edit->SetVisible(false);
    EXPECT_FALSE(edit->DoKeyDown(VK_BACK, {}));
    EXPECT_EQ(keys, (std::vector<TKey>{VK_RETURN + 1000, VK_RETURN, VK_BACK}));
    EXPECT_EQ(edit->Text(), "a");
}

TEST_F(FormFixture, FontAndColourFollowTheParentUntilSetOwn) {
    TPanel* panel = NewPanel(Form.get(), alNone, Bounds(0, 0, 50, 50));
    TPanel* own = NewPanel(panel, alNone, Bounds(0, 0, 5, 5));
    // Changing one attribute detaches the whole font: only the height is set, yet the form's later
    // change of font name no longer arrives either.
    own->Font()->SetHeight(-16);
    own->SetColor(clNavy);
    TPanel* following = NewPanel(panel, alNone, Bounds(0, 0, 5, 5));
    Form->Font()->SetName("Small Fonts");
    Form->SetColor(clWhite);
    EXPECT_EQ(following->Font()->Name(), "Small Fonts");
    EXPECT_EQ(following->Color(), clWhite);
    EXPECT_TRUE(following->ParentFont());
    EXPECT_FALSE(own->ParentFont());
    EXPECT_EQ(own->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(own->Color(), clNavy);
}

// Owner and parent are different ties. The first inner panel is owned by holder and goes with it,
// so its pointer must not be used after Free. The second is owned by the form and only parented by
// holder, so it lives on without a parent.
TEST_F(FormFixture, FreeingAParentFreesWhatItOwnsAndDetachesTheRest) {
    TPanel* holder = NewPanel(Form.get(), alNone, Bounds(0, 0, 50, 50));
    auto* ownedByHolder = new TPanel(holder);
    ownedByHolder->SetParent(holder);
    TPanel* ownedByForm = NewPanel(holder, alNone, Bounds(0, 0, 5, 5));
    holder->Free();
    EXPECT_EQ(ownedByForm->Parent(), nullptr);
    EXPECT_EQ(Form->ControlCount(), 0);
}

// Accepting this would close a loop of parents, and a walk from a control up to its form would not
// end.
TEST_F(FormFixture, AParentCannotBecomeItsOwnChild) {
    TPanel* outer = NewPanel(Form.get(), alNone, Bounds(0, 0, 50, 50));
    TPanel* inner = NewPanel(outer, alNone, Bounds(0, 0, 5, 5));
    EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
}
