#pragma once
// Feeds the rectangular engine's result to the independent sheet checker, and
// describes small test problems once for both.

#include "../support/sheet_layout_checker.h"
#include "engine2d/rectangular_engine.h"
#include "engine2d/sheet_pattern_program.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct test_part
{
    int32_t length;
    int32_t width;
    int quantity;
    int rotation; // 1 allowed, 0 not, -1 given by grain instead
    int grain;    // used when rotation is -1: 0 none, >0 a direction code
};

struct test_stock
{
    int32_t length;
    int32_t width;
    int quantity;
    int32_t trim_top = 0;
    int32_t trim_left = 0;
    int32_t trim_bottom = 0;
    int32_t trim_right = 0;
    int grain = -1; // -1 none (255 for the engine)
    int32_t priority = 0;
};

struct test_problem
{
    std::string name;
    std::vector<test_part> parts;
    std::vector<test_stock> stock;
    int32_t kerf = 0;
    int32_t break_width = 0;
    int32_t break_length = 0;
    int32_t maximal_cut_length = 0;
    int32_t level = 1;
    int32_t seed = 1;
    int waste_type = 0;
};

inline void PrintTo(const test_problem& problem, std::ostream* out)
{
    *out << problem.name;
}

// What the done callback saw.
struct captured_plan
{
    int done_calls = 0;
    int progress_calls = 0;
    int32_t placed = 0;
    std::vector<sheet_check::sheet> sheets;               // one per engine sheet
    std::vector<t_sheet_layout> layouts;                  // copies of the engine's layouts
    std::vector<int32_t> demand_part_of_record;           // engine part record -> test part
    int stop_after_progress_calls = -1;                   // ask the engine to stop at this call
    std::function<void(captured_plan&)> at_progress_call; // when set, called at every progress call
    t_rectangular_engine* engine = nullptr;
};

// Fills the engine (one part record per unit), installs callbacks that capture
// the plan into `plan` and returns the demand in checker terms.
std::vector<sheet_check::part> load_problem(t_rectangular_engine& engine, const test_problem& problem,
                                            captured_plan& plan);

// Runs the strategy and checks the plan (strategy 1 without the guillotine
// test); the report of the checker.
sheet_check::report run_and_check(const test_problem& problem, captured_plan& plan, int strategy = 0);

// The engine's layout as checker input (pieces mapped to test parts).
sheet_check::sheet to_checker_sheet(const t_sheet_layout& layout, const test_stock& stock,
                                    const std::vector<int32_t>& demand_part_of_record);

// Records the pattern steps of the runs made while it lives (one recorder at a
// time): how many there were and what the last one did.
struct pattern_step_recorder
{
    pattern_step_recorder();
    ~pattern_step_recorder();
    pattern_step_recorder(const pattern_step_recorder&) = delete;
    pattern_step_recorder& operator=(const pattern_step_recorder&) = delete;

    int steps = 0;
    t_pattern_step_outcome last;
};
