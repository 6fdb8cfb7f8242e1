/*
 * Hands hand-written plans for one small problem of two bars and three pieces to check_bar_plan
 * and compares the number of faults and the unplaced piece indices, which are reported apart from
 * the faults.
 */
#include "../support/bar_plan_checker.h"

#include <gtest/gtest.h>

TEST(BarPlanChecker, FindsEveryKindOfFault)
{
    bar_plan_problem problem;
    problem.bar_lengths = {1000, 1000};
    problem.pieces = {{600, 90, 45}, {400, 135, 90}, {300, 90, 90}};
    problem.blade_width = 4;
    problem.profile_width = 50;
    struct Case
    {
        const char* what;
        std::vector<bar_plan_bar> bars;
        std::size_t faults;
        std::vector<int32_t> unplaced;
    };
    const Case cases[] = {
        {"a sound plan", {{0, {{0}, {1}}, -1}, {1, {{2}}, 300}}, 0, {}},
        // 600 + 400 + 4 fits only because the 45 and 135 ends share up to 50.
        {"nested ends share length", {{0, {{0}, {1}}, 954}}, 0, {2}},
        {"the same ends not nesting do not fit", {{0, {{0}, {1, true}}, -1}}, 1, {2}},
        {"a piece cut twice", {{0, {{2}}, -1}, {1, {{2}}, -1}}, 1, {0, 1}},
        {"a stock bar used twice", {{0, {{0}}, -1}, {0, {{2}}, -1}}, 1, {1}},
        {"no such piece or bar", {{0, {{7}}, -1}, {5, {}, -1}}, 2, {0, 1, 2}},
        {"used length shorter than the pieces", {{0, {{2}}, 200}}, 1, {0, 1}},
    };
    for (const Case& c : cases)
    {
        const bar_plan_report report = check_bar_plan(problem, c.bars);
        EXPECT_EQ(report.faults.size(), c.faults) << c.what << "\n" << report.text();
        EXPECT_EQ(report.unplaced_pieces, c.unplaced) << c.what;
    }

    // Set only after the table has run, because its first three rows put two pieces on one bar and
    // would break a limit of one.
    problem.max_pieces_per_bar = 1;
    problem.max_garbage_waste = 5;
    problem.min_reused_waste = 100;
    // Remainder 1000 - 604 - 4 = 392 is reusable; 1000 - 950 - 4 = 46 lies between the limits.
    EXPECT_TRUE(check_bar_plan(problem, {{0, {{2}}, 604}}).ok());
    // Piece 2 is only 300 long, but a used length above the pieces' sum is accepted, so the one
    // fault comes from the remainder of 46, above 5 and below 100.
    EXPECT_EQ(check_bar_plan(problem, {{0, {{2}}, 950}}).faults.size(), 1u);
    EXPECT_EQ(check_bar_plan(problem, {{0, {{0}, {1}}, -1}}).faults.size(), 1u);
}
