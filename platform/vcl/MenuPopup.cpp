#include "MenuPopup.h"

#include "Forms.h"
#include "SysUtils.h"

#include <algorithm>
#include <cctype>

namespace vcl {

namespace {
constexpr int Edge = 2; // the raised frame; the rows start a pixel inside it

bool IsSeparator(const TMenuItem& item) { return item.Caption() == "-"; }
int RowHeight(const TMenuItem& item) {
    return IsSeparator(item) ? MenuSeparatorHeight : MenuRowHeight;
}

TPoint OnScreen(TPoint origin, TPoint size, std::optional<int> otherSide) {
    if (origin.X + size.X > Screen->Width())
        origin.X = otherSide.value_or(Screen->Width() - size.X);
    if (origin.Y + size.Y > Screen->Height()) origin.Y = Screen->Height() - size.Y;
    return {std::max(origin.X, 0), std::max(origin.Y, 0)};
}
} // namespace

char MenuKey(std::string_view caption) {
    if (caption.find('&') != std::string_view::npos) return HotkeyOf(caption);
    return caption.empty()
               ? '\0'
               : static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
}

TMenuPopup::TMenuPopup(TMenuItem& items, TPoint origin, std::function<void()> closeLevel,
                       std::function<void(int)> stepMenu, std::optional<int> otherSide)
    : FItems(items), FSize(MenuPopupSize(items)), FCloseLevel(std::move(closeLevel)),
      FStepMenu(std::move(stepMenu)) {
    FOrigin = OnScreen(origin, FSize, otherSide);
    Input().PopupOpened(this);
}

TMenuPopup::~TMenuPopup() { FNext.reset(); }

std::vector<TMenuItem*> TMenuPopup::Shown() const {
    std::vector<TMenuItem*> shown;
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems.Items(i)->Visible()) shown.push_back(FItems.Items(i));
    return shown;
}

TRect TMenuPopup::ItemRect(int index) const {
    const std::vector<TMenuItem*> shown = Shown();
    int top = Edge + 1;
    for (int i = 0; i < index; ++i)
        top += RowHeight(*shown[static_cast<size_t>(i)]);
    return Rect(Edge, top, FSize.X - Edge, top + RowHeight(*shown[static_cast<size_t>(index)]));
}

const TCustomForm* TMenuPopup::PopupForm() const {
    for (const TComponent* c = FItems.GetParentMenu(); c; c = c->Owner())
        if (const auto* form = dynamic_cast<const TCustomForm*>(c)) return form;
    return nullptr;
}

TRect TMenuPopup::PopupBounds() const { return Bounds(FOrigin.X, FOrigin.Y, FSize.X, FSize.Y); }

int TMenuPopup::ItemAt(TPoint screen) const {
    const TPoint p{screen.X - FOrigin.X, screen.Y - FOrigin.Y};
    const int count = static_cast<int>(Shown().size());
    for (int i = 0; i < count; ++i)
        if (ItemRect(i).Contains(p)) return i;
    return -1;
}

void TMenuPopup::Highlight(int index, bool openNext) {
    const std::vector<TMenuItem*> shown = Shown();
    if (index >= 0 && IsSeparator(*shown[static_cast<size_t>(index)])) index = -1;
    if (index != FHighlight) {
        FHighlight = index;
        FNext.reset();
    }
    if (index < 0 || FNext || !openNext) return;
    TMenuItem& item = *shown[static_cast<size_t>(index)];
    if (item.Count() == 0 || !item.Enabled()) return;
    const TRect r = ItemRect(index);
    // Beside this level, overlapping its frame; on its left when there is no room on its right.
    const int overlap = Edge + 1;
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
    const int index = ItemAt(screen);
    // Leaving the items keeps the level opened from the last one, as a menu does.
    if (index >= 0) Highlight(index, true);
}

void TMenuPopup::PopupClick(TPoint screen) { Choose(ItemAt(screen)); }

bool TMenuPopup::PopupKeyDown(TKey key) {
    const std::vector<TMenuItem*> shown = Shown();
    const int count = static_cast<int>(shown.size());
    switch (key) {
    case VK_DOWN:
    case VK_UP:
        for (int step = 1; step <= count; ++step) {
            const int from = FHighlight < 0 ? (key == VK_DOWN ? -1 : count) : FHighlight;
            const int next = ((from + (key == VK_DOWN ? step : -step)) % count + count) % count;
            if (!IsSeparator(*shown[static_cast<size_t>(next)])) {
                Highlight(next, false);
                break;
            }
        }
        return true;
    case VK_RIGHT:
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

void TMenuPopup::PaintPopup(TCanvas& canvas) const { PaintMenuPopup(canvas, FItems, FHighlight); }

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
