// What the picture targets check: the bytes decode to a picture within the size limits whose
// pixels fill it, or they are refused with the library's graphics error.
#pragma once

#include "FuzzCheck.h"

#include "Graphics.h"

namespace fuzz {

template <class Picture> void CheckDecoding(std::string_view bytes) {
    Picture picture;
    try {
        picture.LoadFromBytes(bytes);
    } catch (const vcl::EInvalidGraphic&) {
        return;
    }
    const vcl::TPixelBuffer& pixels = picture.Pixels();
    Require(pixels.Data.size() == static_cast<size_t>(pixels.Width) * pixels.Height,
            "the pixels fill the picture");
    Require(pixels.Data.size() <= vcl::MaxPicturePixels, "the picture is within the limit");
}

} // namespace fuzz
