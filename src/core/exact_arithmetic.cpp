#include "core/exact_arithmetic.h"

#include <limits>

int128_t gcd_128(int128_t a, int128_t b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0)
    {
        const int128_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

bool fits_int64(int128_t x)
{
    return x >= std::numeric_limits<int64_t>::min() && x <= std::numeric_limits<int64_t>::max();
}

bool reduce_fraction_128(int128_t& n, int128_t& d, int128_t& carried_units)
{
    carried_units = 0;
    if (d <= 0)
        return fits_int64(n) && fits_int64(d);
    const int128_t g = gcd_128(n, d);
    if (g > 1)
    {
        n /= g;
        d /= g;
    }
    if (n >= d)
    {
        carried_units = n / d;
        n %= d;
    }
    if (n == 0)
        d = 1;
    return fits_int64(n) && fits_int64(d);
}
