// Sheet layouts, the working plan's tidying operations and the layout helpers.

#include "engine2d/layout_helpers.h"
#include "engine2d/sheet_plan.h"

#include <gtest/gtest.h>

namespace
{
// Checks, with numbers worked out by hand, how sheet layouts are ranked and compared, how a
// working plan cleans, orders, measures and mirrors its cuts, and how pieces are filtered and
// sorted. Small builders make the input; an operation then changes the plan or order in place and
// the test reads the arrays back. In the ranking tests -1 means that the layout the method is
// called on is preferred. The tests share no state, but inside a test later checks often build on
// what earlier ones left behind.
t_layout_cut cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness = 4, int32_t level = 0)
{
    t_layout_cut c;
    c.top_x = x1;
    c.top_y = y1;
    c.bottom_x = x2;
    c.bottom_y = y2;
    c.thickness = thickness;
    c.level = level;
    return c;
}

// Capacity and sheet size must be set before allocate(), and reset() must come before the copying
// because it puts num_cuts back to 0. The cuts go straight into the allocated array without
// growing it, so the list has to fit; the longest one used here has four cuts.
t_sheet_plan plan_with_cuts(const std::vector<t_layout_cut>& cuts, int32_t L = 1000, int32_t W = 800)
{
    t_sheet_plan p;
    p.piece_capacity = 4;
    p.L = L;
    p.W = W;
    p.allocate();
    p.reset();
    for (const t_layout_cut& c : cuts)
        p.cuts[p.num_cuts++] = c;
    return p;
}

t_sheet_layout layout(double percent, double max1, int pieces, int wastes, int32_t L = 2000, int32_t W = 1000)
{
    t_sheet_layout l;
    l.L = L;
    l.W = W;
    l.covered_area_percent = percent;
    l.covered_area_by_parts_full = percent * L * W / 100;
    l.area_max1 = max1;
    l.num_pieces = pieces;
    l.num_wastes = wastes;
    return l;
}

TEST(sheet_layout, orders)
{
    const t_sheet_layout empty = layout(0, 0, 0, 0);
    // Two identical empty layouts give -1, not 0: the tie goes to the layout the method is called
    // on, so the result is not a strict order.
    EXPECT_EQ(empty.compare_by_percent(empty, true, false, 0, false), -1);
    EXPECT_EQ(empty.compare_by_area(empty, true, false, 0, false), -1);

    // Percentages within 0.01 are equal: the largest waste decides.
    t_sheet_layout a = layout(70.004, 500, 3, 2);
    t_sheet_layout b = layout(69.996, 400, 3, 2);
    // The percentages differ by 0.008, so area_max1 decides, 500 against 400, and swapping the two
    // layouts flips the sign.
    EXPECT_EQ(a.compare_by_percent(b, true, false, 0, false), -1);
    EXPECT_EQ(b.compare_by_percent(a, true, false, 0, false), 1);

    // waste_type 1, strategy 0, a long sheet: the smaller last_x wins.
    a.last_x = 1200;
    a.last_y = 900;
    b.last_x = 1500;
    b.last_y = 100;
    EXPECT_EQ(a.compare_by_percent(b, true, false, 1, false), -1);
    // Strategy 2 with first direction 0 looks at last_y only.
    EXPECT_EQ(a.compare_by_percent(b, false, false, 1, false), 1);

    // By area, a sheet of another size never wins once area and extents tie.
    t_sheet_layout other = layout(70, 900, 3, 1, 2000, 1000);
    t_sheet_layout bigger = other;
    // The copied covered area stays 1400000, which is 35 percent of 4000 x 1000, so only the sheet
    // size is left to tell the two apart.
    bigger.L = 4000;
    bigger.covered_area_percent = 35;
    EXPECT_EQ(bigger.compare_by_area(other, true, false, 0, false), 1);

    t_sheet_layout p = layout(50, 0, 1, 1);
    t_sheet_layout q = layout(50, 0, 1, 1, 3000, 1000);
    // The covered surfaces are equal and only the priority differs, 0 against 1. Once the sheet
    // sizes agree, the layout holding priority 0 is preferred.
    p.number_of_used_priorities = q.number_of_used_priorities = 1;
    p.distinct_priorities = {0};
    q.distinct_priorities = {1};
    p.surface_covered_by_priorities = q.surface_covered_by_priorities = {10};
    EXPECT_EQ(p.compare_priorities(q), 0); // other size
    q.L = 2000;
    EXPECT_EQ(p.compare_priorities(q), -1);
}

TEST(sheet_layout, equality_slots_and_allocation)
{
    t_sheet_layout a;
    a.L = 100;
    a.W = 100;
    a.num_pieces = 2;
    a.num_cuts = 1;
    a.allocate();
    EXPECT_EQ(a.backup_cuts.size(), 1u);
    a.pieces[0].bottom_x = 10;
    a.pieces[1].top_x = 20;
    t_sheet_layout b;
    b.assign(a);
    // Rotation and id play no part in equality, but the position in the array does: the same two
    // pieces swapped make the layouts unequal.
    b.pieces[0].rotated = 1;
    b.pieces[0].id = 99;
    EXPECT_TRUE(a.equals(b));
    std::swap(b.pieces[0], b.pieces[1]);
    EXPECT_FALSE(a.equals(b));

    a.num_cuts = 3;
    a.allocate();
    // The array grows from 3 to 4 while num_cuts stays 3, so the caller has to raise the counter
    // itself before the slot counts as a cut.
    a.add_cut_slot();
    EXPECT_EQ(a.num_cuts, 3);
    EXPECT_EQ(a.cuts.size(), 4u);
}

TEST(sheet_plan, drop_empty_wastes_and_remove_covered_cuts)
{
    t_sheet_plan p = plan_with_cuts(
        {cut(0, 100, 300, 100), cut(100, 100, 200, 100), cut(0, 100, 300, 100), cut(50, 0, 50, 100)});
    p.wastes[0].W = 0;
    p.wastes[0].H = 500;
    p.wastes[1].W = 1;
    p.wastes[1].H = 500;
    p.num_wastes = 2;
    p.drop_empty_wastes();
    EXPECT_EQ(p.num_wastes, 1);
    EXPECT_EQ(p.wastes[0].W, 1);
    // The cut from 100 to 200 lies within the one from 0 to 300, and the third is an exact copy;
    // one of the three must survive. The vertical cut ends on the same line but runs the other
    // way, so it stays.
    p.remove_covered_cuts();
    ASSERT_EQ(p.num_cuts, 2);
    EXPECT_EQ(p.cuts[0].bottom_x, 300);
    EXPECT_TRUE(p.cuts[1].is_vertical());
}

TEST(sheet_plan, order_cuts_gives_the_guillotine_tree_depth_first)
{
    // First a horizontal cut at y = 400, a vertical cut inside the top strip,
    // then a vertical cut in the part below.
    t_sheet_plan p = plan_with_cuts({cut(500, 404, 500, 800), cut(600, 0, 600, 400), cut(0, 400, 1000, 400)});
    // Only the horizontal cut crosses the whole rectangle, so it must come first. Its kerf takes
    // 400 to 404, which leaves 0 to 400 for the cut at 600 and 404 to 800 for the cut at 500.
    ASSERT_TRUE(p.order_cuts(0, 0, 1000, 800));
    EXPECT_EQ(p.cuts[0].top_y, 400);
    EXPECT_EQ(p.cuts[1].top_x, 600);
    EXPECT_EQ(p.cuts[2].top_x, 500);

    t_sheet_plan q = plan_with_cuts({cut(10, 400, 1000, 400), cut(600, 0, 600, 400)});
    // One cut starts at x = 10 and the other stops at y = 400 of 800, so neither runs from edge to
    // edge and there is no first split.
    EXPECT_FALSE(q.order_cuts(0, 0, 1000, 800));
    EXPECT_EQ(q.cuts[0].top_x, 10); // old order kept
    t_sheet_plan none = plan_with_cuts({});
    EXPECT_FALSE(none.order_cuts(0, 0, 1000, 800));
}

TEST(sheet_plan, order_by_attachment_and_its_guard)
{
    t_sheet_plan p = plan_with_cuts({cut(500, 404, 500, 800), cut(0, 400, 1000, 400)});
    // The vertical cut starts at 404, the far edge of the kerf at 400, so it is attached only
    // after the horizontal cut has been placed.
    ASSERT_TRUE(p.order_cuts_by_attachment(1000, 800, 0));
    EXPECT_TRUE(p.cuts[0].is_horizontal());
    // A cut floating in the middle can never be attached: the passes stop.
    t_sheet_plan q = plan_with_cuts({cut(300, 300, 300, 500), cut(0, 400, 1000, 400)});
    EXPECT_FALSE(q.order_cuts_by_attachment(1000, 800, 0));
    EXPECT_EQ(q.cuts[0].top_x, 300);
}

TEST(sheet_plan, relative_cuts_measure_from_the_previous_cut_of_the_same_parity)
{
    t_sheet_plan p = plan_with_cuts(
        {cut(0, 100, 1000, 100, 4, 1), cut(0, 250, 1000, 250, 4, 1), cut(0, 400, 1000, 400, 4, 1)});
    // The distances run between cut lines, 250 - 100 = 150 and 400 - 250 = 150; the kerf of 4 is
    // not taken off.
    p.build_relative_cuts();
    ASSERT_EQ(p.num_relative_cuts, 3);
    EXPECT_EQ(p.relative_cuts[0].top_y, 100);
    EXPECT_EQ(p.relative_cuts[1].top_y, 150);
    EXPECT_EQ(p.relative_cuts[2].top_y, 150);
}

TEST(sheet_plan, reset_keeps_arrays_and_priorities)
{
    t_sheet_plan p = plan_with_cuts({cut(0, 1, 2, 1)});
    p.number_of_used_priorities = 1;
    const size_t capacity = p.cuts.size();
    // The arrays keep their size, so a plan can be filled again without another allocate(). The
    // priorities survive as well, and a caller that wants them gone must clear them.
    p.reset();
    EXPECT_EQ(p.num_cuts, 0);
    EXPECT_EQ(p.cuts.size(), capacity);
    EXPECT_EQ(p.number_of_used_priorities, 1);
    EXPECT_EQ(p.piece_state[0], -1);
}

TEST(sheet_plan, mirroring_keeps_the_kerf_beside_the_cut_line)
{
    t_sheet_plan p = plan_with_cuts({cut(0, 100, 1000, 100)});
    p.pieces[0].top_y = 0;
    p.pieces[0].bottom_y = 100;
    p.num_pieces = 1;
    // The edges swap roles: 0 to 100 becomes 800 - 100 = 700 to 800. A cut stores only the near
    // edge of its kerf, so the thickness comes off too: 800 - 100 - 4 = 696. Without that the kerf
    // would run into the piece.
    mirror_plan_y(p, 800);
    EXPECT_EQ(p.pieces[0].top_y, 700);
    EXPECT_EQ(p.pieces[0].bottom_y, 800);
    EXPECT_EQ(p.cuts[0].top_y, 696); // kerf 696..700 just above the piece
}

t_layout_waste rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    t_layout_waste w;
    w.top_x = x0;
    w.top_y = y0;
    w.bottom_x = x1;
    w.bottom_y = y1;
    w.W = x1 - x0;
    w.H = y1 - y0;
    return w;
}

TEST(layout_helpers, fit_test)
{
    t_rectangular_parameters prm;
    prm.cutter_thickness = 4;
    prm.minimal_break_length_2d = 2;
    prm.minimal_break_width = 2;
    t_rectangular_stock sheet;
    sheet.length = 2000;
    sheet.width = 1000;
    const t_layout_waste inner = rect(100, 100, 300, 300); // touches no border
    // On a side of 200 the rests are 0, 3, 4, 5 and 6. Only 5 fails: it is more than the kerf of 4
    // but less than 4 + 2. The width of 50 leaves 150 and does not decide.
    struct fit_case
    {
        int32_t length;
        bool fits;
    };
    // Exactly as long; shorter by at most a kerf; leaving more than a kerf but
    // less than kerf + break; leaving enough.
    for (const fit_case c : {fit_case{200, true}, {197, true}, {196, true}, {195, false}, {194, true}})
        EXPECT_EQ(piece_fits_free_rectangle(c.length, 50, inner, 0, sheet, prm), c.fits) << c.length;

    t_rectangular_parameters zero;
    zero.cutter_thickness = zero.minimal_break_length_2d = zero.minimal_break_width = 0;
    EXPECT_TRUE(piece_fits_free_rectangle(199, 1, inner, 0, sheet, zero));
    EXPECT_FALSE(piece_fits_free_rectangle(201, 1, inner, 0, sheet, zero));

    // At the right border with a right trim of 10 and k + bl = 6: leave 10.
    sheet.trims.right = 10;
    const t_layout_waste at_right = rect(1800, 100, 2000, 300);
    // The reserve is the larger of 10 and 6, not their sum: 190 leaves 10 and fits, 191 leaves 9
    // and does not.
    EXPECT_TRUE(piece_fits_free_rectangle(190, 50, at_right, 0, sheet, prm));
    EXPECT_FALSE(piece_fits_free_rectangle(191, 50, at_right, 0, sheet, prm));
    EXPECT_TRUE(piece_fits_free_rectangle(200, 50, inner, 0, sheet, prm)); // trims ignored inside

    // Border margins: left trim 11, k 3, bl 9 reserve 12 of W = 90.
    const t_layout_waste at_left = rect(0, 100, 90, 300);
    // The reserve of 12 is 3 + 9, larger than the trim of 11, and leaves 78. The rests within that
    // are 0, 3, 8 and 12; 8 is over the kerf yet under 12 and fails.
    for (const fit_case c : {fit_case{78, true}, {75, true}, {70, false}, {66, true}})
        EXPECT_EQ(piece_fits_with_border_margins(c.length, 10, 2000, 1000, 0, 11, 0, 0, at_left, 0, 9, 0, 3),
                  c.fits)
            << c.length;
}

TEST(layout_helpers, piece_filter_and_estimate)
{
    t_rectangular_parameters prm;
    prm.cutter_thickness = prm.minimal_break_width = prm.minimal_break_length_2d = 0;
    t_rectangular_stock sheet;
    sheet.length = 10;
    sheet.width = 10;
    std::vector<t_rectangular_part> slots(5);
    for (int i = 0; i < 5; i++)
    {
        slots[i].length = 6;
        slots[i].width = 5;
        slots[i].allow_rotation = 1;
        slots[i].index = i;
    }
    std::vector<t_rectangular_part> chosen;
    int count = 0;
    int estimate = 0;
    // Three parts take 90 of the area of 100 and a fourth would make 120. The estimate is a
    // separate output and comes out one higher than the count.
    select_fitting_pieces(slots.data(), 5, rect(0, 0, 10, 10), chosen, count, estimate, sheet, prm);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(estimate, 4);

    // Pieces that fit only turned come turned; without rotation none is chosen.
    sheet.length = 5;
    sheet.width = 20;
    select_fitting_pieces(slots.data(), 1, rect(0, 0, 5, 20), chosen, count, estimate, sheet, prm);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(chosen[0].length, 5);
    EXPECT_EQ(chosen[0].rotated, 1);
    slots[0].allow_rotation = 0;
    select_fitting_pieces(slots.data(), 1, rect(0, 0, 5, 20), chosen, count, estimate, sheet, prm);
    EXPECT_EQ(count, 0);
}

TEST(layout_helpers, side_comparison_orderings_and_shuffle)
{
    EXPECT_TRUE(compare_piece_sides(150, 200, 50, 300, 100));
    EXPECT_FALSE(compare_piece_sides(50, 300, 150, 200, 100));

    std::vector<t_rectangular_part> p(4);
    const int32_t sizes[4][2] = {{10, 10}, {30, 5}, {20, 20}, {20, 20}};
    for (int i = 0; i < 4; i++)
        p[i].length = sizes[i][0], p[i].width = sizes[i][1];
    std::vector<int32_t> order = {0, 1, 2, 3};
    // The bounds are inclusive. The areas are 100, 150, 400 and 400; the tie leaves open which
    // index comes first, so the length is checked instead.
    order_by_area(p.data(), order.data(), 0, 3);
    EXPECT_EQ(p[order[0]].length, 20);
    EXPECT_EQ(order[3], 0);
    order_by_long_side(p.data(), order.data(), 0, 3);
    EXPECT_EQ(order[0], 1);
    // Block ends are inclusive positions, so 3 puts all four parts in one block, where the size
    // that occurs twice goes ahead of the single ones.
    const int32_t ends[] = {3};
    order_blocks_by_count(p.data(), order.data(), 4, ends, 1);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[1], 3);

    // One block only: the shuffle keeps it.
    std::vector<t_rectangular_part> same(3, p[2]);
    t_random_generator random(5);
    const int32_t one_group[] = {2};
    // On entry order starts with 2 and on return with 0, so the function writes the order anew and
    // does not depend on what it held.
    shuffle_equal_size_blocks(same.data(), order.data(), 3, one_group, 1, random);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[2], 2);
}
} // namespace
