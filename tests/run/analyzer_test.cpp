// The controller object, its run flags and stopping a run from another thread.

#include "run_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace
{

TEST(analyzer, a_new_controller_is_idle_with_an_empty_summary)
{
    t_analyzer a;
    EXPECT_TRUE(a.is_idle());
    EXPECT_FALSE(a.is_stop_requested());
    EXPECT_STREQ(a.get_version_text(), "2020.06.28.0");
    const t_run_summary s = a.get_run_summary();
    EXPECT_EQ(s.status, 0);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(s.rows[i], 0);
        EXPECT_EQ(text_of(s.values[i]), "0");
        EXPECT_EQ(s.reals[i], 0.0);
    }
    EXPECT_EQ(a.first_fraction_row, notation_row_none);
    EXPECT_EQ(a.first_decimal_row, notation_row_none);
    EXPECT_EQ(a.parts->count(), 0);
    EXPECT_EQ(a.stock->count(), 0);
    EXPECT_FALSE(a.is_solution_applied());

    // With no run going, a stop request must not make the controller look busy.
    a.request_stop();
    EXPECT_TRUE(a.is_idle());
    a.clear_results();
    EXPECT_TRUE(a.result_sheets.empty());
}

TEST(analyzer, attached_lists_stay_with_their_owner)
{
    // Declared outside the inner scope so that both lists outlive the controller they are attached
    // to.
    t_edge_band_list bands;
    t_extra_component_list components;
    {
        t_analyzer a;
        a.attach_edge_bands(&bands);
        a.attach_extra_components(&components);
        a.parts->rows = {make_part("300", "200", 1)};
        a.stock->rows = {make_stock("1000", "1000", 1)};
        use_fast_settings(a);
        run_now(a);
        a.apply_solution();
        EXPECT_TRUE(a.is_solution_applied());
    }
    // Destroying the controller with undo copies freed them and left these alone.
    bands.append_named("abs", number("1"));
    // Appending to the list and counting its rows would touch freed memory if the controller had
    // deleted it.
    EXPECT_EQ(bands.count(), 1);
}

// Two materials of a dozen parts each: long enough for a stop to cut it short.
void fill_two_materials(t_analyzer& a)
{
    use_fast_settings(a);
    const char* sizes[][2] = {{"310", "205"}, {"280", "190"}, {"150", "120"}, {"420", "260"},
                              {"95", "80"},   {"330", "110"}, {"210", "210"}, {"175", "65"}};
    // Eight sizes, two pieces of each, in two materials: 8 x 2 x 2 = 32 units, the count the tests
    // below compare with placed_units.
    for (const char* material : {"oak", "pine"})
    {
        for (const auto& size : sizes)
            a.parts->rows.push_back(make_part(size[0], size[1], 2, material));
        a.stock->rows.push_back(make_stock("1000", "700", 6, material));
    }
}

TEST(run_stop, a_stop_from_another_thread_ends_the_run_early_with_a_consistent_result)
{
    // An uninterrupted run of the same input gives the yardstick: how often the callback is called
    // and that all 32 units fit.
    t_analyzer full;
    fill_two_materials(full);
    int full_calls = 0;
    full.prepare_run();
    ASSERT_EQ(full.run([&] { ++full_calls; }).status, run_status_done);
    ASSERT_EQ(placed_units(full), 32);

    t_analyzer a;
    fill_two_materials(a);
    std::promise<void> reached;
    std::promise<void> stopped;
    std::future<void> reached_future = reached.get_future();
    std::future<void> stopped_future = stopped.get_future();
    int calls = 0;
    bool idle_seen_during_run = false;
    // Called before the worker starts, so the preparation is over before this thread can request
    // the stop.
    a.prepare_run();
    std::thread worker(
        [&]
        {
            a.run(
                [&]
                {
                    // These plain variables need no atomics: during the run only the worker
                    // touches them, and the test reads them after join.
                    idle_seen_during_run = idle_seen_during_run || a.is_idle();
                    // Inside the first material's engine run: hand over to the
                    // other thread and wait for its stop request.
                    if (++calls == 3)
                    {
                        // The test for exactly the third call matters: a second set_value on the
                        // same promise would throw.
                        reached.set_value();
                        // The worker blocks inside the callback, so the run cannot finish before
                        // the stop arrives, however fast the machine is.
                        stopped_future.wait();
                    }
                });
        });
    reached_future.wait();
    a.request_stop();
    // Released only after the request is made, so the worker resumes with the stop already in
    // place.
    stopped.set_value();
    worker.join();

    EXPECT_FALSE(idle_seen_during_run);
    EXPECT_TRUE(a.is_idle());
    EXPECT_LT(calls, full_calls);
    EXPECT_LT(placed_units(a), 32);
    EXPECT_EQ(a.get_run_summary().status, run_status_parts_not_placed);
    // Oak is added first, so a pine sheet here would mean that the run went on to the second
    // material after the stop.
    for (const t_result_sheet& sheet : a.result_sheets)
        EXPECT_TRUE(sheet.board.material.equals("oak"));
    EXPECT_EQ(a.linear_run_time, 0.0);
    EXPECT_EQ(a.true_shape_run_time, 0.0);
    EXPECT_PLAN_VALID(a);
    // The statistics describe exactly what was cut before the stop.
    int counted = 0;
    for (const t_part& part : a.placed_sheet_parts.rows)
        counted += part.quantity;
    EXPECT_EQ(counted, placed_units(a));
}

TEST(run_stop, a_stop_made_before_the_worker_reaches_the_run_is_not_lost)
{
    t_analyzer a;
    fill_two_materials(a);
    a.prepare_run();
    // The stop falls between prepare_run and run, so run itself must not clear it.
    a.request_stop();
    int calls = 0;
    const t_run_summary summary = a.run([&] { ++calls; });

    EXPECT_TRUE(a.result_sheets.empty());
    // Unlike the stop in mid-run above, this one leaves the status at done, although no sheet was
    // made; the status alone does not tell that parts were placed.
    EXPECT_EQ(summary.status, run_status_done);
    EXPECT_TRUE(a.is_idle());
    // The first material's test sees the stop; the statistics are still rebuilt.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a.placed_sheet_parts.count(), 0);
}

TEST(run_stop, a_stop_before_start_is_forgotten_by_the_next_start)
{
    t_analyzer a;
    fill_two_materials(a);
    a.request_stop();
    // Here the stop comes before the whole start, so it must have no effect and all 32 units are
    // placed.
    EXPECT_EQ(run_now(a).status, run_status_done);
    EXPECT_EQ(placed_units(a), 32);
    EXPECT_PLAN_VALID(a);
}

} // namespace
