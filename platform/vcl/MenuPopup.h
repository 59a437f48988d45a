// A level of a pop-up menu open on the screen (not a public header: menus use it). Its visible
// items stand in a column, the one under the mouse or reached with the arrow keys highlighted;
// highlighting an item that has items of its own opens the next level beside it. A click on
// any other item chooses it: the whole menu closes, then the item's Click runs. A level taller
// than the screen is cut to the screen's height and scrolls its items between an arrow row at
// its top and bottom: the mouse resting on an arrow row scrolls a row at a time, the wheel
// scrolls, and the keys scroll the highlighted item into view.
#pragma once

#include "Input.h"
#include "Menus.h"
#include "Timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vcl {

// The key an item of a menu or a menu bar answers to: its caption's access key, or without one
// its first letter (upper case; 0 for none).
char MenuKey(std::string_view caption);

class TMenuPopup : public TPopup {
public:
    // `items`: the item whose items it shows; `origin`: its top-left corner on the screen;
    // `closeLevel`: takes this level down (its opener frees it); `stepMenu`, for the menu of a
    // menu bar: opens its neighbour on the bar instead (-1 the one left of it, 1 right), or
    // (0) closes it back to its item selected on the bar.
    // It stays on the screen: a level that would reach past the screen's right edge moves left
    // of it, or to `otherSide` (the left edge it takes on the other side of the level it opens
    // from), and one that would reach past the bottom moves up.
    TMenuPopup(TMenuItem& items, TPoint origin, std::function<void()> closeLevel,
               std::function<void(int)> stepMenu = {}, std::optional<int> otherSide = {});
    ~TMenuPopup() override;
    TMenuPopup(const TMenuPopup&) = delete;
    TMenuPopup& operator=(const TMenuPopup&) = delete;

    TRect PopupBounds() const override;
    void PopupMouseMove(TPoint screen) override;
    void PopupClick(TPoint screen) override;
    // Up and Down move the highlight, Home and End to the first and last item, Right opens the
    // highlighted item's level, Left closes this level; on the first level of a menu bar's menu
    // Left, and Right on an item without a level, open the neighbouring menu of the bar, and
    // Escape goes back to the bar. Enter chooses. A letter or digit chooses the one item that
    // answers to it (opening its level, if it has one), or moves the highlight to the next of
    // several.
    bool PopupKeyDown(TKey key) override;
    void PopupMouseWheel(int notches) override;
    void ClosePopup() override { FCloseLevel(); }
    // The form that owns the menu.
    const TCustomForm* PopupForm() const override;
    // The menu's look (PaintMenuPopup), the highlighted item in the selection colours.
    void PaintPopup(TCanvas& canvas) const override;

    int Highlighted() const { return FHighlight; }
    // The first visible item in view: above 0 when a cut level has scrolled.
    int TopItem() const { return FTop; }
    // How often the mouse resting on an arrow row scrolls a row, in milliseconds.
    static constexpr uint32_t ScrollInterval = 50;

private:
    std::vector<TMenuItem*> Shown() const;
    // The item's place, in the popup's coordinates; empty when it is scrolled out of view.
    TRect ItemRect(int index) const;
    int ItemAt(TPoint screen) const;
    // The arrow row at `screen`: -1 the top one, 1 the bottom one, 0 none (or the level fits).
    int ArrowAt(TPoint screen) const;
    // Whether a step of a row up (-1) or down (1) would show more.
    bool CanScroll(int step) const;
    // Scrolls `rows` up (negative) or down as far as it can; the level opened from an item
    // closes, as it stands beside where the item was.
    void ScrollBy(int rows);
    void ScrollIntoView(int index);
    void ScrollTimerFired();
    // `openNext`: an item with items of its own opens its level too (the mouse does so).
    void Highlight(int index, bool openNext);
    void Choose(int index);
    // A letter or digit typed in the level; true when an item answers to it.
    bool TypedKey(TKey key);
    TMenuItem& FItems;
    TPoint FOrigin;
    TPoint FSize;      // the items do not change while it is open (a change closes the menu)
    bool FCut = false; // shorter than its items: it scrolls
    int FTop = 0;
    int FHighlight = -1;
    TOwned<TTimer> FScrollTimer;
    int FScrollStep = 0; // the arrow row the mouse rests on
    std::function<void()> FCloseLevel;
    std::function<void(int)> FStepMenu;
    std::unique_ptr<TMenuPopup> FNext; // the level opened from the highlighted item
};

// The keyboard's selection of an item on a menu bar while none of its menus is down (Alt or
// F10 pressed alone): it takes the keys first and closes at a press anywhere, as a popup
// does, but has no place of its own on the screen; the bar shows the item raised. Left and
// Right select the neighbouring item, Down, Up and Enter drop the item's menu down, an
// item's accelerator letter drops that item's menu down, Escape leaves the bar.
class TMenuBarSelection : public TPopup {
public:
    TMenuBarSelection(TMainMenu& menu, TMenuItem& item);
    TMenuItem& Item() const { return FItem; }

    TRect PopupBounds() const override { return {}; }
    bool PopupKeyDown(TKey key) override;
    void ClosePopup() override { FMenu.CloseMenu(); }
    const TCustomForm* PopupForm() const override;
    void PaintPopup(TCanvas&) const override {}

private:
    TMainMenu& FMenu;
    TMenuItem& FItem;
};

} // namespace vcl
