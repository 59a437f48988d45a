// The palettes shipped with the IDE, chosen by name: the default installation, a small one for
// quick tries and a large one for trying a palette window at scale.
#pragma once

#include "ide/PaletteFile.h"

#include <string_view>
#include <vector>

namespace ide {

struct TShippedPalette {
    const char* Name;
    const char* Description;
    const std::vector<TPalettePage>& (*Pages)();
};

// In the order `--palette list` shows them, the default first.
const std::vector<TShippedPalette>& ShippedPalettes();
// The shipped palette of that name, or nullptr.
const TShippedPalette* FindShippedPalette(std::string_view name);

// The pages of a default installation, Standard first with the frame tool.
const std::vector<TPalettePage>& DefaultPalette();

} // namespace ide
