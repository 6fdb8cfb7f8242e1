/*
 * Keeps a grid's state in plain containers so that code working on t_grid_cells can run without a
 * window. The texts, backgrounds and used flags are parallel, with one entry per row, and a test
 * may read them directly after the calls it checks. Single-cell access goes through inside(), so a
 * position off the grid reads as an empty text or white, and writing there changes nothing.
 */
#pragma once
// A grid of cell texts in memory for the headless grid tests.

#include "mainwindow/grid_cells.h"

#include <string>
#include <vector>

class t_table_cells : public t_grid_cells
{
  public:
    t_table_cells(int rows, int columns)
        : columns(columns), texts(rows, std::vector<std::string>(columns)),
          backgrounds(rows, std::vector<int32_t>(columns, white_colour)), used(rows, true)
    {
    }
    // Rows given as texts, each padded to the column count.
    t_table_cells(int columns, const std::vector<std::vector<std::string>>& rows)
        : t_table_cells(static_cast<int>(rows.size()), columns)
    {
        // No given row may hold more texts than there are columns: this copy indexes texts
        // directly, without inside().
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                texts[r][c] = rows[r][c];
    }

    int row_count() const override { return static_cast<int>(texts.size()); }
    int column_count() const override { return columns; }
    std::string text(int row, int column) const override
    {
        return inside(row, column) ? texts[row][column] : std::string();
    }
    void set_text(int row, int column, const std::string& text) override
    {
        if (inside(row, column))
            texts[row][column] = text;
    }
    void append_rows(int count) override
    {
        // All three containers must grow together: row_count() looks at texts alone, and inside()
        // then lets backgrounds be indexed by the same row.
        for (int i = 0; i < count; ++i)
        {
            texts.emplace_back(columns);
            backgrounds.emplace_back(columns, white_colour);
            used.push_back(true);
        }
    }
    int32_t background(int row, int column) const override
    {
        return inside(row, column) ? backgrounds[row][column] : white_colour;
    }
    void set_background(int row, int column, int32_t colour) override
    {
        if (inside(row, column))
            backgrounds[row][column] = colour;
    }
    void set_row_used_look(int row, bool is_used, int) override
    {
        // No column is involved here, so the row is checked on its own instead of through
        // inside().
        if (row >= 0 && row < row_count())
            used[row] = is_used;
    }
    bool column_shown(int) const override { return true; }

    int columns;
    std::vector<std::vector<std::string>> texts;
    std::vector<std::vector<int32_t>> backgrounds;
    std::vector<bool> used;

  private:
    bool inside(int row, int column) const
    {
        return row >= 0 && column >= 0 && row < row_count() && column < columns;
    }
};
