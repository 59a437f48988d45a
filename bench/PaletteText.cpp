#include "PaletteText.h"

namespace bench {

// Texts are appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal joined to
// a temporary string.
std::string PagesOfTools(int pages, int tools) {
    std::string text;
    for (int page = 0; page < pages; ++page) {
        text.append("[Page ").append(std::to_string(page)).append("]\n");
        for (int i = 0; i < tools; ++i)
            text.append("TTool")
                .append(std::to_string(page))
                .append("x")
                .append(std::to_string(i))
                .append("\n");
    }
    return text;
}

} // namespace bench
