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
    if (!inside.IsEmpty()) {
        PaintChildren(*parent, client, inside, false);
        PaintChildren(*parent, client, inside, true);
    }
    FCanvas.SetViewport(origin, area);
    control.PaintOver(FCanvas);
}

void TPaintPass::PaintChildren(const TWinControl& parent, TPoint clientOrigin, const TRect& clip,
                               bool windowed) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl& child = *parent.Controls(i);
        if ((child.AsWinControl() != nullptr) != windowed) continue;
        PaintControl(child, {clientOrigin.X + child.Left(), clientOrigin.Y + child.Top()}, clip);
    }
}

} // namespace vcl
