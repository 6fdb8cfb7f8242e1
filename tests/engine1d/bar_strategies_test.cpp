#include "bar_run_fixture.h"

#include <numeric>

namespace
{
// One strategy call on the engine's own lists, as the driver makes it during a
// run (idle lowered), with the candidate's maps sized for both lists.
struct strategy_case
{
    TVeltrum v;
    t_linear_solution s;

    strategy_case(const std::vector<bar_piece_spec>& pieces, const std::vector<bar_stock_spec>& bars,
                  int blade = 0)
    {
        v.set_BladeWidth(blade);
        load_bars(v, pieces, bars);
        s.num_stock = s.allocated_num_stock = v.repository.count();
        s.num_parts = s.allocated_num_parts = v.demand.count();
        s.clear();
        v.idle = 0;
    }

    void expect_valid(int unplaced = 0, bool with_used = true) const
    {
        const bar_plan_report r = check_bar_plan(problem_of(v), plan_of(s, v.BladeWidth, with_used));
        EXPECT_TRUE(r.ok()) << r.text();
        EXPECT_EQ(static_cast<int>(r.unplaced_pieces.size()), unplaced);
        // The maps and totals agree with the bars.
        int64_t parts = 0, stock = 0;
        double waste = 0;
        int position = 0;
        for (const t_utilized_bar& b : s.bars)
        {
            stock += b.length;
            waste += b.waste;
            for (int32_t k = 0; k < b.num_utilized; k++)
            {
                const int32_t i = b.pieces[static_cast<std::size_t>(k)].demand_index;
                parts += v.demand.items[static_cast<std::size_t>(i)].length;
                EXPECT_EQ(s.repository_index_where_a_demand_piece_is_placed[static_cast<std::size_t>(i)],
                          b.stock_index);
            }
            EXPECT_EQ(s.utilized_stocks[static_cast<std::size_t>(b.stock_index)], position++);
        }
        EXPECT_EQ(s.utilized_part_length, parts);
        EXPECT_EQ(s.utilized_stock_length, stock);
        EXPECT_NEAR(s.waste, waste, 1e-9);
    }
};

std::vector<bar_piece_spec> repeat(int n, bar_piece_spec p)
{
    return std::vector<bar_piece_spec>(static_cast<std::size_t>(n), p);
}

std::vector<bar_stock_spec> stock(std::initializer_list<int32_t> lengths)
{
    std::vector<bar_stock_spec> bars;
    for (int32_t l : lengths)
        bars.push_back({l});
    return bars;
}
} // namespace

TEST(BarSweeps, FirstFitTakesTheRestOfABarWithoutAFullKerf)
{
    struct Case
    {
        int32_t second;
        int bars;
        double last_blade;
        double first_bar_waste;
        int num_wastes;
    };
    const Case cases[] = {
        {395, 1, 0, 0, 0}, // 600 + 5 leaves 395: the piece takes it all, no kerf after it
        {392, 1, 3, 0, 0}, // only 3 of the kerf fit
        {396, 2, 5, 395, 2},
    };
    for (const Case& c : cases)
    {
        strategy_case t({{600}, {c.second}}, stock({1000, 1000}), 5);
        t.s.fill_first_fit(t.v.demand, t.v.repository, 0, 5);
        ASSERT_EQ(static_cast<int>(t.s.bars.size()), c.bars) << c.second;
        EXPECT_EQ(t.s.bars.back().last_blade_thick, c.last_blade) << c.second;
        EXPECT_EQ(t.s.bars.front().waste, c.first_bar_waste) << c.second;
        EXPECT_EQ(t.s.num_wastes, c.num_wastes) << c.second;
        t.expect_valid();
    }
}

TEST(BarSweeps, BestFitWindowRebuiltAndPieceLimit)
{
    // 700 opens bar 0, 600 does not fit beside it and opens bar 1; 250 fits
    // both, and leaves the smaller gap in bar 0 (300 - 250) than in bar 1.
    strategy_case t({{700}, {600}, {250}}, stock({1000, 1000, 1000}));
    t.v.fill_best_fit_window(t.s, t.v.demand, t.v.repository);
    ASSERT_EQ(t.s.bars.size(), 2u);
    EXPECT_EQ(t.s.bars.front().num_utilized, 2);
    t.expect_valid();

    // First fit would put 250 beside 700 as well; with a limit of one piece
    // per bar every piece takes a bar of its own, and the rebuilt maps agree.
    strategy_case limited({{700}, {600}, {250}}, stock({1000, 1000, 1000}));
    limited.v.MaxPiecesPerBar = 1;
    limited.v.fill_first_fit_rebuilt(limited.s, limited.v.demand, limited.v.repository);
    EXPECT_EQ(limited.s.bars.size(), 3u);
    limited.expect_valid();

    // A piece longer than every bar stays unplaced; no bar is kept.
    strategy_case none({{1200}}, stock({1000}));
    none.s.fill_first_fit(none.v.demand, none.v.repository, 0, 0);
    EXPECT_TRUE(none.s.bars.empty());
    EXPECT_EQ(none.s.repository_index_where_a_demand_piece_is_placed[0], -1);
    EXPECT_EQ(none.s.waste, 0);
    EXPECT_EQ(none.s.num_wastes, 0);
}

TEST(BarFillerStrategies, EachStrategyPlacesEveryPieceValidly)
{
    enum which
    {
        single,
        single_once,
        bar_by_bar,
        in_order
    };
    struct Case
    {
        const char* what;
        which strategy;
        std::vector<bar_piece_spec> pieces;
        std::vector<bar_stock_spec> bars;
        int blade;
        int unplaced;
    };
    const std::vector<bar_piece_spec> mitred = {{400, 45, 135}, {350, 45, 45}, {300, 135, 90},
                                                {420, 60, 120}, {390, 90, 45}, {280, 45, 135}};
    const Case cases[] = {
        {"single length", single, repeat(10, {300}), stock({1000, 1000, 1000, 1000, 1000}), 0, 0},
        {"single once", single_once, repeat(7, {300}), stock({1000, 1000, 1000}), 2, 0},
        {"single, short of bars", single, repeat(10, {300}), stock({1000, 1000}), 0, 4},
        {"bar by bar", bar_by_bar, {{3900}, {3900}, {1500}}, stock({6000, 4000, 4000}), 5, 0},
        {"in order", in_order, {{800}, {700}, {300}, {200}}, stock({1000, 1200}), 0, 0},
        {"mitred single", single, mitred, stock({1000, 1000, 1000}), 4, 0},
        {"mitred bar by bar", bar_by_bar, mitred, stock({1500, 900, 900, 1500}), 4, 0},
        {"mitred in order", in_order, mitred, stock({1500, 900, 900, 1500}), 4, 0},
        {"none fits", bar_by_bar, {{5000}}, stock({1000, 2000}), 0, 1},
    };
    for (const Case& c : cases)
    {
        strategy_case t(c.pieces, c.bars, c.blade);
        t.v.Width = 30;
        t.v.filler.set_budget(1000000000);
        switch (c.strategy)
        {
        case single:
            t.v.fill_single_length(t.s, t.v.repository, t.v.demand);
            break;
        case single_once:
            t.v.fill_single_length_once(t.s, t.v.repository, t.v.demand);
            break;
        case bar_by_bar:
            t.v.fill_bar_by_bar(t.s, t.v.demand, t.v.repository, 1000000000);
            break;
        case in_order:
            t.v.fill_bars_in_order(t.s, t.v.demand, t.v.repository);
            break;
        }
        SCOPED_TRACE(c.what);
        t.expect_valid(c.unplaced, t.v.demand.all_square());
    }
}

TEST(BarFillerStrategies, RepeatedFillingsAndTheBestBarFirst)
{
    // Three pieces of 300 fill a bar of 1000 best; the filling repeats three
    // times in the same run, so three bars come at once under one number.
    strategy_case t(repeat(10, {300}), stock({1000, 1000, 1000, 1000, 1000}));
    t.v.filler.set_budget(1000000000);
    t.v.fill_single_length(t.s, t.v.repository, t.v.demand);
    ASSERT_EQ(t.s.bars.size(), 4u);
    std::vector<int> numbers;
    for (const t_utilized_bar& b : t.s.bars)
        numbers.push_back(b.number);
    EXPECT_EQ(numbers, (std::vector<int>{0, 0, 0, 3}));
    EXPECT_EQ(t.s.bars.back().num_utilized, 1);

    // Bar by bar takes the 4000 bar for a piece of 3900 (gap 100), not the
    // 6000 one; stock indices follow the list.
    strategy_case b({{3900}, {3900}}, stock({6000, 4000}));
    b.v.filler.set_budget(1000000000);
    b.v.fill_bar_by_bar(b.s, b.v.demand, b.v.repository, 1000000000);
    ASSERT_EQ(b.s.bars.size(), 2u);
    EXPECT_EQ(b.s.bars.front().stock_index, 1);
    EXPECT_EQ(b.s.bars.front().length, 4000);
    b.expect_valid();
}

TEST(BarFillerStrategies, RoundLimitZeroAndStopEndTheMitredFiller)
{
    // A round limit of 0 used never to be met (the count starts at 1), so the
    // evolutionary filler ran for ever on mitred pieces.
    strategy_case t({{400, 45, 135}, {350, 45, 45}, {300, 135, 90}}, stock({1000, 1000}), 3);
    t.v.RoundLimit = 0;
    t.v.fill_single_length(t.s, t.v.repository, t.v.demand);
    t.expect_valid(0, false);

    // A stop request ends the bar-by-bar loop before any bar, and the
    // strategies that must not be kept after a stop say so.
    strategy_case stopped({{400, 45, 135}, {350, 45, 45}}, stock({1000, 900}), 3);
    stopped.v.idle = 1;
    stopped.v.candidate_valid = 1;
    stopped.v.fill_bar_by_bar(stopped.s, stopped.v.demand, stopped.v.repository, 0);
    EXPECT_TRUE(stopped.s.bars.empty());
    stopped.v.fill_bars_in_order(stopped.s, stopped.v.demand, stopped.v.repository);
    EXPECT_EQ(stopped.v.candidate_valid, 0);
}
