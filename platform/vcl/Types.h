// Points and rectangles in pixels; a rectangle's right and bottom edges are exclusive.
#pragma once

namespace vcl {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y) { return {x, y}; }
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}
inline void OffsetRect(TRect& r, int dx, int dy) {
    r.Left += dx, r.Right += dx, r.Top += dy, r.Bottom += dy;
}
// A rectangle of logical pixels in device pixels at `scale` device pixels to a logical one.
inline TRect ScaleRect(const TRect& r, int scale) {
    return {r.Left * scale, r.Top * scale, r.Right * scale, r.Bottom * scale};
}
// Grows (shrinks, for negative amounts) a rectangle on each side.
inline void InflateRect(TRect& r, int dx, int dy) {
    r.Left -= dx, r.Right += dx, r.Top -= dy, r.Bottom += dy;
}
// The smallest rectangle holding both; an empty one adds nothing.
inline TRect UnionRect(const TRect& a, const TRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top,
            a.Right > b.Right ? a.Right : b.Right, a.Bottom > b.Bottom ? a.Bottom : b.Bottom};
}
// Whether two rectangles fill the one that holds both: side by side with the same top and
// bottom, or one above the other with the same sides, touching or overlapping.
inline bool JoinsExactly(const TRect& a, const TRect& b) {
    if (a.Top == b.Top && a.Bottom == b.Bottom) return a.Left <= b.Right && b.Left <= a.Right;
    if (a.Left == b.Left && a.Right == b.Right) return a.Top <= b.Bottom && b.Top <= a.Bottom;
    return false;
}
// The common part of two rectangles; empty (all zero) when they do not meet.
inline TRect IntersectRect(const TRect& a, const TRect& b) {
    const TRect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top,
                  a.Right < b.Right ? a.Right : b.Right, a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
    return r.IsEmpty() ? TRect{} : r;
}

} // namespace vcl
