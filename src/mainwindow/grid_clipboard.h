#pragma once
// Grid blocks to and from the system clipboard as tab-separated lines
// (clipboard_text.h), so that they travel between the grids and spreadsheets.

class wxGrid;
class wxColour;

// Nothing happens when the clipboard does not open.
void copy_grid_selection_to_clipboard(wxGrid& grid);
// From the cursor cell; the grid does not grow. Nothing happens when the
// clipboard does not open.
void paste_clipboard_into_grid(wxGrid& grid);
void set_grid_row_colour(wxGrid& grid, int row, const wxColour& colour);
