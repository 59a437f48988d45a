// The hint window: a control's hint in a small popup below the mouse.
//
// The input layer tells it which control the mouse is over. A control that shows hints gets its
// short hint (the text before a '|'; a control without a hint shows its parent's) after the
// mouse has rested on it for Application->HintPause, or after HintShortPause when the previous
// control's hint was up; the hint hides after HintHidePause, when the mouse leaves the control,
// and at a press.
#pragma once

#include "Controls.h"
#include "Timer.h"

#include <string>

namespace vcl {

// The text before the first '|'.
std::string GetShortHint(const std::string& hint);
// The control's hint, or the nearest parent's when it has none.
std::string GetHint(const TControl* control);

// Has no parent: its bounds are screen coordinates; its caption is the hint shown.
class THintWindow : public TCustomControl {
    VCL_DECLARE_CLASS(THintWindow, TCustomControl)
public:
    explicit THintWindow(TComponent* AOwner);
    ~THintWindow() override;

    // The bounds the text needs, at the origin (width and height only).
    virtual TRect CalcHintRect(const std::string& hint) const;
    // Shows `hint` with its top-left corner at `screen`, moved onto the screen where it would
    // reach past an edge of it.
    void ActivateHint(TPoint screen, const std::string& hint);
    void ReleaseHint() { Hide(); }
    // Draws it with the canvas's origin at its top-left corner: a one-pixel frame and the
    // caption on the hint colour.
    void PaintHint(TCanvas& canvas) const;
    // The control whose hint is pending or shown, or nothing.
    TControl* HintControl() const { return FHintControl; }

    // Where the mouse is now, for the hint's place.
    void MouseOver(TControl* control, TPoint screen);
    // A press, or the control under the mouse went away: no hint until the mouse moves on.
    void CancelHint();
    void ControlGone(const TControl* control);

protected:
    void Paint(TCanvas& canvas) const override { PaintHint(canvas); }

private:
    void Wait(int ms, bool showNext);
    void TimerFired();

    TTimer* FTimer;
    TControl* FHintControl = nullptr;
    TPoint FCursor;
    bool FShowNext = true; // the timer shows the hint (else it hides it)
};

} // namespace vcl
