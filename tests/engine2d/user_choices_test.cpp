// Whole runs on what the user set beside the sizes: the order of the stock
// priorities, each part row's own rotation permission, and a stop that ends a
// run at a high optimisation level while its first population is still built.

#include "test_problems.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{

// Whether a sheet of some priority is cut while a sheet of a higher priority
// (a lower value) stays unused.
bool passes_over_a_priority(const test_problem& problem, const captured_plan& plan)
{
    std::vector<int32_t> priority_of_record;
    for (const test_stock& s : problem.stock)
        priority_of_record.insert(priority_of_record.end(), static_cast<size_t>(s.quantity), s.priority);
    std::vector<bool> used(priority_of_record.size(), false);
    for (const t_sheet_layout& layout : plan.layouts)
        used.at(static_cast<size_t>(layout.index_repository)) = true;
    for (size_t cut = 0; cut < used.size(); cut++)
        for (size_t spared = 0; spared < used.size(); spared++)
            if (used[cut] && !used[spared] && priority_of_record[spared] < priority_of_record[cut])
                return true;
    return false;
}

// Small jobs beside sheets of a lower priority that they would fill better:
// no sheet of a lower priority is cut while one of a higher priority stays
// unused, in whatever order the stock rows come, whether the heuristic plan,
// the pattern plan or the fill of what the pattern plan left is kept.
TEST(user_choices, no_lower_priority_sheet_is_cut_while_a_higher_priority_one_stays_unused)
{
    const std::vector<test_part> two_sizes = {{700, 300, 2, 1, 0}, {400, 350, 3, 1, 0}};
    const std::vector<test_problem> problems = {
        {"exact fit of the second priority",
         two_sizes,
         {{1000, 1000, 20, 0, 0, 0, 0, -1, 0}, {600, 600, 2, 0, 0, 0, 0, -1, 1}}},
        {"second priority listed first",
         two_sizes,
         {{1200, 600, 6, 0, 0, 0, 0, -1, 1}, {1000, 1000, 20, 0, 0, 0, 0, -1, 0}}},
        {"three priorities",
         two_sizes,
         {{300, 1200, 3, 0, 0, 0, 0, -1, 2},
          {1000, 500, 6, 0, 0, 0, 0, -1, 1},
          {1000, 1000, 20, 0, 0, 0, 0, -1, 0}}},
        {"every sheet of the first priority needed, and one more",
         {{372, 179, 5, 1, 0}, {96, 267, 8, 1, 0}, {464, 181, 2, 1, 0}, {465, 100, 5, 1, 0}},
         {{959, 1113, 3, 0, 0, 0, 0, -1, 1}, {307, 1065, 3, 0, 0, 0, 0, -1, 0}},
         4},
    };
    for (const test_problem& p : problems)
        for (int strategy : {0, 1, 2})
        {
            SCOPED_TRACE(p.name + ", strategy " + std::to_string(strategy));
            captured_plan plan;
            const sheet_check::report report = run_and_check(p, plan, strategy);
            ASSERT_TRUE(report.ok()) << report.text();
            EXPECT_EQ(report.total_shortfall, 0);
            EXPECT_FALSE(passes_over_a_priority(p, plan));
        }
}

// The first row follows its grain; the rows after it say themselves whether
// they may turn, and that holds on sheets of every grain.
TEST(user_choices, each_part_row_keeps_its_own_rotation_permission)
{
    // Row 1 may not turn, though turned its pieces would fill the sheets better.
    const std::vector<test_part> parts = {{300, 200, 2, -1, 1}, {480, 90, 4, 0, 0}, {350, 120, 2, 1, 0}};
    for (int grain : {1, 2, 0, -1})
        for (int strategy : {0, 1, 2})
        {
            SCOPED_TRACE("sheet grain " + std::to_string(grain) + ", strategy " + std::to_string(strategy));
            test_problem p;
            p.parts = parts;
            p.stock = {{500, 1000, 3, 0, 0, 0, 0, grain}};
            p.kerf = 2;
            captured_plan plan;
            const sheet_check::report report = run_and_check(p, plan, strategy);
            EXPECT_TRUE(report.ok()) << report.text();
            EXPECT_EQ(report.total_shortfall, 0);
            for (const t_sheet_layout& layout : plan.layouts)
                for (int j = 0; j < layout.num_pieces; j++)
                {
                    const t_layout_piece& piece = layout.pieces[j];
                    if (plan.demand_part_of_record[piece.demand_index] == 1)
                    {
                        EXPECT_EQ(piece.bottom_x - piece.top_x, 480);
                    }
                }
        }
}

// A level of 10000 builds 40000 candidates in each search of the long run.
// The caller hears from the engine while they are built, so a stop asked for
// at the first progress call of the long run, or from another thread once the
// long run has begun, ends the run with a plan at that call.
test_problem high_level_problem()
{
    test_problem p;
    p.parts = {{330, 210, 12, 1, 0}, {120, 95, 8, 1, 0}};
    p.stock = {{1000, 700, 4}};
    p.kerf = 3;
    p.level = 10000;
    return p;
}

// The progress calls of the restarts, which run at level 1 whatever the
// level: the whole run at level 5, which has no long run.
int calls_before_the_long_run(test_problem p, int strategy)
{
    p.level = 5;
    captured_plan plan;
    EXPECT_TRUE(run_and_check(p, plan, strategy).ok());
    return plan.progress_calls;
}

TEST(user_choices, stop_at_a_high_level_ends_the_run_at_the_call_that_asks_for_it)
{
    for (int strategy : {0, 1, 2})
    {
        SCOPED_TRACE("strategy " + std::to_string(strategy));
        const test_problem p = high_level_problem();
        captured_plan plan;
        plan.stop_after_progress_calls = calls_before_the_long_run(p, strategy) + 1;
        const sheet_check::report report = run_and_check(p, plan, strategy);
        EXPECT_EQ(plan.done_calls, 1);
        EXPECT_TRUE(report.ok()) << report.text();
        EXPECT_GT(plan.placed, 0);
        EXPECT_EQ(plan.progress_calls, plan.stop_after_progress_calls);
    }
}

// Progress comes in proportion to the work: one piece at level 10000 is five
// restarts and a long run, each a search that its stagnation limit ends at
// its second hook call, but the long run builds 40000 candidates.
TEST(user_choices, progress_is_reported_while_a_large_population_is_built)
{
    for (int strategy : {0, 1, 2})
    {
        SCOPED_TRACE("strategy " + std::to_string(strategy));
        test_problem p;
        p.parts = {{300, 200, 1, 1, 0}};
        p.stock = {{1000, 500, 1}};
        p.level = 10000;
        captured_plan plan;
        ASSERT_TRUE(run_and_check(p, plan, strategy).ok());
        EXPECT_GT(plan.progress_calls, calls_before_the_long_run(p, strategy) + 2);
    }
}

struct threaded_stop
{
    std::mutex mutex;
    std::condition_variable called;
    int calls = 0;
    std::atomic<bool> stop_requested{false};
    int calls_after_request = 0;
    t_rectangular_engine* engine = nullptr;
};

void on_threaded_progress(void* data)
{
    auto& s = *static_cast<threaded_stop*>(data);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.calls++;
    }
    s.called.notify_one();
    if (s.stop_requested.load())
    {
        s.calls_after_request++;
        s.engine->stop();
    }
}

TEST(user_choices, stop_from_another_thread_is_honoured_at_the_next_progress_call)
{
    const test_problem p = high_level_problem();
    const int long_run_begins = calls_before_the_long_run(p, 0) + 1;
    captured_plan plan;
    t_rectangular_engine engine;
    load_problem(engine, p, plan);
    threaded_stop s;
    s.engine = &engine;
    engine.progress_callback = {on_threaded_progress, &s};
    std::thread run([&] { engine.run_strategy_0(); });
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        s.called.wait(lock, [&] { return s.calls >= long_run_begins; });
    }
    s.stop_requested.store(true);
    run.join();
    EXPECT_EQ(plan.done_calls, 1);
    EXPECT_EQ(s.calls_after_request, 1);
}

} // namespace
