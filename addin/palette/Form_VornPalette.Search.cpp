// The tool search: a part of a tool's name typed into the search box finds the tool on any
// page. The tools of all pages are captured once through the IDE's palette, as the grid
// captures one page's, each into a result button made then; a key stroke filters them and
// shows the matching buttons without asking the IDE anything.
#include "palette/Form_VornPalette.h"
#include "host/Vorn_IdeHost.h"
#include "palette/ScopeExit.h"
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
    return FShowingResults && FResults.empty() ? NoMatchText : CreditText();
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
        if (FShowingResults && !FResults.empty())
            BtnResultMouseUp(FResultArray->Items[static_cast<size_t>(FResults.front())],
                             vcl::mbLeft, Shift, 0, 0);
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
    FResults = FToolIndex->Matches(text);
    AddLogItem("Search: ", text, " (", std::to_string(FResults.size()), " tools)");
    ShowResults();
}

void TVornPalette::CaptureTools() {
    AddLogItem("Begin Tool Capture");
    auto index = std::make_unique<TToolIndex>();
    vcl::TTabControl* tabs = host::PageTabs();
    vcl::TComponent* palette = host::Palette();
    if (tabs && palette) {
        const TScopedFlag capturing(FCapturing);
        FResults.clear();
        FResultArray->Clear();
        // Hidden while the buttons are made, as during a build, and shown again on every way out.
        Panel_Buttons->Hide();
        TScopeExit showPanel([this] { Panel_Buttons->Show(); });
        const int32_t shownPage = tabs->TabIndex();
        const int32_t selected = host::SelectedPaletteIndex(palette);
        for (int32_t page = 0; page < tabs->Tabs()->Count(); ++page) {
            const std::string caption = tabs->Tabs()->Strings(page);
            index->AddPage(caption);
            ShowIdePage(tabs, page);
            const int32_t toolCount = host::PaletteToolCount(palette);
            for (int32_t tool = 0; tool < toolCount; ++tool) {
                const std::string name = CaptureTool(palette, tool);
                index->AddTool(name, tool);
                AddResultButton(name, tool, page, caption);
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

const TVornPalette::TToolButtonHandlers TVornPalette::ResultButtonHandlers = {
    &TVornPalette::BtnResultHint, &TVornPalette::BtnResultMouseUp};

void TVornPalette::AddResultButton(const std::string& toolName, int32_t tool, int32_t page,
                                   const std::string& pageCaption) {
    auto* button = static_cast<TToolResultButton*>(AddToolButton(
        *FResultArray, *Image_Buffer->Picture()->Bitmap(), tool, toolName, ResultButtonHandlers));
    button->Hide();
    button->SetPageIndex(page);
    button->SetPage(pageCaption);
}

void TVornPalette::ShowResults() {
    Panel_Buttons->Hide();
    if (!FShowingResults) {
        FButtonArray->ShowOnly({});
        FShowingResults = true;
    }
    FResultArray->ShowOnly(FResults);
    LayOutGrid(*FResultArray);
    StatusBar_Vorn->SetSimpleText(IdleStatusText());
}

void TVornPalette::DropResults() {
    FResultArray->ShowOnly({});
    FResults.clear();
    FShowingResults = false;
}

void TVornPalette::HideResults() {
    if (!FShowingResults) return;
    Panel_Buttons->Hide();
    DropResults();
    const int32_t page = host::ShownPage();
    if (page == FGridPage) {
        FButtonArray->ShowAll();
    } else if (FToolIndex) {
        // A result chosen on another page took the IDE's palette there: its grid comes from
        // the captured tools, so the chosen tool stays selected.
        FButtonArray->Clear();
        for (int32_t i : FToolIndex->PageTools(page)) {
            const TToolIndex::TTool& tool = FToolIndex->Tool(i);
            const vcl::TSpeedButton& result = *FResultArray->Items[static_cast<size_t>(i)];
            AddToolButton(*FButtonArray, *result.Glyph(), tool.Index, tool.Name);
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
