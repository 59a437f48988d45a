// The row of tabs of a page control or a tab control, laid out for the control's width. A row
// wider than its control scrolls, as the host's tab controls do: two arrow buttons at its right
// end move it a tab at a time, and hide the tabs under them.
#pragma once

#include "ComCtrls.h"

#include <string>
#include <vector>

namespace vcl {

// Tabs stand 2 pixels below the top, 18 high (the active one 2 more each way), on a frame from
// y = 20; buttons are 23 high, 3 apart.
inline constexpr int TabTop = 2;
inline constexpr int TabHeight = 18;
inline constexpr int TabButtonHeight = 23;
inline constexpr int TabButtonGap = 3;

class TTabRow {
public:
    // The row with the tab `first` the first in view (0 when every tab fits).
    TTabRow(std::vector<std::string> captions, TTabStyle style, const TFont& font, int width,
            int first);

    int First() const { return FFirst; }
    // Whether the row is wider than its control, so that the arrows show.
    bool Scrolls() const { return FScrolls; }
    // The tab at `point` (in the control's coordinates) when it is in view there, or -1.
    int TabAt(TPoint point) const;
    // A press at `point` on the row of `control`, whose first tab in view is `first`: on an
    // arrow that can move the row, `first` moves a tab and the control repaints. The tab
    // pressed, or -1.
    int Press(TPoint point, int& first, TControl& control) const;
    // The first tab in view that shows the tab at `index` whole, as far as the room allows,
    // moving the row as little as it can.
    int FirstShowing(int index) const;

    // The tabs in view with `active` shown (or -1), for tabs the raised frame below them, and
    // the arrows of a row that scrolls.
    void Paint(TCanvas& canvas, const TControl& control, int active) const;

private:
    // The tab's place as the row stands (the tabs before the first in view lie left of it).
    TRect Tab(int index) const;
    TRect BackArrow() const;
    TRect OnArrow() const;
    // Where the tabs in view end: at the arrows, or at the control's right edge.
    int ViewRight() const;
    // Whether the row can move back a tab, or on (its last tab is not all in view).
    bool CanScrollBack() const { return FFirst > 0; }
    bool CanScrollOn() const;

    std::vector<std::string> FCaptions;
    TTabStyle FStyle;
    int FWidth;
    std::vector<TRect> FPlaces; // each tab's place with the first tab in view
    bool FScrolls = false;
    int FFirst = 0;
};

} // namespace vcl
