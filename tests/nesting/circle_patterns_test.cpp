/*
 * Lays equal discs on one sheet and compares the resulting rows with counts and heights worked out
 * by hand. discs_on() builds a run, a test may then change its parameters or parts, and
 * pattern_of() prepares it and asks place_circle_pattern() for a layout; that order matters
 * because preparation comes before the layout is filled. The first test also converts the layout
 * to a sheet result and has nest_check judge it independently of the pattern code. The last test
 * skips the run and calls fill_circle_pattern_variant() directly, with rectangular parts and a
 * circular sheet.
 */
#include "nesting/circle_patterns.h"
#include "nesting/placement_geometry.h"

#include "nest_check_adapter.h"
#include "prepared_run.h"
#include "test_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

constexpr double tol = 1e-6;

// The centre lies at (r, r), so the disc's bounding box starts at the origin and a placement's x
// and y give the corner of its cell, not its centre.
t_true_shape_part disc(double r)
{
    t_true_shape_part p;
    p.type = 1;
    p.initial_circle.emplace();
    p.initial_circle->init_at(r, r, r);
    p.num_rotations = 1;
    p.allowed_angles = {0};
    return p;
}

// The index is written after disc() is assigned, since the assignment replaces the whole part.
// UserDefinedData starts at 100, so it cannot be mistaken for the index.
t_prepared_run discs_on(int count, double r, const t_true_shape_stock& sheet)
{
    t_prepared_run run;
    run.parts.allocate(count);
    for (int i = 0; i < count; ++i)
    {
        run.parts.at(i) = disc(r);
        run.parts.at(i).index = i;
        run.parts.at(i).UserDefinedData = 100 + i;
    }
    run.stock.allocate(1);
    run.stock.at(0) = sheet;
    run.stock.at(0).index = 0;
    return run;
}

struct t_pattern
{
    // True does not promise circles: a disc too large for the sheet gives true with a placed count
    // of 0.
    bool applies;
    t_layout_individual layout;
};

t_pattern pattern_of(t_prepared_run& run)
{
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // function returns one.
    EXPECT_TRUE(run.prepare());
    t_pattern out;
    out.layout.fill(run.parts, run.part_order, run.parts.count);
    out.applies = place_circle_pattern(out.layout, run.parts, run.stock.at(0), run.part_order,
                                       run.parts.count, run.parameters);
    return out;
}

} // namespace

TEST(CirclePatterns, TheBetterOfHexagonalAndSquareRows)
{
    struct row
    {
        int count;
        int direction;
        int placed;
        // Highest y in the layout's own coordinates. With direction 1 it is about 89.28, above the
        // sheet's height of 50, because there the rows run along the 50 side and stack along the
        // 100 side.
        double top;
    };
    // 100 x 50, radius 10: square rows hold 5 + 5, staggered rows 5 + 4; along
    // the 50 side both hold 10, the staggered rows ending lower.
    const row rows[] = {{12, 0, 10, 40},
                        {6, 0, 6, 20 + 10 * std::sqrt(3.0)},
                        {5, 0, 5, 20},
                        {12, 1, 10, 20 + 40 * std::sqrt(3.0)}};
    // Twelve discs favour square rows, 10 against 9. Six fit either way, so the lower staggered
    // top decides: 20 + 17.32 = 37.32 against 40. Five fill a single row, 20 high.
    for (const row& r : rows)
    {
        SCOPED_TRACE(testing::Message() << r.count << " circles, direction " << r.direction);
        t_prepared_run run = discs_on(r.count, 10, polygon_stock(100, 50));
        run.parameters.starting_direction = static_cast<unsigned char>(r.direction);
        const t_pattern pattern = pattern_of(run);
        ASSERT_TRUE(pattern.applies);
        EXPECT_EQ(pattern.layout.placed_count, r.placed);
        EXPECT_NEAR(pattern.layout.bounding_box.max_y, r.top, 1e-9);
        // Quality is the covered area: ten discs of radius 10 give 1000π.
        EXPECT_NEAR(pattern.layout.quality, r.placed * M_PI * 100, 1e-6);

        t_true_shape_results results;
        results.part_count = run.parts.count;
        results.stock_count = 1;
        results.reset_for_run();
        t_true_shape_sheet_result sheet;
        ASSERT_TRUE(to_sheet_result(pattern.layout.placements, pattern.layout.placed_count,
                                    pattern.layout.quality, results, run.parts, run.stock, sheet, 0,
                                    run.parameters, run.frame.mirrored, run.frame.turned));
        // The check uses the sheet's oriented polygon and the converted result. All discs are
        // alike, so the lambda maps each one to demand 0, which asks for r.count pieces.
        const t_true_shape_stock& item = run.stock.at(0);
        const nest_check::report report =
            nest_check::check({checked_sheet(checked_region(checked_outline(*item.oriented_polygon), {}),
                                             sheet, [](int32_t) { return 0; })},
                              {{0, {r.count, M_PI * 100}}}, 0.5);
        EXPECT_TRUE(report.valid()) << report.text();
        // An absent key counts as no shortfall. Twelve wanted and ten placed leaves 2.
        EXPECT_EQ(report.shortfall.count(0) ? report.shortfall.at(0) : 0, r.count - r.placed);
    }
}

TEST(CirclePatterns, OnlyIdenticalCirclesOnPlainRectangles)
{
    t_true_shape_stock holed = polygon_stock(100, 50);
    holed.initial_holes = {square_hole(40, 20, 5)};
    // The hole count is stored apart from the list of holes, so both are set.
    holed.num_holes = 1;
    t_prepared_run with_hole = discs_on(3, 10, holed);
    EXPECT_FALSE(pattern_of(with_hole).applies);

    t_prepared_run two_radii = discs_on(3, 10, polygon_stock(100, 50));
    // One odd radius among three is enough to refuse the pattern. The new disc needs its index
    // again.
    two_radii.parts.at(2) = disc(5);
    two_radii.parts.at(2).index = 2;
    EXPECT_FALSE(pattern_of(two_radii).applies);

    t_prepared_run squares = discs_on(1, 10, polygon_stock(100, 50));
    squares.parts.at(0) = stepped_part(rectangle(5, 5), 90);
    squares.parts.at(0).index = 0;
    EXPECT_FALSE(pattern_of(squares).applies);

    t_true_shape_stock round;
    round.type = 1;
    round.initial_circle.emplace();
    round.initial_circle->init_at(50, 50, 50);
    t_prepared_run round_sheet = discs_on(3, 10, round);
    const t_pattern on_circle = pattern_of(round_sheet);
    EXPECT_FALSE(on_circle.applies);
    // A refusal also leaves the layout without placed circles.
    EXPECT_EQ(on_circle.layout.placed_count, 0);

    // A circle larger than the sheet: the pattern applies and places nothing.
    t_prepared_run large = discs_on(2, 30, polygon_stock(100, 50));
    // The diameter of 60 exceeds the sheet's height of 50.
    const t_pattern none = pattern_of(large);
    EXPECT_TRUE(none.applies);
    EXPECT_EQ(none.layout.placed_count, 0);
}

// The expected cell is the diameter of 20 plus the cutter diameter twice for type 0, and once for
// type 1. Four cells take 96 or 88 of the 100, a fifth would need 120 or 110, and two square rows
// take 48 or 44 of the 50.
TEST(CirclePatterns, CutterWidensTheCells)
{
    for (int type = 0; type < 2; ++type)
    {
        t_prepared_run run = discs_on(8, 10, polygon_stock(100, 50));
        run.parameters.cutter_type = static_cast<unsigned char>(type);
        run.parameters.cutter_diameter = 2;
        const t_pattern pattern = pattern_of(run);
        ASSERT_TRUE(pattern.applies);
        // Cells of 24 (type 0) or 22 (type 1) along a 100 row: 4 per row, in
        // two rows.
        EXPECT_NEAR(pattern.layout.placements[1].x, type == 0 ? 24 : 22, tol) << type;
        EXPECT_EQ(pattern.layout.placed_count, 8) << type;
    }
}

// The variant lays circles of a circle sheet's radius in rows along the
// vertical side of the first candidate's outline and stacks them along the
// other side; the circles stay inside that rectangle and apart. Without a
// circle sheet or an outline it lays nothing.
TEST(CirclePatterns, VariantRowsAlongTheOutlinesVerticalSide)
{
    struct t_case
    {
        std::vector<std::pair<double, double>> outline;
        bool square;
        int32_t placed;
        double second_x, second_y; // where the second circle's cell goes
    };
    // Both lists describe the same rectangle, one starting with a horizontal edge and the other
    // with a vertical one. The expected positions are equal, so the starting edge must not matter.
    const std::vector<std::pair<double, double>> wide = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    const std::vector<std::pair<double, double>> upright = {{0, 0}, {0, 50}, {100, 50}, {100, 0}};
    // Rows of 50 hold two circles of radius 10; five rows fit in 100, the
    // staggered ones about 17.32 apart.
    for (const t_case& c :
         {t_case{wide, true, 10, 20, 0}, t_case{upright, true, 10, 20, 0}, t_case{wide, false, 10, 20, 0}})
    {
        t_true_shape_part_list parts;
        parts.allocate(12);
        std::vector<int32_t> candidates;
        for (int32_t i = 0; i < 12; ++i)
        {
            parts.at(i).type = 0;
            parts.at(i).initial_polygon = polygon_of(c.outline);
            parts.at(i).index = i;
            candidates.push_back(i);
        }
        // The roles are swapped here: the sheet supplies the circle and the parts supply the
        // rectangle to be filled.
        t_true_shape_stock sheet;
        sheet.type = 1;
        sheet.initial_circle.emplace();
        sheet.initial_circle->init_at(0, 0, 10);
        t_true_shape_technical_parameters parameters;
        t_layout_individual l;
        l.fill_plain(12);
        fill_circle_pattern_variant(l, parts, sheet, candidates, 12, c.square, parameters);
        // Stops the test on a wrong count, since the placements are read by index below. Two of
        // the twelve candidates stay unplaced.
        ASSERT_EQ(l.placed_count, c.placed);
        EXPECT_NEAR(l.placements[1].x, c.second_x, tol);
        EXPECT_NEAR(l.placements[1].y, c.second_y, tol);
        if (!c.square)
        {
            // With two circles to a row, placement 2 opens the second row, shifted by half a cell
            // of 20.
            EXPECT_NEAR(l.placements[2].x, 10, tol);
        }
        // The region is 50 wide and 100 high because the outline's vertical side has become the x
        // direction.
        nest_check::sheet checked{{nest_check::outline::polygon({{0, 0}, {50, 0}, {50, 100}, {0, 100}}), {}},
                                  {}};
        std::map<int, nest_check::demand> demands;
        for (int32_t i = 0; i < l.placed_count; ++i)
        {
            const t_true_shape_placement& p = l.placements[static_cast<size_t>(i)];
            checked.parts.push_back(
                {p.part_index, {nest_check::outline::circle(p.x + 10, p.y + 10, 10), {}}});
            // Demands are entered for placed circles alone, so the two left over do not show up as
            // a shortfall.
            demands[p.part_index] = {1, -1};
        }
        const nest_check::report report = nest_check::check({checked}, demands, 0.5);
        EXPECT_TRUE(report.valid()) << report.text();
        EXPECT_TRUE(report.shortfall.empty());

        t_true_shape_stock plain = polygon_stock(50, 100);
        // The layout still holds ten circles from the first call, so a count of 0 also shows that
        // the old result is dropped.
        fill_circle_pattern_variant(l, parts, plain, candidates, 12, c.square, parameters);
        EXPECT_EQ(l.placed_count, 0);
    }
}
