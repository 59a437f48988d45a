// Layouts that place many children of one parent at once (a grid wrapped anew at every
// resize): the moves made as one change, and the shown children found once for many layouts.
#pragma once

#include "Controls.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace vcl {

// Whether a batch may place `Control` without calling its SetBounds (a class derived from it
// is not seen: moving one is the caller's promise).
template <class Control>
inline constexpr bool UsesTheLibrarysSetBounds =
    std::is_same_v<decltype(&Control::SetBounds), void (TControl::*)(int, int, int, int)>;

// The shown controls among a list of one parent's children, in the list's order: found by
// Find, and kept for the next Find while the parent's ChildLayoutStamp holds and the list is
// the same (its owner calls Reset when it changes the list). Kept only when every control of
// the list is a child of the parent that its alignment leaves alone (not aligned, anchored
// left and top only): then no change that concerns a layout goes unseen by the parent, and a
// TMoveBatch moves the controls without reading them.
class TShownChildren {
public:
    template <class Control>
    const TShownChildren& Find(TWinControl* parent, const std::vector<Control*>& list) {
        static_assert(UsesTheLibrarysSetBounds<Control>,
                      "a control with its own SetBounds must be moved through it");
        if (!parent || FKeptFor != parent || FStamp != parent->ChildLayoutStamp())
            FindAgain(parent, list);
        return *this;
    }
    // The list changed.
    void Reset() { FKeptFor = nullptr; }

private:
    friend class TMoveBatch;
    template <class Control>
    void FindAgain(TWinControl* parent, const std::vector<Control*>& list) {
        FShown.clear();
        bool plain = parent != nullptr;
        for (Control* control : list) {
            plain = plain && PlainChild(*parent, *control);
            if (control->Visible()) FShown.push_back(control);
        }
        FKeptFor = plain ? parent : nullptr;
        FStamp = plain ? parent->ChildLayoutStamp() : 0;
    }
    // A child of `parent` that the parent's alignment leaves alone; without children that its
    // alignment moves, the parent has none to tell from the others.
    static bool PlainChild(const TWinControl& parent, const TControl& control) {
        return control.Parent() == &parent &&
               (parent.FMovedChildren == 0 || !control.MovedByParent());
    }

    std::vector<TControl*> FShown;
    // The parent the shown controls are kept for, and its stamp then; null: found every time.
    TWinControl* FKeptFor = nullptr;
    uint64_t FStamp = 0;
};

// Many children of one parent moved as one change. Each Move is the control's SetBounds to the
// new place with its size kept, but for a plain move: a child of the parent that the parent's
// alignment leaves alone (not aligned, anchored left and top only) has only its Left and Top
// written, and when the batch ends the parent's client area, where such children show, is
// marked for repainting once if the batch made any plain move. A plain move needs no
// realignment and fires no OnResize. The parent must outlive the batch; without a parent
// every move is a SetBounds.
class TMoveBatch {
public:
    explicit TMoveBatch(TWinControl* parent) : FParent(parent) {}
    // Inline, and the batch's address never leaves it: its state can stay in registers.
    ~TMoveBatch() {
        if (FMoved) ChildrenMoved(*FParent);
    }
    TMoveBatch(const TMoveBatch&) = delete;
    TMoveBatch& operator=(const TMoveBatch&) = delete;

    // Inline: a layout calls it for every child, and a plain move is a few compares.
    // A plain move skips SetBounds, so a class with its own SetBounds does not compile here.
    template <class Control> void Move(Control& control, int left, int top) {
        static_assert(UsesTheLibrarysSetBounds<Control>,
                      "a control with its own SetBounds must be moved through it");
        if (FParent && TShownChildren::PlainChild(*FParent, control) && InRange(left) &&
            InRange(top)) {
            control.FLeft = left;
            control.FTop = top;
            FMoved = true;
        } else {
            MoveAlone(control, left, top);
        }
    }

    // Moves `children`, found for this batch's parent, into rows of `columns` cells (at least
    // one) of the given size, left to right from the parent's origin, a new row after every
    // `columns` of them, in the order of the list. Kept children are known plain: when every
    // place is in range, they are written without being read or checked one by one.
    void MoveInRows(const TShownChildren& children, int columns, int cellWidth, int cellHeight);

private:
    // Marks the parent's client area.
    static void ChildrenMoved(TWinControl& parent);
    // The control's own SetBounds, size kept, its range error included; out of line and cold,
    // so that a layout's loop keeps its state in registers.
    [[gnu::cold]] static void MoveAlone(TControl& control, int left, int top);
    static bool InRange(int value) { return value >= -MaxCoordinate && value <= MaxCoordinate; }

    TWinControl* FParent;
    bool FMoved = false;
};

} // namespace vcl
