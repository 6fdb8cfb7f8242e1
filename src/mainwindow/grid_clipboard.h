#pragma once
// Grid blocks to and from the system clipboard as tab-separated lines
// (clipboard_text.h), so that they travel between the grids and spreadsheets.

#include <cstddef>
#include <functional>
#include <string>

class t_grid_cells;
class wxGrid;
class wxColour;
class wxTextCtrl;

// Nothing happens when the clipboard does not open.
void copy_grid_selection_to_clipboard(wxGrid& grid);
struct t_paste_outcome
{
    // Cells right of the last column (blank ones aside), which have nowhere to go.
    int left_out = 0;
    // Whether characters the XML files cannot hold were pasted as spaces.
    bool cleaned = false;
    // Whether `may_paste` refused the text, which then changed nothing.
    bool refused = false;
    // The rows the text was pasted into.
    int first_row = 0;
    int rows = 0;
};
// From the cursor cell. Lines below the last row first get rows of their own
// through `append_rows` (given how many), as a grid's new rows are made.
// Nothing happens when the clipboard does not open, or when `may_paste`,
// given the grid's cells, the cursor cell and the text as it would be
// pasted, returns false. A cell is written as `as_written` gives it.
t_paste_outcome paste_clipboard_into_grid(
    wxGrid& grid, const std::function<void(int count)>& append_rows,
    const std::function<bool(const t_grid_cells& cells, int row, int column, const std::string& text)>&
        may_paste,
    const std::function<std::string(int column, const std::string& cell)>& as_written);
// Into an open cell editor at its insertion point: the clipboard's text on one
// line (one_line), as the cell will hold it. `native` when the text is one
// line already, or the clipboard does not open, for the editor's own paste to
// run; `refused`, with nothing changed, when the editor's text would grow past
// `most_characters`.
enum class t_editor_paste
{
    native,
    pasted,
    refused
};
t_editor_paste paste_clipboard_into_cell_editor(wxTextCtrl& editor, std::size_t most_characters);
void set_grid_row_colour(wxGrid& grid, int row, const wxColour& colour);
