// INI files: TIniFile reads and writes the file at every call, TMemIniFile keeps it in memory
// until UpdateFile. Both follow the rules of TIniLines and write through one atomic writer.
#pragma once

#include "Classes.h"
#include "IniLines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vcl {

class TStrings;

class TCustomIniFile : public TObject {
    VCL_DECLARE_CLASS(TCustomIniFile, TObject)
public:
    explicit TCustomIniFile(std::string fileName) : FFileName(std::move(fileName)) {}
    const std::string& FileName() const { return FFileName; }

    // A missing key, section or file yields `def`; values come without surrounding blanks.
    virtual std::string ReadString(const std::string& section, const std::string& ident,
                                   const std::string& def) const;
    // EIniFileException for a section or key the file cannot hold (TIniLines::CanHold) or a
    // line end in the value: they would not read back.
    virtual void WriteString(const std::string& section, const std::string& ident,
                             const std::string& value);
    // Fill `strings` (cleared first): the section's keys, its "key=value" entries, the sections.
    virtual void ReadSection(const std::string& section, TStrings* strings) const;
    virtual void ReadSectionValues(const std::string& section, TStrings* strings) const;
    virtual void ReadSections(TStrings* strings) const;
    virtual void EraseSection(const std::string& section);
    virtual void DeleteKey(const std::string& section, const std::string& ident);
    virtual bool SectionExists(const std::string& section) const;
    virtual bool ValueExists(const std::string& section, const std::string& ident) const;

    // A value that is no 32-bit integer yields `def`.
    int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t def) const;
    void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
    // True for an integer other than 0, false for any other value; `def` for a missing key.
    bool ReadBool(const std::string& section, const std::string& ident, bool def) const;
    void WriteBool(const std::string& section, const std::string& ident, bool value);

protected:
    using TReader = std::function<void(const TIniLines&)>;
    using TEditor = std::function<bool(TIniLines&)>; // returns whether it changed the lines
    using TEntriesReader = std::function<void(const std::vector<TIniLines::TEntry>&)>;
    virtual void ReadLines(const TReader& read) const = 0;
    virtual void EditLines(const TEditor& edit) = 0;
    // Runs `read` on the section's entries in file order, once the file has been read, so that
    // a read that fails changes nothing. The entries view storage of their own, not the file's
    // lines, so `read` may edit the file.
    virtual void ReadEntries(const std::string& section, const TEntriesReader& read) const;

    // The whole file; a missing file is empty, an unreadable one EIniFileException.
    std::string LoadBytes() const;
    TIniLines LoadFile() const { return TIniLines(LoadBytes()); }
    // Replaces the file atomically, keeping its permissions; EIniFileException on failure,
    // with the old file left whole.
    void SaveFile(const TIniLines& lines) const;

private:
    std::string FFileName;
};

// Every call opens the file anew, so two objects on one file never undo each other's writes.
// Creating the object does not create the file; only a change does.
class TIniFile : public TCustomIniFile {
    VCL_DECLARE_CLASS(TIniFile, TCustomIniFile)
public:
    using TCustomIniFile::TCustomIniFile;

protected:
    void ReadLines(const TReader& read) const override;
    void EditLines(const TEditor& edit) override;
    // Straight from the file's bytes: a section read costs no lines kept for edits.
    void ReadEntries(const std::string& section, const TEntriesReader& read) const override;
};

// Reads the file once when created (a missing file: empty); UpdateFile writes it back.
class TMemIniFile : public TCustomIniFile {
    VCL_DECLARE_CLASS(TMemIniFile, TCustomIniFile)
public:
    explicit TMemIniFile(std::string fileName);
    void UpdateFile() const { SaveFile(FLines); }
    // The file's lines as texts, to read or to replace wholesale.
    void GetStrings(TStrings* strings) const;
    void SetStrings(const TStrings* strings);

protected:
    void ReadLines(const TReader& read) const override { read(FLines); }
    void EditLines(const TEditor& edit) override { edit(FLines); }

private:
    TIniLines FLines;
};

} // namespace vcl
