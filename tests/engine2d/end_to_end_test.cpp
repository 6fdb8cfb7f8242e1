// Whole runs of strategy 0 on small problems, each plan checked by the
// independent sheet checker.

#include "engine_plan_adapter.h"

#include <cctype>
#include <gtest/gtest.h>

namespace
{
std::vector<test_problem> problems()
{
    std::vector<test_problem> list;
    {
        test_problem p;
        p.name = "one part one sheet";
        p.parts = {{300, 200, 1, 1, 0}};
        p.stock = {{1000, 500, 1}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "identical pieces fill a sheet exactly";
        p.parts = {{250, 125, 16, 0, 0}};
        p.stock = {{1000, 500, 2}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "mixed sizes with rotation";
        p.parts = {{400, 300, 3, 1, 0}, {250, 120, 5, 1, 0}, {90, 600, 2, 1, 0}, {150, 150, 4, 1, 0}};
        p.stock = {{1200, 800, 3}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "mixed sizes without rotation";
        p.parts = {{400, 300, 3, 0, 0}, {250, 120, 5, 0, 0}, {90, 600, 2, 0, 0}, {150, 150, 4, 0, 0}};
        p.stock = {{1200, 800, 3}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "kerf between pieces";
        p.parts = {{300, 200, 6, 1, 0}, {180, 95, 7, 1, 0}};
        p.stock = {{1000, 600, 3}};
        p.kerf = 4;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "trims on all sides with kerf and breaks";
        p.parts = {{300, 200, 5, 1, 0}, {120, 80, 6, 1, 0}};
        p.stock = {{1000, 600, 3, 10, 10, 10, 10}};
        p.kerf = 4;
        p.break_width = 20;
        p.break_length = 20;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "trims only at the near sides";
        p.parts = {{310, 190, 4, 1, 0}, {140, 60, 5, 0, 0}};
        p.stock = {{900, 700, 2, 15, 25, 0, 0}};
        p.kerf = 3;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "grain on sheet and parts";
        // Grain 1 runs with the sheet, 2 across it (always turned), 0 free.
        p.parts = {{400, 150, 3, -1, 1}, {300, 120, 3, -1, 2}, {200, 200, 2, -1, 0}, {350, 90, 2, -1, 0}};
        p.stock = {{1000, 800, 3, 0, 0, 0, 0, 1}};
        p.kerf = 2;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "one pattern repeated for parts loaded turned and free";
        // Across the grain (loaded turned) and without grain: one pattern, repeated on the
        // identical second sheet for the other part, whose rotated flag must be its own.
        p.parts = {{500, 1000, 1, -1, 2}, {1000, 500, 1, -1, 0}};
        p.stock = {{1000, 500, 2, 0, 0, 0, 0, 1}};
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "several stock sizes";
        p.parts = {{500, 400, 2, 1, 0}, {220, 180, 8, 1, 0}, {700, 100, 3, 1, 0}};
        p.stock = {{800, 600, 2}, {1500, 900, 1}, {600, 500, 2}};
        p.kerf = 3;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "maximal cut length";
        p.parts = {{200, 150, 10, 1, 0}, {90, 70, 10, 1, 0}};
        p.stock = {{1000, 800, 3}};
        p.kerf = 2;
        p.maximal_cut_length = 900;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "stock priorities";
        p.parts = {{300, 300, 4, 1, 0}, {150, 100, 6, 1, 0}};
        p.stock = {{700, 700, 2, 0, 0, 0, 0, -1, 1}, {650, 650, 2, 0, 0, 0, 0, -1, 0}};
        p.kerf = 5;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "parts too large for any sheet and not enough stock";
        p.parts = {{1200, 100, 1, 0, 0}, {400, 300, 7, 1, 0}};
        p.stock = {{1000, 600, 1}};
        p.kerf = 4;
        list.push_back(p);
    }
    {
        test_problem p;
        p.name = "higher level with a long run";
        p.parts = {{330, 210, 5, 1, 0}, {120, 95, 9, 1, 0}, {410, 80, 3, 1, 0}};
        p.stock = {{1000, 700, 3}};
        p.kerf = 3;
        p.level = 6;
        p.waste_type = 1;
        list.push_back(p);
    }
    return list;
}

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

std::string problem_name(const ::testing::TestParamInfo<test_problem>& info)
{
    std::string name;
    for (char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(strategy_0, end_to_end, ::testing::ValuesIn(problems()), problem_name);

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
    ASSERT_EQ(first.layouts.size(), second.layouts.size());
    for (size_t i = 0; i < first.layouts.size(); i++)
    {
        EXPECT_TRUE(first.layouts[i].equals(second.layouts[i])) << "sheet " << i;
        for (int j = 0; j < first.layouts[i].num_pieces; j++)
            EXPECT_EQ(first.layouts[i].pieces[j].demand_index, second.layouts[i].pieces[j].demand_index);
    }
    EXPECT_EQ(first.progress_calls, second.progress_calls);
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
