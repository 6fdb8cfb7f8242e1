#pragma once
// Moving exact lengths onto the fraction grid of 1/n steps. The core's
// rounding also reports a fraction that already lay on the grid with a smaller
// denominator (1/2 on sixteenths) as reworked; callers here repeat a rounding
// until nothing changes, so these report only a value that really moved.

#include "core/fractional_number.h"

bool round_up_to_grid(t_fractional_number& value, int n);
bool round_down_to_grid(t_fractional_number& value, int n);

// The grid denominator 2^(index + 1) of a fraction index, the index taken into
// 0 .. 4 first (halves to thirty-seconds).
int clamp_fractional_index(int index);
int fraction_grid_denominator(int index);
