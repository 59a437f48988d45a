// Input: the mouse and the keyboard as a window system reports them for a top-level form (a
// point on the screen, a button, a key), turned into the controls' own input. The mouse goes to
// the control under it (graphic controls included), or to the control that holds the capture
// while a button is down; entering and leaving a control is told to it; keys go to the form's
// focused control, Tab moves the focus in tab order. An open popup (a combo box's list) takes
// the mouse and the keys before any form.
//
// A window system posts each report as a message into the application's loop
// (Application->PostMessage), so that native input runs at the same pumps as a script's. The form
// is the top-level form whose window had the report; nothing for a window of no form (a popup's).
#pragma once

#include "Controls.h"

#include <vector>

namespace vcl {

class TCustomForm;
class THintWindow;

// One notch of a mouse wheel scrolls a scroll box by this many pixels, a list by this many rows.
constexpr int WheelScrollPixels = 24;
constexpr int WheelScrollRows = 3;

// Something shown above the forms that takes the mouse and keys first while it is open. A press
// outside it closes it.
class TPopup {
public:
    virtual ~TPopup();
    // Where it is, in screen coordinates.
    virtual TRect PopupBounds() const = 0;
    virtual void PopupMouseMove(TPoint /*screen*/) {}
    // A left button released inside it.
    virtual void PopupClick(TPoint /*screen*/) {}
    // True when the popup used the key.
    virtual bool PopupKeyDown(TKey /*key*/) { return false; }
    // Notches of the mouse wheel over it, or anywhere while it is the newest open (positive:
    // away from the user, up).
    virtual void PopupMouseWheel(int /*notches*/) {}
    // Closes it without a choice (Escape, a press elsewhere); it leaves the open popups itself.
    virtual void ClosePopup() = 0;
    // Whether `screen` is on what it opens from (a combo box's field, a pick list's button): a
    // press there only closes it, where a press elsewhere goes on to the control under it.
    virtual bool OpensFrom(TPoint /*screen*/) const { return false; }
    // Draws it with the canvas's origin at its top-left corner (PopupBounds' size).
    virtual void PaintPopup(TCanvas& canvas) const = 0;
    // The form it was opened from: it closes when that form hides.
    virtual const TCustomForm* PopupForm() const = 0;
};

// The deepest control of `parent` that shows at `point` (in `parent`'s client coordinates):
// children in front (added later) win; `parent` itself when no child is there.
TControl* ControlAtPos(TWinControl& parent, TPoint point);
// The focusable controls of `form` in tab order: each parent's children by TabOrder, a
// container's own focusable children after it.
std::vector<TWinControl*> TabOrderList(TCustomForm& form);
// Whether input for the window of `form` is refused now, as a disabled window refuses it: a
// modal form other than it is up (or there is no form).
bool BlockedByModal(const TCustomForm* form);

class TInput {
public:
    // The mouse moved to `screen` over the window of the top-level `form`.
    void MouseMove(TCustomForm* form, TPoint screen, TShiftState shift);
    // A button went down or up at `screen` over `form`'s window. `shift` holds the modifiers;
    // the held buttons are added here. A second press soon after the first at the same place
    // is a double click (the window system says so).
    void MouseDown(TCustomForm* form, TPoint screen, TMouseButton button, TShiftState shift,
                   bool doubleClick = false);
    void MouseUp(TCustomForm* form, TPoint screen, TMouseButton button, TShiftState shift);
    // Notches of the wheel (positive: away from the user, up) over `form` at `screen`: the
    // scroll box under the mouse, or the nearest one around it, scrolls.
    void MouseWheel(TCustomForm* form, TPoint screen, int notches, TShiftState shift);
    // The mouse left `form`'s window: the control under it is left.
    void MouseExit(TCustomForm* form);
    // A key went down on `form`'s window; its focused control, or the open popup, takes it.
    // Alt and a letter is an access key: of a control's caption, else of the form's menu bar.
    // F10 selects the menu bar's first item, or leaves the bar.
    void KeyDown(TCustomForm* form, TKey key, TShiftState shift);
    // A key went up: Alt released with no other key or press since it went down does what F10
    // does.
    void KeyUp(TCustomForm* form, TKey key);
    // Text typed on `form`'s window (UTF-8), for the focused control.
    void KeyPress(TCustomForm* form, const std::string& text);

    // A script's mouse over a control: the same enter, leave and move as a person's, at
    // `client` in the control's client coordinates.
    void MoveOver(TControl& control, TShiftState shift, TPoint client);
    // A script's left click on a control, at `client` in its client coordinates: the open
    // popups close and the hint is cancelled as at a person's press, then the control gets the
    // press and the release (unless the press only closed the popup it is on).
    void ClickOn(TControl& control, TPoint client);

    TControl* MouseControl() const { return FMouseControl; }
    TControl* CaptureControl() const { return FCapture; }
    // The screen point the mouse was last reported at.
    TPoint CursorPos() const { return FCursor; }

    // The hint window, made at the first move of the mouse; nothing before.
    THintWindow* HintWindow() const { return FHintWindow; }

    // Popups open, the last opened on top.
    const std::vector<TPopup*>& Popups() const { return FPopups; }
    void PopupOpened(TPopup* popup);
    void PopupClosed(TPopup* popup);

    // A control is being destroyed: it is no longer under the mouse nor holds the capture.
    void ControlGone(const TControl* control);
    // `form` was hidden: its open popups close, and the mouse leaves its controls (their hint
    // goes) and their capture ends, as when its window loses the mouse.
    void FormHidden(const TCustomForm& form);

private:
    TControl* Target(TCustomForm* form, TPoint screen) const;
    TPopup* PopupAt(TPoint screen) const;
    // The mouse is over `control` (nothing: over no control of ours) at FCursor.
    void SetMouseControl(TControl* control);
    // Closes the open popups, the newest first.
    void CloseAllPopups();
    // F10 or Alt alone: the open popups close (and with them a menu bar's menu or selection);
    // when none was open, the first item of `form`'s menu bar is selected.
    void ToggleMenuBar(TCustomForm* form);
    // A button went down outside the open popups: they close and the hint is cancelled. True
    // when the press was on what one of them opens from, so that it does no more.
    bool PressOutsidePopups(TPoint screen);

    TControl* FMouseControl = nullptr;
    TControl* FCapture = nullptr;
    TShiftState FButtons; // the buttons held now (ssLeft, ssRight, ssMiddle)
    TPoint FCursor;
    bool FAltAlone = false; // Alt is down, and no other key or button went down since
    std::vector<TPopup*> FPopups;
    THintWindow* FHintWindow = nullptr; // owned by the application
};

// The one input state, alive while the library is loaded.
TInput& Input();

} // namespace vcl
