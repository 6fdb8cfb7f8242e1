#pragma once
// What one insertion would add to the layout, worked out before anything is
// changed: the fit test asks for the plan and the insertion commits it, so both
// check the same bounds and a refused insertion leaves the layout untouched.

#include "engine2d/sheet_layout.h"

#include <cstdint>
#include <vector>

struct t_insertion_plan
{
    int32_t rectangle = -1; // the free rectangle that receives the piece
    t_layout_piece piece;
    std::vector<t_layout_cut> cuts;     // in the order they are appended
    std::vector<t_layout_waste> wastes; // the new free rectangles, in order
    // Positions in `cuts` and `wastes` of the two separating cuts and the free
    // rectangles behind them; -1 when not made.
    int first_cut = -1;
    int second_cut = -1;
    int first_rectangle = -1;
    int second_rectangle = -1;
};
