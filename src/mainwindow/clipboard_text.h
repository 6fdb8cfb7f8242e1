#pragma once
// The text that grid blocks travel in through the clipboard, as spreadsheets
// exchange them: cells separated by tabs, lines by CR LF.

#include "mainwindow/grid_cells.h"

#include <functional>
#include <string>

// The selected cells row by row and, within a row, column by column: a tab
// between two cells of a row, CR LF before the first cell of every row but
// the first one with a selected cell.
std::string selected_cells_text(const t_grid_cells& cells, const std::function<bool(int, int)>& is_selected);

// Each cell of the text pasted at (row, column), in order, with the row and
// column it goes to, whether the grid has them or not; `visit` returns false
// to stop. Line k goes to row + k and its cell m to column + m. Lines end at
// LF (at CR in a text without LF) and lose a trailing CR, so a copied block
// pastes back as it was; an empty line skips a row, and a line has no cell
// after its last tab.
void for_each_pasted_cell(const std::string& text, int row, int column,
                          const std::function<bool(int row, int column, const std::string& cell)>& visit);

// Writes the cells of the text pasted at (row, column) (for_each_pasted_cell),
// each as `as_written` gives it where given; text beyond the grid's rows or
// columns is not written. Gives the number of cells left out that held more
// than blanks, for the caller to tell.
int paste_cells_text(t_grid_cells& cells, int row, int column, const std::string& text,
                     const std::function<std::string(int column, const std::string& cell)>& as_written = {});

// The rows a pasted text reaches from its first line to its last line that
// writes a cell: the rows a grid needs below the cursor for all of it.
int pasted_row_count(const std::string& text);

// The rows holding both sizes (sized_row_count) the grid would have once the
// text were pasted at (row, column) into rows made for all of it; the grid
// itself does not change.
int sized_rows_after_paste(const t_grid_cells& cells, int length_column, int width_column, int row,
                           int column, const std::string& text);
