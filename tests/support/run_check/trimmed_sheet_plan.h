#pragma once
// A hand-laid plan on one trimmed board, for the tests of hand edits beside
// trims. The board is 2000 x 1000 with a trim of 10 on every side, the kerf
// 4.4. As the rectangular flow lays a sheet, the layout starts inside the top
// and left trims and its offcuts run on through the bottom and right trims:
//
//   x 10             1595.6 1600   1795.6 1800            2000
//  y 10 +----------------+-+--------+-+--------------------+
//       |                | |   B    | | O3 200 x 400       |
//   410 |                | +--------+-+--------------------+
// 414.4 |       A        | |   C     | | O5 195.6 x 150    |
// 564.4 |                | +---------+-+-------------------+
// 568.8 |                | | O4 400 x 245.6                |
// 814.4 +----------------+-+-------------------------------+
// 818.8 | O1 1990 x 181.2                                  |
//  1000 +--------------------------------------------------+
//
// Pieces: A 1585.6 x 804.4, B 195.6 x 400, C 200 x 150, one of each part,
// material "wood"; the minimal useful size is 100.

#include "run/analyzer.h"

// Indexes of the pieces and offcuts of the plan's one sheet.
enum t_trimmed_plan_piece
{
    trimmed_plan_a = 0,
    trimmed_plan_b = 1,
    trimmed_plan_c = 2
};
enum t_trimmed_plan_offcut
{
    trimmed_plan_o1 = 0,
    trimmed_plan_o3 = 1,
    trimmed_plan_o4 = 2,
    trimmed_plan_o5 = 3
};

// Replaces the analyzer's parts, stock, technical sizes and results by the
// plan, its statistics computed as after a run.
void lay_trimmed_sheet_plan(t_analyzer& analyzer);
