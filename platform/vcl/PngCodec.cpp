/*
 * Turns PNG bytes into 32-bit pixels and back with libpng's simplified calls. Decoding expands any
 * PNG to RGBA and drops the alpha, while reporting separately which pixel format the file was
 * stored in. Encoding takes such a format and writes a palette, RGB or RGBA file to suit, falling
 * back to RGB when a palette cannot hold the colours. Errors from libpng become EInvalidGraphic
 * with its message.
 */
#include "PngCodec.h"

#include <png.h>

#include <map>

namespace vcl {

namespace {

// Releases libpng's reading state on every path.
struct TPngImage : png_image {
    // libpng wants the struct zeroed and its version set before the first call.
    TPngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~TPngImage() { png_image_free(this); }
    TPngImage(const TPngImage&) = delete;
    TPngImage& operator=(const TPngImage&) = delete;
    [[noreturn]] void Fail() const { throw EInvalidGraphic(std::string("PNG: ") + message); }
};

TPixelFormat FormatOf(const png_image& image) {
    if (image.format & PNG_FORMAT_FLAG_COLORMAP) {
        // Rounds up to the smallest palette format that fits: 2 entries give pf1bit, 3 to 16 give
        // pf4bit, 17 or more give pf8bit.
        if (image.colormap_entries <= 2) return pf1bit;
        return image.colormap_entries <= 16 ? pf4bit : pf8bit;
    }
    // Alpha outranks colour, so grey with alpha is pf32bit too; grey alone is pf8bit.
    if (image.format & PNG_FORMAT_FLAG_ALPHA) return pf32bit;
    return image.format & PNG_FORMAT_FLAG_COLOR ? pf24bit : pf8bit;
}

// The number of palette entries a format holds; 0 for formats written without a palette.
unsigned PaletteSize(TPixelFormat format) {
    switch (format) {
    case pf1bit:
        return 2;
    case pf4bit:
        return 16;
    case pf8bit:
        return 256;
    default:
        return 0;
    }
}

} // namespace

TPixelFormat DecodePng(std::string_view bytes, TPixelBuffer& pixels) {
    TPngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) image.Fail();
    CheckPictureSize("PNG", image.width, image.height);
    // Must be taken before the next line replaces the stored format with the wanted one.
    const TPixelFormat format = FormatOf(image);
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, as PNG_IMAGE_SIZE reckoned: 3 by 2 RGBA pixels
    // take 24 bytes.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) image.Fail();
    pixels.Width = static_cast<int>(image.width);
    pixels.Height = static_cast<int>(image.height);
    pixels.Data.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < pixels.Data.size(); ++i)
        pixels.Data[i] = PixelOf(RGB(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]));
    return format;
}

std::string EncodePng(const TPixelBuffer& pixels, TPixelFormat format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.Width);
    image.height = static_cast<png_uint_32>(pixels.Height);

    std::vector<png_byte> data;
    std::vector<png_byte> colormap;
    const unsigned paletteSize = PaletteSize(format);
    std::vector<TColor> colors;
    colors.reserve(pixels.Data.size());
    for (uint32_t p : pixels.Data)
        colors.push_back(ColorOfPixel(p));
    std::map<uint32_t, png_byte> palette;
    for (TColor c : colors) {
        // One colour too many settles it: with 2 entries allowed, a third distinct colour makes
        // the size 3 and the scan stops. Formats without a palette stop after the first colour.
        if (palette.size() > paletteSize) break;
        palette.emplace(c, static_cast<png_byte>(palette.size()));
    }
    if (paletteSize > 0 && palette.size() <= paletteSize) {
        // Padded to the format's size, so that reading it back gives the same format.
        colormap.resize(paletteSize * 3);
        for (auto [color, index] : palette) {
            colormap[index * 3u] = GetRValue(static_cast<TColor>(color));
            colormap[index * 3u + 1] = GetGValue(static_cast<TColor>(color));
            colormap[index * 3u + 2] = GetBValue(static_cast<TColor>(color));
        }
        for (TColor c : colors)
            data.push_back(palette[c]);
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = paletteSize;
    } else {
        // The pixels' own alpha is not kept. Each gets 255, and having the channel at all makes
        // the file read back as pf32bit.
        const bool alpha = format == pf32bit;
        image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        for (TColor c : colors) {
            data.insert(data.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
            if (alpha) data.push_back(0xFF);
        }
    }

    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    // With a null buffer libpng only works out the size; the second call writes the bytes and
    // updates the size to what it used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, data.data(), 0, map))
        throw EInvalidGraphic(std::string("PNG: ") + image.message);
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, data.data(), 0, map))
        throw EInvalidGraphic(std::string("PNG: ") + image.message);
    out.resize(size);
    return out;
}

} // namespace vcl
