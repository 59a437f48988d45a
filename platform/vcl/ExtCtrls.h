// Panels, images and bevels; the timer lives beside them, as in the library.
#pragma once

#include "Controls.h"
#include "Timer.h"

namespace vcl {

VCL_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
VCL_ENUM(TBevelStyle, bsLowered, bsRaised)

// A panel's frame: BorderWidth, each bevel that is not bvNone (BevelWidth thick) and one pixel
// for a single border.
class TPanel : public TCustomControl {
    VCL_DECLARE_CLASS(TPanel, TCustomControl)
public:
    explicit TPanel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { SetLooks(FAlignment, alignment); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

protected:
    TRect Frame() const override;
    // A single border, the outer bevel, the border width in the panel's colour, the inner
    // bevel; the caption centred in what is left, one line, aligned by Alignment.
    void Paint(TCanvas& canvas) const override;
    bool Opaque() const override { return true; }

private:
    TAlignment FAlignment = taCenter;
    TBorderStyle FBorderStyle = bsNone;
};

// The picture at the top-left corner, centred, or stretched to the bounds; a transparent
// image leaves a bitmap's transparent colour out.
class TImage : public TGraphicControl {
    VCL_DECLARE_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* picture) { FPicture->Assign(picture); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch) { SetLooks(FStretch, stretch); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { SetLooks(FTransparent, transparent); }
    bool Center() const { return FCenter; }
    void SetCenter(bool center) { SetLooks(FCenter, center); }

protected:
    void Paint(TCanvas& canvas) const override;

private:
    std::unique_ptr<TPicture> FPicture;
    bool FStretch = false;
    bool FTransparent = false;
    bool FCenter = false;
};

// Lines in clBtnShadow and clBtnHighlight (the other way round when raised): a box, a frame
// of two boxes, or a line along one side.
class TBevel : public TGraphicControl {
    VCL_DECLARE_CLASS(TBevel, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape shape) { SetLooks(FShape, shape); }
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle style) { SetLooks(FStyle, style); }

protected:
    void Paint(TCanvas& canvas) const override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

} // namespace vcl
