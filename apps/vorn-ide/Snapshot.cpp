/*
 * Makes pictures of one form or of the whole simulated screen from the forms' back buffers. Both
 * functions have pending painting done first, then copy in device pixels, which are logical
 * coordinates times the screen's scale. Pop-ups and hints are drawn afresh on a picture of their
 * own and copied over the forms.
 */
#include "Snapshot.h"

#include "Hints.h"
#include "Input.h"

namespace vornide {

namespace {

std::unique_ptr<vcl::TBitmap> NewPicture(int width, int height) {
    auto picture = std::make_unique<vcl::TBitmap>();
    picture->SetPixelFormat(vcl::pf24bit);
    picture->SetSize(width, height);
    return picture;
}

// Something drawn by itself (a pop-up), put on the desktop at `bounds` (screen coordinates).
template <class Draw>
void DrawOnDesktop(vcl::TCanvas& desktop, const vcl::TRect& bounds, int scale, Draw draw) {
    if (bounds.IsEmpty()) return;
    auto picture = NewPicture(bounds.Width() * scale, bounds.Height() * scale);
    picture->Canvas()->SetScale(scale);
    draw(*picture->Canvas());
    // Drawing used logical units; the copy below takes its source rectangle in device pixels.
    picture->Canvas()->ResetViewport();
    desktop.CopyRect(vcl::ScaleRect(bounds, scale), *picture->Canvas(),
                     vcl::Rect(0, 0, picture->Width(), picture->Height()));
}

} // namespace

std::unique_ptr<vcl::TBitmap> FormPicture(vcl::TCustomForm& form) {
    form.Update();
    // A form placed inside another is cut out of the outermost form's buffer.
    const vcl::TCustomForm& host = *vcl::GetParentForm(&form);
    const vcl::TBitmap& buffer = host.BackBuffer();
    // At scale 2 a form at 10,20 sized 100 by 50 takes 200 by 100 pixels from 20,40, less whatever
    // lies outside the buffer.
    const vcl::TRect place =
        vcl::IntersectRect(vcl::ScaleRect(form.BoundsOnForm(), vcl::Screen->Scale()),
                           vcl::Rect(0, 0, buffer.Width(), buffer.Height()));
    // Nothing of the form lies in the buffer; callers must expect null.
    if (place.IsEmpty()) return nullptr;
    auto picture = NewPicture(place.Width(), place.Height());
    picture->Canvas()->CopyRect(vcl::Rect(0, 0, place.Width(), place.Height()), *buffer.Canvas(),
                                place);
    return picture;
}

std::unique_ptr<vcl::TBitmap> ScreenPicture() {
    const int scale = vcl::Screen->Scale();
    auto picture = NewPicture(vcl::Screen->Width() * scale, vcl::Screen->Height() * scale);
    vcl::TCanvas& desktop = *picture->Canvas();
    desktop.Brush()->SetColor(vcl::clBackground);
    desktop.FillRect(vcl::Rect(0, 0, picture->Width(), picture->Height()));
    vcl::Screen->PaintInvalid();
    for (vcl::TCustomForm* form : vcl::Screen->ShownForms()) {
        // A form with a parent is already in its host's buffer.
        if (form->Parent() || !form->Showing()) continue;
        const vcl::TBitmap& buffer = form->BackBuffer();
        const vcl::TRect whole = vcl::Rect(0, 0, buffer.Width(), buffer.Height());
        // Only the position is scaled: the buffer's size is in device pixels already.
        desktop.CopyRect(
            vcl::Bounds(form->Left() * scale, form->Top() * scale, whole.Width(), whole.Height()),
            *buffer.Canvas(), whole);
    }
    // The open lists and menus, each level of a menu a popup of its own.
    for (const vcl::TPopup* popup : vcl::Input().Popups())
        DrawOnDesktop(desktop, popup->PopupBounds(), scale,
                      [popup](vcl::TCanvas& canvas) { popup->PaintPopup(canvas); });
    // Drawn last, so the hint lies over everything else.
    if (const vcl::THintWindow* hint = vcl::Input().HintWindow(); hint && hint->Visible())
        DrawOnDesktop(desktop, hint->BoundsRect(), scale,
                      [hint](vcl::TCanvas& canvas) { hint->PaintHint(canvas); });
    return picture;
}

} // namespace vornide
