#include "engine1d/bar_filler.h"
#include "engine1d/bar_pattern_generation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct Demand
{
    int32_t length;
    int32_t count;
};
struct Stock
{
    int32_t length;
    int32_t count;
    double cost;
};

std::vector<t_demand_piece_type> demand_types(const std::vector<Demand>& rows)
{
    std::vector<t_demand_piece_type> types;
    for (const Demand& r : rows)
    {
        t_demand_piece_type t;
        t.length = r.length;
        t.count = r.count;
        types.push_back(t);
    }
    return types;
}

std::vector<t_repository_piece_type> stock_types(const std::vector<Stock>& rows)
{
    std::vector<t_repository_piece_type> types;
    for (const Stock& r : rows)
    {
        t_repository_piece_type t;
        t.length = r.length;
        t.count = r.count;
        t.cost = r.cost;
        types.push_back(t);
    }
    return types;
}

// What the repetitions of a list add up to, checked against the types: every
// pattern within its bar, and the demand covered (or, for whole repetitions
// that may not cover, never exceeded where `exact_cover` is false).
struct Totals
{
    double bars = 0;
    double cost = 0;
    std::vector<double> produced;
};

Totals totals_of(const std::vector<t_demand_piece_type>& demand,
                 const std::vector<t_repository_piece_type>& stock, const t_bar_pattern_list& list)
{
    Totals t;
    t.produced.assign(demand.size(), 0);
    for (const t_cutting_pattern& p : list)
    {
        int64_t used = 0;
        for (size_t i = 0; i < demand.size(); i++)
            used += static_cast<int64_t>(p.parts_quantity[i]) * demand[i].length;
        EXPECT_LE(used, stock[p.stock_index].length);
        EXPECT_DOUBLE_EQ(p.utilized_part_length, static_cast<double>(used));
        EXPECT_DOUBLE_EQ(p.waste, static_cast<double>(stock[p.stock_index].length - used));
        EXPECT_GE(p.repetitions, 0);
        t.bars += p.repetitions;
        t.cost += p.repetitions * stock[p.stock_index].cost;
        for (size_t i = 0; i < demand.size(); i++)
            t.produced[i] += p.repetitions * p.parts_quantity[i];
    }
    return t;
}

// Lengths dividing 120, so every type alone fills a bar and the program's
// optimum is the material bound; ten types give well over 1000 patterns.
const std::vector<Demand> divisor_demand = {{60, 7},  {40, 11}, {30, 13}, {24, 17}, {20, 19},
                                            {15, 23}, {12, 29}, {10, 31}, {8, 37},  {6, 41}};
double divisor_bound()
{
    double total = 0;
    for (const Demand& d : divisor_demand)
        total += static_cast<double>(d.length) * d.count;
    return total / 120;
}
} // namespace

TEST(BarPatternGeneration, ExhaustiveCoverOfSmallProblems)
{
    // Lengths include the kerf 5: pieces 1000 and 700 on bars of 2500.
    auto demand = demand_types({{1005, 3}, {705, 2}});
    auto stock = stock_types({{2505, 10, 2500}});
    t_bar_pattern_list list;
    ASSERT_TRUE(solve_patterns_exhaustively(demand, stock, list, 1));
    ASSERT_EQ(list.size(), 3u);
    const int32_t expected[3][2] = {{0, 2}, {1, 2}, {2, 0}};
    const double repetitions[3] = {0, 1, 1};
    for (size_t k = 0; k < 3; k++)
    {
        EXPECT_EQ(list[k].stock_index, 0);
        EXPECT_EQ(list[k].parts_quantity, (std::vector<int32_t>{expected[k][0], expected[k][1]})) << k;
        EXPECT_EQ(list[k].repetitions, repetitions[k]) << k;
    }
    EXPECT_EQ(totals_of(demand, stock, list).cost, 5000);

    // A piece longer than every bar is in no pattern, so nothing covers.
    demand = demand_types({{3000, 1}, {705, 2}});
    list.clear();
    ASSERT_TRUE(solve_patterns_exhaustively(demand, stock, list, 1));
    for (const t_cutting_pattern& p : list)
    {
        EXPECT_EQ(p.parts_quantity[0], 0);
        EXPECT_EQ(p.repetitions, 0);
    }

    // Declined: too many patterns (the list ends one over the limit), or a
    // search space above OptimizationLevel x 100000.
    demand = demand_types(divisor_demand);
    stock = stock_types({{120, 1000, 120}});
    list.clear();
    EXPECT_FALSE(solve_patterns_exhaustively(demand, stock, list, 200));
    EXPECT_EQ(static_cast<int32_t>(list.size()), bar_pattern_enumeration_limit + 1);
    demand = demand_types({{45, 97}, {36, 610}, {31, 395}, {14, 211}});
    stock = stock_types({{100, 1000, 100}});
    list.clear();
    EXPECT_FALSE(solve_patterns_exhaustively(demand, stock, list, 1));
    EXPECT_LE(static_cast<int32_t>(list.size()), bar_pattern_enumeration_limit);
}

TEST(BarPatternGeneration, ColumnGenerationReachesTheProgramOptimum)
{
    struct Case
    {
        const char* what;
        std::vector<Demand> demand;
        int32_t garbage;
        int32_t reuse;
        double optimum;
    };
    const Case cases[] = {
        {"over 1000 patterns", divisor_demand, 0, 0, divisor_bound()},
        // The starting patterns then hold one piece on a bar leaving at most
        // the garbage limit: 114 lets every piece start one.
        {"a garbage limit", divisor_demand, 114, 0, divisor_bound()},
        // Gilmore and Gomory's classic.
        {"bars of 100", {{45, 97}, {36, 610}, {31, 395}, {14, 211}}, 100, 0, 452.25},
    };
    for (const Case& c : cases)
    {
        const auto demand = demand_types(c.demand);
        const int32_t stock_length = c.optimum == 452.25 ? 100 : 120;
        const auto stock = stock_types({{stock_length, 100000, 1}});
        t_bar_pattern_list list;
        if (c.garbage == 0)
        {
            ASSERT_FALSE(solve_patterns_exhaustively(demand, stock, list, 1)) << c.what;
        }
        generate_patterns(demand, stock, list, 1, c.garbage, c.reuse, 0);
        const Totals t = totals_of(demand, stock, list);
        EXPECT_NEAR(t.bars, c.optimum, 1e-6) << c.what;
        for (size_t i = 0; i < demand.size(); i++)
            EXPECT_GE(t.produced[i], demand[i].count - 1e-6) << c.what << " type " << i;
        EXPECT_LE(static_cast<int32_t>(list.size()), demand.size() + bar_pattern_pricing_limit) << c.what;
    }
}

TEST(BarPatternGeneration, ProvenBoundsOfTheProgram)
{
    // The exact cover of a small problem is a bound: no plan uses less.
    auto demand = demand_types({{1005, 3}, {705, 2}});
    auto stock = stock_types({{2505, 10, 2500}});
    t_bar_pattern_list list;
    double bound = 0;
    ASSERT_TRUE(solve_patterns_exhaustively(demand, stock, list, 1, {}, &bound));
    EXPECT_EQ(bound, 5000);

    // Priced to the end, from the last basis or afresh in every round: the
    // relaxation's optimum, less no more than the pricing tolerance.
    demand = demand_types(divisor_demand);
    stock = stock_types({{120, 100000, 1}});
    for (const bool warm : {true, false})
    {
        SCOPED_TRACE(warm ? "warm" : "cold");
        list.clear();
        ASSERT_FALSE(solve_patterns_exhaustively(demand, stock, list, 1, {}, &bound));
        EXPECT_EQ(bound, -1);
        generate_patterns(demand, stock, list, 1, 0, 0, 0, {}, &bound, warm);
        EXPECT_NEAR(totals_of(demand, stock, list).bars, divisor_bound(), 1e-6);
        EXPECT_LE(bound, divisor_bound());
        EXPECT_GE(bound, divisor_bound() * (1 - 1e-4));
    }

    // A waste window changes the program: no bound for the plan without it.
    list.clear();
    generate_patterns(demand, stock, list, 1, 114, 0, 0, {}, &bound);
    EXPECT_EQ(bound, -1);
}

TEST(BarPatternGeneration, BoundedSearchOverEnumeratedPatterns)
{
    // Few patterns but too many cover combinations: the search within its leaf
    // budget gives whole repetitions that never exceed demand or stock.
    const auto demand = demand_types({{45, 97}, {36, 610}, {31, 395}, {14, 211}});
    const auto stock = stock_types({{100, 400, 1}});
    t_bar_pattern_list list;
    ASSERT_FALSE(solve_patterns_exhaustively(demand, stock, list, 1));
    generate_patterns(demand, stock, list, 1, 0, 0, 0);
    const Totals t = totals_of(demand, stock, list);
    for (const t_cutting_pattern& p : list)
        EXPECT_EQ(p.repetitions, std::floor(p.repetitions));
    for (size_t i = 0; i < demand.size(); i++)
        EXPECT_LE(t.produced[i], demand[i].count);
    EXPECT_LE(t.bars, 400);
    EXPECT_GT(t.bars, 0);
}

TEST(BarPatternGeneration, StopEndsTheSearches)
{
    int asked = 0;
    const t_pattern_stop_probe stop = [&asked] { return ++asked >= 1; };
    // The pricing loop ends after its first master solve.
    auto demand = demand_types(divisor_demand);
    auto stock = stock_types({{120, 100000, 1}});
    t_bar_pattern_list list;
    generate_patterns(demand, stock, list, 1, 114, 0, 0, stop);
    EXPECT_EQ(list.size(), demand.size());
    EXPECT_EQ(asked, 1);
    // The bounded search ends at its first probe, long before its leaf limit.
    demand = demand_types({{45, 97}, {36, 610}, {31, 395}, {14, 211}});
    stock = stock_types({{100, 400, 1}});
    list.clear();
    asked = 0;
    ASSERT_FALSE(solve_patterns_exhaustively(demand, stock, list, 200, stop));
    generate_patterns(demand, stock, list, 200, 0, 0, 0, stop);
    EXPECT_EQ(asked, 1);
}

TEST(BarPatternGeneration, Pricing)
{
    const auto demand = demand_types({{10, 5}, {20, 5}});
    const auto stock = stock_types({{25, 9, 1}, {100, 9, 50}});
    t_cutting_pattern pattern(2);
    // Equal value per length: the greedy fill takes the lower position first,
    // trying the stock types from the last; the long bar is not worth its cost.
    EXPECT_EQ(price_new_pattern({2, 4}, demand, stock, 0, 0, 0, pattern), 0);
    EXPECT_EQ(pattern.parts_quantity, (std::vector<int32_t>{2, 0}));
    EXPECT_DOUBLE_EQ(pattern.shadow_cost, 4);
    EXPECT_DOUBLE_EQ(pattern.waste, 5);
    EXPECT_EQ(price_new_pattern({0.01, 0.02}, demand, stock, 0, 0, 0, pattern), -1);

    // With waste limits the knapsack accepts a leftover (less one kerf) of at
    // most the garbage limit or at least the reuse limit: on a bar of 100 with
    // kerf 2, three pieces of 30 leave 8 and two leave 38; one leaves 68.
    const auto one_type = demand_types({{30, 9}});
    const auto one_bar = stock_types({{100, 9, 0.5}});
    struct Case
    {
        int32_t garbage;
        int32_t reuse;
        int32_t quantity;
    };
    for (const Case& c : {Case{8, 0, 3}, Case{7, 60, 1}, Case{7, 30, 2}, Case{1, 80, -1}})
    {
        t_cutting_pattern p(1);
        const int32_t s = price_new_pattern({1}, one_type, one_bar, c.garbage, c.reuse, 2, p);
        if (c.quantity < 0)
            EXPECT_EQ(s, -1);
        else
            EXPECT_EQ(p.parts_quantity[0], c.quantity) << c.garbage << " " << c.reuse;
    }

    // Past the filler's table cap the knapsack's table is not built: the
    // greedy fill by value per length stands in (one 3e6 piece, where two
    // pieces of 2.5e6 would be worth more).
    const auto long_types = demand_types({{3000000, 2}, {2500000, 2}});
    const auto long_bar = stock_types({{t_bar_filler::exact_table_cap + 1000000, 2, 1}});
    t_cutting_pattern p(2);
    EXPECT_EQ(price_new_pattern({3.3, 2.5}, long_types, long_bar, 1, 1, 0, p), 0);
    EXPECT_EQ(p.parts_quantity, (std::vector<int32_t>{1, 0}));
}
