#pragma once
// The small problems every strategy is run on: a fixed list of named cases and
// a generator of seeded random ones.

#include "engine_plan_adapter.h"

#include <vector>

// Trims, kerf, breaks, grain, several stock sizes, the cut limit, stock
// priorities, too little stock and a long run.
std::vector<test_problem> end_to_end_problems();

// A random problem drawn from the seed: up to three stock sizes with trims and
// grain, up to six part sizes, kerf, breaks and a cut limit now and then.
test_problem random_problem(unsigned seed);
