#include "mainwindow/toolkit_grid_cells.h"

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/settings.h>

#include <algorithm>

bool t_toolkit_grid_cells::inside(int row, int column) const
{
    return row >= 0 && column >= 0 && row < grid.GetNumberRows() && column < grid.GetNumberCols();
}

int t_toolkit_grid_cells::row_count() const
{
    return grid.GetNumberRows();
}

int t_toolkit_grid_cells::column_count() const
{
    return grid.GetNumberCols();
}

bool t_toolkit_grid_cells::column_shown(int column) const
{
    // The columns menu hides a column by giving it no width.
    return column >= 0 && column < grid.GetNumberCols() && grid.GetColSize(column) > 0;
}

std::string t_toolkit_grid_cells::text(int row, int column) const
{
    if (!inside(row, column) || !grid.GetTable())
        return std::string();
    return grid.GetTable()->GetValue(row, column).utf8_string();
}

void t_toolkit_grid_cells::set_text(int row, int column, const std::string& text)
{
    if (inside(row, column))
        grid.SetCellValue(row, column, wxString::FromUTF8(text));
}

void t_toolkit_grid_cells::append_rows(int count)
{
    if (count > 0)
        grid.AppendRows(count);
}

int32_t t_toolkit_grid_cells::background(int row, int column) const
{
    if (!inside(row, column))
        return white_colour;
    return static_cast<int32_t>(grid.GetCellBackgroundColour(row, column).GetRGB());
}

void t_toolkit_grid_cells::set_background(int row, int column, int32_t colour)
{
    if (!inside(row, column))
        return;
    wxColour background;
    background.SetRGB(static_cast<wxUint32>(colour) & 0xFFFFFF);
    // Through the table: the grid's own setter can reach the merged copy it
    // cached when the cell was last read, and the cell would keep its colour.
    wxGridCellAttr* attribute = grid.GetTable()->GetAttr(row, column, wxGridCellAttr::Cell);
    if (!attribute)
        attribute = new wxGridCellAttr;
    attribute->SetBackgroundColour(background);
    grid.SetAttr(row, column, attribute);
}

void t_toolkit_grid_cells::set_row_used_look(int row, bool used, int except)
{
    if (row < 0 || row >= grid.GetNumberRows())
        return;
    const wxColour colour = wxSystemSettings::GetColour(used ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
    for (int column = 0; column < grid.GetNumberCols(); ++column)
        if (column != except)
            grid.SetCellTextColour(row, column, colour);
}

void fit_rows_to_font(wxGrid& grid)
{
    wxClientDC dc(grid.GetGridWindow());
    dc.SetFont(grid.GetDefaultCellFont());
    int height = dc.GetTextExtent("Ag").y;
    dc.SetFont(grid.GetLabelFont());
    height = std::max(height, dc.GetTextExtent("0").y);
    // The margin the toolkit adds above and below a row's text when it sizes
    // a row to its cells.
    const int margin = 6;
    grid.SetDefaultRowSize(std::max(height + margin, grid.GetRowMinimalAcceptableHeight()), true);
}
