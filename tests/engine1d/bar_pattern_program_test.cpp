#include "engine1d/bar_pattern_program.h"

#include "bar_run_fixture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{

// A component inside a run (idle lowered) holding the problem, and the lists
// ordered as the strategy driver hands them over: demand longest first,
// stock shortest first.
struct Program
{
    TVeltrum v;
    t_demand_piece_list d;
    t_repository_piece_list a;
    t_linear_solution s;

    Program(const std::vector<bar_piece_spec>& pieces, const std::vector<bar_stock_spec>& bars,
            int32_t blade = 0)
    {
        load_bars(v, pieces, bars);
        v.set_BladeWidth(blade);
        v.idle = 0;
        d = v.demand;
        a = v.repository;
        if (d.count() > 1)
            sort_demand_by_group_and_length(d.items.data(), 0, d.count() - 1);
        if (a.count() > 1)
            sort_repository_by_group_and_length(a.items.data(), 0, a.count() - 1, v.tolerance);
        s.num_stock = s.allocated_num_stock = a.count();
        s.num_parts = s.allocated_num_parts = d.count();
        s.clear();
    }

    void solve()
    {
        solve_bar_patterns_lp(s, d, a, v.BladeWidth, v.OptimizationLevel, v.MaxGarbageWaste, v.MinReusedWaste,
                              v);
    }

    // The checker's verdict, with the used length read back from each bar's
    // waste, and the solution's totals and maps agreeing with its bars.
    bar_plan_report check() const
    {
        const bar_plan_report r = check_bar_plan(problem_of(v), plan_of(s, v.BladeWidth, true));
        int32_t part_length = 0, stock_length = 0;
        double waste = 0;
        for (const t_utilized_bar& b : s.bars)
        {
            part_length += b.utilized_part_length;
            stock_length += b.length;
            waste += b.waste;
            int32_t sum = 0;
            for (const t_bar_piece_slot& slot : b.pieces)
            {
                sum += v.demand.items[slot.demand_index].length;
                EXPECT_EQ(s.repository_index_where_a_demand_piece_is_placed[slot.demand_index],
                          b.stock_index);
            }
            EXPECT_EQ(b.utilized_part_length, sum);
            EXPECT_EQ(b.num_utilized, static_cast<int32_t>(b.pieces.size()));
        }
        EXPECT_EQ(s.utilized_part_length, part_length);
        EXPECT_EQ(s.utilized_stock_length, stock_length);
        EXPECT_NEAR(s.waste, waste, 1e-6);
        return r;
    }
};

std::vector<bar_piece_spec> copies(int n, bar_piece_spec piece)
{
    return std::vector<bar_piece_spec>(static_cast<std::size_t>(n), piece);
}

std::vector<bar_stock_spec> bars_of(int n, bar_stock_spec bar)
{
    return std::vector<bar_stock_spec>(static_cast<std::size_t>(n), bar);
}

template <typename T> std::vector<T> joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(BarPatternProgram, CutsPatternsIntoBars)
{
    // 3 x 1000 and 2 x 700 with kerf 5 on bars of 2500: 1000 + 700 + 700 and
    // 1000 + 1000, the latter leaving 490 after its closing cut.
    Program p(joined(copies(3, {1000}), copies(2, {700})), bars_of(10, {2500, 2500}), 5);
    p.solve();
    EXPECT_TRUE(p.check().ok()) << p.check().text();
    ASSERT_EQ(p.s.bars.size(), 2u);
    std::vector<int32_t> wastes;
    for (const t_utilized_bar& b : p.s.bars)
    {
        wastes.push_back(static_cast<int32_t>(b.waste));
        EXPECT_EQ(b.last_blade_thick, 5);
        EXPECT_EQ(b.length, 2500);
        EXPECT_EQ(b.waste_without_blade, b.length - b.utilized_part_length);
    }
    std::sort(wastes.begin(), wastes.end());
    EXPECT_EQ(wastes, (std::vector<int32_t>{85, 490}));
    EXPECT_EQ(p.s.num_wastes, 2);

    // Pieces that fill a bar exactly leave no waste and no closing cut.
    Program exact(copies(2, {1000}), bars_of(2, {2005}), 5);
    exact.solve();
    ASSERT_EQ(exact.s.bars.size(), 1u);
    EXPECT_EQ(exact.s.bars.front().waste, 0);
    EXPECT_EQ(exact.s.bars.front().last_blade_thick, 0);
    EXPECT_EQ(exact.s.num_wastes, 0);
    EXPECT_TRUE(exact.check().ok());

    // A piece longer than every bar is in no pattern: the leftover stage's
    // first fit places the others and that one stays unplaced.
    Program too_long(joined(copies(1, {3000}), copies(2, {1000})), bars_of(3, {2500}), 5);
    too_long.solve();
    const bar_plan_report r = too_long.check();
    EXPECT_TRUE(r.ok()) << r.text();
    EXPECT_EQ(r.unplaced_pieces, (std::vector<int32_t>{0}));

    // Stock that runs out: one short bar, then longer ones.
    Program scarce(copies(6, {1000}), joined(bars_of(1, {2000}), bars_of(5, {3000})), 0);
    scarce.solve();
    EXPECT_TRUE(scarce.check().ok()) << scarce.check().text();
    EXPECT_TRUE(scarce.check().unplaced_pieces.empty());

    // No demand: nothing at all.
    Program none({}, bars_of(2, {1000}), 0);
    none.solve();
    EXPECT_TRUE(none.s.bars.empty());
}

TEST(BarPatternProgram, LargeProblemsComeCloseToTheBound)
{
    // Gilmore and Gomory's classic: 1313 pieces on bars of 100, whose program
    // optimum is 452.25 bars (453 whole bars are known to suffice).
    std::vector<bar_piece_spec> pieces;
    for (auto [length, count] : {std::pair{45, 97}, {36, 610}, {31, 395}, {14, 211}})
        pieces = joined(pieces, copies(count, {length}));
    struct Case
    {
        const char* what;
        int32_t garbage;
        int32_t reuse;
        std::size_t most_bars;
    };
    for (const Case& c : {Case{"no waste limits", 0, 0, 460}, Case{"a garbage limit", 99, 0, 460}})
    {
        Program p(pieces, bars_of(600, {100}), 0);
        p.v.set_MaxGarbageWaste(c.garbage);
        p.v.set_MinReusedWaste(c.reuse);
        p.solve();
        const bar_plan_report r = p.check();
        EXPECT_TRUE(r.ok()) << c.what << "\n" << r.text();
        EXPECT_TRUE(r.unplaced_pieces.empty()) << c.what;
        EXPECT_GE(p.s.bars.size(), 453u) << c.what;
        EXPECT_LE(p.s.bars.size(), c.most_bars) << c.what;

        // The same input gives the same bars.
        Program again(pieces, bars_of(600, {100}), 0);
        again.v.set_MaxGarbageWaste(c.garbage);
        again.v.set_MinReusedWaste(c.reuse);
        again.solve();
        const auto slots = [](const t_linear_solution& s)
        {
            std::vector<std::vector<int32_t>> all;
            for (const t_utilized_bar& b : s.bars)
            {
                all.emplace_back(1, b.stock_index);
                for (const t_bar_piece_slot& slot : b.pieces)
                    all.back().push_back(slot.demand_index);
            }
            return all;
        };
        EXPECT_EQ(slots(again.s), slots(p.s)) << c.what;
    }
}

TEST(BarPatternProgram, StopEndsThePassesAndKeepsWhatIsCut)
{
    std::vector<bar_piece_spec> pieces;
    for (auto [length, count] : {std::pair{45, 97}, {36, 610}, {31, 395}, {14, 211}})
        pieces = joined(pieces, copies(count, {length}));
    struct Asked
    {
        TVeltrum* v;
        int calls = 0;
        int stop_at;
    };
    for (int stop_at : {1, 2, 3})
    {
        Program p(pieces, bars_of(600, {100}), 0);
        Asked asked{&p.v, 0, stop_at};
        p.v.on_progress = {[](void* data)
                           {
                               Asked& a = *static_cast<Asked*>(data);
                               if (++a.calls == a.stop_at)
                                   a.v->Stop();
                           },
                           &asked};
        p.solve();
        // The program asks between its units of work and, once stopped, at
        // most once more before it ends.
        EXPECT_GE(asked.calls, stop_at);
        EXPECT_LE(asked.calls, stop_at + 1);
        const bar_plan_report r = p.check();
        EXPECT_TRUE(r.ok()) << r.text();
    }
}

TEST(BarPatternProgram, StopInTheMasterProgramComesBetweenTwoPivots)
{
    // 200 lengths, two pieces of each: the master program is a simplex of 200
    // rows whose pivots update some 10^5 entries each; it asks for a stop
    // between them through the progress callback. Stopped at its first or
    // fifth question, it takes no further pivot and the plan is whole.
    std::vector<bar_piece_spec> pieces;
    for (int32_t i = 0; i < 200; i++)
        pieces = joined(pieces, copies(2, {300 + 7 * i}));
    for (int stop_at : {1, 5})
    {
        SCOPED_TRACE("stop at call " + std::to_string(stop_at) + " in the simplex");
        Program p(pieces, bars_of(200, {6000}), 3);
        struct Asked
        {
            TVeltrum* v;
            int stop_at;
            int calls = 0;
            int64_t pivots_seen = simplex_pivots_on_this_thread();
            int64_t pivots_at_stop = -1;
        };
        Asked asked{&p.v, stop_at};
        // A call that finds pivots taken since the last one is a call from the simplex.
        p.v.on_progress = {[](void* data)
                           {
                               Asked& a = *static_cast<Asked*>(data);
                               const int64_t pivots = simplex_pivots_on_this_thread();
                               if (pivots != a.pivots_seen && a.pivots_at_stop < 0 && ++a.calls == a.stop_at)
                               {
                                   a.v->Stop();
                                   a.pivots_at_stop = pivots;
                               }
                               a.pivots_seen = pivots;
                           },
                           &asked};
        p.solve();
        ASSERT_GE(asked.pivots_at_stop, 0) << "no progress call came from the simplex";
        EXPECT_EQ(simplex_pivots_on_this_thread(), asked.pivots_at_stop);
        const bar_plan_report r = p.check();
        EXPECT_TRUE(r.ok()) << r.text();
    }
}

TEST(BarPatternProgram, StopInTheSeededMasterProgramComesBeforeItEnds)
{
    // The bars of an unseeded solve of 200 lengths, two pieces of each, seed
    // one master solve of 200 rows, which asks for a stop through the progress
    // callback while its tableau is built and between its pivots. Stopped at
    // its first question, it takes no further pivot, fewer than the whole
    // solve takes, and the leftover stage makes the plan whole.
    std::vector<bar_piece_spec> pieces;
    for (int32_t i = 0; i < 200; i++)
        pieces = joined(pieces, copies(2, {300 + 7 * i}));
    Program first(pieces, bars_of(200, {6000}), 3);
    first.solve();
    ASSERT_GT(first.s.bars.size(), 50u);
    const auto seeded = [&](Program& p)
    {
        t_utilized_bar_list seeds = first.s.bars;
        solve_bar_patterns_lp_seeded(p.s, p.d, p.a, p.v.BladeWidth, p.v.OptimizationLevel,
                                     p.v.MaxGarbageWaste, p.v.MinReusedWaste, p.v, seeds);
    };
    Program whole(pieces, bars_of(200, {6000}), 3);
    const int64_t start = simplex_pivots_on_this_thread();
    seeded(whole);
    const int64_t whole_pivots = simplex_pivots_on_this_thread() - start;
    ASSERT_GT(whole_pivots, 0);

    Program p(pieces, bars_of(200, {6000}), 3);
    struct Asked
    {
        TVeltrum* v;
        int64_t pivots_at_stop = -1;
    };
    Asked asked{&p.v};
    p.v.on_progress = {[](void* data)
                       {
                           Asked& a = *static_cast<Asked*>(data);
                           if (a.pivots_at_stop >= 0)
                               return;
                           a.v->Stop();
                           a.pivots_at_stop = simplex_pivots_on_this_thread();
                       },
                       &asked};
    const int64_t before = simplex_pivots_on_this_thread();
    seeded(p);
    ASSERT_GE(asked.pivots_at_stop, 0) << "no progress call came while the program ran";
    EXPECT_LT(asked.pivots_at_stop - before, whole_pivots);
    EXPECT_EQ(simplex_pivots_on_this_thread(), asked.pivots_at_stop);
    const bar_plan_report r = p.check();
    EXPECT_TRUE(r.ok()) << r.text();
}

TEST(BarPatternProgram, SeedBarsKeepTheirLayout)
{
    // Mitred pieces laid by the bar-by-bar filler become the seed patterns; the
    // bars cut from them hold pieces of the same kind in every slot.
    const std::vector<bar_piece_spec> pieces =
        joined(joined(copies(5, {1000, 90, 45}), copies(4, {800, 135, 90})), copies(3, {600, 45, 45}));
    Program p(pieces, joined(bars_of(6, {3000}), bars_of(4, {2400})), 4);
    p.v.set_Width(60);
    t_linear_solution seeds_solution = p.s;
    p.v.fill_bar_by_bar(seeds_solution, p.d, p.a, 1000000000);
    ASSERT_FALSE(seeds_solution.bars.empty());
    const t_utilized_bar_list seeds_copy = seeds_solution.bars;
    t_utilized_bar_list seeds = seeds_solution.bars;

    solve_bar_patterns_lp_seeded(p.s, p.d, p.a, p.v.BladeWidth, p.v.OptimizationLevel, p.v.MaxGarbageWaste,
                                 p.v.MinReusedWaste, p.v, seeds);
    EXPECT_TRUE(seeds.empty());
    const bar_plan_report r = check_bar_plan(problem_of(p.v), plan_of(p.s));
    EXPECT_TRUE(r.ok()) << r.text();
    EXPECT_TRUE(r.unplaced_pieces.empty());
    // Every bar cut from a seed repeats one seed's kinds and turns slot by slot.
    const auto kinds = [&](const t_utilized_bar& b)
    {
        std::vector<std::tuple<int32_t, double, double, int, int, int>> k;
        for (const t_bar_piece_slot& slot : b.pieces)
        {
            const t_demand_piece& piece = p.v.demand.items[slot.demand_index];
            k.emplace_back(piece.length, piece.angle_1, piece.angle_2, slot.rotated_ox, slot.rotated_oy,
                           slot.rotated_oz);
        }
        return k;
    };
    for (const t_utilized_bar& b : p.s.bars)
    {
        const bool from_seed =
            std::any_of(seeds_copy.begin(), seeds_copy.end(),
                        [&](const t_utilized_bar& seed) { return kinds(seed) == kinds(b); });
        EXPECT_TRUE(from_seed) << "bar " << b.number;
    }

    // Without seeds nothing is cut and no leftover stage runs.
    Program empty(pieces, bars_of(6, {3000}), 4);
    t_utilized_bar_list no_seeds;
    solve_bar_patterns_lp_seeded(empty.s, empty.d, empty.a, 4, 1, 0, 0, empty.v, no_seeds);
    EXPECT_TRUE(empty.s.bars.empty());
}

TEST(BarPatternProgram, IdenticalPiecesFormOneType)
{
    // Ordered by length alone, mitred and square pieces of one length
    // interleave; gathered, they make three types instead of five.
    t_demand_piece_list d;
    const double angles[] = {45, 90, 45, 90, 90};
    const int32_t lengths[] = {500, 500, 500, 300, 500};
    for (int32_t i = 0; i < 5; i++)
    {
        t_demand_piece p;
        p.index = i;
        p.length = lengths[i];
        p.angle_1 = angles[i];
        d.items.push_back(p);
    }
    const t_demand_piece_list gathered = kinds_together(d);
    std::vector<int32_t> order;
    for (const t_demand_piece& p : gathered.items)
        order.push_back(p.index);
    EXPECT_EQ(order, (std::vector<int32_t>{0, 2, 1, 4, 3}));
    std::vector<t_demand_piece_type> types;
    std::vector<int32_t> map;
    gathered.group_identical(types, map);
    EXPECT_EQ(types.size(), 3u);
}

TEST(BarPatternProgram, ProgramsPastTheTableCapGoToTheLeftoverStage)
{
    // 1200 lengths, each its own type: the master program's tableau would
    // hold 1200 x (1200 + 2400) entries and every pricing round would solve
    // it again. It is not built; the bar-by-bar leftover stage places all.
    std::vector<bar_piece_spec> pieces;
    for (int32_t i = 0; i < 1200; i++)
        pieces.push_back({1000 + i});
    Program p(pieces, bars_of(600, {5000}), 0);
    p.v.set_MaxGarbageWaste(4000);
    p.solve();
    const bar_plan_report r = p.check();
    EXPECT_TRUE(r.ok()) << r.text();
    EXPECT_TRUE(r.unplaced_pieces.empty());
}
