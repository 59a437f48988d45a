// The classic look's edges and marks, drawn on a canvas with the system colours: what every
// control's Paint builds on.
#pragma once

#include "Controls.h"

namespace vcl {

// `width` lines along the top and left in `topColor` and along the bottom and right in
// `bottomColor`; `rect` shrinks by them.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);
// The 2-pixel sunken edge of an edit or list; `rect` shrinks by it.
void DrawSunkenEdge(TCanvas& canvas, TRect& rect);
// The 2-pixel raised edge of a push button; `rect` shrinks by it.
void DrawRaisedEdge(TCanvas& canvas, TRect& rect);
// A push button's face: raised edge, or when pressed a sunken one, filled with clBtnFace.
void DrawButtonFace(TCanvas& canvas, TRect rect, bool pressed);
enum class TArrowDirection { Up, Down, Left, Right };
// A small filled triangle (a drop-down or scroll arrow, a submenu's mark), centred in `rect`.
void DrawArrow(TCanvas& canvas, const TRect& rect, TArrowDirection direction, TColor color);
// That arrow greyed, for what cannot be used now: etched in shadow over highlight.
void DrawDisabledArrow(TCanvas& canvas, const TRect& rect, TArrowDirection direction);
// The tick of a checked box or menu item, centred in `rect`.
void DrawCheckMark(TCanvas& canvas, const TRect& rect, TColor color);
// A scroll bar down the right of `rect`: the arrows, the track and the thumb for `position` of
// `range` with `page` in view.
void DrawVerticalScrollBar(TCanvas& canvas, const TRect& rect, int position, int range, int page);
// Where that scroll bar's thumb is; empty when it has none (everything in view, no room).
TRect VerticalScrollThumb(const TRect& rect, int position, int range, int page);
// The position a press at height `y` on that scroll bar scrolls to: a `line` back or on for its
// arrows, a page for the track above or below the thumb, `position` for the thumb itself. The
// caller keeps it within its range.
int VerticalScrollPress(const TRect& rect, int y, int position, int range, int page, int line);
// The thumb of that scroll bar dragged by the mouse: grabbed by a press on it, it follows the
// mouse's height while the button is held.
class TThumbDrag {
public:
    // A press at height `y`: true, and the drag begins, when it is on the thumb.
    bool Grab(const TRect& rect, int y, int position, int range, int page);
    bool Dragging() const { return FDragging; }
    // The position for the mouse at height `y` (the caller keeps it within its range).
    int PositionAt(const TRect& rect, int y, int range, int page) const;
    void Release() { FDragging = false; }

private:
    bool FDragging = false;
    int FGrabY = 0;
    int FGrabPosition = 0;
};
// Text with its accelerator, greyed and embossed when `enabled` is false.
void DrawCaption(TCanvas& canvas, TRect rect, const std::string& text, TTextFormat format,
                 bool enabled);

// `src` of `pixels` drawn at `at` as a disabled picture: its dark pixels (not `transparent`)
// embossed, in clBtnShadow with a clBtnHighlight copy one pixel down and right.
void DrawEmbossed(TCanvas& canvas, TPoint at, const TPixelBuffer& pixels, const TRect& src,
                  TColor transparent);

// The classic dither of clBtnHighlight and clBtnFace (a down button's face, a scroll track),
// as its average.
inline constexpr TColor clDitheredFace = RGB(224, 224, 224);
// The text format that aligns text as `alignment` says.
TTextFormat AlignmentFormat(TAlignment alignment);
// Fills `rect` in the selection colour and sets the font to the selected text's colour.
void DrawSelection(TCanvas& canvas, const TRect& rect);
// One row of a list: its text two pixels in, in the selection colours when selected.
void DrawListRow(TCanvas& canvas, const TRect& row, const std::string& text, bool selected);

// The width of a scroll bar.
inline constexpr int ScrollBarWidth = 16;

} // namespace vcl
