#pragma once
// Feeds the run controller's exact result sheets to the independent sheet-plan
// checker. Shared by the run controller's tests and the plan benchmark.

#include "../sheet_layout_checker.h"
#include "run/analyzer.h"

// Every result sheet of the controller in checker terms: the demand is the
// parts list (one checker part per row, pieces mapped by their demand index),
// the sheets are the boards with their trims and multiplicity. Faults the
// checker cannot see are added: a piece whose corners disagree with its
// extents, a piece of another material than its board, a board that is not
// its stock row's size, a sheet without a valid stock row.
sheet_check::report check_result_sheets(const t_analyzer& analyzer);
