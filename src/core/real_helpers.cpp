/*
 * Keeps rounding noise out of calculations on doubles and turns them into text and back
 * independently of the user's locale. The clamped functions bring an argument slightly out of
 * range back to its limit, where the plain library call would give NaN. The minimal formatters ask
 * count_needed_decimals how many decimals to show and print through print_c or print_c_wide, which
 * hold a c_locale_scope during the call. Reading passes the locale as an argument instead. The
 * only data shared is constant tables.
 */
#include "core/real_helpers.h"

#include "core/c_locale.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

// 10^9 is the last power that fits int32_t, hence the limit of n in truncate_to_decimals.
const int32_t powers_of_ten[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

double asin_clamped(double x, double eps)
{
    // Values within eps of the limit snap to it as well, so 0.9999999 with eps 1e-6 gives exactly
    // a right angle. NaN fails these tests and stays NaN.
    if (std::fabs(x - 1) <= eps || x >= 1)
        return M_PI / 2;
    if (std::fabs(x + 1) <= eps || x < -1)
        return -M_PI / 2;
    return std::asin(x);
}

double acos_clamped(double x, double eps)
{
    if (std::fabs(x - 1) <= eps || x >= 1)
        return 0;
    if (std::fabs(x + 1) <= eps || x < -1)
        return M_PI;
    return std::acos(x);
}

double sqrt_eps(double x, double eps)
{
    // Small positive values go to 0 too: the root of 1e-7 would be about 0.0003, far larger than
    // the noise it came from.
    if (std::fabs(x) <= eps || x < 0)
        return 0;
    return std::sqrt(x);
}

double angle_within_turn(double degrees)
{
    if (!std::isfinite(degrees))
        return std::nan("");
    // fmod keeps the sign of its argument: -450 leaves -90, which the next step makes 270.
    double turned = std::fmod(degrees, 360.0);
    if (turned < 0)
        turned += 360.0;
    // A sliver below 0 rounds to a whole turn when it is added; -0 is 0.
    return turned > 0 && turned < 360.0 ? turned : 0.0;
}

double round_to_decimals(int n, double x)
{
    // Scales one decimal too far, so that adding 5 and cutting the last digit rounds halves away
    // from zero: 1.236 with n = 2 goes 1236, 1241, 124.1, 124, 1.24.
    const double p = std::pow(10.0, n + 1);
    double y = x * p;
    y = x < 0 ? y - 5 : y + 5;
    y /= 10;
    y = std::trunc(y);
    return y / std::pow(10.0, n);
}

double truncate_to_decimals(int n, double x)
{
    if (n > 9 || n < 0)
        return x;
    const double p = powers_of_ten[n];
    // The cast cuts towards zero, so -1.27 with n = 1 gives -1.2. The scaled value has to fit
    // int64_t.
    return static_cast<double>(static_cast<int64_t>(x * p)) / p;
}

int64_t scale_and_ceil(int n, double x)
{
    const double y = std::pow(10.0, n) * x;
    const int64_t t = static_cast<int64_t>(y);
    // A product a hair above a whole number is taken as that number, or noise would push it one
    // up. A real fraction still goes up: 1.231 with n = 2 gives 124.
    if (std::fabs(y - static_cast<double>(t)) <= 1e-10)
        return t;
    return static_cast<double>(t) <= y ? t + 1 : t;
}

int64_t round_to_nearest(double x)
{
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int64_t>(std::floor(x + 0.5));
}

int count_needed_decimals(double x, double eps)
{
    // Values that never reach an integer (not finite, or beyond what a double
    // holds exactly after scaling) would count forever: the printing only needs
    // to know whether more than six decimals are needed, so stop past that.
    const int cap = 17;
    if (!std::isfinite(x))
        return cap;
    int k = 0;
    double y = x;
    // 2.25 goes through 22.5 to 225 and needs 2. The tolerance applies to the scaled value, so it
    // gets finer in terms of x with each step.
    while (!equal_eps(y, round_to_decimals(0, y), eps) && k < cap)
    {
        y *= 10;
        ++k;
    }
    return k;
}

namespace
{
const char* const minimal_formats[] = {"%.0lf", "%.1lf", "%.2lf", "%.3lf", "%.4lf", "%.5lf", "%.6lf"};
const wchar_t* const minimal_wide_formats[] = {L"%.0lf", L"%.1lf", L"%.2lf", L"%.3lf",
                                               L"%.4lf", L"%.5lf", L"%.6lf"};
} // namespace

namespace
{
// A value of more decimals than six is printed with six, rounded: the zeros
// that rounding may leave at the end ("5.523160" of 5.5231599) go, or the
// value read back from the text would print otherwise ("5.52316"), and a
// file saved twice would differ.
template <class Char> void drop_trailing_zeros(Char* text)
{
    std::size_t end = std::char_traits<Char>::length(text);
    // Without a point the zeros belong to the whole number and must stay, as in "100".
    const Char* const point = std::char_traits<Char>::find(text, end, Char('.'));
    if (point == nullptr)
        return;
    while (end > 0 && text[end - 1] == Char('0'))
        --end;
    if (end > 0 && text[end - 1] == Char('.'))
        --end;
    text[end] = Char(0);
}
} // namespace

void format_real_minimal(char* buffer, std::size_t size, double x)
{
    const int k = count_needed_decimals(x, 1e-6);
    // The table ends at six decimals, so a larger k must not index it.
    print_c(buffer, size, k <= 6 ? minimal_formats[k] : "%lf", x);
    if (k > 6 && size > 0)
        drop_trailing_zeros(buffer);
}

void format_real_minimal_wide(wchar_t* buffer, std::size_t size, double x)
{
    const int k = count_needed_decimals(x, 1e-6);
    print_c_wide(buffer, size, k <= 6 ? minimal_wide_formats[k] : L"%lf", x);
    if (k > 6 && size > 0)
        drop_trailing_zeros(buffer);
}

std::string real_to_text(char decimal_character, double x)
{
    char text[64];
    print_c(text, sizeof text, "%lf", x);
    // print_c writes "." whatever the user's locale, so that is the character to look for.
    if (decimal_character != '.')
    {
        char* dot = std::strchr(text, '.');
        if (dot)
            *dot = decimal_character;
    }
    return text;
}

std::string real_to_trimmed_text(double x)
{
    char buffer[64];
    print_c(buffer, sizeof buffer, "%lf", x);
    std::string text = buffer;
    if (text.find('.') != std::string::npos)
    {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

int print_c(char* buffer, std::size_t size, const char* format, ...)
{
    c_locale_scope scope;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

int print_c_wide(wchar_t* buffer, std::size_t size, const wchar_t* format, ...)
{
    c_locale_scope scope;
    va_list args;
    va_start(args, format);
    const int n = std::vswprintf(buffer, size, format, args);
    va_end(args);
    // On text that does not fit, vswprintf returns a negative value and may leave the buffer
    // without an end, so one is set here.
    if (n < 0 && size > 0)
        buffer[size - 1] = L'\0';
    return n;
}

double strtod_c(const char* text, char** end)
{
    return strtod_l(text, end, c_numeric_locale());
}

double wcstod_c(const wchar_t* text, wchar_t** end)
{
    return wcstod_l(text, end, c_numeric_locale());
}
