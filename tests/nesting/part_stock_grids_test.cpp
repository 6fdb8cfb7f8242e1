/*
 * Checks the builders that turn parts and sheets into raster grids, using shapes small enough to
 * count the expected row intervals by hand. The helpers fill in the state the builders read:
 * polygons per rotation, the angle list and the groups. A builder fills a grid set and writes the
 * grid indices back into the parts or sheets, and the checks read both sides. Pairs are built from
 * the offset set, so that set has to be finished first. The scale is 10, so one unit of length
 * spans ten columns.
 */
#include "nesting/part_stock_grids.h"

#include "test_shapes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <tuple>
#include <vector>

namespace
{

constexpr double tol = 1e-9;
using rows = std::vector<t_interval>;

// A rectangular part with the given kept rotations, every form the same.
t_true_shape_part part(double L, double W, int rotations, bool mirror)
{
    t_true_shape_part p;
    p.type = 0;
    p.initial_polygon = rectangle(L, W);
    p.allow_mirror = mirror ? 1 : 0;
    p.num_rotations = rotations;
    for (int k = 0; k < rotations; ++k)
    {
        p.allowed_angles.push_back(90.0 * k);
        p.normalized_polygons.push_back(rectangle(L, W));
        t_inflated_polygon offset;
        offset.from_polygon(rectangle(L, W));
        p.offsetted_polygons.push_back(offset);
    }
    // The closing 360 is one angle more than num_rotations counts: two rotations give {0, 90,
    // 360}.
    p.allowed_angles.push_back(360);
    return p;
}

t_true_shape_part_list list_of(const std::vector<t_true_shape_part>& parts,
                               const std::vector<int32_t>& groups)
{
    t_true_shape_part_list list;
    list.allocate(static_cast<int32_t>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i)
    {
        list.parts[i] = parts[i];
        list.parts[i].index = static_cast<int32_t>(i);
    }
    list.groups = groups;
    return list;
}

using position = std::tuple<int32_t, int32_t, int>;

std::vector<position> positions(const t_true_shape_part& p)
{
    std::vector<position> result;
    for (const t_grid_position& g : p.index_grid)
        result.emplace_back(g.grid_index, g.relative_rotation_index, g.mirrored);
    return result;
}

} // namespace

TEST(PartStockGrids, RotationsMirrorsAndSharing)
{
    t_true_shape_part_list list = list_of({part(3, 1, 2, true), part(1, 1, 1, false), part(1, 1, 1, false),
                                           part(1, 1, 1, false), part(2, 1, 1, false)},
                                          {0, 1, 1, 1, 2});
    const std::vector<int32_t> order = {0, 1, 2, 3, 4};
    t_raster_grid_set offset, outline;
    int calls = 0;
    ASSERT_TRUE(build_outline_grids(list, order, 1, 0, 0, outline, 1, tol, 10, nullptr, nullptr));
    EXPECT_TRUE(outline.grids.empty());
    ASSERT_TRUE(build_offset_grids(
        list, order, 1, 0, offset, [&] { ++calls; }, 1, tol, 10, nullptr));
    // Each tuple is grid, rotation, mirrored. A mirrored grid follows its plain one, so two
    // rotations take grids 0 to 3; the three squares of group 1 then share grid 4 and the last
    // part gets 5.
    EXPECT_EQ(positions(list.parts[0]), (std::vector<position>{{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}}));
    EXPECT_EQ(list.parts[0].num_positions_1x, 4);
    for (int i : {1, 2, 3})
        EXPECT_EQ(positions(list.parts[i]), (std::vector<position>{{4, 0, 0}})) << i;
    EXPECT_EQ(positions(list.parts[4]), (std::vector<position>{{5, 0, 0}}));
    // Fewer calls than grids: 2 + 1 + 1 rotations were built, with the mirrored grids and the
    // shared squares adding none.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(offset.count, 6);
    EXPECT_EQ(offset.grids[4].rows[0].intervals(), (rows{{0, 10}}));
    EXPECT_EQ(offset.grids[4].max_row_end, 10);

    // Pairs: only the run of three identical squares gets one, side by side.
    t_raster_grid_set pairs;
    EXPECT_TRUE(build_offset_pair_grids(list, order, offset, pairs, 1, 10));
    EXPECT_EQ(list.parts[0].index_grid_2x[0].grid_index, -1);
    EXPECT_EQ(list.parts[4].index_grid_2x[0].grid_index, -1);
    for (int i : {1, 2, 3})
    {
        const t_grid_pair_position& q = list.parts[i].index_grid_2x[0];
        EXPECT_EQ(q.grid_index, 0) << i;
        // The second square starts where the first ends, ten columns on in the same row, so {0,
        // 10} and {10, 20} join into the single interval {0, 20} below.
        EXPECT_EQ(q.shift_x, 10) << i;
        EXPECT_EQ(q.shift_row, 0) << i;
    }
    ASSERT_EQ(pairs.count, 1);
    EXPECT_EQ(pairs.grids[0].rows[0].intervals(), (rows{{0, 20}}));
    // The pair search, quadratic in a part's rows, ends at a stop.
    std::atomic<bool> stop{true};
    t_raster_grid_set stopped_pairs;
    EXPECT_FALSE(build_offset_pair_grids(list, order, offset, stopped_pairs, 1, 10, &stop));
    EXPECT_EQ(stopped_pairs.count, 0);

    // With the cutter offset the outline grids are built and numbered alike.
    ASSERT_TRUE(build_outline_grids(list, order, 1, 0, 1, outline, 1, tol, 10, nullptr, nullptr));
    EXPECT_EQ(outline.count, 6);
    EXPECT_EQ(outline.grids[1].rows[0].intervals(), (rows{{0, 30}}));
}

TEST(PartStockGrids, MirrorDirectionAndStop)
{
    // An L-like part: one wide row under one narrow row.
    t_true_shape_part p = part(10, 2, 1, true);
    t_polygon l;
    l.set_l_shape(10, 2, 7, 1);
    l.compute_area();
    l.update_bounding_box();
    p.offsetted_polygons.edit()[0].from_polygon(l);
    t_true_shape_part_list list = list_of({p}, {0});
    t_raster_grid_set across, upside;
    ASSERT_TRUE(build_offset_grids(list, {0}, 1, 0, across, nullptr, 1, tol, 10, nullptr));
    ASSERT_TRUE(build_offset_grids(list, {0}, 1, 1, upside, nullptr, 1, tol, 10, nullptr));
    // The plain outline is 10 long below and 3 long above, giving rows {0, 100} and {0, 30}.
    // Mirroring along x moves the upper row to {70, 100}; with the direction argument at 1 the
    // rows swap places instead and keep their columns.
    EXPECT_EQ(across.grids[1].rows[1].intervals(), (rows{{70, 100}}));
    EXPECT_EQ(upside.grids[1].rows[0].intervals(), (rows{{0, 30}}));
    EXPECT_EQ(upside.grids[1].rows[1].intervals(), (rows{{0, 100}}));

    std::atomic<bool> stop{true};
    t_raster_grid_set stopped;
    EXPECT_FALSE(build_offset_grids(list, {0}, 1, 0, stopped, nullptr, 1, tol, 10, &stop));
    EXPECT_TRUE(stopped.grids.empty());
}

TEST(PartStockGrids, StockGridsShareOnlyBetweenNeighbours)
{
    t_true_shape_stock_list stock;
    stock.allocate(3);
    const double sizes[] = {10, 20, 10};
    for (int i = 0; i < 3; ++i)
    {
        t_true_shape_stock& s = stock.at(i);
        s.type = 0;
        s.initial_polygon = rectangle(sizes[i], 4);
        s.normalized_polygon.emplace();
        s.normalized_polygon->from_polygon(rectangle(sizes[i], 4));
    }
    t_raster_grid_set grids;
    int calls = 0;
    ASSERT_TRUE(build_stock_grids(
        stock, {0, 1, 2}, grids, [&] { ++calls; }, nullptr, 1, tol, 10));
    EXPECT_EQ(grids.count, 3);
    // Sheet 2 has the size of sheet 0 but not of its neighbour, so it gets a grid of its own.
    EXPECT_EQ(stock.at(2).index_grid, 2);
    // Unlike a part's filled row, a sheet's row holds just its two edges, at 0 and 20 * 10 = 200.
    EXPECT_EQ(grids.grids[1].rows[0].intervals(), (rows{{0, 0}, {200, 200}}));

    // The copy also brings over index_grid 0 from the first build, so the check on sheet 2, which
    // held 2 until now, is the one that shows an index being rewritten.
    stock.at(1) = stock.at(0);
    t_raster_grid_set shared;
    ASSERT_TRUE(build_stock_grids(stock, {0, 1, 2}, shared, nullptr, nullptr, 1, tol, 10));
    EXPECT_EQ(shared.count, 1);
    EXPECT_EQ(stock.at(1).index_grid, 0);
    EXPECT_EQ(stock.at(2).index_grid, 0);
}
