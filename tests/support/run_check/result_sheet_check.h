#pragma once
// Feeds the run controller's exact result sheets to the independent sheet-plan
// checker. Shared by the run controller's tests and the plan benchmark.

#include "../sheet_layout_checker.h"
#include "run/analyzer.h"

// Every result sheet of the controller in checker terms: the demand is the
// parts list (one checker part per row, pieces mapped by their demand index;
// each row turns as its own grain or rotation setting says), the stock is the
// stock list (rows not in use hold nothing), the sheets are the boards with
// their trims, multiplicity and cuts, judged by the technical parameters (kerf,
// breaks, maximal cut length; stages for the staged strategy; the skyline
// strategy's sheets are not held to guillotine cuts). Faults the checker cannot
// see are added: a piece whose corners disagree with its extents, a piece of
// another material than its board, a board of another material than its row
// (a controller that plans its tables' rows as one material plans each plain
// sheet row with none, apart from the drawn items, or, for a plan read from
// a project, each row with its own).
sheet_check::report check_result_sheets(const t_analyzer& analyzer);
