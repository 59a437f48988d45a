/*
 * Routes mouse and key reports to open popups or to the controls of a form. A press stores the
 * control it hits in FCapture, and moves and releases prefer that control until no button is held;
 * otherwise ControlAtPos finds one by walking down from the form. Handlers can free controls or
 * the form midway, so ControlGone clears FMouseControl and FCapture, and code that runs after a
 * handler compares them with its own pointer or asks a TFreeWatch. FPopups is in opening order,
 * and its last popup is offered the keys.
 */
#include "Input.h"

#include "Forms.h"
#include "Hints.h"
#include "Menus.h"

#include <algorithm>
#include <utility>

namespace vcl {

TPopup::~TPopup() { Input().PopupClosed(this); }

TControl* ControlAtPos(TWinControl& parent, TPoint point) {
    for (int i = parent.ControlCount() - 1; i >= 0; --i) {
        TControl* child = parent.Controls(i);
        if (!child->Visible() || !child->BoundsRect().Contains(point)) continue;
        auto* window = dynamic_cast<TWinControl*>(child);
        // A disabled graphic control lets the mouse through to its parent, as in the library.
        if (!window && !child->Enabled()) continue;
        if (!window) return child;
        // The point goes through screen coordinates because the child's client area may be offset
        // from its bounds. A point inside the bounds but outside the client area belongs to the
        // window itself, and its children are not searched.
        const TPoint inner = window->ScreenToClient(parent.ClientToScreen(point));
        return window->ClientRect().Contains(inner) ? ControlAtPos(*window, inner) : window;
    }
    return &parent;
}

namespace {

// The first showing control inside `parent` whose caption marks `key` as its access key acts
// on it.
bool AccessKey(TWinControl& parent, TKey key) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* child = parent.Controls(i);
        if (!child->Visible()) continue;
        if (child->DialogChar(key)) return true;
        if (auto* window = dynamic_cast<TWinControl*>(child); window && AccessKey(*window, key))
            return true;
    }
    return false;
}

void AddInTabOrder(TWinControl& parent, std::vector<TWinControl*>& list) {
    std::vector<TWinControl*> children;
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* window = dynamic_cast<TWinControl*>(parent.Controls(i)))
            if (window->Visible() && window->Enabled()) children.push_back(window);
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* child : children) {
        // A container that is no tab stop still adds its children. With B (TabOrder 0) holding C,
        // and A (TabOrder 1), the list is B, C, A, or C, A when B is no tab stop.
        if (child->TabStop()) list.push_back(child);
        AddInTabOrder(*child, list);
    }
}

TShiftState ButtonFlag(TMouseButton button) {
    switch (button) {
    case mbRight:
        return {ssRight};
    case mbMiddle:
        return {ssMiddle};
    default:
        return {ssLeft};
    }
}

bool OnForm(const TControl* control, const TCustomForm& form) {
    return control && GetParentForm(control) == &form;
}

TPoint ClientPoint(const TControl& control, TPoint screen) {
    return control.ScreenToClient(screen);
}

} // namespace

std::vector<TWinControl*> TabOrderList(TCustomForm& form) {
    std::vector<TWinControl*> list;
    AddInTabOrder(form, list);
    return list;
}

TControl* TInput::Target(TCustomForm* form, TPoint screen) const {
    if (FCapture) return FCapture;
    return form ? ControlAtPos(*form, form->ScreenToClient(screen)) : nullptr;
}

bool BlockedByModal(const TCustomForm* form) {
    const TCustomForm* active = Screen->ActiveForm();
    // Callers use the form right after a false result, so a null form has to count as blocked.
    return !form || (active && active->Modal() && active != form);
}

TPopup* TInput::PopupAt(TPoint screen) const {
    for (auto it = FPopups.rbegin(); it != FPopups.rend(); ++it)
        if ((*it)->PopupBounds().Contains(screen)) return *it;
    return nullptr;
}

void TInput::SetMouseControl(TControl* control) {
    if (!FHintWindow && Application) FHintWindow = new THintWindow(Application);
    if (FHintWindow) FHintWindow->MouseOver(control, FCursor);
    if (control == FMouseControl) return;
    TControl* left = FMouseControl;
    // Set before the leave handler runs, so that ControlGone can clear it if that handler frees
    // the new control; the test before MouseEnter then fails.
    FMouseControl = control;
    if (left && !left->Destroying()) left->MouseLeave();
    // A leave handler may have freed the control the mouse came to.
    if (FMouseControl == control && control) control->MouseEnter();
}

void TInput::MouseMove(TCustomForm* form, TPoint screen, TShiftState shift) {
    FCursor = screen;
    if (TPopup* popup = PopupAt(screen)) {
        SetMouseControl(nullptr);
        return popup->PopupMouseMove(screen);
    }
    if (BlockedByModal(form)) return SetMouseControl(nullptr);
    form->MenuBarMouseMove(screen);
    const TFreeWatch watch(form);
    SetMouseControl(ControlAtPos(*form, form->ScreenToClient(screen)));
    if (watch.Freed()) return; // by the control the mouse left or came to
    // While a capture is held this is the captured control, even with the mouse over another;
    // FMouseControl still follows what is under the mouse.
    if (TControl* target = Target(form, screen)) {
        const TPoint p = ClientPoint(*target, screen);
        target->MouseMove(shift + FButtons, p.X, p.Y);
    }
}

void TInput::MoveOver(TControl& control, TShiftState shift, TPoint client) {
    FCursor = control.ClientToScreen(client);
    SetMouseControl(&control);
    // The enter handlers may have freed it.
    if (FMouseControl == &control) control.MouseMove(shift + FButtons, client.X, client.Y);
}

void TInput::ClickOn(TControl& control, TPoint client) {
    if (PressOutsidePopups(control.ClientToScreen(client))) return;
    const TFreeWatch watch(&control);
    // This path leaves FButtons, FCapture and FCursor as they are, so a watch, not the capture,
    // tells whether the press handler freed the control.
    control.MouseDown(mbLeft, {}, client.X, client.Y);
    if (!watch.Freed()) control.MouseUp(mbLeft, {}, client.X, client.Y);
}

bool TInput::PressOutsidePopups(TPoint screen) {
    // Asked before the popups close, since afterwards the list is empty and no opener would be
    // found.
    const bool onOpener = std::any_of(FPopups.begin(), FPopups.end(),
                                      [&](const TPopup* p) { return p->OpensFrom(screen); });
    CloseAllPopups();
    if (FHintWindow) FHintWindow->CancelHint();
    return onOpener;
}

void TInput::MouseDown(TCustomForm* form, TPoint screen, TMouseButton button, TShiftState shift,
                       bool doubleClick) {
    FCursor = screen;
    FAltAlone = false;
    if (PopupAt(screen)) {
        FButtons = FButtons + ButtonFlag(button); // the release inside it chooses
        return;
    }
    // A press on the menu bar's item whose menu is down closes it, as the host's menus do.
    const bool closesMenu =
        !BlockedByModal(form) && button == mbLeft && form->OverDroppedMenu(screen);
    // closesMenu has to be worked out before this call, which closes the very menu it asks about.
    const bool closesPopup = PressOutsidePopups(screen);
    if (closesMenu || closesPopup || BlockedByModal(form)) return;
    FButtons = FButtons + ButtonFlag(button);
    TControl* target = Target(form, screen);
    if (!target) return;
    // Taken before SetFocus so that it also marks the control as still usable: ControlGone clears
    // it when the control is freed, FormHidden when its form hides, and the tests below then stop
    // the press.
    FCapture = target;
    if (auto* window = dynamic_cast<TWinControl*>(target))
        if (window->TabStop() && window->CanFocus() && !window->Focused()) window->SetFocus();
    if (FCapture != target) return; // freed while it took the focus
    if (doubleClick) shift.Include(ssDouble);
    if (doubleClick && button == mbLeft) {
        // DblClick comes ahead of the MouseDown of the same press, and for the left button only; a
        // double press of another button just carries ssDouble.
        target->DblClick();
        if (FCapture != target) return;
    }
    const TPoint p = ClientPoint(*target, screen);
    target->MouseDown(button, shift + FButtons, p.X, p.Y);
}

void TInput::MouseUp(TCustomForm* form, TPoint screen, TMouseButton button, TShiftState shift) {
    FCursor = screen;
    // A release whose press went to a control that is gone reaches nobody.
    const bool held = !(FButtons * ButtonFlag(button)).Empty();
    FButtons = FButtons - ButtonFlag(button);
    TControl* target = FCapture;
    // With left and right held, letting go of right leaves ssLeft in FButtons and the capture
    // stands. The last release ends it, before the control's own handler runs.
    if (FButtons.Empty()) FCapture = nullptr;
    if (!target) {
        if (TPopup* popup = PopupAt(screen)) {
            if (button == mbLeft) popup->PopupClick(screen);
            return;
        }
        // A press inside a popup that is let go outside it also ends here: its flag was set, but
        // no capture was taken.
        if (held || BlockedByModal(form)) return;
        target = ControlAtPos(*form, form->ScreenToClient(screen));
    }
    const TPoint p = ClientPoint(*target, screen);
    target->MouseUp(button, shift + FButtons, p.X, p.Y);
}

void TInput::MouseWheel(TCustomForm* form, TPoint screen, int notches, TShiftState) {
    FCursor = screen;
    // An open popup takes the wheel as it takes the keys, wherever the mouse is: the one under
    // it (a menu's level), or else the newest.
    if (TPopup* popup = PopupAt(screen)) return popup->PopupMouseWheel(notches);
    if (!FPopups.empty()) return FPopups.back()->PopupMouseWheel(notches);
    if (BlockedByModal(form)) return;
    // The control under the mouse scrolls, or the nearest around it that can.
    for (TControl* c = ControlAtPos(*form, form->ScreenToClient(screen)); c; c = c->Parent())
        if (c->Enabled() && c->MouseWheel(notches)) return;
}

void TInput::MouseExit(TCustomForm* form) {
    // The form is compared because the mouse may already have entered another one, whose control a
    // late exit report must not clear.
    if (FMouseControl && GetParentForm(FMouseControl) == form) SetMouseControl(nullptr);
}

void TInput::KeyDown(TCustomForm* form, TKey key, TShiftState shift) {
    // Any other key makes this false, so that Alt with a letter does not also toggle the menu bar
    // when Alt comes up.
    FAltAlone = key == VK_MENU;
    if (key == VK_MENU) return;
    if (key == VK_F10 && shift.Empty()) return ToggleMenuBar(form);
    if (!FPopups.empty()) {
        TPopup* popup = FPopups.back();
        if (popup->PopupKeyDown(key)) return;
        if (key == VK_ESCAPE) return popup->ClosePopup();
    }
    if (BlockedByModal(form)) return;
    TWinControl* focused = form->ActiveControl();
    const TFreeWatch watch(form);
    if (focused && focused->DoKeyDown(key, shift)) return;
    if (watch.Freed()) return;
    if (shift.Contains(ssAlt) && key != VK_TAB) {
        if (!AccessKey(*form, key) && form->Menu()) form->Menu()->DropDownAccelerator(key);
        return;
    }
    if (key != VK_TAB) return;
    const std::vector<TWinControl*> order = TabOrderList(*form);
    if (order.empty()) return;
    // The focused control is not found when there is none or it is no tab stop; Tab then begins at
    // the first control and Shift+Tab at the last.
    const auto at = std::find(order.begin(), order.end(), focused);
    const int count = static_cast<int>(order.size());
    int next = 0;
    if (at != order.end()) {
        const int here = static_cast<int>(at - order.begin());
        // Adding count - 1 steps back without going below zero: of 3 controls, back from 0 gives
        // 2, and forward from 2 gives 0.
        next = (here + (shift.Contains(ssShift) ? count - 1 : 1)) % count;
    } else if (shift.Contains(ssShift)) {
        next = count - 1;
    }
    order[static_cast<size_t>(next)]->SetFocus();
}

void TInput::KeyUp(TCustomForm* form, TKey key) {
    if (key == VK_MENU && std::exchange(FAltAlone, false)) ToggleMenuBar(form);
}

void TInput::ToggleMenuBar(TCustomForm* form) {
    if (BlockedByModal(form)) return;
    // Noted before closing, since afterwards the list is empty and the key would select the first
    // item again instead of leaving the bar.
    const bool open = !FPopups.empty();
    CloseAllPopups();
    if (!open && form->Menu()) form->Menu()->SelectFirstItem();
}

void TInput::KeyPress(TCustomForm* form, const std::string& text) {
    if (!FPopups.empty() || BlockedByModal(form)) return;
    if (TWinControl* focused = form->ActiveControl()) focused->KeyPress(text);
}

void TInput::PopupOpened(TPopup* popup) {
    if (std::find(FPopups.begin(), FPopups.end(), popup) == FPopups.end()) FPopups.push_back(popup);
}

void TInput::PopupClosed(TPopup* popup) { std::erase(FPopups, popup); }

void TInput::CloseAllPopups() {
    // The last popup is looked up afresh each round, as closing one may remove others. Without
    // PopupClosed, one that stayed listed would keep the loop going forever.
    while (!FPopups.empty()) {
        TPopup* popup = FPopups.back();
        popup->ClosePopup();
        PopupClosed(popup); // in case it did not say so itself
    }
}

void TInput::ControlGone(const TControl* control) {
    // The pointers are dropped without a MouseLeave, as the control is being destroyed.
    if (FMouseControl == control) FMouseControl = nullptr;
    if (FCapture == control) FCapture = nullptr;
    if (FHintWindow == control)
        FHintWindow = nullptr;
    else if (FHintWindow)
        FHintWindow->ControlGone(control);
}

void TInput::FormHidden(const TCustomForm& form) {
    // Newest first; closing a menu's first level takes its other levels with it.
    for (;;) {
        const auto it = std::find_if(FPopups.rbegin(), FPopups.rend(),
                                     [&](const TPopup* p) { return p->PopupForm() == &form; });
        if (it == FPopups.rend()) break;
        TPopup* popup = *it;
        popup->ClosePopup();
        PopupClosed(popup); // in case it did not say so itself
    }
    // FButtons keeps its flags, so MouseUp finds the later release held but without a capture and
    // passes it to no control.
    if (OnForm(FCapture, form)) FCapture = nullptr;
    if (OnForm(FMouseControl, form)) SetMouseControl(nullptr);
}

TInput& Input() {
    // Reachable for the process's life: controls may be freed after other statics are gone.
    static TInput* input = new TInput;
    return *input;
}

} // namespace vcl
