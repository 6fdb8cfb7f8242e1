// Whole runs of strategy 0 on small problems, each plan checked by the
// independent sheet checker.

#include "test_problems.h"

#include <gtest/gtest.h>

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
} // namespace
