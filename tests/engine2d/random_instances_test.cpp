// Many small random problems, each plan checked by the independent checker:
// the decoder's joins, trims, grain and repetition paths meet in ways that a
// handful of hand-made cases do not reach; problems of whole sizes 1 to 10,
// where pieces one unit across meet on a unit grid, through every strategy;
// and problems on sheets trimmed on most sides with every part free to turn,
// where a piece often fits the room between the trims one way only, through
// every strategy.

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

// Seeds 1 to count of the generator, each plan through the checker.
void expect_sound_plans(test_problem (*generate)(unsigned), unsigned count, int strategy)
{
    for (unsigned seed = 1; seed <= count; seed++)
    {
        const test_problem problem = generate(seed);
        captured_plan plan;
        const sheet_check::report report = run_and_check(problem, plan, strategy);
        ASSERT_TRUE(report.ok()) << "instance " << seed << "\n" << report.text();
        ASSERT_EQ(plan.done_calls, 1);
    }
}

class random_unit_instances : public ::testing::TestWithParam<int>
{
};

TEST_P(random_unit_instances, every_plan_passes_the_checker)
{
    expect_sound_plans(random_unit_problem, 100, GetParam());
}

INSTANTIATE_TEST_SUITE_P(strategies, random_unit_instances, ::testing::Values(0, 1, 2));

class random_trimmed_instances : public ::testing::TestWithParam<int>
{
};

TEST_P(random_trimmed_instances, every_plan_passes_the_checker)
{
    expect_sound_plans(random_trimmed_problem, 200, GetParam());
}

INSTANTIATE_TEST_SUITE_P(strategies, random_trimmed_instances, ::testing::Values(0, 1, 2));
} // namespace
