// Palette descriptions made up for the benchmarks.
#pragma once

#include <string>

namespace bench {

// `pages` pages "Page P", each of `tools` tools "TToolPxI".
std::string PagesOfTools(int pages, int tools);

} // namespace bench
