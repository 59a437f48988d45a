/*
 * Gives controls their place in the window tree, their bounds, their inherited looks, and their
 * mouse, key and focus handling. A change of bounds goes through SetBounds, which also records
 * anchor distances, or through UpdateBounds, which the layout code uses and which leaves them
 * alone. Realign gathers requests and runs AlignControls, which moves children through
 * UpdateBounds. Color, font and hint settings flow down to the children that still follow their
 * parent. Repainting is only marked here, on the form at the top of the tree, so parent links must
 * be in place when a control is marked.
 */
#include "Controls.h"

#include "Edges.h"
#include "Forms.h"
#include "Input.h"
#include "Published.h"

#include <algorithm>

namespace vcl {

namespace {
// Does nothing for a control that is no window, since such a control has no children.
template <class F> void EachChild(TControl& control, F f) {
    if (const TWinControl* parent = control.AsWinControl())
        for (int i = 0; i < parent->ControlCount(); ++i)
            f(*parent->Controls(i));
}

// The form whose back buffer shows `control`, or null: a control outside a form, hidden or on
// a hidden parent, or on a form hidden or being destroyed, marks nothing (what is hidden paints
// nothing, and a form repaints whole when it is shown).
TCustomForm* PaintingForm(const TControl& control) {
    const TControl* top = &control;
    // Checks each control below the topmost one; the topmost is checked below, as a form.
    for (; top->Parent(); top = top->Parent())
        if (!top->Visible()) return nullptr;
    TCustomForm* form = const_cast<TControl*>(top)->AsForm();
    return form && form->Visible() && !form->Destroying() ? form : nullptr;
}
} // namespace

const TClassInfo& TControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TControl>("TControl")
            .Prop("Left", &TControl::Left, &TControl::SetLeft)
            .Prop("Top", &TControl::Top, &TControl::SetTop)
            .Prop("Width", &TControl::Width, &TControl::SetWidth)
            .Prop("Height", &TControl::Height, &TControl::SetHeight)
            .Prop("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth)
            .Prop("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight)
            .Prop("Align", &TControl::Align, &TControl::SetAlign)
            .Prop("Anchors", &TControl::Anchors, &TControl::SetAnchors)
            .Prop("Color", &TControl::Color, &TControl::SetColor)
            .Prop("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
            .Prop("Font", &TControl::Font, &TControl::SetFont)
            .Prop("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
            .Prop("Hint", &TControl::Hint, &TControl::SetHint)
            .Prop("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
            .Prop("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
            .Prop("Visible", &TControl::Visible, &TControl::SetVisible)
            .Prop("Enabled", &TControl::Enabled, &TControl::SetEnabled)
            .Event("OnClick", &TControl::OnClick)
            .Event("OnDblClick", &TControl::OnDblClick)
            .Event("OnMouseDown", &TControl::OnMouseDown)
            .Event("OnMouseUp", &TControl::OnMouseUp)
            .Event("OnMouseMove", &TControl::OnMouseMove)
            .Event("OnResize", &TControl::OnResize)
            .Build();
    return info;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    // Edits made directly on the font object arrive here too, so no separate call is needed after
    // changing it.
    FFont->OnChange = [this](TObject*) { FontChanged(); };
}

// By now the derived parts are gone, so whatever RemoveControl calls on this object sees a plain
// TControl.
TControl::~TControl() {
    Input().ControlGone(this);
    if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    // Walks up from the new parent before anything changes. If panel A holds B, making B the
    // parent of A meets A on the way up and throws, with the tree left as it was.
    for (const TControl* p = parent; p; p = p->FParent)
        if (p == this) throw EInvalidOperation("A control cannot be its own parent: " + Name());
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

// Null is ignored and keeps the present parent, unlike SetParent, where null takes the control
// out.
void TControl::SetParentComponent(TComponent* parent) {
    if (!parent) return;
    auto* window = dynamic_cast<TWinControl*>(parent);
    if (!window)
        throw EInvalidOperation(parent->Name() + " (" + parent->ClassName() +
                                ") cannot hold the control " + Name());
    SetParent(window);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void ThrowCoordinateOutOfRange(int64_t value, const char* what) {
    throw EInvalidOperation(std::string("The ") + what + " " + std::to_string(value) +
                            " is out of range (-" + std::to_string(MaxCoordinate) + " to " +
                            std::to_string(MaxCoordinate) + ")");
}

// Negative sizes become 0, while negative positions are allowed within the range. Every value is
// checked before any is stored, so a throw leaves the bounds unchanged.
void TControl::SetBounds(int left, int top, int width, int height) {
    CheckedCoordinate(left, "left");
    CheckedCoordinate(top, "top");
    width = CheckedCoordinate(std::max(width, 0), "width");
    height = CheckedCoordinate(std::max(height, 0), "height");
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    UpdateBounds(left, top, width, height);
    // Bounds set from outside define new anchor distances; later resizes of the parent work from
    // these.
    UpdateAnchorRules();
    // The parent decides the place of an aligned child, so it may move this one again at once.
    if (FParent && FAlign != alNone) FParent->Realign();
}

// Changes the bounds without touching the anchor distances or asking the parent to realign, which
// is what the parent's own layout needs: recording distances here would make them drift with each
// resize.
void TControl::UpdateBounds(int left, int top, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const bool resized = width != FWidth || height != FHeight;
    const bool moved = left != FLeft || top != FTop;
    if (!resized && !moved) return;
    // The old and the new area are marked; on a parent, the new one is the old one moved (a
    // form's own area starts at its corner wherever it is).
    TCustomForm* form = PaintingForm(*this);
    // Must be read before the fields change, since BoundsOnForm uses them.
    const TRect before = form ? BoundsOnForm() : TRect{};
    if (form) form->InvalidateRect(before);
    // The shift is added to the old place on the form: a control at 50 there, moved from Left 10
    // to 15, is now at 55.
    const TPoint corner =
        FParent ? TPoint{before.Left + left - FLeft, before.Top + top - FTop} : TPoint{0, 0};
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (form) form->InvalidateRect(Bounds(corner.X, corner.Y, width, height));
    if (!resized) return;
    // Runs during loading as well, whereas Resize waits until loading is over. A mere move reaches
    // neither.
    ClientSizeChanged();
    if (!Loading()) Resize();
}

// Records the gaps to the parent's right and bottom edges: in a client width of 200, a control at
// 150 with width 40 has a right gap of 10.
void TControl::UpdateAnchorRules() {
    if (!FParent || !KeepsAnchorDistances()) return;
    FAnchorRight = FParent->ClientWidth() - (FLeft + FWidth);
    FAnchorBottom = FParent->ClientHeight() - (FTop + FHeight);
}

// Works from the recorded gaps. With the control above and a parent grown to 260, akRight alone
// moves it to 260 - 40 - 10 = 210; akLeft and akRight together keep it at 150 and widen it to 260
// - 150 - 10 = 100. Without akRight or akBottom that direction stays as it is. A size that comes
// out negative is stored as 0, but the gaps remain, so it grows back with the parent.
void TControl::ApplyAnchors(int parentClientWidth, int parentClientHeight) {
    int left = FLeft, top = FTop, width = FWidth, height = FHeight;
    if (FAnchors.Contains(akRight)) {
        if (FAnchors.Contains(akLeft))
            width = parentClientWidth - left - FAnchorRight;
        else
            left = parentClientWidth - width - FAnchorRight;
    }
    if (FAnchors.Contains(akBottom)) {
        if (FAnchors.Contains(akTop))
            height = parentClientHeight - top - FAnchorBottom;
        else
            top = parentClientHeight - height - FAnchorBottom;
    }
    UpdateBounds(left, top, width, height);
}

// Never negative, even when the frame is wider than the control.
int TControl::ClientWidth() const {
    const TRect f = Frame();
    return std::max(FWidth - f.Left - f.Right, 0);
}

void TControl::SetClientWidth(int width) {
    const TRect f = Frame();
    // The sum is made in 64 bits, so a huge width reaches the range check instead of overflowing.
    SetWidth(CheckedCoordinate(int64_t{width} + f.Left + f.Right, "width"));
}

int TControl::ClientHeight() const {
    const TRect f = Frame();
    return std::max(FHeight - f.Top - f.Bottom, 0);
}

void TControl::SetClientHeight(int height) {
    const TRect f = Frame();
    SetHeight(CheckedCoordinate(int64_t{height} + f.Top + f.Bottom, "height"));
}

// Adds positions and frames up to the topmost control, including that one's own position;
// ClientToScreen and ScreenToClient rest on this.
TPoint TControl::ClientOrigin() const {
    const TRect f = Frame();
    const TPoint base = FParent ? FParent->ClientOrigin() : TPoint{};
    return {base.X + FLeft + f.Left, base.Y + FTop + f.Top};
}

TRect TControl::BoundsOnForm() const {
    if (!FParent) return Rect(0, 0, FWidth, FHeight);
    const TPoint origin = FParent->ClientOriginOnForm();
    return Bounds(origin.X + FLeft, origin.Y + FTop, FWidth, FHeight);
}

// Like ClientOrigin, but relative to the form: a panel at 10, 20 with a frame of 2, on a form
// without a frame, gives 12, 22.
TPoint TControl::ClientOriginOnForm() const {
    // A form's own area starts at its corner wherever it is; its frame still counts.
    TPoint at{};
    for (const TControl* p = this; p; p = p->FParent) {
        const TRect f = p->Frame();
        at.X += f.Left + (p->FParent ? p->FLeft : 0);
        at.Y += f.Top + (p->FParent ? p->FTop : 0);
    }
    return at;
}

// `part` is in this control's coordinates. It is cut to the control's area first, so that a
// rectangle reaching outside does not mark the neighbours.
void TControl::InvalidatePart(const TRect& part) {
    TCustomForm* form = PaintingForm(*this);
    if (!form) return;
    const TRect bounds = BoundsOnForm();
    TRect r = IntersectRect(part, Rect(0, 0, FWidth, FHeight));
    OffsetRect(r, bounds.Left, bounds.Top);
    form->InvalidateRect(r);
}

void TControl::Update() {
    if (TCustomForm* form = GetParentForm(this)) form->PaintInvalid();
}

bool TControl::MouseInControl() const { return Input().MouseControl() == this; }

TPoint TControl::ClientToScreen(TPoint point) const {
    const TPoint o = ClientOrigin();
    return {point.X + o.X, point.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const {
    const TPoint o = ClientOrigin();
    return {point.X - o.X, point.Y - o.Y};
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    // Marked while shown: before it hides, where it was; once it shows, where it is.
    if (!visible) Invalidate();
    FVisible = visible;
    if (visible) Invalidate();
    if (!FParent) return;
    FParent->ChildLayoutChanged();
    // Hidden children take no room in AlignControls, so the aligned siblings must close the gap or
    // make way.
    if (FAlign != alNone) FParent->Realign();
}

// Looks only at the Visible flags up the tree; unlike PaintingForm it does not ask for a form at
// the top.
bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible) return false;
    return true;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    Invalidate();
}

// Keeps the parent's FMovedChildren equal to the number of its children that MovedByParent holds
// for; AlignControls skips its work when that is 0. Going from not moved to moved adds 1 - 0 = 1,
// the reverse adds -1. The rule must therefore change inside `change`, between the two readings.
// Without a parent there is no count to keep; InsertControl counts the child later.
template <class Change> void TControl::ChangeLayoutRule(Change change) {
    const bool moved = MovedByParent();
    change();
    if (!FParent) return;
    FParent->FMovedChildren += int(MovedByParent()) - int(moved);
    FParent->ChildLayoutChanged();
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    ChangeLayoutRule([&] { FAlign = align; });
    if (!FParent) return;
    FParent->Realign();
    // Comes after Realign, so that the gaps are measured from where the control ended up.
    UpdateAnchorRules();
}

void TControl::SetAnchors(TAnchors anchors) {
    if (anchors == FAnchors) return;
    ChangeLayoutRule([&] { FAnchors = anchors; });
    // The new anchors start from the present position; nothing moves until the parent is next laid
    // out.
    UpdateAnchorRules();
}

// A different value of its own ends the following of the parent; setting the present value again
// leaves the link as it is. SetColor works the same way.
void TControl::SetShowHint(bool showHint) {
    if (showHint == FShowHint) return;
    FParentShowHint = false;
    ParentShowHintChanged(showHint);
}

void TControl::SetParentShowHint(bool parentShowHint) {
    if (parentShowHint == FParentShowHint) return;
    FParentShowHint = parentShowHint;
    // Following again takes over the parent's value at once.
    if (parentShowHint && FParent) ParentShowHintChanged(FParent->ShowHint());
}

// Passes the value down the tree, stopping at children with a setting of their own and at those
// that already have this value.
void TControl::ParentShowHintChanged(bool showHint) {
    if (showHint == FShowHint) return;
    FShowHint = showHint;
    EachChild(*this, [&](TControl& c) {
        if (c.FParentShowHint) c.ParentShowHintChanged(showHint);
    });
}

void TControl::SetText(const std::string& text) {
    if (text == FText) return;
    FText = text;
    Invalidate();
    TextChanged();
}

void TControl::SetColor(TColor color) {
    if (color == FColor) return;
    FParentColor = false;
    ParentColorChanged(color);
}

void TControl::SetParentColor(bool parentColor) {
    if (parentColor == FParentColor) return;
    FParentColor = parentColor;
    if (parentColor && FParent) ParentColorChanged(FParent->Color());
}

// Called for the control's own new color as well as for the parent's, so it leaves FParentColor to
// its callers.
void TControl::ParentColorChanged(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Invalidate();
    EachChild(*this, [&](TControl& c) {
        if (c.FParentColor) c.ParentColorChanged(color);
    });
}

void TControl::SetParentFont(bool parentFont) {
    if (parentFont == FParentFont) return;
    FParentFont = parentFont;
    if (parentFont && FParent) ParentFontChanged(*FParent->Font());
}

// Assign changes the font and so leads back to FontChanged. The flag tells that method that the
// change came from the parent; without it the first inherited font would end the following.
void TControl::ParentFontChanged(const TFont& font) {
    FFollowingParentFont = true;
    FFont->Assign(&font);
    FFollowingParentFont = false;
}

// A change made on the font itself ends the following of the parent. Children that still follow
// get the new font in turn, each under its own flag.
void TControl::FontChanged() {
    if (!FFollowingParentFont) FParentFont = false;
    Invalidate();
    EachChild(*this, [&](TControl& c) {
        if (c.FParentFont) c.ParentFontChanged(*FFont);
    });
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!FEnabled || !FVisible) return;
    if (button == mbLeft) {
        // The second press of a double click does not count as pressed, so its release makes no
        // further click.
        const bool pressed = !shift.Contains(ssDouble);
        // The old value is compared so that PressedChanged runs only on a real change.
        if (std::exchange(FMousePressed, pressed) != pressed) PressedChanged();
    }
    DoEvent(*this, OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (!FEnabled || !FVisible) return;
    // Decided before the flag is cleared and before OnMouseUp runs. A click needs a left press
    // that began here and a release inside the client area.
    const bool click =
        button == mbLeft && FMousePressed && ClickEvents() && ClientRect().Contains({x, y});
    if (button == mbLeft && std::exchange(FMousePressed, false)) PressedChanged();
    // DoEvent returns false when the handler freed the control, and Click is then left out.
    if (DoEvent(*this, OnMouseUp, this, button, shift, x, y) && click) Click();
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (!FEnabled || !FVisible) return;
    DoEvent(*this, OnMouseMove, this, shift, x, y);
}

void TControl::Click() { DoEvent(*this, OnClick, this); }

void TControl::DblClick() { DoEvent(*this, OnDblClick, this); }

void TControl::Loaded() {
    TComponent::Loaded();
    // Measures the gaps again now that loading has set the bounds, since those taken on the way
    // may rest on a parent size that has changed since.
    UpdateAnchorRules();
}

const TClassInfo& TWinControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TWinControl>("TWinControl")
            .Prop("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
            .Prop("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
            .Prop("BevelKind", &TWinControl::BevelKind, &TWinControl::SetBevelKind)
            .Prop("BevelInner", &TWinControl::BevelInner, &TWinControl::SetBevelInner)
            .Prop("BevelOuter", &TWinControl::BevelOuter, &TWinControl::SetBevelOuter)
            .Prop("BevelWidth", &TWinControl::BevelWidth, &TWinControl::SetBevelWidth)
            .Prop("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth)
            .Event("OnKeyDown", &TWinControl::OnKeyDown)
            .Build();
    return info;
}

// Takes a stamp at once, so even a window that has never had a child has a stamp of its own, never
// 0.
TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) { ChildLayoutChanged(); }

void TWinControl::ChildLayoutChanged() {
    // One count for every parent: a stamp names one state of one parent's children.
    static uint64_t stamps = 0;
    FChildLayoutStamp = ++stamps;
}

TWinControl::~TWinControl() {
    // The derived parts are gone already: free what this control owns while it still is a
    // window, then let go of the children that others own.
    DestroyComponents();
    // The focus leaves with the children: the form is told while they are still inside.
    if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(this);
    // What is left belongs to other owners: these children live on without a parent, and
    // RemoveControl is not run for them.
    while (!FControls.empty()) {
        FControls.back()->FParent = nullptr;
        FControls.pop_back();
    }
}

TControl* TWinControl::Controls(int index) const {
    // Checked while still signed; a negative index turned into size_t would become a huge one.
    if (index < 0 || index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FControls[static_cast<size_t>(index)];
}

// A control counts as containing itself; null is contained in nothing.
bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

// Expects a control without a parent; SetParent takes it out of the old one first. The new child
// goes to the end of the list.
void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    control->FParent = this;
    // Needs FParent, through which the form to mark is found.
    control->Invalidate();
    FMovedChildren += int(control->MovedByParent());
    ChildLayoutChanged();
    // The inherited looks come before the layout, so a control that sizes itself by its font is
    // laid out with the right one.
    if (control->FParentShowHint) control->ParentShowHintChanged(ShowHint());
    if (control->FParentColor) control->ParentColorChanged(Color());
    if (control->FParentFont) control->ParentFontChanged(*Font());
    control->UpdateAnchorRules();
    if (control->Align() != alNone) Realign();
    ChildInserted(control);
}

void TWinControl::RemoveControl(TControl* control) {
    // The form is told, and the area marked, while the parent link still stands; afterwards the
    // control has no path to the form.
    if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(control);
    control->Invalidate();
    // Children mostly go newest first, so the search starts from the end.
    const auto it = std::find(FControls.rbegin(), FControls.rend(), control);
    // A reverse iterator's base() points one past its element, so the step comes first: for B in
    // A, B, C, base() would be C and std::next(it).base() is B. The others keep their order.
    if (it != FControls.rend()) FControls.erase(std::next(it).base());
    control->FParent = nullptr;
    FMovedChildren -= int(control->MovedByParent());
    ChildLayoutChanged();
    ChildRemoved(control);
    if (control->Align() != alNone) Realign();
}

// Only the call that brings the count to 0 realigns, and only if a request came in meanwhile. A
// surplus call does nothing.
void TWinControl::EnableAlign() {
    if (FAlignDisabled > 0 && --FAlignDisabled == 0 && FRealignPending) Realign();
}

void TWinControl::Realign() {
    if (Destroying()) return;
    // Set before the checks, so a request made during alignment, while disabled or while loading
    // is remembered. One made during alignment is taken up by the loop below.
    FRealignPending = true;
    if (FAligning || FAlignDisabled > 0 || Loading()) return;
    FAligning = true;
    try {
        // A handler run by the alignment may change a child again: repeat, but not forever.
        for (int pass = 0; pass < 8 && FRealignPending; ++pass) {
            FRealignPending = false;
            AlignControls();
        }
    } catch (...) {
        // Left set, this flag would turn every later Realign into a mere request.
        FAligning = false;
        throw;
    }
    FAligning = false;
}

// Moves the unaligned children only; aligned ones stay at their edges. The gaps are recorded again
// after each move, or the Realign at the end would pull anchored children back.
void TWinControl::ScrollBy(int dx, int dy) {
    for (TControl* c : FControls) {
        if (c->Align() != alNone) continue;
        c->UpdateBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
        c->UpdateAnchorRules();
    }
    Realign();
}

// Top, bottom, left, right and client take their share of `r` in that order. In an area of 200 by
// 100, a top child of 20 and a left child of 50 leave 150 by 80 at 50, 20 for the client child.
void TWinControl::AlignControls() {
    if (FMovedChildren == 0) return;
    TRect r = AlignRect();
    // Works on a copy, so sorting leaves the z-order in FControls alone. Children nearest the edge
    // by their present position come first; the stable sort keeps child order among equals.
    auto aligned = [&](TAlign align, auto before) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->Visible() && c->Align() == align) list.push_back(c);
        std::stable_sort(list.begin(), list.end(), before);
        return list;
    };
    for (TControl* c : aligned(alTop, [](auto*a, auto*b) { return a->Top() < b->Top(); })) {
        c->UpdateBounds(r.Left, r.Top, r.Width(), c->Height());
        // The height is read again after UpdateBounds, since a Resize handler may have changed it.
        r.Top += c->Height();
    }
    for (TControl* c : aligned(alBottom, [](auto*a, auto*b) {
             return a->Top() + a->Height() > b->Top() + b->Height();
         })) {
        c->UpdateBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
        r.Bottom -= c->Height();
    }
    for (TControl* c : aligned(alLeft, [](auto*a, auto*b) { return a->Left() < b->Left(); })) {
        c->UpdateBounds(r.Left, r.Top, c->Width(), r.Height());
        r.Left += c->Width();
    }
    for (TControl* c : aligned(alRight, [](auto*a, auto*b) {
             return a->Left() + a->Width() > b->Left() + b->Width();
         })) {
        c->UpdateBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
        r.Right -= c->Width();
    }
    // The comparison never orders anything: client children keep their order, and all get the same
    // rectangle, one over the other.
    for (TControl* c : aligned(alClient, [](auto*, auto*) { return false; }))
        c->UpdateBounds(r.Left, r.Top, r.Width(), r.Height());
    // Anchors are measured against the whole client area, not against what the aligned children
    // left. Hidden children are included, so they are in place when shown.
    const int width = ClientWidth(), height = ClientHeight();
    for (TControl* c : FControls)
        if (c->Align() == alNone) c->ApplyAnchors(width, height);
}

// One hidden or disabled control anywhere up to the form is enough to refuse the focus.
bool TWinControl::CanFocus() const {
    if (!GetParentForm(this)) return false;
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// Returns whether the key was used. OnKeyDown comes first, and a key of 0 after it means the
// handler took the key; otherwise KeyDown decides.
bool TWinControl::DoKeyDown(TKey key, TShiftState shift) {
    if (!Enabled() || !Visible()) return false;
    // A handler that freed the control has used the key.
    if (!DoEvent(*this, OnKeyDown, this, key, shift) || key == 0) return true;
    return KeyDown(key, shift);
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // CanFocus has already made sure that there is a form.
    GetParentForm(this)->SetActiveControl(this);
}

bool TWinControl::Focused() const {
    const TCustomForm* form = GetParentForm(this);
    return form && form->ActiveControl() == this;
}

// The bevel and border setters end in FrameChanged because Frame, and with it the client area, is
// computed from these values.
void TWinControl::SetBevelKind(TBevelKind kind) {
    if (kind == FBevelKind) return;
    FBevelKind = kind;
    FrameChanged();
}

void TWinControl::SetBevelInner(TBevelCut cut) {
    if (cut == FBevelInner) return;
    FBevelInner = cut;
    FrameChanged();
}

void TWinControl::SetBevelOuter(TBevelCut cut) {
    if (cut == FBevelOuter) return;
    FBevelOuter = cut;
    FrameChanged();
}

void TWinControl::SetBevelWidth(int width) {
    if (width == FBevelWidth) return;
    FBevelWidth = width;
    FrameChanged();
}

void TWinControl::SetBorderWidth(int width) {
    if (width == FBorderWidth) return;
    FBorderWidth = width;
    FrameChanged();
}

void TWinControl::Paint(TCanvas& canvas) const {
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(Rect(0, 0, Width(), Height()));
    PaintFrame(canvas);
}

// Draws from the outside in: outer bevel, inner bevel, border width, sunken edge. Each step leaves
// `r` smaller for the next. The widths used here must match those in Frame, or children would lie
// over the frame or leave a gap.
void TWinControl::PaintFrame(TCanvas& canvas) const {
    TRect r = Rect(0, 0, Width(), Height());
    if (FBevelKind != bkNone) {
        // Outer, then inner: a lowered cut is dark above and left, a raised one light.
        for (TBevelCut cut : {FBevelOuter, FBevelInner}) {
            if (cut == bvNone) continue;
            const bool raised = cut == bvRaised;
            // A space cut draws no lines but still takes its width.
            if (cut == bvSpace)
                InflateRect(r, -FBevelWidth, -FBevelWidth);
            else
                Frame3D(canvas, r, raised ? clBtnHighlight : clBtnShadow,
                        raised ? clBtnShadow : clBtnHighlight, FBevelWidth);
        }
    }
    InflateRect(r, -FBorderWidth, -FBorderWidth);
    if (BorderEdge() > 0) DrawSunkenEdge(canvas, r);
}

// The same on all four sides: a BorderEdge of 2, a border width of 3 and two bevel cuts of width 1
// give 2 + 3 + 1 + 1 = 7.
TRect TWinControl::Frame() const {
    int edge = BorderEdge() + FBorderWidth;
    if (FBevelKind != bkNone)
        edge +=
            (FBevelInner != bvNone ? FBevelWidth : 0) + (FBevelOuter != bvNone ? FBevelWidth : 0);
    return {edge, edge, edge, edge};
}

// While loading, Realign only noted requests, so the layout is asked for again here, after the
// inherited part has recorded the anchor gaps.
void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
}

const TClassInfo& TGraphicControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TGraphicControl>("TGraphicControl").Build();
    return info;
}

const TClassInfo& TCustomControl::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomControl>("TCustomControl").Build();
    return info;
}

// Returns the control itself if it is a form at the top, and null if the topmost control is no
// form.
TCustomForm* GetParentForm(const TControl* control) {
    if (!control) return nullptr;
    while (control->Parent())
        control = control->Parent();
    return const_cast<TControl*>(control)->AsForm();
}

} // namespace vcl
