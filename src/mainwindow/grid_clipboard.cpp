#include "mainwindow/grid_clipboard.h"

#include "mainwindow/clipboard_text.h"
#include "mainwindow/toolkit_grid_cells.h"

#include <wx/clipbrd.h>
#include <wx/grid.h>

void copy_grid_selection_to_clipboard(wxGrid& grid)
{
    const t_toolkit_grid_cells cells(grid);
    const std::string text =
        selected_cells_text(cells, [&grid](int row, int column) { return grid.IsInSelection(row, column); });
    wxClipboardLocker lock;
    if (!lock)
        return;
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
}

void paste_clipboard_into_grid(wxGrid& grid)
{
    wxTextDataObject data;
    {
        wxClipboardLocker lock;
        if (!lock)
            return;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
            wxTheClipboard->GetData(data);
    }
    t_toolkit_grid_cells cells(grid);
    paste_cells_text(cells, grid.GetGridCursorRow() < 0 ? 0 : grid.GetGridCursorRow(),
                     grid.GetGridCursorCol() < 0 ? 0 : grid.GetGridCursorCol(), data.GetText().utf8_string());
    grid.ForceRefresh();
}

void set_grid_row_colour(wxGrid& grid, int row, const wxColour& colour)
{
    for (int column = 0; column < grid.GetNumberCols(); ++column)
        grid.SetCellBackgroundColour(row, column, colour);
}
