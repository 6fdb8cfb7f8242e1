#pragma once
// The small problems every strategy is run on: a fixed list of named cases and
// a generator of seeded random ones.

#include "engine_plan_adapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Trims, kerf, breaks, grain, several stock sizes, the cut limit, stock
// priorities, too little stock and a long run.
std::vector<test_problem> end_to_end_problems();

// A random problem drawn from the seed: up to three stock sizes with trims and
// grain, up to six part sizes, kerf, breaks and a cut limit now and then.
test_problem random_problem(unsigned seed);

// A random problem of small whole sizes (1 to 10 on sheets 10 long), mostly
// without kerf, where pieces one unit across meet on a unit grid, and now and
// then two rows of one size of which only one may turn.
test_problem random_unit_problem(unsigned seed);

// A random problem on four sheets of one size with trims on most sides (up to
// 40), every part free to turn and pieces up to half the sheet: pieces then
// often fit the room between the trims one way only.
test_problem random_trimmed_problem(unsigned seed);

// A problem's name as a test name: letters and digits kept, the rest "_".
std::string problem_name(const ::testing::TestParamInfo<test_problem>& info);

// Two runs of one problem with one seed gave the same sheets, pieces and
// progress calls.
void expect_same_plans(const captured_plan& first, const captured_plan& second);
