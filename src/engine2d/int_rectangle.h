#pragma once
// The engine's plain integer rectangle: two corners and the two extents, all in
// engine units.

#include <cstdint>

struct t_int_rectangle
{
    int32_t top_x = 0;
    int32_t top_y = 0;
    int32_t bottom_x = 0;
    int32_t bottom_y = 0;
    int32_t W = 0;
    int32_t H = 0;
};

void clear_int_rectangle(t_int_rectangle& r);
