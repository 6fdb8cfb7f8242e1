// Input a run refuses instead of planning: rows and technical values no plan
// can honour, and more units than a run can hold.

#include "run_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace
{

// Two parts (rows 0 and 1) and one stock row (row 2).
void small_project(t_analyzer& a)
{
    a.parts->rows = {make_part("300", "200", 2), make_part("400", "200", 1)};
    a.stock->rows = {make_stock("1200", "1000", 2)};
}

// A drawn outline of n points on a circle of radius 100.
t_true_shape round_outline(int32_t n)
{
    t_true_shape shape;
    shape.shape = std::make_unique<t_shape_with_holes>();
    auto polygon = std::make_unique<t_polygon>();
    for (int32_t k = 0; k < n; ++k)
    {
        const double a = 2 * M_PI * k / n;
        polygon->vertices.emplace_back(100 + 100 * std::cos(a), 100 + 100 * std::sin(a));
    }
    polygon->num_vertices = n;
    polygon->edges.assign(static_cast<size_t>(n), t_edge());
    polygon->update_bounding_box();
    polygon->compute_area();
    shape.shape->main_shape->polygon = std::move(polygon);
    shape.shape->main_shape->update_bounding_box();
    return shape;
}

// A 100 x 100 square with n round holes of radius 0.3 on a grid.
t_true_shape square_with_round_holes(int32_t n)
{
    t_true_shape shape = round_outline(4);
    t_polygon& square = *shape.shape->main_shape->polygon;
    square.vertices = {t_vertex(0, 0), t_vertex(100, 0), t_vertex(100, 100), t_vertex(0, 100)};
    square.update_bounding_box();
    square.compute_area();
    shape.shape->main_shape->update_bounding_box();
    const int32_t side = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int32_t k = 0; k < n; ++k)
    {
        t_shape hole;
        hole.circle = std::make_unique<t_circle>();
        hole.circle->init_at(1 + (k % side) * 98.0 / side, 1 + (k / side) * 98.0 / side, 0.3);
        hole.update_bounding_box();
        shape.shape->holes->push_back(std::move(hole));
    }
    return shape;
}

// Part 0 drawn with n points, turned by quarter turns.
void drawn_part(t_analyzer& a, int32_t n, int32_t quantity)
{
    a.parts->rows[0].shape = round_outline(n);
    a.parts->rows[0].rotation_step = 90;
    a.parts->rows[0].quantity = quantity;
}

struct t_refusal_case
{
    const char* name;
    std::function<void(t_analyzer&)> fill;
    int32_t status;
    int32_t row;
    int32_t fault;     // rows[1]; 0 after status 12
    const char* value; // values[0] as text
};

const t_refusal_case refusal_cases[] = {
    {"negative part length", [](t_analyzer& a) { a.parts->rows[1].length = number("-400"); },
     run_status_invalid_input, 1, input_fault_size_negative, "-400"},
    {"part width not finite",
     [](t_analyzer& a) { a.parts->rows[0].width.whole = std::numeric_limits<double>::infinity(); },
     run_status_invalid_input, 0, input_fault_size_not_finite, "inf"},
    {"part width not a number", [](t_analyzer& a) { a.parts->rows[1].width.whole = std::nan(""); },
     run_status_invalid_input, 1, input_fault_size_not_finite, "nan"},
    {"part size above 0 but below the precision",
     [](t_analyzer& a) { a.parts->rows[0].width = number("0.0000001"); }, run_status_invalid_input, 0,
     input_fault_size_below_precision, "0"},
    {"negative part quantity", [](t_analyzer& a) { a.parts->rows[1].quantity = -3; },
     run_status_invalid_input, 1, input_fault_quantity_negative, "-3"},
    {"negative stock width", [](t_analyzer& a) { a.stock->rows[0].width = number("-1000"); },
     run_status_invalid_input, 2, input_fault_size_negative, "-1000"},
    {"negative stock quantity", [](t_analyzer& a) { a.stock->rows[0].quantity = -1; },
     run_status_invalid_input, 2, input_fault_quantity_negative, "-1"},
    {"negative trim", [](t_analyzer& a) { a.stock->rows[0].trims.bottom = number("-5"); },
     run_status_invalid_input, 2, input_fault_trim_invalid, "-5"},
    {"trims that leave nothing of the sheet",
     [](t_analyzer& a)
     {
         a.stock->rows[0].trims.left = number("700");
         a.stock->rows[0].trims.right = number("500");
     },
     run_status_invalid_input, 2, input_fault_nothing_left, "0"},
    {"negative kerf",
     [](t_analyzer& a) { a.technical_parameters->rectangular.cutter_thickness = number("-3"); },
     run_status_invalid_input, notation_row_cutter_thickness, input_fault_technical_value, "-3"},
    {"negative break width",
     [](t_analyzer& a) { a.technical_parameters->rectangular.minimal_break_width = number("-10"); },
     run_status_invalid_input, notation_row_minimal_break_width, input_fault_technical_value, "-10"},
    {"negative break length",
     [](t_analyzer& a) { a.technical_parameters->rectangular.minimal_break_length_2d = number("-10"); },
     run_status_invalid_input, notation_row_minimal_break_length, input_fault_technical_value, "-10"},
    {"edge bands that leave nothing of a part",
     [](t_analyzer& a)
     {
         a.technical_parameters->rectangular.subtract_band_thickness_from_part_size = true;
         a.parts->rows[1].edge_bands.top_thick = number("120");
         a.parts->rows[1].edge_bands.bottom_thick = number("80");
     },
     run_status_invalid_input, 1, input_fault_nothing_left, "0"},
    {"a bar piece (width exactly 0) of no length",
     [](t_analyzer& a)
     {
         a.parts->rows[1].width = number("0");
         a.parts->rows[1].length = number("0");
     },
     run_status_invalid_input, 1, input_fault_nothing_left, "0"},
    {"bar trims that leave nothing of the bar",
     [](t_analyzer& a)
     {
         a.stock->rows[0].kind = 1;
         a.stock->rows[0].trims.left = number("600");
         a.stock->rows[0].trims.right = number("600");
     },
     run_status_invalid_input, 2, input_fault_nothing_left, "0"},
    {"negative bar kerf",
     [](t_analyzer& a) { a.technical_parameters->linear.cutter_thickness = number("-2"); },
     run_status_invalid_input, notation_row_linear_cutter_thickness, input_fault_technical_value, "-2"},
    {"a bar piece in a material with a true-shape part",
     [](t_analyzer& a)
     {
         a.parts->rows[0].rotation_step = 45;
         a.parts->rows[1].width = number("0");
     },
     run_status_invalid_input, 1, input_fault_no_flow_takes_it, "0"},
    {"the first fault wins: a part before the stock",
     [](t_analyzer& a)
     {
         a.stock->rows[0].quantity = -1;
         a.parts->rows[1].quantity = -2;
     },
     run_status_invalid_input, 1, input_fault_quantity_negative, "-2"},
    {"a value fault before a part no flow takes",
     [](t_analyzer& a)
     {
         a.parts->rows[0].rotation_step = 45;
         a.stock->rows[0].width = number("-1");
     },
     run_status_invalid_input, 2, input_fault_size_negative, "-1"},
    // A drawn outline past the vertices a shape may have is refused with its
    // row before the nester spends minutes on it; so are units whose
    // outlines would pass the nester's memory, before any is made: shared
    // turned outlines or not, each of 99 000 units keeps its placed outline.
    {"a drawn part of 100 000 points", [](t_analyzer& a) { drawn_part(a, 100000, 1); },
     run_status_invalid_input, 0, input_fault_too_many_vertices, "100000"},
    {"a drawn sheet past the vertices a shape may have",
     [](t_analyzer& a)
     {
         drawn_part(a, 8, 1);
         a.stock->rows[0].shape = round_outline(max_shape_vertices + 1);
     },
     run_status_invalid_input, 2, input_fault_too_many_vertices, "5001"},
    {"99 000 units of a 200-point part",
     [](t_analyzer& a)
     {
         drawn_part(a, 200, 99000);
         a.parts->rows[1].quantity = 0;
     },
     run_status_failed, run_failure_out_of_memory, 0, "0"},
    {"a drawn part of one point more than a shape may have",
     [](t_analyzer& a) { drawn_part(a, max_shape_vertices + 1, 1); }, run_status_invalid_input, 0,
     input_fault_too_many_vertices, "5001"},
    // Each unit keeps its holes in its placed outline, a record each, round
    // ones too: 5 000 squares with 2 000 round holes each took 2.0 GB.
    {"1 500 units of a square with 2 000 round holes",
     [](t_analyzer& a)
     {
         drawn_part(a, 4, 1500);
         a.parts->rows[0].shape = square_with_round_holes(2000);
     },
     run_status_failed, run_failure_out_of_memory, 0, "0"},
    // Every sheet unit keeps copies of its own outline: 20 000 sheets of
    // 5 000 points took 3.9 GB before memory ran out.
    {"3 000 drawn sheets of 1 000 points",
     [](t_analyzer& a)
     {
         drawn_part(a, 8, 1);
         a.stock->rows[0].shape = round_outline(1000);
         a.stock->rows[0].quantity = 3000;
     },
     run_status_failed, run_failure_out_of_memory, 2, "0"},
    {"a part quantity past the bound", [](t_analyzer& a) { a.parts->rows[0].quantity = 20000000; },
     run_status_too_many_units, 0, 0, "20000000"},
    {"a stock quantity read from a file as the largest integer",
     [](t_analyzer& a) { a.stock->rows[0].quantity = std::numeric_limits<int32_t>::max(); },
     run_status_too_many_units, 2, 0, "2147483650"},
    {"rows each within the bound whose sum is not",
     [](t_analyzer& a)
     {
         a.parts->rows[0].quantity = static_cast<int32_t>(max_run_units / 2);
         a.parts->rows[1].quantity = static_cast<int32_t>(max_run_units / 2) + 1;
     },
     run_status_too_many_units, 1, 0, "100001"},
    {"two quantities whose sum overflows 32 bits",
     [](t_analyzer& a)
     {
         a.parts->rows[0].quantity = 2000000000;
         a.parts->rows[1].quantity = 2000000000;
     },
     run_status_too_many_units, 0, 0, "2000000000"},
};

class run_refusal : public testing::TestWithParam<t_refusal_case>
{
};

TEST_P(run_refusal, names_the_row_and_plans_nothing)
{
    const t_refusal_case& c = GetParam();
    t_analyzer a;
    use_fast_settings(a);
    small_project(a);
    c.fill(a);

    const t_run_summary summary = run_now(a);

    EXPECT_EQ(summary.status, c.status);
    EXPECT_EQ(summary.rows[0], c.row);
    EXPECT_EQ(summary.rows[1], c.fault);
    // The whole part alone: the text of a value that is not finite is the
    // library's, and a value below the precision prints as 0.
    const double value = summary.values[0].to_double();
    const std::string shown = std::isnan(value)   ? "nan"
                              : std::isinf(value) ? "inf"
                                                  : text_of(summary.values[0]);
    EXPECT_EQ(shown, c.value);
    if (c.status == run_status_too_many_units)
    {
        EXPECT_EQ(summary.reals[0], static_cast<double>(max_run_units));
    }
    EXPECT_EQ(a.get_run_summary().status, c.status);
    EXPECT_TRUE(a.result_sheets.empty());
    EXPECT_TRUE(a.is_idle());
}

INSTANTIATE_TEST_SUITE_P(cases, run_refusal, testing::ValuesIn(refusal_cases),
                         [](const testing::TestParamInfo<t_refusal_case>& info)
                         { return test_name_of(info.param.name); });

// Rows out of use, values that only look odd and shapes at the bounds are
// planned as before.
TEST(run_refusal, rows_out_of_use_and_harmless_values_still_run)
{
    const std::function<void(t_analyzer&)> fills[] = {
        [](t_analyzer& a)
        {
            a.parts->rows.push_back(make_part("-5", "0", -7));
            a.parts->rows.back().use_it = 0;
            a.stock->rows.push_back(make_stock("-1", "nan", -4));
            a.stock->rows.back().use_it = 0;
        },
        // A quantity of 0 and a bar piece of no quantity take no place.
        [](t_analyzer& a) { a.parts->rows.push_back(make_part("250", "0", 0)); },
        // Edge bands that leave something of the part.
        [](t_analyzer& a)
        {
            a.technical_parameters->rectangular.subtract_band_thickness_from_part_size = true;
            a.parts->rows[0].edge_bands.left_thick = number("299");
        },
        // Bands are not taken off while the setting is off.
        [](t_analyzer& a) { a.parts->rows[1].edge_bands.top_thick = number("500"); },
        // Trims that leave enough of the sheet.
        [](t_analyzer& a) { a.stock->rows[0].trims.left = number("400"); },
        // Exactly at the bound.
        [](t_analyzer& a)
        {
            a.parts->rows[0].quantity = 1;
            a.parts->rows[1].quantity = 1;
            a.stock->rows[0].quantity = static_cast<int32_t>(max_run_units) - 2;
            a.technical_parameters->rectangular.optimization_level = 1;
        },
        // A drawn part of exactly the vertices a shape may have, and units
        // whose outlines stay within the nester's memory.
        [](t_analyzer& a) { drawn_part(a, max_shape_vertices, 1); },
        [](t_analyzer& a)
        {
            drawn_part(a, 4, 1);
            a.parts->rows[0].shape = square_with_round_holes(200);
        },
        [](t_analyzer& a)
        {
            drawn_part(a, 8, 1);
            a.stock->rows.push_back(a.stock->rows[0]);
            a.stock->rows[1].shape = round_outline(1000);
            a.stock->rows[1].quantity = 20;
        },
    };
    int i = 0;
    for (const auto& fill : fills)
    {
        SCOPED_TRACE(i++);
        t_analyzer a;
        use_fast_settings(a);
        small_project(a);
        fill(a);
        EXPECT_EQ(run_now(a).status, run_status_done);
        EXPECT_FALSE(a.result_sheets.empty() && a.result_true_shape_sheets.empty());
        EXPECT_PLAN_VALID(a);
    }
}

// Stock of a material no part uses never reaches the engine, so it does not
// count towards the bound.
TEST(run_refusal, unused_materials_do_not_count_towards_the_bound)
{
    t_analyzer a;
    use_fast_settings(a);
    small_project(a);
    a.stock->rows.push_back(make_stock("2000", "1000", std::numeric_limits<int32_t>::max(), "glass"));
    EXPECT_EQ(run_now(a).status, run_status_done);
    EXPECT_PLAN_VALID(a);
}

} // namespace
