#include "printing/statistics_row_fit.h"

#include "core/visible_text.h"
#include "printing/line_classes.h"
#include "printing/statistics_cells.h"

#include <wx/dcclient.h>
#include <wx/grid.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <string>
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

bool is_plain(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= first_plain && u <= last_plain;
}

// One line of printable ASCII: drawn in the font's own glyphs, one line high.
bool is_plain_line(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), is_plain);
}

std::size_t plain_index(char c)
{
    return static_cast<unsigned char>(c) - first_plain;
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
    // The renderers that hand the toolkit only what a cell shows measure as
    // the toolkit's own.
    const std::type_info& type = typeid(renderer);
    if (type == typeid(wxGridCellStringRenderer) || type == typeid(t_visible_text_renderer))
        return t_renderer_kind::text;
    if (type == typeid(wxGridCellAutoWrapStringRenderer) || type == typeid(t_visible_wrapping_renderer))
        return t_renderer_kind::wrapping;
    return t_renderer_kind::other;
}

// A shown column: its renderer, a cell attribute carrying its font (all the
// two string renderers read of an attribute when they measure), and the
// heights its cells share, each measured on the first cell that needs it.
struct t_column
{
    bool shown = false;
    int width = 0;
    t_renderer_kind kind = t_renderer_kind::other;
    wxGridCellRenderer* renderer = nullptr;
    wxGridCellAttr* attr = nullptr;
    // Text: the classes of the characters of its lines.
    std::unique_ptr<t_line_classes> lines;
    // Wrapping: each plain character's width in a line of them.
    std::array<int, plain_count> widths{};
    // Wrapping: every line of the column's plain characters is as wide as
    // the sum of their widths (whole-pixel advances, no kerning), so where
    // the renderer breaks a text depends on nothing but their widths and
    // the blanks between words.
    bool widths_add_up = false;
    // Wrapping, where the widths do not add up: the most a character may
    // add to the sum of their widths, through rounding and kerning.
    int slack_per_character = 1;
    bool slack_holds = false;
    // Wrapping: the height of a plain text sure to take one line.
    int plain_height = -1;
    int empty_height = -1;
    std::unordered_map<std::string, int> by_text;
    std::unordered_map<std::string, int> by_widths;
    std::unordered_map<std::string, int> by_line;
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
        line_characters = characters_seen_in_line(grid);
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
            if (column.kind == t_renderer_kind::text)
            {
                column.lines = std::make_unique<t_line_classes>(dc, column.attr->GetFont());
                for (int row = 0; row < table.row_count(); ++row)
                    column.lines->note(table.text(row, c));
            }
            else if (column.kind == t_renderer_kind::wrapping)
                measure_characters(column, c);
        }
        dc.SetFont(grid.GetLabelFont());
        label_lines = std::make_unique<t_line_classes>(dc, grid.GetLabelFont());
        label_lines->note("0123456789");
        for (int row = 0; row < table.row_count(); ++row)
            label_lines->note(table.row_label(row));
        // Where the digits are of one class, every row number has the key
        // of one digit.
        std::string digits;
        if (!label_lines->key("1", number_key) || !label_lines->key("0123456789", digits) ||
            digits != number_key)
            number_key.clear();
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
    int text_width(const wxString& text) { return dc.GetTextExtent(text).x; }

    void measure_characters(t_column& column, int c)
    {
        int sum = 0;
        for (std::size_t i = 0; i < plain_count; ++i)
        {
            column.widths[i] = text_width(wxString(static_cast<wxChar>(first_plain + i)));
            sum += column.widths[i];
        }
        // The bound must hold for the whole set at least.
        column.slack_per_character = std::max(1, dc.GetCharHeight() / 12);
        column.slack_holds = text_width(every_plain_character()) <=
                             sum + column.slack_per_character * static_cast<int>(plain_count);

        // The characters the column's texts hold: each as wide in a run of
        // 64 as 64 times alone (no fraction of a pixel), each pair as wide
        // as the two alone (no kerning).
        std::bitset<plain_count> used;
        for (int row = 0; row < table.row_count(); ++row)
        {
            const std::string& text = table.text(row, c);
            if (is_plain_line(text))
                for (const char ch : text)
                    used.set(plain_index(ch));
        }
        std::vector<wxChar> set;
        for (std::size_t i = 0; i < plain_count; ++i)
            if (used.test(i))
                set.push_back(static_cast<wxChar>(first_plain + i));
        const auto width = [&](wxChar ch)
        { return column.widths[static_cast<std::size_t>(ch - first_plain)]; };
        column.widths_add_up = std::all_of(set.begin(), set.end(),
                                           [&](wxChar ch) {
                                               return width(ch) >= 1 && width(ch) <= 255 &&
                                                      text_width(wxString(64, ch)) == 64 * width(ch);
                                           });
        for (std::size_t a = 0; a < set.size() && column.widths_add_up; ++a)
            for (std::size_t b = 0; b < set.size() && column.widths_add_up; ++b)
                column.widths_add_up =
                    text_width(wxString(set[a]) + wxString(set[b])) == width(set[a]) + width(set[b]);
    }

    bool surely_one_line(const t_column& column, const std::string& text) const
    {
        long width = 2;
        for (const char c : text)
            width += column.widths[plain_index(c)] + column.slack_per_character;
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
        // One line whose characters fall in the same classes, in the same
        // order, as another's is as tall.
        if (column.kind == t_renderer_kind::text && column.lines->key(shown_in_line(text), key))
            return shared_extent(column.by_line.try_emplace(key, -1).first->second, row, c);
        const bool plain = is_plain_line(text);
        if (plain && column.kind == t_renderer_kind::wrapping)
        {
            // A wrapping cell is as tall as its lines: texts of the same
            // widths, blank for blank, break alike.
            if (column.widths_add_up)
            {
                std::string widths(text.size(), '\0');
                for (std::size_t i = 0; i < text.size(); ++i)
                    widths[i] =
                        text[i] == ' ' ? '\0' : static_cast<char>(column.widths[plain_index(text[i])]);
                return shared_extent(column.by_widths.try_emplace(widths, -1).first->second, row, c);
            }
            if (column.slack_holds && surely_one_line(column, text))
                return shared_extent(column.plain_height, row, c);
        }
        // Equal texts (the cut lists of ungrouped sheets) are measured once.
        return shared_extent(column.by_text.try_emplace(text, -1).first->second, row, c);
    }

    // A one-line cell's text as its renderer hands it over to be measured:
    // the classes of what shows of a longer one decide its height, not those
    // of the whole text.
    const std::string& shown_in_line(const std::string& text)
    {
        if (text.size() <= line_characters)
            return text;
        cut = visible_text(text, line_characters);
        return cut.size() == text.size() ? text : cut;
    }

    int label_extent(int row)
    {
        // A row the grid numbers shows its number.
        const std::string& own = table.row_label(row);
        int* shared = nullptr;
        if (own.empty() && !number_key.empty())
            shared = &label_heights.try_emplace(number_key, -1).first->second;
        else if (label_lines->key(own.empty() ? std::to_string(row + 1) : own, key))
            shared = &label_heights.try_emplace(key, -1).first->second;
        if (shared && *shared >= 0)
            return *shared;
        dc.SetFont(grid.GetLabelFont());
        const int height = dc.GetMultiLineTextExtent(grid.GetRowLabelValue(row)).y;
        if (shared)
            *shared = height;
        return height;
    }

    wxGrid& grid;
    t_statistics_cells& table;
    wxClientDC dc;
    std::vector<t_column> columns;
    std::unique_ptr<t_line_classes> label_lines;
    std::unordered_map<std::string, int> label_heights;
    // The key of every row number, where they share one.
    std::string number_key;
    // The key last asked for, kept to spare its memory.
    std::string key;
    // The most characters a one-line cell hands over, and the last text cut
    // to them.
    std::size_t line_characters = 0;
    std::string cut;
};

// What the heights depend on besides the texts: the fonts and renderers of
// the columns, the widths of those that wrap, how much of a text one line
// hands over, and the grid's default and least heights. A one-line cell is as
// tall however wide its column: widening one to its caption measures nothing
// again.
std::string made_for(wxGrid& grid, t_statistics_cells& table)
{
    std::string made = std::to_string(table.changes()) + ' ' + std::to_string(table.row_count()) + ' ' +
                       std::to_string(grid.GetDefaultRowSize()) + ' ' +
                       std::to_string(grid.GetRowMinimalAcceptableHeight()) + ' ' +
                       grid.GetLabelFont().GetNativeFontInfoDesc().utf8_string();
    if (table.row_count() == 0)
        return made;
    made += ' ' + std::to_string(characters_seen_in_line(grid));
    for (int c = 0; c < table.column_count(); ++c)
    {
        made += '|';
        if (!grid.IsColShown(c))
            continue;
        wxGridCellRenderer* renderer = grid.GetCellRenderer(0, c);
        if (kind_of(*renderer) != t_renderer_kind::text)
            made += std::to_string(grid.GetColSize(c));
        made += ' ' + std::string(typeid(*renderer).name()) + ' ' +
                grid.GetCellFont(0, c).GetNativeFontInfoDesc().utf8_string();
        renderer->DecRef();
    }
    return made;
}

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

// The heights the toolkit would give the rows, -1 where it leaves a row as
// it is, and whether each is its row's least; false when some cell is not
// the string renderers' to measure.
bool measure_rows(wxGrid& grid, t_statistics_cells& table, t_statistics_cells::t_fitted_rows& fitted)
{
    t_row_measure measure(grid, table);
    if (!measure.usable())
        return false;
    const int count = table.row_count();
    fitted.heights.assign(static_cast<std::size_t>(count), -1);
    fitted.least.assign(static_cast<std::size_t>(count), 0);
    const int least = grid.GetRowMinimalAcceptableHeight();
    for (int row = 0; row < count; ++row)
    {
        // The toolkit leaves hidden rows hidden.
        if (grid.GetRowSize(row) == 0)
            continue;
        const int tallest = measure.extent(row);
        const int wanted = tallest == 0 ? grid.GetDefaultRowSize() : tallest + toolkit_row_margin;
        // The toolkit refuses a height below the least acceptable one.
        if (wanted < least)
            continue;
        fitted.heights[static_cast<std::size_t>(row)] = wanted;
        fitted.least[static_cast<std::size_t>(row)] = 1;
    }
    return true;
}
} // namespace

void fit_rows_to_cells(wxGrid& grid, t_statistics_cells& table)
{
    const int count = table.row_count();
    if (count == 0)
        return;
    wxGridUpdateLocker batch(&grid);
    t_statistics_cells::t_fitted_rows& fitted = table.fitted_rows;
    // Sized again for nothing new (the window's size changed): the heights
    // stand, but rows dragged since go back to theirs.
    if (fitted.made_for != made_for(grid, table) && !measure_rows(grid, table, fitted))
    {
        fitted.made_for.clear();
        grid.AutoSizeRows(true);
        return;
    }
    std::vector<int> heights(static_cast<std::size_t>(count));
    int changed = 0;
    for (int row = 0; row < count; ++row)
    {
        const int now = grid.GetRowSize(row);
        const int wanted = fitted.heights[static_cast<std::size_t>(row)];
        heights[static_cast<std::size_t>(row)] = wanted < 0 ? now : wanted;
        changed += wanted >= 0 && wanted != now;
    }
    const int least = grid.GetRowMinimalAcceptableHeight();
    if (changed > in_place_limit &&
        std::all_of(heights.begin(), heights.end(), [&](int h) { return h >= least; }))
    {
        const wxPoint view = grid.GetViewStart();
        append_sized_rows(grid, table, heights);
        grid.Scroll(view);
    }
    else if (changed > 0)
    {
        for (int row = 0; row < count; ++row)
            if (heights[static_cast<std::size_t>(row)] != grid.GetRowSize(row))
                grid.SetRowSize(row, heights[static_cast<std::size_t>(row)]);
    }
    for (int row = 0; row < count; ++row)
        if (fitted.least[static_cast<std::size_t>(row)])
            grid.SetRowMinimalHeight(row, heights[static_cast<std::size_t>(row)]);
    // Handing the rows back counted as changes of the table.
    fitted.made_for = made_for(grid, table);
}
