// Shown texts kept as alpha masks (not a public header: the canvas uses it).
#pragma once

#include <cairo.h>
#include <pango/pango.h>

namespace vcl {

// Shows `layout` at the current point of `cr` in its source colour. A status line or a
// caption shows the same laid-out text on every repaint, and showing its glyphs again is the
// costly part: the glyphs' coverage is kept with the layout as an alpha mask and composited in
// one step, which writes the same pixels. `scale`: the device pixels per unit of `cr`'s matrix
// (a whole-pixel translation and that scale); the current point lies on a whole device pixel.
// For text without underline or strike-out lines only: those are drawn as shapes.
void ShowKeptLayout(cairo_t* cr, PangoLayout* layout, int scale);

} // namespace vcl
