#include "../support/nesting_layout_checker.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A 6 x 4 L (the upper right 3 x 2 cut away) as a drawn outline.
t_part l_part(int quantity, const char* material)
{
    t_part part = make_part("6", "4", quantity, material, "L");
    part.shape.shape = std::make_unique<t_shape_with_holes>();
    part.shape.shape->main_shape->polygon = std::make_unique<t_polygon>();
    part.shape.shape->main_shape->polygon->set_l_shape(6, 4, 3, 2);
    part.shape.shape->main_shape->update_bounding_box();
    part.rotation_step = 90;
    return part;
}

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

} // namespace

// A material with a drawn part is nested whole by the true-shape flow, its
// rectangles included; a material of rectangles only stays with the
// rectangular flow. The result sheets pass the independent nesting checker.
TEST(TrueShapeFlow, DrawnMaterialsAreNestedAndComeBackAsResultSheets)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->true_shape.resolution = 0.25;
    a.technical_parameters->true_shape.optimization_level = 5;
    a.parts->rows.push_back(l_part(2, "steel"));
    a.parts->rows.push_back(make_part("3", "2", 3, "steel", "bar"));
    a.parts->rows.push_back(make_part("300", "200", 2, "wood"));
    a.stock->rows.push_back(make_stock("9", "6", 3, "steel", 0, "plate"));
    a.stock->rows.push_back(make_stock("1000", "700", 1, "wood"));
    int calls = 0;
    a.prepare_run();
    const t_run_summary summary = a.run([&] { ++calls; });
    EXPECT_EQ(summary.status, run_status_done);
    EXPECT_GT(calls, 0);
    ASSERT_FALSE(a.result_true_shape_sheets.empty());
    EXPECT_EQ(placed_units(a), 2); // the wood, on rectangular sheets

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
    a.parts->rows.push_back(l_part(1, "steel"));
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
    parts.rows.push_back(l_part(2, "steel"));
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
    parts.rows.push_back(l_part(1, "steel"));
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
