#include "nesting/grid_fitting.h"
#include "nesting/layout_individual.h"
#include "nesting/placement_geometry.h"

#include "nest_check_adapter.h"
#include "prepared_run.h"
#include "test_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include <utility>
#include <vector>

namespace
{

constexpr double tol = 1e-6;

// A 10 x 4 sheet cut into a stepped piece and a 6 x 2 bar given upright:
//   +---------+
//   |   |  B  |   B fits only when turned
//   |   +-----+
//   |    A    |
//   +---------+
t_prepared_run jigsaw(double cutter = 0, int cutter_type = 0)
{
    t_prepared_run run;
    run.parameters.resolution = 0.25;
    run.parameters.cutter_diameter = cutter;
    run.parameters.cutter_type = static_cast<unsigned char>(cutter_type);
    run.parts.allocate(2);
    run.parts.at(0) = stepped_part(polygon_of({{0, 0}, {10, 0}, {10, 2}, {4, 2}, {4, 4}, {0, 4}}), 90);
    run.parts.at(1) = stepped_part(rectangle(2, 6), 90);
    run.stock.allocate(1);
    run.stock.at(0) = polygon_stock(10 + 2 * cutter, 4 + 2 * cutter);
    for (int i = 0; i < 2; ++i)
        run.parts.at(i).index = i;
    run.stock.at(0).index = 0;
    return run;
}

// `count` identical rectangles w x h on one L x W sheet, prepared.
t_prepared_run rectangles(int count, double w, double h, double L, double W, double cutter, int cutter_type)
{
    t_prepared_run run;
    run.parameters.resolution = 0.25;
    run.parameters.cutter_diameter = cutter;
    run.parameters.cutter_type = static_cast<unsigned char>(cutter_type);
    run.parts.allocate(count);
    for (int i = 0; i < count; ++i)
    {
        run.parts.at(i) = stepped_part(rectangle(w, h), 90);
        run.parts.at(i).index = i;
    }
    run.stock.allocate(1);
    run.stock.at(0) = polygon_stock(L, W);
    run.stock.at(0).index = 0;
    EXPECT_TRUE(run.prepare());
    return run;
}

// Decodes the run's parts in part order with every position flagged for the
// first pass unless flags are given.
t_layout_individual decoded(t_prepared_run& run, int fit_rule = 0,
                            const std::vector<std::vector<uint8_t>>& flags = {},
                            const std::atomic<bool>* stop = nullptr)
{
    t_layout_individual individual;
    individual.fill(run.parts, run.part_order, run.parts.count);
    individual.fit_rule = static_cast<uint8_t>(fit_rule);
    for (size_t g = 0; g < individual.position_flags.size(); ++g)
        std::fill(individual.position_flags[g].begin(), individual.position_flags[g].end(), 1);
    if (!flags.empty())
        individual.position_flags = flags;
    t_raster_grid sheet;
    individual.decode({run.parts, run.part_order, run.group_of_part, run.parameters,
                       run.parameters.resolution, run.scale, run.outline_grids, run.offset_grids,
                       run.stock_grids, stop},
                      run.stock.at(0), sheet);
    return individual;
}

// Decodes with pairs in part order; the fit rule as given.
t_layout_individual decoded_with_pairs(t_prepared_run& run, int fit_rule,
                                       const std::atomic<bool>* stop = nullptr)
{
    t_layout_individual individual;
    individual.fill(run.parts, run.part_order, run.parts.count);
    individual.fit_rule = static_cast<uint8_t>(fit_rule);
    t_raster_grid sheet;
    individual.decode_with_pairs({run.parts, run.part_order, run.group_of_part, run.parameters,
                                  run.parameters.resolution, run.scale, run.outline_grids, run.offset_grids,
                                  run.stock_grids, stop},
                                 {run.offset_pair_grids, run.outline_pair_grids}, run.stock.at(0), sheet);
    return individual;
}

// `edge_clearance` below 0: the clearance.
nest_check::report checked(t_prepared_run& run, const t_layout_individual& individual, double clearance,
                           double edge_clearance = -1)
{
    t_true_shape_results results;
    results.part_count = run.parts.count;
    results.stock_count = 1;
    results.reset_for_run();
    t_true_shape_sheet_result sheet;
    EXPECT_TRUE(to_sheet_result(individual.placements, individual.placed_count, individual.quality, results,
                                run.parts, run.stock, sheet, 0, run.parameters, run.frame.mirrored,
                                run.frame.turned));
    const t_true_shape_stock& item = run.stock.at(0);
    std::map<int, nest_check::demand> demands;
    for (int32_t i = 0; i < run.parts.count; ++i)
        demands[i] = {1, run.parts.at(i).area};
    return nest_check::check({checked_sheet(checked_region(checked_outline(*item.oriented_polygon), {}),
                                            sheet, [](int32_t part) { return part; })},
                             demands, run.parameters.resolution, clearance,
                             edge_clearance < 0 ? clearance : edge_clearance);
}

t_layout_individual layout(int32_t placed, double quality, double max_y)
{
    t_layout_individual l;
    l.placed_count = placed;
    l.quality = quality;
    if (max_y >= 0)
    {
        l.bounding_box.min_y = 0;
        l.bounding_box.max_y = max_y;
    }
    return l;
}

} // namespace

TEST(LayoutIndividual, BetterLayoutsCoverMoreOrEndLower)
{
    struct row
    {
        t_layout_individual a, b;
        bool better;
    };
    const row rows[] = {
        {layout(1, 1, 5), layout(0, 0, -1), true},   {layout(0, 0, -1), layout(1, 1, 5), false},
        {layout(0, 9, -1), layout(0, 0, -1), false}, {layout(1, 1, 5), layout(3, 9, 5), false},
        {layout(2, 9, 5), layout(3, 8, 1), true},    {layout(2, 9, 4), layout(2, 9, 5), true},
        {layout(2, 9, 5), layout(2, 9, 4), false},   {layout(2, 9, -1), layout(2, 9, 1), true},
        {layout(2, 9, 5), layout(2, 9, 5), false}};
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rows[i].a.is_better(rows[i].b, tol), rows[i].better) << i;

    std::vector<t_layout_individual> population = {layout(0, 0, -1), layout(2, 5, 3), layout(2, 7, 9),
                                                   layout(2, 5, 1),  layout(1, 7, 2), layout(0, 0, -1)};
    sort_individuals(population, 0, 5, tol);
    std::vector<std::pair<double, double>> sorted;
    for (const t_layout_individual& l : population)
        sorted.emplace_back(l.quality, l.placed_count ? l.bounding_box.max_y : -1);
    EXPECT_EQ(sorted,
              (std::vector<std::pair<double, double>>{{7, 2}, {7, 9}, {5, 1}, {5, 3}, {0, -1}, {0, -1}}));
}

TEST(LayoutIndividual, FillAndCompare)
{
    t_prepared_run run = jigsaw();
    ASSERT_TRUE(run.prepare());
    t_layout_individual a;
    a.fill(run.parts, run.part_order, 2);
    EXPECT_EQ(a.order, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(a.position_counts, (std::vector<int32_t>{4, 2}));
    t_layout_individual b = a;
    b.order = {1, 0};
    EXPECT_TRUE(a.equals(b));
    b.position_flags[1][0] = 1;
    EXPECT_FALSE(a.equals(b));
    a.swap(b);
    EXPECT_EQ(a.order, (std::vector<int32_t>{1, 0}));
    t_layout_individual empty;
    empty.fill(run.parts, run.part_order, 0);
    EXPECT_EQ(empty.gene_count, 0);
}

// The decoder finds the one perfect layout of a cut rectangle, turning the
// bar into its notch, and the independent checker accepts it.
TEST(LayoutDecoder, JigsawPiecesFillTheirSheet)
{
    for (int fit_rule = 0; fit_rule < 2; ++fit_rule)
    {
        t_prepared_run run = jigsaw();
        ASSERT_TRUE(run.prepare());
        const t_layout_individual l = decoded(run, fit_rule);
        EXPECT_EQ(l.placed_count, 2) << fit_rule;
        EXPECT_NEAR(l.quality, 40, tol);
        EXPECT_NEAR(l.bounding_box.max_y, 4, 1e-6);
        const t_true_shape_placement& bar = l.placements[1];
        EXPECT_EQ(bar.part_index, 1);
        EXPECT_NEAR(run.parts.at(1).absolute_rotation_index[static_cast<size_t>(bar.rotation_index)], 90,
                    tol);
        EXPECT_NEAR(bar.x, 4, 1e-6);
        EXPECT_NEAR(bar.y, 2, tol);
        const nest_check::report report = checked(run, l, 0);
        EXPECT_TRUE(report.valid()) << report.text();
        EXPECT_TRUE(report.shortfall.empty());
        EXPECT_NEAR(report.placed_area, 40, 1e-6);
    }
    t_prepared_run run = jigsaw();
    ASSERT_TRUE(run.prepare());
    EXPECT_EQ(decoded(run, 2).placed_count, 0);
}

// Positions flagged 0 are tried only in the second pass; a part that fits
// only there is still placed.
TEST(LayoutDecoder, SecondPassTriesTheRemainingPositions)
{
    t_prepared_run run = jigsaw();
    ASSERT_TRUE(run.prepare());
    // Part 1 (the bar) keeps rotations 0 and 90; only 90 fits.
    const t_layout_individual second_pass = decoded(run, 0, {{1, 1, 1, 1}, {1, 0}});
    EXPECT_EQ(second_pass.placed_count, 2);
    const t_layout_individual first_pass_only = decoded(run, 0, {{1, 1, 1, 1}, {1}});
    EXPECT_EQ(first_pass_only.placed_count, 1);
    EXPECT_NEAR(first_pass_only.quality, 28, tol);
}

// With a cutter, grown shapes never overlap: the parts keep the cutter's
// clearance. With cutter type 1 the outlines are fitted and the grown shape
// is marked the growth lower and further left.
TEST(LayoutDecoder, CutterKeepsPartsApart)
{
    for (int type = 0; type < 2; ++type)
    {
        t_prepared_run run = rectangles(2, 4, 4, 20, 10, 0.5, type);
        const t_layout_individual l = decoded(run);
        ASSERT_EQ(l.placed_count, 2) << type;
        EXPECT_NEAR(l.placements[0].x, 0, 1e-6);
        EXPECT_NEAR(l.placements[1].x, type == 0 ? 5 : 4.5, 1e-6) << type;
        const nest_check::report report = checked(run, l, 0.5, type == 0 ? 0.5 : 0);
        EXPECT_TRUE(report.valid()) << report.text();
    }
}

// The pairs decoder places two identical parts at once on their pair grid,
// and a part whose pair does not fit alone; different parts go one by one
// over all their positions. Every layout passes the independent checker.
TEST(LayoutDecoder, PairsOfIdenticalPartsGoTogether)
{
    struct t_case
    {
        int parts;
        double sheet_length;
        int cutter_type;
        int32_t placed;
    };
    // 4 x 2 rectangles in a row of the sheet; with cutter type 1 the pair is
    // fitted by its grown shape and its outlines must still land inside.
    for (const t_case& c : {t_case{2, 8, 0, 2}, t_case{3, 12, 0, 3}, t_case{2, 5, 0, 1}, t_case{2, 9, 1, 2},
                            t_case{4, 16, 0, 4}})
        for (int fit_rule = 0; fit_rule < 2; ++fit_rule)
        {
            t_prepared_run run = rectangles(c.parts, 4, 2, c.sheet_length, c.cutter_type == 1 ? 10 : 2,
                                            c.cutter_type == 1 ? 0.5 : 0, c.cutter_type);
            ASSERT_GE(run.parts.at(run.part_order[0]).index_grid_2x[0].grid_index, 0);
            const t_layout_individual l = decoded_with_pairs(run, fit_rule);
            EXPECT_EQ(l.placed_count, c.placed) << c.parts << " on " << c.sheet_length;
            EXPECT_NEAR(l.quality, 8.0 * c.placed, tol);
            const nest_check::report report = checked(run, l, c.cutter_type == 1 ? 0.5 : 0);
            EXPECT_TRUE(report.valid()) << report.text();
        }
    t_prepared_run run = jigsaw();
    ASSERT_TRUE(run.prepare());
    const t_layout_individual l = decoded_with_pairs(run, 0);
    EXPECT_EQ(l.placed_count, 2);
    const nest_check::report report = checked(run, l, 0);
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_EQ(decoded_with_pairs(run, 2).placed_count, 0);
}

// With cutter type 1 a sheet only the growth taller than the parts still
// holds them, whichever decoder places them: the outlines may touch the
// sheet's edges, as the cutter may run outside it, and keep the growth apart.
TEST(LayoutDecoder, GrownPartsFitASheetTheGrowthTaller)
{
    for (int pairs = 0; pairs < 2; ++pairs)
        for (int fit_rule = 0; fit_rule < 2; ++fit_rule)
        {
            t_prepared_run run = rectangles(2, 4, 2, 9, 3, 0.5, 1);
            const t_layout_individual l = pairs ? decoded_with_pairs(run, fit_rule) : decoded(run, fit_rule);
            EXPECT_EQ(l.placed_count, 2) << pairs << " " << fit_rule;
            const nest_check::report report = checked(run, l, 0.5, 0);
            EXPECT_TRUE(report.valid()) << pairs << " " << fit_rule << " " << report.text();
        }
}

// A stop is seen inside a layout, before each part: at a fine resolution one
// layout of many parts takes seconds, longer than a stop may wait.
TEST(LayoutDecoder, AStopEndsDecodingBeforeTheNextPart)
{
    t_prepared_run run = rectangles(6, 2, 2, 10, 10, 0, 0);
    std::atomic<bool> stop{false};
    EXPECT_EQ(decoded(run, 0, {}, &stop).placed_count, 6);
    EXPECT_EQ(decoded_with_pairs(run, 0, &stop).placed_count, 6);
    stop = true;
    EXPECT_EQ(decoded(run, 0, {}, &stop).placed_count, 0);
    EXPECT_EQ(decoded_with_pairs(run, 0, &stop).placed_count, 0);
}

// The stop reaches the raster search itself on the sheet a layout is decoded
// on, not only the look between parts: a search over a fine grid for one part
// takes longer than a stop may wait. Searched again after the layout, that
// sheet finds room for another part until the run's stop is set.
TEST(LayoutDecoder, TheRunsStopReachesTheRasterSearchOnTheLayoutsSheet)
{
    t_prepared_run run = rectangles(3, 2, 2, 10, 10, 0, 0);
    std::atomic<bool> stop{false};
    for (const bool pairs : {false, true})
    {
        SCOPED_TRACE(pairs);
        t_layout_individual individual;
        individual.fill(run.parts, run.part_order, run.parts.count);
        for (auto& flags : individual.position_flags)
            std::fill(flags.begin(), flags.end(), 1);
        const t_layout_individual::t_context context{
            run.parts, run.part_order,    run.group_of_part, run.parameters,  run.parameters.resolution,
            run.scale, run.outline_grids, run.offset_grids,  run.stock_grids, &stop};
        t_raster_grid sheet;
        stop = false;
        if (pairs)
            individual.decode_with_pairs(context, {run.offset_pair_grids, run.outline_pair_grids},
                                         run.stock.at(0), sheet);
        else
            individual.decode(context, run.stock.at(0), sheet);
        ASSERT_EQ(individual.placed_count, 3);
        t_raster_grid& part =
            run.offset_grids.grids[static_cast<size_t>(run.parts.at(0).index_grid[0].grid_index)];
        int32_t x = -1, row = -1, highest = sheet.num_rows - part.num_rows;
        EXPECT_TRUE(find_lowest_position(sheet, part, x, row, highest));
        stop = true;
        x = row = -1;
        highest = sheet.num_rows - part.num_rows;
        EXPECT_FALSE(find_lowest_position(sheet, part, x, row, highest));
        EXPECT_EQ(x, -1);
    }
}
