#pragma once
// The cells of one statistics table, which its grid reads on demand: the
// texts kept as UTF-8 (a plan's hundred thousand rows would otherwise take a
// toolkit string per cell and a refresh per write), and each part's colour
// kept beside its row and handed to the grid as its colour cell's background.
//
// Rows past those the grid shows may wait in the table: hide_rows tells the
// grid every row went while keeping their cells, and AppendRows brings them
// back in order before it adds empty ones. Rows are sized as they come back
// (statistics_row_fit.h), since sizing rows in place moves every later row.
// A text of any length is handed to the toolkit's renderers only as far as
// its cell shows it (mainwindow/visible_cells.h). A label is kept as its row
// holds it, its text shared, not copied: a plan's labels may be of hundreds
// of characters, on each of a hundred thousand rows.

#include "core/cstring.h"
#include "mainwindow/visible_cells.h"

#include <wx/grid.h>

#include <cstdint>
#include <string>
#include <vector>

class t_statistics_cells : public wxGridTableBase, public t_visible_values
{
  public:
    t_statistics_cells(int rows, int columns);

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int column) override;
    void SetValue(int row, int column, const wxString& value) override;
    bool IsEmptyCell(int row, int column) override;
    void Clear() override;
    bool InsertRows(size_t position, size_t count) override;
    bool AppendRows(size_t count) override;
    bool DeleteRows(size_t position, size_t count) override;
    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int column) override;
    void SetRowLabelValue(int row, const wxString& label) override;
    void SetColLabelValue(int column, const wxString& label) override;
    wxGridCellAttr* GetAttr(int row, int column, wxGridCellAttr::wxAttrKind kind) override;

    int row_count() const { return shown; }
    int column_count() const { return columns; }
    // Cells outside the table read as empty and are not written.
    const std::string& text(int row, int column) const;
    void set_text(int row, int column, std::string text);
    void set_text(int row, int column, const t_cstring& text);
    // The row's own label; empty for a row numbered by the grid.
    const std::string& row_label(int row) const;

    // The column whose cells show their row's colour as their background.
    int colour_column = -1;
    // 0x00BBGGRR, red in the lowest byte; a row without one shows none.
    void set_colour(int row, int32_t colour);

    // The grid is told that every row went; their cells stay for AppendRows.
    void hide_rows();

    // Counts the changes of the rows, their texts and labels.
    uint64_t changes() const { return change_count; }

    // What the rows were last sized to (statistics_row_fit.h), and for which
    // texts, widths and fonts.
    struct t_fitted_rows
    {
        std::string made_for;
        std::vector<int> heights;
        std::vector<char> least;
    };
    t_fitted_rows fitted_rows;

  private:
    int stored_rows() const { return static_cast<int>(colours.size()); }
    void notify(int message, int first, int second = -1);

    int columns = 0;
    int shown = 0;
    uint64_t change_count = 0;
    // Whether the cell is among the stored rows' cells, and where it stands.
    bool stored(int row, int column) const;
    std::size_t at(int row, int column) const;
    void drop_kept_text(int row, int column);

    // Row-major, columns cells a row, for every stored row.
    std::vector<std::string> cells;
    std::vector<int32_t> colours;
    std::vector<std::string> row_labels;
    std::vector<std::string> column_labels;
    // Per column, the texts kept shared for every stored row; none for a
    // column where no such text was set. A cell's kept text stands for its
    // own while it is not empty.
    std::vector<std::vector<t_cstring>> kept_texts;
};
