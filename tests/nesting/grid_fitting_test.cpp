/*
 * Checks the search for free room on raster grids, where each row is a list of occupied x
 * intervals and intervals that merely touch do not collide. Small grids are written out by hand
 * with grid_of() or rasterised from a rectangle with rectangle_grid(), so the expected numbers can
 * be followed on paper. The tests go from a single collision query, through the searches built on
 * such grids, to marking a found place as occupied, which the next search must respect. The last
 * test joins two part grids into one.
 */
#include "nesting/grid_fitting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace
{

using rows = std::vector<t_interval>;

// Each inner list becomes one row, and an empty list a row with nothing occupied. L is the grid's
// length in x steps; tests that leave it at 0 do not depend on it.
t_raster_grid grid_of(const std::vector<rows>& content, int32_t L = 0)
{
    t_raster_grid g;
    g.resize_rows(static_cast<int>(content.size()));
    for (size_t k = 0; k < content.size(); ++k)
        for (const t_interval& i : content[k])
            g.rows[k].append_copy(i);
    g.L = L;
    return g;
}

// One unit of length becomes 10 x steps, so a length of 3 spans 0 to 30. Mode 0 gives a sheet,
// occupied just at its two ends, {0,0} and {100,100}; mode 1 gives a part, filled from end to end.
t_raster_grid rectangle_grid(double L, double W, int mode)
{
    t_polygon p;
    p.resize(4);
    p.vertices = {t_vertex(0, 0), t_vertex(L, 0), t_vertex(L, W), t_vertex(0, W)};
    p.update_bounding_box();
    t_raster_grid g;
    EXPECT_TRUE(g.build(&p, nullptr, 0, nullptr, 0, 1, 1e-9, 10, mode));
    return g;
}

} // namespace

TEST(GridFitting, Collides)
{
    //  sheet row:  [0,10]      [40,60]        [100,100]
    const t_raster_grid sheet = grid_of({{{0, 10}, {40, 60}, {100, 100}}}, 100);
    struct case_t
    {
        const char* name;
        rows part_row;
        int32_t x;
        bool collides;
        // The smallest x that clears the blocking interval. For the part {0,5}, {20,25} at 20, the
        // second piece lands on 40 to 45 inside {40,60}, so the next x is 60 - 20 = 40.
        int32_t next_x;
        // 1 when moving further right in this row cannot help, as when the part lies past the last
        // sheet interval.
        int given_up;
    } cases[] = {
        {"between, touching both", {{0, 30}}, 10, false, 0, 0},
        {"overlaps the first", {{0, 30}}, 5, true, 10, 0},
        {"overlaps the second", {{0, 30}}, 20, true, 60, 0},
        {"second interval of the part blocked", {{0, 5}, {20, 25}}, 20, true, 40, 0},
        {"ends at the sheet end", {{0, 40}}, 60, false, 0, 0},
        {"beyond the last interval", {{0, 5}}, 101, true, 0, 1},
        {"empty part row", {}, 5, false, 0, 0},
    };
    for (const case_t& c : cases)
    {
        const t_raster_grid part = grid_of({c.part_row});
        // A value no case expects, so a result that collides() fails to write is noticed. Without
        // a collision neither output is checked.
        int32_t next_x = -7;
        int given_up = -7;
        EXPECT_EQ(collides(sheet, part, c.x, 0, next_x, given_up), c.collides) << c.name;
        if (c.collides)
        {
            EXPECT_EQ(next_x, c.next_x) << c.name;
            EXPECT_EQ(given_up, c.given_up) << c.name;
        }
    }
    // A part row over an empty sheet row, or beyond the sheet's rows.
    int32_t next_x = 0;
    int given_up = 0;
    EXPECT_TRUE(collides(grid_of({{}}), grid_of({{{0, 1}}}), 0, 0, next_x, given_up));
    EXPECT_EQ(given_up, 1);
    // The first part row is free at 20, between 10 and 40, so the answer comes from the second
    // row, which has no sheet row under it.
    EXPECT_TRUE(collides(sheet, grid_of({{{0, 1}}, {{0, 1}}}), 20, 0, next_x, given_up));
    EXPECT_EQ(given_up, 1);
}

TEST(GridFitting, NodePretest)
{
    // Three rows and one node: the node is tested before the rows.
    t_raster_grid sheet = grid_of({{{0, 0}, {100, 100}}, {{0, 50}, {100, 100}}, {{0, 0}, {100, 100}}}, 100);
    t_raster_grid part = grid_of({{{0, 10}}, {{0, 10}}}, 10);
    // A node in row 1 at x 5. With the part at 20 it lies at 25, inside {0,50}, and clears it at
    // 50 - 5 = 45. The rows alone would have given 50, so 45 proves that the node answered first.
    part.polygon_nodes = {{1, 5}};
    part.num_polygon_nodes = 1;
    part.resize_rows(3);
    int32_t next_x = 0;
    int given_up = 0;
    EXPECT_TRUE(collides(sheet, part, 20, 0, next_x, given_up));
    EXPECT_EQ(next_x, 45);
    EXPECT_EQ(given_up, 0);
    EXPECT_FALSE(collides(sheet, part, 50, 0, next_x, given_up));
}

TEST(GridFitting, LowestPositionsOnARectangularSheet)
{
    t_raster_grid sheet = rectangle_grid(10, 4, 0);
    t_raster_grid part = rectangle_grid(3, 2, 1);
    ASSERT_EQ(part.rows[0].intervals(), (rows{{0, 30}}));
    ASSERT_EQ(sheet.rows[0].intervals(), (rows{{0, 0}, {100, 100}}));
    struct expected_t
    {
        int32_t x, row;
    };
    // Three parts of 30 fit side by side; a fourth at 90 would reach 120, past the end at 100, so
    // the search moves up to row 2.
    const expected_t expected[] = {{0, 0}, {30, 0}, {60, 0}, {0, 2}, {30, 2}, {60, 2}};
    for (const expected_t& e : expected)
    {
        // The limit is set afresh each time because a successful search lowers it to the row
        // found. Carried over from row 0, it would bar the later parts from row 2.
        int32_t x = -1, row = -1, highest = sheet.num_rows - part.num_rows;
        ASSERT_TRUE(find_lowest_position(sheet, part, x, row, highest));
        EXPECT_EQ(x, e.x);
        EXPECT_EQ(row, e.row);
        EXPECT_EQ(highest, e.row);
        EXPECT_EQ(part.LowerBoundX, e.x);
        EXPECT_EQ(part.LowerBoundY, e.row);
        mark_occupied(sheet, part, x, row);
    }
    int32_t x = -1, row = -1, highest = sheet.num_rows - part.num_rows;
    EXPECT_FALSE(find_lowest_position(sheet, part, x, row, highest));
    EXPECT_EQ(x, -1);
    // A failed search leaves the part's last found position in place.
    EXPECT_EQ(part.LowerBoundX, 60);
    EXPECT_EQ(part.LowerBoundY, 2);
    // The three parts have merged with the sheet's left end into one interval, leaving 90 to 100
    // free.
    EXPECT_EQ(sheet.rows[0].intervals(), (rows{{0, 90}, {100, 100}}));
}

TEST(GridFitting, HighestRowAndBoundedSearch)
{
    const t_raster_grid sheet = grid_of({{{0, 100}}, {{0, 0}, {100, 100}}}, 100);
    t_raster_grid part = grid_of({{{0, 30}}}, 30);
    // Limits the search to row 0, which is full, although row 1 has room.
    int32_t x = -1, row = -1, highest = 0;
    EXPECT_FALSE(find_lowest_position(sheet, part, x, row, highest));
    EXPECT_EQ(part.LowerBoundX, -1);
    EXPECT_EQ(part.LowerBoundY, -1);
    EXPECT_EQ(highest, 0);
    // The bounded search takes its limits as arguments: x up to 100 - 30 = 70 and row up to 1.
    // Unlike the other search it does not record the position in the part, so LowerBoundY stays
    // -1.
    EXPECT_TRUE(find_lowest_position_bounded(sheet, part, 70, 1, x, row));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(part.LowerBoundY, -1);
    // A grid that holds no rows is never placed.
    t_raster_grid empty;
    EXPECT_FALSE(find_lowest_position(sheet, empty, x, row, highest));
    EXPECT_FALSE(find_lowest_position_bounded(sheet, empty, 70, 1, x, row));
    // A part wider than the sheet is not found.
    EXPECT_FALSE(find_lowest_position_bounded(sheet, part, -1, 1, x, row));
}

// A stop request on the sheet ends the search at once, free room or not,
// so that a stop need not wait for a search over a fine grid to finish.
TEST(GridFitting, AStopEndsTheSearch)
{
    t_raster_grid sheet = rectangle_grid(10, 4, 0);
    t_raster_grid part = rectangle_grid(3, 2, 1);
    std::atomic<bool> stop{true};
    // The sheet holds a pointer to the flag, so clearing the flag below is enough to let the next
    // search run.
    sheet.stop = &stop;
    int32_t x = -1, row = -1, highest = sheet.num_rows - part.num_rows;
    EXPECT_FALSE(find_lowest_position(sheet, part, x, row, highest));
    EXPECT_FALSE(find_lowest_position_bounded(sheet, part, 70, highest, x, row));
    EXPECT_EQ(x, -1);
    stop = false;
    EXPECT_TRUE(find_lowest_position(sheet, part, x, row, highest));
    EXPECT_EQ(x, 0);
}

TEST(GridFitting, MarkOccupiedAtTheEdges)
{
    t_raster_grid sheet = grid_of({{{0, 0}}, {{0, 0}}});
    const t_raster_grid part = grid_of({{{1, 2}}, {{3, 4}}, {{5, 6}}});
    // Part row 0 falls below the sheet and is dropped. Row 1 goes to sheet row 0 as 13 to 14, and
    // row 2 to sheet row 1 as 15 to 16.
    mark_occupied(sheet, part, 10, -1);
    EXPECT_EQ(sheet.rows[0].intervals(), (rows{{0, 0}, {13, 14}}));
    EXPECT_EQ(sheet.rows[1].intervals(), (rows{{0, 0}, {15, 16}}));
    // Starts just past the last of the two sheet rows, so nothing may change.
    mark_occupied(sheet, part, 0, 2);
    EXPECT_EQ(sheet.rows[1].intervals(), (rows{{0, 0}, {15, 16}}));
}

TEST(GridFitting, PairGrids)
{
    const t_raster_grid one = grid_of({{{0, 30}}});
    // Clearance is how far right the second grid must move, at a given row offset, to touch the
    // first without overlap.
    EXPECT_EQ(clearance(one, one, 0), 30);
    t_raster_grid pair;
    build_union(pair, one, one, 30, 0);
    EXPECT_EQ(pair.num_rows, 1);
    EXPECT_EQ(pair.rows[0].intervals(), (rows{{0, 60}}));
    EXPECT_EQ(pair.num_polygon_nodes, 0);
    EXPECT_EQ(pair.L, 0);

    const t_raster_grid two = grid_of({{{0, 30}}, {{0, 10}}});
    // Two rows up, the grids share no row and need no shift. One row up, the second grid's 30-wide
    // row meets the first's {0,10}, so 10 is enough.
    EXPECT_EQ(clearance(two, two, 2), 0);
    EXPECT_EQ(clearance(two, two, 1), 10);
    // Reuses pair, so the earlier one-row union must be replaced. In the shared row, {0,10} and
    // the shifted {10,40} touch and merge into {0,40}.
    build_union(pair, two, two, 10, 1);
    EXPECT_EQ(pair.num_rows, 3);
    EXPECT_EQ(pair.rows[0].intervals(), (rows{{0, 30}}));
    EXPECT_EQ(pair.rows[1].intervals(), (rows{{0, 40}}));
    EXPECT_EQ(pair.rows[2].intervals(), (rows{{10, 20}}));
}
