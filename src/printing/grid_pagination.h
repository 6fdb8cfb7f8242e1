#pragma once
// Which grid rows go on which printed page. The page count and the pages'
// contents come from this one rule, so they always agree.

#include <cstdint>
#include <vector>

struct t_grid_page
{
    int32_t first_row = 0;
    // first_row - 1 on the page of a grid without rows to print.
    int32_t last_row = -1;
    // The header plus the printed heights of the page's rows.
    int32_t content_height = 0;
};

// Rows 0 .. heights.size() - 1 with their printed heights: every page begins
// with the header; a row goes on the current page when the page holds no row
// yet or when it ends within the usable height, so every page holds at least
// one row and a row taller than a page gets one to itself. Without rows, one
// page with the header alone.
std::vector<t_grid_page> paginate_grid_rows(const std::vector<int32_t>& row_heights, int32_t header_height,
                                            double usable_height);
