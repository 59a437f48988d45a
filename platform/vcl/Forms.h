// Forms, scrolling controls and the screen.
//
// A form's frame: bsNone has none; bsToolWindow and bsSizeToolWin 4 pixels at the sides and the
// bottom and 20 at the top (the small title bar of 15 and its line included); every other border
// style 4 at the sides and the bottom and 23 at the top (a title bar of 18). So Width = ClientWidth
// + 8 and Height = ClientHeight + 27 for a sizeable form. Changing the border style keeps the
// client size. A form's client origin on the screen is (Left + frame left, Top + frame top).
//
// Pictures: each shown form without a parent keeps a back buffer, its picture with the frame,
// Screen->Scale() device pixels to a logical pixel. Invalidate marks parts of it; they are
// repainted when the picture is taken (form->Update(), Screen->PaintInvalid()), not at every
// pump: a grid build pumps once a tool and would otherwise repaint once a tool. A live screen
// takes the pictures after each pump. What a screen needs:
//   form->BackBuffer()        the picture, up to date after form->Update();
//   form->TakePaintedRects()  the parts repainted since the last call, in device pixels;
//   Screen->Scale()           device pixels to a logical pixel (SetScale repaints every form).
#pragma once

#include "Application.h"
#include "Controls.h"
#include "Edges.h"

#include <optional>
#include <utility>
#include <vector>

namespace vcl {

class TScrollingWinControl;
class TMainMenu;
class TMenuItem;

VCL_ENUM(TScrollBarKind, sbHorizontal, sbVertical)

// One scroll bar of a scrolling control: Range is the extent of the scrolled area, Position
// (0 .. Range - client extent) how far it is scrolled; scrolling moves the children.
class TControlScrollBar : public TPersistent {
    VCL_DECLARE_CLASS(TControlScrollBar, TPersistent)
public:
    TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind);

    TScrollBarKind Kind() const { return FKind; }
    int Range() const { return FRange; }
    void SetRange(int range);
    int Position() const { return FPosition; }
    void SetPosition(int position);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);

    void Assign(const TPersistent* source) override;

private:
    int MaxPosition() const;

    TScrollingWinControl& FControl;
    TScrollBarKind FKind;
    int FRange = 0;
    int FPosition = 0;
    bool FVisible = true;
};

class TScrollingWinControl : public TWinControl {
    VCL_DECLARE_CLASS(TScrollingWinControl, TWinControl)
public:
    explicit TScrollingWinControl(TComponent* AOwner);

    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    void SetHorzScrollBar(TControlScrollBar* bar) { FHorzScrollBar->Assign(bar); }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    void SetVertScrollBar(TControlScrollBar* bar) { FVertScrollBar->Assign(bar); }
    // With AutoScroll the ranges follow the extent of the visible children that keep to the
    // top-left (alTop, alLeft, or not aligned and not anchored to the far edge).
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool autoScroll);
    // Whether the vertical scroll bar shows: it is visible and its range exceeds the client
    // height.
    bool VertScrollBarShown() const { return NeedsVertScrollBar(ClientHeight()); }

protected:
    // The scrolled area: shifted by the positions, at least as large as the ranges.
    TRect AlignRect() const override;
    void AlignControls() override;
    bool NeedsVertScrollBar(int clientHeight) const;
    // Where the vertical scroll bar is drawn, in the control's coordinates (empty while it does
    // not show): over the right of the client area.
    virtual TRect VertScrollBarRect() const;
    // The vertical scroll bar came or went.
    virtual void VertScrollBarShownChanged() {}
    void PaintOver(TCanvas& canvas) const override;
    // The ground fills the bounds, as a form's frame and client do.
    bool Opaque() const override { return true; }

private:
    friend class TControlScrollBar;
    std::unique_ptr<TControlScrollBar> FHorzScrollBar;
    std::unique_ptr<TControlScrollBar> FVertScrollBar;
    bool FAutoScroll = true;
};

class TScrollBox : public TScrollingWinControl {
    VCL_DECLARE_CLASS(TScrollBox, TScrollingWinControl)
public:
    using TScrollingWinControl::TScrollingWinControl;

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    // The wheel scrolls it while its vertical scroll bar shows; a left press on the bar scrolls
    // by ScrollLinePixels (the arrows) or by the client height (the track).
    bool MouseWheel(int notches) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    // A press on the bar's thumb grabs it: it follows the mouse while the button is held.
    void MouseMove(TShiftState shift, int x, int y) override;

    static constexpr int ScrollLinePixels = 8;

protected:
    int BorderEdge() const override { return FBorderStyle == bsNone ? 0 : 2; }
    // The vertical scroll bar, while it shows, lies in the frame at the right: it takes its
    // width from the client area, so the children aligned in it are not covered.
    TRect Frame() const override;
    TRect VertScrollBarRect() const override;
    void VertScrollBarShownChanged() override { FrameChanged(); }

private:
    TBorderStyle FBorderStyle = bsSingle;
    TThumbDrag FThumb;
};

VCL_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
         poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
VCL_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TSet<TBorderIcon>;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

class TCustomForm : public TScrollingWinControl {
    VCL_DECLARE_CLASS(TCustomForm, TScrollingWinControl)
public:
    // Reads nothing: a form class with a description reads it first in its own constructor.
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons) { FBorderIcons = icons; }
    // poScreenCenter and poDesktopCenter centre the form on the screen when it is first shown
    // after the position was set, poMainFormCenter and poOwnerFormCenter on the owning form (the
    // screen without one); the others keep Left and Top. Shown again, the form keeps the place
    // it has, where the user may have moved it.
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) {
        FPosition = position;
        FPlaced = false;
    }

    // While loading, Visible is only recorded: AfterConstruction shows the form when the
    // description said so. Each time the form becomes visible OnShow runs; hiding runs OnHide.
    void SetVisible(bool visible) override;
    // A modal form gets the modal result Cancel; any other form hides.
    void Close();
    // EInvalidOperation "Cannot make a visible window modal" for a visible form. Shows the form,
    // runs the application's modal loop until ModalResult is set, hides it and returns it;
    // mrCancel when a handler frees the form meanwhile.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    bool Modal() const { return FModal; }

    TWinControl* ActiveControl() const { return FActiveControl; }
    // EInvalidOperation for a control that is not on this form.
    void SetActiveControl(TWinControl* control);
    TMainMenu* Menu() const { return FMenu; }
    // The menu bar lies in the frame, below the title bar.
    void SetMenu(TMainMenu* menu);
    // The menu bar, and the place of a top-level item on it, in the form's coordinates
    // (empty without a menu, or for an item the bar does not show).
    TRect MenuBarRect() const;
    TRect MenuBarItemRect(const TMenuItem* item) const;
    // A left press on an item of the menu bar drops its menu down. A left press and release on
    // the close box of the title bar the library paints (a docked form's, which has no window
    // of its own) closes the form. A left press elsewhere on the title bar grabs it; its release
    // is TitleBarDropped.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    // The mouse at `screen` over the form's window: while a menu of the bar is down, another
    // item of the bar under the mouse drops its menu down instead.
    void MenuBarMouseMove(TPoint screen);
    // Whether `screen` is over the item of the menu bar whose menu is down: a press there only
    // closes the menu.
    bool OverDroppedMenu(TPoint screen) const;

    // Kept as read for descriptions; this library does not scale.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int height) { FTextHeight = height; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool old) { FOldCreateOrder = old; }

    // Runs OnCreate, then shows the form if it is to be visible.
    void AfterConstruction() override;
    // Runs OnDestroy: the first step of destruction, while every control still exists.
    void BeforeDestruction() override;
    // A control leaves the form: it stops being the active control.
    void ControlRemoved(TControl* control);

    TCustomForm* AsForm() override { return this; }
    // The picture of the form's top-left part of at most MaxBackBufferSide logical pixels a
    // side: no screen shows more of a window, and a form sized near the library's range would
    // otherwise ask for gigabytes.
    const TBitmap& BackBuffer() const { return *FBackBuffer; }
    static constexpr int MaxBackBufferSide = 2048;
    // Marks `rect` (logical pixels of the back buffer) for repainting; only a shown form
    // without a parent keeps a picture.
    void InvalidateRect(const TRect& rect);
    // Repaints what is marked (a docked form: its host form's marks).
    void PaintInvalid();
    std::vector<TRect> TakePaintedRects() { return std::exchange(FPainted, {}); }
    // Whether the title bar shows the active colours.
    bool Active() const;
    // The title bar's close box, in the form's coordinates (empty without one).
    TRect CloseBoxRect() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnDestroy;

protected:
    TRect Frame() const override;
    // The title bar, grabbed at `grab` (the form's coordinates), was let go at `screen`: a form
    // of its own moves there, the grabbed point under the mouse; a docked form stays.
    virtual void TitleBarDropped(TPoint screen, TPoint grab);
    void Notification(TComponent* component, TOperation operation) override;
    // The frame (border, title bar with its boxes) and the client area.
    void Paint(TCanvas& canvas) const override;

private:
    friend class TScreen;
    void BecameVisible();
    void PlaceByPosition();
    // The client point (x, y) in the form's coordinates.
    TPoint FormPoint(int x, int y) const;
    void PaintTitleBar(TCanvas& canvas) const;
    // The top-level item of the menu bar at `at` (the form's coordinates), or nothing.
    TMenuItem* MenuBarItemAt(TPoint at) const;
    TMenuItem* MenuBarItemAtScreen(TPoint screen) const;
    // The border and the title bar, without the menu bar.
    TRect BorderFrame() const;
    void CenterOn(const TRect& area);

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    bool FPlaced = false; // placed by FPosition since it was set
    bool FCloseBoxPressed = false;
    std::optional<TPoint> FTitleBarGrab; // where a left press grabbed the title bar
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    TWinControl* FActiveControl = nullptr;
    TMainMenu* FMenu = nullptr;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FOldCreateOrder = false;
    std::unique_ptr<TBitmap> FBackBuffer = std::make_unique<TBitmap>();
    std::vector<TRect> FInvalid; // logical pixels
    std::vector<TRect> FPainted; // device pixels
};

class TForm : public TCustomForm {
    VCL_DECLARE_CLASS(TForm, TCustomForm)
public:
    using TCustomForm::TCustomForm;
};

// The screen: its size, which the host sets, and the forms that exist.
class TScreen {
public:
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetSize(int width, int height);

    // The forms that exist, in the order they were created.
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* Forms(int index) const;
    // The topmost modal form; without one the visible form shown last; else nothing.
    TCustomForm* ActiveForm() const;
    // The visible forms, bottom first (the order they were last shown); docked ones too.
    const std::vector<TCustomForm*>& ShownForms() const { return FShown; }

    // Device pixels to a logical pixel in every form's picture, 1 to 4.
    int Scale() const { return FScale; }
    void SetScale(int scale);
    // Repaints the marked parts of every form (what a picture of the whole screen needs).
    void PaintInvalid();

private:
    friend class TCustomForm;
    void AddForm(TCustomForm* form) { FForms.push_back(form); }
    void RemoveForm(TCustomForm* form);
    void FormShown(TCustomForm* form);
    // The active form may have changed: title bars repaint.
    void ActivationChanged();

    int FWidth = 1024;
    int FHeight = 768;
    int FScale = 1;
    std::vector<TCustomForm*> FForms;
    std::vector<TCustomForm*> FShown; // visible forms, the last shown at the end
    std::vector<TCustomForm*> FModalForms;
};

// The one screen, alive while the library is loaded.
extern TScreen* Screen;

} // namespace vcl
