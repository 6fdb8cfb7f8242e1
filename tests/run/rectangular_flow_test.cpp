// Whole runs of small projects through the real rectangular engine.

#include "run_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{

// All the extents (length and width) of the pieces cut for one part row, as texts.
std::set<std::string> piece_sizes(const t_analyzer& a, int part_row)
{
    // A set drops repeats and does not tell length from width, so a turned piece gives the same
    // two texts as one not turned, and any number of equal pieces gives just two entries.
    std::set<std::string> sizes;
    for (const t_result_sheet& sheet : a.result_sheets)
        for (const t_placed_piece& piece : sheet.pieces)
            if (piece.demand_index == part_row)
            {
                sizes.insert(text_of(piece.length));
                sizes.insert(text_of(piece.width));
            }
    return sizes;
}

// The values are scaled to integers for the engine and must come back as exact fractions.
// Comparing texts shows that: 3 3/8 returned as 3.375 would fail.
TEST(rectangular_flow, fractions_come_back_as_the_fractions_typed)
{
    t_analyzer a;
    use_fast_settings(a);
    a.parts->rows = {make_part("3 3/8", "2 1/4", 6, "oak"), make_part("5 1/2", "4", 2, "oak")};
    a.stock->rows = {make_stock("24", "12", 3, "oak")};
    a.stock->rows[0].trims.left = number("1/2");
    a.stock->rows[0].trims.top = number("1/4");

    const t_run_summary summary = run_now(a);

    EXPECT_EQ(summary.status, run_status_done);
    EXPECT_NE(a.first_fraction_row, notation_row_none);
    // The scale is the power of ten that makes every value integral. The eighths decide it: 3 3/8
    // is 3.375 and needs 1000 to become 3375, while the halves and quarters would do with less.
    EXPECT_DOUBLE_EQ(a.sheet_scale, 1000.0);
    EXPECT_EQ(piece_sizes(a, 0), (std::set<std::string>{"2 1/4", "3 3/8"}));
    EXPECT_EQ(piece_sizes(a, 1), (std::set<std::string>{"4", "5 1/2"}));
    ASSERT_FALSE(a.result_sheets.empty());
    for (const t_result_sheet& sheet : a.result_sheets)
    {
        // The board is reported as typed, although its left and top trims make the area for the
        // pieces smaller.
        EXPECT_EQ(text_of(sheet.board.length), "24");
        EXPECT_EQ(text_of(sheet.board.width), "12");
        EXPECT_EQ(sheet.board.material.str(), "oak");
        for (const t_placed_piece& piece : sheet.pieces)
        {
            // Corners start inside the trims and stay exact fractions.
            EXPECT_TRUE(t_fractional_number::greater_or_equal(piece.top_x, number("1/2")));
            EXPECT_TRUE(t_fractional_number::greater_or_equal(piece.top_y, number("1/4")));
            // The whole part is stored as a double. The cast to an integer and back drops
            // decimals, so a corner at 3 7/8 passes with a whole part of 3 and would fail with
            // 3.875.
            EXPECT_DOUBLE_EQ(piece.top_x.whole,
                             static_cast<double>(static_cast<long long>(piece.top_x.whole)));
        }
    }
    EXPECT_EQ(placed_units(a), 8);
    EXPECT_PLAN_VALID(a);
}

// Decimals must come back as typed and not pick up a fraction or extra digits on the way through
// the engine's integers.
TEST(rectangular_flow, decimals_keep_their_decimals)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->rectangular.cutter_thickness = number("3.2");
    a.parts->rows = {make_part("350.5", "200.25", 5), make_part("120", "80.75", 3)};
    a.stock->rows = {make_stock("1000", "600", 4, "wood", 50.0)};

    const t_run_summary summary = run_now(a);

    EXPECT_EQ(summary.status, run_status_done);
    EXPECT_EQ(a.first_fraction_row, notation_row_none);
    // The longest decimal part in the project sets this: 200.25 and 80.75 have two places, while
    // the 3.2 of the cutter has one.
    EXPECT_EQ(a.sheet_decimals, 2);
    EXPECT_EQ(piece_sizes(a, 0), (std::set<std::string>{"200.25", "350.5"}));
    EXPECT_EQ(piece_sizes(a, 1), (std::set<std::string>{"120", "80.75"}));
    for (const t_result_sheet& sheet : a.result_sheets)
    {
        EXPECT_FALSE(sheet.board.length.has_fraction());
        // Each cut carries the cutter thickness in the user's units, not in the scaled ones of the
        // engine.
        for (const t_cut_line& cut : sheet.cuts)
            EXPECT_EQ(text_of(cut.thickness), "3.2");
    }
    EXPECT_EQ(placed_units(a), 8);
    EXPECT_PLAN_VALID(a);

    // The statistics count every placed part and every used sheet once per unit.
    int placed_parts = 0;
    // One statistics row stands for several units, so quantities are added up instead of rows: 5 +
    // 3 = 8.
    for (const t_part& part : a.placed_sheet_parts.rows)
        placed_parts += part.quantity;
    EXPECT_EQ(placed_parts, 8);
    int used_sheets = 0;
    for (const t_stock_item& item : a.used_sheet_stock.rows)
        used_sheets += item.quantity;
    int result_sheets = 0;
    // A result sheet is a record with a multiplicity, so the number of records could be smaller
    // than the number of sheets taken from stock.
    for (const t_result_sheet& sheet : a.result_sheets)
        result_sheets += sheet.quantity;
    EXPECT_EQ(used_sheets, result_sheets);
    // Both part rows are of one material, which gives a single row of totals for all 8 pieces.
    ASSERT_EQ(a.sheet_material_totals.count(), 1);
    EXPECT_EQ(a.sheet_material_totals.row_of(0).count_parts, 8);
}

// The far trims are either taken off before the engine starts or left to the engine, and both ways
// must give the same board and the same two pieces.
TEST(rectangular_flow, trims_are_given_inside_and_the_board_keeps_its_size)
{
    for (const bool from_beginning : {false, true})
    {
        SCOPED_TRACE(from_beginning ? "trim everything from the beginning" : "far trims by the engine");
        t_analyzer a;
        use_fast_settings(a);
        a.technical_parameters->rectangular.trim_everything_from_beginning = from_beginning;
        // Trims of 10 on each side leave 1980 by 980. Two of these pieces fill that exactly,
        // either in length (2 x 990) or in width (2 x 490), so a trim taken off twice would leave
        // no room for the second piece.
        a.parts->rows = {make_part("990", "490", 2)};
        a.stock->rows = {make_stock("2000", "1000", 1)};
        a.stock->rows[0].trims.set_all(number("10"));

        EXPECT_EQ(run_now(a).status, run_status_done);
        ASSERT_EQ(a.result_sheets.size(), 1u);
        EXPECT_EQ(text_of(a.result_sheets[0].board.length), "2000");
        EXPECT_EQ(text_of(a.result_sheets[0].board.width), "1000");
        EXPECT_EQ(a.result_sheets[0].num_pieces(), 2);
        EXPECT_PLAN_VALID(a);
    }
}

TEST(rectangular_flow, identical_sheets_are_merged_with_their_multiplicity)
{
    t_analyzer a;
    use_fast_settings(a);
    // Two squares fill a 1000 by 500 sheet, so 6 squares need 3 sheets with the same layout, and
    // these become one record of quantity 3.
    a.parts->rows = {make_part("500", "500", 6, "wood", "square", 0)};
    a.stock->rows = {make_stock("1000", "500", 5, "wood", 10.0, "board")};

    EXPECT_EQ(run_now(a).status, run_status_done);

    ASSERT_EQ(a.result_sheets.size(), 1u);
    EXPECT_EQ(a.result_sheets[0].quantity, 3);
    // The three counters measure different things: 1 record after merging, 3 sheets of stock, and
    // 6 pieces over all the copies.
    EXPECT_EQ(a.sheets_grouped, 1);
    EXPECT_EQ(a.sheet_count, 3);
    EXPECT_EQ(a.sheet_placed_count, 6);
    EXPECT_EQ(a.result_sheets[0].board.label.str(), "board");
    ASSERT_EQ(a.used_sheet_stock.count(), 1);
    EXPECT_EQ(a.used_sheet_stock.rows[0].quantity, 3);
    EXPECT_PLAN_VALID(a);
}

// Each material is prepared by itself, so the glass that cannot be scaled does not stop the wood.
// The status of the failed material still becomes that of the whole run, together with the value
// that caused it.
TEST(rectangular_flow, a_value_that_cannot_be_scaled_gives_status_8_and_other_materials_still_run)
{
    t_analyzer a;
    use_fast_settings(a);
    // No power of ten up to the cap makes a third integral.
    a.parts->rows = {make_part("10 1/3", "50", 1, "glass"), make_part("300 1/2", "200", 2, "wood")};
    a.stock->rows = {make_stock("1000", "1000", 1, "glass"), make_stock("1000", "1000", 1, "wood")};

    const t_run_summary summary = run_now(a);

    EXPECT_EQ(summary.status, run_status_value_too_large);
    EXPECT_EQ(text_of(summary.values[0]), "10 1/3");
    EXPECT_EQ(a.get_run_summary().status, run_status_value_too_large);
    // The one sheet is the wood one; its 300 1/2 becomes integral with a factor of 10.
    ASSERT_EQ(a.result_sheets.size(), 1u);
    EXPECT_EQ(a.result_sheets[0].board.material.str(), "wood");
    EXPECT_PLAN_VALID(a);
}

TEST(rectangular_flow, status_9_for_a_material_without_stock_and_for_demand_that_does_not_fit)
{
    struct t_case
    {
        const char* name;
        std::vector<t_part> parts;
        std::vector<t_stock_item> stock;
        // Units that must be placed in spite of the shortage. Of three 600 by 600 pieces only one
        // fits on each 1000 by 1000 sheet, since 600 + 600 is over 1000, so two sheets take 2 and
        // leave 1.
        int placed;
    };
    const std::vector<t_case> cases = {
        {"material without stock",
         {make_part("300", "200", 2, "Maple"), make_part("300", "200", 2, "wood")},
         {make_stock("1000", "1000", 1, "wood")},
         2},
        {"a piece larger than every sheet",
         {make_part("300", "200", 2), make_part("1200", "200", 1)},
         {make_stock("1000", "1000", 2)},
         2},
        {"more pieces than the stock holds",
         {make_part("600", "600", 3)},
         {make_stock("1000", "1000", 2)},
         2},
        {"stock row without sheets", {make_part("300", "200", 1)}, {make_stock("1000", "1000", 0)}, 0},
    };
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_analyzer a;
        use_fast_settings(a);
        a.parts->rows = c.parts;
        a.stock->rows = c.stock;

        EXPECT_EQ(run_now(a).status, run_status_parts_not_placed);
        EXPECT_EQ(placed_units(a), c.placed);
        // The checker counts missing units as a shortfall, apart from its verdict on the plan, so
        // an incomplete plan can still be ok.
        const sheet_check::report report = check_result_sheets(a);
        EXPECT_TRUE(report.ok()) << report.text();
        EXPECT_GT(report.total_shortfall, 0);
    }
}

TEST(rectangular_flow, a_sheet_that_fits_is_used_whatever_the_order_of_the_rows)
{
    // Two rows of one size; a trim at the far side (kept by the engine, while
    // a near trim makes the sheet it sees smaller) leaves the trimmed sheet
    // too small for the part, and the untrimmed one must be tried after it.
    for (const bool bottom : {true, false})
        for (const bool trimmed_first : {true, false})
            for (const int strategy : {0, 1, 2})
            {
                SCOPED_TRACE(std::string(bottom ? "bottom" : "right") + " trim, " +
                             (trimmed_first ? "trimmed row first" : "untrimmed row first") + ", strategy " +
                             std::to_string(strategy));
                t_analyzer a;
                use_fast_settings(a);
                a.technical_parameters->rectangular.which_optimization_engine = strategy;
                // The part is exactly as large as the untrimmed sheet. No cut is needed there, so
                // the cutter thickness must not be added to the part's size.
                a.technical_parameters->rectangular.cutter_thickness = number("4.4");
                a.parts->rows = {make_part("500", "500", 1, "Oak18", "part", 255, 1)};
                // The price tells the two rows apart in the result: 5 for the trimmed sheet, 6 for
                // the whole one. The trim of 10 leaves 490 on one side, too little for the part's
                // 500 even when turned.
                t_stock_item trimmed = make_stock("500", "500", 1, "Oak18", 5);
                (bottom ? trimmed.trims.bottom : trimmed.trims.right) = number("10");
                t_stock_item whole = make_stock("500", "500", 1, "Oak18", 6);
                // Both sheets have the grain of the part, so grain cannot be what rules one of
                // them out.
                trimmed.grain = whole.grain = 1;
                a.stock->rows = trimmed_first ? std::vector<t_stock_item>{trimmed, whole}
                                              : std::vector<t_stock_item>{whole, trimmed};

                EXPECT_EQ(run_now(a).status, run_status_done);
                EXPECT_EQ(a.result_sheets.size(), 1u);
                // The size is checked without ending the test, so that the remaining combinations
                // still run; this guard keeps the access to the first sheet valid.
                if (!a.result_sheets.empty())
                {
                    EXPECT_EQ(a.result_sheets[0].num_pieces(), 1);
                    EXPECT_EQ(a.result_sheets[0].board.sheet_price, 6);
                }
                EXPECT_PLAN_VALID(a);
            }
}

// With the spellings kept apart, the parts would be two materials and could not share the only
// sheet. The name in the result is that of the first part row, not that of the stock.
TEST(rectangular_flow, materials_differing_in_case_are_one_and_keep_the_first_spelling)
{
    t_analyzer a;
    use_fast_settings(a);
    a.parts->rows = {make_part("400", "300", 1, "Beech"), make_part("200", "300", 1, "BEECH")};
    a.stock->rows = {make_stock("1000", "1000", 1, "beech")};

    EXPECT_EQ(run_now(a).status, run_status_done);
    ASSERT_EQ(a.result_sheets.size(), 1u);
    EXPECT_EQ(a.result_sheets[0].num_pieces(), 2);
    EXPECT_EQ(a.result_sheets[0].board.material.str(), "Beech");
    EXPECT_PLAN_VALID(a);
}

TEST(rectangular_flow, grain_and_rotation_rules_reach_the_engine)
{
    // Parts in grain mode on a sheet with grain: a part with the sheet's grain
    // is never turned, one across it always is.
    t_analyzer a;
    use_fast_settings(a);
    // Grain 2 equals the grain of the sheet below, so these pieces stay as they are; grain 1
    // differs from it, so the pieces of the second row are turned.
    a.parts->rows = {make_part("300", "100", 2, "wood", "along", 255, 2),
                     make_part("300", "100", 2, "wood", "across", 255, 1)};
    a.stock->rows = {make_stock("1000", "1000", 2)};
    a.stock->rows[0].grain = 2;

    EXPECT_EQ(run_now(a).status, run_status_done);
    for (const t_result_sheet& sheet : a.result_sheets)
    {
        EXPECT_EQ(sheet.board.grain, 2);
        for (const t_placed_piece& piece : sheet.pieces)
            EXPECT_EQ(piece.rotated, piece.demand_index == 1 ? 1 : 0) << piece.label.str();
    }
    EXPECT_EQ(placed_units(a), 4);
    EXPECT_PLAN_VALID(a);
}

TEST(rectangular_flow, each_row_keeps_its_own_rotation_rule_in_a_material_of_both_modes)
{
    // The first row follows its grain; the second may not turn, though turned
    // its pieces would fill the sheets better.
    for (uint8_t sheet_grain : {uint8_t{255}, uint8_t{0}, uint8_t{1}})
    {
        t_analyzer a;
        use_fast_settings(a);
        // The two rows share a material but not a mode, and the rule of the first must not be
        // applied to the second. Unturned, a 480 by 90 piece lies along the 500 of the sheet.
        a.parts->rows = {make_part("300", "200", 2, "wood", "by grain", 255, 1),
                         make_part("480", "90", 4, "wood", "not turned", 0, 255)};
        a.stock->rows = {make_stock("500", "1000", 3)};
        a.stock->rows[0].grain = sheet_grain;

        EXPECT_EQ(run_now(a).status, run_status_done);
        for (const t_result_sheet& sheet : a.result_sheets)
            for (const t_placed_piece& piece : sheet.pieces)
                if (piece.demand_index == 1)
                {
                    // The flag and the size are checked separately, so a piece placed as 90 by 480
                    // fails even when its flag says 0.
                    EXPECT_EQ(piece.rotated, 0) << "sheet grain " << int{sheet_grain};
                    EXPECT_EQ(text_of(piece.length), "480");
                }
        EXPECT_EQ(placed_units(a), 6);
        EXPECT_PLAN_VALID(a);
    }
}

// Only the second part row asks for pieces, 2 of them. The row of quantity 0 and the row out of
// use are no demand at all, so the run ends as done and reports nothing unplaced.
TEST(rectangular_flow, parts_out_of_use_and_of_no_quantity_take_no_place)
{
    t_analyzer a;
    use_fast_settings(a);
    a.parts->rows = {make_part("300", "200", 0), make_part("300", "200", 2), make_part("400", "400", 3)};
    a.parts->rows[2].use_it = 0;
    a.stock->rows = {make_stock("1000", "1000", 1), make_stock("1000", "1000", 5)};
    a.stock->rows[1].use_it = 0;

    EXPECT_EQ(run_now(a).status, run_status_done);
    EXPECT_EQ(placed_units(a), 2);
    // The second stock row offers 5 sheets but is out of use, so every sheet must come from row 0.
    for (const t_result_sheet& sheet : a.result_sheets)
        EXPECT_EQ(sheet.board.stock_index, 0);
    EXPECT_PLAN_VALID(a);
}

TEST(rectangular_flow, an_engine_choice_out_of_range_is_clamped)
{
    t_analyzer a;
    use_fast_settings(a);
    // The strategies used in these tests are 0 to 2. A value below them must still give a normal
    // run and a full plan, not a refusal.
    a.technical_parameters->rectangular.which_optimization_engine = -4;
    a.parts->rows = {make_part("300", "200", 3)};
    a.stock->rows = {make_stock("1000", "1000", 1)};

    EXPECT_EQ(run_now(a).status, run_status_done);
    EXPECT_EQ(placed_units(a), 3);
    EXPECT_PLAN_VALID(a);
}

TEST(rectangular_flow, costs_waste_and_statistics_of_one_sheet)
{
    // One 600 x 400 sheet priced 24 with a single 300 x 400 piece: half the
    // sheet is covered, the other half is one reusable offcut.
    t_analyzer a;
    use_fast_settings(a);
    // The offcut of 300 by 400 is over 100 on both sides, so it counts as reusable and the garbage
    // stays at 0.
    a.technical_parameters->rectangular.minimal_useful_size = number("100");
    a.parts->rows = {make_part("300", "400", 1, "wood", "half", 0)};
    a.stock->rows = {make_stock("600", "400", 1, "wood", 24.0)};

    EXPECT_EQ(run_now(a).status, run_status_done);
    ASSERT_EQ(a.result_sheets.size(), 1u);
    const t_result_sheet& sheet = a.result_sheets[0];
    EXPECT_EQ(text_of(sheet.area_covered), "120000");
    // The sheet's price is shared out by covered area: 300 x 400 = 120000 of 240000 is one half,
    // and half of 24 is 12.
    EXPECT_DOUBLE_EQ(sheet.solution_cost, 12.0);
    EXPECT_EQ(text_of(sheet.garbage_waste), "0");
    EXPECT_EQ(a.sheet_garbage_waste.count(), 0);
    ASSERT_EQ(a.sheet_reused_waste.count(), 1);
    EXPECT_EQ(a.sheet_reused_waste.row_of(0).count, 1);
    EXPECT_PLAN_VALID(a);

    // With this setting the price applies to each unit of covered area instead of the whole sheet:
    // 120000 x 24.
    a.technical_parameters->price_per_what = 1;
    EXPECT_EQ(run_now(a).status, run_status_done);
    // The second run builds the result sheets anew, so the sheet is read from the analyzer again
    // and not through the reference taken after the first run.
    EXPECT_DOUBLE_EQ(a.result_sheets[0].solution_cost, 120000.0 * 24.0);
}

TEST(rectangular_flow, edge_bands_are_taken_off_and_counted_per_identical_sheet)
{
    t_analyzer a;
    use_fast_settings(a);
    a.technical_parameters->rectangular.subtract_band_thickness_from_part_size = true;
    // At 502 the part is too long for the 500 sheet. Only with the right band of 2 taken off does
    // it fit, and then it fills the sheet, which makes two identical sheets merged into one
    // record.
    t_part part = make_part("502", "300", 2, "wood", "banded", 0);
    part.edge_bands.init_named("abs", nullptr, nullptr, "abs");
    // Only the right band gets a thickness here, so the length shrinks by 2 and the width stays
    // 300.
    part.edge_bands.right_thick = number("2");
    a.parts->rows = {part};
    a.stock->rows = {make_stock("500", "300", 3)};

    EXPECT_EQ(run_now(a).status, run_status_done);
    ASSERT_EQ(a.result_sheets.size(), 1u);
    EXPECT_EQ(a.result_sheets[0].quantity, 2);
    EXPECT_EQ(text_of(a.result_sheets[0].pieces[0].length), "500");
    // The placed part gets its demand size back.
    ASSERT_EQ(a.placed_sheet_parts.count(), 1);
    // The plan holds the size to cut, 500, while the statistics show the size the user asked for,
    // 502.
    EXPECT_EQ(text_of(a.placed_sheet_parts.rows[0].length), "502");
    EXPECT_EQ(a.placed_sheet_parts.rows[0].quantity, 2);
    // Top band along the 500 length, right band along the 300 width, twice.
    ASSERT_EQ(a.edge_band_totals.count(), 1);
    // The band is measured on the cut size: (500 + 300) x 2 = 1600, where the demand size would
    // give 1604. The factor 2 is the multiplicity of the single sheet record.
    EXPECT_EQ(text_of(a.edge_band_totals.bands[0].quantity), "1600");
    EXPECT_PLAN_VALID(a);
}

} // namespace
