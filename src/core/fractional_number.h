#pragma once
// The exact length type: a whole part and a fraction, kept as the user typed
// it (3 3/8), or a plain real held in the whole alone (3.375).
//
// value = whole + s * numerator / denominator, s = sign_eps(whole), so
// "-3 1/2" is -3.5 and a whole within 1e-6 of 0 counts as positive; between
// -1 and 0 the whole is 0 and the numerator carries the sign ("-1/2").
// Sums, differences, products and multiples of values with integral wholes
// are exact on either side of 0 and come out in that form, the fraction
// reduced and proper. Parts are formed in 128 bits; a result that does not fit
// 64 bits even after reduction becomes the nearest real instead of wrapping
// around. A real whole with decimals makes a product a real; beside a fraction
// it stays in a sum while the whole keeps the fraction's side of 0, else the
// result is the real.

#include "core/cstring.h"

#include <cstdint>
#include <string>

class t_integer_fraction;

class t_fractional_number
{
  public:
    int64_t numerator = 0;
    int64_t denominator = 1;
    double whole = 0.0;

    // Construction, assignment, conversion.
    void init() { *this = t_fractional_number(); }
    static t_fractional_number from_int(int n);
    void from_double(double x);
    void init_parts(int numerator, int denominator, double whole);
    void init_parts_u64(int64_t numerator, int64_t denominator, double whole);
    void copy_construct(const t_fractional_number& other) { *this = other; }
    void assign(const t_fractional_number& other) { *this = other; }
    void destroy() {}
    double to_double() const;
    void normalize();
    bool has_fraction() const { return numerator != 0; }

    // Arithmetic producing a new value.
    static t_fractional_number plus_double(const t_fractional_number& a, double d);
    static t_fractional_number minus_double(const t_fractional_number& a, double d);
    static t_fractional_number times_double(const t_fractional_number& a, double d);
    static t_fractional_number plus_int(const t_fractional_number& a, int n);
    static t_fractional_number sum(const t_fractional_number& a, const t_fractional_number& b);
    static t_fractional_number difference(const t_fractional_number& a, const t_fractional_number& b);
    static t_fractional_number product(const t_fractional_number& a, const t_fractional_number& b);
    static t_fractional_number times_int(const t_fractional_number& a, int n);

    // Arithmetic in place.
    t_fractional_number& add(const t_fractional_number& b);
    t_fractional_number& subtract(const t_fractional_number& b);
    t_fractional_number& add_double(double d);
    t_fractional_number& subtract_double(double d);
    t_fractional_number& multiply_double(double d);
    t_fractional_number& increment();
    t_fractional_number& decrement();
    t_fractional_number& multiply_parts(const t_fractional_number& b);

    // Comparison by value with the tolerance 1e-6.
    static bool equals(const t_fractional_number& a, const t_fractional_number& b);
    static bool differs(const t_fractional_number& a, const t_fractional_number& b);
    static bool equals_within(const t_fractional_number& a, const t_fractional_number& b, double tolerance);
    static bool less(const t_fractional_number& a, const t_fractional_number& b);
    static bool less_or_equal(const t_fractional_number& a, const t_fractional_number& b);
    static bool greater(const t_fractional_number& a, const t_fractional_number& b);
    static bool greater_or_equal(const t_fractional_number& a, const t_fractional_number& b);
    static bool equals_double(const t_fractional_number& a, double d);
    static bool differs_double(const t_fractional_number& a, double d);
    static bool less_double(const t_fractional_number& a, double d);
    static bool less_or_equal_double(const t_fractional_number& a, double d);
    static bool greater_double(const t_fractional_number& a, double d);
    static bool greater_or_equal_double(const t_fractional_number& a, double d);

    // Text, with the decimal character chosen by the caller. Number text never
    // depends on the process locale.
    void format(char decimal_character, char* buffer) const; // buffer of 100
    std::string to_text(char decimal_character) const;
    std::wstring to_wide_text(wchar_t decimal_character) const;
    t_cstring to_cstring(char decimal_character) const;
    bool parse(const char* text, char decimal_character);
    bool parse_wide(const wchar_t* text, wchar_t decimal_character);
    bool parse_wide_text(const wchar_t* text, wchar_t decimal_character)
    {
        return parse_wide(text, decimal_character);
    }
    // notation: 0 fraction (or empty), 1 decimal, 2 integral.
    void parse_cell(const wchar_t* text, wchar_t decimal_character, unsigned char* notation);

    // Fraction grid of 1/n steps.
    bool round_fraction_up(int n) { return round_fraction_to_grid(n, true); }
    bool round_fraction_down(int n) { return round_fraction_to_grid(n, false); }
    bool round_up_to_denominator(int n) { return round_fraction_up(n); }
    bool round_down_to_denominator(int n) { return round_fraction_down(n); }
    bool needs_fraction_rounding(int n);
    bool needs_rounding_to(int n) { return needs_fraction_rounding(n); }
    void real_to_fraction(double n);
    bool fraction_fits_grid(int count, double n) const;

    // Conversions from the integer twin.
    static t_fractional_number from_integer_fraction(const t_integer_fraction& f);
    void assign_integer_fraction(const t_integer_fraction& f);

  private:
    bool round_fraction_to_grid(int n, bool up);
};
