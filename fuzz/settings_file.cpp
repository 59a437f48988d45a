// The settings file on any file: "PAGE\nPAGE...\0FILE", the palette's page captions and the
// file on disk. The page menu and the configuration dialog give each page the same group;
// closing the dialog with OK, with nothing changed, writes back the groups and page groups it
// read, and a second such close changes no byte; the palette window, freed afterwards, writes
// back the flags it read at its start; and every other entry reads as before.
#include "FuzzCheck.h"
#include "ScratchFile.h"

#include "IniFiles.h"
#include "StringList.h"
#include "palette/Unit_PageGroups.h"
#include "settings/Vorn_SettingsFile.h"

#include <algorithm>
#include <iterator>

namespace {

using vorn::settings::CanKeyPage;

const std::string& SettingsPath() {
    static const std::string path = fuzz::ScratchPath("vorn.ini");
    return path;
}

std::string FileBytes() { return fuzz::ReadBytes(SettingsPath()); }

// What the configuration dialog shows: the group names, and the group of each page that the
// file can key (empty for the others).
struct TShown {
    std::vector<std::string> Groups;
    std::vector<std::string> PageGroups;
};

TShown DialogShow(const vcl::TStrings& pages) {
    const vcl::TMemIniFile ini(SettingsPath());
    vcl::TStringList groups;
    vorn::settings::ReadGroupNames(ini, groups);
    TShown shown{fuzz::Items(groups), {}};
    for (int i = 0; i < pages.Count(); ++i)
        shown.PageGroups.push_back(
            CanKeyPage(pages[i]) ? vorn::settings::ReadPageGroup(ini, pages[i]) : std::string());
    return shown;
}

void DialogOk(const vcl::TStrings& pages, const TShown& shown) {
    vcl::TMemIniFile ini(SettingsPath());
    vcl::TStringList groups;
    for (const std::string& group : shown.Groups)
        groups.Add(group);
    vorn::settings::WriteGroupNames(ini, groups);
    for (int i = 0; i < pages.Count(); ++i)
        if (CanKeyPage(pages[i]))
            vorn::settings::WritePageGroup(ini, pages[i], shown.PageGroups[i]);
    ini.UpdateFile();
}

// The palette window's flags, as it reads them when it starts and writes them when it is freed.
constexpr const char* FlagKeys[] = {vorn::settings::HideComboKey, vorn::settings::HideHintsKey,
                                    vorn::settings::DebuggingKey, vorn::settings::ShowSearchKey};
using TFlags = std::vector<bool>;

TFlags WindowStart() {
    const vcl::TIniFile ini(SettingsPath());
    TFlags flags;
    for (const char* key : FlagKeys)
        flags.push_back(vorn::settings::ReadFlag(ini, key));
    return flags;
}

void WindowFree(const TFlags& flags) {
    vcl::TIniFile ini(SettingsPath());
    for (size_t i = 0; i + 1 < std::size(FlagKeys); ++i)
        vorn::settings::WriteFlag(ini, FlagKeys[i], flags[i]);
    vorn::settings::WriteOptInFlag(ini, vorn::settings::ShowSearchKey, flags.back());
}

// Whether the dialog or the window writes the entry: the group names, a flag, or the group of
// one of the pages.
bool Written(const vcl::TStrings& pages, std::string_view section, std::string_view key) {
    if (vcl::SameText(section, "HEADER"))
        return vcl::SameText(key, "Groups") ||
               std::any_of(std::begin(FlagKeys), std::end(FlagKeys),
                           [&](const char* flag) { return vcl::SameText(key, flag); });
    if (!vcl::SameText(section, "GROUP")) return false;
    for (int i = 0; i < pages.Count(); ++i)
        if (CanKeyPage(pages[i]) && vcl::SameText(pages[i], key)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    const size_t cut = input.find('\0');
    if (cut == input.npos) return 0;
    const fuzz::TScratchScope scratch;
    vcl::TStringList pages;
    if (cut > 0)
        for (std::string_view page : fuzz::Split(input.substr(0, cut), '\n'))
            pages.Add(std::string(page));
    const std::string_view file = input.substr(cut + 1);
    fuzz::WriteBytes(SettingsPath(), file);

    const TFlags flags = WindowStart();
    const TShown shown = DialogShow(pages);
    vcl::TStringList entries;
    vorn::settings::ReadPageGroups(vcl::TIniFile(SettingsPath()), entries);
    const std::vector<std::string_view> menu = vorn::PageGroups(pages, entries);
    for (int i = 0; i < pages.Count(); ++i)
        if (CanKeyPage(pages[i]))
            fuzz::Require(menu[i] == shown.PageGroups[i],
                          "the page menu and the dialog give a page the same group");

    DialogOk(pages, shown);
    const TShown reread = DialogShow(pages);
    fuzz::Require(reread.Groups == shown.Groups, "the group names read back");
    fuzz::Require(reread.PageGroups == shown.PageGroups, "the page groups read back");
    const std::string once = FileBytes();
    DialogOk(pages, reread);
    fuzz::Require(FileBytes() == once, "a second close with nothing changed changes no byte");

    WindowFree(flags);
    fuzz::Require(WindowStart() == flags, "the flags read back");
    const TShown last = DialogShow(pages);
    fuzz::Require(last.Groups == shown.Groups && last.PageGroups == shown.PageGroups,
                  "the window's flags leave the groups as they were");
    const vcl::TIniLines before(file), after(FileBytes());
    for (const std::string& section : before.Sections())
        for (const auto& entry : before.Entries(section))
            if (!Written(pages, section, entry.Key))
                fuzz::Require(after.Read(section, entry.Key) == before.Read(section, entry.Key),
                              "every other entry reads as before");
    return 0;
}
