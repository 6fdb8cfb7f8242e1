#pragma once
// Rows of grid texts written into and read from the real grids of GUI tests.

#include "app/gui_program.h"

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/uiaction.h>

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

// A user's click on the cell, which makes it the cursor: a click on the
// cursor cell would open its editor, so the cursor is moved off it first.
inline void click_cell(wxGrid* grid, int row, int column)
{
    if (grid->GetGridCursorRow() == row && grid->GetGridCursorCol() == column)
        grid->SetGridCursor(row + 1 < grid->GetNumberRows() ? row + 1 : row - 1, column);
    grid->MakeCellVisible(row, column);
    settle_windows();
    wxUIActionSimulator user;
    user.MouseMove(cell_centre_on_screen(grid, row, column));
    user.MouseClick();
    settle_windows();
    ASSERT_EQ(grid->GetGridCursorRow(), row);
    ASSERT_EQ(grid->GetGridCursorCol(), column);
}

// Keys typed into a cell as a user types them, through the X server: a click
// on the cell, the text, then Return.
inline void type_into_cell(wxGrid* grid, int row, int column, const std::string& text)
{
    click_cell(grid, row, column);
    wxUIActionSimulator user;
    user.Text(text.c_str());
    settle_windows();
    user.Char(WXK_RETURN);
    settle_windows();
}
