// What the main window tells after a run: the status messages, the rows of
// parts left unplaced and the sheet button labels.

#include "app/interface_config.h"
#include "mainwindow/run_report.h"
#include "table_cells.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{
t_fractional_number number(const char* text)
{
    t_fractional_number value;
    EXPECT_TRUE(value.parse(text, '.')) << text;
    return value;
}

class run_report_test : public testing::Test
{
  protected:
    void SetUp() override { fill_ui_texts_english(); }
};

TEST_F(run_report_test, the_mixed_notation_text_names_both_places)
{
    struct mixed_case
    {
        int decimal_row;
        int fraction_row;
        const char* fraction;
        double decimal;
        const char* expected;
    };
    // Five parts and two stock rows.
    const mixed_case cases[] = {
        {2, 5, "3 1/2", 2.5, "PIECES row # 3=2.500000 STOCK row # 1=3 1/2 "},
        {-1, 1, "1/4", 0.3, "Cut thickness=0.300000 PIECES row # 2=0 1/4 "},
        {-11, -12, "1/2", 1.25, "Cut thickness=1.250000 Minimal useful size=0 1/2 "},
        {-13, -2, "1/8", 0.5, "The range for scrap=0.500000 Maximal cut length=0 1/8 "},
        {7, 9, "1/2", 0.5,
         "An optimization parameter is a real number.=0.500000 An optimization parameter is fractional "
         "number.=0 1/2 "},
        // Codes that name no parameter the user sets give no line at all.
        {-7, -15, "1/2", 0.5, ""},
    };
    for (const mixed_case& c : cases)
        EXPECT_EQ(make_mixed_number_error_text(c.decimal_row, c.fraction_row, number(c.fraction), '.', 5,
                                               c.decimal, 2)
                      .str(),
                  std::string("You cannot mix fractional values with real values! ") + c.expected)
            << c.decimal_row << " " << c.fraction_row;
}

TEST_F(run_report_test, each_status_has_its_message)
{
    t_run_summary summary;
    EXPECT_FALSE(run_summary_message(summary, 3, 2).has_value()) << "a clean run says nothing";

    summary.status = run_status_value_too_large;
    summary.values[0] = number("2147483.6475");
    EXPECT_EQ(run_summary_message(summary, 3, 2), std::string(txt_the_number_is_too_big) + ": 2147483.6475");

    summary.status = run_status_parts_not_placed;
    EXPECT_EQ(run_summary_message(summary, 3, 2), std::string(txt_not_all_pieces_have_been));

    summary.status = run_status_mixed_notation;
    summary.rows = {0, 3};
    summary.reals[0] = 2.5;
    summary.values[0] = number("1/2");
    EXPECT_EQ(
        run_summary_message(summary, 3, 2),
        "You cannot mix fractional values with real values! PIECES row # 1=2.500000 STOCK row # 1=0 1/2 ");

    summary.status = run_status_invalid_input;
    summary.rows = {4, input_fault_nothing_left};
    summary.values[0] = number("-3");
    EXPECT_EQ(
        run_summary_message(summary, 3, 2),
        "Invalid number: STOCK row # 2=-3 (nothing is left once the edge bands or the trims are taken off). "
        "Nothing was optimized.");
    summary.rows = {notation_row_cutter_thickness, input_fault_technical_value};
    EXPECT_EQ(
        run_summary_message(summary, 3, 2),
        "Invalid number: Cut thickness=-3 (the setting is negative or not a number). Nothing was optimized.");

    summary.status = run_status_too_many_units;
    summary.rows = {1, 0};
    summary.values[0] = number("120000");
    summary.reals[0] = 100000;
    EXPECT_EQ(run_summary_message(summary, 3, 2),
              "Too many pieces and sheets for one optimization: 120000 up to PIECES row # 2, at most 100000. "
              "Nothing was optimized.");

    summary.status = run_status_invalid_input;
    summary.rows = {0, input_fault_too_many_vertices};
    summary.values[0] = number("100000");
    EXPECT_EQ(run_summary_message(summary, 3, 2),
              "Invalid number: PIECES row # 1=100000 (the outline has too "
              "many vertices). Nothing was optimized.");

    summary.init();
    summary.status = run_status_failed;
    summary.rows[0] = run_failure_out_of_memory;
    EXPECT_EQ(run_summary_message(summary, 3, 2),
              "The optimization cannot go on: there is not enough memory. Nothing was optimized.");
    summary.rows[0] = run_failure_internal_error;
    EXPECT_EQ(run_summary_message(summary, 3, 2),
              "The optimization cannot go on: an internal error occurred. Nothing was optimized.");
}

TEST_F(run_report_test, unplaced_rows_skip_blank_rows_and_count_every_copy_of_a_sheet)
{
    t_interface_config config;
    reset_grid_column_indexes(config);
    const t_parts_columns& columns = config.parts_columns[0];
    // Parts 0..3 stand in rows 0, 2, 3 and 5; rows 1 and 4 lack a size.
    t_table_cells cells(8, {{"100", "50", "4"},
                            {"", "50", "9"},
                            {"80", "40", "2"},
                            {"70", "30", "1"},
                            {"60", "", "5"},
                            {"90", "20", "3"}});
    std::vector<t_result_sheet> sheets(2);
    const auto place = [](t_result_sheet& sheet, int demand_index, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            sheet.pieces.emplace_back();
            sheet.pieces.back().demand_index = demand_index;
        }
    };
    // Sheet 0 stands for two sheets: part 0 gets 4, part 1 gets 2.
    sheets[0].quantity = 2;
    place(sheets[0], 0, 2);
    place(sheets[0], 1, 1);
    // Part 2 gets nothing, part 3 gets 2 of 3; a stray index is ignored.
    sheets[1].quantity = 1;
    place(sheets[1], 3, 2);
    place(sheets[1], 17, 1);
    EXPECT_EQ(unplaced_part_rows(cells, columns, sheets), (std::vector<int>{3, 5}));
    EXPECT_EQ(unplaced_part_rows(cells, columns, {}), (std::vector<int>{0, 2, 3, 5}));
    // A bar piece set aside above row 3 stands third in the list, as in its
    // file: the pieces name the parts of rows 2 and 3 by positions 1 and 3.
    t_kept_parts kept;
    kept.set_aside(t_part(), 3);
    EXPECT_EQ(unplaced_part_rows(cells, columns, sheets, &kept), (std::vector<int>{5}));
}

// The rows of a run's message are numbered as the grids show them: the rows
// no grid shows (bar pieces, bars) come after the others, wherever they
// stand in the lists the run was given.
TEST_F(run_report_test, the_rows_a_message_names_are_numbered_as_the_grids_show_them)
{
    const auto sized = [](const char* width)
    {
        t_part part;
        part.length.parse("100", '.');
        part.width.parse(width, '.');
        return part;
    };
    t_parts_list parts;
    parts.rows = {sized("0"), sized("50"), sized("40")};
    t_stock_list stock;
    stock.rows.resize(2);
    stock.rows[0].length.parse("6000", '.');
    stock.rows[1].length.parse("2750", '.');
    stock.rows[1].width.parse("1830", '.');
    const struct
    {
        t_run_status status;
        std::array<int32_t, 2> rows;
        std::array<int32_t, 2> numbered;
    } cases[] = {
        {run_status_mixed_notation, {1, 4}, {0, 3}},
        {run_status_mixed_notation, {0, 3}, {2, 4}},
        {run_status_invalid_input, {2, input_fault_nothing_left}, {1, input_fault_nothing_left}},
        {run_status_invalid_input,
         {notation_row_cutter_thickness, input_fault_technical_value},
         {notation_row_cutter_thickness, input_fault_technical_value}},
        {run_status_too_many_units, {3, 0}, {4, 0}},
        {run_status_failed, {run_failure_out_of_memory, 3}, {run_failure_out_of_memory, 3}},
    };
    for (const auto& c : cases)
    {
        t_run_summary summary;
        summary.status = c.status;
        summary.rows[0] = c.rows[0];
        summary.rows[1] = c.rows[1];
        const t_run_summary numbered = numbered_as_shown(summary, parts, stock);
        EXPECT_EQ(numbered.rows[0], c.numbered[0]) << c.status << ": " << c.rows[0];
        EXPECT_EQ(numbered.rows[1], c.numbered[1]) << c.status << ": " << c.rows[1];
    }
}

// A run told as done while a row the grid shows is off the sheets shown
// would end in silence: rows not in use, and items the grid does not show
// (a drawn part), ask for nothing shown.
TEST_F(run_report_test, rows_in_use_left_off_the_sheets_are_found)
{
    t_parts_list parts;
    parts.rows.resize(3);
    for (t_part& part : parts.rows)
    {
        part.length.parse("100", '.');
        part.width.parse("50", '.');
        part.quantity = 2;
    }
    parts.rows[1].use_it = 0;
    parts.rows[2].shape.shape = std::make_unique<t_shape_with_holes>();
    std::vector<t_result_sheet> sheets(1);
    sheets[0].quantity = 2;
    sheets[0].pieces.emplace_back();
    sheets[0].pieces.back().demand_index = 0;
    EXPECT_FALSE(table_rows_left_off_the_sheets(parts, sheets));
    sheets[0].quantity = 1;
    EXPECT_TRUE(table_rows_left_off_the_sheets(parts, sheets));
    EXPECT_TRUE(table_rows_left_off_the_sheets(parts, {}));
    parts.rows[0].use_it = 0;
    EXPECT_FALSE(table_rows_left_off_the_sheets(parts, {}));
}

TEST_F(run_report_test, sheet_buttons_show_the_multiplicity_above_one)
{
    EXPECT_EQ(sheet_button_label(0, 1), "# 1");
    EXPECT_EQ(sheet_button_label(3, 2), "# 4  (2x)");
    EXPECT_EQ(sheet_button_label(0, 3), "# 1  (3x)");
}
} // namespace
