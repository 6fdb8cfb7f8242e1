// Label pages: counts, which part each label belongs to, the cells of a page,
// and the layouts refused because they leave no room.

#include "model/part.h"
#include "printing/label_layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
std::vector<t_part> parts_of(std::initializer_list<int> quantities)
{
    std::vector<t_part> parts;
    for (int quantity : quantities)
    {
        t_part part;
        part.quantity = quantity;
        parts.push_back(part);
    }
    return parts;
}
} // namespace

TEST(label_layout, pages_and_labels_per_page)
{
    struct t_case
    {
        std::initializer_list<int> quantities;
        int rows, columns;
        int labels, pages;
        std::vector<int> on_page; // pages 0 .. pages + 1
    };
    const t_case cases[] = {
        {{24}, 8, 3, 24, 1, {0, 24, 0}},
        {{24, 10}, 8, 3, 34, 2, {0, 24, 10, 0}},
        {{5}, 8, 3, 5, 1, {0, 5, 0}},
        {{20, 5}, 8, 3, 25, 2, {0, 24, 1, 0}},
        {{}, 8, 3, 0, 0, {0, 0}},
        // Parts without labels: a quantity of 0 or less gives none and takes none away.
        {{0, -3, 2}, 1, 1, 2, 2, {0, 1, 1, 0}},
    };
    for (const t_case& c : cases)
    {
        const std::vector<t_part> parts = parts_of(c.quantities);
        const int labels = count_labels(parts);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(count_label_pages(labels, c.rows, c.columns), c.pages);
        for (std::size_t page = 0; page < c.on_page.size(); ++page)
            EXPECT_EQ(labels_on_page(static_cast<int>(page), labels, c.rows, c.columns), c.on_page[page])
                << "page " << page << " of " << labels << " labels";
    }
    // Quantities that add past 32 bits stay at the largest count.
    EXPECT_EQ(count_labels(parts_of({std::numeric_limits<int32_t>::max(), 5})),
              std::numeric_limits<int32_t>::max());
}

TEST(label_layout, label_sequence_walks_parts_in_order)
{
    const std::vector<t_part> parts = parts_of({2, 0, 1, 3});
    const int expected[][2] = {{0, 0}, {0, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
    t_label_source walked = label_source(parts, 0);
    for (int k = 0; k < 6; ++k)
    {
        const t_label_source direct = label_source(parts, k);
        EXPECT_EQ(direct.part, expected[k][0]) << k;
        EXPECT_EQ(direct.copy, expected[k][1]) << k;
        EXPECT_EQ(walked.part, direct.part) << k;
        EXPECT_EQ(walked.copy, direct.copy) << k;
        walked = next_label_source(parts, walked);
    }
    EXPECT_EQ(walked.part, -1);
    EXPECT_EQ(label_source(parts, 6).part, -1);
    EXPECT_EQ(label_source(parts, -1).part, -1);
}

TEST(label_layout, cells_of_a_page)
{
    t_adhesive_labels_settings s;
    s.num_rows = 8;
    s.num_cols = 3;
    s.paper_top_margin_percent = 1;
    s.paper_bottom_margin_percent = 1;
    s.paper_left_margin_percent = 1;
    s.paper_right_margin_percent = 1;
    s.label_margin_percent = 1;
    // A4 at 720 dots per inch, as the PostScript printer lays it out.
    t_label_page_geometry g = label_page_geometry(5953, 8419, s);
    EXPECT_EQ(g.top, 84);
    EXPECT_EQ(g.left, 59);
    EXPECT_EQ(g.inner, 59);
    EXPECT_EQ(g.cell_width, (5953 - 59 - 59) / 3);
    EXPECT_EQ(g.cell_height, (8419 - 84 - 84) / 8);
    // Label 4: row 1, column 1.
    EXPECT_EQ(g.text_x(4, 3), g.cell_width + 59 + 59);
    EXPECT_EQ(g.text_y(4, 3), g.cell_height + 84 + 59);

    // Every margin 0: the cells tile the page from its corner.
    s.paper_top_margin_percent = s.paper_bottom_margin_percent = s.paper_left_margin_percent =
        s.paper_right_margin_percent = s.label_margin_percent = 0;
    g = label_page_geometry(600, 800, s);
    EXPECT_EQ(g.text_x(0, 3), 0);
    EXPECT_EQ(g.text_y(0, 3), 0);
    EXPECT_EQ(g.cell_width * 3, 600);
    EXPECT_EQ(g.cell_height * 8, 800);

    // Margins the window accepts are laid out as they are: 60 % at the top
    // and none at the bottom leave the labels the page's lower 40 %.
    s.paper_top_margin_percent = 60;
    s.paper_bottom_margin_percent = 0;
    g = label_page_geometry(600, 800, s);
    EXPECT_EQ(g.top, 480);
    EXPECT_EQ(g.cell_height * 8, 320);
    EXPECT_EQ(g.text_y(0, 3), 480);

    // A record that bypassed the window is bounded before any division.
    s.num_rows = 0;
    s.num_cols = -4;
    s.paper_top_margin_percent = 80;
    s.paper_bottom_margin_percent = std::numeric_limits<double>::quiet_NaN();
    g = label_page_geometry(600, 800, s);
    EXPECT_EQ(g.cell_width, 600);
    EXPECT_EQ(g.top, 80 * 8);
    EXPECT_EQ(g.cell_height, 800 - 80 * 8);
    // Two margins of a side that take the whole page shrink together.
    s.paper_top_margin_percent = s.paper_bottom_margin_percent = 60;
    s.paper_left_margin_percent = 1e300;
    s.paper_right_margin_percent = 0;
    const t_adhesive_labels_settings bounded = bounded_label_settings(s);
    EXPECT_DOUBLE_EQ(bounded.paper_top_margin_percent, max_paper_margins_percent / 2);
    EXPECT_DOUBLE_EQ(bounded.paper_bottom_margin_percent, max_paper_margins_percent / 2);
    EXPECT_DOUBLE_EQ(bounded.paper_left_margin_percent, max_paper_margins_percent);
    EXPECT_EQ(bounded.paper_right_margin_percent, 0);
    s.num_rows = 100000;
    EXPECT_EQ(bounded_label_settings(s).num_rows, max_label_rows);
    // Exactly 100 % leaves nothing either and shrinks the same way; just
    // under it stays.
    s.paper_top_margin_percent = 70;
    s.paper_bottom_margin_percent = 30;
    s.paper_left_margin_percent = 49.5;
    s.paper_right_margin_percent = 50;
    const t_adhesive_labels_settings at_bound = bounded_label_settings(s);
    EXPECT_DOUBLE_EQ(at_bound.paper_top_margin_percent, max_paper_margins_percent * 0.7);
    EXPECT_DOUBLE_EQ(at_bound.paper_bottom_margin_percent, max_paper_margins_percent * 0.3);
    EXPECT_EQ(at_bound.paper_left_margin_percent, 49.5);
    EXPECT_EQ(at_bound.paper_right_margin_percent, 50);
}

TEST(label_layout, layouts_without_room_are_refused)
{
    struct t_case
    {
        int rows, columns;
        double top, left, bottom, right, label;
        t_label_layout_fault fault;
    };
    const t_case cases[] = {
        {8, 3, 1, 1, 1, 1, 1, t_label_layout_fault::none},
        {1, 1, 0, 0, 0, 0, 0, t_label_layout_fault::none},
        {100, 100, 0, 0, 0, 0, 0.4, t_label_layout_fault::none},
        {0, 3, 1, 1, 1, 1, 1, t_label_layout_fault::rows},
        {3000, 3, 1, 1, 1, 1, 1, t_label_layout_fault::rows},
        {8, 0, 1, 1, 1, 1, 1, t_label_layout_fault::columns},
        {8, 101, 1, 1, 1, 1, 1, t_label_layout_fault::columns},
        {8, 3, 60, 1, 40, 1, 1, t_label_layout_fault::vertical_margins},
        {8, 3, 1, 50, 1, 50, 1, t_label_layout_fault::horizontal_margins},
        {8, 3, 1, 30, 1, 80, 1, t_label_layout_fault::horizontal_margins},
        // (100 - 2) / 3 = 32.67 % per cell: a margin of half of it leaves nothing.
        {8, 3, 1, 1, 1, 1, 16.4, t_label_layout_fault::label_margin},
        {8, 3, 1, 1, 1, 1, 16.3, t_label_layout_fault::none},
        // Exactly at the bounds: margins of a side summing to 100 % and a
        // label margin taking exactly half a cell leave nothing.
        {8, 3, 70, 1, 30, 1, 1, t_label_layout_fault::vertical_margins},
        {8, 3, 69.5, 1, 30, 1, 1, t_label_layout_fault::none},
        {8, 3, 1, 25, 1, 75, 1, t_label_layout_fault::horizontal_margins},
        {8, 2, 0, 0, 0, 0, 25, t_label_layout_fault::label_margin},
        {8, 2, 0, 0, 0, 0, 24.9, t_label_layout_fault::none},
    };
    for (const t_case& c : cases)
    {
        const t_label_layout_fault fault =
            check_label_layout(c.rows, c.columns, c.top, c.left, c.bottom, c.right, c.label);
        EXPECT_EQ(fault, c.fault) << c.rows << " x " << c.columns << " label margin " << c.label;
        EXPECT_EQ(label_layout_fault_text(fault).empty(), c.fault == t_label_layout_fault::none);
    }
}
