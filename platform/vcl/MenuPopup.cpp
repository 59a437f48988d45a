/*
 * Runs one open level of a menu, and the keyboard's selection on a menu bar; both register with
 * Input() in their constructors. Mouse and key handlers turn a position or key into an index among
 * the visible items, then go through Highlight, which scrolls and opens the next level, or Choose,
 * which clicks. A level owns the one opened from it, so freeing it frees the deeper ones too.
 * Choosing, closing or stepping along the bar can free the object in mid-call, so the handlers
 * touch no member afterwards.
 */
#include "MenuPopup.h"

#include "Forms.h"
#include "SysUtils.h"

#include <algorithm>
#include <cctype>

namespace vcl {

namespace {
constexpr int Edge = 2; // the raised frame; the rows start a pixel inside it

bool IsSeparator(const TMenuItem& item) { return item.Caption() == "-"; }

// The first item of `shown` that is no separator from `from` on, going by `step` (1 or -1)
// and round from the other end; -1 when there is none.
int ItemFrom(const std::vector<TMenuItem*>& shown, int from, int step) {
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        // The double remainder keeps a negative sum in range: with 4 items, index -1 gives (-1 +
        // 4) % 4 = 3, the last one. An empty list never gets here, so there is no division by
        // zero.
        const int index = ((from + i * step) % count + count) % count;
        if (!IsSeparator(*shown[static_cast<size_t>(index)])) return index;
    }
    return -1;
}

// The clamp to 0 comes last, so a popup that fits on neither side shows its top-left corner.
// Without `otherSide`, a popup 200 wide at 700 on a screen of 800 moves to 600.
TPoint OnScreen(TPoint origin, TPoint size, std::optional<int> otherSide) {
    if (origin.X + size.X > Screen->Width())
        origin.X = otherSide.value_or(Screen->Width() - size.X);
    if (origin.Y + size.Y > Screen->Height()) origin.Y = Screen->Height() - size.Y;
    return {std::max(origin.X, 0), std::max(origin.Y, 0)};
}
} // namespace

char MenuKey(std::string_view caption) {
    if (caption.find('&') != std::string_view::npos) return HotkeyOf(caption);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 may be.
    return caption.empty()
               ? '\0'
               : static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
}

TMenuPopup::TMenuPopup(TMenuItem& items, TPoint origin, std::function<void()> closeLevel,
                       std::function<void(int)> stepMenu, std::optional<int> otherSide)
    : FItems(items), FSize(MenuPopupSize(items)), FScrollTimer(new TTimer(nullptr)),
      FCloseLevel(std::move(closeLevel)), FStepMenu(std::move(stepMenu)) {
    // Compared before the next line cuts the height; afterwards the two could no longer differ in
    // this direction. The position is then worked out from the cut size.
    FCut = FSize.Y > Screen->Height();
    FSize.Y = std::min(FSize.Y, Screen->Height());
    FOrigin = OnScreen(origin, FSize, otherSide);
    FScrollTimer->SetEnabled(false);
    FScrollTimer->SetInterval(ScrollInterval);
    FScrollTimer->OnTimer = [this](TObject*) { ScrollTimerFired(); };
    Input().PopupOpened(this);
}

TMenuPopup::~TMenuPopup() { FNext.reset(); }

// Indexes in this class count visible items only: of A, a hidden B and C, C is 1 here but 2 in
// FItems. They must not be passed to FItems.Items().
std::vector<TMenuItem*> TMenuPopup::Shown() const {
    std::vector<TMenuItem*> shown;
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems.Items(i)->Visible()) shown.push_back(FItems.Items(i));
    return shown;
}

// The index must come from Shown() or ItemAt(); -1 is not accepted.
TRect TMenuPopup::ItemRect(int index) const {
    return MenuPopupItemRects(FItems, FSize, FTop)[static_cast<size_t>(index)];
}

const TCustomForm* TMenuPopup::PopupForm() const {
    for (const TComponent* c = FItems.GetParentMenu(); c; c = c->Owner())
        if (const auto* form = dynamic_cast<const TCustomForm*>(c)) return form;
    return nullptr;
}

TRect TMenuPopup::PopupBounds() const { return Bounds(FOrigin.X, FOrigin.Y, FSize.X, FSize.Y); }

// May return a separator or a disabled item; Highlight and Choose sort those out.
int TMenuPopup::ItemAt(TPoint screen) const {
    const TPoint p{screen.X - FOrigin.X, screen.Y - FOrigin.Y};
    const std::vector<TRect> places = MenuPopupItemRects(FItems, FSize, FTop);
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i].Contains(p)) return static_cast<int>(i);
    return -1;
}

int TMenuPopup::ArrowAt(TPoint screen) const {
    if (!FCut) return 0;
    const TPoint p{screen.X - FOrigin.X, screen.Y - FOrigin.Y};
    if (MenuScrollRow(FSize, false).Contains(p)) return -1;
    return MenuScrollRow(FSize, true).Contains(p) ? 1 : 0;
}

bool TMenuPopup::CanScroll(int step) const {
    if (!FCut) return false;
    if (step < 0) return FTop > 0;
    const std::vector<TRect> places = MenuPopupItemRects(FItems, FSize, FTop);
    // The last item's empty place means that it is still below the view. The first test also keeps
    // back() from running on an empty list.
    return FTop + 1 < static_cast<int>(places.size()) && places.back().IsEmpty();
}

void TMenuPopup::ScrollBy(int rows) {
    const int step = rows < 0 ? -1 : 1;
    bool scrolled = false;
    // `rows` counts towards zero in either direction: -3 goes to -2, -1 and 0, moving FTop up a
    // row each time, unless CanScroll ends it sooner.
    for (; rows != 0 && CanScroll(step); rows -= step) {
        FTop += step;
        scrolled = true;
    }
    if (scrolled) FNext.reset();
}

void TMenuPopup::ScrollIntoView(int index) {
    // Upwards the distance is known: with FTop at 5, item 2 needs -3 rows. Downwards the loop
    // below goes a row at a time until the item gets a place.
    if (index < FTop) ScrollBy(index - FTop);
    while (ItemRect(index).IsEmpty() && CanScroll(1))
        ScrollBy(1);
}

void TMenuPopup::ScrollTimerFired() {
    // The mouse may have gone on to another window without moving over this level again.
    if (ArrowAt(Input().CursorPos()) != FScrollStep) return FScrollTimer->SetEnabled(false);
    ScrollBy(FScrollStep);
}

// Negated because ScrollBy takes rows upwards as negative.
void TMenuPopup::PopupMouseWheel(int notches) { ScrollBy(-notches * WheelScrollRows); }

void TMenuPopup::Highlight(int index, bool openNext) {
    const std::vector<TMenuItem*> shown = Shown();
    if (index >= 0 && IsSeparator(*shown[static_cast<size_t>(index)])) index = -1;
    // Staying on the same item keeps its open level; going to another, or to none, closes it.
    if (index != FHighlight) {
        FHighlight = index;
        FNext.reset();
    }
    // Must precede the test of FNext and the call of ItemRect below: scrolling closes the next
    // level and moves the item's place.
    if (index >= 0) ScrollIntoView(index);
    if (index < 0 || FNext || !openNext) return;
    TMenuItem& item = *shown[static_cast<size_t>(index)];
    if (item.Count() == 0 || !item.Enabled()) return;
    const TRect r = ItemRect(index);
    // Beside this level, overlapping its frame; on its left when there is no room on its right.
    const int overlap = Edge + 1;
    // The next level gets no step function, which is how PopupKeyDown tells it from a bar's menu.
    // For the left side, a level at 400 and a next one 150 wide give 400 + 3 - 150 = 253, so that
    // one ends at 403, 3 pixels over this level's frame.
    FNext = std::make_unique<TMenuPopup>(
        item, TPoint{PopupBounds().Right - overlap, FOrigin.Y + r.Top - overlap},
        [this] { FNext.reset(); }, std::function<void(int)>{},
        FOrigin.X + overlap - MenuPopupSize(item).X);
}

void TMenuPopup::Choose(int index) {
    if (index < 0) return;
    TMenuItem* item = Shown()[static_cast<size_t>(index)];
    if (IsSeparator(*item) || item->Count() > 0 || !item->Enabled()) return;
    item->Click(); // closes the menu (and so frees this level) first
}

void TMenuPopup::PopupMouseMove(TPoint screen) {
    // Kept for the timer, which stops once the mouse is no longer on this same arrow row.
    FScrollStep = ArrowAt(screen);
    FScrollTimer->SetEnabled(FScrollStep != 0); // an enabled timer runs on as it is
    const int index = ItemAt(screen);
    // Leaving the items keeps the level opened from the last one, as a menu does.
    if (index >= 0) Highlight(index, true);
}

void TMenuPopup::PopupClick(TPoint screen) { Choose(ItemAt(screen)); }

// Returns true for a key that is used up.
bool TMenuPopup::PopupKeyDown(TKey key) {
    const std::vector<TMenuItem*> shown = Shown();
    const int count = static_cast<int>(shown.size());
    switch (key) {
    case VK_DOWN:
    case VK_UP: {
        const int step = key == VK_DOWN ? 1 : -1;
        // With nothing highlighted the search starts just outside the list, so Down begins at 0
        // and Up at the last item.
        const int from = FHighlight < 0 ? (key == VK_DOWN ? -1 : count) : FHighlight;
        if (const int next = ItemFrom(shown, from + step, step); next >= 0) Highlight(next, false);
        return true;
    }
    case VK_HOME:
    case VK_END: {
        const int step = key == VK_HOME ? 1 : -1;
        if (const int next = ItemFrom(shown, key == VK_HOME ? 0 : count - 1, step); next >= 0)
            Highlight(next, false);
        return true;
    }
    case VK_RIGHT:
        // Opens the level of the item already highlighted; does nothing when there is none. Down
        // then moves the highlight into that level.
        Highlight(FHighlight, true);
        if (FNext)
            FNext->PopupKeyDown(VK_DOWN);
        else if (FStepMenu)
            FStepMenu(1); // frees this level
        return true;
    case VK_LEFT:
        if (FStepMenu)
            FStepMenu(-1);
        else if (Input().Popups().front() != this)
            ClosePopup();
        return true;
    case VK_RETURN:
        Choose(FHighlight);
        return true;
    case VK_ESCAPE:
        if (!FStepMenu) return false; // the popup closes
        FStepMenu(0);                 // frees this level
        return true;
    default:
        return TypedKey(key);
    }
}

bool TMenuPopup::TypedKey(TKey key) {
    const std::vector<TMenuItem*> shown = Shown();
    std::vector<int> answering;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        const TMenuItem& item = *shown[static_cast<size_t>(i)];
        if (IsSeparator(item) || !item.Enabled()) continue;
        const char hotkey = MenuKey(item.Caption());
        // Going through unsigned char stops sign extension: a char of -28 becomes 228, not 65508.
        if (hotkey != 0 && static_cast<TKey>(static_cast<unsigned char>(hotkey)) == key)
            answering.push_back(i);
    }
    if (answering.empty()) return false;
    if (answering.size() > 1) {
        // Several: the highlight goes to the next of them, and nothing is chosen.
        const auto next = std::upper_bound(answering.begin(), answering.end(), FHighlight);
        Highlight(next == answering.end() ? answering.front() : *next, false);
        return true;
    }
    const int index = answering.front();
    if (shown[static_cast<size_t>(index)]->Count() == 0) {
        Choose(index); // frees this level
        return true;
    }
    Highlight(index, true);
    if (FNext) FNext->PopupKeyDown(VK_DOWN);
    return true;
}

void TMenuPopup::PaintPopup(TCanvas& canvas) const {
    // Takes the same height and first item as the hit tests, so that the rows drawn are the rows
    // that answer the mouse.
    PaintMenuPopup(canvas, FItems, FHighlight, FSize.Y, FTop);
}

TMenuBarSelection::TMenuBarSelection(TMainMenu& menu, TMenuItem& item) : FMenu(menu), FItem(item) {
    Input().PopupOpened(this);
}

const TCustomForm* TMenuBarSelection::PopupForm() const { return FMenu.Form(); }

bool TMenuBarSelection::PopupKeyDown(TKey key) {
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        FMenu.SelectNext(key == VK_RIGHT ? 1 : -1); // frees this selection
        return true;
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
        FMenu.DropDownFirst(&FItem); // frees this selection
        return true;
    case VK_ESCAPE:
        return false; // the popup closes
    default:
        FMenu.DropDownAccelerator(key);
        return true; // the bar takes every key while it is selected
    }
}

} // namespace vcl
