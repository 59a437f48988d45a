/*
 * Keeps a list of created buttons and places the visible ones in rows. AddButton, Clear, ShowOnly
 * and ShowAll each blank FWrapped, so the next ReWrapButtons finds a different wrap and moves the
 * buttons; otherwise an equal wrap ends it early. FState turns away a re-wrap that arrives while a
 * button is being added or the list freed. Outside those steps FLastIndex is one less than the
 * size of Items.
 */
#include "palette/Unit_ButtonCollection.h"

#include "MoveBatch.h"
#include "Published.h"

namespace vorn {

const vcl::TClassInfo& TButtonArray::StaticClass() {
    static const vcl::TClassInfo info = vcl::TClassBuilder<TButtonArray>("TButtonArray").Build();
    return info;
}

TButtonArray::TButtonArray(vcl::TComponent* AOwner, vcl::TComponentClass AButtonClass)
    : FOwner(AOwner), FButtonClass(AButtonClass) {
    // AddButton's static_cast relies on this check: Create returns a plain component.
    vcl::Assert(FButtonClass->InheritsFrom(&vcl::TSpeedButton::StaticClass()),
                "Unit_ButtonCollection", __LINE__);
}

TButtonArray::~TButtonArray() { Clear(); }

vcl::TSpeedButton* TButtonArray::AddButton(vcl::TWinControl* AParent) {
    FState = asAdding;
    FWrapped = {};
    FShown.Reset();
    ++FLastIndex;
    Items.resize(static_cast<size_t>(FLastIndex) + 1);
    auto* button = static_cast<vcl::TSpeedButton*>(FButtonClass->Create(FOwner));
    Items[static_cast<size_t>(FLastIndex)] = button;
    // Sized before it is placed: one move, with nothing on screen to repaint yet.
    button->SetBounds(button->Left(), button->Top(), ButtonWidth, ButtonHeight);
    // Parenting may raise a resize; FState is still asAdding here, so ReWrapButtons returns at
    // once.
    button->SetParent(AParent);
    FState = asIdle;
    return button;
}

void TButtonArray::Clear() {
    FState = asClearing;
    FWrapped = {};
    // Forgets the kept buttons before they are freed, so no re-wrap can reach them afterwards.
    FShown.Reset();
    for (int32_t i = FLastIndex; i >= 0; --i)
        vcl::FreeAndNil(Items[static_cast<size_t>(i)]);
    Items.clear();
    FLastIndex = -1;
    FState = asIdle;
}

void TButtonArray::ReWrapButtons(int32_t AWidth) {
    if (FLastIndex == -1 || FState != asIdle) return;
    // Narrower than one cell: one column, so every button still gets its own row.
    const int32_t columns = ButtonWidth > 0 && AWidth >= ButtonWidth ? AWidth / ButtonWidth : 1;
    const TWrap wrap{columns, ButtonWidth, ButtonHeight};
    // With 28-wide cells, widths 100 and 110 both give 3 columns, so the second call stops here;
    // 112 gives 4 and moves the buttons.
    if (wrap == FWrapped) return;
    // One change of the parent's children: the buttons only move, and the parent is marked
    // for repainting once.
    vcl::TWinControl* parent = Items.front()->Parent();
    vcl::TMoveBatch(parent).MoveInRows(FShown.Find(parent, Items), columns, wrap.CellWidth,
                                       wrap.CellHeight);
    FWrapped = wrap;
}

// Walks both lists in step, which is why `indexes` must ascend without repeats: {1, 4} shows two
// buttons, but {4, 1} shows only 4, as 1 has been passed by then.
void TButtonArray::ShowOnly(const std::vector<int32_t>& indexes) {
    FWrapped = {};
    auto shown = indexes.begin();
    for (int32_t i = 0; i <= FLastIndex; ++i) {
        const bool show = shown != indexes.end() && *shown == i;
        if (show) ++shown;
        Items[static_cast<size_t>(i)]->SetVisible(show);
    }
}

void TButtonArray::ShowAll() {
    FWrapped = {};
    for (vcl::TSpeedButton* button : Items)
        button->Show();
}

const vcl::TSpeedButton* TButtonArray::LastShown() const {
    for (auto button = Items.rbegin(); button != Items.rend(); ++button)
        if ((*button)->Visible()) return *button;
    return nullptr;
}

} // namespace vorn
