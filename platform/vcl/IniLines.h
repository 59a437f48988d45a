// The text of an INI file as its lines, each with its own line end, so that an edit changes
// only the lines it means to and writes every other byte back as it was read. The lines are
// kept by section, each with an index of its keys, so that reading or writing one key takes
// the same time in a file of a million lines as in one of ten.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vcl {

class TIniLines {
public:
    // Views into the lines, or the bytes, the entry was read from.
    struct TEntry {
        std::string_view Key;
        std::string_view Value;
        bool operator==(const TEntry&) const = default;
    };

    TIniLines();
    // Any bytes; a UTF-8 byte order mark is set aside and written back.
    explicit TIniLines(std::string_view bytes);
    // Every line with the line end it was read with; a new line gets the file's first line end.
    // A line that ends in a lone CR before an empty line that starts with LF is written with
    // CR LF, so that the two do not read back as one line end.
    std::string Bytes() const;

    // Lines as texts without their line ends (the byte order mark stays aside).
    std::vector<std::string> Texts() const;
    void SetTexts(const std::vector<std::string>& texts);

    // Whether an entry of that key in a section of that name reads back as itself: no line end
    // in either, no closing bracket in the section, no equals sign in the key, no blanks at
    // either's ends, and a key that a reader cannot take for a comment or a header (';', '[').
    static bool CanHold(std::string_view section, std::string_view key);

    // Names match without regard to case; the first of duplicate sections and keys counts.
    bool SectionExists(std::string_view section) const;
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::vector<TEntry> Entries(std::string_view section) const;
    // The entries that TIniLines(bytes).Entries(section) lists, read straight from the bytes
    // without keeping their lines: for a reader that asks once.
    static std::vector<TEntry> Entries(std::string_view bytes, std::string_view section);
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
    // A header line and the lines up to the next one; the first section of the file holds the
    // lines before the first header and has no header.
    struct TSection {
        std::vector<TLine> Lines;
        size_t EntryEnd = 0; // one past the last entry line, or past the header
        // Each key, folded to lower case, with the line of its first entry: made at the first
        // lookup, so that reading a file costs no index of the sections nobody asks about.
        mutable std::unordered_map<std::string, size_t> Keys;
        mutable bool Indexed = false;
    };

    // Adds a line read from the file (or set as text) at the end.
    void Append(TLine line);
    void IndexSections();
    static const std::unordered_map<std::string, size_t>& KeysOf(const TSection& section);
    TSection* FindSection(std::string_view section);
    const TSection* FindSection(std::string_view section) const;
    // Inserts a new line into the section, giving the file's last line a line end first when
    // the new one goes after it.
    void InsertLine(TSection& section, size_t index, std::string text);

    std::string FBom;
    std::string FEol = "\r\n"; // the line end new lines get: the file's first one
    bool FEolSeen = false;
    std::vector<TSection> FSections;
    // Each section name, folded to lower case, with its first section.
    std::unordered_map<std::string, size_t> FSectionIndex;
};

} // namespace vcl
