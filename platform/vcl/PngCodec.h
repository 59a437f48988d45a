// PNG reading and writing for bitmaps (libpng's simplified interface).
#pragma once

#include "Graphics.h"

#include <string>
#include <string_view>

namespace vcl {

// Decodes into `pixels` and returns the pixel format the file stores; EInvalidGraphic with
// libpng's reason when the bytes are not a readable PNG.
TPixelFormat DecodePng(std::string_view bytes, TPixelBuffer& pixels);
// Formats of 8 bits or fewer are written with a palette when their colours fit in it.
std::string EncodePng(const TPixelBuffer& pixels, TPixelFormat format);

} // namespace vcl
