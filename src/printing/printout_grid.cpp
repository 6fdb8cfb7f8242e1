#include "printing/printout_grid.h"

#include "core/visible_text.h"
#include "mainwindow/visible_cells.h"
#include "printing/print_jobs.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/grid.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

template <typename t_renderer> bool has_renderer(wxGrid* grid, int row, int column)
{
    wxGridCellRenderer* renderer = grid->GetCellRenderer(row, column);
    const bool found = dynamic_cast<t_renderer*>(renderer) != nullptr;
    if (renderer)
        renderer->DecRef();
    return found;
}

bool is_check_box_cell(wxGrid* grid, int row, int column)
{
    return has_renderer<wxGridCellBoolRenderer>(grid, row, column);
}

// The check boxes' value as the grid's boolean editor reads it.
bool is_ticked(const wxString& value)
{
    const wxString trimmed = wxString(value).Trim(true).Trim(false);
    return !trimmed.empty() && trimmed != "0";
}

// Two screen pixels between a cell's edge and its text, as the grid leaves.
constexpr int text_margin = 2;

// The longest beginning of the text that is no wider than `width` on the DC.
// Texts are cut rather than clipped: clipping on the PostScript printer's DC
// restores its graphics state, font and colours included, behind the DC's back.
wxString fitted_text(wxDC& dc, const wxString& text, int width)
{
    if (text.empty() || dc.GetTextExtent(text).GetWidth() <= width)
        return text;
    wxArrayInt extents;
    if (!dc.GetPartialTextExtents(text, extents))
        return wxString();
    std::size_t length = 0;
    while (length < extents.size() && extents[length] <= width)
        ++length;
    return text.Left(length);
}

// The lines of a cell as the grid shows them: its own lines, and in a
// wrapping cell each of those broken at blanks to the text width (a word
// wider than the cell keeps a line of its own).
std::vector<wxString> cell_lines(wxDC& dc, const wxString& text, int width, bool wrap)
{
    std::vector<wxString> lines;
    wxStringTokenizer paragraphs(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (paragraphs.HasMoreTokens())
    {
        const wxString paragraph = paragraphs.GetNextToken();
        if (!wrap)
        {
            lines.push_back(paragraph);
            continue;
        }
        wxString line;
        wxStringTokenizer words(paragraph, " ", wxTOKEN_STRTOK);
        while (words.HasMoreTokens())
        {
            const wxString word = words.GetNextToken();
            const wxString longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && dc.GetTextExtent(longer).GetWidth() > width)
            {
                lines.push_back(line);
                line = word;
            }
            else
                line = longer;
        }
        lines.push_back(line);
    }
    return lines;
}

// A cell's text as the screen shows it: its lines, and their height in
// screen pixels, measured on a screen device context with the cell's font.
struct t_screen_text
{
    std::vector<wxString> lines;
    int line_height = 0;
};

t_screen_text screen_text(wxGrid* grid, int row, int column)
{
    static wxBitmap measuring(4, 4, 24);
    wxMemoryDC dc(measuring);
    dc.SetFont(grid->GetCellFont(row, column));
    const wxRect cell = grid->CellToRect(row, column);
    const int width = cell.width - 2 * text_margin;
    t_screen_text text;
    const bool wrap = has_renderer<wxGridCellAutoWrapStringRenderer>(grid, row, column);
    // Only what the cell shows is measured: its width, or the lines of a
    // cell as high as the screen.
    const std::size_t shown = wrap ? characters_seen_wrapped(*grid, dc, width) : characters_in_line(width);
    text.lines = cell_lines(dc, visible_value(grid->GetCellValue(row, column), shown), width, wrap);
    // Cut where the screen cuts them: a printer's own text measures may be
    // estimates (the PostScript printer's are without its font metrics).
    for (wxString& line : text.lines)
        line = fitted_text(dc, line, width);
    text.line_height = dc.GetCharHeight();
    return text;
}

// Draws one cell as the grid shows it, kept inside its rectangle on paper,
// without the grid's renderers: they draw through the native theme, which a
// printer's device context does not have, and let long texts overflow into
// the neighbouring cells.
void print_grid_cell(wxGrid* grid, wxDC& dc, int row, int column, const wxRect& paper, double s)
{
    const wxColour background = grid->GetCellBackgroundColour(row, column);
    if (background.IsOk() && background != *wxWHITE)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(background));
        dc.DrawRectangle(paper);
    }
    int horizontal = wxALIGN_LEFT, vertical = wxALIGN_TOP;
    grid->GetCellAlignment(row, column, &horizontal, &vertical);
    const wxString value = grid->GetCellValue(row, column);
    if (is_check_box_cell(grid, row, column))
    {
        const int side =
            std::max(3, std::min({paper.height, paper.width, truncated(14 * s)}) - truncated(4 * s));
        const int left = horizontal == wxALIGN_LEFT    ? paper.x + truncated(text_margin * s)
                         : horizontal == wxALIGN_RIGHT ? paper.GetRight() - side - truncated(text_margin * s)
                                                       : paper.x + (paper.width - side) / 2;
        const int up = paper.y + (paper.height - side) / 2;
        const int pen = std::max(1, truncated(s));
        dc.SetPen(wxPen(*wxBLACK, pen));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(left, up, side, side);
        if (is_ticked(value))
        {
            dc.SetPen(wxPen(*wxBLACK, std::max(1, side / 7)));
            const wxPoint tick[] = {wxPoint(left + side / 5, up + side / 2),
                                    wxPoint(left + side * 2 / 5, up + side * 4 / 5),
                                    wxPoint(left + side * 4 / 5, up + side / 5)};
            dc.DrawLines(3, tick);
        }
        return;
    }
    if (value.empty())
        return;
    const t_screen_text text = screen_text(grid, row, column);
    const std::vector<wxString>& lines = text.lines;
    dc.SetFont(scaled_pixel_font(grid->GetCellFont(row, column), s));
    const wxColour text_colour = grid->GetCellTextColour(row, column);
    dc.SetTextForeground(text_colour.IsOk() ? text_colour : *wxBLACK);
    // Lines are spaced as on screen, so they fill the row grown for them.
    const int line_height = std::max(1, truncated(text.line_height * s));
    const int margin = truncated(text_margin * s);
    const int block = line_height * static_cast<int>(lines.size());
    int y = paper.y + margin;
    if (vertical == wxALIGN_CENTRE || vertical == wxALIGN_CENTRE_VERTICAL)
        y = paper.y + (paper.height - block) / 2;
    else if (vertical == wxALIGN_BOTTOM)
        y = paper.GetBottom() - block - margin;
    const int usable = std::max(0, paper.width - 2 * margin);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        // A line that would run out of the cell's bottom is left out, but the
        // first line is always shown, as the grid shows it.
        if (i > 0 && y + line_height > paper.GetBottom() + 1)
            break;
        const wxString line = fitted_text(dc, lines[i], usable);
        const int text_width = dc.GetTextExtent(line).GetWidth();
        int x = paper.x + margin;
        if (horizontal == wxALIGN_CENTRE || horizontal == wxALIGN_CENTRE_HORIZONTAL)
            x = paper.x + (paper.width - text_width) / 2;
        else if (horizontal == wxALIGN_RIGHT)
            x = paper.GetRight() - text_width - margin;
        dc.DrawText(line, x, y);
        y += line_height;
    }
}

// The rows' heights in screen pixels as the grid shows them, grown where a
// cell's lines need more than the row has.
std::vector<int> grid_row_heights(wxGrid* grid, int first, int last)
{
    std::vector<int> heights;
    for (int row = first; row <= last; ++row)
    {
        int height = grid->GetRowSize(row);
        for (int column = 0; column < grid->GetNumberCols(); ++column)
        {
            if (grid->GetColSize(column) <= 0 || is_check_box_cell(grid, row, column))
                continue;
            const t_screen_text text = screen_text(grid, row, column);
            if (text.lines.size() > 1)
                height = std::max(height,
                                  static_cast<int>(text.lines.size()) * text.line_height + 2 * text_margin);
        }
        heights.push_back(height);
    }
    return heights;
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

void t_printout_grid::paginate(std::vector<t_grid_page>& pages, double& scale, double& margin)
{
    // Without a DC (the print dialog asks for the page range before there is
    // one) the page is the printer's page as the framework gave it, else A4.
    wxDC* dc = GetDC();
    int height = 0;
    if (dc)
    {
        dc->SetFont(grid->GetFont());
        int width = 0;
        dc->GetSize(&width, &height);
    }
    else
    {
        int width = 0;
        GetPageSizePixels(&width, &height);
        if (height <= 0)
        {
            // In the printer's dots when its resolution is known, else in
            // screen pixels, which is what the page factor then stands for.
            int printer_x = 0, printer_y = 0, screen_x = 0, screen_y = 0;
            GetPPIPrinter(&printer_x, &printer_y);
            GetPPIScreen(&screen_x, &screen_y);
            const int dots_per_inch = printer_y > 0 ? printer_y : screen_y > 0 ? screen_y : screen_ppi_y;
            height = truncated(297.0 / 25.4 * dots_per_inch);
        }
    }
    scale = static_cast<float>(page_factor(*this).y);
    margin = height / 100.0;
    std::vector<int32_t> heights;
    for (const int row_height : grid_row_heights(grid, 0, last_row))
        heights.push_back(truncated(row_height * scale));
    pages = paginate_grid_rows(heights, truncated(grid->GetColLabelSize() * scale), height - 2 * margin);
}

void t_printout_grid::GetPageInfo(int* min_page, int* max_page, int* from_page, int* to_page)
{
    if (last_row < 0)
        page_count = 1;
    else
    {
        std::vector<t_grid_page> pages;
        double scale = 1.0, margin = 0.0;
        paginate(pages, scale, margin);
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
    paginate(pages, scale, margin);
    if (page < 1 || page > static_cast<int>(pages.size()))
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

    const wxFont label_font = scaled_pixel_font(dc.GetFont().IsOk() ? dc.GetFont() : grid->GetFont(), s);
    dc.SetFont(label_font);
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int x0 = truncated(margin + grid->GetRowLabelSize() * s);
    const int top = truncated(margin);
    const int y0 = truncated(margin + grid->GetColLabelSize() * s);

    double x = x0;
    for (int column = 0; column < grid->GetNumberCols(); ++column)
    {
        const int column_width = grid->GetColSize(column);
        if (column_width <= 0)
            continue;
        const int next = truncated(x + column_width * s);
        dc.DrawText(fitted_text(dc, grid->GetColLabelValue(column), next - truncated(x)), truncated(x), top);
        x = next;
    }

    const std::vector<int> heights = grid_row_heights(grid, first, last);
    double y = y0;
    for (int row = first; row <= last; ++row)
    {
        const int row_height = heights[static_cast<std::size_t>(row - first)];
        const int next_y = truncated(y + row_height * s);
        dc.SetFont(label_font);
        dc.SetTextForeground(*wxBLACK);
        // The row's label as the grid shows it: its number, or the name a
        // table such as "Other statistics" gives its row.
        const int label_width = x0 - top;
        const wxString label = fitted_text(dc, grid->GetRowLabelValue(row), label_width);
        int horizontal = wxALIGN_LEFT, vertical = wxALIGN_TOP;
        grid->GetRowLabelAlignment(&horizontal, &vertical);
        const int spare = label_width - dc.GetTextExtent(label).GetWidth();
        const int label_x = horizontal == wxALIGN_CENTRE || horizontal == wxALIGN_CENTRE_HORIZONTAL
                                ? spare / 2
                            : horizontal == wxALIGN_RIGHT ? spare
                                                          : 0;
        dc.DrawText(label, top + std::max(0, label_x), truncated(y));
        x = x0;
        for (int column = 0; column < grid->GetNumberCols(); ++column)
        {
            const int column_width = grid->GetColSize(column);
            if (column_width <= 0)
                continue;
            // A spanned cell prints with its spanned size; the grown row
            // height stands for the cell's own height.
            const wxRect cell = grid->CellToRect(row, column);
            const int cell_height = std::max(cell.height, row_height);
            const wxRect paper(truncated(x), truncated(y), truncated(cell.width * s),
                               truncated(cell_height * s));
            print_grid_cell(grid, dc, row, column, paper, s);
            x = truncated(x + column_width * s);
        }
        y = next_y;
    }
}
