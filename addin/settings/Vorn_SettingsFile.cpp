/*
 * Maps each setting to a section and key of an ini object that the caller supplies; only FilePath
 * deals with where the file is.
 */
#include "settings/Vorn_SettingsFile.h"

#include "IniFiles.h"
#include "IniLines.h"
#include "StringList.h"
#include "SysUtils.h"
#include "host/Vorn_IdeHost.h"

namespace vorn::settings {

namespace {
constexpr const char* HeaderSection = "HEADER";
constexpr const char* GroupsKey = "Groups";
constexpr const char* GroupSection = "GROUP";
} // namespace

std::string FilePath() { return host::HostFolder() + vcl::PathDelim + "vorn.ini"; }

bool ReadFlag(const vcl::TCustomIniFile& ini, const std::string& key) {
    return ini.ReadBool(HeaderSection, key, false);
}

void WriteFlag(vcl::TCustomIniFile& ini, const std::string& key, bool value) {
    ini.WriteBool(HeaderSection, key, value);
}

void WriteOptInFlag(vcl::TCustomIniFile& ini, const std::string& key, bool value) {
    // Turning the flag off writes "0" only over an existing key; if the key is absent, nothing is
    // written and ReadFlag still gives false.
    if (value || ini.ValueExists(HeaderSection, key)) WriteFlag(ini, key, value);
}

void ReadGroupNames(const vcl::TCustomIniFile& ini, vcl::TStrings& names) {
    names.SetCommaText(ini.ReadString(HeaderSection, GroupsKey, ""));
}

void WriteGroupNames(vcl::TCustomIniFile& ini, const vcl::TStrings& names) {
    ini.WriteString(HeaderSection, GroupsKey, names.CommaText());
}

void ReadPageGroups(const vcl::TCustomIniFile& ini, vcl::TStrings& entries) {
    // Yields "caption=group" lines, the form PageGroups splits at the first equals sign.
    ini.ReadSectionValues(GroupSection, &entries);
}

// An absent key and an empty value both come back as an empty string, meaning no group.
std::string ReadPageGroup(const vcl::TCustomIniFile& ini, const std::string& page) {
    return ini.ReadString(GroupSection, page, "");
}

// Check the caption with CanKeyPage first, as this writes it unchecked.
void WritePageGroup(vcl::TCustomIniFile& ini, const std::string& page, const std::string& group) {
    ini.WriteString(GroupSection, page, group);
}

bool CanKeyPage(const std::string& page) { return vcl::TIniLines::CanHold(GroupSection, page); }

} // namespace vorn::settings
