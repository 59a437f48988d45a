// JPEG pictures: decoded once when read, drawn from the decoded pixels.
#pragma once

#include "Graphics.h"

namespace vcl {

class TJPEGImage : public TGraphic {
    VCL_DECLARE_CLASS(TJPEGImage, TGraphic)
public:
    int Width() const override { return FPixels.Width; }
    int Height() const override { return FPixels.Height; }
    const TPixelBuffer& Pixels() const { return FPixels; }

    // From another JPEG image or a bitmap: a copy of its pixels.
    void Assign(const TPersistent* source) override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    // EInvalidGraphic with the decoder's reason when the bytes are not a readable JPEG.
    void LoadFromBytes(std::string_view bytes) override;
    // Writing JPEG is not supported: EInvalidGraphic.
    std::string SaveToBytes() const override;

private:
    TPixelBuffer FPixels;
};

} // namespace vcl
