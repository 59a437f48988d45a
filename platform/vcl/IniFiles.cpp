#include "IniFiles.h"

#include "Published.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

namespace {

// Closes a descriptor on every path.
struct TFd {
    int Fd;
    ~TFd() {
        if (Fd >= 0) close(Fd);
    }
};

std::string Reason() { return std::strerror(errno); }

void Fill(TStrings* strings, const std::vector<std::string>& items) {
    strings->BeginUpdate();
    strings->Clear();
    for (const std::string& item : items)
        strings->Add(item);
    strings->EndUpdate();
}

// The mode a new file gets: what the process's umask leaves of rw-rw-rw-.
mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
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
    auto breaks = [](const std::string& s) { return s.find_first_of("\r\n") != s.npos; };
    if (breaks(section) || breaks(ident) || breaks(value) || ident.find('=') != ident.npos ||
        section.find(']') != section.npos)
        throw EIniFileException("Unable to write to " + FFileName + ": invalid section \"" +
                                section + "\" or key \"" + ident + "\"");
    EditLines([&](TIniLines& lines) { return lines.Write(section, ident, value); });
}

void TCustomIniFile::ReadSection(const std::string& section, TStrings* strings) const {
    std::vector<std::string> keys;
    ReadLines([&](const TIniLines& lines) {
        for (const TIniLines::TEntry& entry : lines.Entries(section))
            keys.push_back(entry.Key);
    });
    Fill(strings, keys);
}

void TCustomIniFile::ReadSectionValues(const std::string& section, TStrings* strings) const {
    std::vector<std::string> items;
    ReadLines([&](const TIniLines& lines) {
        for (const TIniLines::TEntry& entry : lines.Entries(section))
            items.push_back(entry.Key + "=" + entry.Value);
    });
    Fill(strings, items);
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
    return (value < INT32_MIN || value > INT32_MAX) ? def : static_cast<int32_t>(value);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident,
                                  int32_t value) {
    WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident,
                              bool def) const {
    std::optional<std::string> value;
    ReadLines([&](const TIniLines& lines) { value = lines.Read(section, ident); });
    return value ? StrToIntDef(*value, 0) != 0 : def;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

TIniLines TCustomIniFile::LoadFile() const {
    TFd file{open(FFileName.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.Fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return TIniLines();
    struct stat st {};
    if (file.Fd < 0 || fstat(file.Fd, &st) != 0)
        throw EIniFileException("Unable to read " + FFileName + ": " + Reason());
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = read(file.Fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw EIniFileException("Unable to read " + FFileName + ": " + Reason());
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return TIniLines(bytes);
}

void TCustomIniFile::SaveFile(const TIniLines& lines) const {
    const std::string bytes = lines.Bytes();
    std::string temp = ExtractFilePath(FFileName) + "." + ExtractFileName(FFileName) + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) throw EIniFileException("Unable to write to " + FFileName + ": " + Reason());
    struct stat st {};
    mode_t mode = stat(FFileName.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
    bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    std::string reason = written ? "" : Reason();
    if (close(fd) != 0 && written) {
        written = false;
        reason = Reason();
    }
    if (written && rename(temp.c_str(), FFileName.c_str()) != 0) {
        written = false;
        reason = Reason();
    }
    if (!written) {
        unlink(temp.c_str());
        throw EIniFileException("Unable to write to " + FFileName + ": " + reason);
    }
}

void TIniFile::ReadLines(const TReader& read) const { read(LoadFile()); }

void TIniFile::EditLines(const TEditor& edit) {
    TIniLines lines = LoadFile();
    if (edit(lines)) SaveFile(lines);
}

TMemIniFile::TMemIniFile(std::string fileName)
    : TCustomIniFile(std::move(fileName)), FLines(LoadFile()) {}

void TMemIniFile::GetStrings(TStrings* strings) const { Fill(strings, FLines.Texts()); }

void TMemIniFile::SetStrings(const TStrings* strings) {
    std::vector<std::string> texts;
    for (int i = 0; i < strings->Count(); ++i)
        texts.push_back(strings->Strings(i));
    FLines.SetTexts(texts);
}

} // namespace vcl
