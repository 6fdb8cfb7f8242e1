// Many small random problems, each plan checked by the independent checker:
// the decoder's joins, trims, grain and repetition paths meet in ways that a
// handful of hand-made cases do not reach; and problems of whole sizes 1 to 10,
// where pieces one unit across meet on a unit grid, through every strategy.

#include "test_problems.h"

#include <gtest/gtest.h>

namespace
{
TEST(random_instances, every_plan_passes_the_checker)
{
    for (unsigned seed = 1; seed <= 300; seed++)
    {
        const test_problem problem = random_problem(seed);
        captured_plan plan;
        const sheet_check::report report = run_and_check(problem, plan);
        ASSERT_TRUE(report.ok()) << "instance " << seed << "\n" << report.text();
        ASSERT_EQ(plan.done_calls, 1);
        int placed = 0;
        for (const sheet_check::sheet& s : plan.sheets)
            placed += static_cast<int>(s.pieces.size());
        ASSERT_EQ(placed, plan.placed) << "instance " << seed;
    }
}

class random_unit_instances : public ::testing::TestWithParam<int>
{
};

TEST_P(random_unit_instances, every_plan_passes_the_checker)
{
    const int strategy = GetParam();
    for (unsigned seed = 1; seed <= 100; seed++)
    {
        const test_problem problem = random_unit_problem(seed);
        captured_plan plan;
        const sheet_check::report report = run_and_check(problem, plan, strategy);
        ASSERT_TRUE(report.ok()) << "instance " << seed << "\n" << report.text();
        ASSERT_EQ(plan.done_calls, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(strategies, random_unit_instances, ::testing::Values(0, 1, 2));
} // namespace
