// Rows onto printed pages: the header on every page, at least one row per
// page, a row ending exactly at the usable height stays.

#include "printing/grid_pagination.h"

#include <gtest/gtest.h>

TEST(grid_pagination, rows_onto_pages)
{
    struct t_case
    {
        const char* what;
        std::vector<int32_t> heights;
        int32_t header;
        double usable;
        // Row indices count from 0 and both ends are inclusive. A last row of -1 with a first row
        // of 0 stands for a page without rows.
        std::vector<std::vector<int32_t>> pages; // first, last, content height
    };
    // Content height includes the header: 20 + 50 + 51 = 121 exceeds 120, so the second row moves
    // on and its page holds 20 + 51 = 71. The row of 500 exceeds any page, yet is placed whole,
    // giving 520.
    const t_case cases[] = {
        {"no rows: the header alone", {}, 25, 1000, {{0, -1, 25}}},
        {"all on one page", {20, 20, 20}, 25, 1000, {{0, 2, 85}}},
        {"a row ending exactly at the usable height stays", {50, 50}, 20, 120, {{0, 1, 120}}},
        {"one unit more opens a page", {50, 51}, 20, 120, {{0, 0, 70}, {1, 1, 71}}},
        {"a row taller than a page gets one to itself",
         {10, 500, 10},
         20,
         100,
         {{0, 0, 30}, {1, 1, 520}, {2, 2, 30}}},
        {"header repeated on every page",
         {40, 40, 40, 40, 40},
         20,
         100,
         {{0, 1, 100}, {2, 3, 100}, {4, 4, 60}}},
    };
    for (const t_case& c : cases)
    {
        const std::vector<t_grid_page> pages = paginate_grid_rows(c.heights, c.header, c.usable);
        // Must stop on a mismatch, because the loop indexes the expected pages by the actual
        // count.
        ASSERT_EQ(pages.size(), c.pages.size()) << c.what;
        for (std::size_t i = 0; i < pages.size(); ++i)
        {
            EXPECT_EQ(pages[i].first_row, c.pages[i][0]) << c.what << ", page " << i + 1;
            EXPECT_EQ(pages[i].last_row, c.pages[i][1]) << c.what << ", page " << i + 1;
            EXPECT_EQ(pages[i].content_height, c.pages[i][2]) << c.what << ", page " << i + 1;
        }
    }
}
