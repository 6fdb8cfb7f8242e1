/*
 * Pins down parsing, text output, arithmetic, comparison and rounding of t_fractional_number,
 * which keeps a double whole beside a numerator and denominator, and of t_integer_fraction, which
 * keeps a 64-bit integer whole. Many tests are tables: parsed turns an operand text into a number,
 * the operation runs, and text turns the result back into a string for comparison. The string
 * matters as much as the value, because "2.5" and "2 1/2" are different stored forms of one
 * number. The numeric locale is the one piece of process-wide state touched, and the test that
 * changes it puts it back.
 */
#include "core/fractional_number.h"
#include "core/integer_fraction.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

namespace
{
// A failed parse is reported with EXPECT_TRUE, not ASSERT_TRUE, because the fatal form needs a
// function returning void. The test therefore goes on with whatever f holds.
t_fractional_number parsed(const char* text)
{
    t_fractional_number f;
    EXPECT_TRUE(f.parse(text, '.')) << text;
    return f;
}

// Builds a value from its fields without the parser. The whole goes last in init_parts_u64, and an
// improper fraction is carried into it, whereas parsed("5/4") stays 0 5/4.
t_fractional_number mixed(double whole, int64_t numerator, int64_t denominator)
{
    t_fractional_number f;
    f.init_parts_u64(numerator, denominator, whole);
    return f;
}

std::string text(const t_fractional_number& f)
{
    return f.to_text('.');
}
} // namespace

// The fields after valid are compared only for texts that must parse; in the refused rows the
// zeros are fillers that nothing reads.
struct parse_case
{
    const char* text;
    bool valid;
    double whole;
    int64_t numerator, denominator;
    double value;
};

TEST(FractionalNumber, ParsesTypedTexts)
{
    // Parsing keeps the notation as typed: "5/4" stays whole 0 with 5/4, and "3.5 1/2" keeps the
    // whole 3.5 beside 1/2, worth 4. An empty text is a valid zero with denominator 1. Zero or
    // negative denominators, and those too large for 64 bits, are refused, as is a tab between
    // whole and fraction.
    const parse_case cases[] = {
        {"3 1/2", true, 3, 1, 2, 3.5},
        {"7/8", true, 0, 7, 8, 0.875},
        {"3.375", true, 3.375, 0, 1, 3.375},
        {"-3 1/2", true, -3, 1, 2, -3.5},
        {"-1/2", true, 0, -1, 2, -0.5},
        {"/2", true, 0, 0, 2, 0},
        {"3/ 4", true, 0, 3, 4, 0.75},
        {"3 /4", true, 0, 3, 4, 0.75},
        {"", true, 0, 0, 1, 0},
        {" 3/4", true, 0, 3, 4, 0.75},
        {"  3.5", true, 3.5, 0, 1, 3.5},
        {"3.5  \r\n", true, 3.5, 0, 1, 3.5},
        {"5/4", true, 0, 5, 4, 1.25},
        {"3.5 1/2", true, 3.5, 1, 2, 4.0},
        {"1e2", true, 100, 0, 1, 100},
        {"1/0", false, 0, 0, 0, 0},
        {"3 1/2x", false, 0, 0, 0, 0},
        {"3x 1/2", false, 0, 0, 0, 0},
        {"3.5/2", false, 0, 0, 0, 0},
        {"3 1.5/2", false, 0, 0, 0, 0},
        {"3\t1/2", false, 0, 0, 0, 0},
        {"1 2 3/4", false, 0, 0, 0, 0},
        {"3 1/2/4", false, 0, 0, 0, 0},
        {"abc", false, 0, 0, 0, 0},
        {"inf", false, 0, 0, 0, 0},
        {"nan", false, 0, 0, 0, 0},
        {"0x10", false, 0, 0, 0, 0},
        {"1e999", false, 0, 0, 0, 0},
        {"1/99999999999999999999", false, 0, 0, 0, 0},
        {"1/2/3", false, 0, 0, 0, 0},
        {"3 3/0", false, 0, 0, 0, 0},
        {"1 1/18446744073709551616", false, 0, 0, 0, 0},
        {"2440 1/-3", false, 0, 0, 0, 0},
        {"-1/-2", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        t_fractional_number f;
        ASSERT_EQ(f.parse(c.text, '.'), c.valid) << "'" << c.text << "'";
        if (!c.valid)
            continue;
        EXPECT_DOUBLE_EQ(f.whole, c.whole) << c.text;
        EXPECT_EQ(f.numerator, c.numerator) << c.text;
        EXPECT_EQ(f.denominator, c.denominator) << c.text;
        EXPECT_DOUBLE_EQ(f.to_double(), c.value) << c.text;
    }
}

TEST(FractionalNumber, DecimalCharacterInTextAndParsing)
{
    struct text_case
    {
        t_fractional_number value;
        char decimal;
        const char* expected;
    };
    t_fractional_number real_125;
    real_125.from_double(1.25);
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so the expected "0.3" shows that the text is
    // rounded and its trailing zeros are dropped.
    t_fractional_number sum_point3;
    sum_point3.from_double(0.1 + 0.2);
    // The decimal character affects only a real whole: 1.25 becomes "1,25", while 3 1/4 reads the
    // same with either character. A zero whole is written out before a fraction, so 3/8 gives "0
    // 3/8".
    const text_case cases[] = {
        {real_125, ',', "1,25"},
        {real_125, '.', "1.25"},
        {mixed(3, 1, 4), ',', "3 1/4"},
        {mixed(3, 1, 4), '.', "3 1/4"},
        {sum_point3, '.', "0.3"},
        {t_fractional_number::from_int(2), '.', "2"},
        {mixed(3.5, 1, 2), '.', "3.5 1/2"},
        {mixed(0, 3, 8), '.', "0 3/8"},
        {parsed("5/4"), '.', "0 5/4"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.value.to_text(c.decimal), c.expected);
        // format receives no buffer size, so the caller must provide enough room; these expected
        // texts are far shorter than 100 characters.
        char buffer[100];
        c.value.format(c.decimal, buffer);
        EXPECT_STREQ(buffer, c.expected);
        // The expected texts are plain ASCII, so widening them character by character gives the
        // right wide string.
        const std::string narrow = c.expected;
        EXPECT_EQ(c.value.to_wide_text(static_cast<wchar_t>(c.decimal)),
                  std::wstring(narrow.begin(), narrow.end()));
        EXPECT_STREQ(c.value.to_cstring(c.decimal).c_str(), c.expected);
    }
    t_fractional_number f;
    ASSERT_TRUE(f.parse("3,5", ','));
    EXPECT_DOUBLE_EQ(f.to_double(), 3.5);
    // A point is still accepted when the decimal character is a comma.
    ASSERT_TRUE(f.parse("3.5", ','));
    EXPECT_DOUBLE_EQ(f.to_double(), 3.5);
    ASSERT_TRUE(f.parse_wide(L"2 3/8", L','));
    EXPECT_EQ(text(f), "2 3/8");
    // The single character for one half is not a digit, and the whole text is refused instead of
    // being read as 3.
    EXPECT_FALSE(f.parse_wide(L"3\u00bd", L'.'));
}

// Wholes of a hundred digits and more (a length of 1e100 typed or read) are
// written whole: cut to the first hundred characters they read back a
// hundred times smaller or more.
TEST(FractionalNumber, WholesOfEverySizeAreWrittenWhole)
{
    // The largest double has 309 digits before the point. In the last case neighbouring doubles
    // are 2^34 apart, so the .25 is already lost in parsing, and the text has to reproduce the
    // double actually stored.
    const t_fractional_number cases[] = {parsed("1e99"),
                                         parsed("1e100"),
                                         parsed("-1e200"),
                                         parsed("1e300 1/2"),
                                         parsed("2.5e250"),
                                         mixed(std::numeric_limits<double>::max(), 0, 1),
                                         mixed(-std::numeric_limits<double>::max(), 0, 1),
                                         parsed("123456789012345678901234567.25")};
    for (const t_fractional_number& value : cases)
    {
        const std::string written = text(value);
        SCOPED_TRACE(written);
        t_fractional_number back;
        ASSERT_TRUE(back.parse(written.c_str(), '.'));
        // Equality is exact here, so the written digits must lead back to the very same double and
        // not merely to a close one.
        EXPECT_EQ(back.whole, value.whole);
        EXPECT_EQ(back.numerator, value.numerator);
        EXPECT_EQ(back.denominator, value.denominator);
    }
}

TEST(FractionalNumber, TextAndParsingUnderACommaLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // Without this locale the calls below would run under the previous one and show nothing about
    // a decimal comma.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    t_fractional_number f;
    EXPECT_TRUE(f.parse("12.5", '.'));
    EXPECT_DOUBLE_EQ(f.to_double(), 12.5);
    EXPECT_EQ(f.to_text('.'), "12.5");
    EXPECT_EQ(f.to_wide_text(L'.'), L"12.5");
    // The locale belongs to the whole process, so later tests would inherit the comma if it were
    // not restored.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FractionalNumber, ArithmeticKeepsExactFractions)
{
    struct binary_case
    {
        const char *a, *b, *sum, *difference, *product;
    };
    // The product 3 1/4 * 1 1/2 is 13/4 * 3/2 = 39/8, written 4 7/8. The difference 1 3/4 - 2 1/2
    // is 7/4 - 10/4 = -3/4, where the whole is 0 and the numerator holds the sign. With the real
    // operand 2.5 the results stay decimals.
    const binary_case cases[] = {
        {"3 1/4", "1 1/2", "4 3/4", "1 3/4", "4 7/8"},
        {"1 3/4", "2 1/2", "4 1/4", "0 -3/4", "4 3/8"},
        {"2", "1 1/2", "3 1/2", "0 1/2", "3"},
        {"1 1/2", "1 1/2", "3", "0", "2 1/4"},
        {"2.5", "4", "6.5", "-1.5", "10"},
        {"0 7/8", "0 1/8", "1", "0 3/4", "0 7/64"},
    };
    for (const auto& c : cases)
    {
        const t_fractional_number a = parsed(c.a), b = parsed(c.b);
        EXPECT_EQ(text(t_fractional_number::sum(a, b)), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(text(t_fractional_number::difference(a, b)), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(text(t_fractional_number::product(a, b)), c.product) << c.a << " * " << c.b;
        t_fractional_number x = a;
        x.add(b);
        EXPECT_EQ(text(x), c.sum);
    }
    EXPECT_EQ(text(t_fractional_number::product(parsed("2"), parsed("1 1/2"))), "3");
    EXPECT_EQ(text(t_fractional_number::times_int(parsed("1 3/8"), 4)), "5 1/2");
    EXPECT_EQ(text(t_fractional_number::times_int(parsed("2.25"), 2)), "4.5");
    EXPECT_EQ(text(t_fractional_number::plus_int(parsed("1 3/8"), 2)), "3 3/8");
    // Combining with a double gives a real even when a short fraction would fit, hence "1.75" and
    // not "1 3/4".
    EXPECT_EQ(text(t_fractional_number::plus_double(parsed("1 1/2"), 0.25)), "1.75");
    EXPECT_EQ(text(t_fractional_number::minus_double(parsed("1 1/2"), 0.25)), "1.25");
    EXPECT_EQ(text(t_fractional_number::times_double(parsed("1 1/2"), 2)), "3");
}

// A value below zero keeps its sign in the whole ("-3 1/2" is -3.5); between
// -1 and 0 the whole is 0 and the numerator carries it ("-1/2"). Results
// mixing a real whole with a fraction that this form cannot hold are reals.
TEST(FractionalNumber, ResultsBelowZeroAndMixedNotationsKeepTheirValue)
{
    struct signed_case
    {
        const char *a, *b;
        char operation;
        const char* result;
        double value;
    };
    // A negative whole counts its fraction away from zero: 1 1/4 - 300 is -298.75, stored as -298
    // and 3/4. In 7/8 - 0.4 the real operand makes the result the real 0.475. In the last row the
    // text stops at six decimals, while value checks that the number itself keeps its precision.
    const signed_case cases[] = {
        {"1/4", "3/4", '-', "0 -1/2", -0.5},
        {"7/8", "0.4", '-', "0.475", 0.475},
        {"1 1/4", "300", '-', "-298 3/4", -298.75},
        {"1/4", "2 1/2", '-', "-2 1/4", -2.25},
        {"-3 1/2", "1/4", '-', "-3 3/4", -3.75},
        {"-1/2", "-1/2", '-', "0", 0},
        {"0.4", "1/8", '-', "0.275", 0.275},
        {"-3", "1/2", '+', "-2 1/2", -2.5},
        {"-3 1/2", "3 3/4", '+', "0 1/4", 0.25},
        {"-1/4", "-1 1/2", '+', "-1 3/4", -1.75},
        {"0.5", "1/2", '*', "0.25", 0.25},
        {"2.5", "1 1/2", '*', "3.75", 3.75},
        {"-1/2", "2", '*', "-1", -1},
        {"-1 1/2", "1 1/2", '*', "-2 1/4", -2.25},
        {"-1/2", "-1/2", '*', "0 1/4", 0.25},
        {"1/3", "3/4", '*', "0 1/4", 0.25},
        {"-1/3", "3/4", '*', "0 -1/4", -0.25},
        {"0.1", "0 1/3", '*', "0.033333", 0.1 / 3},
    };
    for (const auto& c : cases)
    {
        const t_fractional_number a = parsed(c.a), b = parsed(c.b);
        const t_fractional_number r = c.operation == '+'   ? t_fractional_number::sum(a, b)
                                      : c.operation == '-' ? t_fractional_number::difference(a, b)
                                                           : t_fractional_number::product(a, b);
        EXPECT_EQ(text(r), c.result) << c.a << ' ' << c.operation << ' ' << c.b;
        EXPECT_NEAR(r.to_double(), c.value, 1e-12) << c.a << ' ' << c.operation << ' ' << c.b;
    }
    EXPECT_EQ(text(t_fractional_number::times_int(parsed("1 1/2"), -2)), "-3");
    EXPECT_EQ(text(t_fractional_number::times_int(parsed("-1 1/4"), 3)), "-3 3/4");
    EXPECT_EQ(text(t_fractional_number::plus_int(parsed("1/2"), -3)), "-2 1/2");
    EXPECT_EQ(text(t_fractional_number::plus_int(parsed("-2 1/2"), 3)), "0 1/2");
    t_fractional_number x = parsed("1/2");
    // Steps of one across zero move the sign between fields: 1/2 becomes 0 -1/2, then -1 1/2,
    // where the whole is negative and the numerator positive. Two increments lead back to 1/2.
    EXPECT_EQ(text(x.decrement()), "0 -1/2");
    EXPECT_EQ(text(x.decrement()), "-1 1/2");
    EXPECT_EQ(text(x.increment().increment()), "0 1/2");
    // The whole units of 5/4 are carried in the direction of the sign: -3 5/4 is -(3 + 1.25) =
    // -4.25, so -4 1/4.
    EXPECT_EQ(text(mixed(-3, 5, 4)), "-4 1/4");
    EXPECT_EQ(text(mixed(0, -5, 4)), "-1 1/4");
}

TEST(FractionalNumber, InPlaceArithmeticOnItself)
{
    t_fractional_number x = parsed("1 1/4");
    // The argument is the object being changed. Doubling 1 1/4 this way yields the real 2.5 with
    // numerator 0, not 2 1/2.
    x.add(x);
    EXPECT_EQ(text(x), "2.5");
    EXPECT_EQ(x.numerator, 0);
    x = parsed("1 1/4");
    x.subtract(x);
    EXPECT_EQ(text(x), "0");
    x = parsed("3 1/4");
    x.subtract(parsed("1 1/2"));
    EXPECT_EQ(text(x), "1 3/4");
    x.increment().increment().decrement();
    EXPECT_EQ(text(x), "2 3/4");
    x.add_double(0.25);
    EXPECT_EQ(text(x), "3");
    x = parsed("1 1/2");
    // Wholes and fractions are multiplied separately, without cross terms: 1 * 1 and 1/2 * 1/2
    // give 1 1/4, whereas product gives 2 1/4 for the same operands.
    x.multiply_parts(x);
    EXPECT_EQ(x.numerator, 1);
    EXPECT_EQ(x.denominator, 4);
    EXPECT_DOUBLE_EQ(x.whole, 1);
}

TEST(FractionalNumber, LargeFractionsDoNotOverflowSilently)
{
    // Denominators near 2^62: their product needs 124 bits before reduction.
    const int64_t big = (int64_t{1} << 62) - 57; // a prime
    // Over the common denominator the fractions add up to 3/big. Cross multiplication would give 3
    // * big over big * big, which has to be reduced before it is stored in 64 bits.
    const t_fractional_number a = mixed(1, 1, big);
    const t_fractional_number b = mixed(1, 2, big);
    const t_fractional_number s = t_fractional_number::sum(a, b);
    EXPECT_EQ(s.numerator, 3);
    EXPECT_EQ(s.denominator, big);
    EXPECT_DOUBLE_EQ(s.whole, 2);
    // Coprime huge denominators: the exact sum does not fit, the result is the nearest real.
    const t_fractional_number c = mixed(1, 1, big - 2);
    const t_fractional_number r = t_fractional_number::sum(a, c);
    EXPECT_NEAR(r.to_double(), 2.0, 1e-9);
    EXPECT_GE(r.denominator, 1);
    // The numerator (big - 1) * 1000 is beyond 64 bits before any reduction, so a plain 64-bit
    // product would wrap.
    const t_fractional_number p = t_fractional_number::times_int(mixed(0, big - 1, big), 1000);
    EXPECT_NEAR(p.to_double(), 1000.0 * static_cast<double>(big - 1) / static_cast<double>(big), 1e-6);
}

TEST(FractionalNumber, ToleranceAtOneMillionth)
{
    t_fractional_number third = parsed("3 1/3");
    // 3.3333333 is about 3e-8 away from 3 1/3 and counts as equal; 3.3333 is about 3e-5 away and
    // does not.
    EXPECT_TRUE(t_fractional_number::equals_double(third, 3.3333333));
    EXPECT_TRUE(t_fractional_number::differs_double(third, 3.3333));
    t_fractional_number a, b;
    a.from_double(1.0);
    // A gap of one millionth still counts as equal, while 1.1 millionths puts the two values in
    // order. equals_within replaces that limit with its own, so 1e-5 makes them equal again.
    b.from_double(1.000001);
    EXPECT_TRUE(t_fractional_number::equals(a, b));
    b.from_double(1.0000011);
    EXPECT_TRUE(t_fractional_number::less(a, b));
    EXPECT_TRUE(t_fractional_number::less_or_equal(a, b));
    EXPECT_TRUE(t_fractional_number::greater(b, a));
    EXPECT_FALSE(t_fractional_number::greater_or_equal(a, b));
    EXPECT_TRUE(t_fractional_number::equals_within(a, b, 1e-5));
    EXPECT_TRUE(t_fractional_number::less_double(a, 1.0000011));
    EXPECT_TRUE(t_fractional_number::less_or_equal_double(a, 1.0000005));
    EXPECT_FALSE(t_fractional_number::greater_double(a, 1.0000005));
    EXPECT_TRUE(t_fractional_number::greater_or_equal_double(a, 0.9999995));
    // The wholes tie at -3, so the fraction decides, and it has to count downwards for a negative
    // whole.
    EXPECT_TRUE(t_fractional_number::less(parsed("-3 1/2"), parsed("-3")));
}

TEST(FractionalNumber, RoundingToTheGrid)
{
    // reworked is the value both rounding methods return. It does not mean that the value changed:
    // 3 1/2 on a grid of 4 stays 3 1/2 and still returns true.
    struct grid_case
    {
        const char* value;
        int n;
        const char *up, *down;
        bool reworked;
    };
    // n is the number of grid steps in one unit. For 0 1/3 with 16 steps, 16/3 = 5.33, so up gives
    // 6/16 = 3/8 and down gives 5/16. For 3 15/16 with 8 steps, 7.5 goes up to 8/8, which is
    // carried into the whole as 4.
    const grid_case cases[] = {
        {"3 1/16", 8, "3 1/8", "3", true},      {"3 15/16", 8, "4", "3 7/8", true},
        {"3 1/8", 8, "3 1/8", "3 1/8", false},  {"3", 8, "3", "3", false},
        {"3 1/2", 4, "3 1/2", "3 1/2", true},   {"0 1/3", 16, "0 3/8", "0 5/16", true},
        {"2 2/16", 8, "2 1/8", "2 1/8", false},
    };
    for (const auto& c : cases)
    {
        // Both methods change the number in place, so each direction needs its own copy.
        t_fractional_number up = parsed(c.value), down = parsed(c.value);
        EXPECT_EQ(up.round_fraction_up(c.n), c.reworked) << c.value;
        EXPECT_EQ(text(up), c.up) << c.value;
        EXPECT_EQ(down.round_down_to_denominator(c.n), c.reworked) << c.value;
        EXPECT_EQ(text(down), c.down) << c.value;
    }
    struct needs_case
    {
        const char* value;
        bool needs;
    };
    // 2/16 equals 1/8 and already lies on the grid of eighths, so the unreduced spelling does not
    // call for rounding.
    const needs_case needs[] = {{"3", false}, {"3 1/16", true}, {"3 2/16", false}, {"3 1/8", false}};
    for (const auto& c : needs)
    {
        t_fractional_number f = parsed(c.value);
        EXPECT_EQ(f.needs_fraction_rounding(8), c.needs) << c.value;
    }
}

TEST(FractionalNumber, RealsBackToFractions)
{
    // n is the denominator tried for the decimal part, and grid is the step count that
    // fraction_fits_grid is asked about.
    struct real_case
    {
        double value, n;
        const char* text;
        int grid;
        bool fits;
    };
    // 3.0625 with n 10000 gives 625/10000 = 1/16, which fits 16 steps but not 8. 12.9996 with n
    // 1000 rounds to 13000/1000, so the fraction vanishes into the whole 13. 3/10 does not fit 16
    // steps.
    const real_case cases[] = {
        {3.0625, 10000, "3 1/16", 16, true}, {12.5, 1000, "12 1/2", 2, true}, {12.9996, 1000, "13", 16, true},
        {3.0625, 10000, "3 1/16", 8, false}, {7, 10, "7", 16, true},          {0.3, 10, "0 3/10", 16, false},
        {-2.5, 10, "-2 1/2", 2, true},
    };
    for (const auto& c : cases)
    {
        t_fractional_number f;
        f.from_double(c.value);
        // The grid question is put while f is still a real; the next call replaces that form with
        // a fraction.
        EXPECT_EQ(f.fraction_fits_grid(c.grid, c.n), c.fits) << c.value;
        f.real_to_fraction(c.n);
        EXPECT_EQ(text(f), c.text) << c.value;
        EXPECT_NEAR(f.to_double(), c.value, 1.0 / c.n) << c.value;
    }
    t_fractional_number negative_half;
    // Here the whole part is zero and cannot carry the sign, so the conversion has to keep it
    // elsewhere.
    negative_half.from_double(-0.5);
    negative_half.real_to_fraction(10);
    EXPECT_DOUBLE_EQ(negative_half.to_double(), -0.5);
    // A value that already has a fraction is left alone: 1/3 does not become 333/1000. The grid
    // check also answers true for it, although thirds do not fall on sixteenths.
    t_fractional_number already = parsed("1 1/3");
    already.real_to_fraction(1000);
    EXPECT_EQ(text(already), "1 1/3");
    EXPECT_TRUE(already.fraction_fits_grid(16, 1000));
}

TEST(FractionalNumber, NotationOfGridCells)
{
    struct cell_case
    {
        const wchar_t* text;
        unsigned char notation;
        double value;
    };
    // The expected codes are 0 for a fraction and for an empty or null text, 1 for a decimal and 2
    // for a plain whole. A point marks a decimal even though the decimal character passed is a
    // comma.
    const cell_case cases[] = {
        {L"", 0, 0},        {nullptr, 0, 0}, {L"3 1/2", 0, 3.5}, {L"3.5", 1, 3.5},
        {L"3,25", 1, 3.25}, {L"12", 2, 12},  {L"7/8", 0, 0.875},
    };
    for (const auto& c : cases)
    {
        t_fractional_number f;
        // No case expects 99, so a call that left notation unwritten would fail the comparison.
        unsigned char notation = 99;
        f.parse_cell(c.text, L',', &notation);
        EXPECT_EQ(notation, c.notation);
        EXPECT_DOUBLE_EQ(f.to_double(), c.value);
    }
}

TEST(IntegerFraction, ExactArithmeticAndComparison)
{
    auto make = [](int whole, int64_t n, int64_t d)
    {
        t_integer_fraction f;
        f.init_parts(whole, n, d);
        return f;
    };
    EXPECT_EQ(t_integer_fraction::sum(make(3, 1, 2), make(1, 3, 4)).to_text(), "5 1/4");
    EXPECT_EQ(t_integer_fraction::difference(make(3, 1, 4), make(1, 1, 2)).to_text(), "1 3/4");
    EXPECT_EQ(t_integer_fraction::product(make(1, 1, 2), make(1, 1, 2)).to_text(), "2 1/4");
    EXPECT_EQ(t_integer_fraction::divide_int(make(3, 1, 2), 2).to_text(), "1 3/4");
    t_integer_fraction x = make(3, 1, 2);
    x.divide_by_int(2);
    EXPECT_EQ(x.to_text(), "1 3/4");
    // Adding the object to itself stays exact here: 1 3/4 doubled is 3 1/2. Subtracting it from
    // itself must likewise read the operand before overwriting it.
    x.add(x);
    EXPECT_EQ(x.to_text(), "3 1/2");
    x.subtract(x);
    EXPECT_EQ(x.to_text(), "0");
    EXPECT_EQ(t_integer_fraction::times_int(make(1, 3, 8), 4).to_text(), "5 1/2");
    // Equality goes by value, so 1/2 and the unreduced 2/4 are equal.
    EXPECT_TRUE(t_integer_fraction::equals(make(0, 1, 2), make(0, 2, 4)));
    EXPECT_TRUE(t_integer_fraction::less(make(0, 1, 3), make(0, 1, 2)));
    EXPECT_TRUE(t_integer_fraction::greater_or_equal(make(2, 0, 1), make(1, 7, 8)));
    EXPECT_TRUE(t_integer_fraction::less(make(-3, 1, 2), make(-3, 0, 1)));
    EXPECT_EQ(make(7, 0, 1).to_text(), "7");
    EXPECT_EQ(make(2, 3, 8).to_text(), "2 3/8");
    EXPECT_EQ(make(2, 3, 8).to_wide_text(), L"2 3/8");
    EXPECT_DOUBLE_EQ(make(2, 3, 8).to_double(), 2.375);
    // Exact even where doubles are not: 2^53 + 1 against 2^53.
    const int64_t two53 = int64_t{1} << 53;
    t_integer_fraction big, bigger;
    big.whole = two53;
    bigger.whole = two53 + 1;
    EXPECT_TRUE(t_integer_fraction::less(big, bigger));
    t_integer_fraction huge;
    huge.whole = std::numeric_limits<int64_t>::max();
    // At the upper limit the step leaves the whole where it is instead of wrapping to a negative
    // number.
    huge.increment();
    EXPECT_EQ(huge.whole, std::numeric_limits<int64_t>::max());
}

TEST(IntegerFraction, ResultsBelowZeroAndFieldsAtTheirLimits)
{
    // Writes the fields directly instead of going through init_parts, so zero and negative
    // denominators reach the operations exactly as given.
    auto make = [](int64_t whole, int64_t n, int64_t d)
    {
        t_integer_fraction f;
        f.whole = whole;
        f.numerator = n;
        f.denominator = d;
        return f;
    };
    EXPECT_EQ(t_integer_fraction::difference(make(0, 1, 4), make(0, 3, 4)).to_text(), "0 -1/2");
    EXPECT_EQ(t_integer_fraction::difference(make(1, 1, 4), make(300, 0, 1)).to_text(), "-298 3/4");
    EXPECT_EQ(t_integer_fraction::sum(make(-3, 0, 1), make(0, 1, 2)).to_text(), "-2 1/2");
    EXPECT_EQ(t_integer_fraction::product(make(-3, 1, 2), make(2, 0, 1)).to_text(), "-7");
    EXPECT_EQ(t_integer_fraction::product(make(0, -1, 2), make(0, -1, 2)).to_text(), "0 1/4");
    EXPECT_EQ(t_integer_fraction::times_int(make(1, 1, 2), -3).to_text(), "-4 1/2");
    EXPECT_EQ(t_integer_fraction::divide_int(make(-3, 1, 2), 2).to_text(), "-1 3/4");
    // A negative divisor passes its sign to the result: 7/2 divided by -2 is -7/4, stored as whole
    // -1 and fraction 3/4.
    EXPECT_EQ(t_integer_fraction::divide_int(make(3, 1, 2), -2).to_text(), "-1 3/4");
    EXPECT_EQ(t_integer_fraction::plus_int(make(0, 1, 2), -1).to_text(), "0 -1/2");
    t_integer_fraction x = make(0, 1, 4);
    x.decrement();
    EXPECT_EQ(x.to_text(), "0 -3/4");
    EXPECT_TRUE(t_integer_fraction::less(x, make(0, 0, 1)));

    // Fields a file or a hand-made value may hold: a zero denominator counts as
    // no fraction, a negative one moves its sign to the numerator. None of them
    // may trap (a division by zero kills the program) or overflow.
    const int64_t max = std::numeric_limits<int64_t>::max(), min = std::numeric_limits<int64_t>::min();
    // Eleven values in four nested loops give 14641 operand pairs, with zeros, both signs and both
    // ends of the 64-bit range in each field.
    const int64_t fields[] = {
        0, 1, -1, 2, 3, max, min, max - 1, min + 1, int64_t{1} << 62, (int64_t{1} << 62) - 57};
    for (int64_t n : fields)
        for (int64_t d : fields)
            for (int64_t w : fields)
                for (int64_t other : fields)
                {
                    // b swaps n and d, so one pair of loops gives both operands extreme numerators
                    // and denominators, including a zero denominator on either side.
                    const t_integer_fraction a = make(w, n, d), b = make(other, d, n);
                    for (const t_integer_fraction& r :
                         {t_integer_fraction::sum(a, b), t_integer_fraction::difference(a, b),
                          t_integer_fraction::product(a, b), t_integer_fraction::times_int(a, -7),
                          t_integer_fraction::divide_int(a, 3)})
                    {
                        // Only the form is checked, since many exact values here do not fit the
                        // fields: a denominator of at least 1, a proper fraction, and a negative
                        // numerator only beside a whole of 0.
                        ASSERT_GE(r.denominator, 1);
                        ASSERT_LT(r.numerator < 0 ? -r.numerator : r.numerator, r.denominator);
                        ASSERT_TRUE(r.numerator >= 0 || r.whole == 0);
                    }
                }
    // The first operand is worth 1 because its zero denominator means no fraction; the second is 3
    // + min/min = 4, so the product is 4.
    EXPECT_EQ(t_integer_fraction::product(make(1, 0, 0), make(3, min, min)).to_text(), "4");
    // min/min is 1 and max/min is just above -1, so the exact difference is 2 - 2^-63. That needs
    // the denominator 2^63, one more than the field can hold, and the result becomes 2.
    EXPECT_EQ(t_integer_fraction::difference(make(0, min, min), make(0, max, min)).to_text(), "2");
}

TEST(IntegerFraction, ParsingAndConversions)
{
    struct parse_case
    {
        const wchar_t* text;
        bool valid;
        const char* result;
    };
    // The whole is an integer in this type, so "3.5" is refused here although t_fractional_number
    // accepts it. An empty text is again a valid zero.
    const parse_case cases[] = {
        {L"3 1/2", true, "3 1/2"}, {L" 3/4", true, "0 3/4"}, {L"12", true, "12"},    {L"", true, "0"},
        {L"3.5", false, ""},       {L"1/0", false, ""},      {L"3 1/2x", false, ""},
    };
    for (const auto& c : cases)
    {
        t_integer_fraction f;
        ASSERT_EQ(f.parse_wide(c.text), c.valid);
        if (c.valid)
        {
            EXPECT_EQ(f.to_text(), c.result);
        }
    }
    t_fractional_number real;
    real.from_double(2.75);
    // A real has its decimals in the whole and no numerator, so the conversion drops them and 2.75
    // becomes 2. The same number stored as 2 3/4 comes through complete.
    EXPECT_EQ(t_integer_fraction::from_fractional_number(real).to_text(), "2");
    EXPECT_EQ(t_integer_fraction::from_fractional_number(parsed("2 3/4")).to_text(), "2 3/4");
    t_integer_fraction f;
    f.init_parts(4, 5, 8);
    EXPECT_EQ(t_fractional_number::from_integer_fraction(f).to_text('.'), "4 5/8");
}
