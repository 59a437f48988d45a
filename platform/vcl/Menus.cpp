/*
 * Keeps the tree of menu items and opens it as a bar's drop-down menus or as a pop-up menu. Each
 * menu has a root item that alone points back to it; items climb to that root to report a change,
 * which reaches the menu's ItemsChanged. A main menu holds either an open drop-down or a keyboard
 * selection, and both go through CloseMenu before another takes over. The open popups refer to the
 * items directly, so items report before they leave the tree.
 */
#include "Menus.h"

#include "Forms.h"
#include "MenuPopup.h"

#include "Published.h"

#include <algorithm>

namespace vcl {

const TClassInfo& TMenuItem::StaticClass() {
    static const TClassInfo info = TClassBuilder<TMenuItem>("TMenuItem")
                                       .Prop("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
                                       .Prop("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
                                       .Prop("Default", &TMenuItem::Default, &TMenuItem::SetDefault)
                                       .Prop("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
                                       .Prop("Hint", &TMenuItem::Hint, &TMenuItem::SetHint)
                                       .Prop("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible)
                                       .Event("OnClick", &TMenuItem::OnClick)
                                       .Build();
    return info;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    // Comes first, while the parent links still lead to the menu.
    Changed();
    while (!FItems.empty()) {
        TMenuItem* last = FItems.back();
        FItems.pop_back();
        // The child is out of the list and has no parent before it is freed, so its own destructor
        // does not call back into this item.
        last->FParent = nullptr;
        last->Free();
    }
    if (FParent) FParent->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[static_cast<size_t>(index)];
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    // Climbs from here to the root, so neither the item itself nor one that contains it can be
    // inserted, which would make a loop.
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item) throw EInvalidOperation("A menu item cannot hold itself: " + item->Name());
    // Taken out before the index is checked, so the index counts the list without it: within one
    // list of 3 items, 0 to 2 are valid.
    if (item->FParent) item->FParent->Remove(item);
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    Changed();
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
}

// Only unlinks the item; it is not freed. A bad index throws in Items() before anything changes.
void TMenuItem::Delete(int index) {
    TMenuItem* item = Items(index);
    Changed();
    FItems.erase(FItems.begin() + index);
    item->FParent = nullptr;
}

void TMenuItem::Remove(TMenuItem* item) {
    const int index = IndexOf(item);
    if (index >= 0) Delete(index);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

int TMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

void TMenuItem::SetMenuIndex(int index) {
    if (!FParent) return;
    // Remember the parent, since Remove clears FParent. The clamp below then sees the shorter
    // list: of 3 items, index 9 becomes 2, the last place.
    TMenuItem* parent = FParent;
    parent->Remove(this);
    parent->Insert(std::clamp(index, 0, parent->Count()), this);
}

// Null while the item's tree belongs to no menu.
TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    while (root->FParent)
        root = root->FParent;
    return root->FMenu;
}

void TMenuItem::SetEnabled(bool enabled) { SetShownState(FEnabled, enabled); }

void TMenuItem::SetVisible(bool visible) { SetShownState(FVisible, visible); }

void TMenuItem::SetShownState(bool& state, bool value) {
    // Setting the same value again must not report a change, which would close an open main menu.
    if (state == value) return;
    state = value;
    Changed();
}

void TMenuItem::Changed() {
    if (TMenu* menu = GetParentMenu()) menu->ItemsChanged();
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    // The menu closes before the handler runs, so the handler does not find the popup still open
    // over this item.
    if (TMenu* menu = GetParentMenu()) menu->CloseMenu();
    DoEvent(*this, OnClick, this);
}

// A null parent leaves the item where it is.
void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Items()->Add(this);
    else if (parent)
        throw EInvalidOperation(parent->Name() + " (" + parent->ClassName() +
                                ") cannot hold the menu item " + Name());
}

TComponent* TMenuItem::GetParentComponent() const {
    // An item at the top level answers with the menu, not its root item, matching what
    // SetParentComponent accepts.
    if (FParent && FParent->FMenu) return FParent->FMenu;
    return FParent;
}

const TClassInfo& TMenu::StaticClass() {
    static const TClassInfo info = TClassBuilder<TMenu>("TMenu").Build();
    return info;
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(nullptr)) {
    // Marks the root; GetParentMenu reads this field only there.
    FItems->FMenu = this;
}

TMenu::~TMenu() = default;

const TClassInfo& TMainMenu::StaticClass() {
    static const TClassInfo info = TClassBuilder<TMainMenu>("TMainMenu").Build();
    return info;
}

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() {
    // The popup and the selection refer to this menu and its items, so they go before the base
    // class lets go of the items.
    FOpen.reset();
    FSelection.reset();
    if (FForm && !FForm->Destroying()) FForm->SetMenu(nullptr);
}

void TMainMenu::DropDown(TMenuItem* item) {
    // All refusals come before CloseMenu, so a call that cannot open anything leaves the present
    // menu or selection alone.
    if (!FForm || !item || item->Parent() != Items()) return;
    const TRect place = FForm->MenuBarItemRect(item);
    if (place.IsEmpty() || !item->Enabled() || item->Count() == 0) return;
    CloseMenu();
    // Set after CloseMenu, which clears it.
    FDropped = item;
    // Just below the bar, which ends where the client area begins.
    const TPoint client = FForm->ClientOrigin();
    // The item's offset within the bar, applied to the client area's left edge: client 100, bar 4
    // and item 54 give 150.
    const TPoint origin{client.X + place.Left - FForm->MenuBarRect().Left, client.Y};
    FOpen = std::make_unique<TMenuPopup>(
        *item, origin, [this] { CloseMenu(); }, [this](int step) { StepMenu(step); });
    InvalidateBar();
}

void TMainMenu::StepMenu(int step) {
    if (step == 0) return Select(FDropped);
    const int count = Items()->Count();
    const int from = FDropped ? FDropped->MenuIndex() : 0;
    // Stops short of the starting item, so when no other menu can open the present one stays down.
    // From item 0 of 4, step -1 tries 3, 2 and 1.
    for (int i = 1; i < count; ++i) {
        TMenuItem* next = Items()->Items(((from + step * i) % count + count) % count);
        if (!next->Visible() || !next->Enabled() || next->Count() == 0) continue;
        return DropDownFirst(next);
    }
}

void TMainMenu::DropDownFirst(TMenuItem* item) {
    DropDown(item);
    // Down highlights the first item that is no separator.
    if (FOpen) FOpen->PopupKeyDown(VK_DOWN);
}

TMenuItem* TMainMenu::SelectedItem() const { return FSelection ? &FSelection->Item() : nullptr; }

// A null item just closes what is open.
void TMainMenu::Select(TMenuItem* item) {
    CloseMenu();
    if (!FForm || !item) return;
    FSelection = std::make_unique<TMenuBarSelection>(*this, *item);
    InvalidateBar();
}

void TMainMenu::SelectFirstItem() {
    for (int i = 0; i < Items()->Count(); ++i)
        if (Items()->Items(i)->Visible()) return Select(Items()->Items(i));
}

void TMainMenu::SelectNext(int step) {
    const int count = Items()->Count();
    const int from = SelectedItem() ? SelectedItem()->MenuIndex() : 0;
    // Unlike StepMenu, takes disabled items and those without a menu, and may come round to the
    // starting item.
    for (int i = 1; i <= count; ++i) {
        TMenuItem* next = Items()->Items(((from + step * i) % count + count) % count);
        if (next->Visible()) return Select(next);
    }
}

// The first visible match wins. True means that an item answers to the key, even if DropDown
// refuses to open it.
bool TMainMenu::DropDownAccelerator(TKey key) {
    for (int i = 0; i < Items()->Count(); ++i) {
        TMenuItem* item = Items()->Items(i);
        if (!item->Visible() || MenuKey(item->Caption()) != static_cast<char>(key)) continue;
        DropDownFirst(item);
        return true;
    }
    return false;
}

void TMainMenu::CloseMenu() {
    // With nothing open there is nothing to repaint, so repeated calls cost nothing.
    if (!FDropped && !FSelection) return;
    FDropped = nullptr;
    FOpen.reset();
    FSelection.reset();
    InvalidateBar();
}

void TMainMenu::ItemsChanged() {
    CloseMenu();
    // Needed as well, since CloseMenu returns early when nothing is open and the bar's captions
    // may have changed.
    InvalidateBar();
}

void TMainMenu::InvalidateBar() const {
    if (FForm && !FForm->Destroying()) FForm->InvalidateRect(FForm->MenuBarRect());
}

const TClassInfo& TPopupMenu::StaticClass() {
    static const TClassInfo info = TClassBuilder<TPopupMenu>("TPopupMenu").Build();
    return info;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int x, int y) {
    // Set before OnPopup, so that the handler can read it. The level is built after the handler
    // and so measures the items as it left them.
    FPopupPoint = {x, y};
    if (!DoEvent(*this, OnPopup, this)) return;
    FPoppedUp = true;
    FOpen = std::make_unique<TMenuPopup>(*Items(), FPopupPoint, [this] { CloseMenu(); });
}

void TPopupMenu::CloseMenu() {
    FPoppedUp = false;
    FOpen.reset();
}

namespace {
// The initializer registers the classes during static initialization; the value itself is not
// read.
[[maybe_unused]] const bool Registered = [] {
    for (TClass cls :
         {&TMenuItem::StaticClass(), &TMainMenu::StaticClass(), &TPopupMenu::StaticClass()})
        RegisterClass(cls);
    return true;
}();
} // namespace

} // namespace vcl
