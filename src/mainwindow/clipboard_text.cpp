#include "mainwindow/clipboard_text.h"

std::string selected_cells_text(const t_grid_cells& cells, const std::function<bool(int, int)>& is_selected)
{
    std::string text;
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

void paste_cells_text(t_grid_cells& cells, int row, int column, const std::string& text)
{
    const char separator = text.find('\n') != std::string::npos ? '\n' : '\r';
    std::size_t line_start = 0;
    for (int r = row; line_start < text.size() && r < cells.row_count(); ++r)
    {
        std::size_t line_end = text.find(separator, line_start);
        const std::size_t next = line_end == std::string::npos ? text.size() : line_end + 1;
        if (line_end == std::string::npos)
            line_end = text.size();
        if (separator == '\n' && line_end > line_start && text[line_end - 1] == '\r')
            --line_end;
        std::size_t cell_start = line_start;
        for (int c = column; cell_start < line_end && c < cells.column_count(); ++c)
        {
            std::size_t cell_end = text.find('\t', cell_start);
            if (cell_end == std::string::npos || cell_end > line_end)
                cell_end = line_end;
            cells.set_text(r, c, text.substr(cell_start, cell_end - cell_start));
            cell_start = cell_end + 1;
        }
        line_start = next;
    }
}
