// The tool grid: one button per tool of the IDE palette's current page, with the picture the
// IDE paints for it, wrapped to the panel's width.
#include "palette/Form_VornPalette.h"
#include "Application.h"
#include "host/Vorn_IdeHost.h"
#include "palette/ScopeExit.h"
#include "palette/ScopedFlag.h"

namespace vorn {

namespace {
constexpr const char* FrameToolName = "Frames";
constexpr int GlyphSize = 24;
// The room left under the last row of buttons.
constexpr int PanelBottomMargin = 28;

int GridBottom(const vcl::TSpeedButton& last) {
    return last.Top() + last.Height() + PanelBottomMargin;
}
} // namespace

void TVornPalette::BuildButtons() {
    // The build pumps messages, so a page change or a timer refresh can ask for another one
    // meanwhile: it runs once more when this one ends, and never inside it. A capture of the
    // search walks the IDE's palette the same way, so a build waits for it too.
    if (FBuilding || FCapturing) {
        FBuildAgain = true;
        return;
    }
    {
        const TScopedFlag building(FBuilding);
        DropResults();
        do {
            FBuildAgain = false;
            const int page = host::ShownPage();
            BuildButtonsOnce();
            // A page chosen in the IDE's own palette meanwhile left the grid part old page,
            // part new: build the page shown now.
            if (host::ShownPage() != page) FBuildAgain = true;
        } while (FBuildAgain);
    }
    // The search's results come back over the new grid.
    if (Searching()) FilterTools();
}

std::string TVornPalette::CaptureTool(vcl::TComponent* palette, int32_t index) {
    host::SelectPaletteTool(palette, index);
    std::string toolName = host::SelectedToolName(palette);
    vcl::TBitmap* buffer = Image_Buffer->Picture()->Bitmap();
    buffer->SetWidth(GlyphSize);
    buffer->SetHeight(GlyphSize);
    buffer->SetPixelFormat(vcl::pf24bit);
    buffer->Canvas()->Brush()->SetColor(vcl::clFuchsia);
    buffer->Canvas()->FillRect(vcl::Rect(0, 0, GlyphSize, GlyphSize));
    if (toolName != FrameToolName) {
        host::PaintPaletteTool(toolName, buffer->Canvas(), -2, -2);
        vcl::Application->ProcessMessages();
    } else {
        buffer->Assign(Image_Frame->Picture()->Bitmap());
    }
    return toolName;
}

const TVornPalette::TToolButtonHandlers TVornPalette::GridButtonHandlers = {
    &TVornPalette::BtnHint, &TVornPalette::BtnMouseUp};

vcl::TSpeedButton* TVornPalette::AddToolButton(TButtonArray& buttons, const vcl::TBitmap& glyph,
                                               int32_t tag, const std::string& toolName,
                                               const TToolButtonHandlers& handlers) {
    vcl::TSpeedButton* button = buttons.AddButton(Panel_Buttons);
    button->SetFlat(true);
    button->Glyph()->Assign(&glyph);
    button->SetTag(tag);
    button->SetHint(toolName);
    // The button keeps following the panel's hint flag, which "Hide component hints."
    // switches off.
    button->SetParentShowHint(true);
    button->OnMouseMove = [this, &handlers](auto... args) { (this->*handlers.OnMove)(args...); };
    button->OnMouseUp = [this, &handlers](auto... args) { (this->*handlers.OnUp)(args...); };
    return button;
}

void TVornPalette::LayOutGrid(TButtonArray& buttons) {
    buttons.ReWrapButtons(Panel_Buttons->Width());
    Panel_Buttons->Show();
    if (const vcl::TSpeedButton* last = buttons.LastShown())
        Panel_Buttons->SetHeight(GridBottom(*last));
}

TButtonArray* TVornPalette::ShownButtons() const {
    return FShowingResults ? FResultArray.get() : FButtonArray.get();
}

void TVornPalette::BuildButtonsOnce() {
    AddLogItem("Begin Button Build");
    FButtonArray->Clear();
    FGridPage = host::ShownPage();
    vcl::TComponent* palette = host::Palette();
    if (!palette) return;
    const int32_t toolCount = host::PaletteToolCount(palette);
    Panel_Buttons->Hide();
    // An error while the buttons are made leaves the panel shown again, as the normal path does.
    TScopeExit showPanel([this] { Panel_Buttons->Show(); });
    for (int32_t index = 0; index < toolCount; ++index) {
        const std::string toolName = CaptureTool(palette, index);
        AddToolButton(*FButtonArray, *Image_Buffer->Picture()->Bitmap(), index, toolName);
        AddLogItem("..........Add Button: ", toolName);
    }
    LayOutGrid(*FButtonArray);
    showPanel.Run();
    vcl::Application->ProcessMessages();
    SpeedButton_LastComponent->Glyph()->SetSize(0, 0);
    SpeedButton_LastComponent->SetTag(-1);
    SpeedButton_Selector->Click();
    AddLogItem("End Button Build");
}

void TVornPalette::Panel_ButtonsResize(vcl::TObject*) {
    if (TButtonArray* buttons = ShownButtons()) {
        const vcl::TSpeedButton* last = buttons->LastShown();
        if (!last) return;
        buttons->ReWrapButtons(Panel_Buttons->Width());
        Panel_Buttons->SetHeight(GridBottom(*last));
    }
    ScrollBox->VertScrollBar()->SetRange(Panel_Buttons->Height() - 1);
}

} // namespace vorn
