/*
 * Tests whether integers lie in ranges and whether two ranges overlap.
 */
#include "core/int_ranges.h"

bool in_closed_range(int32_t a, int32_t lo, int32_t hi)
{
    return lo <= a && a <= hi;
}

bool in_open_range(int32_t a, int32_t lo, int32_t hi)
{
    return lo < a && a < hi;
}

bool ranges_overlap(int32_t a, int32_t b, int32_t c, int32_t d)
{
    if (a < d && b == c)
        return false;
    if (a == d && b > c)
        return false;
    // Counts ends lying in the other range: [0, 5] and [3, 9] give 2, separate ranges 0.
    const int count = (c <= a && a <= d) + (c <= b && b <= d) + (a <= c && c <= b) + (a <= d && d <= b);
    return count >= 2;
}
