#include "bar_run_fixture.h"

namespace
{
struct search_case
{
    TVeltrum v;
    t_linear_solution s;

    search_case(const std::vector<bar_piece_spec>& pieces, const std::vector<int32_t>& bars, int blade = 0)
    {
        v.set_BladeWidth(blade);
        std::vector<bar_stock_spec> stock;
        for (int32_t l : bars)
            stock.push_back({l, static_cast<double>(l)});
        load_bars(v, pieces, stock);
        s.num_stock = s.allocated_num_stock = v.repository.count();
        s.num_parts = s.allocated_num_parts = v.demand.count();
        s.clear();
        v.idle = 0;
    }

    void expect_valid(int unplaced = 0) const
    {
        const bar_plan_report r = check_bar_plan(problem_of(v), plan_of(s, v.BladeWidth, true));
        EXPECT_TRUE(r.ok()) << r.text();
        EXPECT_EQ(static_cast<int>(r.unplaced_pieces.size()), unplaced);
    }
};
} // namespace

TEST(BarSearches, FillingSearchFindsTheLeastRemainder)
{
    struct Case
    {
        int blade;
        double remainder;
        int pieces;
    };
    // 500 + 300 + 200 fill the bar exactly; with a kerf of 10 the three no
    // longer fit (820 + 200 > 1000) and 500 + 300 leaves the least, 180.
    for (const Case& c : {Case{0, 0, 3}, Case{10, 180, 2}})
    {
        search_case t({{500}, {300}, {200}}, {1000}, c.blade);
        t_utilized_bar bar;
        bar.length = 1000;
        std::vector<int32_t> chosen(4, -1);
        std::vector<uint8_t> taken(3, 0);
        t.v.search_bar_filling(bar, 0, t.v.demand, chosen, taken, 0, 1000, 0, 0);
        EXPECT_EQ(bar.waste, c.remainder) << c.blade;
        EXPECT_EQ(bar.num_utilized, c.pieces) << c.blade;
    }
}

TEST(BarSearches, OrderSearchWithinItsBudgetAndStop)
{
    // Greatest utility: the valuable pieces go first.
    search_case t({{600, 90, 90, 1}, {500, 90, 90, 5}, {400, 90, 90, 5}, {300, 90, 90, 1}}, {1000, 1000}, 0);
    t.v.OptimizationType = 2;
    t.v.run_order_search(t.s, t.v.demand, t.v.repository);
    t.expect_valid();
    EXPECT_EQ(t.s.utility, 12);
    EXPECT_EQ(t.s.bars.front().utility, 10);
    EXPECT_EQ(t.s.waste_fara_lama, t.s.utilized_stock_length - t.s.utilized_part_length);

    // Level 1 allows 1000 fillings; many small pieces exhaust that at once.
    std::vector<bar_piece_spec> many(40, {25});
    search_case big(many, {1000, 1001, 1002}, 0);
    big.v.run_order_search(big.s, big.v.demand, big.v.repository);
    EXPECT_EQ(big.v.search_nodes, 1000);

    // A pending stop request ends the search before its first filling.
    search_case stopped(many, {1000, 1001}, 0);
    stopped.v.Stop();
    stopped.v.run_order_search(stopped.s, stopped.v.demand, stopped.v.repository);
    EXPECT_EQ(stopped.v.search_nodes, 0);
    EXPECT_TRUE(stopped.s.bars.empty());
}

TEST(BarSearches, PieceOrderImprovement)
{
    // Two pieces whose 45 degree ends face each other when swapped: the other
    // order nests them and uses less of the bar.
    search_case t({{500, 90, 45}, {500, 135, 90}, {300}, {300, 90, 45}}, {2000, 2000}, 3);
    t.v.Width = 50;
    t.v.OxRotationAllowed = t.v.OyRotationAllowed = t.v.OzRotationAllowed = 0;
    t_utilized_bar two;
    two.length = 2000;
    two.num_utilized = 2;
    two.pieces = {{0, 0, 0, 1}, {0, 0, 0, 0}};
    t_utilized_bar one = two;
    one.num_utilized = 1;
    one.stock_index = 1;
    one.pieces = {{0, 0, 0, 2}};
    t.s.bars = {two, one};
    EXPECT_TRUE(t.v.improve_piece_orders(t.s));
    EXPECT_EQ(t.s.bars.front().pieces[0].demand_index, 0);
    EXPECT_EQ(t.s.bars.front().pieces[1].demand_index, 1);
    EXPECT_EQ(t.s.bars.back().pieces[0].demand_index, 2); // one piece: never changed
    const bar_plan_report r = check_bar_plan(problem_of(t.v), plan_of(t.s));
    EXPECT_TRUE(r.ok()) << r.text();

    // Joints that already match (square start, 45 meeting 45) are left alone,
    // as is a bar of six pieces.
    search_case matched({{500, 90, 45}, {500, 45, 90}}, {2000}, 3);
    t_utilized_bar bar = two;
    bar.pieces = {{0, 0, 0, 0}, {0, 0, 0, 1}};
    matched.s.bars = {bar};
    EXPECT_FALSE(matched.v.improve_piece_orders(matched.s));
    search_case six(std::vector<bar_piece_spec>(6, {100, 90, 45}), {2000}, 3);
    t_utilized_bar long_bar;
    long_bar.length = 2000;
    long_bar.num_utilized = 6;
    for (int32_t i = 5; i >= 0; i--)
        long_bar.pieces.push_back({0, 0, 0, i});
    six.s.bars = {long_bar};
    EXPECT_FALSE(six.v.improve_piece_orders(six.s));
}

TEST(BarSearches, MergingTwoBarsOntoOneUnusedStockBar)
{
    // Two bars of 600 each hold a piece of 250; the unused bar of 600 takes
    // both (250 + 5 + 250 + 5 = 510, 90 left), and the two old bars go.
    search_case t({{250}, {250}}, {600, 600, 600}, 5);
    t.s.fill_first_fit(t.v.demand, t.v.repository, 1, 5);
    ASSERT_EQ(t.s.bars.size(), 2u);
    EXPECT_TRUE(t.v.merge_bar_pairs(t.s, t.v.repository));
    ASSERT_EQ(t.s.bars.size(), 1u);
    EXPECT_EQ(t.s.bars.front().stock_index, 2);
    EXPECT_EQ(t.s.bars.front().waste, 90);
    EXPECT_EQ(t.s.utilized_stocks, (std::vector<int32_t>{-1, -1, 0}));
    EXPECT_EQ(t.s.repository_index_where_a_demand_piece_is_placed, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(t.s.waste, 90);
    EXPECT_EQ(t.s.utilized_stock_length, 600);
    t.expect_valid();
    EXPECT_FALSE(t.v.merge_bar_pairs(t.s, t.v.repository));
}

TEST(BarSearches, DoubleOrderSearchAndItsArithmetic)
{
    std::vector<int32_t> exponents(3, 0);
    add_prime_factors(12, exponents, {2, 3, 5});
    EXPECT_EQ(exponents, (std::vector<int32_t>{2, 1, 0}));

    std::vector<int32_t> a = {0, 1, 2, 3, 4, 5};
    std::vector<std::pair<int32_t, int32_t>> pairs;
    t_random_generator random(3);
    random_swaps(a.data(), 6, 10, pairs, random);
    EXPECT_EQ(pairs.size(), 10u);
    undo_swaps(a.data(), 10, pairs);
    EXPECT_EQ(a, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));

    // First fit in the given order needs three bars for 600, 500, 400, 500;
    // some other order packs them into two.
    search_case t({{600}, {500}, {400}, {500}}, {1000, 1000, 1000});
    EXPECT_FALSE(t.v.demand.single_length());
    t.v.run_double_order_search(t.s, t.v.demand, t.v.repository);
    EXPECT_EQ(t.s.bars.size(), 2u);
    t.expect_valid();

    // Too many distinct orders for the level: nothing is tried.
    std::vector<bar_piece_spec> many;
    for (int i = 0; i < 12; i++)
        many.push_back({100 + i});
    search_case big(many, {2000, 2000});
    big.v.run_double_order_search(big.s, big.v.demand, big.v.repository);
    EXPECT_TRUE(big.s.bars.empty());
}
