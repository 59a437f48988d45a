// The settings file "vorn.ini" in the folder of the IDE's executable: its path, its sections and
// keys, and how each entry is read and written. The palette window keeps its flags here and the
// configuration dialog the groups; each reads and writes only its own entries.
#pragma once

#include <string>

namespace vcl {
class TCustomIniFile;
class TStrings;
} // namespace vcl

namespace vorn::settings {

// The file's path, composed anew at every call.
std::string FilePath();

// The palette window's flags in section HEADER: false unless the file holds a non-zero number,
// written as "1" or "0".
inline constexpr const char* HideComboKey = "HideCombo";
inline constexpr const char* HideHintsKey = "HideHints";
inline constexpr const char* DebuggingKey = "Debugging";
bool ReadFlag(const vcl::TCustomIniFile& ini, const std::string& key);
void WriteFlag(vcl::TCustomIniFile& ini, const std::string& key, bool value);
// The opt-in tool search box: read as the flags above, but written only when on or when the
// file holds it already, so that a file which never had it on keeps its three flags alone.
inline constexpr const char* ShowSearchKey = "ShowSearch";
void WriteOptInFlag(vcl::TCustomIniFile& ini, const std::string& key, bool value);

// The group names the configuration dialog offers (HEADER, Groups: comma text).
void ReadGroupNames(const vcl::TCustomIniFile& ini, vcl::TStrings& names);
void WriteGroupNames(vcl::TCustomIniFile& ini, const vcl::TStrings& names);

// The page-to-group table in section GROUP: one key per page caption, its group as the value
// (empty: no group).
void ReadPageGroups(const vcl::TCustomIniFile& ini, vcl::TStrings& entries);
std::string ReadPageGroup(const vcl::TCustomIniFile& ini, const std::string& page);
void WritePageGroup(vcl::TCustomIniFile& ini, const std::string& page, const std::string& group);
// Whether the file can hold the page's caption as a key that reads back as the caption: one
// with blanks at its ends, a leading ';' or '[', or an equals sign cannot be.
bool CanKeyPage(const std::string& page);

} // namespace vorn::settings
