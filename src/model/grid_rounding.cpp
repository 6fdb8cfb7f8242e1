/*
 * Rounds a fractional number to a grid in either direction and reports whether it moved.
 */
#include "model/grid_rounding.h"

namespace
{
bool round_to_grid(t_fractional_number& value, int n, bool up)
{
    // The comparison below goes field by field, so the old value is normalized first; 8/16 against
    // 1/2 would otherwise count as a move.
    t_fractional_number before = value;
    before.normalize();
    if (up)
        value.round_fraction_up(n);
    else
        value.round_fraction_down(n);
    return value.numerator != before.numerator || value.denominator != before.denominator ||
           value.whole != before.whole;
}
} // namespace

bool round_up_to_grid(t_fractional_number& value, int n)
{
    return round_to_grid(value, n, true);
}

bool round_down_to_grid(t_fractional_number& value, int n)
{
    return round_to_grid(value, n, false);
}

int clamp_fractional_index(int index)
{
    return index < 0 ? 0 : index > 4 ? 4 : index;
}

int fraction_grid_denominator(int index)
{
    // Index 3 gives 2 << 3 = 16; index 9 is clamped to 4 and gives 32.
    return 2 << clamp_fractional_index(index);
}
