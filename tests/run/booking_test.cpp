// Booking an accepted plan on the parts and stock, undoing it, grouping sheets.

#include "failing_allocations.h"
#include "run_test_support.h"

#include "model/unit_bound.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// A hand-made plan on one material:
//   sheet 0 (3 identical 1000 x 600 sheets): one piece of part 0 and three wastes
//     +--------+----------------+
//     | part 0 |   400 x 300    |
//     +--------+----------------+
//     |        |   400 x 299    |
//   sheet 1 (the only 500 x 500 sheet): the one piece of part 1.
struct booking_fixture : testing::Test
{
    t_analyzer a;

    void SetUp() override
    {
        a.technical_parameters->rectangular.minimal_useful_size = number("300");
        a.parts->rows = {make_part("200", "100", 5, "wood", "shelf"),
                         make_part("150", "150", 1, "wood", "door"),
                         make_part("80", "80", 4, "wood", "spare")};
        a.stock->rows = {make_stock("1000", "600", 5, "wood", 60.0),
                         make_stock("400", "300", 2, "wood", 12.0),
                         make_stock("500", "500", 1, "wood", 30.0, "square")};
        t_result_sheet first = sheet_of(*a.stock, 0, 3);
        first.pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
        first.wastes = {waste_of("600", "0", "400", "300"), waste_of("600", "300", "400", "299"),
                        waste_of("600", "599", "400", "0")};
        t_result_sheet second = sheet_of(*a.stock, 2, 1);
        second.pieces = {piece_of(a.parts->rows[1], 1, "0", "0")};
        a.result_sheets = {first, second};
        EXPECT_PLAN_VALID(a);
    }
};

TEST_F(booking_fixture, booking_takes_parts_and_sheets_and_adds_the_usable_offcuts)
{
    ASSERT_EQ(a.apply_solution(), apply_result_applied);

    // Part 0 loses one piece per identical sheet; part 1 is used up and its row goes.
    ASSERT_EQ(a.parts->count(), 2);
    EXPECT_EQ(a.parts->rows[0].label.str(), "shelf");
    EXPECT_EQ(a.parts->rows[0].quantity, 2);
    EXPECT_EQ(a.parts->rows[1].label.str(), "spare");
    EXPECT_EQ(a.parts->rows[1].quantity, 4);

    // The 1000 x 600 row loses 3 sheets; the 500 x 500 row is used up; the
    // 400 x 300 offcut of each of the 3 sheets is priced by area (60 / 600000 x
    // 120000 = 12), equals the 400 x 300 row and joins it; the 400 x 299 one
    // is too narrow.
    ASSERT_EQ(a.stock->count(), 2);
    EXPECT_EQ(text_of(a.stock->rows[0].length), "1000");
    EXPECT_EQ(a.stock->rows[0].quantity, 2);
    EXPECT_EQ(text_of(a.stock->rows[1].length), "400");
    EXPECT_EQ(text_of(a.stock->rows[1].width), "300");
    EXPECT_EQ(a.stock->rows[1].quantity, 5);

    EXPECT_EQ(a.result_sheets[0].applied, 1);
    EXPECT_EQ(a.parts->saved, 0);
    EXPECT_EQ(a.stock->saved, 0);
    EXPECT_TRUE(a.is_solution_applied());
    EXPECT_EQ(a.apply_solution(), apply_result_already_applied);
    EXPECT_EQ(a.stock->rows[0].quantity, 2);
}

TEST_F(booking_fixture, a_new_offcut_row_carries_its_share_of_the_price)
{
    a.stock->rows[1].price = 11.0; // no longer equal to the offcut
    ASSERT_EQ(a.apply_solution(), apply_result_applied);

    ASSERT_EQ(a.stock->count(), 3);
    const t_stock_item& offcut = a.stock->rows[2];
    EXPECT_EQ(text_of(offcut.length), "400");
    EXPECT_EQ(text_of(offcut.width), "300");
    EXPECT_EQ(offcut.quantity, 3);
    EXPECT_DOUBLE_EQ(offcut.price, 12.0);
    EXPECT_TRUE(offcut.label.is_empty());
    EXPECT_EQ(offcut.material.str(), "wood");
    EXPECT_EQ(offcut.index, 0);
}

TEST_F(booking_fixture, undo_restores_both_lists_exactly)
{
    const std::string parts_before = rows_text(*a.parts);
    const std::string stock_before = rows_text(*a.stock);
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    ASSERT_NE(rows_text(*a.stock), stock_before);

    a.undo_apply_solution();

    EXPECT_EQ(rows_text(*a.parts), parts_before);
    EXPECT_EQ(rows_text(*a.stock), stock_before);
    EXPECT_EQ(a.result_sheets[0].applied, 0);
    EXPECT_FALSE(a.is_solution_applied());
    a.undo_apply_solution();
    EXPECT_EQ(rows_text(*a.parts), parts_before);
}

// A booked plan without its undo copies: saved with its booked lists and read
// back (the file holds no undo copies), or booked here and then ended. Its
// sheets are off the stock already: booking it again would take them twice.
TEST_F(booking_fixture, a_booked_plan_without_its_undo_copies_is_never_booked_again)
{
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    const std::string parts_booked = rows_text(*a.parts);
    const std::string stock_booked = rows_text(*a.stock);

    t_analyzer reopened;
    *reopened.technical_parameters = *a.technical_parameters;
    *reopened.parts = *a.parts;
    *reopened.stock = *a.stock;
    pugi::xml_document file;
    for (const t_result_sheet& sheet : a.result_sheets)
        sheet.write_xml(file.append_child("sheet"));
    for (const pugi::xml_node node : file.children("sheet"))
    {
        reopened.result_sheets.emplace_back();
        reopened.result_sheets.back().read_xml(node);
    }
    a.drop_undo_copies();

    for (t_analyzer* booked : {&reopened, &a})
    {
        SCOPED_TRACE(booked == &a ? "booking ended" : "read back");
        EXPECT_FALSE(booked->is_solution_applied());
        EXPECT_TRUE(booked->is_plan_booked());
        EXPECT_EQ(booked->apply_solution(), apply_result_already_applied);
        booked->undo_apply_solution();
        EXPECT_EQ(rows_text(*booked->parts), parts_booked);
        EXPECT_EQ(rows_text(*booked->stock), stock_booked);
        EXPECT_EQ(booked->result_sheets[0].applied, 1);
    }
}

TEST_F(booking_fixture, a_plan_naming_no_valid_stock_row_is_refused_and_changes_nothing)
{
    for (const int32_t bad_row : {-1, 3, 1000})
    {
        SCOPED_TRACE(bad_row);
        const std::string parts_before = rows_text(*a.parts);
        const std::string stock_before = rows_text(*a.stock);
        a.result_sheets[1].board.stock_index = bad_row;

        EXPECT_EQ(a.apply_solution(), apply_result_invalid_stock_row);

        EXPECT_EQ(rows_text(*a.parts), parts_before);
        EXPECT_EQ(rows_text(*a.stock), stock_before);
        EXPECT_FALSE(a.is_solution_applied());
        EXPECT_EQ(a.result_sheets[0].applied, 0);
    }
}

// Results read over another stock may take more sheets or bars from a row
// than it holds: booked, the row fell below 0, a count no stock file holds,
// and the stock written at Accept was put aside at the next start.
TEST_F(booking_fixture, results_taking_more_than_their_rows_hold_are_refused_and_change_nothing)
{
    const struct
    {
        const char* what;
        std::function<void(t_analyzer&)> change;
    } cases[] = {
        {"one sheet past its row", [](t_analyzer& p) { p.result_sheets[0].quantity = 6; }},
        {"two sheets past their row together",
         [](t_analyzer& p) { p.result_sheets.push_back(p.result_sheets[0]); }},
        {"bars past their row",
         [](t_analyzer& p)
         {
             p.result_bars.emplace_back();
             p.result_bars.back().stock_index = 1;
             p.result_bars.back().quantity = 3;
         }},
        {"nested sheets past their row",
         [](t_analyzer& p)
         {
             p.result_true_shape_sheets.emplace_back();
             p.result_true_shape_sheets.back().stock_index = 2;
             p.result_true_shape_sheets.back().quantity = 1;
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        t_analyzer b;
        b.technical_parameters->rectangular.minimal_useful_size = number("300");
        b.parts->rows = a.parts->rows;
        b.stock->rows = a.stock->rows;
        b.result_sheets = a.result_sheets;
        c.change(b);
        const std::string parts_before = rows_text(*b.parts);
        const std::string stock_before = rows_text(*b.stock);

        EXPECT_EQ(b.apply_solution(), apply_result_invalid_stock_row);

        EXPECT_EQ(rows_text(*b.parts), parts_before);
        EXPECT_EQ(rows_text(*b.stock), stock_before);
        EXPECT_FALSE(b.is_solution_applied());
    }
    // Every sheet of a row taken holds no more than the row.
    a.result_sheets[0].quantity = 5;
    EXPECT_EQ(a.apply_solution(), apply_result_applied);
}

TEST_F(booking_fixture, components_and_edge_bands_are_booked_when_attached)
{
    t_extra_component_list components;
    t_extra_component hinge;
    hinge.name = "hinge";
    hinge.quantity = number("10");
    components.components = {hinge};
    t_edge_band_list bands;
    bands.append_named("ABS", number("5000"));
    a.attach_extra_components(&components);
    a.attach_edge_bands(&bands);
    t_component_ref hinges, screws;
    hinges.name = "Hinge";
    hinges.quantity = number("4");
    screws.name = "screw";
    screws.quantity = number("3 1/2");
    a.component_refs.refs = {hinges, screws};
    a.edge_band_totals.append_named("abs", number("1200"));
    a.edge_band_totals.append_named("pvc", number("300"));

    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    ASSERT_EQ(components.count(), 2);
    EXPECT_EQ(text_of(components.components[0].quantity), "6");
    EXPECT_EQ(components.components[1].name.str(), "screw");
    EXPECT_DOUBLE_EQ(components.components[1].quantity.to_double(), -3.5);
    EXPECT_EQ(a.component_refs.count(), 0);
    ASSERT_EQ(bands.count(), 2);
    EXPECT_EQ(text_of(bands.bands[0].quantity), "3800");
    EXPECT_DOUBLE_EQ(bands.bands[1].quantity.to_double(), -300.0);

    a.undo_apply_solution();
    ASSERT_EQ(components.count(), 1);
    EXPECT_EQ(text_of(components.components[0].quantity), "10");
    EXPECT_EQ(a.component_refs.count(), 2);
    ASSERT_EQ(bands.count(), 1);
    EXPECT_EQ(text_of(bands.bands[0].quantity), "5000");
}

TEST_F(booking_fixture, an_edge_band_used_beyond_its_stock_is_booked_below_zero)
{
    t_edge_band_list bands;
    bands.append_named("PVC", number("1 1/4"));
    a.attach_edge_bands(&bands);
    a.edge_band_totals.append_named("pvc", number("300"));

    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    ASSERT_EQ(bands.count(), 1);
    EXPECT_EQ(text_of(bands.bands[0].quantity), "-298 3/4");
    a.undo_apply_solution();
    EXPECT_EQ(text_of(bands.bands[0].quantity), "1 1/4");
}

TEST(booking, a_run_plan_is_booked_and_undone_and_a_new_run_ends_the_undo)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->rectangular.minimal_useful_size = number("100");
    a.parts->rows = {make_part("450", "300", 3, "oak", "side"), make_part("200", "150", 4, "oak", "shelf"),
                     make_part("300", "300", 2, "pine", "back")};
    a.stock->rows = {make_stock("1000", "800", 4, "oak", 40.0), make_stock("700", "700", 2, "pine", 20.0)};
    ASSERT_EQ(run_now(a).status, run_status_done);
    EXPECT_PLAN_VALID(a);
    const std::string parts_before = rows_text(*a.parts);
    const std::string stock_before = rows_text(*a.stock);

    int sheets_used = 0;
    for (const t_result_sheet& sheet : a.result_sheets)
        sheets_used += sheet.quantity;
    ASSERT_EQ(a.apply_solution(), apply_result_applied);

    // Every part was placed; the sheets left plus the sheets used make the old stock.
    EXPECT_EQ(a.parts->count(), 0);
    int sheets_left = 0;
    for (const t_stock_item& item : a.stock->rows)
        if ((item.length.to_double() == 1000 && item.width.to_double() == 800) ||
            (item.length.to_double() == 700 && item.width.to_double() == 700))
            sheets_left += item.quantity;
        else
            EXPECT_TRUE(item.label.is_empty()); // an offcut
    EXPECT_EQ(sheets_left + sheets_used, 6);
    EXPECT_GT(a.stock->count(), 2);

    a.undo_apply_solution();
    EXPECT_EQ(rows_text(*a.parts), parts_before);
    EXPECT_EQ(rows_text(*a.stock), stock_before);

    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    const std::string booked_stock = rows_text(*a.stock);
    run_now(a);
    EXPECT_FALSE(a.is_solution_applied());
    a.undo_apply_solution();
    EXPECT_EQ(rows_text(*a.stock), booked_stock);
}

TEST(booking, results_read_back_from_a_file_refuse_booking_and_still_give_statistics)
{
    t_analyzer a;
    use_fast_settings(a);
    a.parts->rows = {make_part("450", "300", 3), make_part("200", "150", 4)};
    a.stock->rows = {make_stock("1000", "800", 4)};
    ASSERT_EQ(run_now(a).status, run_status_done);

    // As a project's results: the sheets come back without their stock row.
    std::vector<t_result_sheet> loaded;
    for (const t_result_sheet& sheet : a.result_sheets)
    {
        pugi::xml_document document;
        pugi::xml_node element = document.append_child("sheet");
        sheet.write_xml(element);
        loaded.emplace_back();
        loaded.back().read_xml(element);
    }
    // And boards the stock list no longer has: more distinct boards than stock rows.
    loaded.push_back(loaded.front());
    loaded.back().board.length = number("1200");
    loaded.push_back(loaded.front());
    loaded.back().board.length = number("1300");
    a.result_sheets = loaded;
    const std::string stock_before = rows_text(*a.stock);

    EXPECT_EQ(a.apply_solution(), apply_result_invalid_stock_row);
    EXPECT_EQ(rows_text(*a.stock), stock_before);

    a.compute_sheet_statistics();
    EXPECT_EQ(a.used_sheet_stock.count(), 3);
}

TEST(grouping, identical_sheets_add_their_quantities)
{
    t_analyzer a;
    a.stock->rows = {make_stock("1000", "600", 9)};
    a.parts->rows = {make_part("200", "100", 9)};
    t_result_sheet sheet = sheet_of(*a.stock, 0, 2);
    sheet.pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
    t_result_sheet other = sheet;
    other.pieces[0] = piece_of(a.parts->rows[0], 0, "300", "0");
    t_result_sheet same = sheet;
    same.quantity = 3;
    a.result_sheets = {sheet, other, same};
    EXPECT_PLAN_VALID(a);

    EXPECT_TRUE(a.group_result_sheets());
    ASSERT_EQ(a.result_sheets.size(), 2u);
    EXPECT_EQ(a.result_sheets[0].quantity, 5);
    EXPECT_EQ(a.result_sheets[1].quantity, 2);

    // All different now: nothing to group.
    EXPECT_FALSE(a.group_result_sheets());
    EXPECT_EQ(a.result_sheets.size(), 2u);

    a.result_sheets = {sheet};
    a.result_sheets[0].quantity = 4;
    EXPECT_TRUE(a.ungroup_result_sheets());
    ASSERT_EQ(a.result_sheets.size(), 4u);
    for (const t_result_sheet& s : a.result_sheets)
        EXPECT_EQ(s.quantity, 1);
    EXPECT_EQ(a.sheets_grouped, 0);
    EXPECT_FALSE(a.ungroup_result_sheets());

    EXPECT_TRUE(a.group_result_sheets());
    ASSERT_EQ(a.result_sheets.size(), 1u);
    EXPECT_EQ(a.result_sheets[0].quantity, 4);
    EXPECT_EQ(a.sheets_grouped, 1);

    // Copies past what one run can make are never written out one by one:
    // the sheets stay grouped.
    for (const int32_t quantity : {static_cast<int32_t>(max_file_units) + 1, 1000000000, 2147483647})
    {
        a.result_sheets = {sheet, same};
        a.result_sheets[0].quantity = quantity;
        EXPECT_FALSE(a.ungroup_result_sheets()) << quantity;
        ASSERT_EQ(a.result_sheets.size(), 2u);
        EXPECT_EQ(a.result_sheets[0].quantity, quantity);
    }
    a.result_sheets = {sheet, same};
    a.result_sheets[0].quantity = static_cast<int32_t>(max_file_units) - 3;
    EXPECT_TRUE(a.ungroup_result_sheets());
    EXPECT_EQ(a.result_sheets.size(), static_cast<std::size_t>(max_file_units));
}

// Each copy carries all the pieces of its sheet: a small file of one sheet of
// 200 pieces standing for 100 000 would ungroup into twenty million pieces.
TEST(grouping, ungrouping_counts_the_pieces_of_every_copy)
{
    t_analyzer a;
    a.stock->rows = {make_stock("1000", "600", 9)};
    a.parts->rows = {make_part("2", "1", 9)};
    t_result_sheet sheet = sheet_of(*a.stock, 0, 1);
    for (int k = 0; k < 200; ++k)
        sheet.pieces.push_back(piece_of(a.parts->rows[0], 0, std::to_string(2 * k).c_str(), "0"));
    const int32_t at_bound = static_cast<int32_t>(max_file_units / 200);
    const struct
    {
        int32_t quantity;
        bool ungroups;
    } cases[] = {{at_bound, true}, {at_bound + 1, false}, {100000, false}, {2147483647, false}};
    for (const auto& c : cases)
    {
        a.result_sheets = {sheet};
        a.result_sheets[0].quantity = c.quantity;
        EXPECT_EQ(a.can_ungroup_result_sheets(), c.ungroups) << c.quantity;
        EXPECT_EQ(a.ungroup_result_sheets(), c.ungroups) << c.quantity;
        ASSERT_EQ(a.result_sheets.size(), c.ungroups ? static_cast<std::size_t>(c.quantity) : 1u);
        EXPECT_EQ(a.result_sheets[0].quantity, c.ungroups ? 1 : c.quantity);
        EXPECT_EQ(a.result_sheets.back().num_pieces(), 200);
    }
}

// Each copy carries every cut, offcut and text of its sheet too: a sheet of
// one piece with 1 000 cuts, or a label of 100 kB, standing for thousands
// passes the pieces' bound but would take gigabytes one by one. Such sheets
// stay grouped, each with its quantity; small ones still ungroup.
TEST(grouping, ungrouping_counts_the_cuts_offcuts_and_texts_of_every_copy)
{
    t_analyzer a;
    a.stock->rows = {make_stock("5000", "5000", 9)};
    a.parts->rows = {make_part("2", "1", 9)};
    const std::string long_text(100000, 'x');
    const struct
    {
        const char* what;
        std::function<void(t_result_sheet&)> fill;
        int32_t quantity;
        bool ungroups;
    } cases[] = {
        {"1 000 cuts", [](t_result_sheet& s) { s.cuts.resize(1000); }, 4000, false},
        {"1 000 offcuts", [](t_result_sheet& s) { s.wastes.resize(1000); }, 4000, false},
        {"a board label of 100 kB", [&](t_result_sheet& s) { s.board.label = long_text.c_str(); }, 5000,
         false},
        {"a board material of 100 kB", [&](t_result_sheet& s) { s.board.material = long_text.c_str(); }, 5000,
         false},
        {"a piece label of 100 kB", [&](t_result_sheet& s) { s.pieces[0].label = long_text.c_str(); }, 5000,
         false},
        {"a customer of 100 kB", [&](t_result_sheet& s) { s.pieces[0].customer = long_text.c_str(); }, 5000,
         false},
        {"an edge band name of 100 kB",
         [&](t_result_sheet& s) { s.pieces[0].edge_bands.left_name = long_text.c_str(); }, 5000, false},
        {"an offcut label of 100 kB",
         [&](t_result_sheet& s)
         {
             s.wastes.resize(1);
             s.wastes[0].label = long_text.c_str();
         },
         5000, false},
        {"1 000 cuts on few copies", [](t_result_sheet& s) { s.cuts.resize(1000); }, 10, true},
        {"a label of 100 kB on few copies", [&](t_result_sheet& s) { s.board.label = long_text.c_str(); }, 10,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        t_result_sheet sheet = sheet_of(*a.stock, 0, c.quantity);
        sheet.pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
        c.fill(sheet);
        t_result_sheet other = sheet_of(*a.stock, 0, 2);
        other.pieces = {piece_of(a.parts->rows[0], 0, "10", "0")};
        a.result_sheets = {other, sheet};
        EXPECT_EQ(a.check_ungrouping(), c.ungroups ? ungroup_possible : ungroup_past_memory);
        EXPECT_EQ(a.ungroup_result_sheets(), c.ungroups);
        if (c.ungroups)
        {
            ASSERT_EQ(a.result_sheets.size(), static_cast<std::size_t>(c.quantity) + 2);
            EXPECT_EQ(a.result_sheets.back().quantity, 1);
            EXPECT_EQ(a.result_sheets.back().num_cuts(), sheet.num_cuts());
            continue;
        }
        ASSERT_EQ(a.result_sheets.size(), 2u);
        EXPECT_EQ(a.result_sheets[0].quantity, 2);
        EXPECT_EQ(a.result_sheets[1].quantity, c.quantity);
        EXPECT_EQ(a.result_sheets[1].num_cuts(), sheet.num_cuts());
        EXPECT_EQ(a.result_sheets[1].board.label.str(), sheet.board.label.str());
    }
}

// Memory that runs out while the copies are made, or while the list they
// move into is made, leaves the plan as it was: every sheet, in its order,
// with its quantity and all its pieces. Nothing is thrown at the caller.
TEST(grouping, an_ungrouping_that_runs_out_of_memory_leaves_the_plan_as_it_was)
{
    t_analyzer a;
    a.stock->rows = {make_stock("100000", "100", 9)};
    a.parts->rows = {make_part("2", "1", 9)};
    t_result_sheet small = sheet_of(*a.stock, 0, 3);
    small.pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
    t_result_sheet large = sheet_of(*a.stock, 0, 2);
    for (int k = 0; k < 20000; ++k)
        large.pieces.push_back(piece_of(a.parts->rows[0], 0, std::to_string(2 * k).c_str(), "10"));
    // Thousands of one-piece sheets, one in a hundred standing for two: every
    // copy and the list of the copies are small, and only the list of all
    // the sheets together is past the bound.
    std::vector<t_result_sheet> many;
    for (int k = 0; k < 5000; ++k)
    {
        many.push_back(sheet_of(*a.stock, 0, k % 100 == 0 ? 2 : 1));
        many.back().pieces = {piece_of(a.parts->rows[0], 0, std::to_string(2 * (k % 1000)).c_str(), "0")};
    }
    const struct
    {
        const char* what;
        std::vector<t_result_sheet> sheets;
        std::size_t most_bytes;
    } cases[] = {
        // A copy of its pieces is one block of megabytes.
        {"a copy of a large sheet", {small, large, small}, 1000000},
        {"the list of thousands of sheets", many, 1000 * sizeof(t_result_sheet)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        a.result_sheets = c.sheets;
        ASSERT_TRUE(a.can_ungroup_result_sheets());
        bool ungrouped = true;
        {
            const t_large_allocations_fail fail(c.most_bytes);
            const std::size_t refused_before = t_large_allocations_fail::refused();
            EXPECT_NO_THROW(ungrouped = a.ungroup_result_sheets());
            EXPECT_GT(t_large_allocations_fail::refused(), refused_before);
        }
        EXPECT_FALSE(ungrouped);
        ASSERT_EQ(a.result_sheets.size(), c.sheets.size());
        int copies = 0;
        for (std::size_t k = 0; k < c.sheets.size(); ++k)
        {
            EXPECT_EQ(a.result_sheets[k].quantity, c.sheets[k].quantity) << "sheet " << k;
            EXPECT_EQ(a.result_sheets[k].num_pieces(), c.sheets[k].num_pieces()) << "sheet " << k;
            EXPECT_TRUE(a.result_sheets[k].equals(c.sheets[k], 0.0)) << "sheet " << k;
            copies += c.sheets[k].quantity;
        }

        // With the memory back the same sheets ungroup.
        EXPECT_TRUE(a.ungroup_result_sheets());
        EXPECT_EQ(a.result_sheets.size(), static_cast<std::size_t>(copies));
    }
}

// The stock file written at Accept reads back whole at the next start.
void expect_read_back_from_its_file(const t_stock_list& stock)
{
    const std::string path = testing::TempDir() + "booked_stock_" + std::to_string(::getpid()) + ".xml";
    t_stock_list written = stock;
    ASSERT_TRUE(written.save_file(path));
    t_stock_list read;
    const t_file_result result = read.load_file(path);
    std::remove(path.c_str());
    ASSERT_TRUE(result) << result.message;
    ASSERT_EQ(read.count(), stock.count());
    for (int k = 0; k < read.count(); ++k)
    {
        EXPECT_TRUE(read.rows[k].equals(stock.rows[k])) << k;
        EXPECT_EQ(read.rows[k].quantity, stock.rows[k].quantity) << k;
    }
}

// A sheet of quantity 100 000 with 30 000 offcuts of one size holds 3e9 of
// them, past a 32-bit count: the statistics and the stock after Accept keep
// them in several rows, none negative, and the stock file says so and
// reads back whole.
TEST(booking, offcut_counts_past_thirty_two_bits_stay_whole_and_positive)
{
    t_analyzer a;
    a.technical_parameters->rectangular.minimal_useful_size = number("300");
    a.stock->rows = {make_stock("20000", "20000", 100000, "wood", 40.0)};
    a.parts->rows = {make_part("100", "100", 100000)};
    t_result_sheet sheet = sheet_of(*a.stock, 0, 100000);
    sheet.pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
    for (int k = 0; k < 30000; ++k)
    {
        const std::string x = std::to_string(500 * (k % 40)), y = std::to_string(500 + 500 * (k / 40 % 38));
        sheet.wastes.push_back(waste_of(x.c_str(), y.c_str(), "500", "500"));
    }
    a.result_sheets = {sheet};
    const int64_t offcuts = 3000000000;

    a.compute_sheet_statistics();
    int64_t counted = 0;
    for (const t_waste_size_row& row : a.sheet_reused_waste.rows)
    {
        EXPECT_GT(row.count, 0);
        EXPECT_EQ(text_of(row.length), "500");
        counted += row.count;
    }
    EXPECT_EQ(counted, offcuts);
    EXPECT_GT(a.sheet_reused_waste.count(), 1);

    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    int64_t in_stock = 0;
    for (const t_stock_item& row : a.stock->rows)
    {
        EXPECT_GT(row.quantity, 0);
        if (text_of(row.length) == "500")
            in_stock += row.quantity;
    }
    EXPECT_EQ(in_stock, offcuts);

    const std::string path = testing::TempDir() + "booking_stock_" + std::to_string(::getpid()) + ".xml";
    ASSERT_TRUE(a.stock->save_file(path));
    std::ifstream saved(path);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<quantity>"), std::string::npos);
    EXPECT_EQ(text.find("<quantity>-"), std::string::npos);
    std::remove(path.c_str());
    expect_read_back_from_its_file(*a.stock);
}

// One sheet of 50 000 copies with three offcuts of one size books a row of
// 150 000 offcuts, more than a run's units: its stock file reads back whole.
TEST(booking, offcuts_booked_past_a_runs_units_read_back_from_the_stock_file)
{
    t_analyzer a;
    a.technical_parameters->rectangular.minimal_useful_size = number("300");
    a.stock->rows = {make_stock("2440", "1220", 50000, "wood", 40.0)};
    a.parts->rows = {make_part("100", "100", 50000)};
    t_result_sheet sheet = sheet_of(*a.stock, 0, 50000);
    sheet.pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
    sheet.wastes = {waste_of("500", "0", "500", "500"), waste_of("1000", "0", "500", "500"),
                    waste_of("1500", "0", "500", "500")};
    a.result_sheets = {sheet};
    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    ASSERT_EQ(a.stock->count(), 1);
    EXPECT_EQ(a.stock->rows[0].quantity, 150000);
    expect_read_back_from_its_file(*a.stock);
}

// Accept writes the stock file, which the next start reads: a booking whose
// offcut would be the stock's 100 001st row is refused and changes nothing
// (the file written from it was put aside at the start), while one into a
// stock of a row fewer, or whose offcut joins a row the stock holds, is
// booked and its file reads back whole.
TEST(booking, an_accept_past_the_rows_of_the_stock_file_is_refused_and_changes_nothing)
{
    const struct
    {
        const char* what;
        int64_t rows;
        bool offcut_row_held;
        t_apply_result booked;
    } cases[] = {
        {"a row fewer", max_file_units - 1, false, apply_result_applied},
        {"at the bound", max_file_units, false, apply_result_too_many_stock_rows},
        {"at the bound, the offcut's row held", max_file_units, true, apply_result_applied},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        t_analyzer a;
        a.technical_parameters->rectangular.minimal_useful_size = number("300");
        a.parts->rows = {make_part("100", "100", 1)};
        a.stock->rows.reserve(static_cast<std::size_t>(c.rows));
        a.stock->rows.push_back(make_stock("2440", "1220", 2));
        // Rows of other sizes, which nothing joins, up to the count.
        const t_stock_item other = make_stock("3000", "1000", 1);
        while (static_cast<int64_t>(a.stock->rows.size()) < c.rows)
        {
            a.stock->rows.push_back(other);
            a.stock->rows.back().width =
                t_fractional_number::from_int(static_cast<int>(a.stock->rows.size()));
        }
        if (c.offcut_row_held)
            a.stock->rows.back() = make_stock("500", "500", 1);
        t_result_sheet sheet = sheet_of(*a.stock, 0, 1);
        sheet.pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
        sheet.wastes = {waste_of("1000", "0", "500", "500")};
        a.result_sheets = {sheet};
        const std::string parts_before = rows_text(*a.parts);
        const std::vector<t_stock_item> stock_before = a.stock->rows;

        ASSERT_EQ(a.apply_solution(), c.booked);
        if (c.booked == apply_result_applied)
        {
            ASSERT_EQ(a.stock->count(), max_file_units);
            if (!c.offcut_row_held)
                expect_read_back_from_its_file(*a.stock);
            continue;
        }
        EXPECT_EQ(rows_text(*a.parts), parts_before);
        ASSERT_EQ(a.stock->rows.size(), stock_before.size());
        for (std::size_t k = 0; k < stock_before.size(); ++k)
            if (!a.stock->rows[k].equals(stock_before[k]) ||
                a.stock->rows[k].quantity != stock_before[k].quantity)
                ADD_FAILURE() << "stock row " << k << " changed";
        EXPECT_FALSE(a.is_solution_applied());
        EXPECT_FALSE(a.is_plan_booked());
        EXPECT_EQ(a.result_sheets[0].applied, 0);
    }
}

// Ungrouped, a plan is saved with its project, whose reader takes at most
// 400 000 cuts and 400 000 offcuts: one sheet of one piece, 5 cuts and 4
// offcuts standing for 100 000 was ungrouped into 500 000 cuts and the
// project saved from it refused. Such sheets stay grouped, as they were;
// one cut or offcut fewer on every copy ungroups.
TEST(grouping, ungrouping_keeps_to_the_cuts_and_offcuts_a_project_file_takes)
{
    t_analyzer a;
    a.stock->rows = {make_stock("2440", "1220", 100000)};
    a.parts->rows = {make_part("100", "100", 100000)};
    const struct
    {
        std::size_t cuts, wastes;
        t_ungroup_check check;
    } cases[] = {{5, 4, ungroup_past_cuts}, {4, 5, ungroup_past_cuts}, {4, 4, ungroup_possible}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.cuts) + " cuts, " + std::to_string(c.wastes) + " offcuts");
        t_result_sheet sheet = sheet_of(*a.stock, 0, static_cast<int32_t>(max_file_units));
        sheet.pieces = {piece_of(a.parts->rows[0], 0, "0", "0")};
        sheet.cuts.resize(c.cuts);
        sheet.wastes.resize(c.wastes);
        a.result_sheets = {sheet};
        EXPECT_EQ(a.check_ungrouping(), c.check);
        EXPECT_EQ(a.ungroup_result_sheets(), c.check == ungroup_possible);
        ASSERT_EQ(a.result_sheets.size(),
                  c.check == ungroup_possible ? static_cast<std::size_t>(max_file_units) : 1u);
        EXPECT_EQ(a.result_sheets.back().num_cuts(), static_cast<int>(c.cuts));
        int64_t cuts = 0, wastes = 0, units = 0;
        for (const t_result_sheet& s : a.result_sheets)
        {
            cuts += s.num_cuts() * int64_t{s.quantity};
            wastes += s.num_wastes() * int64_t{s.quantity};
            units += s.quantity;
        }
        EXPECT_EQ(units, max_file_units);
        EXPECT_EQ(cuts, static_cast<int64_t>(c.cuts) * max_file_units);
        EXPECT_EQ(wastes, static_cast<int64_t>(c.wastes) * max_file_units);
    }
}

} // namespace

namespace
{

TEST(booking, pieces_cut_smaller_or_larger_than_their_rows_still_book_their_rows)
{
    // With the size options the engine cuts a banded part smaller and a ground
    // part larger than its row says; booking must still find the row.
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->rectangular.subtract_band_thickness_from_part_size = true;
    a.technical_parameters->rectangular.add_grinding_thickness_to_part_size = true;
    t_part banded = make_part("402", "300", 2, "wood", "banded", 1);
    banded.edge_bands.init_named(nullptr, "abs", nullptr, "abs");
    banded.edge_bands.left_thick = number("1");
    banded.edge_bands.right_thick = number("1");
    t_part ground = make_part("300", "196", 1, "wood", "ground", 1);
    ground.grinding.top = number("2");
    ground.grinding.bottom = number("2");
    a.parts->rows = {banded, ground};
    a.stock->rows = {make_stock("1000", "700", 2)};
    ASSERT_EQ(run_now(a).status, run_status_done);
    EXPECT_PLAN_VALID(a);

    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    EXPECT_EQ(a.parts->count(), 0) << rows_text(*a.parts);
}

} // namespace

namespace
{

// A booked offcut that reaches an edge of its board keeps that edge's trim,
// so that the next plan trims it again, and is kept only when it reaches the
// minimal useful size inside its trims. Each case one waste on one sheet.
TEST(booking, offcuts_reaching_a_trimmed_edge_carry_its_trim_and_are_judged_inside_it)
{
    typedef std::vector<const char*> texts;
    const texts mm = {"2800", "2070", "10", "10", "10", "10"};
    const texts inches = {"96", "48", "1/4", "1/4", "1/4", "1/4"};
    const texts inches_uneven = {"96", "48", "1/8", "3/16", "1/4", "5/16"};
    const struct
    {
        const char* name;
        texts board; // length, width, trims top, left, bottom, right
        const char* minimal_useful_size;
        texts waste; // x, y, length, width
        // The booked offcut's trims top, left, bottom, right; none: not booked.
        texts booked_trims;
    } cases[] = {
        {"mm, reaching the right edge", mm, "50", {"2262", "10", "538", "908"}, {"0", "0", "0", "10"}},
        {"mm, reaching the bottom and right edges",
         mm,
         "50",
         {"1458", "922", "1342", "1148"},
         {"0", "0", "10", "10"}},
        {"mm, inside the trims", mm, "50", {"10", "10", "500", "500"}, {"0", "0", "0", "0"}},
        {"mm, wide enough only with the bottom trim", mm, "100", {"10", "1965", "500", "105"}, {}},
        {"mm, a strip narrower than the trim", mm, "0", {"2794.4", "10", "5.6", "908"}, {}},
        {"inches, 6 3/16 with a trim of 1/4 keeps 5 15/16",
         inches,
         "6",
         {"89 13/16", "1/4", "6 3/16", "20"},
         {}},
        {"inches, 6 1/4 with a trim of 1/4 keeps 6",
         inches,
         "6",
         {"89 3/4", "1/4", "6 1/4", "20"},
         {"0", "0", "0", "1/4"}},
        {"inches, the top, left and bottom edges each their own trim",
         inches_uneven,
         "6",
         {"0", "0", "90", "48"},
         {"1/8", "3/16", "1/4", "0"}},
        {"inches, the right edge its own trim",
         inches_uneven,
         "6",
         {"80", "10", "16", "20"},
         {"0", "0", "0", "5/16"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const bool booked = !c.booked_trims.empty();
        t_analyzer a;
        a.technical_parameters->rectangular.minimal_useful_size = number(c.minimal_useful_size);
        a.stock->rows = {make_stock(c.board[0], c.board[1], 2, "oak", 80.0)};
        a.stock->rows[0].trims.init_sides(number(c.board[2]), number(c.board[3]), number(c.board[4]),
                                          number(c.board[5]));
        t_result_sheet sheet = sheet_of(*a.stock, 0, 1);
        sheet.wastes = {waste_of(c.waste[0], c.waste[1], c.waste[2], c.waste[3])};
        a.result_sheets = {sheet};

        ASSERT_EQ(a.apply_solution(), apply_result_applied);
        EXPECT_EQ(a.stock->count(), booked ? 2 : 1);
        EXPECT_EQ(a.stock->rows[0].quantity, 1);
        if (!booked || a.stock->count() != 2)
            continue;
        // The rectangle as laid, the trims of the edges it reaches.
        const t_stock_item& offcut = a.stock->rows[1];
        EXPECT_EQ(text_of(offcut.length), text_of(number(c.waste[2])));
        EXPECT_EQ(text_of(offcut.width), text_of(number(c.waste[3])));
        EXPECT_EQ(text_of(offcut.trims.top), text_of(number(c.booked_trims[0])));
        EXPECT_EQ(text_of(offcut.trims.left), text_of(number(c.booked_trims[1])));
        EXPECT_EQ(text_of(offcut.trims.bottom), text_of(number(c.booked_trims[2])));
        EXPECT_EQ(text_of(offcut.trims.right), text_of(number(c.booked_trims[3])));
        EXPECT_EQ(offcut.material.str(), "oak");
    }
}

// A run on a trimmed board: what booking adds to the stock is worked out
// again here from the plan's offcuts, exactly; the next plan, drawn from the
// booked offcuts alone, keeps its pieces inside their trims.
TEST(booking, a_run_on_a_trimmed_board_books_its_offcuts_with_the_trims_they_reach)
{
    typedef t_fractional_number fn;
    t_analyzer a;
    use_fast_settings(a);
    t_rectangular_technical_parameters& r = a.technical_parameters->rectangular;
    r.cutter_thickness = number("4.4");
    r.minimal_useful_size = number("50");
    a.parts->rows = {make_part("600", "400", 5, "oak"), make_part("797.8", "310", 6, "oak"),
                     make_part("450.5", "1200", 2, "oak")};
    a.stock->rows = {make_stock("2800", "2070", 3, "oak", 80.0)};
    a.stock->rows[0].trims.set_all(number("10"));
    ASSERT_EQ(run_now(a).status, run_status_done);
    EXPECT_PLAN_VALID(a);

    // Each offcut worth keeping, as "length x width trims top left bottom
    // right", with the number of sheets it comes from.
    const auto key = [](const fn& length, const fn& width, const t_trim& t)
    {
        return text_of(length) + " x " + text_of(width) + " trims " + text_of(t.top) + ' ' + text_of(t.left) +
               ' ' + text_of(t.bottom) + ' ' + text_of(t.right);
    };
    std::map<std::string, int> expected;
    int trimmed = 0;
    for (const t_result_sheet& sheet : a.result_sheets)
    {
        const t_result_board& board = sheet.board;
        for (const t_waste_piece& w : sheet.wastes)
        {
            const fn zero;
            t_trim reached;
            reached.top = fn::equals(w.top_y, zero) ? board.trim.top : zero;
            reached.left = fn::equals(w.top_x, zero) ? board.trim.left : zero;
            reached.bottom = fn::equals(w.bottom_y, board.width) ? board.trim.bottom : zero;
            reached.right = fn::equals(w.bottom_x, board.length) ? board.trim.right : zero;
            const fn usable_length = fn::difference(fn::difference(w.length, reached.left), reached.right);
            const fn usable_width = fn::difference(fn::difference(w.width, reached.top), reached.bottom);
            if (fn::less(usable_length, r.minimal_useful_size) ||
                fn::less(usable_width, r.minimal_useful_size))
                continue;
            trimmed += reached.is_zero() ? 0 : 1;
            expected[key(w.length, w.width, reached)] += sheet.quantity;
        }
    }
    ASSERT_GT(trimmed, 0) << "the plan has offcuts at the far edges";

    ASSERT_EQ(a.apply_solution(), apply_result_applied);
    std::map<std::string, int> booked;
    t_stock_list offcuts;
    for (const t_stock_item& item : a.stock->rows)
    {
        if (fn::equals(item.length, number("2800")) && fn::equals(item.width, number("2070")))
            continue;
        booked[key(item.length, item.width, item.trims)] += item.quantity;
        offcuts.rows.push_back(item);
    }
    EXPECT_EQ(booked, expected);

    // The next plan cuts from the booked offcuts only.
    t_analyzer next;
    use_fast_settings(next);
    *next.technical_parameters = *a.technical_parameters;
    next.stock->rows = offcuts.rows;
    next.parts->rows = {make_part("300", "200", 4, "oak"), make_part("120.4", "60", 6, "oak")};
    run_now(next);
    ASSERT_FALSE(next.result_sheets.empty());
    EXPECT_PLAN_VALID(next);
}

} // namespace
