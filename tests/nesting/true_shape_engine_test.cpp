#include "nesting/true_shape_engine.h"
#include "nesting/true_shape_nester.h"

#include "nest_check_adapter.h"
#include "test_shapes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <tuple>
#include <vector>

namespace
{

constexpr double tol = 1e-6;

// A 12 x 6 sheet cut into six rectangles (A 2 x 4, B 6 x 2, C 5 x 2, D 3 x 2,
// E 4 x 4, F 10 x 2), with one layout that uses it all.
std::vector<t_true_shape_part> jigsaw_pieces()
{
    return {stepped_part(rectangle(2, 4), 90), stepped_part(rectangle(6, 2), 90),
            stepped_part(rectangle(5, 2), 90), stepped_part(rectangle(3, 2), 90),
            stepped_part(rectangle(4, 4), 90), stepped_part(rectangle(10, 2), 90)};
}

void load(t_true_shape_engine& engine, const std::vector<t_true_shape_part>& parts,
          const std::vector<t_true_shape_stock>& sheets)
{
    engine.parts.allocate(static_cast<int32_t>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i)
    {
        engine.parts.parts[i] = parts[i];
        engine.parts.parts[i].index = static_cast<int32_t>(i);
        engine.parts.parts[i].UserDefinedData = static_cast<int64_t>(i);
    }
    engine.stock.allocate(static_cast<int32_t>(sheets.size()));
    for (size_t i = 0; i < sheets.size(); ++i)
    {
        engine.stock.items[i] = sheets[i];
        engine.stock.items[i].index = static_cast<int32_t>(i);
    }
}

// What the finished callback saw, with the independent check of every sheet
// against its stock item in the caller's frame.
struct t_outcome
{
    bool finished = false;
    bool ended = false;
    int time_calls = 0;
    int progress_calls = 0;
    std::vector<int32_t> part_stock;
    std::vector<int32_t> stock_sheet;
    std::vector<int32_t> sheet_stock;
    int32_t placed = 0;
    double covered = 0;
    nest_check::report report;
    double tolerance = 0;
    std::vector<double> first_positions;
};

// coarsest_step > 0: the checker's step no coarser than that, unless the
// stated tolerance is. clearance < 0: the cutter's diameter.
t_outcome run(t_true_shape_engine& engine, int stop_at_progress = -1, double coarsest_step = 0,
              double clearance = -1)
{
    t_outcome out;
    std::vector<t_true_shape_stock> sheets = engine.stock.items;
    std::map<int, nest_check::demand> demands;
    for (const t_true_shape_part& p : engine.parts.parts)
        demands[p.index] = {1, -1};
    t_true_shape_engine::t_callbacks callbacks;
    callbacks.progress_function = [&]
    {
        if (++out.progress_calls == stop_at_progress)
            engine.stop();
    };
    callbacks.end_function = [&] { out.ended = true; };
    callbacks.preprocessing_time = [&](double) { ++out.time_calls; };
    callbacks.finished = [&]
    {
        out.finished = true;
        const t_true_shape_results& r = engine.results;
        out.part_stock = r.part_stock;
        out.stock_sheet = r.stock_sheet;
        out.placed = r.placed_count;
        out.covered = r.covered_area;
        std::vector<nest_check::sheet> checked;
        for (const t_true_shape_sheet_result& sheet : r.sheets)
        {
            out.sheet_stock.push_back(sheet.stock_index);
            const t_true_shape_stock& item = sheets[static_cast<size_t>(sheet.stock_index)];
            // A circular sheet is what its trim margin leaves of it.
            const nest_check::outline outer =
                item.type == 1 ? nest_check::outline::circle(item.initial_circle->center.x,
                                                             item.initial_circle->center.y,
                                                             item.initial_circle->radius - item.TrimMargin)
                               : checked_outline(*item.initial_polygon);
            checked.push_back(checked_sheet(checked_region(outer, item.initial_holes), sheet,
                                            [&](int32_t part) { return part; }));
            for (const t_true_shape_placement& p : sheet.placements)
            {
                out.first_positions.push_back(p.offset_x);
                out.first_positions.push_back(p.offset_y);
            }
        }
        for (const t_true_shape_part& p : engine.parts.parts)
            demands[p.index].area = p.area;
        out.tolerance = nest_check_step(engine.overlap_tolerance(), engine.parameters.resolution);
        if (coarsest_step > 0)
            out.tolerance = std::max(engine.overlap_tolerance(), std::min(out.tolerance, coarsest_step));
        out.report = nest_check::check(checked, demands, out.tolerance,
                                       clearance < 0 ? engine.parameters.cutter_diameter : clearance);
    };
    engine.run(callbacks);
    return out;
}

} // namespace

// Every starting corner and direction: the cut sheet is nested back whole
// and the layout, in the caller's frame, passes the independent checker.
TEST(TrueShapeEngine, NestsACutSheetWholeFromEveryCorner)
{
    for (int corner = 0; corner < 5; ++corner)
        for (int direction = 0; direction < 2; ++direction)
        {
            SCOPED_TRACE(testing::Message() << "corner " << corner << " direction " << direction);
            t_true_shape_engine engine;
            engine.init();
            engine.parameters.resolution = 0.25;
            engine.parameters.optimization_level = 26;
            engine.parameters.starting_corner = static_cast<unsigned char>(corner);
            engine.parameters.starting_direction = static_cast<unsigned char>(direction);
            t_true_shape_stock sheet = polygon_stock(12, 6);
            sheet.initial_polygon->translate(7, -3);
            load(engine, jigsaw_pieces(), {sheet});
            const t_outcome out = run(engine);
            ASSERT_TRUE(out.finished);
            EXPECT_TRUE(out.ended);
            EXPECT_EQ(out.placed, 6);
            EXPECT_NEAR(out.covered, 72, tol);
            EXPECT_TRUE(out.report.valid()) << out.report.text();
            EXPECT_TRUE(out.report.shortfall.empty());
            EXPECT_EQ(out.part_stock, (std::vector<int32_t>(6, 0)));
            EXPECT_TRUE(engine.idle());
            EXPECT_EQ(engine.parts.count, 0); // released after the run
        }
}

// The plain search, chosen on the component, nests identical parts with the
// pairs decoder; the layout in the caller's frame passes the checker.
TEST(TrueShapeEngine, PlainSearchNestsIdenticalParts)
{
    t_true_shape_nester nester;
    nester.set_plain_search(true);
    EXPECT_TRUE(nester.get_plain_search());
    t_true_shape_engine& engine = nester.engine;
    engine.parameters.resolution = 0.25;
    engine.parameters.optimization_level = 4;
    load(engine, std::vector<t_true_shape_part>(6, stepped_part(rectangle(4, 2), 90)),
         {polygon_stock(12, 4)});
    const t_outcome out = run(engine);
    ASSERT_TRUE(out.finished);
    EXPECT_EQ(out.placed, 6);
    EXPECT_TRUE(out.report.valid()) << out.report.text();
    EXPECT_TRUE(out.report.shortfall.empty());
}

TEST(TrueShapeEngine, IdenticalSheetsRepeatAndSmallSheetsAreSkipped)
{
    t_true_shape_engine engine;
    engine.init();
    engine.parameters.resolution = 0.5;
    // Six 5 x 5 squares, four to a 10 x 10 sheet.
    std::vector<t_true_shape_part> squares(6, stepped_part(rectangle(5, 5), 90));
    load(engine, squares, {polygon_stock(10, 10), polygon_stock(10, 10), polygon_stock(10, 10)});
    t_outcome out = run(engine);
    ASSERT_TRUE(out.finished);
    EXPECT_EQ(out.placed, 6);
    EXPECT_EQ(out.sheet_stock, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(out.stock_sheet, (std::vector<int32_t>{0, 1, 3}));
    EXPECT_TRUE(out.report.valid()) << out.report.text();

    // Two sheets too small for any part, then one that takes them.
    engine.init();
    engine.parameters.resolution = 0.5;
    load(engine, {stepped_part(rectangle(5, 5), 90), stepped_part(rectangle(4, 4), 90)},
         {polygon_stock(3, 3), polygon_stock(3, 3), polygon_stock(10, 10)});
    out = run(engine);
    ASSERT_TRUE(out.finished);
    EXPECT_EQ(out.sheet_stock, (std::vector<int32_t>{2}));
    EXPECT_EQ(out.part_stock, (std::vector<int32_t>{2, 2}));
    EXPECT_TRUE(out.report.valid()) << out.report.text();

    // A part larger than every sheet stays unplaced and is reported short.
    engine.init();
    load(engine, {stepped_part(rectangle(5, 5), 90), stepped_part(rectangle(40, 40), 90)},
         {polygon_stock(10, 10)});
    out = run(engine);
    ASSERT_TRUE(out.finished);
    EXPECT_EQ(out.part_stock, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(out.report.shortfall, (std::map<int, int>{{1, 1}}));
}

TEST(TrueShapeEngine, NothingToNestEndsQuietly)
{
    struct row
    {
        const char* name;
        std::vector<t_true_shape_part> parts;
        std::vector<t_true_shape_stock> sheets;
    };
    t_polygon flat = rectangle(10, 0);
    const std::vector<row> rows = {
        {"no parts", {}, {polygon_stock(10, 10)}},
        {"no stock", {stepped_part(rectangle(2, 2), 90)}, {}},
        {"only shapes without extent", {stepped_part(flat, 90)}, {polygon_stock(0, 0)}}};
    for (const row& r : rows)
    {
        t_true_shape_engine engine;
        engine.init();
        load(engine, r.parts, r.sheets);
        const t_outcome out = run(engine);
        EXPECT_FALSE(out.finished) << r.name;
        EXPECT_FALSE(out.ended) << r.name;
        EXPECT_EQ(out.time_calls, 1) << r.name;
        EXPECT_EQ(out.progress_calls, r.name[0] == 'n' ? 1 : 5) << r.name;
        EXPECT_TRUE(engine.idle()) << r.name;
    }

    // A part without extent among good ones is left unplaced.
    t_true_shape_engine engine;
    engine.init();
    load(engine, {stepped_part(flat, 90), stepped_part(rectangle(2, 2), 90)}, {polygon_stock(10, 10)});
    const t_outcome out = run(engine);
    ASSERT_TRUE(out.finished);
    EXPECT_EQ(out.part_stock, (std::vector<int32_t>{1, 0}));
}

// An outline of 100 000 points is refused before any work on it (it took
// minutes, with no stop looked at); the parts beside it nest as before.
TEST(TrueShapeEngine, AnOutlinePastTheVertexBoundIsRefused)
{
    t_polygon round;
    const int32_t n = 100000;
    for (int32_t k = 0; k < n; ++k)
    {
        const double a = 2 * M_PI * k / n;
        round.vertices.emplace_back(2 + 2 * std::cos(a), 2 + 2 * std::sin(a));
    }
    round.num_vertices = n;
    round.edges.assign(static_cast<size_t>(n), t_edge());
    round.update_bounding_box();
    round.compute_area();
    t_true_shape_engine engine;
    engine.init();
    load(engine, {stepped_part(round, 90), stepped_part(rectangle(2, 2), 90)}, {polygon_stock(10, 10)});
    const t_outcome out = run(engine);
    ASSERT_TRUE(out.finished);
    EXPECT_EQ(out.part_stock, (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(out.report.valid()) << out.report.text();
}

// Grown outlines have round corners, rastered like any arc: ten hexagons
// with a cutter of 0.2 at the default resolution once lay 0.28 apart where
// the cutter needs 0.4, while the stated tolerance counted arcs only when the
// input had them. The checker judges the kept gap at the stated tolerance,
// and no coarser than 0.02 where that tolerance is finer.
TEST(TrueShapeEngine, GrownCornersKeepTheGapWithinTheStatedTolerance)
{
    // Flat side down and corner down, one band across and several.
    const std::vector<std::pair<double, double>> flat = {{1, 0},     {3, 0},     {4, 1.732},
                                                         {3, 3.464}, {1, 3.464}, {0, 1.732}};
    const std::vector<std::pair<double, double>> pointed = {{1.732, 0}, {3.464, 1}, {3.464, 3},
                                                            {1.732, 4}, {0, 3},     {0, 1}};
    for (const auto& [outline, size, cutter] :
         {std::tuple{flat, 1.0, 0.2}, std::tuple{pointed, 1.0, 0.2}, std::tuple{flat, 0.37, 0.2},
          std::tuple{pointed, 0.37, 0.2}, std::tuple{pointed, 2.5, 0.5}})
    {
        SCOPED_TRACE(testing::Message() << size << " " << cutter << " " << outline[0].first);
        std::vector<std::pair<double, double>> scaled;
        for (const auto& [x, y] : outline)
            scaled.emplace_back(x * size, y * size);
        std::vector<t_true_shape_part> hexagons;
        for (int i = 0; i < 10; ++i)
            hexagons.push_back(stepped_part(polygon_of(scaled), 180));
        t_true_shape_engine engine;
        engine.init();
        engine.parameters.cutter_diameter = cutter;
        load(engine, hexagons, {polygon_stock(30 * size, 30 * size)});
        // Both grown outlines keep their growth: the parts keep twice the diameter.
        const t_outcome out = run(engine, -1, 0.02, 2 * cutter);
        ASSERT_TRUE(out.finished);
        EXPECT_EQ(out.placed, 10);
        EXPECT_TRUE(out.report.valid()) << "judged at " << out.tolerance << "\n" << out.report.text();
    }
}

TEST(TrueShapeEngine, StopAndReproducibility)
{
    t_true_shape_engine engine;
    engine.init();
    load(engine, jigsaw_pieces(), {polygon_stock(12, 6)});
    const t_outcome stopped_early = run(engine, 1);
    EXPECT_FALSE(stopped_early.finished);
    EXPECT_TRUE(engine.idle());

    std::vector<std::vector<double>> positions;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        engine.init();
        engine.parameters.resolution = 0.25;
        engine.parameters.optimization_level = 30;
        engine.parameters.random_seed = 11;
        load(engine, jigsaw_pieces(), {polygon_stock(12, 6)});
        const t_outcome out = run(engine);
        ASSERT_TRUE(out.finished);
        EXPECT_TRUE(out.report.valid()) << out.report.text();
        positions.push_back(out.first_positions);
    }
    EXPECT_EQ(positions[0], positions[1]);

    // A stop during the sheet loop still hands back what was committed.
    engine.init();
    engine.parameters.resolution = 0.25;
    engine.parameters.optimization_level = 26;
    load(engine, jigsaw_pieces(), {polygon_stock(12, 6)});
    const t_outcome stopped_late = run(engine, 40);
    ASSERT_TRUE(stopped_late.finished);
    EXPECT_GT(stopped_late.placed, 0);
    EXPECT_TRUE(stopped_late.report.valid()) << stopped_late.report.text();
}

// The run controller stops from its own thread: the search sees the request
// at its next progress point and the run ends with what it has committed.
TEST(TrueShapeEngine, StopFromAnotherThreadEndsTheSearch)
{
    t_true_shape_engine engine;
    engine.init();
    engine.parameters.resolution = 0.25;
    engine.parameters.optimization_level = 40;
    load(engine, jigsaw_pieces(), {polygon_stock(12, 6), polygon_stock(12, 6)});
    std::atomic<bool> searching{false};
    std::atomic<int> search_points{0};
    std::atomic<bool> finished{false};
    t_true_shape_engine::t_callbacks callbacks;
    callbacks.progress = [&]
    {
        if (++search_points == 3)
        {
            searching = true;
            // Wait for the other thread's request, as a slow search would.
            while (!engine.stop_flag)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    callbacks.finished = [&] { finished = true; };
    std::thread worker([&] { engine.run(callbacks); });
    while (!searching)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.stop();
    worker.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(search_points, 4); // the point that saw the stop ends the generation loop
    EXPECT_TRUE(engine.idle());
}

namespace
{

t_hole rectangle_hole(double x, double y, double L, double W)
{
    t_hole h;
    h.shape.polygon = std::make_unique<t_polygon>(rectangle(L, W));
    h.shape.polygon->translate(x, y);
    h.shape.update_bounding_box();
    return h;
}

} // namespace

// A part mirrored upside down (starting direction 1 exchanges the axes, so
// the mirror runs across the rows) whose height is no whole number of rows:
// its raster and its placed outline describe the same place, so the tab
// neither covers the sheet's hole nor the 0.9 squares beside it.
TEST(TrueShapeEngine, MirroredPartsLieWhereTheirRasterLies)
{
    for (int corner = 0; corner < 4; ++corner)
        for (int level : {1, 5, 10})
            for (int seed : {0, 1})
            {
                SCOPED_TRACE(testing::Message()
                             << "corner " << corner << " level " << level << " seed " << seed);
                t_true_shape_engine engine;
                engine.init();
                engine.parameters.resolution = 1;
                engine.parameters.starting_direction = 1;
                engine.parameters.starting_corner = static_cast<unsigned char>(corner);
                engine.parameters.optimization_level = level;
                engine.parameters.random_seed = seed;
                // A 1.05 x 10 tab: a 0.6 wide strip with a foot 1 long.
                t_true_shape_part tab = stepped_part(
                    polygon_of({{0, 0}, {1.05, 0}, {1.05, 1}, {0.6, 1}, {0.6, 10}, {0, 10}}), 360);
                tab.num_rotations = 1;
                tab.allowed_angles = {0};
                tab.allow_mirror = 1;
                std::vector<t_true_shape_part> parts{tab};
                for (int k = 0; k < 40; ++k)
                    parts.push_back(stepped_part(rectangle(0.9, 0.9), 90));
                t_true_shape_stock sheet = polygon_stock(3, 40);
                sheet.initial_holes.push_back(rectangle_hole(1.2, 19.5, 0.6, 1));
                sheet.num_holes = 1;
                load(engine, parts, {sheet});
                const t_outcome out = run(engine);
                ASSERT_TRUE(out.finished);
                EXPECT_GT(out.placed, 30);
                EXPECT_TRUE(out.report.valid()) << out.report.text();
            }
}

// A sheet far taller than wide is no longer refused for its height (the
// scaled height was never used); the sheets are given both ways round.
TEST(TrueShapeEngine, TallSheetsNest)
{
    for (const auto& [L, W] : {std::pair{100.0, 2100.0}, std::pair{100.0, 2200.0}, std::pair{2200.0, 100.0},
                               std::pair{100.0, 30000.0}})
    {
        SCOPED_TRACE(testing::Message() << L << " x " << W);
        t_true_shape_engine engine;
        engine.init();
        engine.parameters.resolution = 5;
        load(engine, std::vector<t_true_shape_part>(10, stepped_part(rectangle(10, 10), 90)),
             {polygon_stock(L, W)});
        const t_outcome out = run(engine);
        ASSERT_TRUE(out.finished);
        EXPECT_EQ(engine.unusable_stock_count, 0);
        EXPECT_EQ(out.placed, 10);
        EXPECT_TRUE(out.report.valid()) << out.report.text();
        EXPECT_TRUE(out.report.shortfall.empty());
    }

    // Where a grid is still refused (more rows than a grid may hold), the
    // run counts the sheet instead of leaving it silently empty.
    t_true_shape_engine engine;
    engine.init();
    engine.parameters.resolution = 1e-4;
    load(engine, {stepped_part(rectangle(10, 10), 90)}, {polygon_stock(100, 2000)});
    const t_outcome out = run(engine);
    ASSERT_TRUE(out.finished);
    EXPECT_EQ(engine.unusable_stock_count, 1);
    EXPECT_EQ(out.placed, 0);
}

// A circular sheet with a trim margin: parts stand on the trimmed circle,
// from every starting corner.
TEST(TrueShapeEngine, TrimmedCircularSheetsHoldTheirParts)
{
    for (int corner = 0; corner < 4; ++corner)
        for (int direction = 0; direction < 2; ++direction)
        {
            SCOPED_TRACE(testing::Message() << "corner " << corner << " direction " << direction);
            t_true_shape_engine engine;
            engine.init();
            engine.parameters.resolution = 0.5;
            engine.parameters.starting_corner = static_cast<unsigned char>(corner);
            engine.parameters.starting_direction = static_cast<unsigned char>(direction);
            t_true_shape_stock sheet;
            sheet.type = 1;
            sheet.initial_circle.emplace();
            sheet.initial_circle->init_at(60, 50, 40);
            sheet.TrimMargin = 5;
            load(engine, std::vector<t_true_shape_part>(12, stepped_part(rectangle(10, 10), 90)), {sheet});
            const t_outcome out = run(engine);
            ASSERT_TRUE(out.finished);
            EXPECT_GT(out.placed, 4);
            EXPECT_TRUE(out.report.valid()) << out.report.text();
        }
}

// The pair grids are read by the plain search alone; the rule-seeded search
// does not build them (their search is quadratic in a part's rows).
TEST(TrueShapeEngine, PairGridsOnlyForThePlainSearch)
{
    for (const bool plain : {false, true})
    {
        t_true_shape_engine engine;
        engine.init();
        engine.plain_search = plain;
        engine.parameters.resolution = 0.5;
        load(engine, std::vector<t_true_shape_part>(4, stepped_part(rectangle(4, 2), 90)),
             {polygon_stock(12, 4)});
        engine.stop_flag = false;
        engine.idle_flag = false;
        ASSERT_TRUE(engine.preprocess(nullptr));
        EXPECT_EQ(engine.offset_pair_grids.count, plain ? 1 : 0) << plain;
        EXPECT_EQ(engine.outline_pair_grids.count, plain ? 1 : 0) << plain;
    }
}
