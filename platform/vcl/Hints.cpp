/*
 * Finds the hint that belongs to a control and runs the popup for it on a single timer. MouseOver
 * records the pointer and the control and starts the first wait. When the timer fires, FShowNext
 * decides: either the hint is shown and the wait for hiding it starts, or it is hidden. CancelHint
 * and ControlGone break off this cycle at any point.
 */
#include "Hints.h"

#include "Application.h"
#include "Forms.h"
#include "Graphics.h"
#include "Published.h"

#include <algorithm>

namespace vcl {

namespace {
// The hint's top-left corner is this far below the mouse, clear of the pointer.
constexpr int CursorMargin = 20;
// The text's margins inside the window: 2 pixels at the sides, 1 at top and bottom, and the
// one-pixel border.
constexpr int HintMarginX = 6;
constexpr int HintMarginY = 4;
} // namespace

std::string GetShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

std::string GetHint(const TControl* control) {
    for (; control; control = control->Parent())
        if (!control->Hint().empty()) return control->Hint();
    return "";
}

const TClassInfo& THintWindow::StaticClass() {
    static const TClassInfo info = TClassBuilder<THintWindow>("THintWindow").Build();
    return info;
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner), FTimer(new TTimer(this)) {
    SetVisible(false);
    SetParentColor(false);
    SetColor(clInfoBk);
    SetParentFont(false);
    FTimer->SetEnabled(false);
    FTimer->OnTimer = [this](TObject*) { TimerFired(); };
}

THintWindow::~THintWindow() = default;

TRect THintWindow::CalcHintRect(const std::string& hint) const {
    TBitmap measure;
    measure.Canvas()->Font()->Assign(Font());
    TRect text = Rect(0, 0, 0, 0);
    measure.Canvas()->TextRect(text, hint.empty() ? " " : hint, {tfCalcRect, tfNoPrefix});
    return Rect(0, 0, text.Width() + HintMarginX, text.Height() + HintMarginY);
}

void THintWindow::ActivateHint(TPoint screen, const std::string& hint) {
    const TRect size = CalcHintRect(hint);
    SetCaption(hint);
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires; a hint
    // wider than the screen starts at 0. On a screen 1000 wide, a hint of 200 asked for at 900
    // moves to 800.
    const int left = std::clamp(screen.X, 0, std::max(Screen->Width() - size.Width(), 0));
    const int top = std::clamp(screen.Y, 0, std::max(Screen->Height() - size.Height(), 0));
    SetBounds(left, top, size.Width(), size.Height());
    Show();
}

void THintWindow::PaintHint(TCanvas& canvas) const {
    const TRect r = Rect(0, 0, Width(), Height());
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(r);
    canvas.Brush()->SetColor(clInfoText);
    canvas.FrameRect(r);
    canvas.Font()->Assign(Font());
    canvas.Font()->SetColor(clInfoText);
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(HintMarginX / 2, HintMarginY / 2, Caption());
    canvas.Brush()->SetStyle(bsSolid);
}

void THintWindow::Wait(int ms, bool showNext) {
    FShowNext = showNext;
    FTimer->SetEnabled(false);
    // A negative pause would turn into a huge unsigned interval, so the least is 1.
    FTimer->SetInterval(static_cast<uint32_t>(std::max(ms, 1)));
    FTimer->SetEnabled(true);
}

void THintWindow::MouseOver(TControl* control, TPoint screen) {
    FCursor = screen;
    // Moves within the same control only update the pointer, so they neither restart the wait nor
    // move a hint already up.
    if (control == FHintControl) return;
    // Must be read before ReleaseHint, which hides the window.
    const bool wasShown = Visible();
    ReleaseHint();
    FTimer->SetEnabled(false);
    FHintControl = control && control->ShowHint() && !GetShortHint(GetHint(control)).empty()
                       ? control
                       : nullptr;
    if (FHintControl)
        Wait(wasShown ? Application->HintShortPause() : Application->HintPause(), true);
}

// Keeps FHintControl, so MouseOver returns early for the same control and no new hint starts until
// the mouse reaches another one.
void THintWindow::CancelHint() {
    ReleaseHint();
    FTimer->SetEnabled(false);
}

void THintWindow::ControlGone(const TControl* control) {
    if (control != FHintControl) return;
    FHintControl = nullptr;
    CancelHint();
}

void THintWindow::TimerFired() {
    FTimer->SetEnabled(false);
    if (!FShowNext || !FHintControl || !FHintControl->Showing()) return ReleaseHint();
    const std::string hint = GetShortHint(GetHint(FHintControl));
    // Below the pointer, or above it where the screen has no room below.
    const int height = CalcHintRect(hint).Height();
    const int below = FCursor.Y + CursorMargin;
    // With a screen 600 high, the pointer at 590 and a hint 17 high, 610 + 17 is past the bottom,
    // so the top goes to 573.
    ActivateHint({FCursor.X, below + height > Screen->Height() ? FCursor.Y - height : below}, hint);
    Wait(Application->HintHidePause(), false);
}

} // namespace vcl
