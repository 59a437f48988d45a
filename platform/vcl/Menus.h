// Menus: items in a tree, the main menu of a form and pop-up menus.
#pragma once

#include "Controls.h"
#include "Types.h"

#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TCustomForm;
class TMenu;
class TMenuBarSelection;
class TMenuPopup;

class TMenuItem : public TComponent {
    VCL_DECLARE_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner);
    // Frees the sub-items and leaves the parent item.
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption) { FCaption = caption; }
    bool Enabled() const { return FEnabled; }
    // A change closes what of the item's menu is open, as a change of its items does.
    void SetEnabled(bool enabled);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked) { FChecked = checked; }
    // The item a double click on the menu's owner would choose: drawn in bold.
    bool Default() const { return FDefault; }
    void SetDefault(bool isDefault) { FDefault = isDefault; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& hint) { FHint = hint; }

    int Count() const { return static_cast<int>(FItems.size()); }
    // EListError outside 0 .. Count() - 1.
    TMenuItem* Items(int index) const;
    // Take an item out of its old parent first. EInvalidOperation for the item itself or one
    // of its parents; `index` may be Count() to append.
    void Add(TMenuItem* item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem* item);
    // Take the item out without freeing it.
    void Delete(int index);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    TMenuItem* Parent() const { return FParent; }
    // The place among the parent's items; -1 without a parent.
    int MenuIndex() const;
    void SetMenuIndex(int index);
    // The menu whose tree holds the item, or nothing.
    TMenu* GetParentMenu() const;

    // Runs OnClick unless the item is disabled; a pop-up menu showing the item closes.
    virtual void Click();

    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;

    TNotifyEvent OnClick;

private:
    friend class TMenu;
    // A menu open on the screen shows the items as they were: a change tells the menu.
    void Changed();
    void SetShownState(bool& state, bool value);
    std::string FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    bool FChecked = false;
    bool FDefault = false;
    std::string FHint;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on a menu's root item
};

class TMenu : public TComponent {
    VCL_DECLARE_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    // The root item, which holds the top-level items.
    TMenuItem* Items() const { return FItems.get(); }
    // Closes what of the menu is open on the screen.
    virtual void CloseMenu() {}
    // An item was added, removed, shown, hidden, enabled or disabled: what is open of the menu
    // closes.
    virtual void ItemsChanged() { CloseMenu(); }

private:
    TOwned<TMenuItem> FItems;
};

// The menu of a form's menu bar. A left press on a top-level item of the bar drops its items
// down below it, the item shown pressed, until one is chosen or the menu is closed. The
// keyboard reaches it too: Alt or F10 alone selects the bar's first item (MenuPopup.h), Alt
// and an item's accelerator drops that item's menu down.
class TMainMenu : public TMenu {
    VCL_DECLARE_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // Opens the drop-down of the top-level `item` (closing another one first); nothing for an
    // item that is not on the bar of a form, is disabled or has no items.
    void DropDown(TMenuItem* item);
    void CloseMenu() override;
    // Also repaints the bar, whose items may have changed with them.
    void ItemsChanged() override;
    // The top-level item whose drop-down is open, or nothing.
    TMenuItem* DroppedItem() const { return FDropped; }
    // The top-level item the keyboard selected while no menu is down, or nothing.
    TMenuItem* SelectedItem() const;
    // Selects the bar's first visible item, so that the bar takes the keys.
    void SelectFirstItem();
    // Drops down the menu of the visible top-level item whose accelerator is `key` (the letter
    // its caption marks, or the first letter of a caption that marks none), its first item
    // highlighted. False when no item has it.
    bool DropDownAccelerator(TKey key);

private:
    friend class TCustomForm;
    friend class TMenuBarSelection;
    TCustomForm* Form() const { return FForm; }
    void InvalidateBar() const;
    // Opens the next menu of the bar in that direction (-1 left, 1 right) that can drop down,
    // its first item highlighted; 0: closes the open menu, its item selected on the bar.
    void StepMenu(int step);
    // Selects the next visible item of the bar in that direction (-1 left, 1 right).
    void SelectNext(int step);
    void Select(TMenuItem* item);
    // Drops the menu of `item` down, its first item highlighted, as the keyboard opens it.
    void DropDownFirst(TMenuItem* item);
    TCustomForm* FForm = nullptr; // the form whose menu bar shows it
    TMenuItem* FDropped = nullptr;
    std::unique_ptr<TMenuPopup> FOpen;
    std::unique_ptr<TMenuBarSelection> FSelection;
};

// The height of a form's menu bar and of a row of a pop-up menu.
constexpr int MenuBarHeight = 19;
constexpr int MenuRowHeight = 19;
constexpr int MenuSeparatorHeight = 9;

// The places of the visible items of `items` side by side on a menu bar filling `bar`; an
// item that is not visible has an empty place.
std::vector<TRect> MenuBarItemRects(const TMenuItem& items, const TRect& bar);
// Draws those items on the bar, their accelerators underlined, `dropped` (if any) pressed: its
// drop-down is open; `selected` (if any) raised: the keyboard selected it.
void PaintMenuBar(TCanvas& canvas, const TMenuItem& items, const TRect& bar,
                  const TMenuItem* dropped = nullptr, const TMenuItem* selected = nullptr);
// The size of the pop-up list of the visible items of `items`.
TPoint MenuPopupSize(const TMenuItem& items);
// The height of the arrow rows of a pop-up list cut shorter than its items.
constexpr int MenuScrollRowHeight = 16;
// The places of the visible items of `items` in a pop-up list of `size` (in its coordinates).
// A list shorter than MenuPopupSize shows the whole rows that fit between its arrow rows, from
// the visible item `top` on; an item outside them has an empty place.
std::vector<TRect> MenuPopupItemRects(const TMenuItem& items, TPoint size, int top);
// The arrow row at the top of such a list, or with `down` at its bottom.
TRect MenuScrollRow(TPoint size, bool down);
// Draws that list at the canvas's origin: a raised frame, the captions with the check mark of
// a checked item, the default item in bold, "-" items as separators, an arrow for an item with
// sub-items, disabled items greyed, and the visible item at `highlighted` (-1: none) in the
// selection colours. A `height` below the list's own cuts it short: its items from `top` on
// show between a scroll arrow row at the top and at the bottom, an arrow greyed when the list
// cannot scroll further that way.
void PaintMenuPopup(TCanvas& canvas, const TMenuItem& items, int highlighted = -1, int height = 0,
                    int top = 0);

// Popup records where it was shown and keeps the menu up until an item is clicked or the
// menu is closed, so that input can choose an entry.
class TPopupMenu : public TMenu {
    VCL_DECLARE_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // Screen coordinates. Runs OnPopup, then shows the menu: open on the screen, it takes the
    // mouse and keys first (MenuPopup.h).
    void Popup(int x, int y);
    TPoint PopupPoint() const { return FPopupPoint; }
    bool PoppedUp() const { return FPoppedUp; }
    void CloseMenu() override;

    TNotifyEvent OnPopup;

private:
    TPoint FPopupPoint;
    bool FPoppedUp = false;
    std::unique_ptr<TMenuPopup> FOpen; // its first level while it is up
};

} // namespace vcl
