// The text of an INI file as its lines, each with its own line end, so that an edit changes
// only the lines it means to and writes every other byte back as it was read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TIniLines {
public:
    struct TEntry {
        std::string Key;
        std::string Value;
    };

    TIniLines() = default;
    // Any bytes; a UTF-8 byte order mark is set aside and written back.
    explicit TIniLines(std::string_view bytes);
    std::string Bytes() const;

    // Lines as texts without their line ends (the byte order mark stays aside).
    std::vector<std::string> Texts() const;
    void SetTexts(const std::vector<std::string>& texts);

    // Names match without regard to case; the first of duplicate sections and keys counts.
    bool SectionExists(std::string_view section) const;
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::vector<TEntry> Entries(std::string_view section) const;
    // Every section name once, in file order.
    std::vector<std::string> Sections() const;

    // Each returns whether the text changed.
    bool Write(std::string_view section, std::string_view key, std::string_view value);
    // Removes every section of that name with all its lines.
    bool EraseSection(std::string_view section);
    // Removes every entry of that key from the section.
    bool DeleteKey(std::string_view section, std::string_view key);

private:
    struct TLine {
        std::string Text;
        std::string Eol; // "\r\n", "\n", "\r", or "" on a last line without line end
    };
    struct TRange {
        size_t Header, End; // the header line and one past the section's last line
    };

    std::optional<TRange> FindSection(std::string_view section) const;
    // The first entry of `key` within the section's lines, or npos.
    size_t FindKey(const TRange& range, std::string_view key) const;
    void InsertLine(size_t index, std::string text);

    std::string FBom;
    std::string FEol = "\r\n"; // the line end new lines get: the file's first one
    std::vector<TLine> FLines;
};

} // namespace vcl
