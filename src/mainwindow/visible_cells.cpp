#include "mainwindow/visible_cells.h"

#include "core/visible_text.h"

#include <wx/dc.h>
#include <wx/display.h>

#include <algorithm>

namespace
{
// Every display's area together: a window may lie across several.
wxSize screen_size(const wxWindow& window)
{
    wxRect all;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        all.Union(wxDisplay(i).GetGeometry());
    if (all.IsEmpty())
        all = wxDisplay(&window).GetGeometry();
    return all.GetSize();
}

// A character of a valid value takes at most 31 code points (a letter and
// the 30 marks a character counts at most).
constexpr std::size_t most_code_points = 31;

// Sets the characters the grid's table hands out for the while.
class t_shown_scope
{
  public:
    t_shown_scope(wxGrid& grid, std::size_t characters)
        : values(dynamic_cast<t_visible_values*>(grid.GetTable()))
    {
        if (!values)
            return;
        kept = values->shown_characters;
        values->shown_characters = characters;
    }
    ~t_shown_scope()
    {
        if (values)
            values->shown_characters = kept;
    }
    t_shown_scope(const t_shown_scope&) = delete;
    t_shown_scope& operator=(const t_shown_scope&) = delete;

  private:
    t_visible_values* values;
    std::size_t kept = 0;
};

// The cell's font selected, as the toolkit's renderers measure with it.
std::size_t wrapped_in(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int width)
{
    dc.SetFont(attr.GetFont());
    return characters_seen_wrapped(grid, dc, width);
}
} // namespace

wxString visible_value(const wxString& value, std::size_t characters)
{
    // So short a value holds no letter with more marks than are drawn.
    if (value.length() <= std::min(characters, most_code_points))
        return value;
    const std::string start =
        value.Left(std::min(value.length(), characters * most_code_points)).utf8_string();
    const std::string shown = visible_text(start, characters);
    return wxString::FromUTF8(shown.data(), shown.size());
}

wxString t_visible_values::handed_out(const wxString& value) const
{
    return shown_characters == 0 ? value : visible_value(value, shown_characters);
}

wxString t_visible_values::handed_out(const std::string& value) const
{
    if (shown_characters == 0)
        return wxString::FromUTF8(value.data(), value.size());
    const std::string shown = visible_text(value, shown_characters);
    return wxString::FromUTF8(shown.data(), shown.size());
}

wxString t_visible_string_table::GetValue(int row, int column)
{
    return handed_out(wxGridStringTable::GetValue(row, column));
}

std::size_t characters_seen_in_line(const wxGrid& grid)
{
    int columns = 0;
    for (int column = 0; column < grid.GetNumberCols(); ++column)
        columns += grid.GetColSize(column);
    return characters_in_line(std::max(columns, screen_size(grid).GetWidth()));
}

std::size_t characters_seen_wrapped(const wxWindow& window, wxDC& dc, int width)
{
    const int line = std::max(1, dc.GetCharHeight());
    return characters_in_lines(width, static_cast<double>(screen_size(window).GetHeight()) / line);
}

void t_visible_text_renderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                                   int column, bool selected)
{
    const t_shown_scope shown(grid, characters_seen_in_line(grid));
    wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, column, selected);
}

wxSize t_visible_text_renderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int column)
{
    const t_shown_scope shown(grid, characters_seen_in_line(grid));
    return wxGridCellStringRenderer::GetBestSize(grid, attr, dc, row, column);
}

void t_visible_wrapping_renderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                                       int row, int column, bool selected)
{
    // The toolkit wraps to the cell less a pixel on each side.
    const t_shown_scope shown(grid, wrapped_in(grid, attr, dc, rect.width - 2));
    wxGridCellAutoWrapStringRenderer::Draw(grid, attr, dc, rect, row, column, selected);
}

wxSize t_visible_wrapping_renderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row,
                                                int column)
{
    const t_shown_scope shown(grid, characters_seen_in_line(grid));
    return wxGridCellAutoWrapStringRenderer::GetBestSize(grid, attr, dc, row, column);
}

int t_visible_wrapping_renderer::GetBestHeight(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row,
                                               int column, int width)
{
    const t_shown_scope shown(grid, wrapped_in(grid, attr, dc, width));
    return wxGridCellAutoWrapStringRenderer::GetBestHeight(grid, attr, dc, row, column, width);
}

int t_visible_wrapping_renderer::GetBestWidth(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row,
                                              int column, int height)
{
    // The width of the text's lines, the longest of which a one-line cell shows.
    const t_shown_scope shown(grid, characters_seen_in_line(grid));
    return wxGridCellAutoWrapStringRenderer::GetBestWidth(grid, attr, dc, row, column, height);
}
