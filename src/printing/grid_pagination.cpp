/*
 * Splits grid rows into printed pages in one pass, closing the current page when the next row
 * would overrun it.
 */
#include "printing/grid_pagination.h"

std::vector<t_grid_page> paginate_grid_rows(const std::vector<int32_t>& row_heights, int32_t header_height,
                                            double usable_height)
{
    std::vector<t_grid_page> pages;
    if (row_heights.empty())
    {
        pages.push_back({0, -1, header_height});
        return pages;
    }
    t_grid_page page{0, -1, header_height};
    for (std::size_t i = 0; i < row_heights.size(); ++i)
    {
        const int32_t row = static_cast<int32_t>(i);
        const bool page_empty = page.last_row < page.first_row;
        // With header 20, usable height 80 and three rows of 30, rows 0 and 1 fill page one to
        // exactly 80, and row 2 starts page two.
        if (!page_empty && !(page.content_height + static_cast<double>(row_heights[i]) <= usable_height))
        {
            pages.push_back(page);
            page = t_grid_page{row, row - 1, header_height};
        }
        page.last_row = row;
        page.content_height += row_heights[i];
    }
    pages.push_back(page);
    return pages;
}
