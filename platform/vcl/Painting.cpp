#include "Painting.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// Children reaching an area are checked for covering it together up to this many: a hover or a
// press repaints a few neighbours; under more, painting the parent's ground costs less than
// proving it hidden.
constexpr size_t MaxCoveringChildren = 8;

// Whether `parts` (each inside `area`) leave no pixel of it uncovered. Parts apart from one
// another (a row of buttons) cover as much of it as their sizes add up to; else each band
// between their top and bottom edges is walked across from the left, over the parts that span
// the band.
bool UnionCovers(const TRect& area, std::array<TRect, MaxCoveringChildren>& parts, size_t count) {
    int64_t sum = 0;
    bool apart = true;
    for (size_t i = 0; i < count; ++i) {
        sum += int64_t{parts[i].Width()} * parts[i].Height();
        for (size_t j = 0; j < i && apart; ++j)
            apart = IntersectRect(parts[i], parts[j]).IsEmpty();
    }
    const int64_t size = int64_t{area.Width()} * area.Height();
    if (sum < size) return false;
    if (apart) return true;
    std::sort(parts.begin(), parts.begin() + static_cast<ptrdiff_t>(count),
              [](const TRect& a, const TRect& b) { return a.Left < b.Left; });
    std::array<int, 2 * MaxCoveringChildren + 2> edges;
    size_t edgeCount = 0;
    edges[edgeCount++] = area.Top;
    edges[edgeCount++] = area.Bottom;
    for (size_t i = 0; i < count; ++i) {
        edges[edgeCount++] = parts[i].Top;
        edges[edgeCount++] = parts[i].Bottom;
    }
    const auto end = edges.begin() + static_cast<ptrdiff_t>(edgeCount);
    std::sort(edges.begin(), end);
    const auto last = std::unique(edges.begin(), end);
    for (auto band = edges.begin(); band + 1 < last; ++band) {
        int x = area.Left;
        for (size_t i = 0; i < count && x < area.Right; ++i)
            if (parts[i].Top <= band[0] && parts[i].Bottom >= band[1]) {
                if (parts[i].Left > x) return false;
                x = std::max(x, parts[i].Right);
            }
        if (x < area.Right) return false;
    }
    return true;
}
} // namespace

void TPaintPass::PaintControl(const TControl& control, TPoint origin, const TRect& clip) {
    if (!control.Visible()) return;
    const TRect area =
        IntersectRect(clip, Bounds(origin.X, origin.Y, control.Width(), control.Height()));
    if (area.IsEmpty()) return;
    const TWinControl* parent = control.AsWinControl();
    if (!parent) return PaintOwn(control, origin, area);
    const TRect f = control.Frame();
    const TPoint client{origin.X + f.Left, origin.Y + f.Top};
    const TRect inside = IntersectRect(
        area, Bounds(client.X, client.Y, control.ClientWidth(), control.ClientHeight()));
    const size_t first = FReached.size();
    if (!inside.IsEmpty()) Reach(*parent, client, inside);
    const size_t end = FReached.size();
    // What the children paint of the whole area is theirs: the control and what lies under an
    // opaque windowed child would only be painted over (a button's hover repaints the grid's
    // panel, not the window and the scroll box around it), and the control's ground under
    // opaque children that cover the area together (the two buttons of a hover) as well.
    const bool inClient = inside == area;
    const size_t covering = inClient ? CoveringWindowed(first, end, area) : end;
    if (covering == end && !(inClient && CoveredByOpaque(first, end, area)))
        PaintOwn(control, origin, area);
    PaintReached(first, end, covering, inside);
    FReached.resize(first);
    FCanvas.SetViewport(origin, area);
    control.PaintOver(FCanvas);
}

void TPaintPass::PaintOwn(const TControl& control, TPoint origin, const TRect& area) {
    FCanvas.SetViewport(origin, area);
    // Each control starts from the same tools: its font, a solid brush in its colour, a black pen.
    FCanvas.Font()->Assign(control.Font());
    FCanvas.Brush()->SetStyle(bsSolid);
    FCanvas.Brush()->SetColor(control.Color());
    FCanvas.Pen()->SetStyle(psSolid);
    FCanvas.Pen()->SetWidth(1);
    FCanvas.Pen()->SetColor(clBlack);
    control.Paint(FCanvas);
}

void TPaintPass::Reach(const TWinControl& parent, TPoint clientOrigin, const TRect& clip) {
    // By the bounds first: a grid of hundreds of buttons is passed over by them, read straight
    // from the list of children. A hidden child paints and covers nothing.
    for (const TControl* child : parent.FControls) {
        const TPoint at{clientOrigin.X + child->Left(), clientOrigin.Y + child->Top()};
        if (!Outside(*child, at, clip) && child->Visible()) FReached.push_back({child, at});
    }
}

size_t TPaintPass::CoveringWindowed(size_t first, size_t end, const TRect& area) const {
    // The topmost: the windowed children above it still paint over it.
    for (size_t i = end; i > first; --i) {
        const auto [child, at] = FReached[i - 1];
        if (Covers(*child, at, area) && child->AsWinControl() && child->Opaque()) return i - 1;
    }
    return end;
}

bool TPaintPass::CoveredByOpaque(size_t first, size_t end, const TRect& area) const {
    if (end - first > MaxCoveringChildren) return false;
    std::array<TRect, MaxCoveringChildren> parts;
    size_t count = 0;
    for (size_t i = first; i < end; ++i) {
        const auto [child, at] = FReached[i];
        if (child->Opaque())
            parts[count++] =
                IntersectRect(area, Bounds(at.X, at.Y, child->Width(), child->Height()));
    }
    return UnionCovers(area, parts, count);
}

void TPaintPass::PaintReached(size_t first, size_t end, size_t covering, const TRect& clip) {
    // Entries are copied out: painting a child reaches its own children after these.
    if (covering == end) {
        // Graphic children paint on the parent's surface, under its windowed children.
        for (size_t i = first; i < end; ++i)
            if (const TReached child = FReached[i]; !child.Control->AsWinControl())
                PaintControl(*child.Control, child.At, clip);
        covering = first;
    }
    for (size_t i = covering; i < end; ++i)
        if (const TReached child = FReached[i]; child.Control->AsWinControl())
            PaintControl(*child.Control, child.At, clip);
}

} // namespace vcl
