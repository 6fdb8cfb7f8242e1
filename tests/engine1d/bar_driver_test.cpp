#include "bar_run_fixture.h"

#include <algorithm>
#include <set>

namespace
{
std::set<int> strategies_written(const TVeltrum& v)
{
    std::set<int> written;
    for (int s = 0; s < TVeltrum::strategy_count; s++)
        if (v.GetStrategyStockLength(s) != -1 || v.GetStrategyTime(s) != -1)
            written.insert(s);
    return written;
}

std::vector<bar_stock_spec> bars_of(std::initializer_list<int32_t> lengths, double cost = 1)
{
    std::vector<bar_stock_spec> bars;
    for (int32_t l : lengths)
        bars.push_back({l, cost});
    return bars;
}

const std::vector<bar_piece_spec> square_pieces = {{700}, {650}, {420}, {300}, {300}, {280}, {150}};
const std::vector<bar_piece_spec> mitred_pieces = {{700, 45, 135}, {650}, {420, 45, 45}, {300},
                                                   {300, 60, 90},  {280}, {150, 135, 45}};
} // namespace

TEST(BarStrategyDriver, WhichStrategiesRunForWhichInput)
{
    struct Case
    {
        const char* what;
        std::vector<bar_piece_spec> pieces;
        std::vector<bar_stock_spec> bars;
        int type;
        int garbage;
        std::set<int> ran;
    };
    std::vector<bar_stock_spec> priced = bars_of({1000, 1000, 1000, 1500, 1500});
    priced[3].cost = priced[4].cost = 2;
    const Case cases[] = {
        {"one length, square",
         square_pieces,
         bars_of({1000, 1000, 1000, 1000}),
         0,
         0,
         {0, 2, 4, 16, 18, 22, 23}},
        {"two lengths, square",
         square_pieces,
         bars_of({1000, 1000, 1500, 1500}),
         0,
         0,
         {7, 8, 10, 11, 12, 16, 18, 19, 22, 23}},
        // The straightened second attempt of a mitred demand runs the square
        // strategies as well.
        {"two lengths, mitred",
         mitred_pieces,
         bars_of({1000, 1000, 1500, 1500, 1500}),
         0,
         0,
         {7, 8, 10, 11, 12, 25, 16, 18, 19, 22, 23}},
        {"least cost, costs differ",
         square_pieces,
         priced,
         1,
         0,
         {7, 8, 10, 11, 12, 13, 14, 16, 18, 19, 22, 23}},
        {"greatest utility",
         square_pieces,
         bars_of({1000, 1000, 1000, 1000}),
         2,
         0,
         {0, 2, 4, 16, 17, 18, 22, 23}},
        {"garbage limit, square", square_pieces, bars_of({1000, 1000, 1000, 1000}), 0, 20, {0, 16}},
        {"garbage limit, mitred", mitred_pieces, bars_of({1000, 1000, 1500, 1500, 1500}), 0, 20, {7, 25, 16}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TVeltrum v;
        // The whole sequence, also where a plan reaches its bound early.
        v.stop_at_lower_bound = 0;
        v.set_BladeWidth(3);
        v.set_Width(40);
        v.set_OptimizationType(c.type);
        v.set_MaxGarbageWaste(c.garbage);
        load_bars(v, c.pieces, c.bars);
        bar_run_observer seen(v);
        v.Optimize();
        EXPECT_EQ(strategies_written(v), c.ran);
        seen.expect_valid(v);
        // Bars of square pieces are laid longest first.
        for (const bar_plan_bar& b : seen.bars)
        {
            bool square = true;
            std::vector<int32_t> lengths;
            for (const bar_plan_placement& p : b.placed)
            {
                const t_demand_piece& d = v.demand.items[static_cast<std::size_t>(p.piece)];
                square = square && d.angle_1 == 90 && d.angle_2 == 90;
                lengths.push_back(d.length);
            }
            if (square)
            {
                EXPECT_TRUE(std::is_sorted(lengths.rbegin(), lengths.rend()));
            }
        }
    }
}

TEST(BarStrategyDriver, ListPreparationDropsWhatCannotTakePart)
{
    TVeltrum v;
    // Ten identical bars for three pieces: three enter the list; the bar of 100
    // is shorter than every piece.
    std::vector<bar_stock_spec> bars =
        bars_of({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 100});
    load_bars(v, {{300}, {500}, {400}}, bars);
    t_demand_piece_list d = v.demand;
    sort_demand_by_length(d.items.data(), 0, d.count() - 1);
    t_repository_piece_list a, b, k, u;
    v.prepare_group_lists(v.repository, a, b, k, u, d);
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(b.count(), 3);
    EXPECT_EQ(k.count(), 0);
    EXPECT_EQ(d.items.front().length, 500); // longest first
    EXPECT_EQ(a.items.front().cost, 1000);  // cost is length unless ranked by cost

    // A piece longer than every bar leaves the demand and stays unplaced.
    TVeltrum w;
    load_bars(w, {{300}, {1500}}, bars_of({1000, 1000}));
    bar_run_observer seen(w);
    w.Optimize();
    seen.expect_valid(w, 1);
    EXPECT_EQ(seen.repository_of_piece[1], -1);
}

TEST(BarStrategyDriver, ManyMitredPiecesAreStillPlaced)
{
    // Beyond 30000 pieces there is no opening; mitred pieces used to reach
    // only the seeded pattern program with an empty pool and stayed unplaced.
    TVeltrum v;
    v.set_BladeWidth(2);
    std::vector<bar_piece_spec> pieces(30001, {290});
    pieces[0] = {290, 45, 135};
    load_bars(v, pieces, std::vector<bar_stock_spec>(10001, {1000}));
    t_demand_piece_list d = v.demand;
    sort_demand_by_length(d.items.data(), 0, d.count() - 1);
    t_repository_piece_list a, b, k, u;
    v.idle = 0;
    v.prepare_group_lists(v.repository, a, b, k, u, d);
    t_linear_solution s;
    s.num_stock = s.allocated_num_stock = v.repository.count();
    s.num_parts = s.allocated_num_parts = v.demand.count();
    s.clear();
    v.run_strategies(s, d, a, b, k, u);
    const bar_plan_report r = check_bar_plan(problem_of(v), plan_of(s));
    EXPECT_TRUE(r.ok()) << r.text();
    EXPECT_TRUE(r.unplaced_pieces.empty());
}

TEST(BarStrategyDriver, ReevaluationUnplacesWhatTheRealLayoutDrops)
{
    // Two pieces of 500 on a bar of 1000 with a kerf of 10: laid for real only
    // the first fits. The bar used to keep both, so a plan reported a piece as
    // cut that its bar could not hold.
    TVeltrum v;
    v.set_BladeWidth(10);
    load_bars(v, {{500}, {500}, {200}}, bars_of({1000, 1000}));
    t_linear_solution s;
    s.num_stock = s.allocated_num_stock = 2;
    s.num_parts = s.allocated_num_parts = 3;
    s.clear();
    t_utilized_bar bar;
    bar.length = 1000;
    bar.stock_index = 0;
    bar.num_utilized = 2;
    bar.pieces = {{0, 0, 0, 0}, {0, 0, 0, 1}};
    bar.utilized_part_length = 1000;
    t_utilized_bar other = bar;
    other.stock_index = 1;
    other.num_utilized = 1;
    other.pieces = {{0, 0, 0, 2}};
    other.utilized_part_length = 200;
    s.bars = {bar, other};
    s.repository_index_where_a_demand_piece_is_placed = {0, 0, 1};
    s.utilized_stocks = {0, 1};
    v.reevaluate_bars(s, v.demand);
    EXPECT_EQ(s.bars.front().num_utilized, 1);
    EXPECT_EQ(s.bars.front().utilized_part_length, 500);
    EXPECT_EQ(s.repository_index_where_a_demand_piece_is_placed, (std::vector<int32_t>{0, -1, 1}));
    EXPECT_EQ(s.utilized_part_length, 700);
    const bar_plan_report r = check_bar_plan(problem_of(v), plan_of(s));
    EXPECT_TRUE(r.ok()) << r.text();
    EXPECT_EQ(r.unplaced_pieces, (std::vector<int32_t>{1}));
}

TEST(BarStrategyDriver, AGroupStopsOnceItsPlanReachesALowerBound)
{
    // A plan that places every piece on the least stock any plan can use ends
    // the group's strategies; the plan is the one the full sequence keeps.
    struct Case
    {
        const char* what;
        std::vector<bar_piece_spec> pieces;
        std::vector<bar_stock_spec> bars;
        int blade;
        std::set<int> ran;
        std::size_t bars_cut;
    };
    const Case cases[] = {
        // 1000 + 1000 + 900 + 1100 = 4 bars of 1000 with nothing left.
        {"total length: the first plan fills four bars",
         {{500}, {500}, {300}, {700}, {400}, {600}, {250}, {750}},
         bars_of({1000, 1000, 1000, 1000, 1000, 1000}),
         0,
         {0},
         4},
        // Three pieces of 600 need three bars of 1000 though their length
        // fills two; the pattern program proves three.
        {"the pattern program's bound: one piece per bar",
         {{600}, {600}, {600}},
         bars_of({1000, 1000, 1000, 1000}),
         0,
         {0, 2, 4, 16},
         3},
        // With a kerf of 10: 4 x 240 + 3 kerfs = 990, and 490 + 10 + 490.
        {"kerf counted once per piece but the last",
         {{240}, {240}, {240}, {240}, {490}, {490}},
         bars_of({990, 990, 990}),
         10,
         {0},
         2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<bar_plan_bar>> plans;
        std::vector<std::set<int>> ran;
        for (const bool stop : {true, false})
        {
            TVeltrum v;
            v.stop_at_lower_bound = stop ? 1 : 0;
            v.set_BladeWidth(c.blade);
            load_bars(v, c.pieces, c.bars);
            bar_run_observer seen(v);
            v.Optimize();
            seen.expect_valid(v);
            EXPECT_EQ(seen.bars.size(), c.bars_cut);
            plans.push_back(seen.bars);
            ran.push_back(strategies_written(v));
        }
        EXPECT_EQ(ran[0], c.ran);
        EXPECT_GT(ran[1].size(), ran[0].size());
        expect_same_plans(plans[0], plans[1]);
    }
}
