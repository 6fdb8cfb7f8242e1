#pragma once
// Grid blocks to and from the system clipboard as tab-separated lines
// (clipboard_text.h), so that they travel between the grids and spreadsheets.

#include <functional>

class wxGrid;
class wxColour;

// Nothing happens when the clipboard does not open.
void copy_grid_selection_to_clipboard(wxGrid& grid);
// From the cursor cell. Lines below the last row first get rows of their own
// through `append_rows` (given how many), as a grid's new rows are made;
// gives the cells left out right of the last column (blank ones aside).
// Nothing happens when the clipboard does not open.
int paste_clipboard_into_grid(wxGrid& grid, const std::function<void(int count)>& append_rows);
void set_grid_row_colour(wxGrid& grid, int row, const wxColour& colour);
