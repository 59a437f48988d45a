/*
 * Runs the selection, page placement and class registration of status bars, page controls and tab
 * controls. A left press goes from MouseDown to a TTabRow that Row() builds on the spot; a tab
 * index that comes back goes to UserSelect, which calls the same setter a program would and then
 * fires OnChange. The setters themselves fire no event. A page control keeps no list of pages:
 * count, lookup and index are worked out from its children at each call, so they follow insertions
 * and removals by themselves.
 */
#include "ComCtrls.h"

#include "Published.h"
#include "TabRow.h"

namespace vcl {

const TClassInfo& TStatusBar::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TStatusBar>("TStatusBar")
            .Prop("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel)
            .Prop("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText)
            .Prop("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip)
            .Build();
    return info;
}

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) { SetAlign(alBottom); }

// The text is kept even while SimplePanel is off; nothing is repainted then.
void TStatusBar::SetSimpleText(const std::string& text) {
    if (text == FSimpleText) return;
    FSimpleText = text;
    if (FSimplePanel) InvalidatePart(SimpleTextRect());
}

const TClassInfo& TTabSheet::StaticClass() {
    static const TClassInfo info = TClassBuilder<TTabSheet>("TTabSheet")
                                       .Prop("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption)
                                       .Build();
    return info;
}

// Null both without a parent and when the parent is another kind of window.
TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

// InsertControl realigns only for a child with an alignment, so a sheet without one gets its page
// bounds from the Realign here.
void TTabSheet::SetParent(TWinControl* parent) {
    TWinControl::SetParent(parent);
    if (TPageControl* pages = PageControl()) pages->Realign();
}

int TTabSheet::PageIndex() const {
    const TPageControl* pages = PageControl();
    if (!pages) return -1;
    for (int i = 0; i < pages->PageCount(); ++i)
        if (pages->Pages(i) == this) return i;
    return -1;
}

const TClassInfo& TPageControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TPageControl>("TPageControl")
            .Prop("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage)
            .Prop("Style", &TPageControl::Style, &TPageControl::SetStyle)
            .Event("OnChange", &TPageControl::OnChange)
            .Build();
    return info;
}

int TPageControl::PageCount() const {
    int count = 0;
    for (int i = 0; i < ControlCount(); ++i)
        count += dynamic_cast<TTabSheet*>(Controls(i)) != nullptr;
    return count;
}

// Only sheets advance `seen`, so other children do not shift the numbering: with a button, sheet A
// and sheet B as children, index 1 skips the button, passes A at 0 and returns B. A negative index
// matches nothing and ends in the exception.
TTabSheet* TPageControl::Pages(int index) const {
    int seen = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* page = dynamic_cast<TTabSheet*>(Controls(i)); page && seen++ == index)
            return page;
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

// Null is allowed and hides every page. A sheet with another parent is refused before anything
// changes.
void TPageControl::SetActivePage(TTabSheet* page) {
    if (page == FActivePage) return;
    if (page && page->Parent() != this)
        throw EInvalidOperation(page->Name() + " is not a page of " + Name());
    FActivePage = page;
    // FActivePage must be set by now, because ActivePageIndex reads it.
    FFirstTab = Row().FirstShowing(ActivePageIndex());
    Invalidate();
    for (int i = 0; i < PageCount(); ++i)
        Pages(i)->SetVisible(Pages(i) == page);
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The inherited MouseDown runs the user's handler, which may free this control; the watch
    // tells whether members may still be touched.
    const TFreeWatch watch(this);
    TWinControl::MouseDown(button, shift, x, y);
    if (watch.Freed() || button != mbLeft) return;
    const int tab = Row().Press({x, y}, FFirstTab, *this);
    // A press on the tab that is already active fires no OnChange.
    if (tab >= 0 && tab != ActivePageIndex()) UserSelect(tab);
}

// A bad index throws in Pages before the selection changes. OnChange runs even if the page was
// active already, so MouseDown filters out that case.
void TPageControl::UserSelect(int index) {
    SetActivePage(Pages(index));
    DoEvent(*this, OnChange, this);
}

// The margins are 4 on each side (8 in width) and 27 above plus 4 below (31 in height): a client
// area of 200 by 150 gives pages of 192 by 119. The inherited method then places the other
// children.
void TPageControl::AlignControls() {
    for (int i = 0; i < PageCount(); ++i)
        Pages(i)->SetBounds(4, 27, ClientWidth() - 8, ClientHeight() - 31);
    TWinControl::AlignControls();
}

// Clears the pointer so that it cannot outlive the sheet's stay here. The sheet may be in its
// destructor, so only its address is compared. No other page becomes active in its place.
void TPageControl::ChildRemoved(TControl* control) {
    if (control == FActivePage) FActivePage = nullptr;
}

const TClassInfo& TTabControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TTabControl>("TTabControl")
            .Prop("Style", &TTabControl::Style, &TTabControl::SetStyle)
            .Prop("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex)
            .Prop("Tabs", &TTabControl::Tabs, &TTabControl::SetTabs)
            .Event("OnChange", &TTabControl::OnChange)
            .Build();
    return info;
}

TTabControl::TTabControl(TComponent* AOwner)
    : TWinControl(AOwner), FTabs(std::make_unique<TStringList>()) {
    // Keeps the index within the list as tabs go: with index 2 of three tabs, deleting one leaves
    // Count at 2 and the index falls to -1. This fires no OnChange of the control.
    FTabs->OnChange = [this](TObject*) {
        if (FTabIndex >= FTabs->Count()) FTabIndex = -1;
        Invalidate();
    };
}

TTabControl::~TTabControl() = default;

void TTabControl::SetTabIndex(int index) {
    if (index == FTabIndex) return;
    // -1 means no tab is chosen. While loading, the index is taken without a range check.
    if (!Loading() && (index < -1 || index >= FTabs->Count()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    FTabIndex = index;
    FFirstTab = Row().FirstShowing(index);
    Invalidate();
}

void TTabControl::UserSelect(int index) {
    SetTabIndex(index);
    DoEvent(*this, OnChange, this);
}

void TTabControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // As in the page control, the inherited call may run a handler that frees this object.
    const TFreeWatch watch(this);
    TWinControl::MouseDown(button, shift, x, y);
    if (watch.Freed() || button != mbLeft) return;
    const int tab = Row().Press({x, y}, FFirstTab, *this);
    if (tab >= 0 && tab != FTabIndex) UserSelect(tab);
}

namespace {
// The initializer runs for its side effect, registering the classes as the program starts; nothing
// reads the value.
[[maybe_unused]] const bool Registered = [] {
    for (TClass cls : {&TStatusBar::StaticClass(), &TTabSheet::StaticClass(),
                       &TPageControl::StaticClass(), &TTabControl::StaticClass()})
        RegisterClass(cls);
    return true;
}();
} // namespace

} // namespace vcl
