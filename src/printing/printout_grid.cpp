#include "printing/printout_grid.h"

#include "printing/printout_sheets.h"

#include <wx/dc.h>
#include <wx/grid.h>

#include <algorithm>
#include <cmath>

namespace
{
int truncated(double value)
{
    return static_cast<int>(std::trunc(value));
}

wxFont scaled_pixel_font(const wxFont& font, double factor)
{
    wxFont scaled = font;
    const wxSize pixels = font.GetPixelSize();
    int height = static_cast<int>(std::lround(pixels.GetHeight() * factor));
    if (height == 0)
        height = std::max(1, truncated(factor));
    scaled.SetPixelSize(wxSize(static_cast<int>(std::lround(pixels.GetWidth() * factor)), height));
    return scaled;
}

bool is_check_box_cell(wxGrid* grid, int row, int column)
{
    wxGridCellRenderer* renderer = grid->GetCellRenderer(row, column);
    const bool check_box = dynamic_cast<wxGridCellBoolRenderer*>(renderer) != nullptr;
    if (renderer)
        renderer->DecRef();
    return check_box;
}
} // namespace

bool is_grid_row_empty(wxGrid* grid, int row)
{
    wxGridTableBase* table = grid->GetTable();
    if (!table)
        return true;
    for (int column = 0; column < grid->GetNumberCols(); ++column)
    {
        if (is_check_box_cell(grid, row, column))
            continue;
        wxString text = table->GetValue(row, column);
        if (!text.Trim(true).empty())
            return false;
    }
    return true;
}

t_printout_grid::t_printout_grid(wxGrid* grid, const wxString& title) : wxPrintout(title), grid(grid)
{
    for (int row = grid->GetNumberRows() - 1; row >= 0; --row)
        if (!is_grid_row_empty(grid, row))
        {
            last_row = row;
            break;
        }
}

t_printout_grid::~t_printout_grid() = default;

bool t_printout_grid::OnBeginDocument(int start_page, int end_page)
{
    return wxPrintout::OnBeginDocument(start_page, end_page);
}

bool t_printout_grid::HasPage(int page)
{
    return page >= 1 && page <= page_count;
}

bool t_printout_grid::paginate(std::vector<t_grid_page>& pages, double& scale, double& margin)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    dc->SetFont(grid->GetFont());
    int width = 0, height = 0;
    dc->GetSize(&width, &height);
    int screen_x = 0, screen_y = 0;
    GetPPIScreen(&screen_x, &screen_y);
    if (screen_y <= 0)
        screen_y = 96;
    scale = static_cast<float>(printer_resolution(*this).y) / static_cast<float>(screen_y);
    margin = height / 100.0;
    std::vector<int32_t> heights;
    for (int row = 0; row <= last_row; ++row)
        heights.push_back(truncated(grid->GetRowSize(row) * scale));
    pages = paginate_grid_rows(heights, truncated(grid->GetColLabelSize() * scale), height - 2 * margin);
    return true;
}

void t_printout_grid::GetPageInfo(int* min_page, int* max_page, int* from_page, int* to_page)
{
    if (last_row < 0)
        page_count = 1;
    else
    {
        std::vector<t_grid_page> pages;
        double scale = 1.0, margin = 0.0;
        if (!paginate(pages, scale, margin))
            return;
        page_count = static_cast<int>(pages.size());
    }
    *min_page = 1;
    *max_page = page_count;
    *from_page = 1;
    *to_page = page_count;
}

bool t_printout_grid::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (page_count == 0 || !dc)
        return false;
    std::vector<t_grid_page> pages;
    double scale = 1.0, margin = 0.0;
    if (!paginate(pages, scale, margin) || page < 1 || page > static_cast<int>(pages.size()))
        return false;
    const t_grid_page& p = pages[static_cast<std::size_t>(page - 1)];
    print_grid_rows(grid, *dc, p.content_height, p.first_row, p.last_row, scale, margin);
    return true;
}

void print_grid_rows(wxGrid* grid, wxDC& dc, int content_height, int first, int last, double scale,
                     double margin)
{
    int table_width = grid->GetRowLabelSize();
    for (int column = 0; column < grid->GetNumberCols(); ++column)
        table_width += grid->GetColSize(column);
    const int printed_width = truncated(table_width * scale);
    int width = 0, height = 0;
    dc.GetSize(&width, &height);
    const double usable_width = width - 2 * margin;
    const double usable_height = height - 2 * margin;
    double shrink = 1.0;
    if (printed_width > usable_width && usable_width > 0)
        shrink = std::max(shrink, printed_width / usable_width);
    if (content_height > usable_height && usable_height > 0)
        shrink = std::max(shrink, content_height / usable_height);
    const double s = scale / shrink;

    dc.SetFont(scaled_pixel_font(dc.GetFont().IsOk() ? dc.GetFont() : grid->GetFont(), s));
    const int x0 = truncated(margin + grid->GetRowLabelSize() * s);
    const int top = truncated(margin);

    double x = x0;
    for (int column = 0; column < grid->GetNumberCols(); ++column)
    {
        const int column_width = grid->GetColSize(column);
        if (column_width <= 0)
            continue;
        dc.DrawText(grid->GetColLabelValue(column), truncated(x), top);
        x = truncated(x + column_width * s);
    }

    // The row numbers go first: a cell renderer may leave the device
    // context's clipping behind (PostScript restores it only in part).
    const double y0 = truncated(margin + grid->GetColLabelSize() * s);
    double y = y0;
    for (int row = first; row <= last; ++row)
    {
        dc.DrawText(wxString::Format("%d", row + 1), top, truncated(y));
        y = truncated(y + grid->GetRowSize(row) * s);
    }
    y = y0;
    for (int row = first; row <= last; ++row)
    {
        x = x0;
        for (int column = 0; column < grid->GetNumberCols(); ++column)
        {
            const int column_width = grid->GetColSize(column);
            if (column_width <= 0)
                continue;
            const wxRect cell = grid->CellToRect(row, column);
            const wxRect paper(truncated(x), truncated(y), truncated(cell.width * s),
                               truncated(cell.height * s));
            wxGridCellAttrPtr attr = grid->GetOrCreateCellAttrPtr(row, column);
            const bool own_font = attr->HasFont();
            const wxFont kept = own_font ? attr->GetFont() : wxNullFont;
            attr->SetFont(scaled_pixel_font(attr->GetFont(), s));
            wxGridCellRendererPtr renderer(attr->GetRenderer(grid, row, column));
            if (renderer)
                renderer->Draw(*grid, *attr, dc, paper, row, column, false);
            attr->SetFont(kept);
            x = truncated(x + column_width * s);
        }
        y = truncated(y + grid->GetRowSize(row) * s);
    }
}
