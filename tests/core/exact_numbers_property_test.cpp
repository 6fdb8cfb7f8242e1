// Sums, differences and products of random fractions and decimals checked
// against a reference rational type of this test, independent of the code
// under test. Fraction operands must give the exact value in normalised form;
// decimal operands give the nearest real.

#include "core/fractional_number.h"
#include "core/integer_fraction.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace
{
typedef __int128 wide;

wide gcd_of(wide a, wide b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0)
    {
        const wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// n/d in lowest terms, d > 0. Operands stay small enough that no operation
// here overflows 128 bits.
struct rational
{
    wide n = 0, d = 1;

    static rational of(wide n, wide d)
    {
        if (d < 0)
        {
            n = -n;
            d = -d;
        }
        const wide g = gcd_of(n, d);
        return g > 1 ? rational{n / g, d / g} : rational{n, d};
    }
    rational operator+(const rational& o) const { return of(n * o.d + o.n * d, d * o.d); }
    rational operator-(const rational& o) const { return of(n * o.d - o.n * d, d * o.d); }
    rational operator*(const rational& o) const { return of(n * o.n, d * o.d); }
    bool operator==(const rational& o) const { return n == o.n && d == o.d; }
    double approx() const { return static_cast<double>(n) / static_cast<double>(d); }
};

std::string text_of(const rational& r)
{
    const long long n = static_cast<long long>(r.n), d = static_cast<long long>(r.d);
    return std::to_string(n) + "/" + std::to_string(d);
}

// The value rule: whole + s * numerator / denominator, s = -1 for a negative whole.
rational value_of(wide whole, wide numerator, wide denominator)
{
    return rational::of(whole, 1) + rational::of(whole < 0 ? -numerator : numerator, denominator);
}

// An operand as the user or a file gives it, with its exact value.
struct operand
{
    std::string text;
    rational value;
    bool decimal;
};

class operand_source
{
  public:
    explicit operand_source(uint64_t seed) : random_(seed) {}

    int64_t between(int64_t low, int64_t high)
    {
        return std::uniform_int_distribution<int64_t>(low, high)(random_);
    }

    int64_t denominator()
    {
        switch (between(0, 3))
        {
        case 0:
            return int64_t{1} << between(0, 6);
        case 1:
            return between(1, 1000);
        case 2:
            return between(1, int64_t{1} << 30);
        default:
            return between(1, 16) * between(1, 16);
        }
    }

    int64_t whole() { return between(0, 4) == 0 ? between(-1000000, 1000000) : between(-20, 20); }

    // "w n/d", "n/d" (a negative n below 1) or "w"; the fraction is not always
    // reduced or proper, as a typed text need not be.
    operand fraction()
    {
        const int64_t d = denominator();
        const int64_t w = whole();
        int64_t n = between(0, 3) == 0 ? between(0, 3 * d) : between(0, d - 1);
        switch (between(0, 3))
        {
        case 0:
            return {std::to_string(w), rational::of(w, 1), false};
        case 1:
            if (between(0, 1) == 0)
                n = -n;
            return {std::to_string(n) + "/" + std::to_string(d), rational::of(n, d), false};
        default:
            return {std::to_string(w) + " " + std::to_string(n) + "/" + std::to_string(d), value_of(w, n, d),
                    false};
        }
    }

    // A decimal with up to four digits after the point.
    operand decimal()
    {
        const int digits = static_cast<int>(between(0, 4));
        int64_t scale = 1;
        for (int i = 0; i < digits; ++i)
            scale *= 10;
        const int64_t k = between(-20000000, 20000000);
        const int64_t magnitude = k < 0 ? -k : k;
        std::string text = (k < 0 ? "-" : "") + std::to_string(magnitude / scale);
        if (digits > 0)
        {
            const std::string decimals = std::to_string(scale + magnitude % scale);
            text += "." + decimals.substr(1);
        }
        return {text, rational::of(k, scale), true};
    }

    operand any() { return between(0, 2) == 0 ? decimal() : fraction(); }

  private:
    std::mt19937_64 random_;
};

t_fractional_number parsed(const operand& o)
{
    t_fractional_number f;
    EXPECT_TRUE(f.parse(o.text.c_str(), '.')) << o.text;
    return f;
}

// An exact result: an integral whole and a fraction worth exactly the expected
// value; normalised, the fraction is proper and reduced and carries the sign
// only between -1 and 0 (whole 0).
template <typename number>
::testing::AssertionResult exact_form(const number& r, const rational& expected, bool normalised = true)
{
    const double whole = static_cast<double>(r.whole);
    if (whole != static_cast<double>(static_cast<int64_t>(whole)))
        return ::testing::AssertionFailure() << "whole " << whole << " is not integral";
    const wide n = r.numerator, d = r.denominator;
    if (d < 1 ||
        (normalised && ((n < 0 ? -n : n) >= d || gcd_of(n, d) != (n == 0 ? d : 1) || (n < 0 && whole != 0))))
        return ::testing::AssertionFailure() << "not normalised: " << whole << " "
                                             << static_cast<long long>(n) << "/" << static_cast<long long>(d);
    const rational got = value_of(static_cast<int64_t>(whole), n, d);
    if (!(got == expected))
        return ::testing::AssertionFailure()
               << "value " << text_of(got) << ", expected " << text_of(expected);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult nearest_real(const t_fractional_number& r, const rational& expected)
{
    const double got = r.to_double(), want = expected.approx();
    const double tolerance = 1e-9 * (want < 0 ? -want : want) + 1e-9;
    if (r.denominator >= 1 && got - want <= tolerance && want - got <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "value " << got << ", expected " << want;
}

template <typename number> struct outcome
{
    const char* what;
    number result;
    rational expected;
};

// What the two number types share: sums, differences and products, in place
// and not, and multiples; x and y are the exact values of a and b.
template <typename number>
std::vector<outcome<number>> binary_outcomes(const number& a, const number& b, const rational& x,
                                             const rational& y, int k)
{
    number added = a, taken = a;
    added.add(b);
    taken.subtract(b);
    return {
        {"+", number::sum(a, b), x + y},     {"-", number::difference(a, b), x - y},
        {"*", number::product(a, b), x * y}, {"add", added, x + y},
        {"subtract", taken, x - y},          {"times_int", number::times_int(a, k), x * rational::of(k, 1)},
    };
}

const int rounds = 20000;
} // namespace

TEST(ExactNumbersProperty, FractionalNumberArithmeticMatchesRationals)
{
    operand_source source(20261214);
    for (int i = 0; i < rounds; ++i)
    {
        const operand x = source.any(), y = source.any();
        const int k = static_cast<int>(source.between(-12, 12));
        const t_fractional_number a = parsed(x), b = parsed(y);
        const bool exact = !x.decimal && !y.decimal;
        for (const auto& o : binary_outcomes(a, b, x.value, y.value, k))
        {
            ASSERT_TRUE(exact ? exact_form(o.result, o.expected) : nearest_real(o.result, o.expected))
                << "'" << x.text << "' " << o.what << " '" << y.text << "' (k " << k << ")";
            // What the program writes of a result, the strict parse of the files reads back.
            const std::string written = o.result.to_text('.');
            t_fractional_number read;
            ASSERT_TRUE(read.parse(written.c_str(), '.')) << written;
            // Reals are written to six decimals; fractions exactly.
            ASSERT_NEAR(read.to_double(), o.result.to_double(), 1e-6 * (1 + std::fabs(o.result.to_double())))
                << written;
            if (o.result.numerator != 0)
            {
                ASSERT_TRUE(read.numerator == o.result.numerator && read.denominator == o.result.denominator)
                    << written;
            }
        }
        // Whole steps keep the fraction's value whatever side of 0 they land on.
        const rational shifted = x.value + rational::of(k, 1);
        const t_fractional_number moved = t_fractional_number::plus_int(a, k);
        ASSERT_TRUE(x.decimal ? nearest_real(moved, shifted) : exact_form(moved, shifted, false))
            << x.text << " plus " << k;
        if (!x.decimal)
        {
            t_fractional_number normalised = a;
            normalised.normalize();
            ASSERT_TRUE(exact_form(normalised, x.value)) << x.text;
        }
    }
}

TEST(ExactNumbersProperty, IntegerFractionArithmeticMatchesRationals)
{
    operand_source source(1214);
    for (int i = 0; i < rounds; ++i)
    {
        const operand x = source.fraction(), y = source.fraction();
        t_integer_fraction a, b;
        const std::wstring wx(x.text.begin(), x.text.end()), wy(y.text.begin(), y.text.end());
        ASSERT_TRUE(a.parse_wide(wx.c_str())) << x.text;
        ASSERT_TRUE(b.parse_wide(wy.c_str())) << y.text;
        const int k = static_cast<int>(source.between(-12, 12));
        for (const auto& o : binary_outcomes(a, b, x.value, y.value, k))
        {
            ASSERT_TRUE(exact_form(o.result, o.expected))
                << "'" << x.text << "' " << o.what << " '" << y.text << "' (k " << k << ")";
        }
        t_integer_fraction stepped = a;
        stepped.add_int(k);
        ASSERT_TRUE(exact_form(stepped, x.value + rational::of(k, 1), false)) << x.text << " plus " << k;
        if (k != 0)
        {
            ASSERT_TRUE(exact_form(t_integer_fraction::divide_int(a, k), x.value * rational::of(1, k)))
                << x.text << " / " << k;
        }
        const rational gap = x.value - y.value;
        ASSERT_EQ(t_integer_fraction::less(a, b), gap.n < 0) << x.text << " < " << y.text;
        ASSERT_EQ(t_integer_fraction::equals(a, b), gap.n == 0) << x.text << " = " << y.text;
    }
}
