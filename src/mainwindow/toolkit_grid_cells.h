#pragma once
// A toolkit grid seen through the cell-table interface of grid_cells.h.

#include "mainwindow/grid_cells.h"

class wxGrid;

class t_toolkit_grid_cells : public t_grid_cells
{
  public:
    explicit t_toolkit_grid_cells(wxGrid& grid) : grid(grid) {}

    int row_count() const override;
    int column_count() const override;
    std::string text(int row, int column) const override;
    void set_text(int row, int column, const std::string& text) override;
    void append_rows(int count) override;
    int32_t background(int row, int column) const override;
    void set_background(int row, int column, int32_t colour) override;
    void set_row_used_look(int row, bool used, int except) override;
    bool column_shown(int column) const override;

  private:
    bool inside(int row, int column) const;
    wxGrid& grid;
};

// Every row of the parts and stock grids shows one line of the grid's font:
// one height, that of a row sized to its text, fits them all and is set in
// one step. Sizing each row to its cells measures every text and moves every
// later row, minutes for a list of 100 000 rows.
void fit_rows_to_font(wxGrid& grid);
