// The engine's interface: defaults, clamping setters, the driver's tables,
// runs without input, what a run leaves behind, and the problem file.

#include "engine2d/single_sheet_engine.h"
#include "engine_plan_adapter.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <stdlib.h>
#include <unistd.h>

namespace
{
// The stored break width starts at -1 while its getter reports 0, so the raw parameter and the
// getter are checked apart. The running strategy is -1 while the engine is idle, which keeps it
// distinct from strategy 0.
TEST(rectangular_engine, defaults)
{
    t_rectangular_engine e;
    EXPECT_STREQ(e.get_version_text(), "4.5.3.1");
    EXPECT_EQ(e.get_parameters().minimal_break_width, -1);
    EXPECT_EQ(e.get_minimal_break_width(), 0);
    EXPECT_EQ(e.get_maximal_cut_length(), 1073741824);
    EXPECT_EQ(e.get_number_of_stages(), 2);
    EXPECT_EQ(e.get_optimization_level(), 1);
    EXPECT_EQ(e.get_running_strategy(), -1);
    EXPECT_TRUE(e.is_idle());
}

// One table row: the setter and getter are held as member pointers, so a single loop can drive
// different parameters and compare what is stored with what was passed. The text in setter serves
// the failure message.
struct clamp_case
{
    const char* setter;
    void (t_rectangular_engine::*set)(int32_t);
    int32_t value;
    int32_t (t_rectangular_engine::*get)() const;
    int32_t expected;
};

TEST(rectangular_engine, setters_clamp_their_input)
{
    // Values out of range do not all go to the nearest bound: a stage count of 0 becomes the
    // default 2, while an optimisation level of 0 becomes 1. The minimal useful size is the
    // exception without a clamp, as its -7 must come back unchanged.
    const clamp_case cases[] = {
        {"cutter thickness", &t_rectangular_engine::set_cutter_thickness, -3,
         &t_rectangular_engine::get_cutter_thickness, 0},
        {"cutter thickness", &t_rectangular_engine::set_cutter_thickness, 4,
         &t_rectangular_engine::get_cutter_thickness, 4},
        {"break width", &t_rectangular_engine::set_minimal_break_width, -1,
         &t_rectangular_engine::get_minimal_break_width, 0},
        {"optimisation level", &t_rectangular_engine::set_optimization_level, 0,
         &t_rectangular_engine::get_optimization_level, 1},
        {"number of stages", &t_rectangular_engine::set_number_of_stages, 0,
         &t_rectangular_engine::get_number_of_stages, 2},
        {"number of stages", &t_rectangular_engine::set_number_of_stages, 5,
         &t_rectangular_engine::get_number_of_stages, 5},
        {"size tolerance", &t_rectangular_engine::set_size_tolerance, -2,
         &t_rectangular_engine::get_size_tolerance, 0},
        {"maximal cut length", &t_rectangular_engine::set_maximal_cut_length, -5,
         &t_rectangular_engine::get_maximal_cut_length, 0},
        {"minimal useful size", &t_rectangular_engine::set_minimal_useful_size, -7,
         &t_rectangular_engine::get_minimal_useful_size, -7},
    };
    for (const clamp_case& c : cases)
    {
        // A new engine for each row keeps the value set by one row from hiding the failure of the
        // next, since several rows use the same setter.
        t_rectangular_engine e;
        (e.*c.set)(c.value);
        EXPECT_EQ((e.*c.get)(), c.expected) << c.setter << " " << c.value;
    }
    struct byte_case
    {
        const char* setter;
        void (t_rectangular_engine::*set)(int);
        int value;
        int (t_rectangular_engine::*get)() const;
        int expected;
    };
    // The fallback differs by setter: a first direction of 7 or 258 ends at 2, a waste type of 2
    // goes back to 0 and not to the nearer 1, and the two strip flags turn a nonzero 9 into 1.
    const byte_case bytes[] = {
        {"first direction", &t_rectangular_engine::set_first_direction_multi_stages, 7,
         &t_rectangular_engine::get_first_direction_multi_stages, 2},
        {"first direction", &t_rectangular_engine::set_first_direction_multi_stages, 258,
         &t_rectangular_engine::get_first_direction_multi_stages, 2},
        {"first direction", &t_rectangular_engine::set_first_direction_multi_stages, 1,
         &t_rectangular_engine::get_first_direction_multi_stages, 1},
        {"waste type", &t_rectangular_engine::set_waste_type, 2, &t_rectangular_engine::get_waste_type, 0},
        {"waste type", &t_rectangular_engine::set_waste_type, 1, &t_rectangular_engine::get_waste_type, 1},
        {"same size strips", &t_rectangular_engine::set_only_pieces_of_the_same_size_in_a_strip, 9,
         &t_rectangular_engine::get_only_pieces_of_the_same_size_in_a_strip, 1},
        {"single piece strips", &t_rectangular_engine::set_single_piece_strips, 9,
         &t_rectangular_engine::get_single_piece_strips, 1},
    };
    for (const byte_case& c : bytes)
    {
        t_rectangular_engine e;
        (e.*c.set)(c.value);
        EXPECT_EQ((e.*c.get)(), c.expected) << c.setter << " " << c.value;
    }
}

// A part carries either a grain or a rotation flag. Reading it through the getter of the other
// kind succeeds but yields 255, the mark for a value that was not set. After allocate_parts(0) a
// setter call on index 0 is ignored and the getter returns false without a part to report.
TEST(rectangular_engine, part_setters_and_allocation)
{
    t_rectangular_engine e;
    e.allocate_parts(2);
    e.set_part_with_grain(0, 100, 50, 1, 7, 0);
    e.set_part_with_rotation(1, 80, 40, 0, 8, 0);
    int32_t length, width, priority;
    uint8_t value;
    int64_t id;
    ASSERT_TRUE(e.get_part_with_rotation(0, length, width, value, id, priority));
    EXPECT_EQ(value, 255);
    ASSERT_TRUE(e.get_part_with_grain(1, length, width, value, id, priority));
    EXPECT_EQ(value, 255);
    EXPECT_EQ(id, 8);
    e.allocate_parts(0);
    e.set_part_with_rotation(0, 1, 1, 1, 1, 0);
    EXPECT_EQ(e.get_number_of_parts(), 0);
    EXPECT_FALSE(e.get_part_with_rotation(0, length, width, value, id, priority));
}

TEST(multi_sheet_driver, run_counts_by_part_count)
{
    // Each row is part count, expected runs, expected limit. The counts sit on both sides of each
    // step, such as 19 and 20 or 99 and 100, so a comparison changed from < to <= fails here.
    const int table[][3] = {{1, 1, 3},   {2, 20, 10}, {19, 20, 10}, {20, 10, 5},
                            {99, 10, 5}, {100, 3, 5}, {999, 3, 5},  {1000, 1, 3}};
    for (const auto& row : table)
    {
        int runs = 0;
        int limit = 0;
        driver_run_counts(row[0], runs, limit);
        EXPECT_EQ(runs, row[1]) << row[0];
        EXPECT_EQ(limit, row[2]) << row[0];
    }
    // Each row is the two arguments and the expected level. The level falls in steps as the first
    // argument grows, 100 giving 10000 and 101 giving 4000. The last row shows the second argument
    // acting as a cap: 600 alone would give 1000, but with 6 the result is 6.
    const int levels[][3] = {{100, 100000, 10000}, {101, 100000, 4000}, {600, 100000, 1000},
                             {5000, 100000, 100},  {10000, 100000, 20}, {10001, 100000, 10},
                             {600, 6, 6}};
    for (const auto& row : levels)
        EXPECT_EQ(long_run_level(row[0], row[1]), row[2]) << row[0];
}

// The progress count is exact, so a change to the restarts, to the runs per restart or to where
// the hook is called shows up here. The single run per restart agrees with the row for one part in
// the table of run counts.
TEST(multi_sheet_driver, one_part_runs_five_restarts_stopped_at_the_second_hook_call)
{
    test_problem p;
    p.parts = {{300, 200, 1, 1, 0}};
    p.stock = {{1000, 500, 1}};
    captured_plan plan;
    ASSERT_TRUE(run_and_check(p, plan).ok());
    // 5 restarts x 1 run x 1 sheet x 2 hook calls; level 1 has no long run.
    EXPECT_EQ(plan.progress_calls, 10);
    EXPECT_EQ(plan.placed, 1);
}

TEST(multi_sheet_driver, repeated_pattern_fills_identical_sheets_in_one_pass)
{
    // Each sheet holds exactly one part: the pattern repeats three times.
    test_problem p;
    p.parts = {{500, 400, 3, 0, 0}};
    p.stock = {{500, 400, 3}};
    captured_plan plan;
    ASSERT_TRUE(run_and_check(p, plan).ok());
    EXPECT_EQ(plan.placed, 3);
    // Sheets filled by repeating a pattern are still reported one by one: three entries, not one
    // entry with a count of three.
    EXPECT_EQ(plan.sheets.size(), 3u);
}

// The data pointer must be an int that outlives the run. Registering the same counter for progress
// and done lets one comparison with 0 show that neither was called.
void count_call(void* data)
{
    ++*static_cast<int*>(data);
}

TEST(rectangular_engine, run_without_parts_or_stock_returns_and_stays_usable)
{
    t_rectangular_engine e;
    int calls = 0;
    e.progress_callback = {count_call, &calls};
    e.done_callback = {count_call, &calls};
    e.allocate_stock(1);
    e.set_stock(0, 1000, 500, 0, 0, 0, 0, 1, 0, 255, 1.0);
    e.run_strategy_0();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(e.is_idle());
    // Still usable: setters act and a full run works.
    e.set_cutter_thickness(3);
    EXPECT_EQ(e.get_cutter_thickness(), 3);
    test_problem p;
    p.parts = {{300, 200, 2, 1, 0}};
    p.stock = {{1000, 500, 1}};
    captured_plan plan;
    // Loading replaces both callbacks, so the counter above is no longer touched, and it
    // overwrites the thickness of 3 with the kerf of the problem.
    load_problem(e, p, plan);
    e.run_strategy_0();
    EXPECT_EQ(plan.done_calls, 1);
    EXPECT_EQ(plan.placed, 2);
}

// Once a run has ended the engine holds no sheets, pieces, parts or stock, so results have to be
// read inside the done callback. That is why the placed count is taken from the captured plan and
// not from the engine.
TEST(rectangular_engine, nothing_of_a_run_survives_it)
{
    t_rectangular_engine e;
    test_problem p;
    p.parts = {{300, 200, 4, 1, 0}};
    p.stock = {{1000, 500, 1}};
    p.break_width = 0;
    captured_plan plan;
    load_problem(e, p, plan);
    // This has to follow load_problem, which sets the break width itself and would overwrite the
    // value.
    e.set_minimal_break_width(-1); // stored as 0 by the clamp
    e.run_strategy_0();
    EXPECT_EQ(plan.placed, 4);
    // Starting at -1 makes a getter that leaves its argument untouched fail the comparison with 0.
    int32_t count = -1;
    e.get_number_of_sheets(count);
    EXPECT_EQ(count, 0);
    e.get_number_of_placed_pieces(count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(e.get_number_of_parts(), 0);
    EXPECT_EQ(e.get_number_of_stocks(), 0);
    EXPECT_EQ(e.get_minimal_break_width(), 0);
    // A run on the emptied engine does nothing and keeps it usable.
    int calls = 0;
    e.done_callback = {count_call, &calls};
    e.run_strategy_0();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(e.is_idle());
}

struct setter_probe
{
    t_rectangular_engine* engine;
    int32_t thickness_seen = -1;
    int32_t seed_seen = -1;
};

// Runs inside the progress callback, while the engine is busy, and reads each value back at once.
// The thickness of 77 must be dropped, leaving the 2 set before the run, while the seed of 4242
// must be taken. The fields start at -1, so a callback that never ran fails as well.
void probe_setters(void* data)
{
    auto* p = static_cast<setter_probe*>(data);
    p->engine->set_cutter_thickness(77);
    p->engine->set_random_seed(4242);
    p->thickness_seen = p->engine->get_cutter_thickness();
    p->seed_seen = p->engine->get_random_seed();
}

TEST(rectangular_engine, setters_are_ignored_during_a_run_except_the_seed)
{
    t_rectangular_engine e;
    e.set_cutter_thickness(2);
    e.allocate_parts(1);
    e.set_part_with_rotation(0, 100, 100, 1, 0, 0);
    e.allocate_stock(1);
    e.set_stock(0, 500, 500, 0, 0, 0, 0, 0, 0, 255, 0);
    setter_probe probe{&e};
    e.progress_callback = {probe_setters, &probe};
    e.run_strategy_0();
    EXPECT_EQ(probe.thickness_seen, 2);
    EXPECT_EQ(probe.seed_seen, 4242);
}

TEST(rectangular_engine, every_strategy_places_the_demand)
{
    // The strategies are called directly on an engine owned by the test, so the steps of
    // run_and_check are repeated here. Three pieces of 300 x 200 cover 180000 of the 500000 on one
    // sheet, which is why a single sheet is demanded of each strategy.
    for (int strategy : {0, 1, 2})
    {
        test_problem p;
        p.parts = {{300, 200, 3, 1, 0}};
        p.stock = {{1000, 500, 2}};
        captured_plan plan;
        t_rectangular_engine engine;
        const std::vector<sheet_check::part> demand = load_problem(engine, p, plan);
        if (strategy == 0)
            engine.run_strategy_0();
        else if (strategy == 1)
            engine.run_strategy_1();
        else
            engine.run_strategy_2();
        // The plan is declared before the engine and so is destroyed after it; clearing the
        // pointer keeps it from referring to an engine that is gone.
        plan.engine = nullptr;
        sheet_check::options opt;
        opt.check_guillotine = strategy != 1;
        const sheet_check::report r = sheet_check::check_plan(demand, plan.sheets, opt);
        EXPECT_TRUE(r.ok()) << r.text();
        EXPECT_EQ(plan.done_calls, 1);
        EXPECT_EQ(plan.placed, 3) << strategy;
        EXPECT_EQ(plan.sheets.size(), 1u) << strategy;
    }
}

struct done_probe
{
    t_single_sheet_engine* engine;
    int calls = 0;
    int copy_count = -1;
    int wastes = -1;
};

// The copy count and the number of wastes are read while the done callback is running, as the
// tests ask nothing of the engine after the run.
void probe_done(void* data)
{
    auto* p = static_cast<done_probe*>(data);
    p->calls++;
    p->copy_count = p->engine->get_copy_count();
    p->wastes = p->engine->get_number_of_wastes();
}

// Lengths of 600 and 700 exceed both sides of the 500 x 400 sheet, so neither piece fits even when
// turned. The run must still report done once, with a copy count of 1 rather than 0 and the sheet
// as a single waste.
TEST(single_sheet_engine, sheet_without_pieces_counts_one_copy)
{
    t_single_sheet_engine e;
    e.set_sheet_length(500);
    e.set_sheet_width(400);
    e.allocate_pieces(2);
    e.set_piece(0, 600, 100, 0, 1, 0, 0, 0);
    e.set_piece(1, 700, 100, 0, 2, 0, 0, 0);
    done_probe probe{&e};
    e.run_strategy_0(0, t_engine_callback(), {probe_done, &probe});
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.copy_count, 1);
    EXPECT_EQ(probe.wastes, 1);
}

// Each piece fills the sheet completely, so one layout serves three sheets and the copy count must
// be 3. The pieces differ in the argument that receives i, so that difference must not prevent the
// repeat.
TEST(single_sheet_engine, a_one_piece_pattern_repeats_over_identical_slots)
{
    t_single_sheet_engine e;
    e.set_sheet_length(500);
    e.set_sheet_width(400);
    e.allocate_pieces(3);
    for (int i = 0; i < 3; i++)
        e.set_piece(i, 500, 400, 0, i, 0, 0, 0);
    done_probe probe{&e};
    e.set_stagnation_limit(2);
    e.run_strategy_0(0, t_engine_callback(), {probe_done, &probe});
    EXPECT_EQ(probe.copy_count, 3);
}

TEST(rectangular_engine, problem_file_holds_parts_stock_and_parameters)
{
    t_rectangular_engine e;
    e.set_cutter_thickness(4);
    e.allocate_parts(2);
    e.set_part_with_rotation(0, 100, 50, 1, 11, 0);
    e.set_part_with_rotation(1, 80, 40, 0, 12, 0);
    e.allocate_stock(1);
    e.set_stock(0, 1000, 500, 0, 0, 5, 6, 21, 0, 255, 12.5);
    // A name of its own: a fixed one would collide with a concurrent run.
    std::string path = ::testing::TempDir() + "rectangular_problem_XXXXXX";
    // mkstemp replaces the XXXXXX inside the string itself, so path holds the real name
    // afterwards. It also creates and opens the file; the descriptor is closed because
    // save_problem works by name.
    const int made = mkstemp(path.data());
    ASSERT_GE(made, 0) << path;
    close(made);
    ASSERT_TRUE(e.save_problem(path.c_str()));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    // The node is a handle into doc and stays valid only as long as the document does.
    const pugi::xml_node data = doc.child("data");
    std::vector<t_rectangular_part> parts;
    read_parts_xml(data.child("parts"), parts);
    EXPECT_EQ(parts.size(), 2u);
    ASSERT_TRUE(read_part_rows_xml(data.child("parts"), parts));
    EXPECT_EQ(parts[1].width, 40);
    EXPECT_EQ(parts[1].allow_rotation, 0);
    EXPECT_EQ(parts[1].id, 12);
    std::vector<t_rectangular_stock> stock;
    ASSERT_TRUE(read_stock_rows_xml(data.child("stock"), stock));
    ASSERT_EQ(stock.size(), 1u);
    // The trims were passed as 0, 0, 5, 6 in the order top, left, bottom, right, so a right trim
    // of 6 shows that the order survives writing and reading.
    EXPECT_EQ(stock[0].trims.right, 6);
    EXPECT_DOUBLE_EQ(stock[0].price, 12.5);
    t_rectangular_parameters p;
    ASSERT_TRUE(p.read_xml(data.child("technical_parameters").child("rectangular")));
    EXPECT_EQ(p.cutter_thickness, 4);
    std::remove(path.c_str());
}
} // namespace
