#pragma once
// Rows of grid texts written into and read from the real grids of GUI tests.

#include <wx/grid.h>

#include <string>
#include <vector>

using t_rows = std::vector<std::vector<std::string>>;

inline void set_rows(wxGrid* grid, int first_row, const t_rows& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid->SetCellValue(first_row + static_cast<int>(r), static_cast<int>(c),
                               wxString::FromUTF8(rows[r][c]));
}

// The first `columns` cells of the first `count` rows.
inline t_rows rows_of(wxGrid* grid, int count, int columns)
{
    t_rows rows;
    for (int r = 0; r < count; ++r)
    {
        rows.emplace_back();
        for (int c = 0; c < columns; ++c)
            rows.back().push_back(grid->GetCellValue(r, c).utf8_string());
    }
    return rows;
}

// Where a user's click on a cell lands on the screen: its centre.
inline wxPoint cell_centre_on_screen(wxGrid* grid, int row, int column)
{
    const wxRect cell = grid->CellToRect(row, column);
    return grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2)));
}
