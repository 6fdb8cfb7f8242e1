#include "../support/nesting_layout_checker.h"
#include "model/project_file.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

nest_check::outline checked(const t_shape& shape)
{
    if (shape.circle)
        return nest_check::outline::circle(shape.circle->center.x, shape.circle->center.y,
                                           shape.circle->radius);
    nest_check::outline o;
    for (int32_t k = 0; k < shape.polygon->num_vertices; ++k)
    {
        const t_vertex& v = shape.polygon->vertices[static_cast<size_t>(k)];
        const t_edge& e = shape.polygon->edges[static_cast<size_t>(k)];
        o.vertices.push_back({v.x, v.y, e.is_arc != 0, e.center.x, e.center.y, e.direction == 1});
    }
    return o;
}

std::unique_ptr<t_polygon> drawn(const std::vector<std::pair<double, double>>& points)
{
    auto polygon = std::make_unique<t_polygon>();
    for (const auto& [x, y] : points)
        polygon->vertices.emplace_back(x, y);
    polygon->num_vertices = static_cast<int32_t>(points.size());
    polygon->edges.assign(points.size(), t_edge());
    polygon->update_bounding_box();
    polygon->compute_area();
    return polygon;
}

std::vector<std::pair<double, double>> box(double x, double y, double L, double W)
{
    return {{x, y}, {x + L, y}, {x + L, y + W}, {x, y + W}};
}

nest_check::region checked_region(const t_shape& outline, const std::vector<t_hole>& holes)
{
    nest_check::region r{checked(outline), {}};
    for (const t_hole& h : holes)
        r.holes.push_back(checked(h.shape));
    return r;
}

// Every result sheet of the run, its holes and its parts' holes included,
// judged by the independent checker at the nester's stated overlap
// tolerance (a quarter band at least, see nest_check_step).
nest_check::report checked_run(const t_analyzer& a, const std::map<int, nest_check::demand>& demands)
{
    std::vector<nest_check::sheet> sheets;
    for (const t_result_true_shape_sheet& sheet : a.result_true_shape_sheets)
    {
        nest_check::sheet checked_sheet{checked_region(sheet.main_shape, sheet.holes), {}};
        for (const t_placed_shape& piece : sheet.pieces)
            checked_sheet.parts.push_back(
                {piece.demand_index, checked_region(piece.main_shape, piece.holes)});
        for (int q = 0; q < sheet.quantity; ++q)
            sheets.push_back(checked_sheet);
    }
    const double tolerance = a.true_shape_nester.get_overlap_tolerance();
    const double resolution = a.technical_parameters->true_shape.resolution;
    return nest_check::check(sheets, demands, tolerance > resolution / 4 ? tolerance : resolution / 4);
}

} // namespace

// A material with a drawn part in use is nested whole by the true-shape
// flow, its rectangles included; a material of rectangles only, or whose
// drawn part is not in use, stays with the rectangular flow. The result
// sheets pass the independent nesting checker.
TEST(TrueShapeFlow, DrawnMaterialsAreNestedAndComeBackAsResultSheets)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->true_shape.resolution = 0.25;
    a.technical_parameters->true_shape.optimization_level = 5;
    a.parts->rows.push_back(drawn_l_part(2, "steel"));
    a.parts->rows.push_back(make_part("3", "2", 3, "steel", "bar"));
    a.parts->rows.push_back(make_part("300", "200", 2, "wood"));
    a.parts->rows.push_back(drawn_l_part(1, "pine"));
    a.parts->rows.back().use_it = 0;
    a.parts->rows.push_back(make_part("300", "200", 1, "pine"));
    a.stock->rows.push_back(make_stock("9", "6", 3, "steel", 0, "plate"));
    a.stock->rows.push_back(make_stock("1000", "700", 1, "wood"));
    a.stock->rows.push_back(make_stock("1000", "700", 1, "pine"));
    int calls = 0;
    a.prepare_run();
    const t_run_summary summary = a.run([&] { ++calls; });
    EXPECT_EQ(summary.status, run_status_done);
    EXPECT_GT(calls, 0);
    ASSERT_FALSE(a.result_true_shape_sheets.empty());
    EXPECT_EQ(placed_units(a), 3); // the wood and the pine, on rectangular sheets

    std::vector<nest_check::sheet> sheets;
    int units = 0;
    for (const t_result_true_shape_sheet& sheet : a.result_true_shape_sheets)
    {
        EXPECT_TRUE(sheet.material.equals_text("steel"));
        EXPECT_TRUE(sheet.label.equals_text("plate"));
        EXPECT_EQ(sheet.stock_index, 0);
        nest_check::sheet checked_sheet;
        checked_sheet.shape.outer = checked(sheet.main_shape);
        for (const t_placed_shape& piece : sheet.pieces)
        {
            EXPECT_TRUE(piece.demand_index == 0 || piece.demand_index == 1);
            EXPECT_TRUE(piece.label.equals_text(piece.demand_index == 0 ? "L" : "bar"));
            checked_sheet.parts.push_back({piece.demand_index, {checked(piece.main_shape), {}}});
        }
        for (int q = 0; q < sheet.quantity; ++q)
        {
            sheets.push_back(checked_sheet);
            units += sheet.num_pieces();
        }
    }
    EXPECT_EQ(units, 5);
    const nest_check::report report = nest_check::check(sheets, {{0, {2, 18}}, {1, {3, 6}}}, 0.25);
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_TRUE(report.shortfall.empty());
}

// Sheets nested on two equal stock rows of one board each stay apart, each
// naming its own row, grouped or not: Accept books each row for its sheet.
TEST(TrueShapeFlow, SheetsOfEqualStockRowsAreBookedEachOnItsRow)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->true_shape.resolution = 0.25;
    a.parts->rows.push_back(drawn_l_part(2, "steel"));
    a.stock->rows.push_back(make_stock("7", "5", 1, "steel", 0, "plate"));
    a.stock->rows.push_back(make_stock("7", "5", 1, "steel", 0, "plate"));
    ASSERT_EQ(run_now(a).status, run_status_done);
    std::map<int, int> taken;
    for (const t_result_true_shape_sheet& sheet : a.result_true_shape_sheets)
        taken[sheet.stock_index] += sheet.quantity;
    EXPECT_EQ(taken, (std::map<int, int>{{0, 1}, {1, 1}}));
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    EXPECT_EQ(a.parts->count(), 0);
    EXPECT_EQ(a.stock->count(), 0);
}

// A rectangle turned by 45-degree steps is no rectangle for the rectangular
// engine: the input check lets it through for the true-shape flow.
TEST(TrueShapeFlow, ARectangleWithFreeRotationIsNested)
{
    t_analyzer a;
    use_fast_settings(a);
    a.parts->rows.push_back(make_part("4", "2", 3, "steel"));
    a.parts->rows.back().rotation_step = 45;
    a.stock->rows.push_back(make_stock("10", "5", 1, "steel"));
    EXPECT_EQ(run_now(a).status, run_status_done);
    ASSERT_EQ(a.result_true_shape_sheets.size(), 1u);
    EXPECT_EQ(a.result_true_shape_sheets[0].num_pieces(), 3);
    EXPECT_TRUE(a.result_sheets.empty());
}

TEST(TrueShapeFlow, PartsWithoutRoomAreReported)
{
    t_analyzer a;
    use_fast_settings(a);
    a.parts->rows.push_back(drawn_l_part(1, "steel"));
    a.parts->rows.push_back(make_part("30", "20", 1, "steel"));
    a.stock->rows.push_back(make_stock("9", "6", 1, "steel"));
    const t_run_summary summary = run_now(a);
    EXPECT_EQ(summary.status, run_status_parts_not_placed);
    ASSERT_EQ(a.result_true_shape_sheets.size(), 1u);
    EXPECT_EQ(a.result_true_shape_sheets[0].num_pieces(), 1);
}

// The checked engine call nests only when there are parts and sheets; the
// sheets it brings back pass the independent checker.
TEST(TrueShapeFlow, CheckedEngineCallNeedsPartsAndSheets)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->true_shape.resolution = 0.25;
    t_parts_list parts;
    parts.rows.push_back(drawn_l_part(2, "steel"));
    t_stock_list stock;
    stock.rows.push_back(make_stock("9", "6", 1, "steel"));
    a.set_true_shape_parameters(*a.technical_parameters);
    for (const auto& [part_count, stock_count] : {std::pair{0, 1}, std::pair{2, 0}})
    {
        a.run_true_shape_engine_checked(parts, part_count, stock, stock_count);
        EXPECT_TRUE(a.result_true_shape_sheets.empty()) << part_count << " " << stock_count;
    }
    a.run_true_shape_engine_checked(parts, 2, stock, 1);
    ASSERT_EQ(a.result_true_shape_sheets.size(), 1u);
    const t_result_true_shape_sheet& sheet = a.result_true_shape_sheets[0];
    ASSERT_EQ(sheet.num_pieces(), 2);
    nest_check::sheet checked_sheet{{checked(sheet.main_shape), {}}, {}};
    for (const t_placed_shape& piece : sheet.pieces)
        checked_sheet.parts.push_back({0, {checked(piece.main_shape), {}}});
    const nest_check::report report = nest_check::check({checked_sheet}, {{0, {2, 18}}}, 0.25);
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_TRUE(report.shortfall.empty());
}

// Preprocessing one part against all stock rows appends a sheet of the
// named stock item holding the part's grown outline; a stock item the
// nester does not hold appends nothing.
TEST(TrueShapeFlow, PreprocessedSheetHoldsTheGrownPart)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->true_shape.resolution = 0.25;
    a.technical_parameters->true_shape.cutter_diameter = 0.5;
    t_parts_list parts;
    parts.rows.push_back(drawn_l_part(1, "steel"));
    parts.rows[0].index = 4;
    t_stock_list stock;
    stock.rows.push_back(make_stock("9", "6", 1, "steel"));
    stock.rows.push_back(make_stock("20", "10", 2, "steel"));
    stock.rows[0].index = 0;
    stock.rows[1].index = 1;
    a.set_true_shape_parameters(*a.technical_parameters);
    a.preprocess_true_shape(parts.rows[0], stock, 2);
    EXPECT_EQ(a.true_shape_sheet_index, 2);
    ASSERT_EQ(a.result_true_shape_sheets.size(), 1u);
    const t_result_true_shape_sheet& sheet = a.result_true_shape_sheets[0];
    EXPECT_EQ(sheet.stock_index, 1);
    ASSERT_TRUE(sheet.main_shape.polygon);
    EXPECT_NEAR(sheet.main_shape.bounding_box.L, 20, 1e-9);
    EXPECT_NEAR(sheet.main_shape.bounding_box.W, 10, 1e-9);
    ASSERT_EQ(sheet.num_pieces(), 1);
    const t_shape& grown = sheet.pieces[0].main_shape;
    ASSERT_TRUE(grown.polygon);
    EXPECT_EQ(sheet.pieces[0].demand_index, 4);
    EXPECT_NEAR(grown.bounding_box.L, 7, 1e-9);
    EXPECT_NEAR(grown.bounding_box.W, 5, 1e-9);
    // The grown outline keeps the cutter's gap round the part it came from.
    t_polygon part = *parts.rows[0].shape.shape->main_shape->polygon;
    part.translate(0.5, 0.5);
    t_shape part_shape;
    part_shape.polygon = std::make_unique<t_polygon>(part);
    const nest_check::report report =
        nest_check::check({nest_check::sheet{{checked(grown), {}}, {{0, {checked(part_shape), {}}}}}},
                          {{0, {1, 18}}}, 0.25, 0.5);
    EXPECT_TRUE(report.valid()) << report.text();
    a.preprocess_true_shape(parts.rows[0], stock, 3);
    EXPECT_EQ(a.result_true_shape_sheets.size(), 1u);
}

// Mirrored parts with the sheet filled across (starting direction 1): a tab
// whose height is no whole number of raster rows lies where its raster lies,
// so the run's status 0 comes with a layout the checker accepts: no square
// overlaps the tab and nothing covers the sheet's hole.
TEST(TrueShapeFlow, MirroredPartsAcrossTheSheetDoNotOverlap)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->true_shape.resolution = 1;
    a.technical_parameters->true_shape.starting_direction = 1;
    a.technical_parameters->true_shape.optimization_level = 5;
    t_part tab = make_part("1.05", "10", 1, "steel", "tab");
    tab.shape.shape = std::make_unique<t_shape_with_holes>();
    tab.shape.shape->main_shape->polygon =
        drawn({{0, 0}, {1.05, 0}, {1.05, 1}, {0.6, 1}, {0.6, 10}, {0, 10}});
    tab.shape.shape->main_shape->update_bounding_box();
    tab.allow_mirror = 1;
    a.parts->rows.push_back(std::move(tab));
    a.parts->rows.push_back(make_part("0.9", "0.9", 40, "steel", "square"));
    t_stock_item sheet = make_stock("3", "40", 1, "steel");
    sheet.shape.shape = std::make_unique<t_shape_with_holes>();
    sheet.shape.shape->main_shape->polygon = drawn(box(0, 0, 3, 40));
    sheet.shape.shape->main_shape->update_bounding_box();
    t_shape hole;
    hole.polygon = drawn(box(1.2, 19.5, 0.6, 1));
    hole.update_bounding_box();
    sheet.shape.shape->holes->push_back(std::move(hole));
    a.stock->rows.push_back(std::move(sheet));
    const t_run_summary summary = run_now(a);
    const nest_check::report report = checked_run(a, {{0, {1, -1}}, {1, {40, 0.81}}});
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_EQ(summary.status, report.shortfall.empty() ? run_status_done : run_status_parts_not_placed);
    EXPECT_GT(report.placed, 30);
}

// A rectangle with a rotation step of 1e-5 degrees (36 million angles as
// given) plans in moments with at most a turn's worth of rotations.
TEST(TrueShapeFlow, ATinyRotationStepPlans)
{
    t_analyzer a;
    use_fast_settings(a);
    const char* root = std::getenv("QUIL_TEST_DATA");
    const std::string path =
        std::string(root ? root : "tests/data") + "/run/true_shape_rotation_step_hang.xml";
    t_project_content content;
    content.parts = a.parts.get();
    content.stock = a.stock.get();
    t_project_load_choice choice;
    choice.parts = true;
    choice.stock = true;
    ASSERT_TRUE(load_project_file(path, content, choice));
    ASSERT_EQ(a.parts->count(), 1);
    EXPECT_DOUBLE_EQ(a.parts->rows[0].rotation_step, 1e-5);
    EXPECT_EQ(run_now(a).status, run_status_done);
    ASSERT_EQ(a.result_true_shape_sheets.size(), 1u);
    const nest_check::report report = checked_run(a, {{0, {1, 5000}}});
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_TRUE(report.shortfall.empty());
}

// Sheets far taller than wide take their parts like any other; a sheet
// whose raster would need more rows than a grid may hold takes none, and
// the run says so instead of ending done. At a band of 1e-4 the parts'
// own grids hold 100 000 rows and more: the run must still end in moments
// (the unused pair search over them took six minutes).
TEST(TrueShapeFlow, TallSheetsTakeTheirParts)
{
    struct case_t
    {
        const char* length;
        const char* width;
        double resolution;
        int placed;
        int32_t status;
    } cases[] = {{"100", "2100", 5, 10, run_status_done},
                 {"100", "2200", 5, 10, run_status_done},
                 {"2200", "100", 5, 10, run_status_done},
                 {"1250", "30000", 5, 10, run_status_done},
                 {"100", "2000000", 0.1, 0, run_status_parts_not_placed},
                 {"100", "2000", 1e-4, 0, run_status_parts_not_placed}};
    for (const case_t& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.length << " x " << c.width << " at " << c.resolution);
        t_analyzer a;
        use_fast_settings(a);
        a.technical_parameters->true_shape.resolution = c.resolution;
        // Free to turn by 45 degrees: a part for the true-shape flow.
        t_part square = make_part("10", "10", 10, "steel", "square");
        square.rotation_step = 45;
        a.parts->rows.push_back(std::move(square));
        a.stock->rows.push_back(make_stock(c.length, c.width, 1, "steel"));
        EXPECT_EQ(run_now(a).status, c.status);
        const nest_check::report report = checked_run(a, {{0, {10, 100}}});
        EXPECT_TRUE(report.valid()) << report.text();
        EXPECT_EQ(report.placed, c.placed);
    }
}

// Identical units share their turned outlines, and the run is bounded by its
// distinct parts plus each unit's own record and placed outline: 4 000 units
// of a 200-point part turned by quarter turns were refused while every unit
// counted its own turned outlines (1.3 GB by that count, past the 1 GiB the
// nester may take), and are planned now, the layout judged by the checker.
TEST(TrueShapeFlow, ManyIdenticalUnitsShareTheirOutlinesAndArePlanned)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->true_shape.resolution = 1;
    std::vector<std::pair<double, double>> round;
    const int points = 200;
    for (int k = 0; k < points; ++k)
    {
        const double angle = 2 * M_PI * k / points;
        round.emplace_back(10 + 10 * std::cos(angle), 10 + 10 * std::sin(angle));
    }
    const int units = 4000;
    t_part part = make_part("20", "20", units, "steel");
    part.shape.shape = std::make_unique<t_shape_with_holes>();
    part.shape.shape->main_shape->polygon = drawn(round);
    part.shape.shape->main_shape->update_bounding_box();
    part.rotation_step = 90;
    const double area = part.shape.shape->main_shape->polygon->area;
    a.parts->rows.push_back(std::move(part));
    a.stock->rows.push_back(make_stock("100", "60", 1, "steel"));

    // One sheet holds a few of them: the run ends with the rest unplaced.
    EXPECT_EQ(run_now(a).status, run_status_parts_not_placed);
    const nest_check::report report = checked_run(a, {{0, {units, std::fabs(area)}}});
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_GE(report.placed, 10);
}

// An angle of a rotation table turns a part as that angle within one turn,
// however large: "1e308 45" left the part unplaced while "45 1e308" placed
// it. The table given to the run holds the reduced angles the file read.
TEST(TrueShapeFlow, RotationTablesTurnPartsByTheirAnglesWithinOneTurn)
{
    const std::vector<double> tables[] = {{1e308, 45}, {45, 1e308}, {-1e308}, {3690, -270}};
    for (const std::vector<double>& table : tables)
    {
        SCOPED_TRACE(testing::PrintToString(table));
        t_analyzer a;
        use_fast_settings(a);
        a.parts->rows.push_back(drawn_l_part(2, "steel"));
        a.parts->rows.back().rotation_step = 0;
        a.parts->rows.back().rotation_table = table;
        // Room for both at any angle.
        a.stock->rows.push_back(make_stock("20", "20", 1, "steel"));
        EXPECT_EQ(run_now(a).status, run_status_done);
        const nest_check::report report = checked_run(a, {{0, {2, 18}}});
        EXPECT_TRUE(report.valid()) << report.text();
        EXPECT_EQ(report.placed, 2);
    }
}
