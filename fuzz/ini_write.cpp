// An INI write on any file: "SECTION\0KEY\0VALUE\0FILE". For any section and key the file can
// hold, the value reads back (without surrounding blanks) from the bytes written, every other
// key reads as before, and no other line changes; any other entry leaves the file as it was.
#include "FuzzCheck.h"

#include "IniLines.h"
#include "SysUtils.h"

namespace {

// `after` is `before` with one line changed, one inserted, or a header and its entry added
// at the end.
bool OnlyTheEntryChanged(const std::vector<std::string>& before,
                         const std::vector<std::string>& after) {
    size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same])
        ++same;
    const size_t extra = after.size() - before.size();
    if (after.size() < before.size() || extra > 2) return false;
    if (extra == 2) return same == before.size();
    const size_t skip = same + 1; // the line changed or inserted
    for (size_t i = skip; i < after.size(); ++i)
        if (after[i] != before[i - extra]) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string_view> parts = fuzz::Split(fuzz::Bytes(data, size), '\0');
    if (parts.size() < 4) return 0;
    const std::string_view section = parts[0], key = parts[1], value = parts[2];
    const std::string_view file =
        fuzz::Bytes(data, size).substr(section.size() + key.size() + value.size() + 3);

    const vcl::TIniLines before(file);
    vcl::TIniLines after = before;
    const bool written = after.Write(section, key, value);
    if (!vcl::TIniLines::CanHold(section, key) || value.find_first_of("\r\n") != value.npos) {
        fuzz::Require(!written && after.Bytes() == before.Bytes(),
                      "an entry the file cannot hold is not written");
        return 0;
    }
    const vcl::TIniLines reread(after.Bytes());

    fuzz::Require(reread.Texts() == after.Texts(), "the lines written read back as written");
    fuzz::Require(reread.Read(section, key) == vcl::Trim(value), "the value written reads back");
    fuzz::Require(OnlyTheEntryChanged(before.Texts(), after.Texts()),
                  "no line but the entry's changes");
    for (const std::string& s : before.Sections())
        for (const auto& entry : before.Entries(s))
            if (!(vcl::SameText(s, section) && vcl::SameText(entry.Key, key)))
                fuzz::Require(reread.Read(s, entry.Key) == before.Read(s, entry.Key),
                              "every other key reads as before");
    return 0;
}
