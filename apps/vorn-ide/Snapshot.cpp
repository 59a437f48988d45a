#include "Snapshot.h"

namespace vornide {

std::unique_ptr<vcl::TBitmap> FormPicture(vcl::TCustomForm& form) {
    form.Update();
    const vcl::TCustomForm& host = *vcl::GetParentForm(&form);
    const int scale = vcl::Screen->Scale();
    vcl::TRect place = form.BoundsOnForm();
    place =
        vcl::Rect(place.Left * scale, place.Top * scale, place.Right * scale, place.Bottom * scale);
    auto picture = std::make_unique<vcl::TBitmap>();
    picture->SetPixelFormat(vcl::pf24bit);
    picture->SetSize(place.Width(), place.Height());
    picture->Canvas()->CopyRect(vcl::Rect(0, 0, place.Width(), place.Height()),
                                *host.BackBuffer().Canvas(), place);
    return picture;
}

} // namespace vornide
