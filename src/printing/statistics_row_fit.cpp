#include "printing/statistics_row_fit.h"

#include "printing/statistics_cells.h"

#include <wx/dcclient.h>
#include <wx/grid.h>

#include <algorithm>
#include <array>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace
{
// What wxGrid::AutoSizeRow adds to the tallest extent of a row's cells and
// label (wxWidgets 3.2, src/generic/grid.cpp, wxGrid::AutoSizeColOrRow).
constexpr int toolkit_row_margin = 6;
// Rows whose heights change are set in place up to this many: each moves
// every row below it.
constexpr int in_place_limit = 64;

constexpr unsigned char first_plain = 0x20;
constexpr unsigned char last_plain = 0x7e;
constexpr std::size_t plain_count = last_plain - first_plain + 1;

// One line of printable ASCII: drawn in the font's own glyphs, one line high.
bool is_plain_line(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c)
                       {
                           const auto u = static_cast<unsigned char>(c);
                           return u >= first_plain && u <= last_plain;
                       });
}

const wxString& every_plain_character()
{
    static const wxString text = []
    {
        wxString all;
        for (unsigned char c = first_plain; c <= last_plain; ++c)
            all += static_cast<wxChar>(c);
        return all;
    }();
    return text;
}

enum class t_renderer_kind
{
    text,
    wrapping,
    other
};

t_renderer_kind kind_of(const wxGridCellRenderer& renderer)
{
    if (typeid(renderer) == typeid(wxGridCellStringRenderer))
        return t_renderer_kind::text;
    if (typeid(renderer) == typeid(wxGridCellAutoWrapStringRenderer))
        return t_renderer_kind::wrapping;
    return t_renderer_kind::other;
}

// A shown column: its renderer, a cell attribute carrying its font (all the
// two string renderers read of an attribute when they measure), and the
// heights its plain and empty cells share, measured on the first such cell.
struct t_column
{
    bool shown = false;
    int width = 0;
    t_renderer_kind kind = t_renderer_kind::other;
    wxGridCellRenderer* renderer = nullptr;
    wxGridCellAttr* attr = nullptr;
    // Every plain line has one height in the font (no glyph from another).
    bool plain_lines_alike = false;
    // Upper bounds of each plain character's width within a line.
    std::array<int, plain_count> widths{};
    int slack_per_character = 1;
    int plain_height = -1;
    int empty_height = -1;
};

class t_row_measure
{
  public:
    t_row_measure(wxGrid& grid, t_statistics_cells& table)
        : grid(grid), table(table), dc(grid.GetGridWindow())
    {
        columns.resize(static_cast<std::size_t>(table.column_count()));
        if (table.row_count() == 0)
            return;
        for (int c = 0; c < table.column_count(); ++c)
        {
            t_column& column = columns[static_cast<std::size_t>(c)];
            column.width = grid.GetColSize(c);
            column.shown = grid.IsColShown(c);
            if (!column.shown)
                continue;
            column.renderer = grid.GetCellRenderer(0, c);
            column.kind = kind_of(*column.renderer);
            column.attr = new wxGridCellAttr;
            column.attr->SetFont(grid.GetCellFont(0, c));
            dc.SetFont(column.attr->GetFont());
            const wxSize all = dc.GetMultiLineTextExtent(every_plain_character());
            column.plain_lines_alike = all.y == dc.GetMultiLineTextExtent("W").y;
            if (column.kind == t_renderer_kind::wrapping)
                measure_characters(column, all.x);
        }
        dc.SetFont(grid.GetLabelFont());
        label_lines_alike =
            dc.GetMultiLineTextExtent(every_plain_character()).y == dc.GetMultiLineTextExtent("W").y;
    }

    ~t_row_measure()
    {
        for (t_column& column : columns)
        {
            if (column.renderer)
                column.renderer->DecRef();
            if (column.attr)
                column.attr->DecRef();
        }
    }

    t_row_measure(const t_row_measure&) = delete;
    t_row_measure& operator=(const t_row_measure&) = delete;

    // False when some cell's height is not the string renderers' to give.
    bool usable() const
    {
        return std::none_of(columns.begin(), columns.end(),
                            [](const t_column& c) { return c.shown && c.kind == t_renderer_kind::other; });
    }

    // The tallest extent of the row's cells and label, as the toolkit
    // measures them.
    int extent(int row)
    {
        int tallest = label_extent(row);
        for (int c = 0; c < table.column_count(); ++c)
            if (columns[static_cast<std::size_t>(c)].shown)
                tallest = std::max(tallest, cell_extent(row, c));
        return tallest;
    }

  private:
    // A line of plain characters fits the width, whatever the rounding of
    // their widths and the kerning between them, when the sum of their own
    // widths and the slack does.
    void measure_characters(t_column& column, int all_width)
    {
        int sum = 0;
        for (std::size_t i = 0; i < plain_count; ++i)
        {
            column.widths[i] = dc.GetTextExtent(wxString(static_cast<wxChar>(first_plain + i))).x;
            sum += column.widths[i];
        }
        column.slack_per_character = std::max(1, dc.GetCharHeight() / 12);
        // The bound must hold for the whole set at least; else every
        // wrapping cell is measured.
        if (all_width > sum + column.slack_per_character * static_cast<int>(plain_count))
            column.plain_lines_alike = false;
    }

    bool surely_one_line(const t_column& column, const std::string& text) const
    {
        long width = 2;
        for (const char c : text)
            width += column.widths[static_cast<unsigned char>(c) - first_plain] + column.slack_per_character;
        return width <= column.width;
    }

    int renderer_extent(int row, int c)
    {
        t_column& column = columns[static_cast<std::size_t>(c)];
        return column.renderer->GetBestHeight(grid, *column.attr, dc, row, c, column.width);
    }

    int shared_extent(int& height, int row, int c)
    {
        if (height < 0)
            height = renderer_extent(row, c);
        return height;
    }

    int cell_extent(int row, int c)
    {
        t_column& column = columns[static_cast<std::size_t>(c)];
        const std::string& text = table.text(row, c);
        if (text.empty())
            return shared_extent(column.empty_height, row, c);
        if (!column.plain_lines_alike || !is_plain_line(text))
            return renderer_extent(row, c);
        if (column.kind == t_renderer_kind::wrapping && !surely_one_line(column, text))
            return renderer_extent(row, c);
        return shared_extent(column.plain_height, row, c);
    }

    int label_extent(int row)
    {
        // A row the grid numbers shows its number.
        const std::string& own = table.row_label(row);
        if ((own.empty() || is_plain_line(own)) && label_lines_alike && plain_label_height >= 0)
            return plain_label_height;
        dc.SetFont(grid.GetLabelFont());
        const int height = dc.GetMultiLineTextExtent(grid.GetRowLabelValue(row)).y;
        if ((own.empty() || is_plain_line(own)) && label_lines_alike)
            plain_label_height = height;
        return height;
    }

    wxGrid& grid;
    t_statistics_cells& table;
    wxClientDC dc;
    std::vector<t_column> columns;
    bool label_lines_alike = false;
    int plain_label_height = -1;
};

// Hands the rows back to the grid in order, each at its height: rows of the
// most common height in runs as the grid's default for the while, the others
// one by one, each the last row as it is sized.
void append_sized_rows(wxGrid& grid, t_statistics_cells& table, const std::vector<int>& heights)
{
    std::unordered_map<int, int> counts;
    for (const int height : heights)
        ++counts[height];
    const int common = std::max_element(counts.begin(), counts.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; })
                           ->first;
    const int kept_default = grid.GetDefaultRowSize();
    const int count = static_cast<int>(heights.size());
    table.hide_rows();
    grid.SetDefaultRowSize(common, false);
    bool sized = false;
    for (int row = 0; row < count;)
    {
        int end = row;
        while (end < count && heights[static_cast<std::size_t>(end)] == common)
            ++end;
        if (end > row)
        {
            grid.AppendRows(end - row);
            row = end;
            continue;
        }
        grid.AppendRows(1);
        grid.SetRowSize(row, heights[static_cast<std::size_t>(row)]);
        sized = true;
        ++row;
    }
    // Rows the grid holds no height of its own for take its default: give
    // them theirs before the default goes back.
    if (!sized)
    {
        grid.SetRowSize(count - 1, common + 1);
        grid.SetRowSize(count - 1, common);
    }
    grid.SetDefaultRowSize(kept_default, false);
}
} // namespace

void fit_rows_to_cells(wxGrid& grid, t_statistics_cells& table)
{
    const int count = table.row_count();
    if (count == 0)
        return;
    wxGridUpdateLocker batch(&grid);
    std::vector<int> heights(static_cast<std::size_t>(count));
    std::vector<bool> fitted(static_cast<std::size_t>(count), false);
    {
        t_row_measure measure(grid, table);
        if (!measure.usable())
        {
            grid.AutoSizeRows(true);
            return;
        }
        const int least = grid.GetRowMinimalAcceptableHeight();
        for (int row = 0; row < count; ++row)
        {
            int& height = heights[static_cast<std::size_t>(row)];
            height = grid.GetRowSize(row);
            // The toolkit leaves hidden rows hidden.
            if (height == 0)
                continue;
            const int tallest = measure.extent(row);
            const int wanted = tallest == 0 ? grid.GetDefaultRowSize() : tallest + toolkit_row_margin;
            // The toolkit refuses a height below the least acceptable one.
            if (wanted < least)
                continue;
            height = wanted;
            fitted[static_cast<std::size_t>(row)] = true;
        }
    }
    std::vector<int> changed;
    for (int row = 0; row < count && static_cast<int>(changed.size()) <= in_place_limit; ++row)
        if (heights[static_cast<std::size_t>(row)] != grid.GetRowSize(row))
            changed.push_back(row);
    const bool reappend = static_cast<int>(changed.size()) > in_place_limit &&
                          std::all_of(heights.begin(), heights.end(),
                                      [&](int h) { return h >= grid.GetRowMinimalAcceptableHeight(); });
    if (reappend)
    {
        const wxPoint view = grid.GetViewStart();
        append_sized_rows(grid, table, heights);
        grid.Scroll(view);
    }
    else if (static_cast<int>(changed.size()) <= in_place_limit)
    {
        for (const int row : changed)
            grid.SetRowSize(row, heights[static_cast<std::size_t>(row)]);
    }
    else
    {
        for (int row = 0; row < count; ++row)
            if (heights[static_cast<std::size_t>(row)] != grid.GetRowSize(row))
                grid.SetRowSize(row, heights[static_cast<std::size_t>(row)]);
    }
    for (int row = 0; row < count; ++row)
        if (fitted[static_cast<std::size_t>(row)])
            grid.SetRowMinimalHeight(row, heights[static_cast<std::size_t>(row)]);
}
