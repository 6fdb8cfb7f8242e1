#pragma once
// Grid cells of any length, measured and drawn only as far as they can be
// seen (core/visible_text.h). The toolkit's string renderers read a cell's
// value from the grid's table wherever they use it: as they draw the cell,
// as they measure it for its row's height, its column's width or its
// neighbours' overflow. While a renderer here is at work on a cell, a table
// that keeps its values through t_visible_values hands out only what the
// cell can show; at any other time (an edit, a copy, an export, a file) the
// whole value. The renderers are otherwise the toolkit's own.

#include <wx/grid.h>

#include <cstddef>
#include <string>

class t_visible_values
{
  public:
    virtual ~t_visible_values() = default;

    // The most characters of a value handed out, set by the renderers for
    // the while they measure or draw a cell; 0 hands out the whole value.
    std::size_t shown_characters = 0;

  protected:
    // `value` as it is handed out now.
    wxString handed_out(const wxString& value) const;
    // The same for a value kept as UTF-8, converted only as far as it goes out.
    wxString handed_out(const std::string& value) const;
};

// The main grids' table: the toolkit's table of strings, its values handed
// out as above.
class t_visible_string_table : public wxGridStringTable, public t_visible_values
{
  public:
    t_visible_string_table(int rows, int columns) : wxGridStringTable(rows, columns) {}
    wxString GetValue(int row, int column) override;
};

// A cell's text on one line: it starts at the cell's left edge and runs at
// most to the grid's last column (into empty neighbours), or across the
// screen where a column was sized to its text.
class t_visible_text_renderer : public wxGridCellStringRenderer
{
  public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int column,
              bool selected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int column) override;
    wxGridCellRenderer* Clone() const override { return new t_visible_text_renderer; }
};

// A cell's text wrapped to the cell's width: at most the lines of a cell as
// high as the screen (a row grows to its text's lines, so a longer text
// would make a row taller than any screen shows).
class t_visible_wrapping_renderer : public wxGridCellAutoWrapStringRenderer
{
  public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int column,
              bool selected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int column) override;
    int GetBestHeight(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int column, int width) override;
    int GetBestWidth(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int column, int height) override;
    wxGridCellRenderer* Clone() const override { return new t_visible_wrapping_renderer; }
};

// What of `value` goes to the toolkit where at most `characters` characters
// show (visible_text): its start, each letter with at most 30 marks.
wxString visible_value(const wxString& value, std::size_t characters);

// The most characters a one-line cell of the grid shows.
std::size_t characters_seen_in_line(const wxGrid& grid);
// The most characters a cell shows whose text wraps to `width` pixels in the
// font on the device context.
std::size_t characters_seen_wrapped(const wxWindow& window, wxDC& dc, int width);
