/*
 * Checks that a tool index finds tools by a part of their name and leads from a tool to its page
 * and back.
 */
#include "palette/Unit_ToolSearch.h"

#include <gtest/gtest.h>

using namespace vorn;

TEST(ToolIndex, MatchesAPartOfTheNameWithoutRegardToCaseInPageThenToolOrder) {
    TToolIndex index;
    index.AddPage("Standard");
    index.AddTool("TEdit", 0);
    index.AddTool("TButton", 1);
    index.AddPage("Additional");
    index.AddTool("TMaskEdit", 0);
    // Tool numbers run on across pages, so TMaskEdit, first on its page, is 2.
    EXPECT_EQ(index.Matches("EDIT"), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(index.Matches("tb"), (std::vector<int32_t>{1}));
    EXPECT_EQ(index.Matches("Grid"), (std::vector<int32_t>{}));
    EXPECT_EQ(index.Tool(2).Page, 1);
    EXPECT_EQ(index.PageCaption(index.Tool(2).Page), "Additional");
    EXPECT_EQ(index.PageTools(0), (std::vector<int32_t>{0, 1}));
}
