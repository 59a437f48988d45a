// One paint pass over a tree of controls (not a public header: forms and pictures use it).
#pragma once

#include "Controls.h"

#include <vector>

namespace vcl {

// Paints a control and its children onto a canvas: the control first, then its graphic
// children, then its windowed children, each in z-order and clipped to its bounds and its
// parent's client area, then what the control draws over them. Hidden controls and their children
// paint nothing. What opaque children hide of the part being painted is not painted at all, as a
// window that clips its child windows: under an opaque windowed child that covers the part, its
// parent's own paint and the children under it; under opaque children that cover it together,
// their parent's own paint. The picture is the same.
class TPaintPass {
public:
    // Room for the children a few nested controls reach, so that a small repaint allocates once.
    explicit TPaintPass(TCanvas& canvas) : FCanvas(canvas) { FReached.reserve(32); }
    // `origin`: where the control's top-left corner lies on the canvas; `clip`: the part to paint.
    void PaintControl(const TControl& control, TPoint origin, const TRect& clip);

private:
    // A child that reaches the part being painted, and where its top-left corner lies.
    struct TReached {
        const TControl* Control;
        TPoint At;
    };
    // The control's own paint, from the tools every control starts from.
    void PaintOwn(const TControl& control, TPoint origin, const TRect& area);
    // Appends the shown children of `parent` that reach `clip`, in z-order, to FReached.
    void Reach(const TWinControl& parent, TPoint clientOrigin, const TRect& clip);
    // Of the reached children [first, end): the topmost opaque windowed one that covers all of
    // `area`, or `end`.
    size_t CoveringWindowed(size_t first, size_t end, const TRect& area) const;
    // Whether the opaque ones cover all of `area` together (checked for a few only).
    bool CoveredByOpaque(size_t first, size_t end, const TRect& area) const;
    // The graphic children, then the windowed ones; from the windowed child `covering` on
    // only, when it covers the clip (`end`: none does).
    void PaintReached(size_t first, size_t end, size_t covering, const TRect& clip);
    TCanvas& FCanvas;
    // The reached children of each control being painted, a parent's before its children's.
    std::vector<TReached> FReached;
};

} // namespace vcl
