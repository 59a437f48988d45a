/*
 * Exercises bitmaps, canvases, JPEG images, pictures, colours and fonts on small images whose
 * pixels can be worked out by hand. Helpers build the inputs in memory, as plain or patterned
 * bitmaps and encoded JPEG bytes, which some tests cut or patch to provoke errors. Results are
 * read back as rows of letters, hashes or pixel buffers, or by comparing two canvases that reached
 * the same picture by different drawing calls. Tests that need real files use a fixture that makes
 * a folder before the test and deletes it afterwards.
 */
#include "Graphics.h"
#include "Jpeg.h"
#include "Published.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <unistd.h>

#include <jpeglib.h>

using namespace vcl;

namespace {

namespace fs = std::filesystem;

// A folder of real files for one test, removed afterwards.
class GraphicsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folder.
        FDir = fs::temp_directory_path() /
               ("vorn-graphics-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }
    std::string File(const std::string& name) const { return (FDir / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the caller can load the file at once. Binary mode keeps the bytes free of newline
        // translation.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

private:
    fs::path FDir;
};

// A bitmap whose every pixel differs from its neighbours, from a palette of `colors` colours.
std::unique_ptr<TBitmap> Pattern(int w, int h, TPixelFormat format, int colors = 1 << 24) {
    // The colour index is x * 7 + y * 13, reduced modulo the palette size and spread over the
    // three channels. Pixel (1, 0) gets 7 * 0x010305 = 0x071523. With 2 colours the index only
    // keeps its parity, which gives a chessboard of 0 and 0x010305. The result depends on the
    // arguments alone, so two equal calls yield equal bitmaps.
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    b->SetPixelFormat(format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->SetPixel(x, y, static_cast<TColor>(((x * 7 + y * 13) % colors) * 0x010305));
    return b;
}

// The rows of a small bitmap as text, one letter a pixel, for readable expectations.
std::vector<std::string> Rows(const TBitmap& b,
                              std::initializer_list<std::pair<TColor, char>> key) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        for (int x = 0; x < b.Width(); ++x) {
            // A colour missing from the key stays a question mark, so an unexpected pixel shows up
            // in the failed comparison instead of passing unnoticed. If the key lists a colour
            // twice, the later letter wins.
            char c = '?';
            for (auto [color, letter] : key)
                if (b.Pixel(x, y) == color) c = letter;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

// Paints through the canvas, so the bitmap's own brush keeps this colour afterwards; tests that
// need another one set it before they fill again.
std::unique_ptr<TBitmap> Filled(int w, int h, TColor color) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(color);
    b->Canvas()->FillRect(Rect(0, 0, w, h));
    return b;
}

// Encodes a w x h JPEG, left half red and right half blue.
std::string MakeJpeg(int w, int h) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before the compressor is created, since creation can
    // already report errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // The library allocates the output buffer itself and may replace it as it grows. The pointer
    // and size are final only after jpeg_finish_compress, and the buffer is then ours to free.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are derived from the input colour space, so that is set first; the quality
    // comes after, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row serves the whole image because all lines are equal. It starts zeroed, so green is
    // never written. For a width of 16, columns 0 to 7 are red and 8 to 15 blue.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3u] = x < w / 2 ? 255 : 0;
        row[x * 3u + 2] = x < w / 2 ? 0 : 255;
    }
    // The library advances next_scanline with each line written, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied with an explicit size, because the data contains zero bytes, and before the buffer is
    // freed.
    std::string bytes(reinterpret_cast<char*>(out), size);
    std::free(out);
    return bytes;
}

// JPEG is lossy, so each channel may be off by up to 23: a red of 232 still counts as 255, 231
// does not.
bool Near(TColor a, TColor b) {
    return std::abs(GetRValue(a) - GetRValue(b)) < 24 &&
           std::abs(GetGValue(a) - GetGValue(b)) < 24 && std::abs(GetBValue(a) - GetBValue(b)) < 24;
}

TEST_F(GraphicsFiles, PngRoundTripKeepsSizePixelsAndFormat) {
    // Each palette is small enough for its format: 2 colours for one bit, 3 for four bits. In a 7
    // x 5 bitmap the highest index is 6 * 7 + 4 * 13 = 94, so the limit of 200 reduces nothing and
    // the eight-bit case holds 35 different colours.
    const struct {
        TPixelFormat format;
        int colors;
    } cases[] = {{pf24bit, 1 << 24}, {pf32bit, 1 << 24}, {pf1bit, 2}, {pf4bit, 3}, {pf8bit, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumInfo(c.format).NameOf(c.format));
        const auto original = Pattern(7, 5, c.format, c.colors);
        original->SaveToFile(File("p.png"));
        TBitmap read;
        read.LoadFromFile(File("p.png"));
        EXPECT_EQ(read.Pixels(), original->Pixels());
        EXPECT_EQ(read.PixelFormat(), c.format);
        EXPECT_EQ(read.PixelHash(), original->PixelHash());
    }
}

TEST_F(GraphicsFiles, UnreadablePictureNamesFileAndLeavesBitmap) {
    Write("bad.png", "not a picture at all");
    auto b = Filled(2, 2, clRed);
    for (const std::string& name : {File("bad.png"), File("missing.png")}) {
        try {
            b->LoadFromFile(name);
            // Records the failure without leaving the loop, so the second name is still tried.
            ADD_FAILURE() << "no error for " << name;
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(name), std::string::npos) << e.Message();
        }
    }
    EXPECT_EQ(b->Width(), 2);
    EXPECT_EQ(b->Pixel(1, 1), clRed);
    EXPECT_THROW(TBitmap().SaveToFile(File("empty.png")), EInvalidGraphic);
}

TEST(Bitmap, SizeAndPixelsOutsideAndHash) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.TransparentColor(), clNone);
    b.SetSize(3, 2);
    EXPECT_FALSE(b.Empty());
    EXPECT_EQ(b.Pixel(2, 1), clBlack); // new pixels are black
    b.SetPixel(0, 1, clGreen);
    b.SetPixel(5, 5, clRed); // ignored
    EXPECT_EQ(b.Pixel(5, 5), clNone);
    EXPECT_EQ(b.Pixel(-1, 0), clNone);
    EXPECT_EQ(b.TransparentColor(), clGreen); // bottom-left
    b.SetPixel(1, 0, clBtnFace);
    EXPECT_EQ(b.Pixel(1, 0), clSilver); // system colours are stored as their RGB value
    // The hash covers the size as well as the pixels: it must differ at width 4 and return to this
    // value once the width is 3 again.
    const std::string hash = b.PixelHash();
    b.SetWidth(4);
    EXPECT_EQ(b.Pixel(0, 1), clGreen); // growing keeps the pixels
    EXPECT_NE(b.PixelHash(), hash);
    b.SetWidth(3);
    EXPECT_EQ(b.PixelHash(), hash);
    EXPECT_EQ(b.ScanLine(1)[0], static_cast<uint32_t>(clGreen));
}

TEST(Bitmap, AssignIsDeepAndNotifiesOnce) {
    auto source = Pattern(4, 4, pf4bit, 5);
    source->SetTransparent(true);
    TBitmap copy;
    int changes = 0;
    // Attached before Assign, so that pixels, format and the transparent flag arriving together
    // are seen to cause a single notice. The count is checked before the later edits of the copy.
    copy.OnChange = [&](TObject*) { ++changes; };
    copy.Assign(source.get());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(copy.PixelHash(), source->PixelHash());
    EXPECT_EQ(copy.PixelFormat(), pf4bit);
    EXPECT_TRUE(copy.Transparent());
    const TColor before = source->Pixel(0, 0);
    copy.Canvas()->SetPixels(0, 0, clWhite);
    copy.SetSize(1, 1);
    EXPECT_EQ(source->Pixel(0, 0), before);
    EXPECT_EQ(source->Width(), 4);
}

TEST(Canvas, FillRectClipsAndClearBrushLeavesPixels) {
    auto b = Filled(4, 3, clWhite);
    b->Canvas()->Brush()->SetColor(clNavy);
    // Only columns 2 and 3 of rows 0 and 1 lie inside the 4 x 3 bitmap; the rest of the rectangle
    // is cut off. The clear brush then covers the whole bitmap without changing it.
    b->Canvas()->FillRect(Rect(2, -5, 10, 2));
    b->Canvas()->Brush()->SetStyle(bsClear);
    b->Canvas()->FillRect(Rect(0, 0, 4, 3));
    EXPECT_EQ(Rows(*b, {{clWhite, '.'}, {clNavy, 'n'}}),
              (std::vector<std::string>{"..nn", "..nn", "...."}));
    EXPECT_EQ(b->Canvas()->ClipRect(), Rect(0, 0, 4, 3));
}

// A solid fill sets the pixels that Cairo's fill of the same area sets (a rectangle without
// an outline, one pixel larger), under every scale and viewport.
TEST(Canvas, SolidFillSetsThePixelsOfTheDrawnFill) {
    // A clip of 1 << 20 is far larger than the bitmap and so limits nothing. The other rows
    // combine a scale with a moved origin and a tight clip, or let the fill run over the edges. At
    // scale 2, a fill from x = 6 starts at pixel 12, just past the last of the 12 columns.
    const struct {
        int Scale;
        TPoint Origin;
        TRect Clip;
        TRect Fill;
    } cases[] = {
        {1, {0, 0}, Rect(0, 0, 1 << 20, 1 << 20), Rect(1, 1, 4, 3)},
        {1, {0, 0}, Rect(0, 0, 1 << 20, 1 << 20), Rect(-3, 2, 20, 9)},
        {2, {1, 1}, Rect(1, 1, 5, 4), Rect(0, -1, 3, 2)},
        {3, {-1, 2}, Rect(0, 0, 3, 3), Rect(1, 0, 3, 2)},
        {2, {0, 0}, Rect(0, 0, 1 << 20, 1 << 20), Rect(6, 0, 9, 5)},
        {2, {0, 0}, Rect(0, 0, 1 << 20, 1 << 20), Rect(-1, 1, 7, 4)}, // whole rows
    };
    for (const auto& t : cases) {
        std::unique_ptr<TBitmap> filled = Filled(12, 10, clWhite), drawn = Filled(12, 10, clWhite);
        // Both canvases get the same state, so a difference can only come from the two drawing
        // calls below.
        for (TBitmap* b : {filled.get(), drawn.get()}) {
            b->Canvas()->SetScale(t.Scale);
            b->Canvas()->SetViewport(t.Origin, t.Clip);
            b->Canvas()->Brush()->SetColor(clFuchsia);
            b->Canvas()->Pen()->SetStyle(psClear);
        }
        filled->Canvas()->FillRect(t.Fill);
        // With a clear pen, Rectangle leaves its last column and row unpainted. For the fill (1,
        // 1, 4, 3) it is given (1, 1, 5, 4) and covers columns 1 to 3 and rows 1 to 2, just as
        // FillRect does.
        drawn->Canvas()->Rectangle(t.Fill.Left, t.Fill.Top, t.Fill.Right + 1, t.Fill.Bottom + 1);
        EXPECT_EQ(Rows(*filled, {{clWhite, '.'}, {clFuchsia, 'f'}}),
                  Rows(*drawn, {{clWhite, '.'}, {clFuchsia, 'f'}}))
            << "scale " << t.Scale << ", fill from " << t.Fill.Left << "," << t.Fill.Top;
    }
}

TEST(Canvas, RectangleOutlinesWithPenAndExcludesRightBottom) {
    auto b = Filled(6, 6, clWhite);
    TCanvas& c = *b->Canvas();
    c.Pen()->SetColor(clMaroon);
    c.Brush()->SetColor(clFuchsia);
    // The outline runs through columns and rows 1 to 4, the brush fills 2 to 3, and row and column
    // 5 stay white.
    c.Rectangle(1, 1, 5, 5);
    EXPECT_EQ(
        Rows(*b, {{clWhite, '.'}, {clMaroon, 'm'}, {clFuchsia, 'f'}}),
        (std::vector<std::string>{"......", ".mmmm.", ".mffm.", ".mffm.", ".mmmm.", "......"}));
}

TEST(Canvas, LineToLeavesOutLastPointAndMovesPen) {
    auto b = Filled(5, 5, clWhite);
    TCanvas& c = *b->Canvas();
    c.MoveTo(0, 0);
    // Paints (0, 0) to (3, 3). The next line likewise stops at (4, 2), while the pen position
    // still moves to the unpainted end point (4, 3).
    c.LineTo(4, 4);
    c.MoveTo(4, 0);
    c.LineTo(4, 3);
    EXPECT_EQ(c.PenPos(), Point(4, 3));
    EXPECT_EQ(Rows(*b, {{clWhite, '.'}, {clBlack, 'x'}}),
              (std::vector<std::string>{"x...x", ".x..x", "..x.x", "...x.", "....."}));
}

TEST(Canvas, DrawClipsAndSkipsTransparentColour) {
    // Source: green ground (its bottom-left pixel) with a red top-right quarter.
    auto source = Filled(4, 4, clGreen);
    source->Canvas()->Brush()->SetColor(clRed);
    source->Canvas()->FillRect(Rect(2, 0, 4, 2));

    auto opaque = Filled(4, 4, clWhite);
    // The offset cuts off the source's top row and its two right columns, and with them the red
    // quarter. What remains is source rows 1 to 3 of columns 0 and 1, all green.
    opaque->Canvas()->Draw(2, -1, source.get());
    EXPECT_EQ(Rows(*opaque, {{clWhite, '.'}, {clGreen, 'g'}, {clRed, 'r'}}),
              (std::vector<std::string>{"..gg", "..gg", "..gg", "...."}));

    source->SetTransparent(true);
    auto see = Filled(4, 4, clWhite);
    see->Canvas()->Draw(0, 0, source.get());
    EXPECT_EQ(Rows(*see, {{clWhite, '.'}, {clRed, 'r'}}),
              (std::vector<std::string>{"..rr", "..rr", "....", "...."}));
}

// A transparent bitmap drawn again after any change of its pixels draws the new pixels.
TEST(Canvas, ABitmapDrawnAgainAfterItsPixelsChangedDrawsTheNewOnes) {
    // Each case changes the pixels by another route, and each must make the bitmap drop what it
    // prepared for the earlier draw. The last one recolours only the bottom-left pixel, which
    // turns red into the transparent colour, so green is drawn from then on.
    const struct {
        const char* change;
        void (*apply)(TBitmap&);
    } cases[] = {
        {"pixel", [](TBitmap& b) { b.SetPixel(3, 0, clBlue); }},
        {"canvas",
         [](TBitmap& b) {
             b.Canvas()->Brush()->SetColor(clBlue);
             b.Canvas()->FillRect(Rect(0, 0, 2, 2));
         }},
        {"assign",
         [](TBitmap& b) {
             auto blue = Filled(4, 4, clBlue);
             blue->SetPixel(0, 3, clGreen); // the same transparent colour
             blue->SetTransparent(true);
             b.Assign(blue.get());
         }},
        {"size", [](TBitmap& b) { b.SetSize(6, 4); }},
        {"transparent colour", [](TBitmap& b) { b.SetPixel(0, 3, clRed); }},
    };
    // Drawn through the bitmap (which keeps its prepared pixels) and, to compare, from a copy
    // of the pixels before and after the change.
    auto replay = [](TCanvas& canvas, const TBitmap& b) {
        // Goes through DrawPixels with a plain pixel buffer, so nothing the bitmap remembers from
        // an earlier draw can influence the expected picture.
        const TPixelBuffer pixels = b.Pixels();
        const TRect all = Rect(0, 0, pixels.Width, pixels.Height);
        canvas.DrawPixels(all, pixels, all, b.Transparent() ? b.TransparentColor() : clNone);
    };
    for (const auto& c : cases) {
        auto source = Filled(4, 4, clGreen); // its bottom-left pixel: the transparent colour
        source->Canvas()->Brush()->SetColor(clRed);
        source->Canvas()->FillRect(Rect(2, 0, 4, 2));
        source->SetTransparent(true);
        // Six columns wide, so that the columns added by the size case are visible too.
        auto again = Filled(6, 4, clWhite), expected = Filled(6, 4, clWhite);
        // This first draw is essential: without it the bitmap would have no earlier pixels to
        // reuse by mistake. It is replayed on the expected canvas as well, because the second draw
        // lands on top of it and transparent pixels let it show through.
        again->Canvas()->Draw(0, 0, source.get());
        replay(*expected->Canvas(), *source);
        c.apply(*source);
        again->Canvas()->Draw(0, 0, source.get());
        replay(*expected->Canvas(), *source);
        EXPECT_EQ(again->Pixels(), expected->Pixels()) << c.change;
    }
}

// A transparent bitmap drawn at its own size is copied by the canvas itself: it lands as
// Cairo draws the same pixels, at every scale, through a viewport that clips it.
TEST(Canvas, AnUnstretchedTransparentBitmapLandsAsCairoDrawsIt) {
    auto source = Filled(5, 4, clGreen); // its bottom-left pixel: the transparent colour
    source->Canvas()->Brush()->SetColor(clRed);
    source->Canvas()->FillRect(Rect(2, 0, 5, 2));
    source->SetPixel(0, 0, clBlue);
    source->SetTransparent(true);
    for (int scale : {1, 2, 3}) {
        auto copied = Filled(12 * scale, 10 * scale, clWhite);
        auto drawn = Filled(12 * scale, 10 * scale, clWhite);
        for (TBitmap* b : {copied.get(), drawn.get()}) {
            b->Canvas()->SetScale(scale);
            b->Canvas()->SetViewport({3, 2}, Rect(4, 2, 8, 5));
        }
        // Source and destination are both 5 x 4, so nothing is stretched. The source starts at
        // column -1, outside the bitmap, which puts source column 0 at destination column 1; the
        // destination starts above the origin at row -1.
        const TRect src = Rect(-1, 0, 4, 4), dest = Bounds(0, -1, 5, 4);
        copied->Canvas()->DrawBitmap(dest, *source, src, clGreen);
        drawn->Canvas()->DrawPixels(dest, source->Pixels(), src, clGreen);
        EXPECT_EQ(copied->Pixels(), drawn->Pixels()) << scale;
        // Guards against a hollow match, since two canvases left entirely white would also be
        // equal.
        EXPECT_NE(copied->Pixels(), Filled(12 * scale, 10 * scale, clWhite)->Pixels()) << scale;
    }
}

TEST(Canvas, StretchDrawAndCopyRectScaleTheSource) {
    auto source = Filled(2, 2, clBlue);
    source->SetPixel(1, 0, clYellow);
    auto big = Filled(4, 4, clWhite);
    // Each source pixel becomes a 2 x 2 block, with the yellow one at the top right.
    big->Canvas()->StretchDraw(Rect(0, 0, 4, 4), source.get());
    EXPECT_EQ(Rows(*big, {{clBlue, 'b'}, {clYellow, 'y'}}),
              (std::vector<std::string>{"bbyy", "bbyy", "bbbb", "bbbb"}));

    auto part = Filled(3, 1, clWhite);
    // Takes columns 1 and 2 of the row "bbyy", which are "by"; the third target column is not
    // touched and stays white.
    part->Canvas()->CopyRect(Rect(0, 0, 2, 1), *big->Canvas(), Rect(1, 0, 3, 1));
    EXPECT_EQ(Rows(*part, {{clWhite, '.'}, {clBlue, 'b'}, {clYellow, 'y'}}),
              (std::vector<std::string>{"by."}));

    // Within one bitmap, overlapping areas copy what was there before.
    big->Canvas()->CopyRect(Rect(0, 0, 4, 1), *big->Canvas(), Rect(1, 0, 5, 1));
    // The row "bbyy" moves one column to the left. Source column 4 lies outside the bitmap, and
    // the last pixel is still yellow.
    EXPECT_EQ(Rows(*big, {{clBlue, 'b'}, {clYellow, 'y'}})[0], "byyy");
}

TEST_F(GraphicsFiles, JpegDecodesAndPicturePicksClassByExtension) {
    Write("logo.jpg", MakeJpeg(16, 8));
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    picture.LoadFromFile(File("logo.jpg"));
    EXPECT_EQ(changes, 1);
    // Points at the image the picture owns, so it is used only until Bitmap() below replaces that
    // image.
    const auto* jpeg = dynamic_cast<const TJPEGImage*>(picture.Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(picture.Width(), 16);
    EXPECT_EQ(picture.Height(), 8);

    TBitmap decoded;
    decoded.Assign(jpeg);
    EXPECT_EQ(decoded.Width(), 16);
    // Sampled well away from the border between the halves at column 8, where compression blends
    // the colours.
    EXPECT_TRUE(Near(decoded.Pixel(2, 4), clRed));
    EXPECT_TRUE(Near(decoded.Pixel(13, 4), clBlue));
    EXPECT_THROW(jpeg->SaveToFile(File("out.jpg")), EInvalidGraphic);

    // Asking for the bitmap replaces the JPEG image by an empty bitmap.
    TBitmap* bitmap = picture.Bitmap();
    EXPECT_EQ(picture.Graphic(), bitmap);
    EXPECT_TRUE(bitmap->Empty());

    // Forty bytes end within the headers, before any compressed pixels.
    Write("broken.jpg", MakeJpeg(16, 8).substr(0, 40));
    EXPECT_THROW(picture.LoadFromFile(File("broken.jpg")), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(File("logo.gif")), EInvalidGraphic);
    EXPECT_EQ(picture.Graphic(), bitmap); // a failed load keeps the picture
}

// The bytes of `picture` with its declared size replaced: big-endian 16 or 32 bits at the
// offsets of the format's header.
void Declare(std::string& picture, size_t at, uint32_t value, int bytes) {
    // Overwrites in place, highest byte first, so the length never changes; the offset plus the
    // byte count must lie within the string. For 65000 = 0xFDE8 in two bytes it writes 0xFD, then
    // 0xE8.
    for (int i = 0; i < bytes; ++i)
        picture[at + i] = static_cast<char>(value >> (8 * (bytes - 1 - i)));
}

// The CRC that ends a PNG chunk, over its type and data.
uint32_t ChunkCrc(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // Handles one bit per turn. The subtraction gives all ones if the lowest bit is set and
        // zero otherwise, so the CRC-32 polynomial is mixed in only for a set bit, without a
        // branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(Pictures, ADeclaredSizeBeyondTheLimitIsAGraphicsErrorBeforeAnyPixelIsRead) {
    // The sizes break the limit in different ways: both sides huge, one side just too long, and
    // 4097 x 4096, which is 16,781,312 pixels or 4096 more than a square of 4096. Every side must
    // also fit the 16 bits a JPEG header has for it, or the message would show another number.
    const struct {
        uint32_t width, height;
    } sizes[] = {{65000, 65000}, {MaxPictureSide + 1, 1}, {4097, 4096}};
    std::string png = Filled(1, 1, clRed)->SaveToBytes();
    std::string jpeg = MakeJpeg(8, 8);
    // Finds the baseline frame marker. After its two bytes come two of length and one of
    // precision, so the height stands at offset 5 and the width at 7.
    const size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    for (const auto& size : sizes) {
        const std::string declared =
            std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels";
        SCOPED_TRACE(declared);
        Declare(png, 16, size.width, 4); // IHDR: width, height, then its CRC
        Declare(png, 20, size.height, 4);
        // Must follow both size changes, or the chunk would fail its checksum before its size
        // mattered. The sum covers 17 bytes from offset 12, the 4 of the type and the 13 of the
        // data, and is stored right behind them at 12 + 17 = 29.
        Declare(png, 29, ChunkCrc(std::string_view(png).substr(12, 17)), 4);
        Declare(jpeg, frame + 5, size.height, 2); // SOF0: length, precision, height, width
        Declare(jpeg, frame + 7, size.width, 2);
        TBitmap bitmap;
        TJPEGImage image;
        for (auto [graphic, bytes, format] :
             {std::tuple<TGraphic*, std::string*, std::string>{&bitmap, &png, "PNG"},
              {&image, &jpeg, "JPEG"}}) {
            try {
                graphic->LoadFromBytes(*bytes);
                ADD_FAILURE() << format << " read";
            } catch (const EInvalidGraphic& e) {
                // Searching backwards from position 0 can only match at the very start, so this
                // tests that the message begins with the text; more may follow it.
                EXPECT_EQ(e.Message().rfind(format + ": the picture declares " + declared, 0), 0u)
                    << e.Message();
            }
            EXPECT_TRUE(graphic->Empty());
        }
    }
}

TEST(Picture, HoldsCopiesAndForwardsChangesOfItsGraphic) {
    auto source = Filled(3, 3, clTeal);
    TPicture picture;
    picture.SetGraphic(source.get());
    ASSERT_NE(picture.Graphic(), source.get());
    // Changes only the source; the picture keeps its teal copy.
    source->SetPixel(0, 0, clRed);
    EXPECT_EQ(picture.Bitmap()->Pixel(0, 0), clTeal);

    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    // Drawing on the canvas notifies the bitmap, and the bitmap notifies the picture that holds
    // it; one fill arrives as one notice.
    picture.Bitmap()->Canvas()->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(changes, 1);

    TPicture other;
    other.Assign(&picture);
    EXPECT_EQ(other.Bitmap()->PixelHash(), picture.Bitmap()->PixelHash());
    other.Assign(nullptr);
    EXPECT_EQ(other.Graphic(), nullptr);
    EXPECT_EQ(other.Width(), 0);
}

TEST(Picture, LoadsEmbeddedPngByName) {
    const std::string png = Pattern(3, 2, pf24bit)->SaveToBytes();
    // The entry holds a bare pointer into the PNG string, so the string and this table are
    // declared before the registration and outlive it.
    const TResourceEntry entries[] = {
        {"glyph.png", reinterpret_cast<const unsigned char*>(png.data()), png.size()}};
    TResourceRegistration registration(entries, 1);
    TPicture picture;
    picture.LoadFromResourceName("glyph.png");
    ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    // A second call of Pattern builds the same pixels again, which makes it a valid reference for
    // the decoded image.
    EXPECT_EQ(picture.Bitmap()->PixelHash(), Pattern(3, 2, pf24bit)->PixelHash());
    EXPECT_THROW(picture.LoadFromResourceName("nothing.png"), EReadError);
}

TEST(Colors, IdentifiersBothWaysAndSystemColours) {
    // Each row holds the identifier, its colour value and the RGB value it resolves to. System
    // colours resolve to a different number, plain ones to themselves, and clNone passes through
    // unchanged.
    const struct {
        const char* name;
        TColor color;
        TColor rgb;
    } cases[] = {{"clBtnFace", clBtnFace, RGB(192, 192, 192)},
                 {"clWindow", clWindow, clWhite},
                 {"clWindowText", clWindowText, clBlack},
                 {"clHighlight", clHighlight, clNavy},
                 {"clInfoBk", clInfoBk, RGB(255, 255, 225)},
                 {"clFuchsia", clFuchsia, RGB(255, 0, 255)},
                 {"clMaroon", clMaroon, RGB(128, 0, 0)},
                 {"clGreen", clGreen, RGB(0, 128, 0)},
                 {"clNone", clNone, clNone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t value = 0;
        ASSERT_TRUE(ColorIdents().ToInt(c.name, value));
        EXPECT_EQ(value, c.color);
        std::string name;
        ASSERT_TRUE(ColorIdents().ToIdent(c.color, name));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(ColorToRGB(c.color), c.rgb);
    }
    int64_t value = 0;
    // Names are matched without regard to case, and an unknown name or value is answered with
    // false, not an exception.
    EXPECT_TRUE(ColorIdents().ToInt("CLNAVY", value));
    EXPECT_EQ(value, clNavy);
    EXPECT_FALSE(ColorIdents().ToInt("clMauve", value));
    std::string name;
    EXPECT_FALSE(ColorIdents().ToIdent(0x123456, name));
    // The weights 1, 10 and 100 give each channel its own digit, 1 + 20 + 300, so swapped channels
    // would change the sum.
    EXPECT_EQ(GetRValue(RGB(1, 2, 3)) + GetGValue(RGB(1, 2, 3)) * 10 +
                  GetBValue(RGB(1, 2, 3)) * 100,
              321);
}

TEST(Font, PublishedPropertiesByNameAndChangeNotice) {
    TFont font;
    EXPECT_EQ(GetStrProp(&font, "Name"), "MS Sans Serif");
    EXPECT_EQ(GetOrdProp(&font, "Size"), 8);
    EXPECT_EQ(GetOrdProp(&font, "Charset"), DEFAULT_CHARSET);
    EXPECT_EQ(GetOrdProp(&font, "Color"), clWindowText);

    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    SetOrdProp(&font, "Height", -16);
    // Setting the same value again must not count as a change.
    SetOrdProp(&font, "Height", -16);
    EXPECT_EQ(changes, 1);
    // A negative height is in pixels, and the numbers fit 96 pixels and 72 points to the inch: 16
    // * 72 / 96 = 12. The other way, size 10 gives 10 * 96 / 72 = 13.3, rounded to -13.
    EXPECT_EQ(font.Size(), 12);
    font.SetSize(10);
    EXPECT_EQ(font.Height(), -13);
    // A set property travels as its bit mask through the same call as a number.
    SetOrdProp(&font, "Style", TFontStyles{fsBold, fsItalic}.Bits());
    EXPECT_TRUE(font.Style().Contains(fsItalic));

    const TPropInfo* charset = GetPropInfo(&font, "Charset");
    ASSERT_NE(charset->Idents, nullptr);
    int64_t value = 0;
    ASSERT_TRUE(charset->Idents->ToInt("OEM_CHARSET", value));
    EXPECT_EQ(value, OEM_CHARSET);
    // Compares addresses: the Color property has to use the one shared table of colour names, not
    // a copy of it.
    EXPECT_EQ(GetPropInfo(&font, "Color")->Idents, &ColorIdents());

    TFont copy;
    copy.Assign(&font);
    EXPECT_EQ(copy.Height(), -13);
    EXPECT_EQ(copy.Style(), font.Style());
    EXPECT_EQ(copy.Name(), font.Name());
    TBrush brush;
    EXPECT_THROW(copy.Assign(&brush), EConvertError);
}

TEST(Classes, PictureClassesAreRegistered) {
    // A missing class does not end the loop, so one run reports every name that is not registered.
    for (const char* name : {"TBitmap", "TPicture", "TFont", "TJPEGImage"})
        EXPECT_NE(GetClass(name), nullptr) << name;
}

} // namespace
