/*
 * Shows one page of tools as a row of pictures beside an arrow button and keeps which tool is
 * selected. SetPages and SetPageIndex change the page and put the selection back on the arrow.
 * Clicks on a picture, clicks on the arrow and writes to the published SelectedIndex end in
 * Select, which moves the index and marks the two places that change. The index counts within the
 * page shown and is -1 for the arrow, so a change of page must reset it.
 */
#include "ide/ComponentPalette.h"

#include "ide/ToolIcons.h"

#include "Edges.h"
#include "Forms.h"
#include "Published.h"

namespace ide {

const vcl::TClassInfo& TComponentPalette::StaticClass() {
    static const vcl::TClassInfo info =
        vcl::TClassBuilder<TComponentPalette>("TComponentPalette")
            .Prop("PalToolCount", &TComponentPalette::PalToolCount)
            .Prop("SelectedIndex", &TComponentPalette::SelectedIndex,
                  &TComponentPalette::SetSelectedIndex)
            .Prop("SelectedToolName", &TComponentPalette::SelectedToolName)
            .Prop("Selector", &TComponentPalette::PublishedSelector)
            .Build();
    return info;
}

TComponentPalette::TComponentPalette(vcl::TComponent* AOwner) : vcl::TCustomControl(AOwner) {
    // The palette is passed as the owner, which frees the button along with it; SetParent is a
    // separate step that makes it show inside the palette.
    FSelector = new vcl::TSpeedButton(this);
    FSelector->SetParent(this);
    FSelector->SetBounds(0, 0, 28, 28);
    FSelector->SetHint("Selector");
    FSelector->OnClick = [this](vcl::TObject* Sender) { SelectorClick(Sender); };
    FSelector->SetFlat(true);
    // The selector's picture: an arrow pointing up and left.
    vcl::TBitmap arrow;
    arrow.SetSize(16, 16);
    vcl::TCanvas& c = *arrow.Canvas();
    c.Brush()->SetColor(vcl::clBtnFace);
    c.FillRect(vcl::Rect(0, 0, 16, 16));
    c.Brush()->SetColor(vcl::clWhite);
    c.Pen()->SetColor(vcl::clBlack);
    // Seven corners within the 16 x 16 picture, starting at the tip (3, 1); the polygon closes
    // from (12, 9) back to it.
    c.Polygon({{3, 1}, {3, 13}, {6, 10}, {9, 15}, {11, 14}, {8, 9}, {12, 9}});
    FSelector->SetGlyph(&arrow);
}

void TComponentPalette::SetPages(std::vector<TPalettePage> pages) {
    FPages = std::move(pages);
    // -1 stands for a palette without pages, which Tools() answers with its empty list.
    FPageIndex = FPages.empty() ? -1 : 0;
    FSelectedIndex = -1;
    Invalidate();
}

void TComponentPalette::SetPageIndex(int index) {
    if (index < 0 || index >= static_cast<int>(FPages.size()))
        throw vcl::EListError("Palette page index out of bounds (" + std::to_string(index) + ")");
    FPageIndex = index;
    FSelectedIndex = -1;
    Invalidate();
}

const std::vector<TPaletteTool>& TComponentPalette::Tools() const {
    static const std::vector<TPaletteTool> none;
    return FPageIndex < 0 ? none : FPages[FPageIndex].Tools;
}

int TComponentPalette::PalToolCount() const { return static_cast<int>(Tools().size()); }

void TComponentPalette::SetSelectedIndex(int index) {
    // The arrow's -1 is refused here too: only a click on the arrow or a change of page gets back
    // to it.
    if (index < 0 || index >= PalToolCount()) return;
    Select(index);
}

void TComponentPalette::Select(int index) {
    if (index == FSelectedIndex) return;
    // The old place is marked before the index moves and the new one after; going from the arrow
    // to tool 2 marks the arrow, then picture 2.
    InvalidateTool(FSelectedIndex);
    FSelectedIndex = index;
    InvalidateTool(FSelectedIndex);
}

void TComponentPalette::InvalidateTool(int index) {
    vcl::TCustomForm* form = vcl::GetParentForm(this);
    if (!form) return;
    vcl::TRect r = index < 0 ? FSelector->BoundsRect() : ToolRect(index);
    const vcl::TRect on = BoundsOnForm();
    // Moves the rectangle from the palette's coordinates to the form's; clipping it to the palette
    // keeps a picture past the right edge from repainting its neighbours.
    vcl::OffsetRect(r, on.Left, on.Top);
    form->InvalidateRect(vcl::IntersectRect(r, on));
}

std::string TComponentPalette::SelectedToolName() const {
    return FSelectedIndex < 0 ? std::string() : Tools()[FSelectedIndex].Name;
}

int TComponentPalette::IndexOfTool(const std::string& name) const {
    const auto& tools = Tools();
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i].Name == name) return static_cast<int>(i);
    return -1;
}

void TComponentPalette::SelectorClick(vcl::TObject* /*Sender*/) { Select(-1); }

vcl::TRect TComponentPalette::ToolRect(int index) const {
    // With the arrow at 0 and 28 wide, the row starts at x = 30, so tool 2 lies from 86 to 114.
    const int left = FSelector->Left() + FSelector->Width() + 2;
    return vcl::Bounds(left + index * ToolPictureSize, 0, ToolPictureSize, ToolPictureSize);
}

void TComponentPalette::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
    vcl::TCustomControl::MouseDown(button, shift, x, y);
    if (button != vcl::mbLeft) return;
    for (int i = 0; i < PalToolCount(); ++i)
        if (ToolRect(i).Contains({x, y})) return SetSelectedIndex(i);
}

void TComponentPalette::Paint(vcl::TCanvas& canvas) const {
    canvas.FillRect(vcl::Rect(0, 0, Width(), Height()));
    const auto& tools = Tools();
    const vcl::TRect clip = canvas.ClipRect();
    for (int i = 0; i < static_cast<int>(tools.size()); ++i) {
        const vcl::TRect r = ToolRect(i);
        // Pictures run left to right, so the first one past the right edge ends the row.
        if (r.Left >= Width()) break;
        if (vcl::IntersectRect(r, clip).IsEmpty()) continue;
        PaintToolPicture(canvas, r.Left, r.Top, tools[static_cast<size_t>(i)].Name);
        if (i == FSelectedIndex) {
            vcl::TRect edge = r;
            vcl::DrawSunkenEdge(canvas, edge);
        }
    }
}

void TComponentPalette::PaintOver(vcl::TCanvas& canvas) const {
    if (FSelectedIndex >= 0) return;
    vcl::TRect edge = FSelector->BoundsRect();
    vcl::Frame3D(canvas, edge, vcl::clBtnShadow, vcl::clBtnHighlight, 1);
}

} // namespace ide
