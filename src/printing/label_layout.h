#pragma once
// The arithmetic of adhesive label pages: how many labels and pages a parts
// list gives, which part each label belongs to, where the cells of a page
// lie, and which layouts leave no room for a label at all. Plain numbers, so
// the printout and the labels window share one rule, tested headless.

#include "app/adhesive_labels_settings.h"

#include <cstdint>
#include <string>
#include <vector>

class t_part;

// The layout as it is printed: rows and columns within 1 .. 100, the margins
// held as the labels window accepts them (bound_label_margins), so the two
// margins of a side never take the whole page.
t_adhesive_labels_settings bounded_label_settings(const t_adhesive_labels_settings& settings);

// One label per unit of every part with a quantity above 0; a part with a
// quantity of 0 or less gives none. At most INT32_MAX.
int32_t count_labels(const std::vector<t_part>& parts);
// ceil(labels / (rows x columns)); 0 without labels.
int32_t count_label_pages(int32_t labels, int32_t rows, int32_t columns);
// Labels on page p (from 1): full pages before the last, the rest on the
// last; 0 outside 1 .. pages.
int32_t labels_on_page(int32_t page, int32_t labels, int32_t rows, int32_t columns);

// Label k (from 0) of the label sequence: the parts in order, each repeated
// by its quantity. part is -1 when k is past the end.
struct t_label_source
{
    int32_t part = -1;
    int32_t copy = 0;
};
t_label_source label_source(const std::vector<t_part>& parts, int64_t label);
// The label after `source`, skipping parts without labels.
t_label_source next_label_source(const std::vector<t_part>& parts, t_label_source source);

// Device units of a W x H page, each product cut toward zero.
struct t_label_page_geometry
{
    int32_t top = 0;
    int32_t left = 0;
    // Inside a label, taken from the page width in both directions.
    int32_t inner = 0;
    int32_t cell_width = 0;
    int32_t cell_height = 0;

    // Where the text of label i of the page starts: column i mod columns,
    // row i div columns.
    int32_t text_x(int32_t index, int32_t columns) const;
    int32_t text_y(int32_t index, int32_t columns) const;
};
t_label_page_geometry label_page_geometry(int32_t page_width, int32_t page_height,
                                          const t_adhesive_labels_settings& settings);

// Which entered value leaves no room for the labels; none when the layout can
// be printed.
enum class t_label_layout_fault
{
    none,
    rows,
    columns,
    // Top and bottom margins take the whole page height.
    vertical_margins,
    // Left and right margins take the whole page width.
    horizontal_margins,
    // The margin inside a label takes a whole cell width.
    label_margin
};
t_label_layout_fault check_label_layout(int32_t rows, int32_t columns, double top, double left, double bottom,
                                        double right, double label_margin);
// The message for a fault, in English: the text table has no such texts.
std::string label_layout_fault_text(t_label_layout_fault fault);
