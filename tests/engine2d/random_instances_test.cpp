// Many small random problems, each plan checked by the independent checker:
// the decoder's joins, trims, grain and repetition paths meet in ways that a
// handful of hand-made cases do not reach.

#include "engine_plan_adapter.h"

#include <gtest/gtest.h>
#include <random>

namespace
{
test_problem random_problem(unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    test_problem p;
    p.seed = pick(0, 1000);
    p.kerf = pick(0, 2) == 0 ? 0 : pick(1, 6);
    p.break_width = pick(0, 3) == 0 ? pick(1, 30) : 0;
    p.break_length = pick(0, 3) == 0 ? pick(1, 30) : 0;
    p.waste_type = pick(0, 1);
    p.level = pick(0, 4) == 0 ? 2 : 1;
    const bool grain = pick(0, 3) == 0;
    const int stock_kinds = pick(1, 3);
    for (int s = 0; s < stock_kinds; s++)
    {
        test_stock st{pick(300, 1500), pick(300, 1200), pick(1, 3)};
        if (pick(0, 2) == 0)
        {
            st.trim_top = pick(0, 1) * pick(1, 20);
            st.trim_left = pick(0, 1) * pick(1, 20);
            st.trim_bottom = pick(0, 1) * pick(1, 20);
            st.trim_right = pick(0, 1) * pick(1, 20);
        }
        st.grain = grain ? pick(0, 2) : -1;
        st.priority = pick(0, 3) == 0 ? 1 : 0;
        p.stock.push_back(st);
    }
    if (pick(0, 3) == 0)
        p.maximal_cut_length = pick(400, 1600);
    const int part_kinds = pick(1, 6);
    for (int k = 0; k < part_kinds; k++)
    {
        test_part part{pick(20, 700), pick(20, 600), pick(1, 8), pick(0, 1), 0};
        if (grain)
        {
            part.rotation = -1;
            part.grain = pick(0, 2);
        }
        p.parts.push_back(part);
    }
    return p;
}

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
