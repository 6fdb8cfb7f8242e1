/*
 * Turns a block of selected cells into clipboard text and pasted text back into cells. Pasting
 * goes through one splitting path: for_each_pasted_line finds the lines, for_each_pasted_cell cuts
 * them at tabs, and paste_cells_text writes what fits. sized_rows_after_paste runs that same paste
 * against an overlay of the grid, so its forecast follows the rules of the real paste while the
 * grid stays as it is.
 */
#include "mainwindow/clipboard_text.h"

#include <algorithm>
#include <map>
#include <utility>

// A row without a selected cell gives no line, and unselected cells between two selected ones
// leave no gap: with columns 0 and 2 selected, a row reads "a\tc".
std::string selected_cells_text(const t_grid_cells& cells, const std::function<bool(int, int)>& is_selected)
{
    std::string text;
    // The two flags decide the separators because the text itself cannot: a selected cell that is
    // empty adds nothing to it but still needs its tab or line break after it.
    bool any_row = false;
    for (int row = 0; row < cells.row_count(); ++row)
    {
        bool row_started = false;
        for (int column = 0; column < cells.column_count(); ++column)
        {
            if (!is_selected(row, column))
                continue;
            if (row_started)
                text += '\t';
            else if (any_row)
                text += "\r\n";
            row_started = any_row = true;
            text += cells.text(row, column);
        }
    }
    return text;
}

namespace
{
// Each line with its index, split as a paste splits them, while `visit`
// returns true.
template <typename T_visit> void for_each_pasted_line(const std::string& text, T_visit visit)
{
    // One separator is chosen for the whole text. With an LF anywhere, a lone CR inside a line is
    // part of its cell.
    const char separator = text.find('\n') != std::string::npos ? '\n' : '\r';
    std::size_t line_start = 0;
    for (int index = 0; line_start < text.size(); ++index)
    {
        std::size_t line_end = text.find(separator, line_start);
        // The next start is fixed before line_end moves back over a CR. A final line break leaves
        // line_start at the end of the text, so it adds no empty line.
        const std::size_t next = line_end == std::string::npos ? text.size() : line_end + 1;
        if (line_end == std::string::npos)
            line_end = text.size();
        if (separator == '\n' && line_end > line_start && text[line_end - 1] == '\r')
            --line_end;
        if (!visit(index, text.substr(line_start, line_end - line_start)))
            return;
        line_start = next;
    }
}
} // namespace

void for_each_pasted_cell(const std::string& text, int row, int column,
                          const std::function<bool(int row, int column, const std::string& cell)>& visit)
{
    for_each_pasted_line(text,
                         [&](int index, const std::string& line)
                         {
                             std::size_t cell_start = 0;
                             // "a\t\tb" gives three cells, the middle one empty, and that one is
                             // visited too, so it empties its target. "a\t" gives one cell, as
                             // cell_start then stands at the line's end.
                             for (int c = column; cell_start < line.size(); ++c)
                             {
                                 std::size_t cell_end = line.find('\t', cell_start);
                                 if (cell_end == std::string::npos)
                                     cell_end = line.size();
                                 // Returning false here ends the walk over the lines as well, not
                                 // just this line.
                                 if (!visit(row + index, c, line.substr(cell_start, cell_end - cell_start)))
                                     return false;
                                 cell_start = cell_end + 1;
                             }
                             return true;
                         });
}

int paste_cells_text(t_grid_cells& cells, int row, int column, const std::string& text,
                     const std::function<std::string(int column, const std::string& cell)>& as_written)
{
    int left_out = 0;
    for_each_pasted_cell(text, row, column,
                         [&](int r, int c, const std::string& cell)
                         {
                             // Only the upper bounds are tested, so the caller gives a row and
                             // column of at least 0. `as_written` is not called for cells that
                             // fall outside the grid.
                             if (r < cells.row_count() && c < cells.column_count())
                                 cells.set_text(r, c, as_written ? as_written(c, cell) : cell);
                             else if (!trim_trailing_blanks(cell).empty())
                                 ++left_out;
                             return true;
                         });
    return left_out;
}

int pasted_row_count(const std::string& text)
{
    int rows = 0;
    for_each_pasted_line(text,
                         [&rows](int index, const std::string& line)
                         {
                             // Empty lines count only when a later line has a cell: "a\n\nb\n\n"
                             // gives 3.
                             if (!line.empty())
                                 rows = index + 1;
                             return true;
                         });
    return rows;
}

namespace
{
// The cells as a paste would leave them: what it writes is held here, over
// the grid's own texts, and the rows it needs below the grid read as empty.
class t_cells_after_paste : public t_grid_cells
{
  public:
    // Holds the grid by reference, so it must not outlive it.
    t_cells_after_paste(const t_grid_cells& grid, int rows)
        : grid(grid), rows(std::max(rows, grid.row_count()))
    {
    }
    int row_count() const override { return rows; }
    int column_count() const override { return grid.column_count(); }
    std::string text(int row, int column) const override
    {
        const auto written = pasted.find({row, column});
        if (written != pasted.end())
            return written->second;
        return row < grid.row_count() ? grid.text(row, column) : std::string();
    }
    void set_text(int row, int column, const std::string& text) override
    {
        if (row >= 0 && row < rows && column >= 0 && column < column_count())
            pasted[{row, column}] = text;
    }
    void append_rows(int count) override { rows += count; }
    int32_t background(int, int) const override { return white_colour; }
    void set_background(int, int, int32_t) override {}
    void set_row_used_look(int, bool, int) override {}
    bool column_shown(int column) const override { return grid.column_shown(column); }

  private:
    const t_grid_cells& grid;
    int rows;
    std::map<std::pair<int, int>, std::string> pasted;
};
} // namespace

int sized_rows_after_paste(const t_grid_cells& cells, int length_column, int width_column, int row,
                           int column, const std::string& text)
{
    // Pasting five lines at row 8 of a ten-row grid gives an overlay of 13 rows, so no line is
    // left out for want of rows.
    t_cells_after_paste after(cells, row + pasted_row_count(text));
    paste_cells_text(after, row, column, text);
    return sized_row_count(after, length_column, width_column);
}
