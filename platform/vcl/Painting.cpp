#include "Painting.h"

namespace vcl {

namespace {
// Whether `child`, placed at `at`, lies wholly outside `clip`.
bool Outside(const TControl& child, TPoint at, const TRect& clip) {
    return at.X >= clip.Right || at.Y >= clip.Bottom || at.X + child.Width() <= clip.Left ||
           at.Y + child.Height() <= clip.Top;
}

bool Covers(const TControl& child, TPoint at, const TRect& area) {
    return at.X <= area.Left && at.Y <= area.Top && at.X + child.Width() >= area.Right &&
           at.Y + child.Height() >= area.Bottom;
}
} // namespace

void TPaintPass::PaintControl(const TControl& control, TPoint origin, const TRect& clip) {
    if (!control.Visible()) return;
    const TRect area =
        IntersectRect(clip, Bounds(origin.X, origin.Y, control.Width(), control.Height()));
    if (area.IsEmpty()) return;
    const TWinControl* parent = control.AsWinControl();
    const TRect f = control.Frame();
    const TPoint client{origin.X + f.Left, origin.Y + f.Top};
    const TRect inside = parent
                             ? IntersectRect(area, Bounds(client.X, client.Y, control.ClientWidth(),
                                                          control.ClientHeight()))
                             : TRect{};
    // What an opaque windowed child covers of the whole area is its to paint: the control and
    // what lies under that child would only be painted over (a button's hover repaints the
    // grid's panel, not the window and the scroll box around it).
    const int covering = parent && inside == area ? CoveringChild(*parent, client, area) : -1;
    if (covering < 0) {
        FCanvas.SetViewport(origin, area);
        // Each control starts from the same tools: its font, a solid brush in its colour, a
        // black pen.
        FCanvas.Font()->Assign(control.Font());
        FCanvas.Brush()->SetStyle(bsSolid);
        FCanvas.Brush()->SetColor(control.Color());
        FCanvas.Pen()->SetStyle(psSolid);
        FCanvas.Pen()->SetWidth(1);
        FCanvas.Pen()->SetColor(clBlack);
        control.Paint(FCanvas);
    }
    if (!parent) return;
    if (!inside.IsEmpty()) PaintChildren(*parent, client, inside, covering);
    FCanvas.SetViewport(origin, area);
    control.PaintOver(FCanvas);
}

int TPaintPass::CoveringChild(const TWinControl& parent, TPoint clientOrigin,
                              const TRect& area) const {
    // The topmost: the windowed children above it still paint over it.
    for (int i = parent.ControlCount() - 1; i >= 0; --i) {
        const TControl& child = *parent.FControls[static_cast<size_t>(i)];
        const TPoint at{clientOrigin.X + child.Left(), clientOrigin.Y + child.Top()};
        if (Covers(child, at, area) && child.AsWinControl() && child.Visible() && child.Opaque())
            return i;
    }
    return -1;
}

void TPaintPass::PaintChildren(const TWinControl& parent, TPoint clientOrigin, const TRect& clip,
                               int covering) {
    // The bounds first: a grid of hundreds of buttons is passed over by them alone, read
    // straight from the list of children.
    auto reaching = [&](int i, TPoint& at) -> const TControl* {
        const TControl& child = *parent.FControls[static_cast<size_t>(i)];
        at = {clientOrigin.X + child.Left(), clientOrigin.Y + child.Top()};
        return Outside(child, at, clip) ? nullptr : &child;
    };
    TPoint at;
    // Graphic children paint on the parent's surface, under its windowed children.
    int firstWindowed = covering;
    for (int i = 0; covering < 0 && i < parent.ControlCount(); ++i) {
        const TControl* child = reaching(i, at);
        if (!child) continue;
        if (!child->AsWinControl())
            PaintControl(*child, at, clip);
        else if (firstWindowed < 0)
            firstWindowed = i;
    }
    if (firstWindowed < 0) return;
    for (int i = firstWindowed; i < parent.ControlCount(); ++i)
        if (const TControl* child = reaching(i, at); child && child->AsWinControl())
            PaintControl(*child, at, clip);
}

} // namespace vcl
