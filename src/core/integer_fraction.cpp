/*
 * Does exact arithmetic on a whole plus a fraction, where the sign of the whole also applies to
 * the fraction. Operations turn their operands into signed 128-bit fractions, combine them, and
 * let mixed_value bring the result back into 64-bit parts. When an exact step does not fit, the
 * result falls back to a whole number, so large values lose their fraction instead of wrapping.
 * Comparisons take another path: they split both values into a floor and a remainder and never
 * round. The in-place methods assign the result of their static counterparts and return the object
 * for chaining.
 */
#include "core/integer_fraction.h"

#include "core/exact_arithmetic.h"
#include "core/fractional_number.h"
#include "core/number_text.h"
#include "core/real_helpers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
// A whole of 0 counts as positive, which leaves the sign of values between -1 and 0 to the
// numerator.
int sign_of(int64_t whole)
{
    return whole < 0 ? -1 : 1;
}

int128_t clamp_to_int64(int128_t x)
{
    if (x > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (x < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return x;
}

t_integer_fraction whole_only(int128_t whole)
{
    t_integer_fraction f;
    f.whole = static_cast<int64_t>(clamp_to_int64(whole));
    return f;
}

// The whole nearest to x within the 64-bit range: what is left of a result
// whose exact parts do not fit.
t_integer_fraction nearest_whole(long double x)
{
    // The limits lie just inside the 64-bit range, so llround cannot overflow. The tests are
    // negated so that a NaN is caught too; it ends at the lower limit.
    if (!(x > -9.2e18L))
        return whole_only(std::numeric_limits<int64_t>::min());
    if (!(x < 9.2e18L))
        return whole_only(std::numeric_limits<int64_t>::max());
    return whole_only(std::llround(x));
}

// Gives the fraction its true sign: for whole -2 with 1/4 it is -1/4, so that whole and fraction
// can simply be added.
rational_128 fraction_of(const t_integer_fraction& f)
{
    return signed_fraction(f.whole < 0, f.numerator, f.denominator);
}

long double approximate(const t_integer_fraction& f)
{
    return static_cast<long double>(f.whole) + approximate(fraction_of(f));
}

rational_128 exact_value(const t_integer_fraction& f)
{
    // A 64-bit whole beside a fraction of 64-bit parts always fits.
    rational_128 value;
    mixed_to_rational(f.whole, fraction_of(f), value);
    return value;
}

// whole + fraction, exact where the parts fit 64 bits, else the nearest whole.
t_integer_fraction mixed_value(int128_t whole, const rational_128& fraction)
{
    mixed_128 m;
    if (!rational_to_mixed(whole, fraction, m))
        return nearest_whole(static_cast<long double>(whole) + approximate(fraction));
    // The numerator of a proper fraction is smaller than its denominator, so testing the
    // denominator covers both.
    if (!fits_int64(m.whole) || !fits_int64(m.denominator))
    {
        int128_t units = 0, remainder = 0;
        split_floor(fraction, units, remainder);
        // Rounds to the nearest whole, a half going up. Twice the remainder is not formed because
        // it could overflow: 3 of 4 tests 3 >= 1 and rounds up, 1 of 4 tests 1 >= 3 and does not.
        const bool round_up = remainder >= fraction.denominator - remainder;
        int128_t w = 0;
        if (__builtin_add_overflow(whole, units, &w) || __builtin_add_overflow(w, round_up ? 1 : 0, &w))
            return nearest_whole(static_cast<long double>(whole) + approximate(fraction));
        return whole_only(w);
    }
    t_integer_fraction f;
    f.whole = static_cast<int64_t>(m.whole);
    f.numerator = static_cast<int64_t>(m.numerator);
    f.denominator = static_cast<int64_t>(m.denominator);
    return f;
}

// a + n. The fraction is counted away from 0: it stays as it is only while the
// whole keeps its side of 0.
t_integer_fraction shifted(const t_integer_fraction& a, int128_t n)
{
    const int128_t whole = static_cast<int128_t>(a.whole) + n;
    // Example: whole -1 with 1/4 is -1.25, and adding 3 gives 1.75. Keeping the 1/4 beside the new
    // whole 2 would give 2.25, so the signed fraction is added again: 2 - 1/4 = 1 3/4. Where the
    // side of 0 is kept, the fraction passes through without being reduced.
    if (a.numerator != 0 && (a.numerator < 0 || a.denominator <= 0 || (whole < 0) != (a.whole < 0)))
        return mixed_value(whole, fraction_of(a));
    t_integer_fraction r = a;
    r.whole = static_cast<int64_t>(clamp_to_int64(whole));
    return r;
}

// The value as a floor whole plus a fraction r/d in [0, 1), for exact comparison.
struct split_value
{
    int128_t floor_whole, remainder, denominator;
};

// Gives a value one floor, however its fraction is written. Whole -2 with 1/4 becomes n = -1, d =
// 4, then remainder 3 and floor -3, since -3 + 3/4 = -2.25.
split_value split(const t_integer_fraction& f)
{
    // Widened before the sign is applied, because the lowest 64-bit value has no 64-bit negative.
    int128_t n = static_cast<int128_t>(f.numerator) * sign_of(f.whole);
    int128_t d = f.denominator;
    if (d < 0)
    {
        n = -n;
        d = -d;
    }
    if (d == 0)
        return {f.whole, 0, 1};
    int128_t q = n / d;
    int128_t r = n % d;
    // Division truncates toward 0, so a negative remainder borrows one unit to land in [0, d).
    if (r < 0)
    {
        r += d;
        q -= 1;
    }
    return {static_cast<int128_t>(f.whole) + q, r, d};
}

int compare_exact(const t_integer_fraction& a, const t_integer_fraction& b)
{
    const split_value x = split(a), y = split(b);
    if (x.floor_whole != y.floor_whole)
        return x.floor_whole < y.floor_whole ? -1 : 1;
    // Both remainders are below their denominators, which are at most 2^63, so the products fit
    // 128 bits. Unreduced fractions compare correctly: 1/2 and 2/4 give 1 * 4 and 2 * 2.
    const int128_t left = x.remainder * y.denominator, right = y.remainder * x.denominator;
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace

t_integer_fraction t_integer_fraction::from_int(int n)
{
    t_integer_fraction f;
    f.whole = n;
    return f;
}

// Parts with a denominator of 0 or less are stored as given; the others are reduced.
void t_integer_fraction::init_parts(int w, int64_t n, int64_t d)
{
    whole = w;
    numerator = n;
    denominator = d;
    if (denominator > 0)
        normalize();
}

t_integer_fraction t_integer_fraction::from_fractional_number(const t_fractional_number& f)
{
    t_integer_fraction r;
    const double w = std::trunc(f.whole);
    // Converting a double outside the int range is undefined, so such a whole becomes 0. A NaN
    // fails both comparisons and takes the same way.
    r.init_parts(w > -2147483648.0 && w < 2147483648.0 ? static_cast<int>(w) : 0, f.numerator, f.denominator);
    return r;
}

double t_integer_fraction::to_double() const
{
    // Without a fraction the division is skipped, which also keeps a denominator of 0 out of it.
    if (numerator == 0 || denominator == 0)
        return static_cast<double>(whole);
    return static_cast<double>(whole) + sign_of(whole) * static_cast<double>(numerator) / denominator;
}

// Moves whole units out of the fraction and reduces it: 1 with 6/4 becomes 2 1/2.
void t_integer_fraction::normalize()
{
    if (denominator <= 0)
        return;
    *this = mixed_value(whole, fraction_of(*this));
}

// Wholes and fractions are added apart, which keeps the fractions' intermediates small: 1 3/4 + 2
// 1/2 is 3 + 5/4 = 4 1/4.
t_integer_fraction t_integer_fraction::sum(const t_integer_fraction& a, const t_integer_fraction& b)
{
    rational_128 fraction;
    if (!add_rationals(fraction_of(a), fraction_of(b), fraction))
        return nearest_whole(approximate(a) + approximate(b));
    return mixed_value(static_cast<int128_t>(a.whole) + b.whole, fraction);
}

// The fraction may turn negative and is then borrowed from the whole: 3 1/4 - 1 1/2 is 2 - 1/4 = 1
// 3/4.
t_integer_fraction t_integer_fraction::difference(const t_integer_fraction& a, const t_integer_fraction& b)
{
    rational_128 fraction;
    if (!add_rationals(fraction_of(a), negated(fraction_of(b)), fraction))
        return nearest_whole(approximate(a) - approximate(b));
    return mixed_value(static_cast<int128_t>(a.whole) - b.whole, fraction);
}

t_integer_fraction t_integer_fraction::product(const t_integer_fraction& a, const t_integer_fraction& b)
{
    rational_128 p;
    // A product mixes wholes with fractions, so each operand first becomes a single fraction: 1
    // 1/2 * 2 1/3 is 3/2 * 7/3 = 7/2, stored as 3 1/2.
    if (!multiply_rationals(exact_value(a), exact_value(b), p))
        return nearest_whole(approximate(a) * approximate(b));
    return mixed_value(0, p);
}

t_integer_fraction t_integer_fraction::times_int(const t_integer_fraction& a, int n)
{
    rational_128 p;
    if (!multiply_rationals(exact_value(a), {n, 1}, p))
        return nearest_whole(approximate(a) * n);
    return mixed_value(0, p);
}

t_integer_fraction t_integer_fraction::divide_int(const t_integer_fraction& a, int n)
{
    rational_128 p, reciprocal;
    // Dividing by 0 returns the value unchanged and reports nothing.
    if (n == 0)
        return a;
    make_rational(1, n, reciprocal);
    if (!multiply_rationals(exact_value(a), reciprocal, p))
        return nearest_whole(approximate(a) / n);
    return mixed_value(0, p);
}

t_integer_fraction t_integer_fraction::plus_int(const t_integer_fraction& a, int n)
{
    return shifted(a, n);
}

t_integer_fraction t_integer_fraction::minus_int(const t_integer_fraction& a, int n)
{
    // Widened before negation, since the lowest int cannot be negated as an int.
    return shifted(a, -static_cast<int128_t>(n));
}

t_integer_fraction& t_integer_fraction::add(const t_integer_fraction& other)
{
    if (&other == this)
        return multiply_int(2);
    *this = sum(*this, other);
    return *this;
}

t_integer_fraction& t_integer_fraction::subtract(const t_integer_fraction& other)
{
    if (&other == this)
        *this = t_integer_fraction();
    else
        *this = difference(*this, other);
    return *this;
}

t_integer_fraction& t_integer_fraction::multiply_int(int n)
{
    *this = times_int(*this, n);
    return *this;
}

t_integer_fraction& t_integer_fraction::divide_by_int(int n)
{
    *this = divide_int(*this, n);
    return *this;
}

t_integer_fraction& t_integer_fraction::add_int(int n)
{
    *this = plus_int(*this, n);
    return *this;
}

t_integer_fraction& t_integer_fraction::subtract_int(int n)
{
    *this = minus_int(*this, n);
    return *this;
}

t_integer_fraction& t_integer_fraction::increment()
{
    return add_int(1);
}

t_integer_fraction& t_integer_fraction::decrement()
{
    return subtract_int(1);
}

// Multiplies whole by whole and fraction by fraction, unlike product: 1 1/2 with 2 1/3 gives 2
// 1/6, not 3 1/2. The three results are formed before the object is written, so other may be the
// object itself.
t_integer_fraction& t_integer_fraction::multiply_parts(const t_integer_fraction& other)
{
    const int128_t n = static_cast<int128_t>(numerator) * other.numerator;
    const int128_t d = static_cast<int128_t>(denominator) * other.denominator;
    const int128_t w = static_cast<int128_t>(whole) * other.whole;
    // Parts that fit are stored without reducing them.
    if (fits_int64(n) && fits_int64(d) && fits_int64(w))
    {
        numerator = static_cast<int64_t>(n);
        denominator = static_cast<int64_t>(d);
        whole = static_cast<int64_t>(w);
    }
    else
    {
        rational_128 fraction;
        // mixed_value expects a signed fraction, so the sign of the new whole is applied here. A
        // denominator of 0 leaves no fraction.
        if (d == 0 || !make_rational(w < 0 ? -n : n, d, fraction))
            fraction = rational_128();
        *this = mixed_value(w, fraction);
    }
    return *this;
}

bool t_integer_fraction::equals(const t_integer_fraction& a, const t_integer_fraction& b)
{
    return compare_exact(a, b) == 0;
}

bool t_integer_fraction::differs(const t_integer_fraction& a, const t_integer_fraction& b)
{
    return compare_exact(a, b) != 0;
}

bool t_integer_fraction::less(const t_integer_fraction& a, const t_integer_fraction& b)
{
    return compare_exact(a, b) < 0;
}

bool t_integer_fraction::less_or_equal(const t_integer_fraction& a, const t_integer_fraction& b)
{
    return compare_exact(a, b) <= 0;
}

bool t_integer_fraction::greater(const t_integer_fraction& a, const t_integer_fraction& b)
{
    return compare_exact(a, b) > 0;
}

bool t_integer_fraction::greater_or_equal(const t_integer_fraction& a, const t_integer_fraction& b)
{
    return compare_exact(a, b) >= 0;
}

// Prints the parts as stored: whole -2 with 1/4 is "-2 1/4", and minus a quarter is "0 -1/4".
std::string t_integer_fraction::to_text() const
{
    char buffer[100];
    print_c(buffer, sizeof buffer, "%lld", static_cast<long long>(whole));
    std::string text = buffer;
    if (numerator != 0)
    {
        print_c(buffer, sizeof buffer, " %lld/%lld", static_cast<long long>(numerator),
                static_cast<long long>(denominator));
        text += buffer;
    }
    return text;
}

std::wstring t_integer_fraction::to_wide_text() const
{
    const std::string text = to_text();
    // Copying character by character is enough because the text holds only digits, signs, a space
    // and a slash.
    return std::wstring(text.begin(), text.end());
}

bool t_integer_fraction::parse_wide(const wchar_t* text)
{
    *this = t_integer_fraction();
    // No decimal character: "." makes the text invalid like any other letter.
    const t_mixed_number_text parts = split_mixed_number(narrow_number_text(text, L'\x01'));
    // Text with neither whole nor fraction is valid and leaves the value 0.
    if (!parts.has_fraction)
        return parts.whole.empty() || read_integer_text(parts.whole, whole);
    // Each part is read before valid is consulted, so parts that can be read are stored even when
    // the result is false. An absent whole or numerator stays 0. The fraction is not reduced.
    bool valid = read_integer_text(parts.denominator, denominator) && denominator != 0;
    if (!parts.whole.empty())
        valid = read_integer_text(parts.whole, whole) && valid;
    if (!parts.numerator.empty())
        valid = read_integer_text(parts.numerator, numerator) && valid;
    return valid;
}
