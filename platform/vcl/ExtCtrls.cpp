#include "ExtCtrls.h"

#include "Edges.h"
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

void TPanel::Paint(TCanvas& canvas) const {
    TRect r = Rect(0, 0, Width(), Height());
    canvas.FillRect(r);
    if (FBorderStyle != bsNone) Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        if (cut == bvSpace) return InflateRect(r, -BevelWidth(), -BevelWidth());
        const bool raised = cut == bvRaised;
        Frame3D(canvas, r, raised ? clBtnHighlight : clBtnShadow,
                raised ? clBtnShadow : clBtnHighlight, BevelWidth());
    };
    bevel(BevelOuter());
    InflateRect(r, -BorderWidth(), -BorderWidth());
    bevel(BevelInner());
    if (Caption().empty()) return;
    DrawCaption(canvas, r, Caption(),
                TTextFormat{tfSingleLine, tfVerticalCenter} + AlignmentFormat(FAlignment),
                Enabled());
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
    : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    FPicture->OnChange = [this](TObject*) { Invalidate(); };
}

TImage::~TImage() = default;

void TImage::Paint(TCanvas& canvas) const {
    const TGraphic* graphic = FPicture->Graphic();
    if (Designing()) {
        // A dashed outline shows the designer where the image is, picture or not.
        canvas.Pen()->SetStyle(psDash);
        canvas.Pen()->SetColor(clBlack);
        canvas.Brush()->SetStyle(bsClear);
        canvas.Rectangle(0, 0, Width(), Height());
        canvas.Pen()->SetStyle(psSolid);
        canvas.Brush()->SetStyle(bsSolid);
    }
    if (!graphic || graphic->Empty()) return;
    TRect dest = Rect(0, 0, Width(), Height());
    if (!FStretch) {
        const int x = FCenter ? (Width() - graphic->Width()) / 2 : 0;
        const int y = FCenter ? (Height() - graphic->Height()) / 2 : 0;
        dest = Bounds(x, y, graphic->Width(), graphic->Height());
    }
    const auto* bitmap = dynamic_cast<const TBitmap*>(graphic);
    if (FTransparent && bitmap)
        canvas.DrawBitmap(dest, *bitmap, Rect(0, 0, bitmap->Width(), bitmap->Height()),
                          bitmap->TransparentColor());
    else
        canvas.StretchDraw(dest, graphic);
}

const TClassInfo& TBevel::StaticClass() {
    static const TClassInfo info = TClassBuilder<TBevel>("TBevel")
                                       .Prop("Shape", &TBevel::Shape, &TBevel::SetShape)
                                       .Prop("Style", &TBevel::Style, &TBevel::SetStyle)
                                       .Build();
    return info;
}

void TBevel::Paint(TCanvas& canvas) const {
    const TColor first = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width(), h = Height();
    auto line = [&](TColor color, const TRect& r) {
        canvas.Brush()->SetColor(color);
        canvas.FillRect(r);
    };
    // A box's top and left in one colour, its bottom and right in the other.
    auto box = [&](TRect r, TColor topLeft, TColor bottomRight) {
        TRect edge = r;
        Frame3D(canvas, edge, topLeft, bottomRight, 1);
    };
    switch (FShape) {
    case bsBox:
        return box(Rect(0, 0, w, h), first, second);
    case bsFrame:
        box(Rect(1, 1, w, h), second, second);
        return box(Rect(0, 0, w - 1, h - 1), first, first);
    case bsTopLine:
        line(first, Rect(0, 0, w, 1));
        return line(second, Rect(0, 1, w, 2));
    case bsBottomLine:
        line(first, Rect(0, h - 2, w, h - 1));
        return line(second, Rect(0, h - 1, w, h));
    case bsLeftLine:
        line(first, Rect(0, 0, 1, h));
        return line(second, Rect(1, 0, 2, h));
    case bsRightLine:
        line(first, Rect(w - 2, 0, w - 1, h));
        return line(second, Rect(w - 1, 0, w, h));
    case bsSpacer:
        return;
    }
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
