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

  private:
    bool inside(int row, int column) const;
    wxGrid& grid;
};
