/*
 * Reads and edits INI files through calls that reach the lines by two virtual functions, ReadLines
 * and EditLines. TIniFile loads the file for each of them and saves it only when the edit reports
 * a change; TMemIniFile works on lines in memory until UpdateFile. Both save through SaveFile,
 * which writes a temporary file beside the target and renames it into place. Calls that fill a
 * list gather their data first and touch the list afterwards.
 */
#include "IniFiles.h"

#include "Published.h"
#include "StringList.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vcl {

namespace {

// Call it right after the failure, as a later library call may change errno.
std::string Reason() { return std::strerror(errno); }

// Replaces the items with the text `compose` gives for each element, as one change. A text
// composed goes into one buffer that the list copies, so an item costs the list's copy alone.
template <class TElement, class TCompose>
void Fill(TStrings* strings, const std::vector<TElement>& elements, TCompose compose) {
    strings->BeginUpdate();
    strings->Clear();
    std::string buffer;
    for (const TElement& element : elements)
        strings->Add(compose(element, buffer));
    strings->EndUpdate();
}

void Fill(TStrings* strings, const std::vector<std::string>& items) {
    Fill(strings, items,
         [](const std::string& item, std::string&) -> const std::string& { return item; });
}

// The mode a new file gets: what the process's umask leaves of rw-rw-rw-.
mode_t NewFileMode() {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        // One write may take fewer bytes than asked, so the loop goes on from `done`; a call
        // interrupted by a signal is repeated.
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The path a chain of symbolic links leads to (the path itself when it is no link), whether
// or not a file is there yet.
std::string LinkTarget(std::string path) {
    // The limit ends a chain of links that runs in a circle; SaveFile's stat then reports the
    // error.
    for (int hop = 0; hop < 40; ++hop) {
        char buffer[4096];
        const ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
        // A failed readlink marks the end of the chain: the path is no link, or nothing is there
        // yet. A result that fills the buffer may be cut short and is not followed.
        if (n < 0 || static_cast<size_t>(n) >= sizeof buffer) return path;
        std::string next(buffer, static_cast<size_t>(n));
        // A relative target counts from the link's own directory: /etc/app.ini leading to
        // conf/app.ini gives /etc/conf/app.ini.
        path = next.front() == PathDelim ? next : ExtractFilePath(path) + next;
    }
    return path;
}

} // namespace

const TClassInfo& TCustomIniFile::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCustomIniFile>("TCustomIniFile").Build();
    return info;
}

const TClassInfo& TIniFile::StaticClass() {
    static const TClassInfo info = TClassBuilder<TIniFile>("TIniFile").Build();
    return info;
}

const TClassInfo& TMemIniFile::StaticClass() {
    static const TClassInfo info = TClassBuilder<TMemIniFile>("TMemIniFile").Build();
    return info;
}

std::string TCustomIniFile::ReadString(const std::string& section, const std::string& ident,
                                       const std::string& def) const {
    std::string value = def;
    ReadLines([&](const TIniLines& lines) { value = lines.Read(section, ident).value_or(def); });
    return value;
}

void TCustomIniFile::WriteString(const std::string& section, const std::string& ident,
                                 const std::string& value) {
    // Tested before EditLines, so a rejected write changes neither the lines nor the file.
    if (!TIniLines::CanHold(section, ident) || value.find_first_of("\r\n") != value.npos)
        throw EIniFileException("Unable to write to " + FFileName + ": invalid section \"" +
                                section + "\" or key \"" + ident + "\"");
    EditLines([&](TIniLines& lines) { return lines.Write(section, ident, value); });
}

void TCustomIniFile::ReadEntries(const std::string& section, const TEntriesReader& read) const {
    // Copied out of the lines first: `read` fills a list whose handlers may edit this file.
    std::vector<std::pair<std::string, std::string>> copies;
    ReadLines([&](const TIniLines& lines) {
        for (const TIniLines::TEntry& entry : lines.Entries(section))
            copies.emplace_back(entry.Key, entry.Value);
    });
    // The views are made only once `copies` is complete, because a vector that grows moves its
    // strings and would leave earlier views dangling.
    std::vector<TIniLines::TEntry> entries;
    entries.reserve(copies.size());
    for (const auto& [key, value] : copies)
        entries.push_back({key, value});
    read(entries);
}

void TCustomIniFile::ReadSection(const std::string& section, TStrings* strings) const {
    ReadEntries(section, [&](const std::vector<TIniLines::TEntry>& entries) {
        Fill(strings, entries,
             [](const TIniLines::TEntry& entry, std::string& item) -> const std::string& {
                 return item.assign(entry.Key);
             });
    });
}

void TCustomIniFile::ReadSectionValues(const std::string& section, TStrings* strings) const {
    ReadEntries(section, [&](const std::vector<TIniLines::TEntry>& entries) {
        Fill(strings, entries,
             [](const TIniLines::TEntry& entry, std::string& item) -> const std::string& {
                 return item.assign(entry.Key).append("=").append(entry.Value);
             });
    });
}

void TCustomIniFile::ReadSections(TStrings* strings) const {
    std::vector<std::string> names;
    ReadLines([&](const TIniLines& lines) { names = lines.Sections(); });
    Fill(strings, names);
}

void TCustomIniFile::EraseSection(const std::string& section) {
    EditLines([&](TIniLines& lines) { return lines.EraseSection(section); });
}

void TCustomIniFile::DeleteKey(const std::string& section, const std::string& ident) {
    EditLines([&](TIniLines& lines) { return lines.DeleteKey(section, ident); });
}

bool TCustomIniFile::SectionExists(const std::string& section) const {
    bool exists = false;
    ReadLines([&](const TIniLines& lines) { exists = lines.SectionExists(section); });
    return exists;
}

bool TCustomIniFile::ValueExists(const std::string& section, const std::string& ident) const {
    bool exists = false;
    ReadLines([&](const TIniLines& lines) { exists = lines.Read(section, ident).has_value(); });
    return exists;
}

int32_t TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident,
                                    int32_t def) const {
    int64_t value = StrToIntDef(ReadString(section, ident, ""), def);
    // A number outside 32 bits is not wrapped: 3000000000 yields `def`.
    return (value < INT32_MIN || value > INT32_MAX) ? def : static_cast<int32_t>(value);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident,
                                  int32_t value) {
    WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident,
                              bool def) const {
    std::optional<std::string> value;
    // Reads the optional itself and not through ReadString, so a missing key can be told from a
    // value that is no integer. "2" gives true, "yes" gives false, whatever `def` is.
    ReadLines([&](const TIniLines& lines) { value = lines.Read(section, ident); });
    return value ? StrToIntDef(*value, 0) != 0 : def;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

std::string TCustomIniFile::LoadBytes() const {
    try {
        return ReadFileBytes(FFileName).value_or("");
    } catch (const EReadError& e) {
        throw EIniFileException(e.Message());
    }
}

void TCustomIniFile::SaveFile(const TIniLines& lines) const {
    auto fail = [&](const std::string& reason) {
        return EIniFileException("Unable to write to " + FFileName + ": " + reason);
    };
    // A link stays a link: the file it leads to is the one replaced.
    const std::string target = LinkTarget(FFileName);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) throw fail(Reason()); // a chain of links that never ends
    // Renaming over a device or a pipe would put a plain file in its place.
    if (exists && !S_ISREG(st.st_mode)) throw fail("not a regular file");
    // Read-only as the user made it, whoever runs the program.
    if (exists && ((st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0))
        throw fail("the file is read-only");
    const std::string bytes = lines.Bytes();
    // It lies in the target's directory because rename cannot cross file systems. For settings.ini
    // the name is .settings.ini. and six characters that mkstemp fills in.
    std::string temp = ExtractFilePath(target) + "." + ExtractFileName(target) + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) throw fail(Reason());
    // mkstemp creates the file for its owner alone, so the final mode has to be set explicitly.
    mode_t mode = exists ? (st.st_mode & 07777) : NewFileMode();
    // The data is flushed to disk before the rename, so that a crash does not leave the target's
    // name on a file whose contents never arrived.
    bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    // Taken before close, which may overwrite errno. The descriptor is closed in either case, but
    // a close error counts only if nothing failed earlier.
    std::string reason = written ? "" : Reason();
    if (close(fd) != 0 && written) {
        written = false;
        reason = Reason();
    }
    if (written && rename(temp.c_str(), target.c_str()) != 0) {
        written = false;
        reason = Reason();
    }
    if (!written) {
        unlink(temp.c_str());
        throw fail(reason);
    }
}

void TIniFile::ReadLines(const TReader& read) const { read(LoadFile()); }

void TIniFile::ReadEntries(const std::string& section, const TEntriesReader& read) const {
    // The entries view these bytes, so `bytes` must live until `read` returns, and `read` must not
    // keep the entries.
    const std::string bytes = LoadBytes();
    read(TIniLines::Entries(bytes, section));
}

void TIniFile::EditLines(const TEditor& edit) {
    TIniLines lines = LoadFile();
    if (edit(lines)) SaveFile(lines);
}

TMemIniFile::TMemIniFile(std::string fileName)
    : TCustomIniFile(std::move(fileName)), FLines(LoadFile()) {}

void TMemIniFile::GetStrings(TStrings* strings) const { Fill(strings, FLines.Texts()); }

// Changes only the lines in memory; the file follows at UpdateFile.
void TMemIniFile::SetStrings(const TStrings* strings) {
    std::vector<std::string> texts;
    for (int i = 0; i < strings->Count(); ++i)
        texts.push_back(strings->Strings(i));
    FLines.SetTexts(texts);
}

} // namespace vcl
