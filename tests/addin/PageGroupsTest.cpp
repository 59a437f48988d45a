#include "palette/Unit_PageGroups.h"

#include "StringList.h"

#include <gtest/gtest.h>

using namespace vorn;

namespace {

vcl::TStringList List(std::initializer_list<const char*> items) {
    vcl::TStringList list;
    for (const char* item : items)
        list.Add(item);
    return list;
}

} // namespace

TEST(PageGroups, FirstEntryForACaptionWinsWithoutRegardToCaseForEveryPageOfIt) {
    const vcl::TStringList pages = List({"Standard", "Data", "STANDARD", "Win32", "", "Web"});
    const vcl::TStringList entries = List({
        "standard=Basics", // both pages of the caption
        "Standard=Later",  // too late
        "Missing=Nowhere", // names no page
        "Data=",           // an empty group wins as well
        "data=Late",
        "no equals sign", // as an entry of an empty caption and group
        "=Empty",
        "win32=a=b", // the group is all after the first equals sign
    });
    const std::vector<std::string_view> expected = {"Basics", "", "Basics", "a=b", "", ""};
    EXPECT_EQ(PageGroups(pages, entries), expected);
}

TEST(PageGroups, EveryPageOfACaptionAmongManyGetsItsGroup) {
    // Enough pages that captions share slots of the table and each caption has several pages.
    vcl::TStringList pages, entries;
    for (int i = 0; i < 1000; ++i) {
        pages.Add("Page " + std::to_string(i % 300));
        if (i % 2 == 0) entries.Add("PAGE " + std::to_string(i) + "=G" + std::to_string(i));
    }
    const std::vector<std::string_view> groups = PageGroups(pages, entries);
    for (int i = 0; i < 1000; ++i) {
        const int caption = i % 300;
        const std::string expected = caption % 2 == 0 ? "G" + std::to_string(caption) : "";
        EXPECT_EQ(groups[static_cast<size_t>(i)], expected) << i;
    }
}
