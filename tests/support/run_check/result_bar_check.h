#pragma once
// Feeds the run controller's exact result bars to the independent bar-plan
// checker. Shared by the run controller's tests and the plan benchmark.

#include "../bar_plan_checker.h"
#include "run/analyzer.h"

// Every result bar of the controller in checker terms, one checker problem per
// group of material and profile width: the demand is one piece per unit of
// quantity of the group's bar parts in use, the stock one bar per unit of its
// bar rows in use (less the left and right trims), a result bar standing for
// `quantity` stock units of its row and taking its pieces by their demand
// index. Lengths are counted in thousandths. Faults the checker cannot see are
// added: a piece whose length or laid angles disagree with its part, a bar of
// another material or width than its row, a row out of use.
bar_plan_report check_result_bars(const t_analyzer& analyzer);
