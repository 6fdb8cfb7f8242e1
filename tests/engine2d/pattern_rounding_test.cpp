// Whole repetitions by the diving search, the two knapsacks and the strip
// pricing of sheet patterns; every priced layout goes through the independent
// sheet checker.

#include "engine2d/pattern_pricing.h"
#include "engine2d/pattern_rounding.h"
#include "engine2d/sheet_layout.h"
#include "engine_plan_adapter.h"

#include <gtest/gtest.h>
#include <random>

namespace
{
// Checks the steps that turn part values into sheet patterns and patterns into whole repetition
// counts, from hand-worked tables and seeded random problems. Each column of quantities becomes a
// pattern; the rounding search writes repetitions into those patterns and returns an objective and
// one price per demand row. The knapsacks fill a single length, and the strip pricing builds a
// full sheet layout from the same kind of prices. Such a layout is translated into checker terms,
// and its pieces are counted again to confirm the quantities and the value the pattern claims.
std::vector<t_cutting_pattern> make_patterns(const std::vector<std::vector<int32_t>>& columns)
{
    std::vector<t_cutting_pattern> patterns;
    for (const std::vector<int32_t>& q : columns)
    {
        t_cutting_pattern p(static_cast<int32_t>(q.size()));
        p.parts_quantity = q;
        patterns.push_back(p);
    }
    return patterns;
}

// One column goes with one cost and one expected repetition, and one demand row with one expected
// price. A failing case expects the prices to keep their starting value, so its duals have one
// entry whatever the number of rows.
struct rounding_case
{
    const char* name;
    std::vector<std::vector<int32_t>> columns;
    std::vector<double> costs;
    std::vector<double> demand;
    int32_t limit;
    bool result;
    double objective;
    std::vector<double> repetitions;
    std::vector<double> duals;
};

class rounding_table : public ::testing::TestWithParam<rounding_case>
{
};

TEST_P(rounding_table, repetitions_objective_and_prices)
{
    const rounding_case& c = GetParam();
    std::vector<t_cutting_pattern> patterns = make_patterns(c.columns);
    t_simplex_tableau tableau;
    tableau.init();
    double objective = 0;
    // The -9 is a marker: a failing run must leave the vector as it was, which the size and value
    // checks below would notice.
    std::vector<double> duals{-9};
    const bool result =
        solve_patterns_with_rounding(tableau, pattern_refs(patterns), static_cast<int32_t>(c.demand.size()),
                                     c.costs, c.demand, c.limit, objective, duals, nullptr);
    EXPECT_EQ(result, c.result);
    // The tolerance grows with the expected objective, so large values are compared relatively and
    // those below 1 absolutely.
    EXPECT_NEAR(objective, c.objective, 1e-6 * std::max(1.0, std::fabs(c.objective)));
    for (size_t i = 0; i < patterns.size(); i++)
        EXPECT_NEAR(patterns[i].repetitions, c.repetitions[i], 1e-9) << "pattern " << i;
    ASSERT_EQ(duals.size(), c.duals.size());
    for (size_t k = 0; k < duals.size(); k++)
        EXPECT_NEAR(duals[k], c.duals[k], 1e-9) << "row " << k;
    // Checked after failures too: whichever way the search ends, it must leave no nodes behind in
    // the tableau.
    EXPECT_TRUE(tableau.nodes.empty());
}

// At unit costs the prices 1/3 and 1/4 make the first and last patterns worth exactly their cost,
// 3/3 and 4/4, while the middle one is worth 1/3 + 2/4 = 5/6 and stays out of the root solution.
const std::vector<std::vector<int32_t>> three_patterns = {{3, 0}, {1, 2}, {0, 4}};

// In the case with two fixings, three uses of the first pattern leave a demand of {1, 8}, solved
// by 1 and 1.5 of the others. Fixing the last pattern at 1 leaves {1, 4}, which takes the middle
// one twice. The first row then gets 9 + 2 = 11 for a demand of 10, so demand is a lower bound.
// Where a value just below a whole number is rounded up, the objective keeps the unrounded cost: 3
// repetitions are reported with 2.9999999.
INSTANTIATE_TEST_SUITE_P(
    search, rounding_table,
    ::testing::Values(
        // Whole at the root: taken at once, no fixed cost.
        rounding_case{
            "whole_root", three_patterns, {1, 1, 1}, {9, 8}, 5, true, 5, {3, 0, 2}, {1.0 / 3, 0.25}},
        // Limit 1: only the root is solved; its fractional values are written.
        rounding_case{"limit_one_keeps_the_root",
                      three_patterns,
                      {1, 1, 1},
                      {10, 8},
                      1,
                      true,
                      16.0 / 3,
                      {10.0 / 3, 0, 2},
                      {1.0 / 3, 0.25}},
        // 10/3 fixed at 3, then 1.5 at 1, then the last pattern is whole at 2:
        // cost 2 plus the fixed 4, prices of the last program.
        rounding_case{"two_fixings_to_whole_values",
                      three_patterns,
                      {1, 1, 1},
                      {10, 8},
                      5,
                      true,
                      6,
                      {3, 2, 1},
                      {0, 0.5}},
        // 2.9999999 is 3 within 1e-6: whole at the root, written as 3, with
        // the root's prices (fixing it at 2 would make the second column pay).
        rounding_case{"just_below_whole_counts_as_whole",
                      {{1}, {1}},
                      {1, 2},
                      {2.9999999},
                      2,
                      true,
                      2.9999999,
                      {3, 0},
                      {1}},
        // 0.9999999 is taken once, not dropped.
        rounding_case{"just_below_one_is_one", {{2}}, {1}, {1.9999998}, 1, true, 0.9999999, {1}, {0.5}},
        // Fixed at 1, the remaining demand has no free column: back to the root.
        rounding_case{"later_failure_falls_back_to_the_root", {{2}}, {1}, {3}, 3, true, 1.5, {1.5}, {0.5}},
        rounding_case{"failing_root", {{1, 0}}, {1}, {1, 1}, 3, false, pattern_objective_none, {0}, {-9}},
        rounding_case{"limit_below_one", {{1}}, {1}, {1}, 0, false, pattern_objective_none, {0}, {-9}}),
    [](const ::testing::TestParamInfo<rounding_case>& info) { return info.param.name; });

TEST(whole_repetitions, rounds_down_with_a_tolerance_of_one_millionth)
{
    // 0.999998 misses 1 by two millionths and drops to 0, while 2.9999995 misses 3 by half a
    // millionth and counts as 3. Negative values give 0, and values too large for the type stop at
    // INT64_MAX, since converting them directly would be undefined.
    const std::vector<std::pair<double, int64_t>> cases = {{0.9999999, 1}, {0.999998, 0}, {2.9999995, 3},
                                                           {2.5, 2},       {3, 3},        {1.0000001, 1},
                                                           {0, 0},         {-0.5, 0},     {1e30, INT64_MAX}};
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(whole_repetitions(value), whole) << value;
}

// Quantities, values and sizes run in parallel, one entry per item. small_waste, gap and packed
// matter to the exact knapsack only; the greedy one takes neither limit, and its test does not
// read packed.
struct knapsack_case
{
    const char* name;
    std::vector<double> values;
    std::vector<int32_t> sizes;
    int32_t capacity;
    int32_t small_waste;
    int32_t gap;
    bool packed; // false: the pattern is left as it was
    std::vector<int32_t> quantities;
    double value;
    double waste;
};

TEST(knapsack_exact, acceptable_rests_and_values)
{
    // With items 4 and 7 in 15 the best is 4 + 4 + 7, worth 3 + 3 + 5 = 11. In 13, three of the
    // first leave 1 and one of each leaves 2; if both rests are refused, two of the first leave 5
    // and are worth only 6. An item worth 1e-6 is left out even when it would fill the last unit
    // exactly.
    const std::vector<knapsack_case> table = {
        {"fills_the_capacity", {3, 5}, {4, 7}, 15, 0, 0, true, {2, 1}, 11, 0},
        // Rests of 1 and 2 fall inside the forbidden band (0, 3): 8 is best.
        {"rest_inside_the_band_refused", {3, 5}, {4, 7}, 13, 0, 3, true, {2, 0}, 6, 5},
        {"same_without_a_band", {3, 5}, {4, 7}, 13, 0, 0, true, {3, 0}, 9, 1},
        // A rest up to the small-waste limit counts as none.
        {"small_rest_accepted", {3, 5}, {4, 7}, 13, 2, 3, true, {3, 0}, 9, 1},
        {"every_rest_in_the_band", {1}, {9}, 10, 0, 5, false, {}, 0, 0},
        {"worthless_items_never_packed", {1e-6, 2}, {1, 5}, 6, 0, 0, true, {0, 1}, 2, 1},
        {"nothing_fits", {4}, {11}, 10, 0, 0, false, {}, 0, 0},
        // Lengths the first item reached are improved by the second one before
        // they are extended again: three of the second item fill 6.
        {"later_item_improves_reached_lengths", {1, 5}, {4, 2}, 6, 0, 0, true, {0, 3}, 15, 0},
    };
    for (const knapsack_case& c : table)
    {
        t_cutting_pattern pattern(static_cast<int32_t>(c.values.size()));
        // The sevens and the stock index show whether the pattern was touched. A refused packing
        // must keep them, and an accepted one must replace the quantities, not add to them.
        pattern.parts_quantity.assign(c.values.size(), 7);
        pattern.stock_index = 3;
        knapsack_exact(c.values, c.sizes, static_cast<int32_t>(c.values.size()), c.capacity, c.small_waste,
                       c.gap, pattern);
        if (!c.packed)
        {
            EXPECT_EQ(pattern.parts_quantity, std::vector<int32_t>(c.values.size(), 7)) << c.name;
            EXPECT_EQ(pattern.stock_index, 3) << c.name;
            continue;
        }
        EXPECT_EQ(pattern.parts_quantity, c.quantities) << c.name;
        EXPECT_DOUBLE_EQ(pattern.shadow_cost, c.value) << c.name;
        // An accepted small rest is still reported as waste: 13 - 12 gives 1 although the limit is
        // 2.
        EXPECT_DOUBLE_EQ(pattern.waste, c.waste) << c.name;
        EXPECT_DOUBLE_EQ(pattern.utilized_part_length, c.capacity - c.waste) << c.name;
    }
}

TEST(knapsack_greedy, best_value_per_size_first)
{
    // Per unit of size the first item is worth 0.75 and the second about 0.71, so three of the
    // first go in and the last 3 units stay empty, worth 9 where the exact knapsack reaches 11
    // with the same two items. The item worth 1e-7 would fit there but is not packed.
    const std::vector<knapsack_case> table = {
        {"ratio_order", {3, 5, 1e-7}, {4, 7, 1}, 15, 0, 0, true, {3, 0, 0}, 9, 3},
        {"equal_ratios_keep_item_order", {4, 2}, {2, 1}, 5, 0, 0, true, {2, 1}, 10, 0},
        {"second_item_fills_the_rest", {5, 1}, {4, 3}, 11, 0, 0, true, {2, 1}, 11, 0},
    };
    for (const knapsack_case& c : table)
    {
        t_cutting_pattern pattern(static_cast<int32_t>(c.values.size()));
        knapsack_greedy(c.values, c.sizes, static_cast<int32_t>(c.values.size()), c.capacity, pattern);
        EXPECT_EQ(pattern.parts_quantity, c.quantities) << c.name;
        EXPECT_DOUBLE_EQ(pattern.shadow_cost, c.value) << c.name;
        EXPECT_DOUBLE_EQ(pattern.waste, c.waste) << c.name;
    }
}

// The priced layout in checker terms: sizes less one cutter thickness.
sheet_check::report check_priced(const t_sheet_pattern& pattern, const std::vector<t_pricing_part>& parts,
                                 int32_t kerf, const t_engine_trims& trims)
{
    std::vector<sheet_check::part> demand;
    for (const t_pricing_part& p : parts)
    {
        sheet_check::part d;
        // Pricing sizes carry one kerf per piece, so 304 with a kerf of 4 stands for a real 300.
        // The checker gets the kerf separately and would count it twice if it stayed in the size.
        d.length = p.length - kerf;
        d.width = p.width - kerf;
        d.rotation_allowed = p.rotation_allowed;
        // Far more than one sheet can hold here, so a pattern is not rejected for making more of a
        // part than was asked for.
        d.quantity = 100000;
        demand.push_back(d);
    }
    // The values follow the field order of test_stock: length, width, quantity, then the trims as
    // top, left, bottom, right. Swapping two trims would still compile.
    test_stock sheet{pattern.layout->L, pattern.layout->W, 1,          trims.top,
                     trims.left,        trims.bottom,      trims.right};
    // The pieces of a priced layout already carry the part type as demand index, so the map from
    // record to part is the identity.
    std::vector<int32_t> part_of_type(parts.size());
    for (size_t i = 0; i < parts.size(); i++)
        part_of_type[i] = static_cast<int32_t>(i);
    const sheet_check::sheet s = to_checker_sheet(*pattern.layout, sheet, part_of_type);
    sheet_check::options opt;
    opt.kerf = kerf;
    return sheet_check::check_plan(demand, {s}, opt);
}

TEST(strip_pricing, four_squares_beat_the_sheet_cost_only_when_each_is_worth_more_than_a_quarter)
{
    const std::vector<t_pricing_part> parts = {{50, 50, true}};
    t_sheet_pattern pattern;
    // Four pieces at 0.3 make 1.2 against a sheet cost of 1. At 0.25 they make exactly 1, which
    // does not count as an improvement.
    EXPECT_TRUE(price_strips_lengthwise({0.3}, parts, 100, 100, 1.0, {}, 0, 0, 0, pattern));
    EXPECT_EQ(pattern.parts_quantity, std::vector<int32_t>{4});
    EXPECT_NEAR(pattern.shadow_cost, 1.2, 1e-9);
    ASSERT_TRUE(pattern.layout);
    EXPECT_EQ(pattern.layout->num_pieces, 4);
    EXPECT_DOUBLE_EQ(pattern.layout->covered_area_by_parts_full, 10000);
    EXPECT_DOUBLE_EQ(pattern.layout->waste_surface, 0);
    EXPECT_TRUE(check_priced(pattern, parts, 0, {}).ok());
    EXPECT_FALSE(price_strips_crosswise({0.25}, parts, 100, 100, 1.0, {}, 0, 0, 0, pattern));
}

TEST(strip_pricing, last_stock_type_first_and_only_directions_the_cut_length_allows)
{
    // Real sheets 1000 x 600 and 600 x 400 with a cutter thickness of 4.
    const int32_t kerf = 4;
    std::vector<t_stock_type> stock(2);
    // The stock sizes include one kerf like the part sizes, so plain division gives the count:
    // 1004 / 304 holds 3 and 604 / 204 holds 2, six pieces in all.
    stock[0].length = 1004, stock[0].width = 604, stock[0].price = 1;
    stock[1].length = 604, stock[1].width = 404, stock[1].price = 5;
    const std::vector<t_pricing_part> parts = {{304, 204, false}};
    t_sheet_pattern pattern;
    bool found = false;
    // Worth 0.2 each: the small sheet holds 2 x 1 and does not pay, the large
    // one 3 x 2 = 1.2 does; a maximal cut of 700 leaves it only crosswise strips.
    EXPECT_EQ(price_sheet_patterns({0.2}, parts, stock, kerf, 0, 0, 700, pattern, found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(pattern.stock_index, 0);
    EXPECT_EQ(pattern.parts_quantity, std::vector<int32_t>{6});
    for (int i = 0; i < pattern.layout->num_cuts; i++)
    {
        const t_layout_cut& c = pattern.layout->cuts[i];
        // Cuts run parallel to a side, so one of the two differences is zero and the sum is the
        // length of the cut.
        EXPECT_LE(std::abs(c.bottom_x - c.top_x) + std::abs(c.bottom_y - c.top_y), 700) << "cut " << i;
    }
    EXPECT_TRUE(check_priced(pattern, parts, kerf, {}).ok());

    // A maximal cut shorter than both sides allows nothing.
    EXPECT_EQ(price_sheet_patterns({0.2}, parts, stock, kerf, 0, 0, 350, pattern, found), -1);
    EXPECT_FALSE(found);
}

TEST(strip_pricing, priced_layouts_pass_the_checker_and_are_worth_their_shadow_cost)
{
    // One generator serves all rounds, so a given round can be repeated only by running those
    // before it, and an added or removed draw changes everything that follows. The sequence of the
    // distribution may also differ between standard libraries.
    std::mt19937 random(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 300; round++)
    {
        // About half of the rounds get no kerf and the others 1 to 6. It is added to the sheet and
        // part sizes below, as the pricing expects.
        const int32_t kerf = pick(0, 1) * pick(1, 6);
        const int32_t length = pick(300, 1500) + kerf;
        const int32_t width = pick(300, 1200) + kerf;
        t_engine_trims trims;
        if (pick(0, 1))
            trims.set(pick(0, 20), pick(0, 20), pick(0, 20), pick(0, 20));
        const int32_t break_length = pick(0, 2) == 0 ? pick(1, 40) : 0;
        const int32_t break_width = pick(0, 2) == 0 ? pick(1, 40) : 0;
        std::vector<t_pricing_part> parts;
        std::vector<double> duals;
        for (int k = pick(1, 5); k > 0; k--)
        {
            // Parts go up to 600 x 500 while a sheet may be only 300 x 300, so some do not fit at
            // all.
            parts.push_back({pick(20, 600) + kerf, pick(20, 500) + kerf, pick(0, 1) == 1});
            // About one part in five is worth nothing, which brings zero prices into the strips.
            duals.push_back(pick(0, 4) == 0 ? 0 : pick(1, 100) / 100.0);
        }
        t_sheet_pattern pattern;
        const bool crosswise = pick(0, 1) == 1;
        const bool improving = crosswise ? price_strips_crosswise(duals, parts, length, width, 1.0, trims,
                                                                  kerf, break_length, break_width, pattern)
                                         : price_strips_lengthwise(duals, parts, length, width, 1.0, trims,
                                                                   kerf, break_length, break_width, pattern);
        // A layout must exist even when the pattern does not pay for its sheet; the checks below
        // read it either way.
        ASSERT_TRUE(pattern.layout) << "round " << round;
        const sheet_check::report report = check_priced(pattern, parts, kerf, trims);
        EXPECT_TRUE(report.ok()) << "round " << round << ": " << report.text();
        double worth = 0;
        std::vector<int32_t> counted(parts.size(), 0);
        for (int i = 0; i < pattern.layout->num_pieces; i++)
        {
            const int32_t type = pattern.layout->pieces[i].demand_index;
            // The value is added up from the pieces actually placed, so a quantity or shadow cost
            // that drifts from the layout shows up.
            worth += duals[type];
            counted[type]++;
        }
        EXPECT_EQ(counted, pattern.parts_quantity) << "round " << round;
        EXPECT_NEAR(worth, pattern.shadow_cost, 1e-5) << "round " << round;
        // The result must agree with the shadow cost: true only when it exceeds the sheet cost of
        // 1.0 by more than one millionth, so rounding noise does not pass for an improvement.
        EXPECT_EQ(improving, pattern.shadow_cost > 1.0 + 1e-6) << "round " << round;
    }
}
} // namespace
