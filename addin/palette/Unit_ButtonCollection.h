// The tool grid's buttons: created one at a time with a fixed cell size, freed all at once, and
// the shown ones laid out in rows that wrap at a given width.
#pragma once

#include "Buttons.h"
#include "Classes.h"
#include "MoveBatch.h"

#include <cstdint>
#include <vector>

namespace vorn {

VCL_ENUM(SArrayState, asClearing, asAdding, asIdle)

using TButtonSet = std::vector<vcl::TSpeedButton*>;

class TButtonArray : public vcl::TPersistent {
    VCL_DECLARE_CLASS(TButtonArray, vcl::TPersistent)
public:
    // Buttons of class `AButtonClass` (a speed button's) are created with `AOwner` as their
    // owner; the collection does not own AOwner.
    explicit TButtonArray(vcl::TComponent* AOwner,
                          vcl::TComponentClass AButtonClass = &vcl::TSpeedButton::StaticClass());
    ~TButtonArray() override;
    TButtonArray(const TButtonArray&) = delete;
    TButtonArray& operator=(const TButtonArray&) = delete;

    // One more button on `AParent`, one cell in size, at the parent's origin until re-wrapped.
    vcl::TSpeedButton* AddButton(vcl::TWinControl* AParent);
    // Frees every button, newest first.
    void Clear();
    int32_t GetButtonCount() const { return FLastIndex + 1; }
    // Positions the buttons in rows of AWidth div ButtonWidth cells; only while idle, so a
    // resize delivered while the list is being built or freed never touches it. The buttons
    // are the collection's to place: a re-wrap to the rows they already stand in is not done
    // again (the panel's height fitted after a re-wrap raises another resize).
    // A hidden button takes no cell.
    void ReWrapButtons(int32_t AWidth);
    // Shows the buttons at `indexes` (ascending) and hides the others; the next re-wrap lays
    // out the shown ones anew.
    void ShowOnly(const std::vector<int32_t>& indexes);
    void ShowAll();
    // The last button shown, or nothing.
    const vcl::TSpeedButton* LastShown() const;

    SArrayState State() const { return FState; }

    TButtonSet Items;
    int32_t ButtonHeight = 28;
    int32_t ButtonWidth = 28;

private:
    // The rows the buttons were last placed in; Columns 0: not placed since the last change.
    struct TWrap {
        int32_t Columns = 0;
        int32_t CellWidth = 0;
        int32_t CellHeight = 0;
        friend bool operator==(const TWrap&, const TWrap&) = default;
    };

    int32_t FLastIndex = -1;
    TWrap FWrapped;
    // The shown buttons, kept between re-wraps while the panel's children keep their layout.
    vcl::TShownChildren FShown;
    vcl::TComponent* FOwner;
    vcl::TComponentClass FButtonClass;
    SArrayState FState = asIdle;
};

} // namespace vorn
