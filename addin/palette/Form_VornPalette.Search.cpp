// The tool search: a part of a tool's name typed into the search box finds the tool on any
// page. The tools of all pages are captured once through the IDE's palette, as the grid
// captures one page's, and filtered at each key stroke without asking the IDE anything.
#include "palette/Form_VornPalette.h"
#include "host/Vorn_IdeHost.h"
#include "palette/ScopedFlag.h"

namespace vorn {

namespace {
const std::string NoMatchText = "No tool matches";

void ShowIdePage(vcl::TTabControl* tabs, int32_t page) {
    tabs->SetTabIndex(page);
    host::RunPageChange(tabs);
}
} // namespace

bool TVornPalette::Searching() const {
    return FSettings->ShowSearch && !Edit_Search->Text().empty();
}

const std::string& TVornPalette::IdleStatusText() const {
    return FShowingResults && FResultArray->GetButtonCount() == 0 ? NoMatchText : CreditText();
}

void TVornPalette::Edit_SearchChange(vcl::TObject*) {
    if (Edit_Search->Text().empty())
        HideResults();
    else
        FilterTools();
}

void TVornPalette::Edit_SearchKeyDown(vcl::TObject*, uint16_t& Key, vcl::TShiftState Shift) {
    if (Key == vcl::VK_RETURN) {
        Key = 0;
        if (FShowingResults && FResultArray->GetButtonCount() > 0)
            BtnResultMouseUp(FResultArray->Items.front(), vcl::mbLeft, Shift, 0, 0);
    } else if (Key == vcl::VK_ESCAPE) {
        Key = 0;
        Edit_Search->SetText("");
    }
}

void TVornPalette::FilterTools() {
    // A build or a capture under way pumps messages: it filters with the box's text at its end.
    if (FBuilding || FCapturing) return;
    if (!FToolIndex) {
        CaptureTools();
        // A build asked for during the capture runs now, and filters when it ends.
        if (FBuildAgain) {
            BuildButtons();
            return;
        }
    }
    const std::string text = Edit_Search->Text();
    if (text.empty()) return;
    const std::vector<int32_t> tools = FToolIndex->Matches(text);
    AddLogItem("Search: ", text, " (", std::to_string(tools.size()), " tools)");
    ShowResults(tools);
}

void TVornPalette::CaptureTools() {
    AddLogItem("Begin Tool Capture");
    auto index = std::make_unique<TToolIndex>();
    vcl::TTabControl* tabs = host::PageTabs();
    vcl::TComponent* palette = host::Palette();
    if (tabs && palette) {
        const TScopedFlag capturing(FCapturing);
        const int32_t shownPage = tabs->TabIndex();
        const int32_t selected = host::SelectedPaletteIndex(palette);
        for (int32_t page = 0; page < tabs->Tabs()->Count(); ++page) {
            index->AddPage(tabs->Tabs()->Strings(page));
            ShowIdePage(tabs, page);
            const int32_t toolCount = host::PaletteToolCount(palette);
            for (int32_t tool = 0; tool < toolCount; ++tool) {
                const std::string name = CaptureTool(palette, tool);
                index->AddTool(name, tool, *Image_Buffer->Picture()->Bitmap());
            }
        }
        // The IDE's palette as it was: its page, and its tool or its selector.
        ShowIdePage(tabs, shownPage);
        if (selected == -1)
            host::ClickPaletteSelector(palette);
        else
            host::SelectPaletteTool(palette, selected);
    }
    FToolIndex = std::move(index);
    AddLogItem("End Tool Capture");
}

void TVornPalette::ShowResults(const std::vector<int32_t>& tools) {
    Panel_Buttons->Hide();
    if (!FShowingResults) {
        for (vcl::TSpeedButton* button : FButtonArray->Items)
            button->Hide();
        FShowingResults = true;
    }
    FResultArray->Clear();
    for (int32_t i : tools) {
        const TToolIndex::TTool& tool = FToolIndex->Tool(i);
        auto* button = static_cast<TToolResultButton*>(
            AddToolButton(*FResultArray, *tool.Picture, tool.Index, tool.Name));
        button->SetPageIndex(tool.Page);
        button->SetPage(FToolIndex->PageCaption(tool.Page));
        button->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) {
            BtnResultHint(s, sh, x, y);
        };
        button->OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x,
                                   int y) { BtnResultMouseUp(s, b, sh, x, y); };
    }
    LayOutGrid(*FResultArray);
    StatusBar_Vorn->SetSimpleText(IdleStatusText());
}

void TVornPalette::DropResults() {
    FResultArray->Clear();
    FShowingResults = false;
}

void TVornPalette::HideResults() {
    if (!FShowingResults) return;
    Panel_Buttons->Hide();
    DropResults();
    const int32_t page = host::ShownPage();
    if (page == FGridPage) {
        for (vcl::TSpeedButton* button : FButtonArray->Items)
            button->Show();
    } else if (FToolIndex) {
        // A result chosen on another page took the IDE's palette there: its grid comes from
        // the captured tools, so the chosen tool stays selected.
        FButtonArray->Clear();
        for (int32_t i : FToolIndex->PageTools(page)) {
            const TToolIndex::TTool& tool = FToolIndex->Tool(i);
            AddToolButton(*FButtonArray, *tool.Picture, tool.Index, tool.Name);
        }
        FGridPage = page;
    } else {
        BuildButtons();
        return;
    }
    LayOutGrid(*FButtonArray);
    StatusBar_Vorn->SetSimpleText(CreditText());
}

void TVornPalette::ShowResultPage(int32_t page) {
    ComboBox_Tabs->SetItemIndex(page);
    if (host::ShownPage() != page) SetTab(page);
}

void TVornPalette::BtnResultMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button,
                                    vcl::TShiftState Shift, int X, int Y) {
    // The capture has the IDE's palette on another page meanwhile.
    if (FCapturing) return;
    ShowResultPage(static_cast<TToolResultButton*>(Sender)->PageIndex());
    BtnMouseUp(Sender, Button, Shift, X, Y);
}

void TVornPalette::BtnResultHint(vcl::TObject* Sender, vcl::TShiftState, int, int) {
    const auto* button = static_cast<TToolResultButton*>(Sender);
    StatusBar_Vorn->SetSimpleText(" " + button->Hint() + " - " + button->Page());
}

} // namespace vorn
