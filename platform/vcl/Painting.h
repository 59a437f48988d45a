// One paint pass over a tree of controls (not a public header: forms and pictures use it).
#pragma once

#include "Controls.h"

namespace vcl {

// Paints a control and its children onto a canvas: the control first, then its graphic
// children, then its windowed children, each in z-order and clipped to its bounds and its
// parent's client area, then what the control draws over them. Hidden controls and their children
// paint nothing. Where an opaque windowed child covers the part being painted, what it hides
// (its parent's own paint, the children under it) is not painted at all, as a window that
// clips its child windows: the picture is the same.
class TPaintPass {
public:
    explicit TPaintPass(TCanvas& canvas) : FCanvas(canvas) {}
    // `origin`: where the control's top-left corner lies on the canvas; `clip`: the part to paint.
    void PaintControl(const TControl& control, TPoint origin, const TRect& clip);

private:
    // The topmost opaque windowed child that covers all of `area`, or -1.
    int CoveringChild(const TWinControl& parent, TPoint clientOrigin, const TRect& area) const;
    // The graphic children, then the windowed ones, of those that reach `clip`; from the
    // windowed child `covering` on only, when it covers the clip (-1: none does).
    void PaintChildren(const TWinControl& parent, TPoint clientOrigin, const TRect& clip,
                       int covering);
    TCanvas& FCanvas;
};

} // namespace vcl
