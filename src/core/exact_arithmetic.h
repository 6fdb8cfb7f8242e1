#pragma once
// 128-bit helpers for exact fraction arithmetic on 64-bit parts.

#include <cstdint>

typedef __int128 int128_t;

int128_t gcd_128(int128_t a, int128_t b);
bool fits_int64(int128_t x);

// Reduces n/d (d > 0), carrying whole units out of a numerator >= d.
// Returns false when the reduced parts still do not fit 64 bits.
bool reduce_fraction_128(int128_t& n, int128_t& d, int128_t& carried_units);
