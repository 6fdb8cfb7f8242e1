// The main window's tables show no material, so the controller it drives
// plans their rows as one material: what each row keeps for its file stays
// with the row, through the run, the booking and its undo. Bars and drawn
// items, which the tables never show, are planned by their own materials.

#include "model/project_file.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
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
        units += part.use_it ? part.quantity : 0;
    return units;
}

// A drawn 9 x 6 sheet.
t_stock_item drawn_sheet(int quantity, const char* material)
{
    t_stock_item item = make_stock("9", "6", quantity, material, 0.0, "plate");
    item.shape.shape = std::make_unique<t_shape_with_holes>();
    item.shape.shape->main_shape->polygon = std::make_unique<t_polygon>();
    item.shape.shape->main_shape->polygon->init_quadrilateral({0, 0}, {9, 0}, {9, 6}, {0, 6});
    item.shape.shape->main_shape->polygon->compute_area();
    item.shape.shape->main_shape->update_bounding_box();
    return item;
}

template <class T_row> T_row not_in_use(T_row row)
{
    row.use_it = 0;
    return row;
}

t_part turned_by(t_part part, double step)
{
    part.rotation_step = step;
    return part;
}

// A row as the booking leaves it, its count aside: rows that print alike are
// the same row to the user.
std::string row_key(t_stock_item row)
{
    row.quantity = 0;
    t_stock_list one;
    one.rows.push_back(row);
    return rows_text(one);
}

// Where each row of `after` stood in `before`, for the rows that stand for
// one of them (the first alike), then -1 for each row that stands for none
// (an offcut): a booking keeps the order of the rows it leaves and appends
// the offcuts.
std::vector<int> places_before(const std::vector<t_stock_item>& before, const t_stock_list& after)
{
    std::vector<int> places;
    for (const t_stock_item& row : after.rows)
    {
        int place = -1;
        for (std::size_t k = 0; k < before.size() && place < 0; ++k)
            if (row_key(before[k]) == row_key(row))
                place = static_cast<int>(k);
        places.push_back(place);
    }
    return places;
}

bool kept_in_order(const std::vector<int>& places)
{
    for (std::size_t k = 1; k < places.size(); ++k)
        if (places[k - 1] < 0 ? places[k] >= 0 : places[k] >= 0 && places[k] < places[k - 1])
            return false;
    return true;
}

std::map<int, int> boards_named_by_the_plan(const t_analyzer& a)
{
    std::map<int, int> named;
    for (const t_result_sheet& sheet : a.result_sheets)
        named[sheet.board.stock_index] += sheet.quantity;
    return named;
}

struct t_table_case
{
    const char* description;
    std::vector<t_part> parts;
    std::vector<t_stock_item> stock;
    // The boards the plan must take from each row, where the demand needs
    // every board of the rows; left out for one row.
    std::map<int, int> boards_cut = {};
};

void PrintTo(const t_table_case& c, std::ostream* out)
{
    *out << c.description;
}

class table_rows_as_one_material : public testing::TestWithParam<t_table_case>
{
};

// Each case's demand fits its stock rows, whose sheets it needs some of; the
// parts in use are all placed. Rows not in use stay in the list.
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
    // Materials go back to their own rows, not to the first rows.
    {"typed rows above rows naming their material",
     {make_part("600", "400", 3, ""), make_part("300", "200", 4, "Roble 19", "door"),
      not_in_use(make_part("500", "500", 1, "Roble 19", "spare"))},
     {make_stock("1000", "900", 1, "", 20.0), make_stock("2750", "1830", 10, "Roble 19", 80.0)}},
    // Four parts a board: the plan needs every board of both rows.
    {"two equal boards typed",
     {make_part("1200", "800", 8, "", "door")},
     {make_stock("2750", "1830", 1, "", 40.0, "Tablero"), make_stock("2750", "1830", 1, "", 40.0, "Tablero")},
     {{0, 1}, {1, 1}}},
    {"equal rows of one and of three boards typed",
     {make_part("1200", "800", 16, "", "door")},
     {make_stock("2750", "1830", 1, "", 40.0, "Tablero"), make_stock("2750", "1830", 3, "", 40.0, "Tablero")},
     {{0, 1}, {1, 3}}},
    {"two kept boards that differ only by their material",
     {make_part("1200", "800", 8, "", "door")},
     {make_stock("2750", "1830", 1, "Eiche 19", 40.0, "Tablero"),
      make_stock("2750", "1830", 1, "Roble 19", 40.0, "Tablero")},
     {{0, 1}, {1, 1}}},
    // The table shows no rotation step: the row is a rectangle on a board.
    {"a part keeping a rotation step",
     {turned_by(make_part("600", "400", 3, ""), 45.0), make_part("300", "200", 2, "")},
     {make_stock("2750", "1830", 10, "", 80.0)}},
    // Rows no table shows stand first and among the others, as in their
    // files: the plan names the rows by their places there.
    {"a bar row above two boards alike, the first not in use",
     {make_part("1200", "800", 4, "", "P"), not_in_use(bar_part("900", 2, "")),
      make_part("300", "200", 2, "Roble 19", "door")},
     {bar_stock("6000", 5, ""), not_in_use(make_stock("2750", "1830", 1, "", 40.0, "Tablero")),
      make_stock("2750", "1830", 1, "", 40.0, "Tablero")},
     {{2, 1}}},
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
    EXPECT_TRUE(a.result_true_shape_sheets.empty());
    EXPECT_PLAN_VALID(a);
    EXPECT_EQ(placed_units(a), units_asked(*a.parts));
    // The run leaves the rows as they were, materials and all.
    EXPECT_EQ(rows_text(*a.parts), parts_before);
    EXPECT_EQ(rows_text(*a.stock), stock_before);
    // What the run made carries the material it planned with.
    for (const t_result_sheet& sheet : a.result_sheets)
        EXPECT_EQ(sheet.board.material.str(), "");
    ASSERT_EQ(a.sheet_material_totals.count(), 1);
    // Each sheet names the row it is cut from, grouped or not.
    const std::map<int, int> cut = c.boards_cut.empty() ? boards_named_by_the_plan(a) : c.boards_cut;
    EXPECT_EQ(boards_named_by_the_plan(a), cut);
    a.ungroup_result_sheets();
    a.group_result_sheets();
    EXPECT_EQ(boards_named_by_the_plan(a), cut);

    // Saved in a project and read back, the plan keeps the rows it names;
    // one saved before the rows were stored finds rows that hold its sheets.
    // The cases run side by side, here and in the sanitizer build: each
    // process writes a file of its own.
    {
        const std::string path =
            testing::TempDir() + "table_rows_project_" + std::to_string(::getpid()) + ".xml";
        t_project_content content;
        content.parts = a.parts.get();
        content.stock = a.stock.get();
        content.result_sheets = &a.result_sheets;
        ASSERT_TRUE(save_project_file(path, content));
        t_analyzer b;
        b.plan_table_rows_as_one_material = true;
        content.parts = b.parts.get();
        content.stock = b.stock.get();
        content.result_sheets = &b.result_sheets;
        t_project_load_choice choice;
        choice.parts = choice.stock = choice.rectangular_results = true;
        ASSERT_TRUE(load_project_file(path, content, choice));
        std::remove(path.c_str());
        ASSERT_TRUE(b.name_result_sheet_stock_rows());
        EXPECT_EQ(boards_named_by_the_plan(b), cut);
        EXPECT_EQ(b.apply_solution(), apply_result_applied);
    }
    ASSERT_TRUE(a.name_result_sheet_stock_rows());
    EXPECT_EQ(boards_named_by_the_plan(a), cut);
    std::vector<t_result_sheet> read_back = a.result_sheets;
    for (t_result_sheet& sheet : a.result_sheets)
        sheet.board.stock_index = -1;
    EXPECT_TRUE(a.name_result_sheet_stock_rows());
    EXPECT_PLAN_VALID(a);
    a.result_sheets = read_back;

    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    // Every row falls by exactly the boards cut from it and keeps its
    // material, label and place; rows alike are one row to the user, and
    // the offcuts come after them with the material of their board.
    EXPECT_TRUE(kept_in_order(places_before(c.stock, *a.stock))) << rows_text(*a.stock);
    std::map<std::string, long long> left;
    for (std::size_t k = 0; k < c.stock.size(); ++k)
    {
        const auto used = cut.find(static_cast<int>(k));
        left[row_key(c.stock[k])] += c.stock[k].quantity - (used == cut.end() ? 0 : used->second);
    }
    std::map<std::string, long long> booked;
    for (const t_stock_item& row : a.stock->rows)
    {
        const std::string key = row_key(row);
        if (left.count(key))
            booked[key] += row.quantity;
        else
            EXPECT_EQ(row.material.str(), c.stock.at(static_cast<std::size_t>(row.index)).material.str())
                << "an offcut";
    }
    for (const auto& [key, quantity] : left)
        EXPECT_EQ(booked[key], quantity) << key;
    // Only the rows not in use stay, with their own materials.
    std::vector<std::string> unused_materials;
    for (const t_part& part : c.parts)
        if (!part.use_it)
            unused_materials.push_back(part.material.str());
    EXPECT_EQ(materials_of(*a.parts), unused_materials);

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
    a.technical_parameters->true_shape.resolution = 0.25;
    a.plan_table_rows_as_one_material = true;
    // The bar piece of steel finds only an aluminium bar: it stays unplaced,
    // while the sheet parts of another name still go on the typed board. The
    // drawn parts are nested on the drawn sheets of their own material, the
    // one of no material too, which takes no table row with it.
    a.parts->rows = {make_part("600", "400", 2, "Melamina"), bar_part("900", 2, "steel"),
                     drawn_l_part(1, "Acero"), drawn_l_part(1, "")};
    a.stock->rows = {make_stock("2750", "1830", 1, ""), bar_stock("3000", 2, "alu"), drawn_sheet(1, "Acero"),
                     drawn_sheet(1, "")};
    EXPECT_EQ(run_now(a).status, run_status_parts_not_placed);
    EXPECT_PLAN_VALID(a);
    EXPECT_EQ(placed_units(a), 2);
    for (const t_result_sheet& sheet : a.result_sheets)
        EXPECT_EQ(sheet.board.stock_index, 0);
    EXPECT_TRUE(a.result_bars.empty());
    ASSERT_EQ(a.result_true_shape_sheets.size(), 2u);
    for (const t_result_true_shape_sheet& sheet : a.result_true_shape_sheets)
    {
        // Each on its own material's drawn sheet, holding its own drawn part.
        ASSERT_TRUE(sheet.stock_index == 2 || sheet.stock_index == 3);
        const t_stock_item& row = a.stock->rows[static_cast<std::size_t>(sheet.stock_index)];
        EXPECT_EQ(sheet.material.str(), row.material.str());
        ASSERT_EQ(sheet.pieces.size(), 1u);
        EXPECT_EQ(a.parts->rows.at(static_cast<std::size_t>(sheet.pieces[0].demand_index)).material.str(),
                  row.material.str());
    }

    a.stock->rows[1].material = "steel";
    ASSERT_EQ(run_now(a).status, run_status_done);
    ASSERT_FALSE(a.result_bars.empty());
    EXPECT_EQ(a.result_bars[0].material.str(), "steel");
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    EXPECT_EQ(a.parts->count(), 0);
}

// A typed part and a drawn rectangular sheet, both of no material, beside a
// typed board that holds one of the two pieces: the window's controller
// never cuts the other from the drawn sheet, which the stock grid does not
// show. Planned material by material, as a project run on its own is, the
// drawn sheet takes it; the checker refuses that plan for the window,
// whatever a check material by material says of it.
TEST(table_materials, a_table_row_never_shares_a_board_with_a_drawn_item)
{
    t_analyzer a;
    use_fast_settings(a);
    a.plan_table_rows_as_one_material = true;
    a.parts->rows = {make_part("5", "4", 2, "")};
    a.stock->rows = {make_stock("6", "5", 1, ""), drawn_sheet(1, "")};
    EXPECT_EQ(run_now(a).status, run_status_parts_not_placed);
    EXPECT_PLAN_VALID(a);
    EXPECT_EQ(placed_units(a), 1);
    for (const t_result_sheet& sheet : a.result_sheets)
        EXPECT_EQ(sheet.board.stock_index, 0);
    EXPECT_TRUE(a.result_true_shape_sheets.empty());

    a.plan_table_rows_as_one_material = false;
    ASSERT_EQ(run_now(a).status, run_status_done);
    EXPECT_PLAN_VALID(a);
    EXPECT_EQ(placed_units(a), 2);
    a.plan_table_rows_as_one_material = true;
    EXPECT_FALSE(check_result_sheets(a).ok());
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
