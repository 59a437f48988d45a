// One paint pass over a tree of controls (not a public header: forms and pictures use it).
#pragma once

#include "Controls.h"

namespace vcl {

// Paints a control and its children onto a canvas: the control first, then its graphic
// children, then its windowed children, each in z-order and clipped to its bounds and its
// parent's client area, then what the control draws over them. Hidden controls and their children
// paint nothing.
class TPaintPass {
public:
    explicit TPaintPass(TCanvas& canvas) : FCanvas(canvas) {}
    // `origin`: where the control's top-left corner lies on the canvas; `clip`: the part to paint.
    void PaintControl(const TControl& control, TPoint origin, const TRect& clip);

private:
    // The graphic children, then the windowed ones, of those that reach `clip`.
    void PaintChildren(const TWinControl& parent, TPoint clientOrigin, const TRect& clip);
    TCanvas& FCanvas;
};

} // namespace vcl
