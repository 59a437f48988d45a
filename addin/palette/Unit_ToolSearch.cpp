/*
 * Stores the tools of all pages in one flat list and answers queries with positions in it, to be
 * passed to Tool(), not with a tool's index on its page.
 */
#include "palette/Unit_ToolSearch.h"

#include "Published.h"
#include "SysUtils.h"

namespace vorn {

void TToolIndex::AddPage(const std::string& caption) { FPages.push_back(caption); }

void TToolIndex::AddTool(const std::string& name, int32_t index) {
    // The tool joins the page added last, so AddPage must come first; without one, Page would be
    // -1.
    FTools.push_back({name, static_cast<int32_t>(FPages.size()) - 1, index});
    FFoldedNames.push_back(vcl::UpperCase(name));
}

// Empty text is found in every name, so it returns all tools.
std::vector<int32_t> TToolIndex::Matches(const std::string& text) const {
    const std::string folded = vcl::UpperCase(text);
    std::vector<int32_t> found;
    for (int32_t i = 0; i < Count(); ++i)
        if (FFoldedNames[static_cast<size_t>(i)].find(folded) != std::string::npos)
            found.push_back(i);
    return found;
}

std::vector<int32_t> TToolIndex::PageTools(int32_t page) const {
    std::vector<int32_t> tools;
    for (int32_t i = 0; i < Count(); ++i)
        if (Tool(i).Page == page) tools.push_back(i);
    return tools;
}

const vcl::TClassInfo& TToolResultButton::StaticClass() {
    using T = TToolResultButton;
    static const vcl::TClassInfo info =
        vcl::TClassBuilder<T>("TToolResultButton").Prop("Page", &T::Page).Build();
    return info;
}

} // namespace vorn
