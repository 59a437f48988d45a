// Colours, fonts, brushes and pens; pictures (bitmaps and other graphics) and the canvas that
// draws onto a bitmap's pixels.
#pragma once

#include "Classes.h"
#include "Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

namespace detail {
constexpr int32_t SystemColor(unsigned index) { return static_cast<int32_t>(0x80000000u | index); }
} // namespace detail

// 0x00BBGGRR, or a system colour (0x80000000 | index) that ColorToRGB resolves.
enum TColor : int32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clNone = 0x1FFFFFFF,
    clDefault = 0x20000000,
    clScrollBar = detail::SystemColor(0),
    clBackground = detail::SystemColor(1),
    clActiveCaption = detail::SystemColor(2),
    clInactiveCaption = detail::SystemColor(3),
    clMenu = detail::SystemColor(4),
    clWindow = detail::SystemColor(5),
    clWindowFrame = detail::SystemColor(6),
    clMenuText = detail::SystemColor(7),
    clWindowText = detail::SystemColor(8),
    clCaptionText = detail::SystemColor(9),
    clActiveBorder = detail::SystemColor(10),
    clInactiveBorder = detail::SystemColor(11),
    clAppWorkSpace = detail::SystemColor(12),
    clHighlight = detail::SystemColor(13),
    clHighlightText = detail::SystemColor(14),
    clBtnFace = detail::SystemColor(15),
    clBtnShadow = detail::SystemColor(16),
    clGrayText = detail::SystemColor(17),
    clBtnText = detail::SystemColor(18),
    clInactiveCaptionText = detail::SystemColor(19),
    clBtnHighlight = detail::SystemColor(20),
    cl3DDkShadow = detail::SystemColor(21),
    cl3DLight = detail::SystemColor(22),
    clInfoText = detail::SystemColor(23),
    clInfoBk = detail::SystemColor(24),
};

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}
constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
// System colours as the classic desktop scheme shows them; other colours unchanged.
TColor ColorToRGB(TColor color);
// "clBtnFace" and the other identifiers, both ways.
const TIdentMap& ColorIdents();

VCL_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;
using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset OEM_CHARSET = 255;
// "DEFAULT_CHARSET" and the other character set identifiers, both ways.
const TIdentMap& CharsetIdents();

// A drawing attribute that tells its user when it changes.
class TGraphicsObject : public TPersistent {
    VCL_DECLARE_CLASS(TGraphicsObject, TPersistent)
public:
    std::function<void(TObject*)> OnChange;

protected:
    void Changed() {
        if (OnChange) OnChange(this);
    }
};

class TFont : public TGraphicsObject {
    VCL_DECLARE_CLASS(TFont, TGraphicsObject)
public:
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset charset);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int height);
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    // Points at 96 pixels per inch, derived from Height.
    int Size() const;
    void SetSize(int size);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);

    void Assign(const TPersistent* source) override;

private:
    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    int FHeight = -11;
    std::string FName = "MS Sans Serif";
    TFontStyles FStyle;
};

VCL_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
         bsDiagCross)

class TBrush : public TGraphicsObject {
    VCL_DECLARE_CLASS(TBrush, TGraphicsObject)
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle style);

    void Assign(const TPersistent* source) override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

VCL_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear)

class TPen : public TGraphicsObject {
    VCL_DECLARE_CLASS(TPen, TGraphicsObject)
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle style);
    int Width() const { return FWidth; }
    void SetWidth(int width);

    void Assign(const TPersistent* source) override;

private:
    TColor FColor = clBlack;
    TPenStyle FStyle = psSolid;
    int FWidth = 1;
};

VCL_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit,
         pfCustom)

// The largest picture a file may declare (each side, and in all), so that a few bytes that
// declare a huge picture cannot make a decoder allocate without bound.
inline constexpr uint32_t MaxPictureSide = 16384;
inline constexpr uint64_t MaxPicturePixels = uint64_t{4096} * 4096;
// EInvalidGraphic "FORMAT: ..." for a declared size beyond those limits; decoders call it
// before they allocate anything for the pixels.
void CheckPictureSize(const char* format, uint64_t width, uint64_t height);

// Rows of pixels, top row first, each word 0x..RRGGBB as Cairo's 24-bit image surfaces hold
// them (the top byte is not part of the pixel): what bitmaps hold, decoders produce and the
// canvas draws into without a copy.
struct TPixelBuffer {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Data;

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    uint32_t At(int x, int y) const { return Data[Index(x, y)] & 0xFFFFFF; }
    uint32_t& At(int x, int y) { return Data[Index(x, y)]; }
    // Keeps the pixels both sizes share; new pixels are black.
    void Resize(int width, int height);
    friend bool operator==(const TPixelBuffer& a, const TPixelBuffer& b);

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x);
    }
};

namespace detail {
constexpr uint32_t SwapRedBlue(uint32_t v) {
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}
} // namespace detail
// A colour (RGB or system) as a pixel word, and a pixel word as an RGB colour.
inline uint32_t PixelOf(TColor color) {
    return detail::SwapRedBlue(static_cast<uint32_t>(ColorToRGB(color)) & 0xFFFFFF);
}
constexpr TColor ColorOfPixel(uint32_t pixel) {
    return static_cast<TColor>(detail::SwapRedBlue(pixel & 0xFFFFFF));
}

class TCanvas;

// A picture of some format. Errors in reading raise EInvalidGraphic naming the source.
class TGraphic : public TPersistent {
    VCL_DECLARE_CLASS(TGraphic, TPersistent)
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() == 0 || Height() == 0; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    // Draws the picture stretched into `rect`.
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;
    // A new graphic of the same class holding a copy of this one.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    // Replaces the picture by the one encoded in `bytes`.
    virtual void LoadFromBytes(std::string_view bytes) = 0;
    virtual std::string SaveToBytes() const = 0;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    // The picture embedded in a loaded module under that file name.
    void LoadFromResourceName(const std::string& name);
    // A form description names the picture's embedded file.
    void ReadFromResource(const std::string& name) override { LoadFromResourceName(name); }

    std::function<void(TObject*)> OnChange;

protected:
    void Changed() {
        if (OnChange) OnChange(this);
    }
    void CopyTransparent(const TGraphic& source) { FTransparent = source.FTransparent; }

private:
    bool FTransparent = false;
};

class TBitmap : public TGraphic {
    VCL_DECLARE_CLASS(TBitmap, TGraphic)
public:
    TBitmap();
    ~TBitmap() override;
    // The canvas points at its bitmap: copy with Assign.
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const override { return FPixels.Width; }
    void SetWidth(int width) { SetSize(width, Height()); }
    int Height() const override { return FPixels.Height; }
    void SetHeight(int height) { SetSize(Width(), height); }
    // Keeps the pixels both sizes share; new pixels are black. Negative sizes count as 0.
    void SetSize(int width, int height);
    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat format);
    // Made at its first use: most bitmaps (a button's glyph) are only assigned and drawn.
    TCanvas* Canvas() const;

    // clNone outside the bitmap.
    TColor Pixel(int x, int y) const;
    // Ignored outside the bitmap.
    void SetPixel(int x, int y, TColor color);
    // A row of pixel words (TPixelBuffer's layout).
    const uint32_t* ScanLine(int y) const;
    const TPixelBuffer& Pixels() const { return FPixels; }
    // The colour drawn transparent: the bottom-left pixel; clNone when empty.
    TColor TransparentColor() const;
    // A stable digest of size and pixels: equal pictures, equal hashes.
    std::string PixelHash() const;

    // A bitmap is copied deeply; another graphic is drawn onto a bitmap of its size.
    void Assign(const TPersistent* source) override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    // PNG; a palette PNG for 1, 4 and 8 bits per pixel when the colours fit.
    void LoadFromBytes(std::string_view bytes) override;
    std::string SaveToBytes() const override;

private:
    friend class TCanvas;
    // The pixels without their transparent colour, as drawing them wants them (CanvasContext.h).
    struct TMasked;
    // Every change of the pixels comes here: what was made of the old ones goes.
    void PixelsChanged();
    TPixelBuffer FPixels;
    TPixelFormat FPixelFormat = pfDevice;
    mutable std::unique_ptr<TCanvas> FCanvas;
    mutable std::unique_ptr<TMasked> FMasked;
};

VCL_ENUM(TTextFormats, tfBottom, tfCalcRect, tfCenter, tfEndEllipsis, tfNoClip, tfNoPrefix, tfRight,
         tfSingleLine, tfVerticalCenter, tfWordBreak)
using TTextFormat = TSet<TTextFormats>;

// Draws onto the pixels of a bitmap through Cairo, text through Pango, clipped to the bitmap.
// Shapes are drawn without antialiasing, so that fills, outlines and lines land on exact
// pixels; text is antialiased.
//
// The paint pass (and nothing else) moves the canvas: SetViewport puts the origin of the
// coordinates at a control's top-left corner and clips to the part being painted, and a
// scale draws everything that many device pixels to a logical pixel.
class TCanvas : public TPersistent {
    VCL_DECLARE_CLASS(TCanvas, TPersistent)
public:
    explicit TCanvas(TBitmap* surface);
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush* Brush() const { return FBrush.get(); }
    TPen* Pen() const { return FPen.get(); }
    TFont* Font() const { return FFont.get(); }
    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint pos) { FPenPos = pos; }
    // The part that drawing reaches, in the canvas's coordinates.
    TRect ClipRect() const;

    // Fills with the brush; a clear brush leaves the pixels.
    void FillRect(const TRect& rect);
    // A one-pixel outline in the brush's colour.
    void FrameRect(const TRect& rect);
    // Outline with the pen, inside filled with the brush; right and bottom exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // The ellipse inside the rectangle: outline with the pen, filled with the brush.
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // Closed and filled with the brush (alternate filling), outlined with the pen.
    void Polygon(const std::vector<TPoint>& points);
    // Lines with the pen through the points, the last point left out as by LineTo.
    void Polyline(const std::vector<TPoint>& points);
    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    // A line with the pen up to, but not including, (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // A dotted outline, every other pixel, as keyboard focus shows.
    void DrawFocusRect(const TRect& rect);
    TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

    // Text with the font, its cell's top-left at (x, y); a solid brush fills the cell first.
    void TextOut(int x, int y, const std::string& text);
    // Text at (x, y) clipped to `rect`, which a solid brush fills first.
    void TextRect(const TRect& rect, int x, int y, const std::string& text);
    // Text placed in `rect` by `format` (alignment, word breaks, ellipsis); "&" marks the next
    // character as the accelerator, drawn underlined, and "&&" is one "&" (unless tfNoPrefix).
    // The brush is not used. With tfCalcRect nothing is drawn: `rect` gets the text's extent.
    void TextRect(TRect& rect, const std::string& text, TTextFormat format);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    TPoint TextExtent(const std::string& text) const;

    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& rect, const TGraphic* graphic);
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& src);
    // Copies `src` of `pixels` stretched into `dest` (the nearest pixel, so colours stay
    // exact), leaving out pixels of colour `transparent` (clNone: none). What graphics use to
    // draw themselves.
    void DrawPixels(const TRect& dest, const TPixelBuffer& pixels, const TRect& src,
                    TColor transparent = clNone);
    // DrawPixels of a bitmap's pixels; the bitmap keeps them prepared for leaving out
    // `transparent`, so that a glyph drawn again is drawn straight away.
    void DrawBitmap(const TRect& dest, const TBitmap& bitmap, const TRect& src,
                    TColor transparent = clNone);

    // Device pixels per logical pixel (1 to 4), for a canvas the paint pass scales.
    int Scale() const { return FScale; }
    void SetScale(int scale);
    // Puts the origin at `origin` and clips to `clip` (both in logical pixels of the bitmap,
    // the clip also to the bitmap). The paint pass's tool.
    void SetViewport(TPoint origin, const TRect& clip);
    void ResetViewport();

private:
    struct TContext;
    // The Cairo and Pango state over the bitmap's pixels, as it was left; nothing for an empty
    // bitmap. What writes the pixels itself needs no more.
    TContext* Context() const;
    // Cairo set up for one drawing step (the viewport's transform and clip); nothing for an
    // empty bitmap. End tells the bitmap it changed.
    TContext* Begin() const;
    void End();
    void FillSolid(TRect rect);
    // Draws `src` of `pixels` into `dest` of the same size, leaving out `transparent`; false,
    // drawing nothing, when `dest` stretches `src`.
    bool CopyUnstretched(const TRect& dest, const TPixelBuffer& pixels, const TRect& src,
                         TColor transparent);
    // Whether drawing `src` of `pixels` into `dest` can change a pixel.
    bool Copies(const TRect& dest, const TPixelBuffer& pixels, const TRect& src) const;
    // The part of the bitmap drawing reaches, in logical pixels of the bitmap.
    TRect VisibleClip() const;
    // Whether anything drawn in `rect` (canvas coordinates) can show: what lies wholly
    // outside the clip is not drawn at all.
    bool Reaches(const TRect& rect) const;
    TBitmap* FSurface;
    std::unique_ptr<TBrush> FBrush = std::make_unique<TBrush>();
    std::unique_ptr<TPen> FPen = std::make_unique<TPen>();
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    TPoint FPenPos;
    int FScale = 1;
    TPoint FOrigin;                      // in logical pixels of the bitmap
    TRect FClip{0, 0, 1 << 20, 1 << 20}; // in logical pixels of the bitmap
    mutable std::unique_ptr<TContext> FContext;
};

class TPicture : public TPersistent {
    VCL_DECLARE_CLASS(TPicture, TPersistent)
public:
    TPicture();
    ~TPicture() override;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    TGraphic* Graphic() const { return FGraphic.get(); }
    // Holds a copy of `graphic`; nothing clears the picture.
    void SetGraphic(const TGraphic* graphic);
    // The bitmap; a picture holding another kind of graphic, or none, gets an empty bitmap.
    TBitmap* Bitmap();
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    void Assign(const TPersistent* source) override;
    // ".png" gives a bitmap, ".jpg" and ".jpeg" a JPEG image.
    void LoadFromFile(const std::string& fileName);
    void LoadFromResourceName(const std::string& name);
    void ReadFromResource(const std::string& name) override { LoadFromResourceName(name); }
    void SaveToFile(const std::string& fileName) const;

    std::function<void(TObject*)> OnChange;

private:
    void Take(std::unique_ptr<TGraphic> graphic);
    void Changed();
    std::unique_ptr<TGraphic> FGraphic;
};

} // namespace vcl
