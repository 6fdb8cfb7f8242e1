/*
 * Turns part quantities and label settings into printable numbers: label and page counts, the part
 * behind a label, cell positions, and the first fault in a layout. Counting and lookup both skip
 * parts whose quantity is not positive, so label numbers and totals agree. The geometry bounds its
 * settings first, while the layout check judges the values as they were entered.
 */
#include "printing/label_layout.h"

#include "model/part.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
int32_t cut_product(double percent, int32_t size)
{
    return static_cast<int32_t>(std::trunc(percent * size / 100.0));
}
} // namespace

t_adhesive_labels_settings bounded_label_settings(const t_adhesive_labels_settings& settings)
{
    t_adhesive_labels_settings bounded = settings;
    bounded.num_rows = std::clamp(settings.num_rows, 1, max_label_rows);
    bounded.num_cols = std::clamp(settings.num_cols, 1, max_label_columns);
    bound_label_margins(bounded);
    return bounded;
}

int32_t count_labels(const std::vector<t_part>& parts)
{
    // Summed in 64 bits and capped after every part, so the total cannot overflow before it is
    // narrowed.
    int64_t total = 0;
    for (const t_part& part : parts)
        if (part.quantity > 0)
            total = std::min<int64_t>(total + part.quantity, std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(total);
}

int32_t count_label_pages(int32_t labels, int32_t rows, int32_t columns)
{
    if (labels <= 0)
        return 0;
    // Rows and columns are raised to at least 1, which keeps the division below from dividing by
    // zero; the product is widened before multiplying.
    const int64_t per_page = static_cast<int64_t>(std::max(rows, 1)) * std::max(columns, 1);
    // Rounds up: 25 labels at 24 to a page give 1 full page plus 1 for the remainder.
    return static_cast<int32_t>(labels / per_page + (labels % per_page != 0 ? 1 : 0));
}

int32_t labels_on_page(int32_t page, int32_t labels, int32_t rows, int32_t columns)
{
    const int32_t pages = count_label_pages(labels, rows, columns);
    if (page < 1 || page > pages)
        return 0;
    const int64_t per_page = static_cast<int64_t>(std::max(rows, 1)) * std::max(columns, 1);
    // A page before the last implies more labels than one page holds, so the cast to 32 bits loses
    // nothing.
    if (page < pages)
        return static_cast<int32_t>(per_page);
    return static_cast<int32_t>(labels - (pages - 1) * per_page);
}

// Walks the parts, taking each quantity off the label number until the rest falls within a part.
// With quantities 2, 0, 3, label 3 becomes 1 after the first part and gives part 2, copy 1.
t_label_source label_source(const std::vector<t_part>& parts, int64_t label)
{
    if (label < 0)
        return {};
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        if (parts[i].quantity <= 0)
            continue;
        if (label < parts[i].quantity)
            return {static_cast<int32_t>(i), static_cast<int32_t>(label)};
        label -= parts[i].quantity;
    }
    return {};
}

// Steps through the same sequence as label_source without starting again from the first part. A
// source that is not past the end must hold a valid index into the same parts.
t_label_source next_label_source(const std::vector<t_part>& parts, t_label_source source)
{
    if (source.part < 0)
        return {};
    if (source.copy + 1 < parts[static_cast<std::size_t>(source.part)].quantity)
        return {source.part, source.copy + 1};
    for (std::size_t i = static_cast<std::size_t>(source.part) + 1; i < parts.size(); ++i)
        if (parts[i].quantity > 0)
            return {static_cast<int32_t>(i), 0};
    return {};
}

int32_t t_label_page_geometry::text_x(int32_t index, int32_t columns) const
{
    // With 3 columns, index 4 falls in column 1, one cell width to the right of the left margin.
    return (index % std::max(columns, 1)) * cell_width + left + inner;
}

int32_t t_label_page_geometry::text_y(int32_t index, int32_t columns) const
{
    return (index / std::max(columns, 1)) * cell_height + top + inner;
}

t_label_page_geometry label_page_geometry(int32_t page_width, int32_t page_height,
                                          const t_adhesive_labels_settings& settings)
{
    // Bounding keeps the row and column counts at 1 or more, so the divisions below are defined.
    const t_adhesive_labels_settings s = bounded_label_settings(settings);
    t_label_page_geometry g;
    g.top = cut_product(s.paper_top_margin_percent, page_height);
    const int32_t bottom = cut_product(s.paper_bottom_margin_percent, page_height);
    g.left = cut_product(s.paper_left_margin_percent, page_width);
    const int32_t right = cut_product(s.paper_right_margin_percent, page_width);
    g.inner = cut_product(s.label_margin_percent, page_width);
    // Whole-number division: 900 units over 7 columns give cells of 128, and the 4 units left over
    // stay unused at the right.
    g.cell_width = (page_width - g.left - right) / s.num_cols;
    g.cell_height = (page_height - g.top - bottom) / s.num_rows;
    return g;
}

t_label_layout_fault check_label_layout(int32_t rows, int32_t columns, double top, double left, double bottom,
                                        double right, double label_margin)
{
    if (rows < 1 || rows > max_label_rows)
        return t_label_layout_fault::rows;
    if (columns < 1 || columns > max_label_columns)
        return t_label_layout_fault::columns;
    // Written as a negated "less than" so that a NaN margin is refused too; a sum of exactly 100
    // is also a fault.
    if (!(top + bottom < 100.0))
        return t_label_layout_fault::vertical_margins;
    if (!(left + right < 100.0))
        return t_label_layout_fault::horizontal_margins;
    // The margin is kept on both sides of the text within the cell.
    if (!(2.0 * label_margin < (100.0 - left - right) / columns))
        return t_label_layout_fault::label_margin;
    return t_label_layout_fault::none;
}

std::string label_layout_fault_text(t_label_layout_fault fault)
{
    switch (fault)
    {
    case t_label_layout_fault::none:
        return std::string();
    case t_label_layout_fault::rows:
        // The limits are spelled out as text here, so they must be changed together with
        // max_label_rows and max_label_columns.
        return fill_text(txt_the_number_of_rows_must, {"1", "100"});
    case t_label_layout_fault::columns:
        return fill_text(txt_the_number_of_columns_must, {"1", "100"});
    case t_label_layout_fault::vertical_margins:
        return txt_the_top_and_bottom_margins;
    case t_label_layout_fault::horizontal_margins:
        return txt_the_left_and_right_margins;
    case t_label_layout_fault::label_margin:
        return txt_the_margin_of_the_label_leaves;
    }
    return std::string();
}
