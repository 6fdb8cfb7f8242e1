// The main window's tables show no material, so the controller it drives
// plans their rows as one material: what each row keeps for its file stays
// with the row, through the run, the booking and its undo. Bars and drawn
// items, which the tables never show, are planned by their own materials.

#include "run_test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

t_part bar_part(const char* length, int quantity, const char* material)
{
    t_part part = make_part(length, "40", quantity, material);
    part.kind = 1;
    return part;
}

t_stock_item bar_stock(const char* length, int quantity, const char* material)
{
    t_stock_item item = make_stock(length, "40", quantity, material);
    item.kind = 1;
    return item;
}

template <class List> std::vector<std::string> materials_of(const List& list)
{
    std::vector<std::string> materials;
    for (const auto& row : list.rows)
        materials.push_back(row.material.str());
    return materials;
}

int units_asked(const t_parts_list& parts)
{
    int units = 0;
    for (const t_part& part : parts.rows)
        units += part.quantity;
    return units;
}

struct t_table_case
{
    const char* description;
    std::vector<t_part> parts;
    std::vector<t_stock_item> stock;
};

void PrintTo(const t_table_case& c, std::ostream* out)
{
    *out << c.description;
}

class table_rows_as_one_material : public testing::TestWithParam<t_table_case>
{
};

// Each case's demand fits its one stock row, whose sheets it needs some of.
const t_table_case table_cases[] = {
    {"an order naming its material, the board typed",
     {make_part("600", "400", 3, "Melamina blanca 16", "side"),
      make_part("300", "200", 4, "Melamina blanca 16")},
     {make_stock("2750", "1830", 10, "", 80.0)}},
    {"an order of two materials, the board typed",
     {make_part("600", "400", 3, "Melamina blanca 16"), make_part("300", "200", 4, "Roble 19", "door")},
     {make_stock("2750", "1830", 10, "", 80.0)}},
    {"typed parts, a kept board naming its material",
     {make_part("600", "400", 3, ""), make_part("300", "200", 4, "")},
     {make_stock("2750", "1830", 10, "Eiche 19", 80.0, "kept")}},
};

TEST_P(table_rows_as_one_material, every_part_is_placed_and_booked_and_every_row_keeps_its_material)
{
    const t_table_case& c = GetParam();
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->rectangular.minimal_useful_size = number("200");
    a.plan_table_rows_as_one_material = true;
    a.parts->rows = c.parts;
    a.stock->rows = c.stock;
    const std::vector<std::string> part_materials = materials_of(*a.parts);
    const std::string parts_before = rows_text(*a.parts);
    const std::string stock_before = rows_text(*a.stock);

    ASSERT_EQ(run_now(a).status, run_status_done);
    EXPECT_PLAN_VALID(a);
    EXPECT_EQ(placed_units(a), units_asked(*a.parts));
    // The run leaves the rows as they were, materials and all.
    EXPECT_EQ(rows_text(*a.parts), parts_before);
    EXPECT_EQ(rows_text(*a.stock), stock_before);
    // What the run made carries the material it planned with.
    for (const t_result_sheet& sheet : a.result_sheets)
        EXPECT_EQ(sheet.board.material.str(), "");
    ASSERT_EQ(a.sheet_material_totals.count(), 1);

    // Read back from a project, the plan finds its board row again.
    for (t_result_sheet& sheet : a.result_sheets)
        sheet.board.stock_index = -1;
    EXPECT_TRUE(a.name_result_sheet_stock_rows());
    for (const t_result_sheet& sheet : a.result_sheets)
        EXPECT_EQ(sheet.board.stock_index, 0);

    int sheets_used = 0;
    for (const t_result_sheet& sheet : a.result_sheets)
        sheets_used += sheet.quantity;
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    EXPECT_EQ(a.parts->count(), 0);
    // The board row gives its sheets and keeps its material; the offcuts
    // come after it with the material they were planned with.
    ASSERT_GE(a.stock->count(), 2);
    const t_stock_item& board = a.stock->rows[0];
    EXPECT_EQ(board.quantity, c.stock[0].quantity - sheets_used);
    EXPECT_EQ(board.material.str(), c.stock[0].material.str());
    EXPECT_EQ(board.label.str(), c.stock[0].label.str());
    for (int k = 1; k < a.stock->count(); ++k)
        EXPECT_EQ(a.stock->rows[static_cast<std::size_t>(k)].material.str(), "");

    a.undo_apply_solution();
    EXPECT_EQ(rows_text(*a.parts), parts_before);
    EXPECT_EQ(rows_text(*a.stock), stock_before);
    EXPECT_EQ(materials_of(*a.parts), part_materials);
}

INSTANTIATE_TEST_SUITE_P(cases, table_rows_as_one_material, testing::ValuesIn(table_cases),
                         [](const testing::TestParamInfo<t_table_case>& info)
                         { return test_name_of(info.param.description); });

TEST(table_materials, a_project_run_on_its_own_plans_each_material_apart)
{
    t_analyzer a;
    use_fast_settings(a);
    a.parts->rows = table_cases[0].parts;
    a.stock->rows = table_cases[0].stock;
    EXPECT_EQ(run_now(a).status, run_status_parts_not_placed);
    EXPECT_TRUE(a.result_sheets.empty());
}

TEST(table_materials, bars_and_drawn_items_keep_their_own_materials)
{
    t_analyzer a;
    use_fast_settings(a);
    a.plan_table_rows_as_one_material = true;
    // The bar piece of steel finds only an aluminium bar: it stays unplaced,
    // while the sheet parts of another name still go on the typed board.
    a.parts->rows = {make_part("600", "400", 2, "Melamina"), bar_part("900", 2, "steel")};
    a.stock->rows = {make_stock("2750", "1830", 1, ""), bar_stock("3000", 2, "alu")};
    EXPECT_EQ(run_now(a).status, run_status_parts_not_placed);
    EXPECT_PLAN_VALID(a);
    EXPECT_EQ(placed_units(a), 2);
    EXPECT_TRUE(a.result_bars.empty());

    a.stock->rows[1].material = "steel";
    ASSERT_EQ(run_now(a).status, run_status_done);
    ASSERT_FALSE(a.result_bars.empty());
    EXPECT_EQ(a.result_bars[0].material.str(), "steel");
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    EXPECT_EQ(a.parts->count(), 0);
}

TEST(table_materials, a_plan_read_from_a_project_planned_by_material_is_still_booked)
{
    // Planned material by material, as a project run on its own is.
    t_analyzer a;
    use_fast_settings(a);
    a.parts->rows = {make_part("600", "400", 3, "oak"), make_part("300", "200", 2, "pine")};
    a.stock->rows = {make_stock("1000", "800", 4, "oak"), make_stock("1000", "800", 4, "pine")};
    ASSERT_EQ(run_now(a).status, run_status_done);

    // Its sheets read back into the window, which plans its rows as one.
    a.plan_table_rows_as_one_material = true;
    for (t_result_sheet& sheet : a.result_sheets)
        sheet.board.stock_index = -1;
    ASSERT_TRUE(a.name_result_sheet_stock_rows());
    for (const t_result_sheet& sheet : a.result_sheets)
        EXPECT_EQ(a.stock->rows[static_cast<std::size_t>(sheet.board.stock_index)].material.str(),
                  sheet.board.material.str());
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    EXPECT_EQ(a.parts->count(), 0);
    EXPECT_EQ(materials_of(*a.stock).at(0), "oak");
    EXPECT_EQ(materials_of(*a.stock).at(1), "pine");
}

} // namespace
