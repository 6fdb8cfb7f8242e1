#pragma once
// 128-bit helpers for exact fraction arithmetic on 64-bit parts.
//
// Mixed numbers keep value = whole + s * numerator / denominator with s = -1
// for a negative whole. Their arithmetic goes through signed rationals with
// the whole kept apart: fractions of 64-bit parts then add without passing
// 128 bits, and a product passes 128 bits only when its reduced result would
// not fit 64-bit parts anyway. Every operation reports overflow instead of
// wrapping, so callers can fall back to the nearest value they can hold.

#include <cstdint>

typedef __int128 int128_t;

int128_t gcd_128(int128_t a, int128_t b);
bool fits_int64(int128_t x);

// Reduces n/d (d > 0), carrying whole units out of a numerator >= d.
// Returns false when the reduced parts still do not fit 64 bits.
bool reduce_fraction_128(int128_t& n, int128_t& d, int128_t& carried_units);

// A signed rational in lowest terms with a positive denominator. Neither part
// is the 128-bit minimum, so negating never overflows.
struct rational_128
{
    int128_t numerator = 0;
    int128_t denominator = 1;
};

// n/d in lowest terms with the sign on the numerator; false when d is 0 or a
// part is the 128-bit minimum.
bool make_rational(int128_t n, int128_t d, rational_128& out);
rational_128 negated(const rational_128& r);

// Exact a + b and a * b; false when the result passes 128 bits.
bool add_rationals(const rational_128& a, const rational_128& b, rational_128& out);
bool multiply_rationals(const rational_128& a, const rational_128& b, rational_128& out);

// The fraction of a mixed number, s * numerator / denominator; a denominator
// of 0 counts as no fraction and a negative one passes its sign on.
rational_128 signed_fraction(bool negative_whole, int64_t numerator, int64_t denominator);

// whole + fraction(s) as one rational; false when it passes 128 bits.
bool mixed_to_rational(int128_t whole, const rational_128& fraction, rational_128& out);

// r = units + remainder / r.denominator with 0 <= remainder < r.denominator.
void split_floor(const rational_128& r, int128_t& units, int128_t& remainder);

// whole + fraction in the form the number types keep: 0 <= numerator <
// denominator beside a whole that carries the sign, except between -1 and 0
// where the whole is 0 and the numerator is negative (-1/2). False when the
// whole passes 128 bits.
struct mixed_128
{
    int128_t whole = 0;
    int128_t numerator = 0;
    int128_t denominator = 1;
};
bool rational_to_mixed(int128_t whole, const rational_128& fraction, mixed_128& out);

long double approximate(const rational_128& r);
