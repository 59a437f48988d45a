#include "IniLines.h"

#include "SysUtils.h"

namespace vcl {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The name of a section header line ("[name]"), or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view text) {
    std::string_view t = TrimView(text);
    if (t.empty() || t.front() != '[') return std::nullopt;
    size_t close = t.find(']');
    return TrimView(t.substr(1, close == std::string_view::npos ? close : close - 1));
}

struct TEntryView {
    std::string_view Key, Value;
    size_t ValueStart; // after the equals sign and the blanks that follow it
};

// A line holding an equals sign that is no header and no comment is an entry.
std::optional<TEntryView> EntryOf(std::string_view text) {
    std::string_view t = TrimView(text);
    if (t.empty() || t.front() == '[' || t.front() == ';') return std::nullopt;
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view value = TrimView(text.substr(eq + 1));
    size_t valueStart = value.empty() ? eq + 1 : static_cast<size_t>(value.data() - text.data());
    return TEntryView{TrimView(text.substr(0, eq)), value, valueStart};
}

} // namespace

TIniLines::TIniLines(std::string_view bytes) {
    if (bytes.starts_with(Utf8Bom)) {
        FBom = Utf8Bom;
        bytes.remove_prefix(Utf8Bom.size());
    }
    bool eolSeen = false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            FLines.push_back({std::string(bytes.substr(pos)), ""});
            break;
        }
        size_t eolSize = bytes.substr(end, 2) == "\r\n" ? 2 : 1;
        FLines.push_back(
            {std::string(bytes.substr(pos, end - pos)), std::string(bytes.substr(end, eolSize))});
        if (!eolSeen) FEol = FLines.back().Eol;
        eolSeen = true;
        pos = end + eolSize;
    }
}

std::string TIniLines::Bytes() const {
    size_t size = FBom.size();
    for (const TLine& line : FLines)
        size += line.Text.size() + line.Eol.size();
    std::string bytes;
    bytes.reserve(size);
    bytes += FBom;
    for (const TLine& line : FLines)
        bytes.append(line.Text).append(line.Eol);
    return bytes;
}

std::vector<std::string> TIniLines::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(FLines.size());
    for (const TLine& line : FLines)
        texts.push_back(line.Text);
    return texts;
}

void TIniLines::SetTexts(const std::vector<std::string>& texts) {
    FLines.clear();
    for (const std::string& text : texts)
        FLines.push_back({text, FEol});
}

std::optional<TIniLines::TRange> TIniLines::FindSection(std::string_view section) const {
    for (size_t i = 0; i < FLines.size(); ++i) {
        auto name = SectionName(FLines[i].Text);
        if (!name || !SameText(*name, section)) continue;
        size_t end = i + 1;
        while (end < FLines.size() && !SectionName(FLines[end].Text))
            ++end;
        return TRange{i, end};
    }
    return std::nullopt;
}

size_t TIniLines::FindKey(const TRange& range, std::string_view key) const {
    for (size_t i = range.Header + 1; i < range.End; ++i) {
        auto entry = EntryOf(FLines[i].Text);
        if (entry && SameText(entry->Key, key)) return i;
    }
    return std::string::npos;
}

bool TIniLines::SectionExists(std::string_view section) const {
    return FindSection(section).has_value();
}

std::optional<std::string> TIniLines::Read(std::string_view section, std::string_view key) const {
    auto range = FindSection(section);
    if (!range) return std::nullopt;
    size_t index = FindKey(*range, key);
    if (index == std::string::npos) return std::nullopt;
    return std::string(EntryOf(FLines[index].Text)->Value);
}

std::vector<TIniLines::TEntry> TIniLines::Entries(std::string_view section) const {
    std::vector<TEntry> entries;
    auto range = FindSection(section);
    if (!range) return entries;
    for (size_t i = range->Header + 1; i < range->End; ++i) {
        if (auto entry = EntryOf(FLines[i].Text))
            entries.push_back({std::string(entry->Key), std::string(entry->Value)});
    }
    return entries;
}

std::vector<std::string> TIniLines::Sections() const {
    std::vector<std::string> names;
    for (const TLine& line : FLines) {
        auto name = SectionName(line.Text);
        if (!name) continue;
        bool known = false;
        for (const std::string& n : names)
            known = known || SameText(n, *name);
        if (!known) names.emplace_back(*name);
    }
    return names;
}

void TIniLines::InsertLine(size_t index, std::string text) {
    if (index == FLines.size() && !FLines.empty() && FLines.back().Eol.empty())
        FLines.back().Eol = FEol;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(index), {std::move(text), FEol});
}

bool TIniLines::Write(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    auto range = FindSection(section);
    if (!range) {
        InsertLine(FLines.size(), "[" + std::string(section) + "]");
        InsertLine(FLines.size(), std::move(entry));
        return true;
    }
    size_t index = FindKey(*range, key);
    if (index != std::string::npos) {
        std::string& text = FLines[index].Text;
        // The key and its spacing stay as they stand; the old value and what trails it go.
        std::string replaced = text.substr(0, EntryOf(text)->ValueStart) + std::string(value);
        if (replaced == text) return false;
        text = std::move(replaced);
        return true;
    }
    size_t after = range->Header + 1;
    for (size_t i = range->Header + 1; i < range->End; ++i)
        if (EntryOf(FLines[i].Text)) after = i + 1;
    InsertLine(after, std::move(entry));
    return true;
}

bool TIniLines::EraseSection(std::string_view section) {
    bool changed = false;
    while (auto range = FindSection(section)) {
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(range->Header),
                     FLines.begin() + static_cast<std::ptrdiff_t>(range->End));
        changed = true;
    }
    return changed;
}

bool TIniLines::DeleteKey(std::string_view section, std::string_view key) {
    auto range = FindSection(section);
    if (!range) return false;
    bool changed = false;
    for (size_t index; (index = FindKey(*range, key)) != std::string::npos; --range->End) {
        FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(index));
        changed = true;
    }
    return changed;
}

} // namespace vcl
