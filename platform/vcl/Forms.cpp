/*
 * Implements scrolling containers, forms with their frame, menu bar and title bar, and the
 * screen's record of forms. A scroll bar object holds a range and a position; changing the
 * position moves the container's children, while automatic scrolling derives the range from the
 * children at each alignment. A form collects rectangles to repaint, and a later paint pass draws
 * them into its back buffer and notes the painted areas in buffer pixels. The global `Screen`
 * holds the forms in three lists, for existing, shown and modal ones, from whose ends the active
 * form is found. Showing, hiding, running modally and destroying a form must each update these
 * lists before title bars are marked for repainting.
 */
#include "Forms.h"

#include "Edges.h"
#include "Input.h"
#include "Menus.h"
#include "Painting.h"
#include "Published.h"

#include <algorithm>
#include <utility>

namespace vcl {

TScreen* Screen = new TScreen; // reachable for the process's life; forms may outlive statics

// The info is built on the first call, so registration during static initialisation can use it
// whatever order the source files are initialised in.
const TClassInfo& TControlScrollBar::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TControlScrollBar>("TControlScrollBar")
            .Prop("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange)
            .Prop("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition)
            .Prop("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible)
            .Build();
    return info;
}

TControlScrollBar::TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind)
    : FControl(control), FKind(kind) {}

// The furthest scroll offset that still fills the page: range 500 with a client height of 200
// gives 300, range 150 gives 0 because everything fits.
int TControlScrollBar::MaxPosition() const {
    const int page = FKind == sbVertical ? FControl.ClientHeight() : FControl.ClientWidth();
    return std::max(FRange - page, 0);
}

void TControlScrollBar::SetRange(int range) {
    range = std::max(range, 0);
    if (range == FRange) return;
    // Read before `FRange` changes, since the answer may depend on the range; the comparison at
    // the end reports a vertical bar that appeared or went.
    const bool shown = FControl.VertScrollBarShown();
    FRange = range;
    FControl.Invalidate();
    // Clamps the old position to the new range. With a client height of 200, shrinking the range
    // from 500 to 300 takes position 250 to 100 and moves the children back down by 150.
    SetPosition(FPosition);
    if (FControl.VertScrollBarShown() != shown) FControl.VertScrollBarShownChanged();
}

void TControlScrollBar::SetVisible(bool visible) {
    if (visible == FVisible) return;
    const bool shown = FControl.VertScrollBarShown();
    FVisible = visible;
    FControl.Invalidate();
    if (FControl.VertScrollBarShown() != shown) FControl.VertScrollBarShownChanged();
}

// Clamps against the range of this moment, so a position set while the range is still 0 ends up as
// 0. Whoever sets both must set the range first.
void TControlScrollBar::SetPosition(int position) {
    position = std::clamp(position, 0, MaxPosition());
    if (position == FPosition) return;
    // Old minus new, because the content moves against the position: going from 0 to 30 gives -30,
    // which shifts the children up or left.
    const int delta = FPosition - position;
    // Stored before `ScrollBy`, so that code reached from there, such as `AlignRect`, already sees
    // the new position.
    FPosition = position;
    FControl.Invalidate();
    if (FKind == sbVertical)
        FControl.ScrollBy(0, delta);
    else
        FControl.ScrollBy(delta, 0);
}

void TControlScrollBar::Assign(const TPersistent* source) {
    auto* bar = dynamic_cast<const TControlScrollBar*>(source);
    if (!bar) return TPersistent::Assign(source);
    // The range has to come before the position, which `SetPosition` would otherwise clamp to the
    // old range.
    SetRange(bar->FRange);
    SetPosition(bar->FPosition);
    SetVisible(bar->FVisible);
}

const TClassInfo& TScrollingWinControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TScrollingWinControl>("TScrollingWinControl")
                                       .Prop("AutoScroll", &TScrollingWinControl::AutoScroll,
                                             &TScrollingWinControl::SetAutoScroll)
                                       .Prop("HorzScrollBar", &TScrollingWinControl::HorzScrollBar,
                                             &TScrollingWinControl::SetHorzScrollBar)
                                       .Prop("VertScrollBar", &TScrollingWinControl::VertScrollBar,
                                             &TScrollingWinControl::SetVertScrollBar)
                                       .Build();
    return info;
}

// Each bar keeps a reference to this control and is owned by it, so the reference stays valid for
// the bar's whole life.
TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner), FHorzScrollBar(std::make_unique<TControlScrollBar>(*this, sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(*this, sbVertical)) {}

// Switching it off leaves the last computed ranges in place, as `AlignControls` then returns
// before it sets them.
void TScrollingWinControl::SetAutoScroll(bool autoScroll) {
    if (autoScroll == FAutoScroll) return;
    FAutoScroll = autoScroll;
    Realign();
}

// The area children are aligned in is the whole content, shifted by the scroll offset. With
// position 40, range 500 and client height 200 it starts at -40 and is 500 high; a range smaller
// than the client area gives way to the client size.
TRect TScrollingWinControl::AlignRect() const {
    return Bounds(-FHorzScrollBar->Position(), -FVertScrollBar->Position(),
                  std::max(FHorzScrollBar->Range(), ClientWidth()),
                  std::max(FVertScrollBar->Range(), ClientHeight()));
}

// Aligns first and measures afterwards, so the ranges come from the places the controls have just
// been given. Hidden controls don't count.
void TScrollingWinControl::AlignControls() {
    TWinControl::AlignControls();
    if (!FAutoScroll) return;
    // Controls held to the far edge (by alignment or anchor) follow the client area instead.
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible()) continue;
        const bool none = c->Align() == alNone;
        // Adding the scroll position turns the current place into one within the content: a
        // control at 20 with height 25, seen at position 40, ends at 85. Without it the range
        // would shrink as the user scrolls. A control that follows the far edge would feed the
        // range back into itself.
        if (c->Align() == alLeft || (none && !c->Anchors().Contains(akRight)))
            right = std::max(right, c->Left() + c->Width() + FHorzScrollBar->Position());
        if (c->Align() == alTop || (none && !c->Anchors().Contains(akBottom)))
            bottom = std::max(bottom, c->Top() + c->Height() + FVertScrollBar->Position());
    }
    // Set after the loop, because a new range can change the position and move the very controls
    // being measured.
    FHorzScrollBar->SetRange(right);
    FVertScrollBar->SetRange(bottom);
}

const TClassInfo& TScrollBox::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TScrollBox>("TScrollBox")
            .Prop("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle)
            .Build();
    return info;
}

// Takes the height as a parameter so that `TScrollBox::Frame` can ask while it is still working
// out the frame.
bool TScrollingWinControl::NeedsVertScrollBar(int clientHeight) const {
    return FVertScrollBar->Visible() && FVertScrollBar->Range() > clientHeight;
}

// Here the bar lies over the client area, along its right edge, as the frame holds no room for it.
// `TScrollBox` overrides this with a bar inside its frame.
TRect TScrollingWinControl::VertScrollBarRect() const {
    if (!VertScrollBarShown()) return {};
    const TRect f = Frame();
    return Rect(Width() - f.Right - ScrollBarWidth, f.Top, Width() - f.Right, Height() - f.Bottom);
}

void TScrollingWinControl::PaintOver(TCanvas& canvas) const {
    if (const TRect bar = VertScrollBarRect(); !bar.IsEmpty())
        DrawVerticalScrollBar(canvas, bar, FVertScrollBar->Position(), FVertScrollBar->Range(),
                              ClientHeight());
}

// Widens the inherited frame by the bar when the content is too high. The height tested uses the
// frame without the bar, which holds either way since the bar takes width and no height.
TRect TScrollBox::Frame() const {
    TRect f = TScrollingWinControl::Frame();
    if (NeedsVertScrollBar(Height() - f.Top - f.Bottom)) f.Right += ScrollBarWidth;
    return f;
}

// The right side of `Frame` already includes the bar here, so the bar starts where the client area
// ends and the inherited border remains to its right.
TRect TScrollBox::VertScrollBarRect() const {
    if (!VertScrollBarShown()) return {};
    const TRect f = Frame();
    const int left = Width() - f.Right;
    return Rect(left, f.Top, left + ScrollBarWidth, Height() - f.Bottom);
}

void TScrollBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The inherited call may run a handler that frees this box, so nothing of it may be touched
    // before `watch` has been asked.
    const TFreeWatch watch(this);
    TScrollingWinControl::MouseDown(button, shift, x, y);
    if (watch.Freed() || button != mbLeft || !Enabled()) return;
    const TRect f = Frame();
    const TRect bar = VertScrollBarRect();
    // `x` and `y` count from the client area while the bar is part of the frame, hence the frame's
    // offset is added before comparing.
    if (!bar.Contains({x + f.Left, y + f.Top})) return;
    TControlScrollBar& v = *VertScrollBar();
    // A press on the thumb starts a drag and leaves the position alone; a press elsewhere on the
    // bar moves it by the step `VerticalScrollPress` works out.
    if (FThumb.Grab(bar, y + f.Top, v.Position(), v.Range(), ClientHeight())) return;
    v.SetPosition(VerticalScrollPress(bar, y + f.Top, v.Position(), v.Range(), ClientHeight(),
                                      ScrollLinePixels));
}

void TScrollBox::MouseMove(TShiftState shift, int x, int y) {
    const TFreeWatch watch(this);
    TScrollingWinControl::MouseMove(shift, x, y);
    if (watch.Freed() || !FThumb.Dragging()) return;
    // Also ends a drag whose button release never reached this box: the first move without the
    // left button lets the thumb go.
    if (!shift.Contains(ssLeft)) return FThumb.Release();
    TControlScrollBar& v = *VertScrollBar();
    v.SetPosition(
        FThumb.PositionAt(VertScrollBarRect(), y + Frame().Top, v.Range(), ClientHeight()));
}

// Returns false when the content fits, so the wheel counts as unused. At either end of the range
// it still returns true, although the clamped position doesn't move. Positive notches scroll
// towards the top.
bool TScrollBox::MouseWheel(int notches) {
    TControlScrollBar& bar = *VertScrollBar();
    if (bar.Range() <= ClientHeight()) return false;
    bar.SetPosition(bar.Position() - notches * WheelScrollPixels);
    return true;
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    FrameChanged();
}

const TClassInfo& TCustomForm::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TCustomForm>("TCustomForm")
            .Prop("Caption", &TCustomForm::Caption, &TCustomForm::SetCaption)
            .Prop("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
            .Prop("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
            .Prop("Position", &TCustomForm::Position, &TCustomForm::SetPosition)
            .Prop("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
            .Prop("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu)
            .Prop("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch)
            .Prop("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight)
            .Prop("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder)
            .Event("OnCreate", &TCustomForm::OnCreate)
            .Event("OnShow", &TCustomForm::OnShow)
            .Event("OnHide", &TCustomForm::OnHide)
            .Event("OnDestroy", &TCustomForm::OnDestroy)
            .Build();
    return info;
}

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    // The qualified call sets the flag without the form's own `SetVisible`, which would update the
    // screen and run the hide event for a form that isn't registered yet.
    TControl::SetVisible(false);
    SetParentFont(false);
    SetParentColor(false);
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    // The menu can outlive the form, so its pointer back is cleared here.
    if (FMenu) FMenu->FForm = nullptr;
    Screen->RemoveForm(this);
}

// Widths of the border on each side, without the menu bar. The top covers the 4-pixel border, the
// title bar and a 1-pixel line: 23 leaves 18 for the title bar, 20 leaves 15.
TRect TCustomForm::BorderFrame() const {
    switch (FBorderStyle) {
    case bsNone:
        return {};
    case bsToolWindow:
    case bsSizeToolWin:
        return {4, 20, 4, 4};
    default:
        return {4, 23, 4, 4};
    }
}

// Counting the menu bar as frame makes the client area, and so the children's coordinates, begin
// below it.
TRect TCustomForm::Frame() const {
    TRect f = BorderFrame();
    if (FMenu) f.Top += MenuBarHeight;
    return f;
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    if (menu == FMenu) return;
    if (FMenu) {
        // Closed while the menu still knows its form; the link is cut after that.
        FMenu->CloseMenu();
        FMenu->FForm = nullptr;
    }
    // A menu belongs to one form at a time. The other form gives it up through this same method,
    // which with null also clears `FForm` and goes no deeper.
    if (menu && menu->FForm) menu->FForm->SetMenu(nullptr);
    FMenu = menu;
    if (FMenu) FMenu->FForm = this;
    FrameChanged();
    Invalidate();
}

TRect TCustomForm::MenuBarRect() const {
    if (!FMenu) return {};
    const TRect top = BorderFrame();
    return Rect(top.Left, top.Top, Width() - top.Right, top.Top + MenuBarHeight);
}

// Empty for null and for items of a submenu; only the items directly on the bar have a place
// there.
TRect TCustomForm::MenuBarItemRect(const TMenuItem* item) const {
    if (!FMenu || !item || item->Parent() != FMenu->Items()) return {};
    return MenuBarItemRects(*FMenu->Items(), MenuBarRect())[static_cast<size_t>(item->MenuIndex())];
}

// Turns client coordinates into coordinates from the form's outer corner. With a frame of 4 and
// 23, client (0, 0) becomes (4, 23), so points on the title bar have a negative client `y`.
TPoint TCustomForm::FormPoint(int x, int y) const {
    const TRect f = Frame();
    return {x + f.Left, y + f.Top};
}

// Records what the press hit and leaves closing and moving to `MouseUp`. The close box lies on the
// title bar, so a press on it must not count as a grab as well.
void TCustomForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TPoint at = FormPoint(x, y);
    FCloseBoxPressed = button == mbLeft && CloseBoxRect().Contains(at);
    const TRect border = BorderFrame();
    const bool onTitleBar = at.Y >= 0 && at.Y < border.Top && at.X >= 0 && at.X < Width();
    FTitleBarGrab.reset();
    if (button == mbLeft && onTitleBar && !FCloseBoxPressed) FTitleBarGrab = at;
    if (button == mbLeft && FMenu && MenuBarRect().Contains(at)) {
        // A press on the menu bar ends here, even between two items, and isn't passed on as a
        // press on the form.
        if (TMenuItem* item = MenuBarItemAt(at)) FMenu->DropDown(item);
        return;
    }
    TScrollingWinControl::MouseDown(button, shift, x, y);
}

TMenuItem* TCustomForm::MenuBarItemAt(TPoint at) const {
    if (!FMenu || !MenuBarRect().Contains(at)) return nullptr;
    const TMenuItem& items = *FMenu->Items();
    // Laid out once for all items: each place measures the captions before it.
    const std::vector<TRect> places = MenuBarItemRects(items, MenuBarRect());
    for (int i = 0; i < items.Count(); ++i)
        if (places[static_cast<size_t>(i)].Contains(at)) return items.Items(i);
    return nullptr;
}

TMenuItem* TCustomForm::MenuBarItemAtScreen(TPoint screen) const {
    const TPoint client = ScreenToClient(screen);
    return MenuBarItemAt(FormPoint(client.X, client.Y));
}

// Once one menu is open, moving over another item of the bar opens that one instead. With none
// open, moving does nothing.
void TCustomForm::MenuBarMouseMove(TPoint screen) {
    if (!FMenu || !FMenu->DroppedItem()) return;
    TMenuItem* item = MenuBarItemAtScreen(screen);
    if (item && item != FMenu->DroppedItem()) FMenu->DropDown(item);
}

bool TCustomForm::OverDroppedMenu(TPoint screen) const {
    return FMenu && FMenu->DroppedItem() && MenuBarItemAtScreen(screen) == FMenu->DroppedItem();
}

void TCustomForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Closing needs both press and release on the close box. The recorded press is taken out here,
    // before the inherited call, since a handler there may free the form.
    const bool close = button == mbLeft && std::exchange(FCloseBoxPressed, false) &&
                       CloseBoxRect().Contains(FormPoint(x, y));
    // A release where the title bar was pressed is a click, no drag: nothing drops.
    const std::optional<TPoint> grab =
        button == mbLeft ? std::exchange(FTitleBarGrab, std::nullopt) : std::nullopt;
    const bool dragged = grab && *grab != FormPoint(x, y);
    const TFreeWatch watch(this);
    TScrollingWinControl::MouseUp(button, shift, x, y);
    if (watch.Freed()) return;
    if (close) return Close();
    if (dragged) TitleBarDropped(ClientToScreen({x, y}), *grab);
}

void TCustomForm::TitleBarDropped(TPoint screen, TPoint grab) {
    // The grabbed point must end up under the mouse: grabbed at (50, 10) and dropped at screen
    // (300, 200), the form goes to (250, 190). A form inside a parent isn't moved.
    if (!Parent()) SetBounds(screen.X - grab.X, screen.Y - grab.Y, Width(), Height());
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TScrollingWinControl::Notification(component, operation);
    // The menu is being destroyed, so the pointer is just dropped; `SetMenu(nullptr)` would still
    // call into it.
    if (operation == opRemove && component == FMenu) FMenu = nullptr;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == FBorderStyle) return;
    // Measured under the old style, because the client size is what stays. A client area of 400 by
    // 300 going from `bsNone` to a 4, 23, 4, 4 frame without a menu makes the form 408 by 327.
    const int width = ClientWidth(), height = ClientHeight();
    FBorderStyle = style;
    const TRect f = Frame();
    SetBounds(Left(), Top(), width + f.Left + f.Right, height + f.Top + f.Bottom);
}

// While loading, or without a change, just the flag is passed on; `AfterConstruction` shows a form
// whose description made it visible. On hiding, the form leaves the shown list before title bars
// are marked, so that another form can already count as active, and `OnHide` comes last.
void TCustomForm::SetVisible(bool visible) {
    if (Loading() || visible == Visible()) return TControl::SetVisible(visible);
    TControl::SetVisible(visible);
    if (visible) return BecameVisible();
    std::erase(Screen->FShown, this);
    Screen->ActivationChanged();
    Input().FormHidden(*this);
    DoEvent(*this, OnHide, this);
}

void TCustomForm::BecameVisible() {
    // Placement by `Position` happens at the first showing alone, so a form shown again stays
    // where it was moved to.
    if (!std::exchange(FPlaced, true)) PlaceByPosition();
    Screen->FormShown(this);
    Invalidate();
    DoEvent(*this, OnShow, this);
}

void TCustomForm::PlaceByPosition() {
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        CenterOn(Rect(0, 0, Screen->Width(), Screen->Height()));
        break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        // An owner that is no form, or none at all, falls back to centring on the screen.
        if (auto* owner = dynamic_cast<TCustomForm*>(Owner()))
            CenterOn(owner->BoundsRect());
        else
            CenterOn(Rect(0, 0, Screen->Width(), Screen->Height()));
        break;
    default:
        break;
    }
}

// Not kept within the area: a width of 408 in an area of 1000 starts at 296, while a form wider
// than the area starts to the left of it.
void TCustomForm::CenterOn(const TRect& area) {
    SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2,
              Width(), Height());
}

// A modal form just gets a result here; that ends the loop in `ShowModal`, which then hides it.
// Neither way frees the form.
void TCustomForm::Close() {
    if (FModal)
        SetModalResult(mrCancel);
    else
        Hide();
}

TModalResult TCustomForm::ShowModal() {
    if (Visible()) throw EInvalidOperation("Cannot make a visible window modal");
    // A result left from an earlier run would end the loop at once.
    SetModalResult(mrNone);
    // A handler inside the loop may free the form: the loop then ends, and the screen has
    // forgotten the form already.
    const TFreeWatch watch(this);
    // Copied, as the form and its name may be gone while the loop still uses it.
    const std::string name = Name();
    // Ties the modal state to this scope, so it is also undone when an exception leaves the loop.
    // `watch` is declared earlier and therefore outlives it.
    struct TModalState {
        TCustomForm& Form;
        const TFreeWatch& Watch;
        TModalState(TCustomForm& form, const TFreeWatch& watch) : Form(form), Watch(watch) {
            Form.FModal = true;
            Screen->FModalForms.push_back(&Form);
            Screen->ActivationChanged();
        }
        ~TModalState() {
            if (Watch.Freed()) return;
            // Taken off the modal list before `Hide`, so that the form beneath is active again by
            // the time `OnHide` runs.
            std::erase(Screen->FModalForms, &Form);
            Screen->ActivationChanged();
            Form.FModal = false;
            Form.Hide();
        }
    } modal(*this, watch);
    Show();
    Application->RunModalLoop([&] { return watch.Freed() || ModalResult() != mrNone; }, name);
    // The result is read before `modal` is destroyed, hence before `Hide` runs `OnHide`, which
    // could change it or free the form.
    return watch.Freed() ? mrCancel : ModalResult();
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == FActiveControl) return;
    // Null is allowed and clears the active control. A control of another form is refused before
    // anything has changed.
    if (control && GetParentForm(control) != this)
        throw EInvalidOperation("Cannot focus " + control->Name() + ": it is not on " + Name());
    // Both show the focus, or stop showing it.
    if (FActiveControl) FActiveControl->Invalidate();
    FActiveControl = control;
    if (control) control->Invalidate();
}

// Clears the active control when it, or a parent around it, is removed: taking away a panel also
// drops the focused edit inside it.
void TCustomForm::ControlRemoved(TControl* control) {
    // Found by the parents alone: a control that is being destroyed no longer answers its
    // virtual calls as what it was.
    for (const TControl* c = FActiveControl; c; c = c->Parent())
        if (c == control) {
            FActiveControl = nullptr;
            return;
        }
}

void TCustomForm::AfterConstruction() {
    DoEvent(*this, OnCreate, this);
    // Shown after `OnCreate`, so that the handler can still set the form up before it is placed
    // and `OnShow` runs.
    if (Visible()) BecameVisible();
}

void TCustomForm::BeforeDestruction() {
    // The one event that still runs once destruction began.
    if (OnDestroy) OnDestroy(this);
}

// Adds a rectangle in form coordinates to the marks for the next `PaintInvalid`. Hidden forms and
// forms inside a parent keep no marks.
void TCustomForm::InvalidateRect(const TRect& rect) {
    if (!Visible() || Parent()) return;
    TRect r = IntersectRect(rect, Rect(0, 0, Width(), Height()));
    if (r.IsEmpty()) return;
    // The union equals the mark exactly when the new rectangle lies inside it, so there is nothing
    // to add.
    for (const TRect& marked : FInvalid)
        if (UnionRect(marked, r) == marked) return;
    // A mark it joins without a pixel more (the next button in a row) becomes one with it, so
    // that the pass walks the controls once for both; marks it covers go.
    for (size_t i = 0; i < FInvalid.size();) {
        const TRect& marked = FInvalid[i];
        if (JoinsExactly(marked, r) || UnionRect(r, marked) == r) {
            // `marked` refers into the vector, so the union has to be taken before the erase.
            // Marks (0, 0, 75, 25) and (75, 0, 150, 25) become (0, 0, 150, 25).
            r = UnionRect(r, marked);
            FInvalid.erase(FInvalid.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0; // the grown mark may join one passed already
        } else {
            ++i;
        }
    }
    // Many small marks (a grid being built) become their union.
    constexpr size_t MaxMarks = 32;
    // Keeps the list short at the price of repainting the gaps between the marks: with 32 already
    // held, the next one folds all of them into one.
    if (FInvalid.size() >= MaxMarks) {
        TRect all = r;
        for (const TRect& marked : FInvalid)
            all = UnionRect(all, marked);
        FInvalid = {all};
        return;
    }
    FInvalid.push_back(r);
}

void TCustomForm::PaintInvalid() {
    if (Parent()) {
        // A form inside a parent has no pass of its own; its host paints it along with the other
        // controls.
        if (TCustomForm* host = GetParentForm(this)) host->PaintInvalid();
        return;
    }
    if (!Visible() || FInvalid.empty()) return;
    const int scale = Screen->Scale();
    const int width = std::min(Width(), MaxBackBufferSide) * scale;
    const int height = std::min(Height(), MaxBackBufferSide) * scale;
    if (FBackBuffer->Width() != width || FBackBuffer->Height() != height) {
        FBackBuffer->SetSize(width, height);
        // A resized buffer no longer holds a usable earlier picture, so the single marks give way
        // to the whole form. A change of screen scale ends up here too.
        FInvalid = {Rect(0, 0, Width(), Height())};
    }
    TCanvas& canvas = *FBackBuffer->Canvas();
    canvas.SetScale(scale);
    // Taken out before painting, so a mark made during the pass goes into the fresh list and waits
    // for the next one.
    const std::vector<TRect> areas = std::exchange(FInvalid, {});
    TPaintPass pass(canvas);
    for (const TRect& area : areas) {
        pass.PaintControl(*this, {}, area);
        // Recorded in buffer pixels: at scale 2, (10, 10, 50, 30) is noted as (20, 20, 100, 60).
        FPainted.push_back(ScaleRect(area, scale));
    }
    canvas.ResetViewport();
}

// A form inside a parent looks active along with the form that hosts it, unless it is running
// modally itself.
bool TCustomForm::Active() const {
    const TCustomForm* active = Screen->ActiveForm();
    return active == this || (active && !FModal && Parent() && GetParentForm(this) == active);
}

// Counted from the right edge: a form 400 wide with a top of 23 gets (378, 6, 394, 20), a box 16
// wide and 14 high. Empty without a title bar or without `biSystemMenu`, and then `PaintTitleBar`
// draws no boxes at all.
TRect TCustomForm::CloseBoxRect() const {
    const TRect f = BorderFrame();
    if (f.Top == 0 || !FBorderIcons.Contains(biSystemMenu)) return {};
    const int bar = f.Top - 5; // the title bar inside the 4-pixel border, above a 1-pixel line
    const int w = bar - 2;     // two pixels wider than high, as the classic caption buttons
    return Rect(Width() - 4 - 2 - w, 4 + 2, Width() - 4 - 2, 4 + bar - 2);
}

void TCustomForm::Paint(TCanvas& canvas) const {
    const TRect f = Frame();
    TRect r = Rect(0, 0, Width(), Height());
    // For a form of 400 by 300 with a 4, 23, 4, 4 frame and no menu this is (4, 23, 396, 296).
    const TRect client = Rect(f.Left, f.Top, Width() - f.Right, Height() - f.Bottom);
    // The frame around the client area, in four strips: the client area is filled once, last.
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, r.Right, client.Top));
    canvas.FillRect(Rect(0, client.Bottom, r.Right, r.Bottom));
    canvas.FillRect(Rect(0, client.Top, client.Left, client.Bottom));
    canvas.FillRect(Rect(client.Right, client.Top, r.Right, client.Bottom));
    // The title bar and the menu bar lay out text: only when the repainted part reaches them.
    const TRect clip = canvas.ClipRect();
    const TRect top = BorderFrame();
    // Must follow the strips, which would otherwise paint over the raised edge.
    if (f.Top > 0) {
        // The border: a raised edge and the border colour, 4 pixels in all.
        Frame3D(canvas, r, cl3DLight, cl3DDkShadow, 1);
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
        if (!IntersectRect(clip, Rect(0, 0, Width(), top.Top)).IsEmpty()) PaintTitleBar(canvas);
    }
    const TRect menuBar = MenuBarRect();
    if (FMenu && !IntersectRect(clip, menuBar).IsEmpty())
        PaintMenuBar(canvas, *FMenu->Items(), menuBar, FMenu->DroppedItem(), FMenu->SelectedItem());
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
}

void TCustomForm::PaintTitleBar(TCanvas& canvas) const {
    const TRect f = BorderFrame();
    const bool tool = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
    const TRect bar = Rect(4, 4, Width() - 4, f.Top - 1);
    const bool active = Active();
    canvas.Brush()->SetColor(active ? clActiveCaption : clInactiveCaption);
    canvas.FillRect(bar);
    TFont& font = *canvas.Font();
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    font.SetStyle({fsBold});
    font.SetColor(active ? clCaptionText : clInactiveCaptionText);
    // The boxes from the right: close, then maximise and minimise where the style has them.
    TRect box = CloseBoxRect();
    // Moves left with each group of boxes drawn, so the caption, drawn last, ends 2 pixels before
    // the leftmost one.
    int textRight = bar.Right - 2;
    if (!box.IsEmpty()) {
        textRight = box.Left - 2;
        DrawButtonFace(canvas, box, false);
        // The cross: two diagonals two pixels thick.
        const int size = std::min(box.Width(), box.Height()) - 6;
        const int x = box.Left + (box.Width() - size) / 2, y = box.Top + (box.Height() - size) / 2;
        canvas.Pen()->SetColor(clBtnText);
        canvas.Pen()->SetWidth(1);
        for (int d = 0; d < 2; ++d) {
            canvas.MoveTo(x + d, y);
            canvas.LineTo(x + d + size, y + size);
            canvas.MoveTo(x + d + size - 1, y);
            canvas.LineTo(x + d - 1, y + size);
        }
        // Either icon is enough to draw both boxes; tool windows and dialogs have neither.
        const bool boxes = !tool && FBorderStyle != bsDialog &&
                           (FBorderIcons.Contains(biMinimize) || FBorderIcons.Contains(biMaximize));
        if (boxes) {
            for (int i = 0; i < 2; ++i) {
                // `box` walks left from the close box, with a gap of 2 before the first and none
                // between the two. From a close box at 378 to 394, maximise lies at 360 to 376 and
                // minimise at 344 to 360.
                OffsetRect(box, -box.Width() - (i == 0 ? 2 : 0), 0);
                DrawButtonFace(canvas, box, false);
                canvas.Brush()->SetColor(clBtnText);
                if (i == 0) { // maximise: a window outline with a thick top
                    TRect w = box;
                    InflateRect(w, -4, -3);
                    canvas.FrameRect(w);
                    canvas.FillRect(Rect(w.Left, w.Top, w.Right, w.Top + 2));
                } else { // minimise: a bar at the bottom
                    canvas.FillRect(
                        Rect(box.Left + 4, box.Bottom - 5, box.Left + 10, box.Bottom - 3));
                }
            }
            textRight = box.Left - 2;
        }
    }
    TRect text = Rect(bar.Left + 2, bar.Top, textRight, bar.Bottom);
    // Clear, so the caption text keeps the bar's colour behind it; set back to solid for the fills
    // `Paint` still has to do.
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextRect(text, Caption(), {tfSingleLine, tfVerticalCenter, tfEndEllipsis, tfNoPrefix});
    canvas.Brush()->SetStyle(bsSolid);
}

const TClassInfo& TForm::StaticClass() {
    static const TClassInfo info = TClassBuilder<TForm>("TForm").Build();
    return info;
}

void TScreen::SetSize(int width, int height) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
}

TCustomForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FForms[static_cast<size_t>(index)];
}

// The modal form started last wins over any shown later; without one, it is the form shown last,
// or null when none is.
TCustomForm* TScreen::ActiveForm() const {
    if (!FModalForms.empty()) return FModalForms.back();
    return FShown.empty() ? nullptr : FShown.back();
}

// Off all lists first: `ActivationChanged` calls into every form still listed, and this one is
// being destroyed.
void TScreen::RemoveForm(TCustomForm* form) {
    std::erase(FForms, form);
    std::erase(FShown, form);
    std::erase(FModalForms, form);
    ActivationChanged();
}

void TScreen::FormShown(TCustomForm* form) {
    // Removing it first moves a form already listed to the end, so none is listed twice.
    std::erase(FShown, form);
    FShown.push_back(form);
    ActivationChanged();
}

// The caption colour depends on which form is active, so each top-level form marks its strip down
// to the client area. Forms inside a parent use `Invalidate`, as `InvalidateRect` ignores them.
void TScreen::ActivationChanged() {
    for (TCustomForm* form : FForms)
        if (form->Parent())
            form->Invalidate();
        else
            form->InvalidateRect(Rect(0, 0, form->Width(), form->Frame().Top));
}

// Limited to 1 to 4. The back buffers aren't touched here; each form resizes its own in its next
// `PaintInvalid`.
void TScreen::SetScale(int scale) {
    scale = std::clamp(scale, 1, 4);
    if (scale == FScale) return;
    FScale = scale;
    for (TCustomForm* form : FForms)
        form->Invalidate();
}

void TScreen::PaintInvalid() {
    // A copy: painting creates and frees no form, but be safe against a list that changes.
    const std::vector<TCustomForm*> forms = FForms;
    for (TCustomForm* form : forms)
        if (!form->Parent()) form->PaintInvalid();
}

namespace {
// The variable exists for its initialiser, which registers both classes at program start.
[[maybe_unused]] const bool Registered = [] {
    for (TClass cls : {&TScrollBox::StaticClass(), &TForm::StaticClass()})
        RegisterClass(cls);
    return true;
}();
} // namespace

} // namespace vcl
