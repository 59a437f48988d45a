// The settings object with the window's flags, and the flags applied to the window's
// layout.
#include "palette/Form_VornPalette.h"
#include "Application.h"
#include "IniFiles.h"
#include "Published.h"
#include "settings/Vorn_SettingsFile.h"

namespace vorn {

namespace {
// The flags' fields beside their keys, in the order they are read and written.
struct TFlagField {
    const char* Key;
    bool TAppSettings::*Field;
};
constexpr TFlagField FlagFields[] = {{settings::HideComboKey, &TAppSettings::HideCombo},
                                     {settings::HideHintsKey, &TAppSettings::HideHints},
                                     {settings::DebuggingKey, &TAppSettings::Debugging}};
// Between the search box and the grid.
constexpr int SearchGap = 3;
} // namespace

const vcl::TClassInfo& TAppSettings::StaticClass() {
    static const vcl::TClassInfo info = vcl::TClassBuilder<TAppSettings>("TAppSettings").Build();
    return info;
}

TAppSettings::TAppSettings() { LoadSettings(); }

TAppSettings::~TAppSettings() {
    // A destructor cannot pass an error on: a file that cannot be written is reported as the
    // application reports an error that escaped a handler, and the window is freed all the same.
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        vcl::Application->HandleException(error);
    }
}

void TAppSettings::LoadSettings() {
    const std::string path = settings::FilePath();
    if (!vcl::FileExists(path)) return;
    const vcl::TIniFile ini(path);
    for (const TFlagField& flag : FlagFields)
        this->*flag.Field = settings::ReadFlag(ini, flag.Key);
    ShowSearch = settings::ReadFlag(ini, settings::ShowSearchKey);
}

void TAppSettings::SaveSettings() {
    vcl::TIniFile ini(settings::FilePath());
    for (const TFlagField& flag : FlagFields)
        settings::WriteFlag(ini, flag.Key, this->*flag.Field);
    settings::WriteOptInFlag(ini, settings::ShowSearchKey, ShowSearch);
}

void TVornPalette::UpdateSelfGUI() {
    if (FSettings->ShowSearch) {
        // Under the toolbar and the page list, or in the page list's place without it.
        Edit_Search->SetTop(FSettings->HideCombo ? ComboBox_Tabs->Top() : Image_Buffer->Top());
        Panel_Top->SetHeight(Edit_Search->Top() + Edit_Search->Height() + SearchGap);
    } else {
        Panel_Top->SetHeight(FSettings->HideCombo ? ComboBox_Tabs->Top() - 1 : Image_Buffer->Top());
        Edit_Search->SetText("");
    }
    Edit_Search->SetVisible(FSettings->ShowSearch);
    Panel_Buttons->SetShowHint(!FSettings->HideHints);
}

} // namespace vorn
