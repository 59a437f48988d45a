/*
 * Stores a bitmap's pixels row by row in one buffer and gives sized, coloured, hashed and PNG
 * access to them. Changes to the pixels end in PixelsChanged, which drops the masked copy kept for
 * transparent drawing and then notifies. TCanvas writes into the same buffer and calls
 * PixelsChanged itself, so drawing and direct edits share one path.
 */
#include "CanvasContext.h"
#include "PngCodec.h"
#include "Published.h"

#include <algorithm>
#include <cstdio>

namespace vcl {

void TPixelBuffer::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width && height == Height) return;
    // Widening to size_t before multiplying keeps a large area from overflowing int. Pixels
    // outside the old picture start at zero.
    TPixelBuffer resized{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < std::min(height, Height); ++y)
        for (int x = 0; x < std::min(width, Width); ++x)
            resized.At(x, y) = At(x, y);
    *this = std::move(resized);
}

bool operator==(const TPixelBuffer& a, const TPixelBuffer& b) {
    if (a.Width != b.Width || a.Height != b.Height || a.Data.size() != b.Data.size()) return false;
    // The top byte is ignored, so 0xFF102030 equals 0x00102030.
    for (size_t i = 0; i < a.Data.size(); ++i)
        if (((a.Data[i] ^ b.Data[i]) & 0xFFFFFF) != 0) return false;
    return true;
}

const TClassInfo& TBitmap::StaticClass() {
    static const TClassInfo info = TClassBuilder<TBitmap>("TBitmap").Build();
    return info;
}

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::PixelsChanged() {
    // TCanvas::DrawBitmap reuses FMasked while the transparent colour matches, so it must go
    // before a listener redraws.
    FMasked.reset();
    Changed();
}

TCanvas* TBitmap::Canvas() const {
    if (!FCanvas) FCanvas = std::make_unique<TCanvas>(const_cast<TBitmap*>(this));
    return FCanvas.get();
}

void TBitmap::SetSize(int width, int height) {
    if (std::max(width, 0) == Width() && std::max(height, 0) == Height()) return;
    FPixels.Resize(width, height);
    PixelsChanged();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (FPixelFormat == format) return;
    FPixelFormat = format;
    // The pixels are untouched, so the masked copy stays valid and PixelsChanged is not needed.
    Changed();
}

TColor TBitmap::Pixel(int x, int y) const {
    return FPixels.Contains(x, y) ? ColorOfPixel(FPixels.At(x, y)) : clNone;
}

// The canvas's origin, clip and scale apply: at scale 2 and origin 0, SetPixel(1, 1) fills device
// pixels 2 and 3 both ways, while Pixel(1, 1) reads one device pixel.
void TBitmap::SetPixel(int x, int y, TColor color) { Canvas()->SetPixels(x, y, color); }

const uint32_t* TBitmap::ScanLine(int y) const {
    if (y < 0 || y >= Height()) throw EInvalidGraphic("Scan line index out of range");
    // Points into the live buffer, so it dangles once a resize or assignment replaces that buffer.
    return FPixels.Data.data() + static_cast<size_t>(y) * static_cast<size_t>(Width());
}

TColor TBitmap::TransparentColor() const { return Empty() ? clNone : Pixel(0, Height() - 1); }

std::string TBitmap::PixelHash() const {
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xFF;
            hash *= 0x100000001b3ull;
        }
    };
    // The size goes in first, so 2 x 3 and 3 x 2 bitmaps with the same run of pixels feed in
    // different data.
    mix(static_cast<uint32_t>(Width()));
    mix(static_cast<uint32_t>(Height()));
    // Over the colours, not the words, so a digest outlives a change of the pixels' layout.
    for (uint32_t p : FPixels.Data)
        mix(static_cast<uint32_t>(ColorOfPixel(p)));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void TBitmap::Assign(const TPersistent* source) {
    if (!source) {
        // A null source empties the pixels but leaves the format as it was.
        FPixels = {};
        return PixelsChanged();
    }
    // Tested before TGraphic, which a bitmap also is, to copy pixels and format exactly instead of
    // drawing.
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        if (bitmap == this) return;
        FPixels = bitmap->FPixels;
        FPixelFormat = bitmap->FPixelFormat;
        CopyTransparent(*bitmap);
        return PixelsChanged();
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        // Drawn aside first, so that this bitmap changes, and notifies, once.
        TBitmap drawn;
        drawn.FPixels.Resize(graphic->Width(), graphic->Height());
        graphic->Draw(*drawn.Canvas(), Rect(0, 0, drawn.Width(), drawn.Height()));
        FPixels = std::move(drawn.FPixels);
        FPixelFormat = pf24bit;
        CopyTransparent(*graphic);
        return PixelsChanged();
    }
    inherited::Assign(source);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    canvas.DrawBitmap(rect, *this, Rect(0, 0, Width(), Height()),
                      Transparent() ? TransparentColor() : clNone);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(this);
    return copy;
}

void TBitmap::LoadFromBytes(std::string_view bytes) {
    // Decoding into a local keeps the old picture if DecodePng throws.
    TPixelBuffer decoded;
    const TPixelFormat format = DecodePng(bytes, decoded);
    FPixels = std::move(decoded);
    FPixelFormat = format;
    PixelsChanged();
}

std::string TBitmap::SaveToBytes() const { return EncodePng(FPixels, FPixelFormat); }

} // namespace vcl
