// The diagnostic log: the log box in the window and its mirror in the debug viewer.
#include "palette/Form_VornPalette.h"
#include "DbugIntf.h"

namespace vorn {

namespace {
// Sends each log line first to the debug viewer, marked with a prefix, and then to Memo_Log
// without it. The Debugging flag is tested by AddLogItem in the header, not by WriteLogLine.
constexpr const char* ViewerMarker = "[  QX  ]>>>>  ";
// The banner is 117 characters long: 1 + 52 + 11 + 52 + 1.
const std::string StartBanner =
    std::string(1, '<').append(52, '=').append(" Start Log ").append(52, '=').append(1, '>');
} // namespace

void TVornPalette::WriteLogLine(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    dbugintf::SendDebugEx(ViewerMarker + text, dbugintf::mtInformation);
    Memo_Log->Lines()->Add(text);
}

void TVornPalette::SetDebugState() {
    SpeedButton_ToggleLog->SetVisible(FSettings->Debugging);
    if (!FSettings->Debugging) return;
    Memo_Log->Lines()->Clear();
    AddLogItem(StartBanner);
}

void TVornPalette::SpeedButton_ToggleLogClick(vcl::TObject*) {
    AddLogItem("Toggle Log");
    const bool inView = SpeedButton_ToggleLog->Down();
    StatusBar_Vorn->SetVisible(!inView);
    // Height 0 folds the box away while its lines stay.
    Memo_Log->SetHeight(inView ? ScrollBox->Height() : 0);
}

} // namespace vorn
