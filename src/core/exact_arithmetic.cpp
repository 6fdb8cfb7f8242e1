/*
 * Computes with fractions of 128-bit integers without rounding, and converts between a single
 * fraction and a whole number plus fraction. Sums and products detect overflow, return false, and
 * otherwise finish in make_rational, which makes the denominator positive, reduces the fraction
 * and writes zero as 0/1. split_floor and rational_to_mixed rely on that positive denominator.
 * Only approximate leaves exact arithmetic.
 */
#include "core/exact_arithmetic.h"

#include <limits>

namespace
{
typedef unsigned __int128 uint128_t;

const int128_t int128_min = static_cast<int128_t>(static_cast<uint128_t>(1) << 127);

uint128_t magnitude(int128_t x)
{
    // Subtracting as unsigned gives 2^127 for the minimum, where a signed negation would overflow.
    return x < 0 ? static_cast<uint128_t>(0) - static_cast<uint128_t>(x) : static_cast<uint128_t>(x);
}
} // namespace

int128_t gcd_128(int128_t a, int128_t b)
{
    // On magnitudes, so that the 128-bit minimum does not overflow; a result of
    // 2^127 (both operands the minimum or 0) does not fit and reads as 0.
    uint128_t x = magnitude(a), y = magnitude(b);
    while (y != 0)
    {
        // Euclid's steps: 12 and 18 become (18, 12), (12, 6), (6, 0), giving 6. If one operand is
        // 0, the other's magnitude is returned.
        const uint128_t t = x % y;
        x = y;
        y = t;
    }
    return x > static_cast<uint128_t>(std::numeric_limits<int128_t>::max()) ? 0 : static_cast<int128_t>(x);
}

bool fits_int64(int128_t x)
{
    return x >= std::numeric_limits<int64_t>::min() && x <= std::numeric_limits<int64_t>::max();
}

bool reduce_fraction_128(int128_t& n, int128_t& d, int128_t& carried_units)
{
    carried_units = 0;
    // A zero or negative denominator is left unreduced; only the width is checked.
    if (d <= 0)
        return fits_int64(n) && fits_int64(d);
    const int128_t g = gcd_128(n, d);
    if (g > 1)
    {
        n /= g;
        d /= g;
    }
    // Whole units move out for the caller to add: 34/10 reduces to 17/5 and leaves 2/5 with 3
    // carried. A negative n stays as it is.
    if (n >= d)
    {
        carried_units = n / d;
        n %= d;
    }
    if (n == 0)
        d = 1;
    return fits_int64(n) && fits_int64(d);
}

bool make_rational(int128_t n, int128_t d, rational_128& out)
{
    // The minimum is refused because its negation does not fit in 128 bits.
    if (d == 0 || n == int128_min || d == int128_min)
        return false;
    if (d < 0)
    {
        n = -n;
        d = -d;
    }
    const int128_t g = gcd_128(n, d);
    out.numerator = g > 1 ? n / g : n;
    out.denominator = g > 1 ? d / g : d;
    if (out.numerator == 0)
        out.denominator = 1;
    return true;
}

rational_128 negated(const rational_128& r)
{
    return {-r.numerator, r.denominator};
}

bool add_rationals(const rational_128& a, const rational_128& b, rational_128& out)
{
    // Scaling to the least common denominator keeps the products small: 1/6 + 1/4 has g = 2 and
    // scales 2 and 3, giving 5/12.
    const int128_t g = gcd_128(a.denominator, b.denominator);
    const int128_t a_scale = b.denominator / g, b_scale = a.denominator / g;
    int128_t left = 0, right = 0, n = 0, d = 0;
    if (__builtin_mul_overflow(a.numerator, a_scale, &left) ||
        __builtin_mul_overflow(b.numerator, b_scale, &right) || __builtin_add_overflow(left, right, &n) ||
        __builtin_mul_overflow(a.denominator, a_scale, &d))
        return false;
    return make_rational(n, d, out);
}

bool multiply_rationals(const rational_128& a, const rational_128& b, rational_128& out)
{
    // Reducing across first keeps the product in lowest terms, so it passes 128
    // bits only when the reduced result itself would.
    const int128_t g1 = gcd_128(a.numerator, b.denominator), g2 = gcd_128(b.numerator, a.denominator);
    int128_t n = 0, d = 0;
    if (__builtin_mul_overflow(a.numerator / g1, b.numerator / g2, &n) ||
        __builtin_mul_overflow(a.denominator / g2, b.denominator / g1, &d))
        return false;
    return make_rational(n, d, out);
}

rational_128 signed_fraction(bool negative_whole, int64_t numerator, int64_t denominator)
{
    rational_128 r;
    // Widening before the negation lets even the smallest 64-bit numerator change sign.
    if (numerator != 0 && denominator != 0)
        make_rational(negative_whole ? -static_cast<int128_t>(numerator) : numerator, denominator, r);
    return r;
}

bool mixed_to_rational(int128_t whole, const rational_128& fraction, rational_128& out)
{
    return add_rationals({whole, 1}, fraction, out);
}

void split_floor(const rational_128& r, int128_t& units, int128_t& remainder)
{
    units = r.numerator / r.denominator;
    remainder = r.numerator % r.denominator;
    // C++ division truncates toward zero, so a negative remainder is moved up one unit: -7/5 gives
    // -1 and -2, corrected to -2 and 3.
    if (remainder < 0)
    {
        remainder += r.denominator;
        units -= 1;
    }
}

bool rational_to_mixed(int128_t whole, const rational_128& fraction, mixed_128& out)
{
    int128_t units = 0, remainder = 0;
    split_floor(fraction, units, remainder);
    int128_t floor_whole = 0;
    if (__builtin_add_overflow(whole, units, &floor_whole))
        return false;
    const int128_t d = fraction.denominator;
    // Below zero the floor form is rewritten so that the fraction counts away from zero. Floor -3
    // with 2/5 becomes whole -2 and 3/5, the whole carrying the sign; floor -1 with 2/5 becomes 0
    // and -3/5, since a zero whole cannot show it.
    if (remainder == 0)
        out = {floor_whole, 0, 1};
    else if (floor_whole >= 0)
        out = {floor_whole, remainder, d};
    else if (floor_whole == -1)
        out = {0, remainder - d, d};
    else
        out = {floor_whole + 1, d - remainder, d}; // w + r/d = (w + 1) - (d - r)/d
    return true;
}

long double approximate(const rational_128& r)
{
    // Both parts are converted before dividing, as an integer division would drop the fraction.
    return static_cast<long double>(r.numerator) / static_cast<long double>(r.denominator);
}
