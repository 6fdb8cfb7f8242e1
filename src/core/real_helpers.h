#pragma once
// Tolerant comparison and small numeric helpers on doubles shared by the whole
// system. Callers pass eps = 1e-6 unless they state another tolerance.

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string>

extern const int32_t powers_of_ten[10];

// The comparisons sit in the engines' innermost loops: inline.
inline bool equal_eps(double a, double b, double eps)
{
    const double d = a - b;
    return (d < 0 ? -d : d) <= eps;
}

inline int compare_eps(double a, double b, double eps)
{
    if (equal_eps(a, b, eps))
        return 0;
    return a < b ? -1 : 1;
}

inline int sign_eps(double x)
{
    if ((x < 0 ? -x : x) <= 1e-6)
        return 1;
    return x < 0 ? -1 : 1;
}

inline double min_double(double a, double b)
{
    return a < b ? a : b;
}

inline double max_double(double a, double b)
{
    return a > b ? a : b;
}

// An angle in degrees as the same turn within 0 <= a < 360; NaN for an angle
// that is not finite. Turned through as given, an angle of 1e308 degrees
// left nothing of the sine and cosine a part is turned by.
double angle_within_turn(double degrees);

double asin_clamped(double x, double eps);
double acos_clamped(double x, double eps);
double sqrt_eps(double x, double eps);
double round_to_decimals(int n, double x);
double truncate_to_decimals(int n, double x);
int64_t scale_and_ceil(int n, double x);
int64_t round_to_nearest(double x);
int count_needed_decimals(double x, double eps);
// x with as few decimals as it needs, up to six, in a buffer of `size`
// characters; real_text_capacity holds every double whole, its 309 digits
// before the point included.
constexpr std::size_t real_text_capacity = 400;
void format_real_minimal(char* buffer, std::size_t size, double x);
void format_real_minimal_wide(wchar_t* buffer, std::size_t size, double x);
// x printed with "%lf" (its first "." replaced by the decimal character), and
// printed with "%lf" without trailing zeros or a trailing ".".
std::string real_to_text(char decimal_character, double x);
std::string real_to_trimmed_text(double x);

// Locale-independent "%lf" style printing and strtod/strtoll style reading.
int print_c(char* buffer, std::size_t size, const char* format, ...);
int print_c_wide(wchar_t* buffer, std::size_t size, const wchar_t* format, ...);
double strtod_c(const char* text, char** end);
double wcstod_c(const wchar_t* text, wchar_t** end);
