#include "palette/Unit_PageGroups.h"

#include "StringList.h"
#include "SysUtils.h"

#include <cstdint>

namespace vorn {

namespace {

// FNV-1a of the text with its ASCII letters folded, so that captions equal without regard to
// case hash alike.
uint32_t FoldedHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// The page captions in one open-addressed array: the table stays a few bytes a page, and the
// entries, which may be many more than the pages, are read once in file order. Pages whose
// captions are equal share the slot of the first of them and are chained from it.
class TPageTable {
public:
    explicit TPageTable(const vcl::TStrings& pages)
        : FPages(pages), FNextAlike(static_cast<size_t>(pages.Count()), NoPage),
          FAssigned(static_cast<size_t>(pages.Count())) {
        size_t capacity = 2;
        while (capacity < 2 * static_cast<size_t>(pages.Count()))
            capacity *= 2;
        FSlots.resize(capacity);
        for (int32_t page = 0; page < pages.Count(); ++page) {
            const std::string& caption = pages.Strings(page);
            const uint32_t hash = FoldedHash(caption);
            TSlot& slot = Find(caption, hash);
            if (slot.Page == NoPage) {
                slot = {hash, page};
            } else {
                FNextAlike[static_cast<size_t>(page)] = FNextAlike[static_cast<size_t>(slot.Page)];
                FNextAlike[static_cast<size_t>(slot.Page)] = page;
            }
        }
    }

    // Gives `group` to the pages of that caption unless an earlier entry gave them one.
    void Assign(std::string_view caption, std::string_view group,
                std::vector<std::string_view>& groups) {
        const int32_t first = Find(caption, FoldedHash(caption)).Page;
        if (first == NoPage || FAssigned[static_cast<size_t>(first)]) return;
        FAssigned[static_cast<size_t>(first)] = true;
        for (int32_t page = first; page != NoPage; page = FNextAlike[static_cast<size_t>(page)])
            groups[static_cast<size_t>(page)] = group;
    }

private:
    static constexpr int32_t NoPage = -1;
    // Eight bytes, so that the slots of 100,000 pages stay within a cache of a few megabytes.
    struct TSlot {
        uint32_t Hash = 0;
        int32_t Page = NoPage; // the first page of the caption
    };

    // The caption's slot, or the free slot where it would go.
    TSlot& Find(std::string_view caption, uint32_t hash) {
        const size_t mask = FSlots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            TSlot& slot = FSlots[i];
            if (slot.Page == NoPage) return slot;
            if (slot.Hash == hash && vcl::SameText(FPages.Strings(slot.Page), caption)) return slot;
        }
    }

    const vcl::TStrings& FPages;
    std::vector<TSlot> FSlots;
    std::vector<int32_t> FNextAlike; // the next page of the same caption
    std::vector<bool> FAssigned;     // by first page: an entry gave the caption its group
};

} // namespace

std::vector<std::string_view> PageGroups(const vcl::TStrings& pages, const vcl::TStrings& entries) {
    std::vector<std::string_view> groups(static_cast<size_t>(pages.Count()));
    TPageTable table(pages);
    for (int i = 0; i < entries.Count(); ++i) {
        // As Names and ValueFromIndex split an entry, without copying either part.
        const std::string_view entry = entries.Strings(i);
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos)
            table.Assign({}, {}, groups);
        else
            table.Assign(entry.substr(0, equals), entry.substr(equals + 1), groups);
    }
    return groups;
}

} // namespace vorn
