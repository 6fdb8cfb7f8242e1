#pragma once
// The nester's quicksort: Hoare partitioning about a copy of the middle
// element, three-way comparisons against that copy only, and every swap made
// through the caller so that parallel arrays can follow. The result, the
// order of equal elements included, is a fixed function of the input, which
// the seeded search relies on; the scans stay inside the range whatever the
// comparison does, and the smaller side is sorted by recursion so that the
// stack stays logarithmic.

#include <cstdint>

// pivot_of(i) copies what the comparison needs of element i;
// compare(i, pivot) < 0 when element i belongs before the pivot, > 0 after;
// exchange(i, j) swaps two elements. lo and hi are inclusive.
template <typename PivotOf, typename Compare, typename Exchange>
void hoare_sort(int32_t lo, int32_t hi, const PivotOf& pivot_of, const Compare& compare,
                const Exchange& exchange)
{
    while (lo < hi)
    {
        const auto pivot = pivot_of(lo + (hi - lo) / 2);
        int32_t i = lo;
        int32_t j = hi;
        while (i <= j)
        {
            while (i < hi && compare(i, pivot) < 0)
                ++i;
            while (j > lo && compare(j, pivot) > 0)
                --j;
            if (i <= j)
            {
                if (i < j)
                    exchange(i, j);
                ++i;
                --j;
            }
        }
        if (j - lo < hi - i)
        {
            if (lo < j)
                hoare_sort(lo, j, pivot_of, compare, exchange);
            lo = i;
        }
        else
        {
            if (i < hi)
                hoare_sort(i, hi, pivot_of, compare, exchange);
            hi = j;
        }
    }
}
