// Tool selection: presses in the window become selections in the IDE's palette.
#include "palette/Form_VornPalette.h"
#include "host/Vorn_IdeHost.h"

namespace vorn {

// Turns presses into palette selections through SetTool, where -1 stands for the selector and
// another value is passed on as a tool index. A pressed tool button is first copied into
// SpeedButton_LastComponent, picture and Tag, and the selection is made from that copy, so that a
// repeat click or the refresh timer can make it again. FToolLocked decides whether the timer
// reselects the tool after a drop.
void TVornPalette::SetTool(int32_t index) {
    vcl::TComponent* palette = host::Palette();
    if (!palette) return;
    if (index == -1) {
        if (!host::ClickPaletteSelector(palette)) return;
        AddLogItem("Selecting Delphi Selector");
    } else {
        host::SelectPaletteTool(palette, index);
        AddLogItem("Selecting Tool Index: ", std::to_string(index));
    }
}

void TVornPalette::BtnMouseUp(vcl::TObject* Sender, vcl::TMouseButton, vcl::TShiftState Shift, int,
                              int) {
    auto* button = static_cast<vcl::TSpeedButton*>(Sender);
    // A press without Shift also ends an earlier lock.
    FToolLocked = Shift.Contains(vcl::ssShift);
    SpeedButton_LastComponent->Glyph()->Assign(button->Glyph());
    SpeedButton_LastComponent->SetTag(button->Tag());
    SpeedButton_LastComponent->SetDown(true);
    Image_Lock->SetVisible(FToolLocked);
    SetTool(SpeedButton_LastComponent->Tag());
}

void TVornPalette::BtnHint(vcl::TObject* Sender, vcl::TShiftState, int, int) {
    StatusBar_Vorn->SetSimpleText(" " + static_cast<vcl::TControl*>(Sender)->Hint());
}

void TVornPalette::Panel_ButtonsMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
    StatusBar_Vorn->SetSimpleText(IdleStatusText());
}

void TVornPalette::SpeedButton_SelectorClick(vcl::TObject*) {
    AddLogItem("Selector Selected");
    SetTool(-1);
    SpeedButton_Selector->SetDown(true);
    // With the lock gone, the next drop leads back to the selector instead of the last tool.
    FToolLocked = false;
    Image_Lock->SetVisible(false);
}

void TVornPalette::SpeedButton_LastComponentClick(vcl::TObject*) {
    SpeedButton_LastComponent->SetDown(true);
    SetTool(SpeedButton_LastComponent->Tag());
}

void TVornPalette::SpeedButton_TreeClick(vcl::TObject*) {
    const vcl::TPoint corner = SpeedButton_Tree->ClientToScreen({0, SpeedButton_Tree->Height()});
    PopupMenu_Pages->Popup(corner.X, corner.Y);
}

} // namespace vorn
