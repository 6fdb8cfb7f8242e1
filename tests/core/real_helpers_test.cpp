/*
 * Pins down the numeric helpers: comparison within a tolerance, clamped trigonometry, rounding,
 * printing of reals and integer range tests. Most expectations sit at edges, such as ties, values
 * just outside a function's domain, non-finite numbers and ranges that touch. The locale test
 * changes process-wide state and puts it back at its end.
 */
#include "core/int_ranges.h"
#include "core/real_helpers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

TEST(RealHelpers, TolerantComparisonIsInclusiveAtEps)
{
    EXPECT_TRUE(equal_eps(1.0, 1.000001, 1e-6));
    // A gap of 1.1e-6 exceeds the tolerance and gives an order, while one of 0.9e-6 counts as
    // equal.
    EXPECT_EQ(compare_eps(1.0, 1.0000011, 1e-6), -1);
    EXPECT_EQ(compare_eps(1.0000011, 1.0, 1e-6), 1);
    EXPECT_EQ(compare_eps(1.0, 1.0000009, 1e-6), 0);
    // Zero and a negative value within the default tolerance give 1, so callers get no separate
    // result for zero.
    EXPECT_EQ(sign_eps(-1e-7), 1);
    EXPECT_EQ(sign_eps(-0.5), -1);
    EXPECT_EQ(sign_eps(0), 1);
}

TEST(RealHelpers, ClampedTrigonometryAndRoot)
{
    EXPECT_DOUBLE_EQ(asin_clamped(1.0000001, 1e-6), M_PI / 2);
    // Clamping is not limited to the tolerance: -3 is far outside the domain and still gives the
    // value for -1, where the plain asin would give NaN.
    EXPECT_DOUBLE_EQ(asin_clamped(-3, 1e-6), -M_PI / 2);
    EXPECT_DOUBLE_EQ(acos_clamped(-1.0000001, 1e-6), M_PI);
    EXPECT_DOUBLE_EQ(acos_clamped(1.5, 1e-6), 0);
    EXPECT_DOUBLE_EQ(sqrt_eps(-4, 1e-6), 0);
    EXPECT_DOUBLE_EQ(sqrt_eps(4, 1e-6), 2);
}

struct rounding_case
{
    int n;
    double x, rounded, truncated;
};

TEST(RealHelpers, RoundingHalfAwayFromZeroAndTruncation)
{
    const rounding_case cases[] = {
        {0, 2.5, 3, 2},         {0, -2.5, -3, -2},         {1, 0.25, 0.3, 0.2},
        {2, 2.345, 2.35, 2.34}, {2, 12.567, 12.57, 12.56}, {0, 12.567, 13, 12},
        {2, 1.005, 1.0, 1.0}, // 1.005 * 1000 is 1004.999... in doubles
    };
    for (const auto& c : cases)
    {
        EXPECT_DOUBLE_EQ(round_to_decimals(c.n, c.x), c.rounded) << c.n << " " << c.x;
        EXPECT_DOUBLE_EQ(truncate_to_decimals(c.n, c.x), c.truncated) << c.n << " " << c.x;
    }
    EXPECT_DOUBLE_EQ(truncate_to_decimals(10, 1.23456), 1.23456);
    // The value is scaled by a power of ten and then rounded up: 123.1 becomes 124, 123 stays, and
    // -12.5 becomes -12.
    EXPECT_EQ(scale_and_ceil(2, 1.231), 124);
    EXPECT_EQ(scale_and_ceil(2, 1.23), 123);
    EXPECT_EQ(scale_and_ceil(1, -1.25), -12);
    EXPECT_EQ(round_to_nearest(2.5), 3);
    // Here a negative tie goes up to -2, unlike round_to_decimals, which takes -2.5 to -3.
    EXPECT_EQ(round_to_nearest(-2.5), -2);
}

TEST(RealHelpers, FewestDecimalsPrinting)
{
    const std::pair<double, const char*> cases[] = {
        {3, "3"},
        {2.5, "2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333"},
        {1e-7, "0"},
        {0.1234567, "0.123457"},
        {-2.75, "-2.75"},
        {2440, "2440"},
        // Rounded to six decimals without the zeros rounding leaves, as the
        // value read back from that text prints.
        {5.5231599, "5.52316"},
        {-0.2235599, "-0.22356"},
        {12.5599599, "12.55996"},
    };
    for (const auto& c : cases)
    {
        char buffer[100];
        format_real_minimal(buffer, sizeof buffer, c.first);
        EXPECT_STREQ(buffer, c.second);
        wchar_t wide[100];
        format_real_minimal_wide(wide, 100, c.first);
        // Widening the expected text character by character is enough because it is plain ASCII.
        EXPECT_EQ(std::wstring(wide), std::wstring(c.second, c.second + std::strlen(c.second)));
    }
}

TEST(RealHelpers, NeededDecimalsEndForNonFiniteValues)
{
    // NaN equals nothing, itself included, so a search for the decimals that reproduce it needs a
    // bound; a result above 6 shows that the search ended.
    EXPECT_GT(count_needed_decimals(std::numeric_limits<double>::quiet_NaN(), 1e-6), 6);
    EXPECT_GT(count_needed_decimals(std::numeric_limits<double>::infinity(), 1e-6), 6);
    // 1e20 is whole but too large for a 64-bit integer, and it must still need no decimals.
    EXPECT_EQ(count_needed_decimals(1e20, 1e-6), 0);
    EXPECT_EQ(count_needed_decimals(0.125, 1e-6), 3);
    char buffer[100];
    format_real_minimal(buffer, sizeof buffer, std::numeric_limits<double>::infinity());
    EXPECT_STREQ(buffer, "inf");
}

TEST(RealHelpers, TextFormsOfReals)
{
    EXPECT_EQ(real_to_text(',', 1234.5), "1234,500000");
    const std::pair<double, const char*> trimmed[] = {
        {4.5, "4.5"}, {7, "7"}, {0.000001, "0.000001"}, {-3.25, "-3.25"}};
    for (const auto& c : trimmed)
        EXPECT_EQ(real_to_trimmed_text(c.first), c.second);
}

TEST(RealHelpers, NumberTextIgnoresTheProcessLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string it returned.
    std::string saved = old ? old : "C";
    // The German locale writes a decimal comma, so helpers that followed the locale would print
    // "2,5" and stop reading "3.75" at the point.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    char buffer[100];
    format_real_minimal(buffer, sizeof buffer, 2.5);
    EXPECT_STREQ(buffer, "2.5");
    char* end = nullptr;
    EXPECT_DOUBLE_EQ(strtod_c("3.75", &end), 3.75);
    EXPECT_EQ(*end, '\0');
    EXPECT_EQ(real_to_text('.', 0.5), "0.500000");
    // The locale belongs to the whole process, so leaving it changed could affect tests that run
    // later.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(IntRanges, RangeTests)
{
    struct overlap_case
    {
        int a, b, c, d;
        bool overlap;
    };
    // Ranges that only touch, such as 0 to 5 and 5 to 10, do not overlap, yet the single point 5
    // to 5 overlaps itself.
    const overlap_case cases[] = {
        {0, 5, 5, 10, false}, {5, 10, 0, 5, false}, {0, 5, 3, 10, true},
        {0, 10, 3, 5, true},  {5, 5, 5, 5, true},   {0, 5, 6, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ranges_overlap(c.a, c.b, c.c, c.d), c.overlap)
            << c.a << " " << c.b << " " << c.c << " " << c.d;
    EXPECT_TRUE(in_closed_range(3, 3, 7));
    EXPECT_FALSE(in_open_range(3, 3, 7));
    EXPECT_TRUE(in_open_range(4, 3, 7));
}
