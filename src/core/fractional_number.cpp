/*
 * Does the arithmetic, comparison, text conversion and grid rounding of lengths held as a real
 * whole beside a 64-bit fraction. The exact operations turn each fraction into a signed 128-bit
 * rational, combine it apart from the whole and hand both to mixed_value, which chooses the form
 * to store. Operations with a plain double, and results that cannot be kept exact, fold everything
 * into the whole through to_double. Comparisons also go through to_double, with a tolerance, so
 * they do not depend on how a value is written. Parsing stores the parts as typed; reducing them
 * is left to normalize, which the rounding to a denominator calls first.
 */
#include "core/fractional_number.h"

#include "core/exact_arithmetic.h"
#include "core/integer_fraction.h"
#include "core/number_text.h"
#include "core/real_helpers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
const double fraction_eps = 1e-6;

// Leaves the fraction at its default 0/1, which marks a plain real.
t_fractional_number real_value(double x)
{
    t_fractional_number f;
    f.whole = x;
    return f;
}

// The casts cut to 64 bits without a check, so callers must have made sure that both parts fit.
t_fractional_number with_fraction(int128_t numerator, int128_t denominator, double whole)
{
    t_fractional_number f;
    f.numerator = static_cast<int64_t>(numerator);
    f.denominator = static_cast<int64_t>(denominator);
    f.whole = whole;
    return f;
}

rational_128 fraction_of(const t_fractional_number& f)
{
    // The sign comes from the whole: -3 1/2 gives -1/2. With a whole of 0 the numerator brings its
    // own, so 0 and -1/2 also give -1/2.
    return signed_fraction(sign_eps(f.whole) < 0, f.numerator, f.denominator);
}

// Wholes that convert to 128 bits exactly; larger reals only take part in
// real arithmetic.
bool integral_whole(double whole)
{
    // The bound lies well inside the 128-bit range, so the casts that follow this test are
    // defined. Infinities and not-a-number fail the first comparison.
    return std::fabs(whole) < 1e30 && whole == std::trunc(whole);
}

// The exact value of f; false when its whole is a real with decimals.
bool exact_value(const t_fractional_number& f, rational_128& value)
{
    // The order matters: the cast to 128 bits may run only once integral_whole has passed.
    return integral_whole(f.whole) &&
           mixed_to_rational(static_cast<int128_t>(f.whole), fraction_of(f), value);
}

// whole + fraction with an integral whole and a reduced fraction beside it;
// beside a real whole with decimals the fraction stays while the whole's sign
// agrees with it. Where that form cannot hold the value (parts past 64 bits,
// a real whole below 0) the result is the nearest real.
t_fractional_number mixed_value(double whole, const rational_128& fraction)
{
    // Whole 2 with 5/4 comes out as 3 1/4; whole 1 with -3/2 comes out as whole 0 and numerator -1
    // over 2.
    mixed_128 m;
    if (integral_whole(whole) && rational_to_mixed(static_cast<int128_t>(whole), fraction, m))
    {
        // Checking the denominator is enough, as the numerator is always smaller in size.
        if (fits_int64(m.denominator))
            return with_fraction(m.numerator, m.denominator, static_cast<double>(m.whole));
        const rational_128 rest{m.numerator, m.denominator};
        return real_value(static_cast<double>(static_cast<long double>(m.whole) + approximate(rest)));
    }
    int128_t units = 0, remainder = 0;
    // The remainder is never negative: whole 2.5 with -1/4 splits into -1 unit and 3/4, giving 1.5
    // beside 3/4, still 2.25.
    split_floor(fraction, units, remainder);
    const double w = whole + static_cast<double>(units);
    const rational_128 rest{remainder, fraction.denominator};
    // Beside a negative whole a stored fraction counts downwards, while this remainder counts
    // upwards. So -3.5 with -1/4 becomes -4.5 + 3/4, kept as the real -3.75.
    if (remainder != 0 && sign_eps(w) > 0 && fits_int64(fraction.denominator))
        return with_fraction(remainder, fraction.denominator, w);
    return real_value(static_cast<double>(w + approximate(rest)));
}

bool in_int64_range(double x)
{
    // Just inside the 64-bit limits, so that a real that passes can be cast without overflow.
    return x > -9.2e18 && x < 9.2e18;
}

bool in_int32_range(double x)
{
    return x > -2147483648.0 && x < 2147483648.0;
}

// Reads a finite real that must take the whole text. Hexadecimal reals,
// infinities and not-a-number texts are not lengths and are refused.
bool read_real(const std::string& text, double& value)
{
    // An exponent such as "1e3" is let through; the letters of "inf", "nan" and "0x" stop here.
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' ||
              c == 'E' || c == ' ' || c == '\t'))
            return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    value = strtod_c(begin, &end);
    // Nothing was read. An empty text is accepted all the same, but one of blanks alone is not.
    if (end == begin)
        return text.empty();
    // Refuses leftovers, as in "3 4", and numbers too large for a double.
    return *end == '\0' && std::isfinite(value);
}

} // namespace

t_fractional_number t_fractional_number::from_int(int n)
{
    return real_value(n);
}

void t_fractional_number::from_double(double x)
{
    *this = real_value(x);
}

void t_fractional_number::init_parts(int n, int d, double w)
{
    init_parts_u64(n, d, w);
}

void t_fractional_number::init_parts_u64(int64_t n, int64_t d, double w)
{
    // All three parts must be set before normalize, which takes the fraction's sign from the
    // whole. Whole 2 with 6/4 ends as 3 1/2.
    numerator = n;
    denominator = d;
    whole = w;
    normalize();
}

double t_fractional_number::to_double() const
{
    // A denominator of 0 means no fraction, which also keeps the division below from meeting it.
    if (numerator == 0 || denominator == 0)
        return whole;
    return whole + sign_eps(whole) * static_cast<double>(numerator) / static_cast<double>(denominator);
}

void t_fractional_number::normalize()
{
    // Parts with a denominator of 0 or less are left exactly as they are.
    if (denominator <= 0)
        return;
    *this = mixed_value(whole, fraction_of(*this));
}

// The fraction is folded into the real: 3 3/8 plus 0.5 is a whole of 3.875 with no fraction. The
// other operations with a double do the same.
t_fractional_number t_fractional_number::plus_double(const t_fractional_number& a, double d)
{
    return real_value(a.to_double() + d);
}

t_fractional_number t_fractional_number::minus_double(const t_fractional_number& a, double d)
{
    return real_value(a.to_double() - d);
}

t_fractional_number t_fractional_number::times_double(const t_fractional_number& a, double d)
{
    return real_value(a.to_double() * d);
}

t_fractional_number t_fractional_number::plus_int(const t_fractional_number& a, int n)
{
    t_fractional_number r = a;
    r.whole += n;
    // The fraction is counted away from 0: it stays as it is only while the
    // whole keeps its side.
    if (a.numerator == 0 || (a.numerator > 0 && a.denominator > 0 && sign_eps(r.whole) == sign_eps(a.whole)))
        return r;
    // -3 1/2 plus 5 moves the whole from -3 to 2. Its fraction is still -1/2, so the result is 1
    // 1/2, where keeping the parts would give 2 1/2.
    return mixed_value(r.whole, fraction_of(a));
}

t_fractional_number t_fractional_number::sum(const t_fractional_number& a, const t_fractional_number& b)
{
    rational_128 fraction;
    if (!add_rationals(fraction_of(a), fraction_of(b), fraction))
        return real_value(a.to_double() + b.to_double());
    // -3 1/2 and 1 3/4: the fractions give 1/4 and the wholes -2, which mixed_value turns into -1
    // 3/4.
    return mixed_value(a.whole + b.whole, fraction);
}

t_fractional_number t_fractional_number::difference(const t_fractional_number& a,
                                                    const t_fractional_number& b)
{
    rational_128 fraction;
    if (!add_rationals(fraction_of(a), negated(fraction_of(b)), fraction))
        return real_value(a.to_double() - b.to_double());
    // A borrow needs no step of its own: 5 1/4 less 2 3/4 leaves whole 3 and fraction -1/2, which
    // becomes 2 1/2.
    return mixed_value(a.whole - b.whole, fraction);
}

t_fractional_number t_fractional_number::product(const t_fractional_number& a, const t_fractional_number& b)
{
    // Exact when both wholes are integral; a real whole with decimals makes
    // the product a real, as it does in the sum of two reals.
    rational_128 x, y, p;
    // Here the wholes are part of the rationals, so mixed_value starts from 0 and carries the
    // units out: 1 1/2 times 2 1/3 is 3/2 * 7/3 = 7/2, or 3 1/2.
    if (exact_value(a, x) && exact_value(b, y) && multiply_rationals(x, y, p))
        return mixed_value(0.0, p);
    return real_value(a.to_double() * b.to_double());
}

t_fractional_number t_fractional_number::times_int(const t_fractional_number& a, int n)
{
    rational_128 fraction;
    // Whole and fraction are multiplied apart: 2 3/4 times 3 is 6 and 9/4, which mixed_value joins
    // to 8 1/4.
    const double w = static_cast<double>(n) * a.whole;
    if (!multiply_rationals(fraction_of(a), {n, 1}, fraction))
        return real_value(a.to_double() * n);
    return mixed_value(w, fraction);
}

t_fractional_number& t_fractional_number::add(const t_fractional_number& b)
{
    // Told by address, not by value: an object added to itself becomes a plain real, so 1 1/4
    // turns into 2.5.
    if (&b == this)
        *this = real_value(2 * to_double());
    else
        *this = sum(*this, b);
    return *this;
}

t_fractional_number& t_fractional_number::subtract(const t_fractional_number& b)
{
    if (&b == this)
        *this = t_fractional_number();
    else
        *this = difference(*this, b);
    return *this;
}

t_fractional_number& t_fractional_number::add_double(double d)
{
    *this = real_value(to_double() + d);
    return *this;
}

t_fractional_number& t_fractional_number::subtract_double(double d)
{
    *this = real_value(to_double() - d);
    return *this;
}

t_fractional_number& t_fractional_number::multiply_double(double d)
{
    *this = real_value(to_double() * d);
    return *this;
}

t_fractional_number& t_fractional_number::increment()
{
    *this = plus_int(*this, 1);
    return *this;
}

t_fractional_number& t_fractional_number::decrement()
{
    *this = plus_int(*this, -1);
    return *this;
}

// Multiplies whole by whole and fraction by fraction without cross terms or reduction: 1 1/2 by 2
// 1/2 gives 2 1/4, where product gives 3 3/4. Use product for the product of two values.
t_fractional_number& t_fractional_number::multiply_parts(const t_fractional_number& b)
{
    // Two 64-bit factors cannot overflow 128 bits, so the test for fitting sees the true products.
    const int128_t n = static_cast<int128_t>(numerator) * b.numerator;
    const int128_t d = static_cast<int128_t>(denominator) * b.denominator;
    const double w = whole * b.whole;
    if (fits_int64(n) && fits_int64(d))
    {
        numerator = static_cast<int64_t>(n);
        denominator = static_cast<int64_t>(d);
        whole = w;
    }
    else
        *this = real_value(w + sign_eps(w) * static_cast<double>(n) / static_cast<double>(d));
    return *this;
}

bool t_fractional_number::equals(const t_fractional_number& a, const t_fractional_number& b)
{
    // 1/2, 2/4 and a plain 0.5 are all equal here, as only the values are compared.
    return equal_eps(a.to_double(), b.to_double(), fraction_eps);
}

bool t_fractional_number::differs(const t_fractional_number& a, const t_fractional_number& b)
{
    return !equals(a, b);
}

bool t_fractional_number::equals_within(const t_fractional_number& a, const t_fractional_number& b,
                                        double tolerance)
{
    return equal_eps(a.to_double(), b.to_double(), tolerance);
}

bool t_fractional_number::less(const t_fractional_number& a, const t_fractional_number& b)
{
    // Values that compare_eps takes as equal are neither less nor greater, and pass both of the
    // or-equal tests.
    return compare_eps(a.to_double(), b.to_double(), fraction_eps) < 0;
}

bool t_fractional_number::less_or_equal(const t_fractional_number& a, const t_fractional_number& b)
{
    return compare_eps(a.to_double(), b.to_double(), fraction_eps) <= 0;
}

bool t_fractional_number::greater(const t_fractional_number& a, const t_fractional_number& b)
{
    return compare_eps(a.to_double(), b.to_double(), fraction_eps) > 0;
}

bool t_fractional_number::greater_or_equal(const t_fractional_number& a, const t_fractional_number& b)
{
    return compare_eps(a.to_double(), b.to_double(), fraction_eps) >= 0;
}

bool t_fractional_number::equals_double(const t_fractional_number& a, double d)
{
    return equal_eps(a.to_double(), d, fraction_eps);
}

bool t_fractional_number::differs_double(const t_fractional_number& a, double d)
{
    return !equals_double(a, d);
}

bool t_fractional_number::less_double(const t_fractional_number& a, double d)
{
    return compare_eps(a.to_double(), d, fraction_eps) < 0;
}

bool t_fractional_number::less_or_equal_double(const t_fractional_number& a, double d)
{
    return compare_eps(a.to_double(), d, fraction_eps) <= 0;
}

bool t_fractional_number::greater_double(const t_fractional_number& a, double d)
{
    return compare_eps(a.to_double(), d, fraction_eps) > 0;
}

bool t_fractional_number::greater_or_equal_double(const t_fractional_number& a, double d)
{
    return compare_eps(a.to_double(), d, fraction_eps) >= 0;
}

std::string t_fractional_number::to_text(char decimal_character) const
{
    char buffer[real_text_capacity];
    const double truncated = std::trunc(whole);
    // A whole a hair above an integer, such as 3.00000001, prints as "3". The range test comes
    // first because the cast to 64 bits needs it.
    if (in_int64_range(whole) && std::fabs(whole - truncated) <= 1e-7)
        print_c(buffer, sizeof buffer, "%lld", static_cast<long long>(truncated));
    else
        format_real_minimal(buffer, sizeof buffer, whole);
    std::string text = buffer;
    // The numerator prints with its own sign after the whole, so -1/2 reads "0 -1/2".
    if (numerator != 0)
    {
        print_c(buffer, sizeof buffer, " %lld/%lld", static_cast<long long>(numerator),
                static_cast<long long>(denominator));
        text += buffer;
    }
    for (char& c : text)
        if (c == '.')
            c = decimal_character;
    return text;
}

void t_fractional_number::format(char decimal_character, char* buffer) const
{
    const std::string text = to_text(decimal_character);
    // Longer text is cut at 99 characters, which leaves the last of the buffer's 100 bytes for the
    // terminator.
    const std::size_t n = text.size() < 99 ? text.size() : 99;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

std::wstring t_fractional_number::to_wide_text(wchar_t decimal_character) const
{
    // Written with a point first and replaced after widening, since the wide decimal character may
    // not fit a char.
    const std::string text = to_text('.');
    std::wstring wide(text.begin(), text.end());
    for (wchar_t& c : wide)
        if (c == L'.')
            c = decimal_character;
    return wide;
}

t_cstring t_fractional_number::to_cstring(char decimal_character) const
{
    return t_cstring(to_text(decimal_character).c_str());
}

bool t_fractional_number::parse(const char* text, char decimal_character)
{
    // A null text is read as an empty one. The object is reset below before anything is read, so a
    // failed parse loses the old value and may leave some parts filled in.
    std::string s = text ? text : "";
    for (char& c : s)
        if (c == decimal_character)
            c = '.';
    *this = t_fractional_number();
    const t_mixed_number_text parts = split_mixed_number(s);
    if (!parts.has_fraction)
        return read_real(parts.whole, whole);
    // The program writes its denominators positive; a sign there ("1/-3")
    // is a mistyped or altered text, never a length.
    bool valid = read_integer_text(parts.denominator, denominator) && denominator > 0;
    // The read stands before `valid` so that it runs even after a bad denominator; the other way
    // round the whole would be skipped. The numerator is handled alike.
    if (!parts.whole.empty())
        valid = read_real(parts.whole, whole) && valid;
    if (!parts.numerator.empty())
        valid = read_integer_text(parts.numerator, numerator) && valid;
    return valid;
}

bool t_fractional_number::parse_wide(const wchar_t* text, wchar_t decimal_character)
{
    return parse(narrow_number_text(text, decimal_character).c_str(), '.');
}

void t_fractional_number::parse_cell(const wchar_t* text, wchar_t decimal_character, unsigned char* notation)
{
    *this = t_fractional_number();
    *notation = 0;
    if (!text || !*text)
        return;
    // The outcome of the parse is not passed on; the notation is judged from the parts it stored.
    parse_wide(text, decimal_character);
    if (numerator > 0)
        *notation = 0;
    else
    {
        // Casting a real outside 32 bits is undefined, so larger ones go through trunc, which cuts
        // towards 0 as the cast does.
        const double rounded = in_int32_range(whole + 0.5)
                                   ? static_cast<double>(static_cast<int32_t>(whole + 0.5))
                                   : std::trunc(whole + 0.5);
        *notation = equal_eps(whole, rounded, 1e-6) ? 2 : 1;
    }
}

bool t_fractional_number::round_fraction_to_grid(int n, bool up)
{
    // Makes the fraction proper, as the search below relies on a value between 0 and 1. The object
    // stays normalized even when the answer is false.
    normalize();
    if (n < 1 || numerator <= 0 || denominator <= 0 || denominator == n)
        return false;
    const double f = static_cast<double>(numerator) / static_cast<double>(denominator);
    // 3/8 on a grid of quarters: upwards k goes from 1 to 2, giving 1/2; downwards it goes from 3
    // to 1, giving 1/4. A fraction already on the grid keeps its value.
    int k = up ? 1 : n - 1;
    if (up)
        while (k < n && static_cast<double>(k) / n < f)
            ++k;
    else
        while (k > 0 && static_cast<double>(k) / n > f)
            --k;
    if (k == n)
        whole += 1;
    numerator = k == n ? 0 : k;
    denominator = n;
    // A fraction rounded away keeps n as its denominator: 3 1/8 down to quarters is stored as 3
    // and 0/4.
    if (numerator != 0)
        normalize();
    return true;
}

bool t_fractional_number::needs_fraction_rounding(int n)
{
    // Changes the object, and means that the reduced denominator is compared: 6/16 is tested as
    // 3/8.
    normalize();
    return numerator != 0 && denominator != n;
}

namespace
{
// |v| as a whole and a fraction k/d taken to n steps and reduced (a k that
// reaches n carries into the whole).
struct quantised_real
{
    double whole;
    int64_t numerator, denominator;
};

bool quantise_real(double v, double n, quantised_real& q)
{
    // Written as a negation so that an n that is not a number is refused too. n should be
    // integral, since the denominator below drops its decimals.
    if (!(n >= 1) || !in_int64_range(n) || !std::isfinite(v))
        return false;
    v = std::fabs(v);
    const double t = std::trunc(v);
    // Rounds to the nearest step: 3.37 with n = 8 gives floor(0.5 + 2.96) = 3, so 3/8. 3.99 gives
    // 8/8, which the reduction carries, leaving 4 and no fraction.
    int128_t k = static_cast<int128_t>(std::floor(0.5 + (v - t) * n));
    int128_t d = static_cast<int64_t>(n);
    int128_t carried = 0;
    // The result needs no test: n is below 9.2e18 and k does not pass it, so both parts fit 64
    // bits.
    reduce_fraction_128(k, d, carried);
    q = {t + static_cast<double>(carried), static_cast<int64_t>(k), static_cast<int64_t>(d)};
    return true;
}
} // namespace

void t_fractional_number::real_to_fraction(double n)
{
    quantised_real q;
    // A value that already has a fraction is left alone, as is one that cannot be put into steps.
    if (numerator != 0 || !quantise_real(whole, n, q))
        return;
    numerator = q.numerator;
    denominator = q.denominator;
    if (whole >= 0)
        whole = q.whole;
    else if (q.whole > 0)
        whole = -q.whole;
    else
    {
        // -0.5 has no negative whole to carry the sign: the numerator does.
        whole = 0;
        numerator = -numerator;
    }
}

bool t_fractional_number::fraction_fits_grid(int count, double n) const
{
    // A value that has a fraction passes without being compared with the grid.
    if (numerator != 0)
        return true;
    quantised_real q;
    if (!quantise_real(whole, n, q))
        return false;
    const double f = static_cast<double>(q.numerator) / static_cast<double>(q.denominator);
    // The real is first rounded to steps of 1/n, then sought among i/count. With n = 8 and count =
    // 4, 3.5 matches 2/4 while 3.375 matches nothing. A count of 0 or less gives false without
    // dividing.
    for (int i = 0; i < count; ++i)
        if (equal_eps(f, static_cast<double>(i) / count, 1e-6))
            return true;
    return false;
}

t_fractional_number t_fractional_number::from_integer_fraction(const t_integer_fraction& f)
{
    t_fractional_number r;
    r.assign_integer_fraction(f);
    return r;
}

void t_fractional_number::assign_integer_fraction(const t_integer_fraction& f)
{
    // The parts are taken over as they stand; a caller that needs them reduced must call
    // normalize.
    numerator = f.numerator;
    denominator = f.denominator;
    whole = static_cast<double>(f.whole);
}
