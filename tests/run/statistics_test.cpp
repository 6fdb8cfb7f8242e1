// Statistics and booking of the results of the other two kinds: cut bars and
// nested sheets, given here as they would be read from a project.

#include "run_test_support.h"

#include <gtest/gtest.h>

namespace
{

// The waste is taken as given, not worked out from the pieces, so the caller must pass one that
// fits: four pieces of 700 on a 3000 bar leave 200.
t_result_bar bar_of(const t_stock_list& stock, int row, int quantity, int pieces, const char* waste)
{
    const t_stock_item& item = stock.rows[static_cast<std::size_t>(row)];
    t_result_bar bar;
    bar.quantity = quantity;
    bar.length = item.length;
    bar.width = item.width;
    bar.material = item.material;
    bar.bar_price = item.price;
    bar.stock_index = row;
    bar.waste = number(waste);
    for (int k = 0; k < pieces; ++k)
    {
        t_bar_piece piece;
        piece.length = number("700");
        piece.label = "rod";
        // Every piece stands for part row 0, which the fixture fills with the rods.
        piece.demand_index = 0;
        bar.pieces.push_back(piece);
    }
    return bar;
}

// Fills an analyzer with finished results without a run, so the expected figures follow from the
// numbers here. The bars hold 2 x 4 + 1 x 2 = 10 rods, exactly the demand.
struct other_results : testing::Test
{
    t_analyzer a;

    void SetUp() override
    {
        // Lies between the two bar wastes, so that 200 counts as garbage and 1600 as reusable.
        a.technical_parameters->linear.minimal_useful_size = number("500");
        a.parts->rows = {make_part("700", "40", 10, "steel", "rod"),
                         make_part("300", "200", 3, "glass", "pane")};
        a.parts->rows[0].kind = 1;
        a.stock->rows = {make_stock("3000", "40", 5, "steel", 30.0), make_stock("1000", "1000", 2, "glass")};
        a.stock->rows[0].kind = 1;
        // Two bars with four pieces and a 200 scrap, one with two and a 1600 remnant.
        a.result_bars = {bar_of(*a.stock, 0, 2, 4, "200"), bar_of(*a.stock, 0, 1, 2, "1600")};
        t_result_true_shape_sheet nested;
        nested.quantity = 2;
        nested.material = "glass";
        nested.stock_index = 1;
        nested.pieces.resize(2);
        nested.pieces[0].demand_index = 1;
        nested.pieces[1].demand_index = 7; // names no part row
        a.result_true_shape_sheets = {nested};
    }
};

// Both layouts come from one stock row, so their 2 + 1 bars merge into one used row. The 200 scrap
// counts twice, once for each bar of its layout.
TEST_F(other_results, bar_statistics_count_each_bar_its_quantity_times)
{
    a.compute_bar_statistics();
    ASSERT_EQ(a.placed_bar_parts.count(), 1);
    EXPECT_EQ(a.placed_bar_parts.rows[0].quantity, 10);
    EXPECT_EQ(a.placed_bar_parts.rows[0].material.str(), "steel");
    ASSERT_EQ(a.used_bar_stock.count(), 1);
    EXPECT_EQ(a.used_bar_stock.rows[0].quantity, 3);
    ASSERT_EQ(a.bar_garbage_waste.count(), 1);
    EXPECT_EQ(a.bar_garbage_waste.row_of(0).count, 2);
    ASSERT_EQ(a.bar_reused_waste.count(), 1);
    EXPECT_EQ(text_of(a.bar_reused_waste.row_of(0).length), "1600");
    EXPECT_EQ(a.bar_material_totals.count(), 1);
}

TEST_F(other_results, true_shape_statistics_skip_placements_without_their_part)
{
    a.compute_true_shape_statistics();
    ASSERT_EQ(a.placed_true_shape_parts.count(), 1);
    EXPECT_EQ(a.placed_true_shape_parts.rows[0].label.str(), "pane");
    // Two sheets with one valid piece each; the piece naming row 7 adds nothing.
    EXPECT_EQ(a.placed_true_shape_parts.rows[0].quantity, 2);
    ASSERT_EQ(a.used_true_shape_stock.count(), 1);
    EXPECT_EQ(a.used_true_shape_stock.rows[0].quantity, 2);

    // Index 9 lies past the two stock rows. The second computation replaces the earlier figures,
    // so the used stock ends up empty.
    a.result_true_shape_sheets[0].stock_index = 9;
    a.compute_true_shape_statistics();
    EXPECT_EQ(a.used_true_shape_stock.count(), 0);
}

TEST_F(other_results, booking_takes_bar_pieces_nested_parts_and_keeps_bar_remnants)
{
    // Drops the placement that names no part row, so that each remaining one can be booked.
    a.result_true_shape_sheets[0].pieces.pop_back();
    const std::string parts_before = rows_text(*a.parts);
    const std::string stock_before = rows_text(*a.stock);
    ASSERT_EQ(a.apply_solution(), apply_result_applied);

    // Every rod is cut; one pane remains.
    ASSERT_EQ(a.parts->count(), 1);
    EXPECT_EQ(a.parts->rows[0].label.str(), "pane");
    // Three panes were asked for and two sheets carry one each, so 3 - 2 = 1.
    EXPECT_EQ(a.parts->rows[0].quantity, 1);
    // Three bars and both glass sheets leave; the 1600 remnant is a new bar
    // priced by length (30 / 3000 x 1600).
    ASSERT_EQ(a.stock->count(), 2);
    // Of five bars, 2 + 1 are used. The 200 scrap makes no stock row, so the remnant directly
    // follows the bars.
    EXPECT_EQ(a.stock->rows[0].quantity, 2);
    // This reference is last used before the undo, which restores the rows and may leave it
    // dangling.
    const t_stock_item& remnant = a.stock->rows[1];
    EXPECT_EQ(text_of(remnant.length), "1600");
    EXPECT_EQ(text_of(remnant.width), "40");
    EXPECT_EQ(remnant.kind, 1);
    EXPECT_EQ(remnant.quantity, 1);
    EXPECT_DOUBLE_EQ(remnant.price, 16.0);
    // The flag marks the bar as booked, and the undo has to clear it along with restoring the
    // lists.
    EXPECT_EQ(a.result_bars[0].applied, 1);

    a.undo_apply_solution();
    EXPECT_EQ(rows_text(*a.parts), parts_before);
    EXPECT_EQ(rows_text(*a.stock), stock_before);
    EXPECT_EQ(a.result_bars[0].applied, 0);
}

TEST_F(other_results, a_bar_or_nested_sheet_without_its_stock_row_refuses_the_booking)
{
    a.result_bars[1].stock_index = -1;
    EXPECT_EQ(a.apply_solution(), apply_result_invalid_stock_row);
    // Makes the bar valid again, so that the second refusal can only come from the nested sheet.
    // Its index 2 is one past the last of the two stock rows.
    a.result_bars[1].stock_index = 0;
    a.result_true_shape_sheets[0].stock_index = 2;
    EXPECT_EQ(a.apply_solution(), apply_result_invalid_stock_row);
    EXPECT_FALSE(a.is_solution_applied());
    // A refused booking takes nothing, not even the bars whose stock row is valid.
    EXPECT_EQ(a.stock->rows[0].quantity, 5);
}

} // namespace
