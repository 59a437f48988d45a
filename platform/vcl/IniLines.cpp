/*
 * Splits INI text into lines grouped by section and answers reads and edits from them. Bytes pass
 * through ForEachLine into Append, which opens a section at a header line and adds other lines to
 * the last one; Bytes() joins them again. SectionName and EntryOf decide what a line is, and are
 * run again on the stored text wherever its parts are needed. The two indexes hold positions, not
 * pointers, so an edit that moves sections or lines must renew the index concerned.
 */
#include "IniLines.h"

#include "SysUtils.h"

#include <algorithm>
#include <utility>

namespace vcl {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The name of a section header line ("[name]"), or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view text) {
    std::string_view t = TrimView(text);
    if (t.empty() || t.front() != '[') return std::nullopt;
    size_t close = t.find(']');
    // Without a closing bracket the rest of the line is the name. For "[ab] x" close is 3, so two
    // characters from position 1 give "ab"; what follows the bracket is ignored.
    return TrimView(t.substr(1, close == std::string_view::npos ? close : close - 1));
}

struct TEntryParts {
    std::string_view Key, Value;
    size_t ValueStart; // after the equals sign and the blanks that follow it
};

// A line holding an equals sign that is no header and no comment is an entry.
std::optional<TEntryParts> EntryOf(std::string_view text) {
    std::string_view t = TrimView(text);
    if (t.empty() || t.front() == '[' || t.front() == ';') return std::nullopt;
    // Searched in the untrimmed text, so that eq and ValueStart are offsets into the stored line,
    // which Write cuts there. An empty key passes: "=x" is an entry.
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view value = TrimView(text.substr(eq + 1));
    // For "Size = 10" eq is 5 and the value starts at 7. An empty value has no first character to
    // measure from, so the place after the equals sign serves.
    size_t valueStart = value.empty() ? eq + 1 : static_cast<size_t>(value.data() - text.data());
    return TEntryParts{TrimView(text.substr(0, eq)), value, valueStart};
}

// Calls `line(text, eol)` for each line of `bytes` (a byte order mark set aside first): a line
// ends at CR LF, LF or CR, and the last one may have no line end.
template <class TLineVisitor> void ForEachLine(std::string_view bytes, TLineVisitor&& line) {
    if (bytes.starts_with(Utf8Bom)) bytes.remove_prefix(Utf8Bom.size());
    const auto isEol = [](char c) { return c == '\r' || c == '\n'; };
    for (auto pos = bytes.begin(); pos != bytes.end();) {
        const auto end = std::find_if(pos, bytes.end(), isEol);
        const std::string_view text(pos, end);
        if (end == bytes.end()) {
            line(text, std::string_view());
            break;
        }
        const size_t eolSize = *end == '\r' && end + 1 != bytes.end() && end[1] == '\n' ? 2 : 1;
        line(text, std::string_view(end, end + eolSize));
        pos = end + eolSize;
    }
}

std::string Folded(std::string_view name) { return LowerCase(name); }

bool Breaks(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

} // namespace

// Section 0 exists from the start, so Append can use FSections.back() and named sections begin at
// 1. The name index never holds 0, so entries ahead of the first header cannot be reached by name.
TIniLines::TIniLines() : FSections(1) {}

TIniLines::TIniLines(std::string_view bytes) : TIniLines() {
    if (bytes.starts_with(Utf8Bom)) FBom = Utf8Bom;
    ForEachLine(bytes, [this](std::string_view text, std::string_view eol) {
        if (!eol.empty() && !FEolSeen) {
            FEol = eol;
            FEolSeen = true;
        }
        Append({std::string(text), std::string(eol)});
    });
}

void TIniLines::Append(TLine line) {
    if (auto name = SectionName(line.Text)) {
        // The size before emplace_back is the position the new section gets. try_emplace leaves an
        // earlier section of that name in place.
        FSectionIndex.try_emplace(Folded(*name), FSections.size());
        TSection& section = FSections.emplace_back();
        section.Lines.push_back(std::move(line));
        section.EntryEnd = 1;
        return;
    }
    TSection& section = FSections.back();
    // Worked out before the line is added: after a header and a comment the size is 2, so an entry
    // sets EntryEnd to 3.
    if (EntryOf(line.Text)) section.EntryEnd = section.Lines.size() + 1;
    section.Lines.push_back(std::move(line));
}

void TIniLines::IndexSections() {
    FSectionIndex.clear();
    for (size_t i = 1; i < FSections.size(); ++i)
        FSectionIndex.try_emplace(Folded(*SectionName(FSections[i].Lines.front().Text)), i);
}

const std::unordered_map<std::string, size_t>& TIniLines::KeysOf(const TSection& section) {
    if (!section.Indexed) {
        for (size_t i = 0; i < section.Lines.size(); ++i)
            if (auto entry = EntryOf(section.Lines[i].Text))
                section.Keys.try_emplace(Folded(entry->Key), i);
        section.Indexed = true;
    }
    return section.Keys;
}

std::string TIniLines::Bytes() const {
    size_t size = FBom.size();
    for (const TSection& section : FSections)
        for (const TLine& line : section.Lines)
            size += line.Text.size() + line.Eol.size() + 1;
    std::string bytes;
    bytes.reserve(size);
    bytes += FBom;
    for (const TSection& section : FSections) {
        for (const TLine& line : section.Lines) {
            // Deleting k from "[s]\rk=1\n\n" leaves "[s]\r" followed by a line that is only "\n".
            // The extra LF makes "[s]\r\n\n", which still reads back as two lines.
            if (line.Text.empty() && line.Eol.starts_with('\n') && bytes.ends_with('\r'))
                bytes += '\n';
            bytes.append(line.Text).append(line.Eol);
        }
    }
    return bytes;
}

std::vector<std::string> TIniLines::Texts() const {
    std::vector<std::string> texts;
    for (const TSection& section : FSections)
        for (const TLine& line : section.Lines)
            texts.push_back(line.Text);
    return texts;
}

void TIniLines::SetTexts(const std::vector<std::string>& texts) {
    FSections.assign(1, TSection{});
    FSectionIndex.clear();
    for (const std::string& text : texts)
        Append({text, FEol});
}

// Empty names pass, since "[]" and "=v" read back as an empty section name and an empty key.
bool TIniLines::CanHold(std::string_view section, std::string_view key) {
    if (Breaks(section) || section.find(']') != section.npos || TrimView(section) != section)
        return false;
    return !Breaks(key) && key.find('=') == key.npos && TrimView(key) == key &&
           !key.starts_with(';') && !key.starts_with('[');
}

const TIniLines::TSection* TIniLines::FindSection(std::string_view section) const {
    auto found = FSectionIndex.find(Folded(section));
    return found == FSectionIndex.end() ? nullptr : &FSections[found->second];
}

TIniLines::TSection* TIniLines::FindSection(std::string_view section) {
    return const_cast<TSection*>(std::as_const(*this).FindSection(section));
}

bool TIniLines::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

std::optional<std::string> TIniLines::Read(std::string_view section, std::string_view key) const {
    const TSection* found = FindSection(section);
    if (!found) return std::nullopt;
    const auto& keys = KeysOf(*found);
    auto entry = keys.find(Folded(key));
    if (entry == keys.end()) return std::nullopt;
    // The index holds only lines that EntryOf accepted, so the result is there. "key=" gives an
    // empty string, not nullopt.
    return std::string(EntryOf(found->Lines[entry->second].Text)->Value);
}

std::vector<TIniLines::TEntry> TIniLines::Entries(std::string_view section) const {
    std::vector<TEntry> entries;
    const TSection* found = FindSection(section);
    if (!found) return entries;
    for (const TLine& line : found->Lines)
        if (auto entry = EntryOf(line.Text)) entries.push_back({entry->Key, entry->Value});
    return entries;
}

std::vector<TIniLines::TEntry> TIniLines::Entries(std::string_view bytes,
                                                  std::string_view section) {
    std::vector<TEntry> entries;
    // Where the lines are: before the first header of that name, in it, or past it (where
    // nothing more counts, as only the first section of a name does).
    enum class TPlace { Before, In, Past } place = TPlace::Before;
    ForEachLine(bytes, [&](std::string_view text, std::string_view) {
        if (place == TPlace::Past) return;
        if (auto name = SectionName(text)) {
            if (place == TPlace::In)
                place = TPlace::Past;
            else if (SameText(*name, section))
                place = TPlace::In;
        } else if (place == TPlace::In) {
            if (auto entry = EntryOf(text)) entries.push_back({entry->Key, entry->Value});
        }
    });
    return entries;
}

std::vector<std::string> TIniLines::Sections() const {
    std::vector<std::string> names;
    for (size_t i = 1; i < FSections.size(); ++i) {
        std::string_view name = *SectionName(FSections[i].Lines.front().Text);
        // A later section of the same name differs from the indexed position and is left out, so
        // the first spelling is listed.
        if (FSectionIndex.at(Folded(name)) == i) names.emplace_back(name);
    }
    return names;
}

void TIniLines::InsertLine(TSection& section, size_t index, std::string text) {
    // The section must be an element of FSections, as its address is compared. Empty sections are
    // passed over because Write calls this on one it has just added. In "[a]\nk=1" the last line
    // gets its "\n" first, or the new text would join it.
    if (&section == &FSections.back() && index == section.Lines.size()) {
        // The new line goes last: the line before it, if it was last, gets a line end.
        for (auto s = FSections.rbegin(); s != FSections.rend(); ++s) {
            if (s->Lines.empty()) continue;
            if (s->Lines.back().Eol.empty()) s->Lines.back().Eol = FEol;
            break;
        }
    }
    section.Lines.insert(section.Lines.begin() + static_cast<std::ptrdiff_t>(index),
                         {std::move(text), FEol});
}

bool TIniLines::Write(std::string_view section, std::string_view key, std::string_view value) {
    if (!CanHold(section, key) || Breaks(value)) return false;
    std::string entry = std::string(key) + "=" + std::string(value);
    TSection* found = FindSection(section);
    if (!found) {
        // The position is taken before emplace_back, which may move all sections: pointers into
        // FSections from before it do not survive.
        FSectionIndex.emplace(Folded(section), FSections.size());
        TSection& added = FSections.emplace_back();
        InsertLine(added, 0, "[" + std::string(section) + "]");
        InsertLine(added, 1, std::move(entry));
        added.EntryEnd = 2;
        return true;
    }
    const auto& keys = KeysOf(*found);
    auto line = keys.find(Folded(key));
    if (line != keys.end()) {
        // With "Size = 10 " and the value 20, the first 7 characters stay and the line becomes
        // "Size = 20". It keeps its position, so the key index still holds.
        std::string& text = found->Lines[line->second].Text;
        // The key and its spacing stay as they stand; the old value and what trails it go.
        std::string replaced = text.substr(0, EntryOf(text)->ValueStart) + std::string(value);
        if (replaced == text) return false;
        text = std::move(replaced);
        return true;
    }
    // Lines after the last entry are blanks or comments, which have no place in the index.
    InsertLine(*found, found->EntryEnd, std::move(entry));
    // EntryEnd is the new entry's line, and one past it after the increment. Indexed lines all lie
    // below it, so none shift: with header, entry and blank it is 2, and the blank moves to 3.
    found->Keys.emplace(Folded(key), found->EntryEnd++);
    return true;
}

bool TIniLines::EraseSection(std::string_view section) {
    const std::string name = Folded(section);
    const auto before = FSections.size();
    auto named = [&](const TSection& s) {
        auto header = s.Lines.empty() ? std::nullopt : SectionName(s.Lines.front().Text);
        return header && Folded(*header) == name;
    };
    FSections.erase(std::remove_if(FSections.begin() + 1, FSections.end(), named), FSections.end());
    if (FSections.size() == before) return false;
    // Sections behind an erased one have moved down, so their indexed positions no longer hold.
    IndexSections();
    return true;
}

bool TIniLines::DeleteKey(std::string_view section, std::string_view key) {
    TSection* found = FindSection(section);
    if (!found) return false;
    auto isKey = [&](const TLine& line) {
        auto entry = EntryOf(line.Text);
        return entry && SameText(entry->Key, key);
    };
    auto& lines = found->Lines;
    const auto before = lines.size();
    lines.erase(std::remove_if(lines.begin(), lines.end(), isKey), lines.end());
    if (lines.size() == before) return false;
    // The last entry may be gone, so its end is sought from the bottom: header, entry and comment
    // left give 3, and the comment lowers it to 2.
    found->EntryEnd = lines.size();
    while (found->EntryEnd > 1 && !EntryOf(lines[found->EntryEnd - 1].Text))
        --found->EntryEnd; // the header stays before it
    // Line positions have shifted. Resetting the flag alone would not do, because KeysOf fills
    // with try_emplace, which keeps an old position.
    found->Keys.clear();
    found->Indexed = false;
    return true;
}

} // namespace vcl
