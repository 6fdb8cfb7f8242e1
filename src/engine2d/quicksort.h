#pragma once
// The engine's own quicksort: middle element as pivot, three-way comparisons
// that may carry a tolerance. Such comparisons are not a strict weak order, so
// std::sort must not see them; this partition only ever compares against the
// pivot value, which keeps both scans inside the range whatever the comparison
// does. The result (including the order of elements that compare equal) is a
// fixed function of the input, which the seeded searches rely on.

#include <utility>

// cmp(a, b) < 0 when a belongs before b, > 0 when after, 0 when equal.
template <typename T, typename Compare> void engine_quicksort(T* a, int lo, int hi, Compare cmp)
{
    while (lo < hi)
    {
        const T pivot = a[lo + (hi - lo) / 2];
        int i = lo;
        int j = hi;
        while (i <= j)
        {
            while (i < hi && cmp(a[i], pivot) < 0)
                i++;
            while (j > lo && cmp(a[j], pivot) > 0)
                j--;
            if (i <= j)
            {
                std::swap(a[i], a[j]);
                i++;
                j--;
            }
        }
        // Recurse into the smaller side so that the depth stays logarithmic.
        if (j - lo < hi - i)
        {
            if (lo < j)
                engine_quicksort(a, lo, j, cmp);
            lo = i;
        }
        else
        {
            if (i < hi)
                engine_quicksort(a, i, hi, cmp);
            hi = j;
        }
    }
}
