// The settings object with the window's three flags, the settings file path, and the flags
// applied to the window's layout.
#include "Application.h"
#include "IniFiles.h"
#include "Published.h"
#include "host/Vorn_IdeHost.h"
#include "palette/Form_VornPalette.h"

namespace vorn {

namespace {
constexpr const char* HeaderSection = "HEADER";
} // namespace

std::string SettingsFilePath() { return host::HostFolder() + vcl::PathDelim + "vorn.ini"; }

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
    } catch (const vcl::Exception& error) {
        vcl::Application->HandleException(error);
    }
}

void TAppSettings::LoadSettings() {
    const std::string path = SettingsFilePath();
    if (!vcl::FileExists(path)) return;
    vcl::TIniFile ini(path);
    HideCombo = ini.ReadBool(HeaderSection, "HideCombo", false);
    HideHints = ini.ReadBool(HeaderSection, "HideHints", false);
    Debugging = ini.ReadBool(HeaderSection, "Debugging", false);
}

void TAppSettings::SaveSettings() {
    vcl::TIniFile ini(SettingsFilePath());
    ini.WriteBool(HeaderSection, "HideCombo", HideCombo);
    ini.WriteBool(HeaderSection, "HideHints", HideHints);
    ini.WriteBool(HeaderSection, "Debugging", Debugging);
}

void TVornPalette::UpdateSelfGUI() {
    Panel_Top->SetHeight(FSettings->HideCombo ? ComboBox_Tabs->Top() - 1 : Image_Buffer->Top());
    Panel_Buttons->SetShowHint(!FSettings->HideHints);
}

} // namespace vorn
