#pragma once
// The exact twin of t_fractional_number with an integer whole: no reals
// inside, exact comparisons. value = whole + s * numerator / denominator with
// s = -1 when whole < 0, else +1; between -1 and 0 the whole is 0 and the
// numerator carries the sign. Arithmetic is exact on either side of 0 with
// intermediates in 128 bits, and comparisons are exact; a result whose reduced
// parts do not fit 64 bits becomes the nearest whole within the 64-bit range
// instead of wrapping. A denominator of 0 counts as no fraction and a negative
// one passes its sign to the numerator.

#include <cstdint>
#include <string>

class t_fractional_number;

class t_integer_fraction
{
  public:
    int64_t numerator = 0;
    int64_t denominator = 1;
    int64_t whole = 0;

    void init() { *this = t_integer_fraction(); }
    static t_integer_fraction from_int(int n);
    void assign_int(int n) { *this = from_int(n); }
    void init_parts(int whole, int64_t numerator, int64_t denominator);
    void copy_construct(const t_integer_fraction& other) { *this = other; }
    void assign(const t_integer_fraction& other) { *this = other; }
    static t_integer_fraction from_fractional_number(const t_fractional_number& f);
    double to_double() const;
    void normalize();

    static t_integer_fraction sum(const t_integer_fraction& a, const t_integer_fraction& b);
    static t_integer_fraction difference(const t_integer_fraction& a, const t_integer_fraction& b);
    static t_integer_fraction product(const t_integer_fraction& a, const t_integer_fraction& b);
    static t_integer_fraction times_int(const t_integer_fraction& a, int n);
    static t_integer_fraction divide_int(const t_integer_fraction& a, int n);
    static t_integer_fraction plus_int(const t_integer_fraction& a, int n);
    static t_integer_fraction minus_int(const t_integer_fraction& a, int n);

    t_integer_fraction& add(const t_integer_fraction& other);
    t_integer_fraction& subtract(const t_integer_fraction& other);
    t_integer_fraction& multiply_int(int n);
    t_integer_fraction& divide_by_int(int n);
    t_integer_fraction& add_int(int n);
    t_integer_fraction& subtract_int(int n);
    t_integer_fraction& increment();
    t_integer_fraction& decrement();
    t_integer_fraction& multiply_parts(const t_integer_fraction& other);

    static bool equals(const t_integer_fraction& a, const t_integer_fraction& b);
    static bool differs(const t_integer_fraction& a, const t_integer_fraction& b);
    static bool less(const t_integer_fraction& a, const t_integer_fraction& b);
    static bool less_or_equal(const t_integer_fraction& a, const t_integer_fraction& b);
    static bool greater(const t_integer_fraction& a, const t_integer_fraction& b);
    static bool greater_or_equal(const t_integer_fraction& a, const t_integer_fraction& b);

    std::string to_text() const;
    std::wstring to_wide_text() const;
    bool parse_wide(const wchar_t* text);
    bool parse_wide_text(const wchar_t* text) { return parse_wide(text); }
};
