// Text of any bytes drawn and measured on a canvas, as names read from files reach it (page
// captions, tool names, group names): "FORMAT FORMAT STYLE HEIGHT TEXT...", the text formats'
// bits, the font style's bits and a signed font height, then the text. The font stack never
// warns (it warns when it is handed what it cannot take, and then draws boxes or nothing),
// and every extent is a size.
#include "FuzzCheck.h"

#include "Graphics.h"

#include <glib.h>

namespace {

GLogWriterOutput FailOnWarning(GLogLevelFlags level, const GLogField* fields, gsize count,
                               gpointer) {
    if (!(level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)))
        return G_LOG_WRITER_HANDLED;
    gchar* line = g_log_writer_format_fields(level, fields, count, FALSE);
    std::fprintf(stderr, "%s\n", line);
    g_free(line);
    fuzz::Require(false, "the font stack takes every text without a warning");
    return G_LOG_WRITER_HANDLED;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool watched = (g_log_set_writer_func(FailOnWarning, nullptr, nullptr), true);
    (void)watched;
    if (size < 4) return 0;
    const auto format = vcl::TTextFormat::FromBits(data[0] | (data[1] & 0x3) << 8);
    const auto style = vcl::TFontStyles::FromBits(data[2] & 0xF);
    const int height = static_cast<int8_t>(data[3]);
    const std::string text(fuzz::Bytes(data + 4, size - 4));

    vcl::TBitmap bitmap;
    bitmap.SetSize(64, 32);
    vcl::TCanvas& canvas = *bitmap.Canvas();
    canvas.Font()->SetHeight(height);
    canvas.Font()->SetStyle(style);
    const vcl::TPoint extent = canvas.TextExtent(text);
    fuzz::Require(extent.X >= 0 && extent.Y >= 0, "a text's extent is a size");
    canvas.TextOut(2, 2, text);
    vcl::TRect rect = vcl::Rect(4, 4, 60, 28);
    canvas.TextRect(rect, text, format);
    fuzz::Require(rect.Width() >= 0 && rect.Height() >= 0, "a text's rectangle is a size");
    return 0;
}
