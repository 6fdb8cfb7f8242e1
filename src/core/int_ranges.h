#pragma once
// Integer interval tests on the coordinates of cuts and pieces.

#include <cstdint>

bool in_closed_range(int32_t a, int32_t lo, int32_t hi);
bool in_open_range(int32_t a, int32_t lo, int32_t hi);
// Whether [a, b] and [c, d] overlap by more than a touch at one end.
bool ranges_overlap(int32_t a, int32_t b, int32_t c, int32_t d);
