// The group of each page of the page list, from the settings file's page-to-group entries.
#pragma once

#include <string_view>
#include <vector>

namespace vcl {
class TStrings;
}

namespace vorn {

// For each of `pages`, the value of the first of the "caption=group" `entries` whose caption
// is the page's without regard to case, or an empty view when no entry names the page. The
// views are into `entries`, which must outlive them.
std::vector<std::string_view> PageGroups(const vcl::TStrings& pages, const vcl::TStrings& entries);

} // namespace vorn
