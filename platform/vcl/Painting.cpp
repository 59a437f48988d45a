#include "Painting.h"

namespace vcl {

void TPaintPass::PaintControl(const TControl& control, TPoint origin, const TRect& clip) {
    if (!control.Visible()) return;
    const TRect area =
        IntersectRect(clip, Bounds(origin.X, origin.Y, control.Width(), control.Height()));
    if (area.IsEmpty()) return;
    FCanvas.SetViewport(origin, area);
    // Each control starts from the same tools: its font, a solid brush in its colour, a black pen.
    FCanvas.Font()->Assign(control.Font());
    FCanvas.Brush()->SetStyle(bsSolid);
    FCanvas.Brush()->SetColor(control.Color());
    FCanvas.Pen()->SetStyle(psSolid);
    FCanvas.Pen()->SetWidth(1);
    FCanvas.Pen()->SetColor(clBlack);
    control.Paint(FCanvas);
    const TWinControl* parent = control.AsWinControl();
    if (!parent) return;
    const TRect f = control.Frame();
    const TPoint client{origin.X + f.Left, origin.Y + f.Top};
    const TRect inside = IntersectRect(
        area, Bounds(client.X, client.Y, control.ClientWidth(), control.ClientHeight()));
    if (!inside.IsEmpty()) PaintChildren(*parent, client, inside);
    FCanvas.SetViewport(origin, area);
    control.PaintOver(FCanvas);
}

void TPaintPass::PaintChildren(const TWinControl& parent, TPoint clientOrigin, const TRect& clip) {
    // The bounds first: a grid of hundreds of buttons is passed over by them alone.
    auto reaching = [&](int i, TPoint& at) -> const TControl* {
        const TControl& child = *parent.Controls(i);
        at = {clientOrigin.X + child.Left(), clientOrigin.Y + child.Top()};
        const bool outside = at.X >= clip.Right || at.Y >= clip.Bottom ||
                             at.X + child.Width() <= clip.Left || at.Y + child.Height() <= clip.Top;
        return outside ? nullptr : &child;
    };
    // Graphic children paint on the parent's surface, under its windowed children.
    int firstWindowed = -1;
    TPoint at;
    for (int i = 0; i < parent.ControlCount(); ++i) {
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
