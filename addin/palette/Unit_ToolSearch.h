// The tool search: every tool of every page of the IDE's palette, captured once, filtered by a
// part of the tool's name; and the button that shows one result.
#pragma once

#include "Buttons.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// The tools of all pages, in the IDE's page order and then tool order.
class TToolIndex {
public:
    struct TTool {
        std::string Name;
        int32_t Page;  // the page index, from 0
        int32_t Index; // the tool's index on its page
    };

    // Pages are added in order; their tools follow each, in order.
    void AddPage(const std::string& caption);
    void AddTool(const std::string& name, int32_t index);

    int32_t Count() const { return static_cast<int32_t>(FTools.size()); }
    const TTool& Tool(int32_t i) const { return FTools[static_cast<size_t>(i)]; }
    const std::string& PageCaption(int32_t page) const { return FPages[static_cast<size_t>(page)]; }
    // The tools whose name contains `text` without regard to case, in index order.
    std::vector<int32_t> Matches(const std::string& text) const;
    // The tools of one page, in their order.
    std::vector<int32_t> PageTools(int32_t page) const;

private:
    std::vector<std::string> FPages;
    std::vector<TTool> FTools;
    std::vector<std::string> FFoldedNames; // the names upper-cased, beside FTools
};

// A button of the search's results: a grid button that also knows its tool's page.
class TToolResultButton : public vcl::TSpeedButton {
    VCL_DECLARE_CLASS(TToolResultButton, vcl::TSpeedButton)
public:
    using TSpeedButton::TSpeedButton;

    int32_t PageIndex() const { return FPageIndex; }
    void SetPageIndex(int32_t index) { FPageIndex = index; }
    const std::string& Page() const { return FPage; }
    void SetPage(const std::string& page) { FPage = page; }

private:
    int32_t FPageIndex = -1;
    std::string FPage;
};

} // namespace vorn
