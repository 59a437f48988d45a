// Pictures are checked by where ink is, never by the shapes of glyphs: the pixels of an area
// that differ from its ground.
#pragma once

#include "Graphics.h"

inline int Ink(const vcl::TBitmap& picture, const vcl::TRect& area, vcl::TColor ground) {
    const vcl::TColor rgb = vcl::ColorToRGB(ground);
    int ink = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            ink += picture.Pixel(x, y) != rgb;
    return ink;
}
