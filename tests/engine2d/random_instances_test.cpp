// Many small random problems, each plan checked by the independent checker:
// the decoder's joins, trims, grain and repetition paths meet in ways that a
// handful of hand-made cases do not reach.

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
} // namespace
