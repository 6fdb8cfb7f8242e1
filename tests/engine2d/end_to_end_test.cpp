// Whole runs of strategy 0 on small problems, and of every strategy on problems
// that test the user's rules, each plan checked by the independent sheet
// checker.

#include "engine2d/simplex_tableau.h"
#include "test_problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class end_to_end : public ::testing::TestWithParam<test_problem>
{
};

TEST_P(end_to_end, plan_passes_the_checker)
{
    const test_problem& problem = GetParam();
    captured_plan plan;
    const sheet_check::report report = run_and_check(problem, plan);
    EXPECT_EQ(plan.done_calls, 1);
    EXPECT_GT(plan.progress_calls, 0);
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_GT(plan.placed, 0);
    int placed = 0;
    for (const sheet_check::sheet& s : plan.sheets)
        placed += static_cast<int>(s.pieces.size());
    EXPECT_EQ(placed, plan.placed);
    int demanded = 0;
    for (const test_part& p : problem.parts)
        demanded += p.quantity;
    EXPECT_EQ(demanded - report.total_shortfall, plan.placed);
    int stock_units = 0;
    for (const test_stock& s : problem.stock)
        stock_units += s.quantity;
    EXPECT_LE(static_cast<int>(plan.sheets.size()), stock_units);
}

INSTANTIATE_TEST_SUITE_P(strategy_0, end_to_end, ::testing::ValuesIn(end_to_end_problems()), problem_name);

TEST(end_to_end_quality, exact_fit_places_everything_on_one_sheet)
{
    test_problem p;
    p.parts = {{250, 125, 16, 0, 0}};
    p.stock = {{1000, 500, 2}};
    captured_plan plan;
    const sheet_check::report report = run_and_check(p, plan);
    ASSERT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(plan.placed, 16);
    EXPECT_EQ(plan.sheets.size(), 1u);
}

TEST(end_to_end_quality, demand_that_fits_is_placed_completely)
{
    test_problem p;
    p.parts = {{400, 300, 3, 1, 0}, {250, 120, 5, 1, 0}, {150, 150, 4, 1, 0}};
    p.stock = {{1200, 800, 3}};
    p.kerf = 4;
    captured_plan plan;
    const sheet_check::report report = run_and_check(p, plan);
    ASSERT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(report.total_shortfall, 0);
}

TEST(end_to_end_quality, same_seed_gives_the_same_plan)
{
    test_problem p;
    p.parts = {{330, 210, 5, 1, 0}, {120, 95, 9, 1, 0}, {410, 80, 3, 1, 0}};
    p.stock = {{1000, 700, 3}};
    p.kerf = 3;
    p.level = 3;
    p.seed = 17;
    captured_plan first;
    captured_plan second;
    ASSERT_TRUE(run_and_check(p, first).ok());
    ASSERT_TRUE(run_and_check(p, second).ok());
    expect_same_plans(first, second);
}

TEST(end_to_end_stop, stop_from_progress_delivers_a_valid_partial_plan)
{
    test_problem p;
    p.parts = {{330, 210, 8, 1, 0}, {120, 95, 12, 1, 0}, {410, 80, 6, 1, 0}};
    p.stock = {{1000, 700, 5}};
    p.kerf = 3;
    for (int stop_at : {1, 2, 7})
    {
        captured_plan plan;
        plan.stop_after_progress_calls = stop_at;
        const sheet_check::report report = run_and_check(p, plan);
        EXPECT_EQ(plan.done_calls, 1);
        EXPECT_TRUE(report.ok()) << report.text();
        // Calls after the stop request only finish the search in hand.
        EXPECT_LE(plan.progress_calls, stop_at + 1);
    }
}

// 240 part types of one piece each on sheets of one size: the pattern program
// is a simplex of 240 rows over the hundred or more layouts of the heuristic
// runs, which needs hundreds of pivots, each updating some 10^5 entries.
test_problem many_part_types()
{
    test_problem p;
    for (int32_t i = 0; i < 240; i++)
        p.parts.push_back({100 + 3 * i, 50 + (37 * i) % 250, 1, 1, 0});
    p.stock = {{2000, 1200, 30}};
    return p;
}

// A stop asked for from the progress calls that the pattern program's simplex
// makes between its pivots ends the program before its next pivot, one asked
// for while its tableau is built (240 rows of some 600 entries: two calls, then
// one before the first pivot) ends it before any pivot, and one asked for
// while the heuristic runs are still searching skips the program; either way
// the run delivers the plan it had before the program, checked like any other.
TEST(end_to_end_stop, stop_in_or_before_the_pattern_program_takes_no_pivot_after_it)
{
    enum class phase
    {
        heuristic,
        build,
        simplex
    };
    struct stop_case
    {
        int strategy;
        phase where;
        int call; // the progress call that asks, counted in that phase
    };
    const stop_case cases[] = {{0, phase::heuristic, 3}, {0, phase::build, 1},     {0, phase::simplex, 1},
                               {0, phase::simplex, 5},   {1, phase::heuristic, 3}, {1, phase::build, 1},
                               {1, phase::simplex, 1},   {1, phase::simplex, 5}};
    const test_problem p = many_part_types();
    for (const stop_case& c : cases)
    {
        const bool in_simplex = c.where == phase::simplex;
        SCOPED_TRACE("strategy " + std::to_string(c.strategy) +
                     (in_simplex                ? ", simplex"
                      : c.where == phase::build ? ", build"
                                                : ", heuristic") +
                     " call " + std::to_string(c.call));
        // The build's second call is the one two before the first call after a pivot.
        int build_call = -1;
        if (c.where == phase::build)
        {
            captured_plan dry;
            const int64_t pivots_before = simplex_pivots_on_this_thread();
            dry.at_progress_call = [&](captured_plan& run)
            {
                if (build_call < 0 && simplex_pivots_on_this_thread() != pivots_before)
                {
                    build_call = run.progress_calls - 2;
                    run.engine->stop();
                }
            };
            run_and_check(p, dry, c.strategy);
            ASSERT_GT(build_call, 0);
        }
        captured_plan plan;
        const int64_t pivots_at_start = simplex_pivots_on_this_thread();
        int64_t pivots_seen = pivots_at_start;
        int64_t pivots_at_stop = -1;
        int calls = 0;
        // A call that finds pivots taken since the last one is a call from the simplex.
        plan.at_progress_call = [&](captured_plan& run)
        {
            const int64_t pivots = simplex_pivots_on_this_thread();
            const bool asks = c.where == phase::build ? run.progress_calls == build_call
                                                      : (pivots != pivots_seen) == in_simplex &&
                                                            pivots_at_stop < 0 && ++calls == c.call;
            if (asks)
            {
                run.engine->stop();
                pivots_at_stop = pivots;
            }
            pivots_seen = pivots;
        };
        pattern_step_recorder recorded;
        const sheet_check::report report = run_and_check(p, plan, c.strategy);
        ASSERT_GE(pivots_at_stop, 0) << "no progress call came from that phase";
        EXPECT_EQ(simplex_pivots_on_this_thread() - pivots_at_stop, 0);
        if (c.where == phase::build)
        {
            EXPECT_EQ(pivots_at_stop, pivots_at_start);
        }
        EXPECT_EQ(plan.done_calls, 1);
        EXPECT_TRUE(report.ok()) << report.text();
        EXPECT_GT(plan.placed, 0);
        EXPECT_EQ(recorded.steps, c.where == phase::heuristic ? 0 : 1);
        if (c.where != phase::heuristic)
        {
            EXPECT_TRUE(recorded.last.stopped);
            EXPECT_TRUE(recorded.last.heuristic_kept);
            EXPECT_EQ(plan.placed, recorded.last.heuristic_pieces);
            EXPECT_EQ(static_cast<int>(plan.sheets.size()), recorded.last.heuristic_sheets);
        }
    }
}

// What the user set holds in every strategy's plan; each problem is built so
// that the plan made without its rule breaks it. The checker judges the rule.
struct user_rule_case
{
    const char* what;
    test_problem problem;
    std::vector<int> strategies;
    int sheets_at_least;
};

std::vector<user_rule_case> user_rule_cases()
{
    std::vector<user_rule_case> cases;
    // Cuts of at most 1200 on a 2000 x 1000 sheet: across the width first.
    // (The staged strategy starts along the length and could place nothing.)
    test_problem longest;
    longest.parts = {{950, 480, 8, 0, 0}};
    longest.stock = {{2000, 1000, 4}};
    longest.maximal_cut_length = 1200;
    cases.push_back({"maximal cut length", longest, {0, 1}, 2});
    // Two pieces side by side would leave strips of 36 and 16 beside them,
    // wider than the kerf 4 and narrower than the breaks of 50.
    test_problem breaks;
    breaks.parts = {{480, 240, 4, 0, 0}};
    breaks.stock = {{1000, 500, 4}};
    breaks.kerf = 4;
    breaks.break_length = 50;
    breaks.break_width = 50;
    cases.push_back({"minimal breaks", breaks, {0, 2}, 4});
    // The large part needs the large sheet of priority 1; the small parts go on
    // the small sheets of priority 0.
    test_problem sizes;
    sizes.parts = {{1500, 800, 1, 1, 0}, {400, 400, 6, 1, 0}};
    sizes.stock = {{2000, 1000, 1, 0, 0, 0, 0, -1, 1}, {900, 450, 8, 0, 0, 0, 0, -1, 0}};
    cases.push_back({"choice between stock sizes", sizes, {0, 1, 2}, 4});
    // The smaller sheets of priority 1 would be filled better; the larger ones
    // of priority 0 come first all the same, also for what the cutting-pattern
    // step leaves.
    test_problem priorities;
    priorities.parts = {{310, 190, 9, 1, 0}, {170, 120, 11, 1, 0}};
    priorities.stock = {{700, 400, 20, 0, 0, 0, 0, -1, 1}, {1200, 600, 20, 0, 0, 0, 0, -1, 0}};
    cases.push_back({"stock priorities", priorities, {0, 1, 2}, 1});
    return cases;
}

TEST(end_to_end_user_rules, every_strategy_keeps_what_the_user_set)
{
    for (const user_rule_case& c : user_rule_cases())
        for (int strategy : c.strategies)
        {
            SCOPED_TRACE(std::string(c.what) + ", strategy " + std::to_string(strategy));
            captured_plan plan;
            const sheet_check::report report = run_and_check(c.problem, plan, strategy);
            EXPECT_TRUE(report.ok()) << report.text();
            EXPECT_EQ(report.total_shortfall, 0);
            EXPECT_GE(static_cast<int>(plan.sheets.size()), c.sheets_at_least);
        }
}
} // namespace
