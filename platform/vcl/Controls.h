// Controls: the visual components with a parent, bounds, alignment, anchors, hint and font
// inheritance, mouse input and painting.
//
// Painting: a change that alters a control's looks calls Invalidate, which marks the
// control's area on its form; the marked parts of each shown form are repainted into the
// form's back buffer when its picture is taken (Forms.h), parents before children, each control
// clipped to its bounds and to its parent's client area. Graphic controls paint on their parent's
// surface, before the parent's windowed children. Paint is const: painting changes no state.
//
// Coordinates: a control's Left and Top are in its parent's client coordinates. A control may
// have a frame (a form's border and title bar, a border style, bevels): its client area is its
// bounds less the frame, and ClientWidth = Width - frame left - frame right.
#pragma once

#include "Classes.h"
#include "Graphics.h"
#include "Keys.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vcl {

class TWinControl;
class TCustomForm;
class TPaintPass;

using TNotifyEvent = std::function<void(TObject*)>;

VCL_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
VCL_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
using TAnchors = TSet<TAnchorKind>;
VCL_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)
VCL_ENUM(TShiftStateFlag, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
using TShiftState = TSet<TShiftStateFlag>;
VCL_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
VCL_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
VCL_ENUM(TBevelKind, bkNone, bkTile, bkSoft, bkFlat)
// Forms take every value; other controls use bsNone and bsSingle (a 2-pixel sunken edge).
VCL_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
using TBorderStyle = TFormBorderStyle;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

// Positions lie within -MaxCoordinate .. MaxCoordinate and sizes within 0 .. MaxCoordinate:
// room for a grid of a hundred thousand tools, while a sum of a few never overflows.
constexpr int MaxCoordinate = 1 << 28;
[[noreturn]] void ThrowCoordinateOutOfRange(int64_t value, const char* what);
// The value as an int; EInvalidOperation naming `what` when it lies outside that range. Inline,
// with the error out of line: every move checks four of them.
inline int CheckedCoordinate(int64_t value, const char* what) {
    if (value < -MaxCoordinate || value > MaxCoordinate) ThrowCoordinateOutOfRange(value, what);
    return static_cast<int>(value);
}

class TControl : public TComponent {
    VCL_DECLARE_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    // Takes the control out of its old parent's children and appends it to the new one's.
    // EInvalidOperation when `parent` is the control itself or one of its children.
    virtual void SetParent(TWinControl* parent);

    int Left() const { return FLeft; }
    void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
    int Top() const { return FTop; }
    void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
    int Width() const { return FWidth; }
    void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
    int Height() const { return FHeight; }
    void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
    // Moves and sizes at once; OnResize follows only a real change of size, never while loading.
    // A negative size counts as 0; a value out of range raises EInvalidOperation (MaxCoordinate).
    // A plain move of a TMoveBatch does not come here: no class overrides this yet, and a
    // class that does must not be moved by a batch (MoveBatch.h refuses it at compile time
    // where the control's class is known).
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

    int ClientWidth() const;
    void SetClientWidth(int width);
    int ClientHeight() const;
    void SetClientHeight(int height);
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    // The screen position of the client area's origin: the parents' positions up to the form.
    TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    // The own flag; Showing() also needs every parent visible.
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    // A right (bottom) anchor keeps the distance to the parent's right (bottom) edge; with the
    // opposite anchor too, the control stretches.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);

    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& hint) { FHint = hint; }
    // While ParentShowHint holds, ShowHint is kept equal to the parent's. A real change of
    // ShowHint clears ParentShowHint; setting the value it already has changes nothing.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool parentShowHint);

    // Caption and Text are one text, as in the library; TextChanged() tells subclasses.
    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& caption) { SetText(caption); }
    const std::string& Text() const { return FText; }
    void SetText(const std::string& text);

    // A colour or font change of the control's own clears ParentColor / ParentFont; a parent's
    // change reaches every child that still follows it.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool parentColor);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* font) { FFont->Assign(font); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);

    // User input, as the input layer delivers it: a disabled or invisible control ignores it.
    // A left press followed by a left release inside the control is a click; the press of a
    // double click (ssDouble) starts none. Subclasses add what a press does (a list selects).
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    // Fires OnClick; subclasses add what a click does (a check box toggles, a button goes down).
    virtual void Click();
    // Fires OnDblClick, before the press of the double click.
    virtual void DblClick();
    // The mouse came over the control, or left it (the input layer tracks the control under it).
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    // Notches of the mouse wheel over the control (positive: away from the user, up): true when
    // it scrolled, else the wheel goes on to its parent.
    virtual bool MouseWheel(int /*notches*/) { return false; }
    // Alt and the access key `key` (an upper-case letter or digit) went down on the control's
    // form: a control whose caption marks that key acts as its click does and returns true.
    virtual bool DialogChar(TKey /*key*/) { return false; }
    // Whether the left button went down on the control and is still held.
    bool MousePressed() const { return FMousePressed; }
    // Whether the mouse is over the control (the input layer's control under the mouse).
    bool MouseInControl() const;

    // Marks the control's area to be repainted when its form's picture is next taken.
    void Invalidate() { InvalidatePart(Rect(0, 0, FWidth, FHeight)); }
    // Repaints what is marked on the control's form now.
    void Update();
    // The control's bounds in the coordinates of its form's back buffer (logical pixels).
    TRect BoundsOnForm() const;
    // The control as a form, or null: GetParentForm and painting ask this on every move, where
    // a dynamic_cast would compare type names across the modules.
    // The control as a windowed control, or null: the paint pass asks this of every control,
    // as AsForm below.
    virtual const TWinControl* AsWinControl() const { return nullptr; }
    virtual TCustomForm* AsForm() { return nullptr; }

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;
    void Loaded() override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

protected:
    // Draws the control, frame included, with the canvas's origin at the control's top-left
    // corner and the canvas clipped to the part being repainted; its font is the control's.
    virtual void Paint(TCanvas& /*canvas*/) const {}
    // Draws what lies over the children (a scroll box's scroll bar), as Paint does.
    virtual void PaintOver(TCanvas& /*canvas*/) const {}
    // Whether Paint sets every pixel of the bounds, as a window erasing its ground does: what
    // lies under such a control need not be painted first. A class whose Paint leaves pixels
    // as they were keeps the default.
    virtual bool Opaque() const { return false; }
    // Marks a part of the control, in its own coordinates, as Invalidate marks all of it.
    void InvalidatePart(const TRect& part);
    // Stores a value that the control's looks show, and marks the control for repainting when
    // it changed: what the setters of such properties do.
    template <class T, class V> void SetLooks(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        Invalidate();
    }
    // The left button went down on the control, or came up.
    virtual void PressedChanged() {}
    // The frame around the client area, as thicknesses (left, top, right, bottom).
    virtual TRect Frame() const { return {}; }
    // After a change of the frame: the bounds stay, the client area changes.
    void FrameChanged() { ClientSizeChanged(); }
    // The client area changed size: a parent realigns its children.
    virtual void ClientSizeChanged() {}
    virtual void Resize() { DoEvent(*this, OnResize, this); }
    virtual void TextChanged() {}
    // Whether a press and release inside make a click (a list's choice is its click instead).
    virtual bool ClickEvents() const { return true; }
    // Sets the bounds without asking the parent to realign (the parent is aligning).
    void UpdateBounds(int left, int top, int width, int height);
    // Remembers the distances to the parent's right and bottom edges for the anchors that keep
    // them (akRight, akBottom); a control anchored left and top keeps none.
    void UpdateAnchorRules();

private:
    friend class TWinControl;
    friend class TPaintPass;
    friend class TMoveBatch;
    friend class TShownChildren;
    // The origin of the client area in the coordinates of the form's back buffer.
    TPoint ClientOriginOnForm() const;
    void ParentShowHintChanged(bool showHint);
    void ParentColorChanged(TColor color);
    void ParentFontChanged(const TFont& font);
    void FontChanged();
    void ApplyAnchors(int parentClientWidth, int parentClientHeight);
    bool KeepsAnchorDistances() const {
        return FAnchors.Contains(akRight) || FAnchors.Contains(akBottom);
    }
    // Whether the parent's alignment may move or size the control: it is aligned, or anchored
    // other than left and top.
    bool MovedByParent() const { return FAlign != alNone || FAnchors != TAnchors{akLeft, akTop}; }
    // Runs a change of Align or Anchors, keeping the parent's count of such children.
    template <class Change> void ChangeLayoutRule(Change change);

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    int FAnchorRight = 0;  // parent's client width - right edge, kept for akRight
    int FAnchorBottom = 0; // parent's client height - bottom edge, kept for akBottom
    bool FVisible = true;
    bool FEnabled = true;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    std::string FText;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FFollowingParentFont = false; // the font is being copied from the parent
    bool FMousePressed = false;
};

// A control that holds child controls, in z-order (the order they were given this parent).
class TWinControl : public TControl {
    VCL_DECLARE_CLASS(TWinControl, TControl)
public:
    const TWinControl* AsWinControl() const override { return this; }
    explicit TWinControl(TComponent* AOwner);
    // Frees what it owns first, then detaches the children owned elsewhere.
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const;
    bool ContainsControl(const TControl* control) const;
    // Takes a new value, never taken before by any control, whenever a child joins or leaves,
    // is shown or hidden, or changes its Align or Anchors: a layout can keep what it found out
    // about the children until it changes.
    uint64_t ChildLayoutStamp() const { return FChildLayoutStamp; }

    // Alignment runs on every change of the client size and of a child's bounds, alignment or
    // visibility: alTop children top to bottom (by Top), then alBottom (nearest the bottom
    // first), alLeft, alRight, and alClient fills what is left. Anchors move the rest.
    void DisableAlign() { ++FAlignDisabled; }
    void EnableAlign();
    void Realign();
    // Moves the children that are not aligned by (dx, dy), then realigns.
    void ScrollBy(int dx, int dy);

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int tabOrder) { FTabOrder = tabOrder; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop) { FTabStop = tabStop; }
    // Makes this the active control of its form; EInvalidOperation "Cannot focus a disabled or
    // invisible window" unless it and its parents are showing and enabled.
    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;
    // Keys while the control has the focus, as the input layer delivers them: true when the
    // control used the key (a Tab it does not use moves the focus).
    virtual bool KeyDown(TKey /*key*/, TShiftState /*shift*/) { return false; }
    // A key pressed in the control: OnKeyDown first, which takes the key by setting it to 0,
    // then KeyDown. True when either used it. A disabled or invisible control ignores it.
    bool DoKeyDown(TKey key, TShiftState shift);
    TKeyEvent OnKeyDown;
    // Typed text (UTF-8).
    virtual void KeyPress(const std::string& /*text*/) {}

    void Loaded() override;

    TBevelKind BevelKind() const { return FBevelKind; }
    void SetBevelKind(TBevelKind kind);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);

protected:
    // The area alignment fills, in client coordinates.
    virtual TRect AlignRect() const { return ClientRect(); }
    virtual void AlignControls();
    // A bevel kind other than bkNone puts each set bevel (inner, outer) into the frame, each
    // BevelWidth thick; BorderWidth comes inside it.
    TRect Frame() const override;
    // The sunken edge of a bordered control (2 pixels when it has one).
    virtual int BorderEdge() const { return 0; }
    // The background in the control's colour and the frame: the border edge and bevels.
    void Paint(TCanvas& canvas) const override;
    // The frame alone, over what lies there (for content that reaches into it).
    void PaintFrame(TCanvas& canvas) const;
    void ClientSizeChanged() override { Realign(); }
    // Told after a child joined, and after a child left (it is not yet destroyed).
    virtual void ChildInserted(TControl* /*control*/) {}
    virtual void ChildRemoved(TControl* /*control*/) {}

private:
    friend class TControl;
    friend class TMoveBatch;
    friend class TShownChildren;
    friend class TPaintPass;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> FControls;
    // The children that MovedByParent: without any, alignment has nothing to do.
    int FMovedChildren = 0;
    uint64_t FChildLayoutStamp;
    void ChildLayoutChanged();
    int FAlignDisabled = 0;
    bool FAligning = false;
    bool FRealignPending = false;
    int FTabOrder = -1;
    bool FTabStop = false;
    TBevelKind FBevelKind = bkNone;
    TBevelCut FBevelInner = bvRaised;
    TBevelCut FBevelOuter = bvLowered;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
};

// A control without children of its own (labels, images, speed buttons).
class TGraphicControl : public TControl {
    VCL_DECLARE_CLASS(TGraphicControl, TControl)
public:
    using TControl::TControl;
};

// A control with children that paints itself (panels, custom controls).
class TCustomControl : public TWinControl {
    VCL_DECLARE_CLASS(TCustomControl, TWinControl)
public:
    using TWinControl::TWinControl;
};

// The form a control is placed on, or nothing.
TCustomForm* GetParentForm(const TControl* control);

} // namespace vcl
