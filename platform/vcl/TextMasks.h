// Shown texts kept as alpha masks (not a public header: the canvas uses it).
#pragma once

#include "Graphics.h"

#include <pango/pango.h>

namespace vcl {

// Shows `layout` with its origin at device pixel `at` of `pixels`, in `color` (a pixel word),
// inside `clip` (device pixels). A status line or a caption shows the same laid-out text on
// every repaint, and showing its glyphs again is the costly part: the glyphs' coverage is kept
// with the layout as an alpha mask and blended in, with the rounding Cairo's own compositing
// uses, so that the pixels are those Cairo would write. `scale`: device pixels per unit of the
// layout. For text without underline or strike-out lines only: those are drawn as shapes.
void ShowKeptLayout(TPixelBuffer& pixels, const TRect& clip, TPoint at, PangoLayout* layout,
                    int scale, uint32_t color);

} // namespace vcl
