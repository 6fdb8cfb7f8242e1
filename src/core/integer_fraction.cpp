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

// Stores n/d (d > 0) beside whole, reduced, whole units carried into the whole.
void store(t_integer_fraction& f, int128_t n, int128_t d, int128_t whole)
{
    int128_t carried = 0;
    const bool fits = reduce_fraction_128(n, d, carried);
    whole += carried;
    if (!fits || !fits_int64(whole))
    {
        f.whole = static_cast<int64_t>(clamp_to_int64(whole));
        f.numerator = 0;
        f.denominator = 1;
        return;
    }
    f.whole = static_cast<int64_t>(whole);
    f.numerator = static_cast<int64_t>(n);
    f.denominator = static_cast<int64_t>(d);
}

// The value as a floor whole plus a fraction r/d in [0, 1), for exact comparison.
struct split_value
{
    int128_t floor_whole, remainder, denominator;
};

split_value split(const t_integer_fraction& f)
{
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
    r.init_parts(w > -2147483648.0 && w < 2147483648.0 ? static_cast<int>(w) : 0, f.numerator, f.denominator);
    return r;
}

double t_integer_fraction::to_double() const
{
    if (numerator == 0 || denominator == 0)
        return static_cast<double>(whole);
    return static_cast<double>(whole) + sign_of(whole) * static_cast<double>(numerator) / denominator;
}

void t_integer_fraction::normalize()
{
    if (denominator <= 0)
        return;
    store(*this, numerator, denominator, whole);
}

t_integer_fraction t_integer_fraction::sum(const t_integer_fraction& a, const t_integer_fraction& b)
{
    t_integer_fraction r;
    const int128_t n = static_cast<int128_t>(a.numerator) * sign_of(a.whole) * b.denominator +
                       static_cast<int128_t>(b.numerator) * sign_of(b.whole) * a.denominator;
    store(r, n, static_cast<int128_t>(a.denominator) * b.denominator, static_cast<int128_t>(a.whole) + b.whole);
    return r;
}

t_integer_fraction t_integer_fraction::difference(const t_integer_fraction& a, const t_integer_fraction& b)
{
    t_integer_fraction r;
    int128_t n = static_cast<int128_t>(a.numerator) * sign_of(a.whole) * b.denominator -
                 static_cast<int128_t>(b.numerator) * sign_of(b.whole) * a.denominator;
    const int128_t d = static_cast<int128_t>(a.denominator) * b.denominator;
    int128_t w = static_cast<int128_t>(a.whole) - b.whole;
    if (n < 0)
    {
        n += d;
        w -= 1;
    }
    store(r, n, d, w);
    return r;
}

t_integer_fraction t_integer_fraction::product(const t_integer_fraction& a, const t_integer_fraction& b)
{
    t_integer_fraction r;
    const int128_t u = static_cast<int128_t>(a.denominator) * a.whole + a.numerator;
    const int128_t v = static_cast<int128_t>(b.denominator) * b.whole + b.numerator;
    const int128_t d = static_cast<int128_t>(a.denominator) * b.denominator;
    // u and v may each need 127 bits: reduce across before multiplying.
    const int128_t g1 = gcd_128(u, b.denominator), g2 = gcd_128(v, a.denominator);
    const int128_t uu = g1 ? u / g1 : u, vv = g2 ? v / g2 : v;
    const int128_t dd = d / ((g1 ? g1 : 1) * (g2 ? g2 : 1));
    const long double estimate = static_cast<long double>(uu) * static_cast<long double>(vv);
    if (std::fabs(estimate) > 1.0e37L)
    {
        const int128_t saturated = estimate > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        store(r, 0, 1, saturated);
        return r;
    }
    store(r, uu * vv, dd, 0);
    return r;
}

t_integer_fraction t_integer_fraction::times_int(const t_integer_fraction& a, int n)
{
    t_integer_fraction r;
    store(r, static_cast<int128_t>(a.numerator) * n, a.denominator, static_cast<int128_t>(a.whole) * n);
    return r;
}

t_integer_fraction t_integer_fraction::divide_int(const t_integer_fraction& a, int n)
{
    t_integer_fraction r;
    if (n == 0)
        return a;
    int128_t u = static_cast<int128_t>(a.denominator) * a.whole + a.numerator;
    int128_t d = static_cast<int128_t>(a.denominator) * n;
    if (d < 0)
    {
        u = -u;
        d = -d;
    }
    store(r, u, d, 0);
    return r;
}

t_integer_fraction t_integer_fraction::plus_int(const t_integer_fraction& a, int n)
{
    t_integer_fraction r = a;
    r.whole = static_cast<int64_t>(clamp_to_int64(static_cast<int128_t>(a.whole) + n));
    return r;
}

t_integer_fraction t_integer_fraction::minus_int(const t_integer_fraction& a, int n)
{
    t_integer_fraction r = a;
    r.whole = static_cast<int64_t>(clamp_to_int64(static_cast<int128_t>(a.whole) - n));
    return r;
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

t_integer_fraction& t_integer_fraction::multiply_parts(const t_integer_fraction& other)
{
    const int128_t n = static_cast<int128_t>(numerator) * other.numerator;
    const int128_t d = static_cast<int128_t>(denominator) * other.denominator;
    const int128_t w = static_cast<int128_t>(whole) * other.whole;
    if (fits_int64(n) && fits_int64(d) && fits_int64(w))
    {
        numerator = static_cast<int64_t>(n);
        denominator = static_cast<int64_t>(d);
        whole = static_cast<int64_t>(w);
    }
    else
        store(*this, n, d, w);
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
    return std::wstring(text.begin(), text.end());
}

bool t_integer_fraction::parse_wide(const wchar_t* text)
{
    *this = t_integer_fraction();
    // No decimal character: "." makes the text invalid like any other letter.
    const t_mixed_number_text parts = split_mixed_number(narrow_number_text(text, L'\x01'));
    if (!parts.has_fraction)
        return parts.whole.empty() || read_integer_text(parts.whole, whole);
    bool valid = read_integer_text(parts.denominator, denominator) && denominator != 0;
    if (!parts.whole.empty())
        valid = read_integer_text(parts.whole, whole) && valid;
    if (!parts.numerator.empty())
        valid = read_integer_text(parts.numerator, numerator) && valid;
    return valid;
}
