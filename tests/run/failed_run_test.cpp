// A run whose engine throws: the worker thread gets a summary, never the
// exception, the half-built results are dropped and every engine takes the
// next run.

#include "../support/run_check/result_bar_check.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

namespace
{

// One row of the test: project picks the flow, engine_busy tells when the progress callback runs
// inside that flow's engine, and fault is thrown from there. The reason is compared with rows[0]
// of the failed run's summary.
struct t_failing_case
{
    const char* name;
    // Fills the project of one flow.
    std::function<void(t_analyzer&)> project;
    // True while that flow's engine is inside its run.
    std::function<bool(const t_analyzer&)> engine_busy;
    // Throws what the engine should meet.
    std::function<void()> fault;
    t_run_failure reason;
};

void sheet_project(t_analyzer& a)
{
    use_fast_settings(a);
    a.parts->rows.push_back(make_part("300", "200", 12));
    a.stock->rows.push_back(make_stock("1000", "800", 3));
}

// Both the part and the stock row need kind 1 to form a bar job. Nine pieces of 700 on bars of
// 3000 fit at most four to a bar (2800), so the job needs at least three of the five bars.
void bar_project(t_analyzer& a)
{
    use_fast_settings(a);
    t_part part = make_part("700", "40", 9, "alu");
    part.kind = 1;
    a.parts->rows.push_back(part);
    t_stock_item bar = make_stock("3000", "40", 5, "alu");
    bar.kind = 1;
    a.stock->rows.push_back(bar);
    a.technical_parameters->linear.optimization_level = 1;
}

// The rotation step of 45 is what sends this part to the nester; the sheet project leaves the step
// alone and stays with the rectangular engine.
void true_shape_project(t_analyzer& a)
{
    use_fast_settings(a);
    a.parts->rows.push_back(make_part("4", "2", 5, "steel"));
    a.parts->rows.back().rotation_step = 45;
    a.stock->rows.push_back(make_stock("10", "5", 2, "steel"));
}

// Each flow fails twice: std::bad_alloc must be reported as out of memory, anything else as an
// internal error. The thrown 7 is not a std::exception, so a handler for that type alone would let
// it escape the run.
const t_failing_case failing_cases[] = {
    {"sheet engine out of memory", sheet_project,
     [](const t_analyzer& a) { return !a.rectangular_engine.is_idle(); }, [] { throw std::bad_alloc(); },
     run_failure_out_of_memory},
    {"sheet engine fault", sheet_project, [](const t_analyzer& a) { return !a.rectangular_engine.is_idle(); },
     [] { throw std::runtime_error("fault"); }, run_failure_internal_error},
    {"bar engine out of memory", bar_project,
     [](const t_analyzer& a) { return !a.linear_engine.stop_pending(); }, [] { throw std::bad_alloc(); },
     run_failure_out_of_memory},
    {"bar engine throws a number", bar_project,
     [](const t_analyzer& a) { return !a.linear_engine.stop_pending(); }, [] { throw 7; },
     run_failure_internal_error},
    {"nester out of memory", true_shape_project,
     [](const t_analyzer& a) { return !a.true_shape_nester.idle(); }, [] { throw std::bad_alloc(); },
     run_failure_out_of_memory},
    {"nester fault", true_shape_project, [](const t_analyzer& a) { return !a.true_shape_nester.idle(); },
     [] { throw std::logic_error("fault"); }, run_failure_internal_error},
};

// Counts result entries without their quantities, which is enough to tell whether all three lists
// are empty.
int result_count(const t_analyzer& a)
{
    return static_cast<int>(a.result_sheets.size() + a.result_bars.size() +
                            a.result_true_shape_sheets.size());
}

// Pieces on the results of all three flows, each result counted its
// quantity times.
int placed_pieces(const t_analyzer& a)
{
    int pieces = placed_units(a);
    // A bar result of quantity 2 with 4 pieces adds 8.
    for (const t_result_bar& bar : a.result_bars)
        pieces += bar.quantity * bar.num_pieces();
    for (const t_result_true_shape_sheet& sheet : a.result_true_shape_sheets)
        pieces += sheet.quantity * sheet.num_pieces();
    return pieces;
}

// For the bar engine a true stop_pending() is read as the resting state, matching the bar cases,
// which take false as busy.
bool every_engine_idle(const t_analyzer& a)
{
    return a.rectangular_engine.is_idle() && a.linear_engine.stop_pending() && a.true_shape_nester.idle();
}

} // namespace

TEST(FailedRun, AnEngineThatThrowsEndsTheRunReportedAndTheNextRunPlans)
{
    for (const t_failing_case& c : failing_cases)
    {
        SCOPED_TRACE(c.name);
        t_analyzer a;
        c.project(a);
        int faults = 0;
        a.prepare_run();
        t_run_summary summary;
        // The callback throws only while the chosen engine is busy, so calls made outside it pass
        // without effect. A count of exactly 1 shows that the engine was reached and did not call
        // back again while busy after the throw.
        ASSERT_NO_THROW(summary = a.run(
                            [&]
                            {
                                if (c.engine_busy(a))
                                {
                                    ++faults;
                                    c.fault();
                                }
                            }));
        EXPECT_EQ(faults, 1) << "the fault reached the engine";
        EXPECT_EQ(summary.status, run_status_failed);
        EXPECT_EQ(summary.rows[0], c.reason);
        EXPECT_EQ(a.get_run_summary().status, run_status_failed);
        EXPECT_TRUE(a.is_idle());
        EXPECT_TRUE(every_engine_idle(a)) << "every engine takes the next run's setters";
        EXPECT_EQ(result_count(a), 0) << "nothing of the failed run is shown";

        // The same controller and engines plan the next run, of another
        // project: an engine left with the failed run's data would plan
        // that instead.
        a.parts->rows[0].quantity = 2;
        // The new label and quantity make old data visible: the failed projects asked for 12, 9 or
        // 5 pieces, the next run must place exactly 2.
        a.parts->rows[0].label.assign_text("next");
        EXPECT_EQ(run_now(a).status, run_status_done);
        EXPECT_TRUE(every_engine_idle(a));
        EXPECT_GT(result_count(a), 0);
        EXPECT_EQ(placed_pieces(a), 2);
        EXPECT_PLAN_VALID(a);
        const bar_plan_report bars = check_result_bars(a);
        EXPECT_TRUE(bars.ok()) << bars.text();
    }
}
