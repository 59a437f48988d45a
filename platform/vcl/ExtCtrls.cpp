#include "ExtCtrls.h"

#include "Published.h"

namespace vcl {

const TClassInfo& TPanel::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TPanel>("TPanel")
            .Prop("Caption", &TPanel::Caption, &TPanel::SetCaption)
            .Prop("Alignment", &TPanel::Alignment, &TPanel::SetAlignment)
            .Prop("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle)
            .Build();
    return info;
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBevelInner(bvNone);
    SetBevelOuter(bvRaised);
}

void TPanel::SetBorderStyle(TBorderStyle style) {
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    FrameChanged();
}

TRect TPanel::Frame() const {
    const int edge = BorderWidth() + (BevelOuter() != bvNone ? BevelWidth() : 0) +
                     (BevelInner() != bvNone ? BevelWidth() : 0) + (FBorderStyle == bsNone ? 0 : 1);
    return {edge, edge, edge, edge};
}

const TClassInfo& TImage::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TImage>("TImage")
            .Prop("Center", &TImage::Center, &TImage::SetCenter)
            .Prop("Picture", &TImage::Picture, &TImage::SetPicture)
            .Prop("Stretch", &TImage::Stretch, &TImage::SetStretch)
            .Prop("Transparent", &TImage::Transparent, &TImage::SetTransparent)
            .Build();
    return info;
}

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {}

TImage::~TImage() = default;

const TClassInfo& TBevel::StaticClass() {
    static const TClassInfo info = TClassBuilder<TBevel>("TBevel")
                                       .Prop("Shape", &TBevel::Shape, &TBevel::SetShape)
                                       .Prop("Style", &TBevel::Style, &TBevel::SetStyle)
                                       .Build();
    return info;
}

namespace {
[[maybe_unused]] const bool Registered = [] {
    for (TClass cls : {&TPanel::StaticClass(), &TImage::StaticClass(), &TBevel::StaticClass(),
                       &TTimer::StaticClass()})
        RegisterClass(cls);
    return true;
}();
} // namespace

} // namespace vcl
