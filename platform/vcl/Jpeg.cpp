#include "Jpeg.h"
#include "Published.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace vcl {

namespace {

// The most that libjpeg may take for a picture's buffers, more than the largest picture allowed
// needs.
constexpr long MaxJpegMemory = 256L << 20;

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to
// the decoder, whose frame holds no C++ objects with destructors to skip.
struct TJpegErrors {
    jpeg_error_mgr Manager;
    std::jmp_buf Exit;
    char Message[JMSG_LENGTH_MAX];
};

void ExitDecoder(j_common_ptr info) {
    auto* errors = reinterpret_cast<TJpegErrors*>(info->err);
    errors->Manager.format_message(info, errors->Message);
    std::longjmp(errors->Exit, 1);
}

// Decodes into `rgb` (3 bytes a pixel); false with the reason in `errors.Message`, and
// EInvalidGraphic for a picture larger than the limits.
bool DecodeRgb(std::string_view bytes, std::vector<unsigned char>& rgb, int& width, int& height,
               TJpegErrors& errors) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = ExitDecoder;
    errors.Manager.output_message = [](j_common_ptr) {}; // warnings: decode what is there
    if (setjmp(errors.Exit)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    // libjpeg's own buffers (a progressive picture's coefficients) stay within a bound too.
    info.mem->max_memory_to_use = MaxJpegMemory;
    jpeg_read_header(&info, TRUE);
    try {
        CheckPictureSize("JPEG", info.image_width, info.image_height);
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(info.output_scanline) * width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

const TClassInfo& TJPEGImage::StaticClass() {
    static const TClassInfo info = TClassBuilder<TJPEGImage>("TJPEGImage").Build();
    return info;
}

void TJPEGImage::Assign(const TPersistent* source) {
    if (!source) {
        FPixels = {};
        return Changed();
    }
    if (const auto* jpeg = dynamic_cast<const TJPEGImage*>(source)) {
        FPixels = jpeg->FPixels;
        CopyTransparent(*jpeg);
        return Changed();
    }
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        FPixels = bitmap->Pixels();
        return Changed();
    }
    inherited::Assign(source);
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) const {
    canvas.DrawPixels(rect, FPixels, Rect(0, 0, Width(), Height()));
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->Assign(this);
    return copy;
}

void TJPEGImage::LoadFromBytes(std::string_view bytes) {
    std::vector<unsigned char> rgb;
    int width = 0, height = 0;
    TJpegErrors errors{};
    if (!DecodeRgb(bytes, rgb, width, height, errors))
        throw EInvalidGraphic(std::string("JPEG: ") + errors.Message);
    TPixelBuffer decoded{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (size_t i = 0; i < decoded.Data.size(); ++i)
        decoded.Data[i] = PixelOf(RGB(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]));
    FPixels = std::move(decoded);
    Changed();
}

std::string TJPEGImage::SaveToBytes() const {
    throw EInvalidGraphic("Saving JPEG images is not supported");
}

} // namespace vcl
