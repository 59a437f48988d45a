#include "ApplicationFixture.h"
#include "Ink.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Edges.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Hints.h"
#include "Input.h"
#include "MenuPopup.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "ValEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vcl;

namespace {

// A form at (100, 50) without a frame, so its client coordinates are the screen's less that.
struct InputFixture : ApplicationFixture {
    TOwned<TForm> Form{new TForm(nullptr)};
    std::vector<std::string> Events;

    void SetUp() override {
        ApplicationFixture::SetUp();
        ShowForm();
    }
    void ShowForm() {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(100, 50, 300, 200);
        Form->Show();
    }
    void TearDown() override {
        Form.reset();
        ApplicationFixture::TearDown();
    }
    static TPoint OnForm(int x, int y) { return {100 + x, 50 + y}; }
    // A menu entry whose click is recorded as its caption.
    TMenuItem* Entry(TMenuItem* parent, const std::string& caption) {
        auto* entry = new TMenuItem(Form.get());
        entry->SetCaption(caption);
        entry->OnClick = [this, caption](TObject*) { Events.push_back(caption); };
        parent->Add(entry);
        return entry;
    }

    template <class T> T* Add(TWinControl* parent, TRect bounds, const std::string& name) {
        auto* control = new T(Form.get());
        control->SetName(name);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        control->SetParent(parent);
        return control;
    }
    // Records the mouse events of `control` as "Name down mbLeft 3,4 [ssShift ssLeft]".
    void Record(TControl& control) {
        const std::string name = control.Name();
        auto shift = [](TShiftState s) {
            std::string text;
            for (auto flag : {ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble})
                if (s.Contains(flag)) text += (text.empty() ? "" : " ") + EnumName(flag);
            return "[" + text + "]";
        };
        auto at = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
        control.OnMouseDown = [=, this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            Events.push_back(name + " down " + EnumName(b) + " " + at(x, y) + " " + shift(s));
        };
        control.OnMouseUp = [=, this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            Events.push_back(name + " up " + EnumName(b) + " " + at(x, y) + " " + shift(s));
        };
        control.OnMouseMove = [=, this](TObject*, TShiftState s, int x, int y) {
            Events.push_back(name + " move " + at(x, y) + " " + shift(s));
        };
        control.OnClick = [=, this](TObject*) { Events.push_back(name + " click"); };
        control.OnDblClick = [=, this](TObject*) { Events.push_back(name + " dblclick"); };
    }
    // A handler, of any event's signature, that frees the form.
    auto FreeForm() {
        return [this](auto&&...) { Form.reset(); };
    }
    void PressAndRelease(TPoint screen) {
        Input().MouseDown(Form.get(), screen, mbLeft, {});
        Input().MouseUp(Form.get(), screen, mbLeft, {});
    }
    template <class E> static std::string EnumName(E value) {
        return EnumInfo(value).NameOf(value);
    }
};

// The screen 400 x 300 while it lives.
struct SmallScreen {
    TPoint Was{Screen->Width(), Screen->Height()};
    SmallScreen() { Screen->SetSize(400, 300); }
    ~SmallScreen() { Screen->SetSize(Was.X, Was.Y); }
};

// Tells its enter and leave.
class TTrackedButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    std::vector<std::string>* Log = nullptr;
    void MouseEnter() override { Log->push_back(Name() + " enter"); }
    void MouseLeave() override { Log->push_back(Name() + " leave"); }
};

// Runs `Entered` when the mouse comes over it.
class TEnteredButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    std::function<void()> Entered;
    void MouseEnter() override { Entered(); }
};

} // namespace

TEST_F(InputFixture, HitTestingFindsTheDeepestShowingControlInFront) {
    auto* panel = Add<TPanel>(Form.get(), Bounds(10, 10, 100, 100), "Panel");
    panel->SetBevelOuter(bvRaised); // a one-pixel frame
    auto* back = Add<TSpeedButton>(panel, Bounds(0, 0, 40, 40), "Back");
    auto* front = Add<TSpeedButton>(panel, Bounds(20, 20, 40, 40), "Front");
    auto* hidden = Add<TSpeedButton>(panel, Bounds(60, 60, 20, 20), "Hidden");
    hidden->Hide();
    auto* disabled = Add<TSpeedButton>(panel, Bounds(0, 70, 20, 20), "Disabled");
    disabled->SetEnabled(false);

    const struct {
        TPoint at; // form client coordinates
        TControl* expected;
    } cases[] = {
        {{15, 15}, back},         // panel client (4, 4)
        {{35, 35}, front},        // both buttons: the one in front
        {{75, 75}, panel},        // the hidden button lets the panel have it
        {{15, 85}, panel},        // so does a disabled graphic control
        {{10, 10}, panel},        // the panel's frame
        {{200, 150}, Form.get()}, // nothing there
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControlAtPos(*Form, c.at), c.expected) << c.at.X << "," << c.at.Y;
}

TEST_F(InputFixture, TheMouseEntersLeavesAndStaysCapturedWhileAButtonIsHeld) {
    auto* a = Add<TTrackedButton>(Form.get(), Bounds(0, 0, 50, 50), "A");
    auto* b = Add<TTrackedButton>(Form.get(), Bounds(50, 0, 50, 50), "B");
    a->Log = b->Log = &Events;
    Record(*a);
    Record(*b);
    TInput& input = Input();

    input.MouseMove(Form.get(), OnForm(10, 10), {ssShift});
    input.MouseDown(Form.get(), OnForm(10, 10), mbLeft, {});
    input.MouseMove(Form.get(), OnForm(60, 10), {});
    EXPECT_EQ(input.CaptureControl(), a);
    input.MouseUp(Form.get(), OnForm(60, 10), mbLeft, {});
    EXPECT_EQ(input.CaptureControl(), nullptr);
    input.MouseDown(Form.get(), OnForm(60, 10), mbRight, {ssCtrl, ssAlt});
    input.MouseUp(Form.get(), OnForm(60, 10), mbRight, {ssCtrl, ssAlt});
    input.MouseDown(Form.get(), OnForm(70, 5), mbLeft, {});
    input.MouseUp(Form.get(), OnForm(70, 5), mbLeft, {});
    input.MouseExit(Form.get());

    const std::vector<std::string> expected = {
        "A enter",
        "A move 10,10 [ssShift]",
        "A down mbLeft 10,10 [ssLeft]",
        // The mouse is over B now, but A holds the capture and hears where it went.
        "A leave",
        "B enter",
        "A move 60,10 [ssLeft]",
        // Released outside A: no click.
        "A up mbLeft 60,10 []",
        "B down mbRight 10,10 [ssAlt ssCtrl ssRight]",
        "B up mbRight 10,10 [ssAlt ssCtrl]",
        "B down mbLeft 20,5 [ssLeft]",
        "B up mbLeft 20,5 []",
        "B click",
        "B leave",
    };
    EXPECT_EQ(Events, expected);
    EXPECT_EQ(input.MouseControl(), nullptr);
}

TEST_F(InputFixture, ADoubleClickRunsOnDblClickBeforeItsPressAndNoSecondClick) {
    auto* button = Add<TSpeedButton>(Form.get(), Bounds(0, 0, 50, 50), "Button");
    Record(*button);
    TInput& input = Input();
    input.MouseDown(Form.get(), OnForm(5, 5), mbLeft, {});
    input.MouseUp(Form.get(), OnForm(5, 5), mbLeft, {});
    input.MouseDown(Form.get(), OnForm(5, 5), mbLeft, {}, true);
    input.MouseUp(Form.get(), OnForm(5, 5), mbLeft, {});
    const std::vector<std::string> expected = {"Button down mbLeft 5,5 [ssLeft]",
                                               "Button up mbLeft 5,5 []",
                                               "Button click",
                                               "Button dblclick",
                                               "Button down mbLeft 5,5 [ssLeft ssDouble]",
                                               "Button up mbLeft 5,5 []"};
    EXPECT_EQ(Events, expected);
}

TEST_F(InputFixture, AControlFreedUnderTheMouseOrWhileCapturedIsForgotten) {
    auto* below = Add<TSpeedButton>(Form.get(), Bounds(0, 0, 50, 50), "Below");
    auto* button = Add<TSpeedButton>(Form.get(), Bounds(0, 0, 50, 50), "Button");
    Record(*below);
    TInput& input = Input();
    input.MouseMove(Form.get(), OnForm(5, 5), {});
    input.MouseDown(Form.get(), OnForm(5, 5), mbLeft, {});
    button->Free();
    EXPECT_EQ(input.MouseControl(), nullptr);
    EXPECT_EQ(input.CaptureControl(), nullptr);
    // The release belongs to the press that went to the freed button: nobody hears it.
    input.MouseUp(Form.get(), OnForm(5, 5), mbLeft, {});
    EXPECT_TRUE(Events.empty());
}

TEST_F(InputFixture, TheWheelScrollsTheScrollBoxUnderTheMouse) {
    auto* box = Add<TScrollBox>(Form.get(), Bounds(0, 0, 100, 100), "Box");
    box->SetBorderStyle(bsNone);
    box->SetAutoScroll(false);
    box->VertScrollBar()->SetRange(300);
    auto* inside = Add<TSpeedButton>(box, Bounds(0, 0, 50, 50), "Inside");
    TInput& input = Input();
    input.MouseWheel(Form.get(), OnForm(10, 10), -2, {});
    EXPECT_EQ(box->VertScrollBar()->Position(), 2 * WheelScrollPixels);
    EXPECT_EQ(inside->Top(), -2 * WheelScrollPixels);
    input.MouseWheel(Form.get(), OnForm(10, 10), 5, {});
    EXPECT_EQ(box->VertScrollBar()->Position(), 0);
    input.MouseWheel(Form.get(), OnForm(200, 150), -1, {}); // outside the box
    EXPECT_EQ(box->VertScrollBar()->Position(), 0);
}

TEST_F(InputFixture, AScrollBoxsBarTakesItsWidthFromTheClientAndAPressOnItScrolls) {
    auto* box = Add<TScrollBox>(Form.get(), Bounds(0, 0, 100, 100), "Box");
    box->SetBorderStyle(bsNone);
    box->SetAutoScroll(false);
    auto* top = Add<TPanel>(box, Bounds(0, 0, 100, 30), "Top");
    top->SetAlign(alTop);
    box->VertScrollBar()->SetRange(100);
    EXPECT_EQ(top->Width(), 100);
    // The bar comes with a range past the client height: the aligned child is not under it.
    box->VertScrollBar()->SetRange(400);
    EXPECT_EQ(box->ClientWidth(), 100 - ScrollBarWidth);
    EXPECT_EQ(top->Width(), 100 - ScrollBarWidth);
    const auto press = [&](int y) {
        Input().MouseDown(Form.get(), OnForm(100 - 8, y), mbLeft, {});
        Input().MouseUp(Form.get(), OnForm(100 - 8, y), mbLeft, {});
        return box->VertScrollBar()->Position();
    };
    EXPECT_EQ(press(100 - 5), TScrollBox::ScrollLinePixels);  // the down arrow
    EXPECT_EQ(press(60), TScrollBox::ScrollLinePixels + 100); // the track below the thumb
    EXPECT_EQ(press(5), 100);                                 // the up arrow
    EXPECT_EQ(press(20), 0);                                  // the track above the thumb
    box->VertScrollBar()->SetVisible(false);
    EXPECT_EQ(top->Width(), 100);
}

// The lines a 100-pixel memo shows.
int MemoPage() {
    TBitmap measure;
    return 100 / measure.Canvas()->TextHeight("Wg");
}

TEST_F(InputFixture, AScrollBarsThumbFollowsTheMouseWhileTheButtonIsHeld) {
    // Each control 100 x 100 at the form's origin, its bar at the right; `position` reads how far
    // it is scrolled, whose last value is `last`.
    struct Case {
        const char* What;
        std::function<TControl*(InputFixture&)> Make;
        TRect Bar;
        int Range, Page;
        std::function<int(TControl*)> Position;
    };
    const std::vector<Case> cases = {
        {"scroll box",
         [](InputFixture& f) {
             auto* box = f.Add<TScrollBox>(f.Form.get(), Bounds(0, 0, 100, 100), "Box");
             box->SetBorderStyle(bsNone);
             box->SetAutoScroll(false);
             box->VertScrollBar()->SetRange(400);
             return box;
         },
         Rect(84, 0, 100, 100), 400, 100,
         [](TControl* c) { return static_cast<TScrollBox*>(c)->VertScrollBar()->Position(); }},
        {"value list",
         [](InputFixture& f) {
             auto* editor = f.Add<TValueListEditor>(f.Form.get(), Bounds(0, 0, 100, 100), "List");
             for (int i = 0; i < 12; ++i)
                 editor->InsertRow("K" + std::to_string(i), "");
             return editor;
         },
         Rect(82, 2, 98, 98), 12, 4,
         [](TControl* c) { return static_cast<TValueListEditor*>(c)->TopRow(); }},
        {"list box",
         [](InputFixture& f) {
             auto* list = f.Add<TListBox>(f.Form.get(), Bounds(0, 0, 100, 100), "List");
             list->SetBorderStyle(bsNone);
             list->SetItemHeight(10);
             for (int i = 0; i < 30; ++i)
                 list->Items()->Add("Group " + std::to_string(i));
             return list;
         },
         Rect(84, 0, 100, 100), 30, 10,
         [](TControl* c) { return static_cast<TListBox*>(c)->TopIndex(); }},
        {"memo",
         [](InputFixture& f) {
             auto* memo = f.Add<TMemo>(f.Form.get(), Bounds(0, 0, 100, 100), "Memo");
             memo->SetBorderStyle(bsNone);
             memo->SetScrollBars(ssVertical);
             for (int i = 0; i < 40; ++i)
                 memo->Lines()->Add("Line");
             memo->SetFocus();
             Input().KeyDown(f.Form.get(), VK_HOME, {}); // from the first line
             return memo;
         },
         Rect(84, 0, 100, 100), 40, MemoPage(),
         [](TControl* c) { return static_cast<TMemo*>(c)->TopLine(); }},
    };
    for (const Case& c : cases) {
        TControl* control = c.Make(*this);
        TInput& input = Input();
        const TRect thumb = VerticalScrollThumb(c.Bar, 0, c.Range, c.Page);
        const int travel = c.Bar.Height() - 2 * c.Bar.Width() - thumb.Height();
        const int x = c.Bar.Left + 8, y = (thumb.Top + thumb.Bottom) / 2;
        input.MouseDown(Form.get(), OnForm(x, y), mbLeft, {});
        EXPECT_EQ(c.Position(control), 0) << c.What; // a press on the thumb scrolls nothing
        input.MouseMove(Form.get(), OnForm(x, y + travel), {});
        EXPECT_EQ(c.Position(control), c.Range - c.Page) << c.What;
        input.MouseMove(Form.get(), OnForm(x + 50, y + travel / 2), {}); // off the bar too
        EXPECT_GT(c.Position(control), 0) << c.What;
        EXPECT_LT(c.Position(control), c.Range - c.Page) << c.What;
        input.MouseMove(Form.get(), OnForm(x, y - 40), {});
        EXPECT_EQ(c.Position(control), 0) << c.What;
        input.MouseUp(Form.get(), OnForm(x, y - 40), mbLeft, {});
        input.MouseMove(Form.get(), OnForm(x, y + travel), {});
        EXPECT_EQ(c.Position(control), 0) << c.What; // let go: it stays
        control->Free();
    }
}

TEST_F(InputFixture, AFocusedControlFreedTakesTheFocusWithIt) {
    auto* panel = Add<TPanel>(Form.get(), Bounds(0, 0, 100, 100), "Panel");
    auto* inner = Add<TEdit>(panel, Bounds(0, 0, 50, 20), "Inner");
    auto* edit = Add<TEdit>(Form.get(), Bounds(0, 120, 50, 20), "Edit");
    auto* other = Add<TEdit>(Form.get(), Bounds(0, 150, 50, 20), "Other");
    edit->SetFocus();
    edit->Free();
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    other->SetFocus(); // no trace of the freed one is touched
    EXPECT_EQ(Form->ActiveControl(), other);
    inner->SetFocus();
    panel->Free(); // and the one inside a freed parent
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    other->SetFocus();
    EXPECT_EQ(Form->ActiveControl(), other);
}

TEST_F(InputFixture, TabMovesTheFocusInTabOrderThroughContainers) {
    auto* edit = Add<TEdit>(Form.get(), Bounds(0, 0, 50, 20), "Edit");
    auto* group = Add<TPanel>(Form.get(), Bounds(0, 30, 100, 100), "Group");
    auto* second = Add<TCheckBox>(group, Bounds(0, 30, 50, 20), "Second");
    auto* first = Add<TCheckBox>(group, Bounds(0, 0, 50, 20), "First");
    auto* off = Add<TCheckBox>(group, Bounds(0, 60, 50, 20), "Off");
    off->SetEnabled(false);
    edit->SetTabOrder(1);
    group->SetTabOrder(0);
    first->SetTabOrder(0);
    second->SetTabOrder(1);
    EXPECT_EQ(TabOrderList(*Form), (std::vector<TWinControl*>{first, second, edit}));

    TInput& input = Input();
    std::vector<TWinControl*> visited;
    for (int i = 0; i < 4; ++i) {
        input.KeyDown(Form.get(), VK_TAB, {});
        visited.push_back(Form->ActiveControl());
    }
    EXPECT_EQ(visited, (std::vector<TWinControl*>{first, second, edit, first}));
    input.KeyDown(Form.get(), VK_TAB, {ssShift});
    EXPECT_EQ(Form->ActiveControl(), edit);
    // A press on a control that takes the focus gives it the focus.
    input.MouseDown(Form.get(), OnForm(5, 65), mbLeft, {});
    input.MouseUp(Form.get(), OnForm(5, 65), mbLeft, {});
    EXPECT_EQ(Form->ActiveControl(), second);
    EXPECT_TRUE(second->Checked());
    input.KeyDown(Form.get(), VK_SPACE, {});
    EXPECT_FALSE(second->Checked());
}

TEST_F(InputFixture, TypingEditsAtTheCaret) {
    auto* edit = Add<TEdit>(Form.get(), Bounds(0, 0, 50, 20), "Edit");
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetFocus();
    TInput& input = Input();
    input.KeyPress(Form.get(), "Tols");
    input.KeyDown(Form.get(), VK_LEFT, {});
    input.KeyDown(Form.get(), VK_LEFT, {});
    input.KeyPress(Form.get(), "o");
    input.KeyDown(Form.get(), VK_END, {});
    input.KeyDown(Form.get(), VK_BACK, {});
    input.KeyPress(Form.get(), "ä");
    input.KeyDown(Form.get(), VK_LEFT, {}); // over both bytes of the ä
    input.KeyDown(Form.get(), VK_DELETE, {});
    input.KeyDown(Form.get(), VK_HOME, {});
    input.KeyDown(Form.get(), VK_DELETE, {});
    EXPECT_EQ(edit->Text(), "ool");
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(changes, 6);
    edit->SetReadOnly(true);
    input.KeyPress(Form.get(), "x");
    input.KeyDown(Form.get(), VK_DELETE, {});
    EXPECT_EQ(edit->Text(), "ool");
}

TEST_F(InputFixture, AFocusedEditShowsItsCaretWhereTypingGoes) {
    // The text starts 3 pixels in, inside the 2-pixel edge; a space first keeps column 3 clear
    // of the glyphs.
    auto* edit = Add<TEdit>(Form.get(), Bounds(0, 0, 80, 21), "Edit");
    edit->SetText(" i");
    const TBitmap& picture = Form->BackBuffer();
    const auto column = [&](int x) {
        Form->Update();
        return Ink(picture, Rect(x, 3, x + 1, 17), clWindow);
    };
    TBitmap measure;
    measure.Canvas()->Font()->Assign(edit->Font());
    const int end = 3 + measure.Canvas()->TextWidth(" i");
    EXPECT_EQ(column(3), 0);
    EXPECT_EQ(column(end), 0); // no caret without the focus
    edit->SetFocus();
    EXPECT_EQ(column(3), 0);
    EXPECT_GE(column(end), 10);
    Input().KeyDown(Form.get(), VK_HOME, {});
    EXPECT_GE(column(3), 10);
    EXPECT_EQ(column(end), 0);
}

TEST_F(InputFixture, AltAndACaptionsAccessKeyClickItsControl) {
    auto* edit = Add<TEdit>(Form.get(), Bounds(0, 0, 50, 20), "Edit");
    auto* add = Add<TSpeedButton>(Form.get(), Bounds(0, 30, 50, 20), "Add");
    add->SetCaption("&Add");
    auto* off = Add<TSpeedButton>(Form.get(), Bounds(0, 60, 50, 20), "Off");
    off->SetCaption("&Off");
    off->SetEnabled(false);
    auto* group = Add<TPanel>(Form.get(), Bounds(100, 0, 100, 100), "Group");
    auto* box = Add<TCheckBox>(group, Bounds(0, 0, 90, 20), "Box");
    box->SetCaption("Say &&more &Now");
    for (TControl* c : std::initializer_list<TControl*>{add, off, box})
        Record(*c);
    edit->SetFocus();
    TInput& input = Input();
    for (TKey key : {TKey('A'), TKey('O'), TKey('M'), TKey('N')})
        input.KeyDown(Form.get(), key, {ssAlt});
    input.KeyDown(Form.get(), 'A', {}); // without Alt: the focused control's key
    EXPECT_EQ(Events, (std::vector<std::string>{"Add click", "Box click"}));
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(Form->ActiveControl(), box);
}

TEST_F(InputFixture, AMemoScrollsBackByWheelScrollBarAndKeysAndANewLineScrollsToTheEnd) {
    auto* memo = Add<TMemo>(Form.get(), Bounds(0, 0, 200, 100), "Memo");
    memo->SetBorderStyle(bsNone);
    memo->SetScrollBars(ssVertical);
    for (int i = 0; i < 40; ++i)
        memo->Lines()->Add("Line " + std::to_string(i));
    TBitmap measure;
    measure.Canvas()->Font()->Assign(memo->Font());
    const int page = 100 / measure.Canvas()->TextHeight("Wg");
    const int last = 40 - page;
    EXPECT_EQ(memo->TopLine(), last); // the newest lines in view
    TInput& input = Input();
    const auto press = [&](int y) {
        input.MouseDown(Form.get(), OnForm(200 - 8, y), mbLeft, {});
        input.MouseUp(Form.get(), OnForm(200 - 8, y), mbLeft, {});
    };
    input.MouseWheel(Form.get(), OnForm(50, 50), 2, {});
    EXPECT_EQ(memo->TopLine(), last - 2 * WheelScrollRows);
    press(5); // the up arrow
    EXPECT_EQ(memo->TopLine(), last - 2 * WheelScrollRows - 1);
    press(100 - 5); // the down arrow
    EXPECT_EQ(memo->TopLine(), last - 2 * WheelScrollRows);
    memo->SetFocus();
    input.KeyDown(Form.get(), VK_HOME, {});
    EXPECT_EQ(memo->TopLine(), 0);
    input.KeyDown(Form.get(), VK_NEXT, {});
    EXPECT_EQ(memo->TopLine(), page);
    input.MouseWheel(Form.get(), OnForm(50, 50), -100, {});
    EXPECT_EQ(memo->TopLine(), last);
    input.KeyDown(Form.get(), VK_UP, {});
    memo->Lines()->Add("Newest");
    EXPECT_EQ(memo->TopLine(), last + 1);
}

TEST_F(InputFixture, ListBoxChoosesByPressAndByKeys) {
    auto* list = Add<TListBox>(Form.get(), Bounds(0, 0, 100, 100), "List");
    list->SetBorderStyle(bsNone);
    list->Items()->SetText("a\nb\nc\nd\n");
    std::vector<int> chosen;
    list->OnClick = [&](TObject*) { chosen.push_back(list->ItemIndex()); };
    TInput& input = Input();
    input.MouseDown(Form.get(), OnForm(5, 2 * 13 + 3), mbLeft, {});
    input.MouseUp(Form.get(), OnForm(5, 2 * 13 + 3), mbLeft, {});
    EXPECT_TRUE(list->Focused());
    for (TKey key : {VK_UP, VK_END, VK_DOWN, VK_HOME, VK_UP})
        input.KeyDown(Form.get(), key, {});
    // Keys that move nowhere choose nothing again.
    EXPECT_EQ(chosen, (std::vector<int>{2, 1, 3, 0}));
}

TEST_F(InputFixture, AListBoxLongerThanItsHeightScrollsTheChosenItemIntoView) {
    // Ten rows of 10 pixels in view, thirty items: the last ones are reached.
    auto* list = Add<TListBox>(Form.get(), Bounds(0, 0, 100, 100), "List");
    list->SetBorderStyle(bsNone);
    list->SetItemHeight(10);
    for (int i = 0; i < 30; ++i)
        list->Items()->Add("Group " + std::to_string(i));
    TInput& input = Input();
    list->SetFocus();
    input.KeyDown(Form.get(), VK_END, {});
    EXPECT_EQ(list->ItemIndex(), 29);
    EXPECT_EQ(list->TopIndex(), 20);
    input.MouseWheel(Form.get(), OnForm(50, 50), 2, {});
    EXPECT_EQ(list->TopIndex(), 20 - 2 * WheelScrollRows);
    // A press chooses the item at the scrolled place; the bar's column is not an item's.
    input.MouseDown(Form.get(), OnForm(20, 5), mbLeft, {});
    input.MouseUp(Form.get(), OnForm(20, 5), mbLeft, {});
    EXPECT_EQ(list->ItemIndex(), 14);
    input.MouseDown(Form.get(), OnForm(92, 5), mbLeft, {}); // the up arrow
    input.MouseUp(Form.get(), OnForm(92, 5), mbLeft, {});
    EXPECT_EQ(list->ItemIndex(), 14);
    EXPECT_EQ(list->TopIndex(), 13);
    input.KeyDown(Form.get(), VK_HOME, {});
    EXPECT_EQ(list->TopIndex(), 0);
}

TEST_F(InputFixture, ComboListOpensHighlightsChoosesAndClosesWithEscape) {
    auto* combo = Add<TComboBox>(Form.get(), Bounds(10, 10, 120, 21), "Combo");
    combo->SetStyle(csDropDownList);
    combo->Items()->SetText("Standard\nAdditional\nWin32\n");
    combo->SetItemIndex(0);
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    TInput& input = Input();

    input.MouseDown(Form.get(), OnForm(20, 15), mbLeft, {});
    input.MouseUp(Form.get(), OnForm(20, 15), mbLeft, {});
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_EQ(combo->PopupBounds(), Bounds(110, 81, 120, 3 * 13 + 2));
    EXPECT_EQ(input.Popups(), std::vector<TPopup*>{combo});
    // The list lies over nothing of the form: the mouse over it moves the highlight only.
    input.MouseMove(Form.get(), {115, 81 + 1 + 13 + 5}, {});
    EXPECT_EQ(combo->DropIndex(), 1);
    input.MouseDown(Form.get(), {115, 81 + 1 + 2 * 13 + 5}, mbLeft, {});
    input.MouseUp(Form.get(), {115, 81 + 1 + 2 * 13 + 5}, mbLeft, {});
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Text(), "Win32");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(input.Popups().empty());

    // The keys: Down moves the highlight, Escape closes without a choice.
    input.KeyDown(Form.get(), VK_DOWN, {ssAlt});
    input.KeyDown(Form.get(), VK_UP, {});
    EXPECT_EQ(combo->DropIndex(), 1);
    input.KeyDown(Form.get(), VK_ESCAPE, {});
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(changes, 1);
    // Enter chooses; on the closed box the arrows choose at once.
    input.KeyDown(Form.get(), VK_DOWN, {ssAlt});
    input.KeyDown(Form.get(), VK_HOME, {});
    input.KeyDown(Form.get(), VK_RETURN, {});
    EXPECT_EQ(combo->ItemIndex(), 0);
    input.KeyDown(Form.get(), VK_DOWN, {});
    EXPECT_EQ(combo->Text(), "Additional");
    EXPECT_EQ(changes, 3);
    // A press elsewhere closes the list; a press on the field of the open list only closes it,
    // by the mouse or by a script's click.
    combo->DropDown();
    input.MouseDown(Form.get(), OnForm(250, 150), mbLeft, {});
    EXPECT_FALSE(combo->DroppedDown());
    input.MouseUp(Form.get(), OnForm(250, 150), mbLeft, {});
    PressAndRelease(OnForm(20, 15));
    ASSERT_TRUE(combo->DroppedDown());
    PressAndRelease(OnForm(125, 15));
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_TRUE(input.Popups().empty());
    input.ClickOn(*combo, {5, 5});
    ASSERT_TRUE(combo->DroppedDown());
    input.ClickOn(*combo, {5, 5});
    EXPECT_FALSE(combo->DroppedDown());
}

TEST_F(InputFixture, AFirstLetterTypedInAComboChoosesTheNextItemStartingWithIt) {
    auto* combo = Add<TComboBox>(Form.get(), Bounds(10, 10, 120, 21), "Combo");
    combo->SetStyle(csDropDownList);
    combo->Items()->SetText(
        "Standard\nSamples\nAdditional\nData Access\nData Controls\ndbExpress\n");
    combo->SetItemIndex(0);
    std::vector<std::string> changes;
    combo->OnChange = [&](TObject*) { changes.push_back(combo->Text()); };
    combo->SetFocus();
    TInput& input = Input();
    const std::vector<std::pair<TKey, TShiftState>> keys = {{'S', {}},
                                                            {'S', {}},
                                                            {'D', {}},
                                                            {'D', {}},
                                                            {'D', {}},
                                                            {'D', {}},
                                                            {'X', {}} /* no item */,
                                                            {'A', {ssAlt}} /* an access key */};
    for (const auto& [key, shift] : keys)
        input.KeyDown(Form.get(), key, shift);
    EXPECT_EQ(changes, (std::vector<std::string>{"Samples", "Standard", "Data Access",
                                                 "Data Controls", "dbExpress", "Data Access"}));
    // In the open list a letter moves the highlight; Enter chooses it.
    combo->DropDown();
    input.KeyDown(Form.get(), 'A', {});
    EXPECT_EQ(combo->DropIndex(), 2);
    input.KeyDown(Form.get(), VK_RETURN, {});
    EXPECT_EQ(combo->Text(), "Additional");
}

TEST_F(InputFixture, ComboListScrollsToKeepTheHighlightInViewAndClicksAtTheScrolledPlace) {
    auto* combo = Add<TComboBox>(Form.get(), Bounds(10, 10, 120, 21), "Combo");
    combo->SetStyle(csDropDownList);
    for (int i = 0; i < 20; ++i)
        combo->Items()->Add("Page" + std::to_string(i));
    combo->SetDropDownCount(8);
    combo->SetItemIndex(15);
    TInput& input = Input();
    // The point over the row `row` of the open list, and over its scroll bar.
    auto row = [](int r) { return TPoint{115, 81 + 1 + r * 13 + 5}; };
    const int barX = 110 + 120 - 1 - ScrollBarWidth / 2;

    combo->DropDown();
    EXPECT_EQ(combo->PopupBounds(), Bounds(110, 81, 120, 8 * 13 + 2));
    // Opening shows the chosen item in the bottom row.
    EXPECT_EQ(combo->DropTopIndex(), 8);
    struct Step {
        TKey key;
        int index, top;
    } steps[] = {{VK_DOWN, 16, 9}, {VK_END, 19, 12}, {VK_PRIOR, 11, 11}, {VK_UP, 10, 10},
                 {VK_HOME, 0, 0},  {VK_NEXT, 8, 1},  {VK_DOWN, 9, 2}};
    for (const Step& step : steps) {
        input.KeyDown(Form.get(), step.key, {});
        EXPECT_EQ(combo->DropIndex(), step.index) << step.key;
        EXPECT_EQ(combo->DropTopIndex(), step.top) << step.key;
    }
    // The wheel scrolls three rows a notch, as far as the ends, and leaves the highlight.
    input.MouseWheel(Form.get(), row(0), -2, {});
    EXPECT_EQ(combo->DropTopIndex(), 8);
    input.MouseWheel(Form.get(), row(0), -5, {});
    EXPECT_EQ(combo->DropTopIndex(), 12);
    input.MouseWheel(Form.get(), row(0), 1, {});
    EXPECT_EQ(combo->DropTopIndex(), 9);
    EXPECT_EQ(combo->DropIndex(), 9);
    // The scroll bar's arrows scroll a row and its track a page; clicks on it choose nothing.
    for (TPoint p : {TPoint{barX, 82}, TPoint{barX, 81 + 8 * 13}, TPoint{barX, 81 + 8 * 13}}) {
        input.MouseDown(Form.get(), p, mbLeft, {});
        input.MouseUp(Form.get(), p, mbLeft, {});
    }
    EXPECT_EQ(combo->DropTopIndex(), 10);
    input.MouseDown(Form.get(), TPoint{barX, 81 + 1 + ScrollBarWidth + 2}, mbLeft, {});
    input.MouseUp(Form.get(), TPoint{barX, 81 + 1 + ScrollBarWidth + 2}, mbLeft, {});
    EXPECT_EQ(combo->DropTopIndex(), 2);
    ASSERT_TRUE(combo->DroppedDown());
    // The mouse and a click reach the item in that row at the scrolled place.
    input.MouseMove(Form.get(), row(3), {});
    EXPECT_EQ(combo->DropIndex(), 5);
    input.MouseDown(Form.get(), row(4), mbLeft, {});
    input.MouseUp(Form.get(), row(4), mbLeft, {});
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Text(), "Page6");
}

TEST_F(InputFixture, AModalFormRefusesInputToTheOtherForms) {
    auto* button = Add<TSpeedButton>(Form.get(), Bounds(0, 0, 50, 50), "Button");
    Record(*button);
    TOwned<TForm> dialog{new TForm(nullptr)};
    dialog->SetBorderStyle(bsNone);
    dialog->SetBounds(400, 400, 100, 100);
    auto* ok = new TSpeedButton(dialog.get());
    ok->SetBounds(0, 0, 50, 50);
    ok->SetParent(dialog.get());
    ok->OnClick = [&](TObject*) { dialog->SetModalResult(mrOk); };
    TInput& input = Input();
    int step = 0;
    App().OnIdle = [&] {
        switch (step++) {
        case 0:
            input.MouseDown(Form.get(), OnForm(5, 5), mbLeft, {});
            input.MouseUp(Form.get(), OnForm(5, 5), mbLeft, {});
            input.MouseMove(Form.get(), OnForm(5, 5), {});
            input.MouseDown(dialog.get(), {410, 410}, mbLeft, {});
            input.MouseUp(dialog.get(), {410, 410}, mbLeft, {});
            return true;
        default:
            return false;
        }
    };
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(Events.empty());
}

TEST_F(InputFixture, AHintShowsAfterThePauseAndHidesAfterTheHidePauseOrOnLeaving) {
    auto* panel = Add<TPanel>(Form.get(), Bounds(0, 0, 200, 100), "Panel");
    panel->SetShowHint(true);
    auto* a = Add<TSpeedButton>(panel, Bounds(0, 0, 50, 50), "A");
    a->SetHint("TButton|The long text");
    auto* b = Add<TSpeedButton>(panel, Bounds(50, 0, 50, 50), "B");
    b->SetHint("TLabel");
    auto* silent = Add<TSpeedButton>(Form.get(), Bounds(0, 150, 50, 50), "Silent");
    silent->SetHint("no show");
    TInput& input = Input();
    auto shown = [&] {
        const THintWindow* hint = input.HintWindow();
        return hint && hint->Visible() ? hint->Caption() : std::string("(none)");
    };

    input.MouseMove(Form.get(), OnForm(10, 10), {});
    App().AdvanceTime(App().HintPause() - 1);
    EXPECT_EQ(shown(), "(none)");
    App().AdvanceTime(1);
    EXPECT_EQ(shown(), "TButton");
    EXPECT_EQ(input.HintWindow()->BoundsRect().Left, 110);
    EXPECT_EQ(input.HintWindow()->BoundsRect().Top, 80);
    // While one is up, the next control's hint follows after the short pause.
    input.MouseMove(Form.get(), OnForm(60, 10), {});
    EXPECT_EQ(shown(), "(none)");
    App().AdvanceTime(App().HintShortPause());
    EXPECT_EQ(shown(), "TLabel");
    App().AdvanceTime(App().HintHidePause());
    EXPECT_EQ(shown(), "(none)");
    // A control that does not show hints shows none; a press cancels a pending one.
    input.MouseMove(Form.get(), OnForm(10, 160), {});
    App().AdvanceTime(App().HintPause());
    EXPECT_EQ(shown(), "(none)");
    input.MouseMove(Form.get(), OnForm(10, 10), {});
    input.MouseDown(Form.get(), OnForm(10, 10), mbLeft, {});
    input.MouseUp(Form.get(), OnForm(10, 10), mbLeft, {});
    App().AdvanceTime(App().HintPause());
    EXPECT_EQ(shown(), "(none)");
    // Leaving the window hides it.
    input.MouseMove(Form.get(), OnForm(60, 10), {});
    App().AdvanceTime(App().HintPause());
    EXPECT_EQ(shown(), "TLabel");
    input.MouseExit(Form.get());
    EXPECT_EQ(shown(), "(none)");
}

TEST_F(InputFixture, AHintNearTheScreensEdgesStaysOnTheScreenClearOfThePointer) {
    const SmallScreen small;
    Form->SetBounds(200, 150, 200, 150);
    auto* button = Add<TSpeedButton>(Form.get(), Bounds(150, 100, 50, 50), "Button");
    button->SetHint("A hint wider than the room left of the pointer");
    button->SetShowHint(true);
    TInput& input = Input();
    const TPoint pointer{390, 290};
    input.MouseMove(Form.get(), pointer, {});
    App().AdvanceTime(App().HintPause());
    const THintWindow* hint = input.HintWindow();
    ASSERT_TRUE(hint && hint->Visible());
    const TRect r = hint->BoundsRect();
    EXPECT_EQ(r.Right, 400);
    EXPECT_EQ(r.Bottom, pointer.Y); // above the pointer
    EXPECT_GE(r.Left, 0);
}

TEST_F(InputFixture, APopupMenuOpensItsLevelsByMouseAndKeysAndChoosesAnEntry) {
    auto* menu = new TPopupMenu(Form.get());
    Entry(Entry(menu->Items(), "Other"), "Standard");
    Entry(menu->Items(), "-");
    TMenuItem* tools = Entry(menu->Items(), "Tools");
    Entry(tools, "Additional");
    Entry(tools, "Win32");
    Entry(menu->Items(), "Off")->SetEnabled(false);
    TInput& input = Input();

    // A three-pixel frame, rows of 19 pixels, a separator of 9.
    menu->Popup(100, 60);
    ASSERT_EQ(input.Popups().size(), 1u);
    const TRect bounds = input.Popups()[0]->PopupBounds();
    EXPECT_EQ(bounds, Bounds(100, 60, bounds.Width(), 3 + 19 + 9 + 19 + 19 + 3));
    const int toolsY = 60 + 3 + 19 + 9 + 5;
    // The mouse on a group opens its level beside it, level with the group's row.
    input.MouseMove(Form.get(), {110, toolsY}, {});
    ASSERT_EQ(input.Popups().size(), 2u);
    const TRect level = input.Popups()[1]->PopupBounds();
    EXPECT_EQ(Point(level.Left, level.Top), Point(bounds.Right - 3, 60 + 3 + 19 + 9 - 3));
    // Escape closes that level only; Down passes the disabled entry's row, then wraps.
    input.KeyDown(Form.get(), VK_ESCAPE, {});
    EXPECT_EQ(input.Popups().size(), 1u);
    input.KeyDown(Form.get(), VK_DOWN, {});
    input.KeyDown(Form.get(), VK_RETURN, {}); // "Off" does nothing
    input.KeyDown(Form.get(), VK_DOWN, {});
    input.KeyDown(Form.get(), VK_RIGHT, {}); // "Other"'s level, on "Standard"
    ASSERT_EQ(input.Popups().size(), 2u);
    input.KeyDown(Form.get(), VK_RETURN, {});
    EXPECT_EQ(Events, std::vector<std::string>{"Standard"});
    EXPECT_FALSE(menu->PoppedUp());
    EXPECT_TRUE(input.Popups().empty());

    // A click in a group's level chooses its entry.
    menu->Popup(100, 60);
    input.MouseMove(Form.get(), {110, toolsY}, {});
    const TPoint win32{level.Left + 10, level.Top + 3 + 19 + 5};
    input.MouseMove(Form.get(), win32, {});
    input.MouseDown(Form.get(), win32, mbLeft, {});
    input.MouseUp(Form.get(), win32, mbLeft, {});
    EXPECT_EQ(Events, (std::vector<std::string>{"Standard", "Win32"}));
    EXPECT_TRUE(input.Popups().empty());

    // A press elsewhere closes the whole menu without a choice.
    menu->Popup(100, 60);
    input.MouseMove(Form.get(), {110, toolsY}, {});
    input.MouseDown(Form.get(), OnForm(250, 150), mbLeft, {});
    input.MouseUp(Form.get(), OnForm(250, 150), mbLeft, {});
    EXPECT_FALSE(menu->PoppedUp());
    EXPECT_TRUE(input.Popups().empty());
    EXPECT_EQ(Events.size(), 2u);

    // An open menu shows its items as they were: freeing one closes it.
    menu->Popup(100, 60);
    input.MouseMove(Form.get(), {110, toolsY}, {});
    tools->Items(1)->Free();
    EXPECT_FALSE(menu->PoppedUp());
    EXPECT_TRUE(input.Popups().empty());
}

TEST_F(InputFixture, ALetterTypedInAnOpenMenuChoosesTheItemThatAnswersToIt) {
    auto* menu = new TPopupMenu(Form.get());
    Entry(Entry(menu->Items(), "Other"), "Standard");
    TMenuItem* tools = Entry(menu->Items(), "&Tools");
    Entry(tools, "Additional");
    Entry(tools, "Win&32");
    Entry(menu->Items(), "Data Access");
    Entry(menu->Items(), "Data Controls");
    Entry(menu->Items(), "Quit")->SetEnabled(false);
    TInput& input = Input();
    const auto highlighted = [&] {
        return static_cast<const TMenuPopup*>(input.Popups().back())->Highlighted();
    };
    menu->Popup(100, 60);
    // Two items start with D: the highlight moves between them, nothing is chosen.
    input.KeyDown(Form.get(), 'D', {});
    EXPECT_EQ(highlighted(), 2);
    input.KeyDown(Form.get(), 'D', {});
    EXPECT_EQ(highlighted(), 3);
    input.KeyDown(Form.get(), 'D', {});
    EXPECT_EQ(highlighted(), 2);
    input.KeyDown(Form.get(), 'Q', {}); // disabled: no answer
    EXPECT_EQ(highlighted(), 2);
    // "&Tools" answers to T: its level opens on its first item; there 3 chooses "Win&32".
    input.KeyDown(Form.get(), 'T', {});
    ASSERT_EQ(input.Popups().size(), 2u);
    EXPECT_EQ(highlighted(), 0);
    input.KeyDown(Form.get(), '3', {});
    EXPECT_EQ(Events, std::vector<std::string>{"Win&32"});
    EXPECT_TRUE(input.Popups().empty());
}

TEST_F(InputFixture, APopupMenuNearTheScreensEdgesStaysOnTheScreen) {
    const SmallScreen small;
    auto* menu = new TPopupMenu(Form.get());
    TMenuItem* group = Entry(menu->Items(), "Group");
    for (int i = 0; i < 12; ++i)
        Entry(group, "Page " + std::to_string(i));
    TInput& input = Input();
    // Opened at the bottom right corner: it moves left and up onto the screen.
    menu->Popup(390, 290);
    ASSERT_EQ(input.Popups().size(), 1u);
    const TRect first = input.Popups()[0]->PopupBounds();
    EXPECT_EQ(Point(first.Right, first.Bottom), Point(400, 300));
    // Its group's level has no room on its right: it opens on its left, moved up to fit.
    input.MouseMove(Form.get(), {first.Left + 10, first.Top + 8}, {});
    ASSERT_EQ(input.Popups().size(), 2u);
    const TRect level = input.Popups()[1]->PopupBounds();
    EXPECT_EQ(level.Right, first.Left + 3);
    EXPECT_EQ(level.Bottom, 300);
    EXPECT_GE(level.Top, 0);
    menu->CloseMenu();
}

TEST_F(InputFixture, AMenuLevelTallerThanTheScreenScrollsItsLastItemIntoReach) {
    const SmallScreen small;
    TInput& input = Input();
    const auto level = [&] { return static_cast<const TMenuPopup*>(input.Popups().back()); };
    const auto wheelDown = [&] { input.MouseWheel(Form.get(), {20, 150}, -6, {}); };
    const auto restOnBottomArrow = [&] {
        input.MouseMove(Form.get(), {20, 300 - 3 - 8}, {});
        App().AdvanceTime(TMenuPopup::ScrollInterval * 20);
    };
    const auto keys = [&](TKey key, int times) {
        return [&input, this, key, times] {
            for (int i = 0; i < times; ++i)
                input.KeyDown(Form.get(), key, {});
        };
    };
    // 12 pages fit the 300-pixel screen: no arrow rows; 30 do not: the level is the screen's
    // height, 13 rows between arrow rows of 16, the last page in view with 17 scrolled by.
    const struct {
        const char* Name;
        int Pages;
        std::function<void()> Reach;
        int Height, Top;
    } cases[] = {
        {"fits, End", 12, keys(VK_END, 1), 3 + 12 * 19 + 3, 0},
        {"fits, wheel", 12, wheelDown, 3 + 12 * 19 + 3, 0},
        {"End", 30, keys(VK_END, 1), 300, 17},
        {"Up from none wraps to the last", 30, keys(VK_UP, 1), 300, 17},
        {"Down to the last", 30, keys(VK_DOWN, 30), 300, 17},
        {"wheel", 30, wheelDown, 300, 17},
        {"resting on the bottom arrow", 30, restOnBottomArrow, 300, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* menu = new TPopupMenu(Form.get());
        for (int i = 0; i < c.Pages; ++i)
            Entry(menu->Items(), "Page " + std::to_string(i));
        menu->Popup(10, 10);
        const TRect bounds = level()->PopupBounds();
        EXPECT_EQ(bounds.Height(), c.Height);
        EXPECT_EQ(bounds.Top, c.Height == 300 ? 0 : 10);
        c.Reach();
        EXPECT_EQ(level()->TopItem(), c.Top);
        // The last page is clicked at the place it scrolled to.
        const int firstRow = bounds.Top + 3 + (c.Height == 300 ? MenuScrollRowHeight : 0);
        const int lastRow = firstRow + (c.Pages - 1 - c.Top) * 19;
        input.MouseMove(Form.get(), {bounds.Left + 20, lastRow + 9}, {});
        EXPECT_EQ(level()->Highlighted(), c.Pages - 1);
        PressAndRelease({bounds.Left + 20, lastRow + 9});
        EXPECT_EQ(Events, std::vector<std::string>{"Page " + std::to_string(c.Pages - 1)});
        EXPECT_TRUE(input.Popups().empty());
        Events.clear();
        menu->Free();
    }
}

TEST_F(InputFixture, AScrolledMenuLevelScrollsByItsArrowRowsAndOpensTheNextLevelBesideTheRow) {
    const SmallScreen small;
    auto* menu = new TPopupMenu(Form.get());
    for (int i = 0; i < 30; ++i) {
        TMenuItem* page = Entry(menu->Items(), "Group " + std::to_string(i));
        if (i == 20) Entry(page, "Inner");
    }
    TInput& input = Input();
    menu->Popup(10, 10);
    const auto* level = static_cast<const TMenuPopup*>(input.Popups().back());
    const TRect bounds = level->PopupBounds();
    const TPoint upArrow{bounds.Left + 20, 3 + 8}, downArrow{bounds.Left + 20, 300 - 3 - 8};
    // Resting on an arrow row scrolls a row each interval, and stops where it cannot go on.
    input.MouseMove(Form.get(), downArrow, {});
    EXPECT_EQ(level->TopItem(), 0);
    App().AdvanceTime(TMenuPopup::ScrollInterval);
    EXPECT_EQ(level->TopItem(), 1);
    App().AdvanceTime(TMenuPopup::ScrollInterval * 2);
    EXPECT_EQ(level->TopItem(), 3);
    input.MouseMove(Form.get(), upArrow, {});
    App().AdvanceTime(TMenuPopup::ScrollInterval * 10);
    EXPECT_EQ(level->TopItem(), 0);
    // Off the arrow rows it stops: onto an item, or away from the menu altogether.
    input.MouseMove(Form.get(), downArrow, {});
    App().AdvanceTime(TMenuPopup::ScrollInterval);
    input.MouseMove(Form.get(), {bounds.Left + 20, 3 + 16 + 9}, {});
    App().AdvanceTime(TMenuPopup::ScrollInterval * 5);
    EXPECT_EQ(level->TopItem(), 1);
    EXPECT_EQ(level->Highlighted(), 1);
    input.MouseMove(Form.get(), downArrow, {});
    input.MouseMove(Form.get(), OnForm(250, 150), {});
    App().AdvanceTime(TMenuPopup::ScrollInterval * 5);
    EXPECT_EQ(level->TopItem(), 1);

    // End shows the last row; group 20 then stands in row 3, and its level opens beside it.
    input.KeyDown(Form.get(), VK_END, {});
    ASSERT_EQ(level->TopItem(), 17);
    const int group20 = 3 + 16 + 3 * 19;
    input.MouseMove(Form.get(), {bounds.Left + 20, group20 + 9}, {});
    ASSERT_EQ(input.Popups().size(), 2u);
    EXPECT_EQ(input.Popups()[1]->PopupBounds().Top, group20 - 3);
    // Scrolling moves the row away from that level: it closes. Home goes back to the top.
    input.MouseWheel(Form.get(), downArrow, 1, {});
    EXPECT_EQ(level->TopItem(), 17 - WheelScrollRows);
    EXPECT_EQ(input.Popups().size(), 1u);
    input.KeyDown(Form.get(), VK_HOME, {});
    EXPECT_EQ(level->TopItem(), 0);
    EXPECT_EQ(level->Highlighted(), 0);
    menu->CloseMenu();
}

TEST_F(InputFixture, AFormThatHidesClosesItsPopupsAndItsHint) {
    auto* combo = Add<TComboBox>(Form.get(), Bounds(10, 10, 120, 21), "Combo");
    combo->Items()->SetText("Standard\nAdditional\n");
    auto* button = Add<TSpeedButton>(Form.get(), Bounds(0, 100, 50, 50), "Button");
    button->SetHint("TButton");
    button->SetShowHint(true);
    auto* menu = new TPopupMenu(Form.get());
    auto* entry = new TMenuItem(Form.get());
    entry->SetCaption("Standard");
    menu->Items()->Add(entry);
    // Another form's popup stays open.
    TOwned<TForm> other{new TForm(nullptr)};
    other->SetBounds(500, 500, 100, 100);
    other->Show();
    auto* otherCombo = new TComboBox(other.get());
    otherCombo->SetParent(other.get());
    otherCombo->Items()->SetText("One\n");
    TInput& input = Input();

    input.MouseMove(Form.get(), OnForm(10, 110), {});
    App().AdvanceTime(App().HintPause());
    ASSERT_TRUE(input.HintWindow()->Visible());
    otherCombo->DropDown();
    combo->DropDown();
    menu->Popup(150, 60);
    input.MouseMove(Form.get(), {155, 66}, {}); // on the menu's entry
    ASSERT_EQ(input.Popups().size(), 3u);

    Form->Close();
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_FALSE(menu->PoppedUp());
    EXPECT_EQ(input.Popups(), std::vector<TPopup*>{otherCombo});
    EXPECT_FALSE(input.HintWindow()->Visible());
    EXPECT_EQ(input.MouseControl(), nullptr);
    // Shown again, the form has no hint pending.
    Form->Show();
    App().AdvanceTime(App().HintPause());
    EXPECT_FALSE(input.HintWindow()->Visible());
}

TEST_F(InputFixture, APressOnAnItemOfTheMenuBarDropsItsMenuDownBelowIt) {
    // A framed form (its place on the screen is its frame's): the menu bar lies below the
    // 23-pixel title bar, the client area below that.
    Form->SetBorderStyle(bsSizeable);
    auto* menu = new TMainMenu(Form.get());
    Form->SetMenu(menu);
    TMenuItem* file = Entry(menu->Items(), "&File");
    Entry(file, "&Open");
    TMenuItem* view = Entry(menu->Items(), "&View");
    Entry(view, "Browser");
    Entry(menu->Items(), "&Empty");
    TInput& input = Input();
    const TRect bar = Form->MenuBarRect();
    EXPECT_EQ(bar, Rect(4, 23, Form->Width() - 4, 23 + MenuBarHeight));
    const TRect place = Form->MenuBarItemRect(view);
    ASSERT_GT(place.Left, Form->MenuBarItemRect(file).Right - 1);
    const auto press = [&](TPoint onForm) {
        input.MouseDown(Form.get(), OnForm(onForm.X, onForm.Y), mbLeft, {});
        input.MouseUp(Form.get(), OnForm(onForm.X, onForm.Y), mbLeft, {});
    };

    press({place.Left + 3, place.Top + 5});
    EXPECT_EQ(menu->DroppedItem(), view);
    ASSERT_EQ(input.Popups().size(), 1u);
    const TRect list = input.Popups()[0]->PopupBounds();
    EXPECT_EQ(Point(list.Left, list.Top), OnForm(place.Left, bar.Bottom));
    // The mouse over another item of the bar opens that one instead, as does a press; one
    // without items opens nothing.
    input.MouseMove(Form.get(), OnForm(Form->MenuBarItemRect(file).Left + 3, place.Top + 5), {});
    EXPECT_EQ(menu->DroppedItem(), file);
    press({place.Left + 3, place.Top + 5});
    EXPECT_EQ(menu->DroppedItem(), view);
    press({Form->MenuBarItemRect(file).Left + 3, place.Top + 5});
    EXPECT_EQ(menu->DroppedItem(), file);
    EXPECT_EQ(input.Popups().size(), 1u);
    // A press on the item whose menu is down closes it.
    press({Form->MenuBarItemRect(file).Left + 3, place.Top + 5});
    EXPECT_EQ(menu->DroppedItem(), nullptr);
    EXPECT_TRUE(input.Popups().empty());
    press({Form->MenuBarItemRect(menu->Items()->Items(2)).Left + 3, place.Top + 5});
    EXPECT_EQ(menu->DroppedItem(), nullptr);
    EXPECT_TRUE(input.Popups().empty());
    // A click on an entry chooses it and closes the menu; Escape closes it without a choice.
    press({place.Left + 3, place.Top + 5});
    const TPoint browser{list.Left + 30, list.Top + 3 + 5};
    input.MouseMove(Form.get(), browser, {});
    input.MouseDown(Form.get(), browser, mbLeft, {});
    input.MouseUp(Form.get(), browser, mbLeft, {});
    EXPECT_EQ(Events, std::vector<std::string>{"Browser"});
    EXPECT_EQ(menu->DroppedItem(), nullptr);
    // Right on an entry without a level of its own, and Left, open the neighbouring menu
    // that has items (past the ends too); Escape closes it without a choice, back to its item
    // selected on the bar, and a second Escape leaves the bar.
    press({place.Left + 3, place.Top + 5});
    input.KeyDown(Form.get(), VK_DOWN, {});
    input.KeyDown(Form.get(), VK_RIGHT, {});
    EXPECT_EQ(menu->DroppedItem(), file);
    input.KeyDown(Form.get(), VK_LEFT, {});
    EXPECT_EQ(menu->DroppedItem(), view);
    input.KeyDown(Form.get(), VK_RETURN, {}); // its first entry is highlighted
    EXPECT_EQ(Events, (std::vector<std::string>{"Browser", "Browser"}));
    press({place.Left + 3, place.Top + 5});
    input.KeyDown(Form.get(), VK_ESCAPE, {});
    EXPECT_EQ(menu->DroppedItem(), nullptr);
    EXPECT_EQ(menu->SelectedItem(), view);
    input.KeyDown(Form.get(), VK_ESCAPE, {});
    EXPECT_EQ(menu->SelectedItem(), nullptr);
    EXPECT_TRUE(input.Popups().empty());
    // Hiding or disabling the open item of the bar closes its menu, as a change of its entries
    // does; so does hiding one of its entries.
    for (const auto change : {+[](TMenuItem* item) { item->SetVisible(false); },
                              +[](TMenuItem* item) { item->SetEnabled(false); },
                              +[](TMenuItem* item) { item->Items(0)->SetVisible(false); }}) {
        view->SetVisible(true);
        view->SetEnabled(true);
        view->Items(0)->SetVisible(true);
        press({place.Left + 3, place.Top + 5});
        ASSERT_EQ(menu->DroppedItem(), view);
        change(view);
        EXPECT_EQ(menu->DroppedItem(), nullptr);
        EXPECT_TRUE(input.Popups().empty());
    }
    view->SetVisible(true);
    view->SetEnabled(true);
    view->Items(0)->SetVisible(true);
    // With no menu down, an item added to the bar repaints the bar alone.
    Form->Update();
    Form->TakePaintedRects();
    Entry(menu->Items(), "&Tools");
    Form->Update();
    EXPECT_EQ(Form->TakePaintedRects(), std::vector<TRect>{Form->MenuBarRect()});
    // Freeing the menu while it is open takes it off the form.
    press({place.Left + 3, place.Top + 5});
    menu->Free();
    EXPECT_EQ(Form->Menu(), nullptr);
    EXPECT_TRUE(input.Popups().empty());
}

TEST_F(InputFixture, TheKeyboardSelectsOnTheMenuBarAndOpensItsMenusByTheirAccelerators) {
    ShowForm();
    auto* menu = new TMainMenu(Form.get());
    Form->SetMenu(menu);
    TMenuItem* file = Entry(menu->Items(), "&File");
    Entry(file, "&Open");
    Entry(file, "E&xit");
    TMenuItem* view = Entry(menu->Items(), "View"); // no letter marked: its first one serves
    Entry(view, "Browser");
    TMenuItem* help = Entry(menu->Items(), "&Help");
    Entry(help, "&About");
    TInput& input = Input();
    const auto key = [&](TKey k, TShiftState shift = {}) { input.KeyDown(Form.get(), k, shift); };
    const auto alt = [&] {
        key(VK_MENU, {ssAlt});
        input.KeyUp(Form.get(), VK_MENU);
    };

    // Alt alone and F10 select the first item, and leave the bar again.
    alt();
    EXPECT_EQ(menu->SelectedItem(), file);
    EXPECT_EQ(menu->DroppedItem(), nullptr);
    alt();
    EXPECT_EQ(menu->SelectedItem(), nullptr);
    EXPECT_TRUE(input.Popups().empty());
    key(VK_F10);
    EXPECT_EQ(menu->SelectedItem(), file);
    // The selected item shows raised; Left and Right move along the bar, past its ends.
    Form->Update();
    const TRect place = Form->MenuBarItemRect(file);
    EXPECT_EQ(Form->BackBuffer().Pixel(place.Left, place.Top + 1), ColorToRGB(clBtnHighlight));
    key(VK_LEFT);
    EXPECT_EQ(menu->SelectedItem(), help);
    key(VK_RIGHT);
    key(VK_RIGHT);
    EXPECT_EQ(menu->SelectedItem(), view);
    // While selected, the bar takes the keys: typing reaches no control.
    key('Z');
    EXPECT_EQ(menu->SelectedItem(), view);
    // Down drops its menu, the first entry highlighted (Enter chooses it); Escape goes back to
    // the bar.
    key(VK_DOWN);
    EXPECT_EQ(menu->DroppedItem(), view);
    key(VK_ESCAPE);
    EXPECT_EQ(menu->SelectedItem(), view);
    key(VK_DOWN);
    key(VK_RETURN);
    EXPECT_EQ(Events, std::vector<std::string>{"Browser"});
    key(VK_F10);
    key(VK_RIGHT);
    // A letter drops the menu of the item it marks; in the menu, a letter chooses its entry.
    key('F');
    EXPECT_EQ(menu->DroppedItem(), file);
    key('X');
    EXPECT_EQ(Events, (std::vector<std::string>{"Browser", "E&xit"}));
    EXPECT_TRUE(input.Popups().empty());
    // Alt and a letter, from nowhere on the bar: the marked letter, or the first of a caption
    // that marks none; Alt alone closes the menu.
    key('H', {ssAlt});
    EXPECT_EQ(menu->DroppedItem(), help);
    key('V', {ssAlt});
    EXPECT_EQ(menu->DroppedItem(), view);
    alt();
    EXPECT_EQ(menu->DroppedItem(), nullptr);
    EXPECT_TRUE(input.Popups().empty());
    // Alt that went with another key, or a press, selects nothing when it goes up; a press
    // leaves the bar.
    key(VK_MENU, {ssAlt});
    key('Q', {ssAlt});
    input.KeyUp(Form.get(), VK_MENU);
    EXPECT_EQ(menu->SelectedItem(), nullptr);
    key(VK_MENU, {ssAlt});
    PressAndRelease(OnForm(150, 150));
    input.KeyUp(Form.get(), VK_MENU);
    EXPECT_EQ(menu->SelectedItem(), nullptr);
    key(VK_F10);
    PressAndRelease(OnForm(150, 150));
    EXPECT_EQ(menu->SelectedItem(), nullptr);
    EXPECT_TRUE(input.Popups().empty());
}

TEST_F(InputFixture, AValueListRowsPickListDropsDownFromItsButtonAndChoosesAValue) {
    // At (10, 10) inside a 2-pixel edge: the title row and four rows of 18 pixels under 1-pixel
    // lines fit, so six rows scroll; the value column starts after the 100-pixel key column.
    auto* editor = Add<TValueListEditor>(Form.get(), Bounds(10, 10, 300, 100), "Editor");
    editor->ColWidths()->SetCommaText("100,200");
    for (const char* key : {"A", "B", "C", "D", "E", "F"})
        editor->ItemProps(editor->InsertRow(key, "Tools"))->SetEditStyle(esPickList);
    editor->OnGetPickList = [&](TObject*, const std::string& key, TStrings* values) {
        Events.push_back("list " + key);
        values->SetCommaText("Data,Tools,Web");
    };
    TInput& input = Input();
    // Lines right of the key and the value column; the scroll bar at the right.
    const int cellLeft = 10 + 2 + 100 + 1, cellRight = 10 + 300 - 2 - 16 - 1;
    const auto rowTop = [](int shown) { return 10 + 2 + (shown + 1) * 19; };
    const auto press = [&](TPoint at) {
        input.MouseDown(Form.get(), OnForm(at.X, at.Y), mbLeft, {});
        input.MouseUp(Form.get(), OnForm(at.X, at.Y), mbLeft, {});
    };

    // A press on a row makes it current; then its drop button opens its list under the cell.
    press({cellLeft + 20, rowTop(1) + 5});
    EXPECT_EQ(editor->Row(), 1);
    EXPECT_EQ(editor->OpenPickList(), nullptr);
    press({cellRight - 5, rowTop(1) + 5});
    ASSERT_NE(editor->OpenPickList(), nullptr);
    EXPECT_EQ(editor->PickListRow(), 1);
    EXPECT_EQ(Events, std::vector<std::string>{"list B"});
    EXPECT_EQ(editor->OpenPickList()->PopupBounds(),
              Bounds(100 + cellLeft, 50 + rowTop(1) + 18, cellRight - cellLeft, 3 * 13 + 2));
    EXPECT_EQ(editor->OpenPickList()->DropIndex(), 1); // the row's value
    // A second press on the button only closes the list; a third opens it again.
    press({cellRight - 5, rowTop(1) + 5});
    EXPECT_EQ(editor->OpenPickList(), nullptr);
    press({cellRight - 5, rowTop(1) + 5});
    ASSERT_NE(editor->OpenPickList(), nullptr);
    EXPECT_EQ(Events, (std::vector<std::string>{"list B", "list B"}));
    // The mouse highlights an item, a click chooses it and closes the list.
    const TRect list = editor->OpenPickList()->PopupBounds();
    const TPoint web{list.Left + 10, list.Top + 1 + 2 * 13 + 5};
    input.MouseMove(Form.get(), web, {});
    EXPECT_EQ(editor->OpenPickList()->DropIndex(), 2);
    input.MouseDown(Form.get(), web, mbLeft, {});
    input.MouseUp(Form.get(), web, mbLeft, {});
    EXPECT_EQ(editor->Values(1), "Web");
    EXPECT_EQ(editor->OpenPickList(), nullptr);
    EXPECT_TRUE(input.Popups().empty());

    // A row out of view scrolls into it when its list opens; Escape closes it unchosen, and a
    // change of the rows closes it too.
    editor->DropDownPickList(5);
    EXPECT_EQ(editor->TopRow(), 2);
    EXPECT_EQ(editor->OpenPickList()->PopupBounds().Top, 50 + rowTop(3) + 18);
    input.KeyDown(Form.get(), VK_ESCAPE, {});
    EXPECT_EQ(editor->OpenPickList(), nullptr);
    EXPECT_EQ(editor->Values(5), "Tools");
    editor->DropDownPickList(4);
    editor->Strings()->Delete(0);
    EXPECT_EQ(editor->OpenPickList(), nullptr);
    EXPECT_TRUE(input.Popups().empty());
}

TEST_F(InputFixture, AValueListScrollsByWheelScrollBarAndKeys) {
    // Twelve rows, four in view (as above): the first row in view goes from 0 to 8.
    auto* editor = Add<TValueListEditor>(Form.get(), Bounds(10, 10, 300, 100), "Editor");
    editor->ColWidths()->SetCommaText("100,200");
    for (int i = 0; i < 12; ++i)
        editor->ItemProps(editor->InsertRow("K" + std::to_string(i), ""))->SetEditStyle(esPickList);
    editor->OnGetPickList = [](TObject*, const std::string&, TStrings* values) {
        values->SetCommaText("Data,Tools");
    };
    TInput& input = Input();
    // The scroll bar inside the 2-pixel edge at the right, its arrows 16 pixels high.
    const int bar = 10 + 300 - 2 - 8;
    const auto press = [&](int y) {
        input.MouseDown(Form.get(), OnForm(bar, y), mbLeft, {});
        input.MouseUp(Form.get(), OnForm(bar, y), mbLeft, {});
    };
    const auto key = [&](TKey k, TShiftState shift = {}) { input.KeyDown(Form.get(), k, shift); };
    struct Step {
        const char* What;
        std::function<void()> Act;
        int TopRow, Row;
    };
    const std::vector<Step> steps = {
        {"wheel down a notch", [&] { input.MouseWheel(Form.get(), OnForm(150, 50), -1, {}); }, 3,
         0},
        {"wheel up past the top", [&] { input.MouseWheel(Form.get(), OnForm(150, 50), 5, {}); }, 0,
         0},
        {"down arrow", [&] { press(10 + 100 - 2 - 5); }, 1, 0},
        {"track below the thumb", [&] { press(80); }, 5, 0},
        {"up arrow", [&] { press(10 + 2 + 5); }, 4, 0},
        {"End", [&] { key(VK_END); }, 8, 11},
        {"Home", [&] { key(VK_HOME); }, 0, 0},
        {"Page Down", [&] { key(VK_NEXT); }, 1, 4},
        {"Down", [&] { key(VK_DOWN); }, 2, 5},
        {"Up", [&] { key(VK_UP); }, 2, 4},
    };
    editor->SetFocus();
    for (const Step& step : steps) {
        step.Act();
        EXPECT_EQ(editor->TopRow(), step.TopRow) << step.What;
        EXPECT_EQ(editor->Row(), step.Row) << step.What;
    }
    key(VK_DOWN, {ssAlt});
    EXPECT_EQ(editor->PickListRow(), 4);
}

TEST_F(InputFixture, TheCloseBoxOfADockedFormsTitleBarClosesIt) {
    auto* docked = new TForm(Form.get());
    docked->SetBorderStyle(bsSizeToolWin);
    docked->SetBounds(10, 10, 200, 150);
    docked->SetParent(Form.get());
    docked->Show();
    const TRect box = docked->CloseBoxRect();
    ASSERT_FALSE(box.IsEmpty());
    const TPoint onBox = OnForm(10 + box.Left + 2, 10 + box.Top + 2);
    TInput& input = Input();

    // Pressed elsewhere on the title bar, released on the box: nothing.
    input.MouseDown(Form.get(), OnForm(30, 15), mbLeft, {});
    input.MouseUp(Form.get(), onBox, mbLeft, {});
    EXPECT_TRUE(docked->Visible());
    input.MouseDown(Form.get(), onBox, mbRight, {});
    input.MouseUp(Form.get(), onBox, mbRight, {});
    EXPECT_TRUE(docked->Visible());
    input.MouseDown(Form.get(), onBox, mbLeft, {});
    input.MouseUp(Form.get(), onBox, mbLeft, {});
    EXPECT_FALSE(docked->Visible());
}

TEST_F(InputFixture, AHandlerThatFreesItsFormEndsTheInputThatRanIt) {
    // Each case binds `FreeForm` to a handler, then gives the input that runs it; the library
    // must touch neither the form nor its controls afterwards (AddressSanitizer tells).
    using TSetUp = std::function<std::function<void()>(InputFixture&)>;
    const struct {
        const char* name;
        TSetUp setUp;
    } cases[] = {
        {"a button's OnMouseUp, a person's click",
         [](InputFixture& f) {
             f.Add<TSpeedButton>(f.Form.get(), Bounds(0, 0, 50, 50), "B")->OnMouseUp = f.FreeForm();
             return [&f] { f.PressAndRelease(OnForm(5, 5)); };
         }},
        {"a button's OnMouseDown, a script's click",
         [](InputFixture& f) {
             auto* b = f.Add<TSpeedButton>(f.Form.get(), Bounds(0, 0, 50, 50), "B");
             b->OnMouseDown = f.FreeForm();
             return [b] { Input().ClickOn(*b, {5, 5}); };
         }},
        {"the form's own OnMouseUp",
         [](InputFixture& f) {
             f.Form->OnMouseUp = f.FreeForm();
             return [&f] { f.PressAndRelease(OnForm(5, 5)); };
         }},
        {"a control the mouse comes to",
         [](InputFixture& f) {
             f.Add<TEnteredButton>(f.Form.get(), Bounds(0, 0, 50, 50), "B")->Entered = f.FreeForm();
             return [&f] { Input().MouseMove(f.Form.get(), OnForm(5, 5), {}); };
         }},
        {"a list box's OnMouseDown",
         [](InputFixture& f) {
             auto* list = f.Add<TListBox>(f.Form.get(), Bounds(0, 0, 100, 100), "L");
             list->Items()->SetText("a\nb\n");
             list->OnMouseDown = f.FreeForm();
             return [&f] { f.PressAndRelease(OnForm(5, 5)); };
         }},
        {"a tab control's OnMouseDown",
         [](InputFixture& f) {
             auto* tabs = f.Add<TTabControl>(f.Form.get(), Bounds(0, 0, 200, 100), "T");
             tabs->Tabs()->SetText("One\nTwo\n");
             tabs->OnMouseDown = f.FreeForm();
             return [&f] { f.PressAndRelease(OnForm(60, 10)); };
         }},
        {"a combo box's OnDropDown",
         [](InputFixture& f) {
             f.Add<TComboBox>(f.Form.get(), Bounds(0, 0, 100, 21), "C")->OnDropDown = f.FreeForm();
             return [&f] { f.PressAndRelease(OnForm(5, 5)); };
         }},
        {"a value list's OnGetPickList, from its drop button",
         [](InputFixture& f) {
             auto* editor = f.Add<TValueListEditor>(f.Form.get(), Bounds(0, 0, 300, 100), "V");
             editor->ColWidths()->SetCommaText("100,200");
             editor->ItemProps(editor->InsertRow("A", "x"))->SetEditStyle(esPickList);
             editor->OnGetPickList = f.FreeForm();
             // The one row's value cell ends inside the 2-pixel edge, its button at its end.
             return [&f] { f.PressAndRelease(OnForm(300 - 2 - 1 - 5, 2 + 19 + 5)); };
         }},
        {"an edit's OnKeyDown, on Tab",
         [](InputFixture& f) {
             auto* edit = f.Add<TEdit>(f.Form.get(), Bounds(0, 0, 50, 20), "E");
             edit->SetFocus();
             edit->OnKeyDown = f.FreeForm();
             return [&f] { Input().KeyDown(f.Form.get(), VK_TAB, {}); };
         }},
        {"the OnKeyDown on Tab of an edit that outlives the form",
         [](InputFixture& f) {
             std::shared_ptr<TEdit> edit(new TEdit(nullptr), TFreeDeleter());
             edit->SetParent(f.Form.get());
             edit->SetFocus();
             edit->OnKeyDown = f.FreeForm();
             return [&f, edit] {
                 Input().KeyDown(f.Form.get(), VK_TAB, {});
                 EXPECT_EQ(edit->Parent(), nullptr);
             };
         }},
        {"an edit's OnChange, while typing",
         [](InputFixture& f) {
             auto* edit = f.Add<TEdit>(f.Form.get(), Bounds(0, 0, 50, 20), "E");
             edit->SetFocus();
             edit->OnChange = f.FreeForm();
             return [&f] { Input().KeyPress(f.Form.get(), "x"); };
         }},
        {"a button's OnClick on a modal form",
         [](InputFixture& f) {
             auto* b = f.Add<TButton>(f.Form.get(), Bounds(0, 0, 50, 20), "B");
             b->OnClick = f.FreeForm();
             f.Form->Hide();
             return [&f, b] {
                 Application->PostMessage([b] { Input().ClickOn(*b, {5, 5}); });
                 EXPECT_EQ(f.Form->ShowModal(), mrCancel);
             };
         }},
        {"a popup menu's OnPopup",
         [](InputFixture& f) {
             auto* menu = new TPopupMenu(f.Form.get());
             f.Entry(menu->Items(), "Entry");
             menu->OnPopup = f.FreeForm();
             return [menu] { menu->Popup(100, 60); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form.reset(new TForm(nullptr));
        ShowForm();
        c.setUp (*this)();
        EXPECT_EQ(Form, nullptr);
        EXPECT_EQ(Input().CaptureControl(), nullptr);
        EXPECT_TRUE(Input().Popups().empty());
    }
}
