#pragma once
// The offsetter's result type: a polygon followed by a second, grown extent
// that the nester fills; the offsetter creates it with the four bounds 0.

#include "core/polygon.h"

#include <cstdio>

struct t_inflated_polygon : t_polygon
{
    double inflated_min_x = 0;
    double inflated_min_y = 0;
    double inflated_max_x = 0;
    double inflated_max_y = 0;

    void init() { *this = t_inflated_polygon(); }
    void destroy() { t_polygon::destroy(); }
    void clear();
    void assign(const t_inflated_polygon& other);
    void assign_polygon(const t_polygon& polygon);
    // Arrays, count, area and box copied; perimeter 0.
    void from_polygon(const t_polygon& polygon);
    void copy_inflated_bounds(const t_inflated_polygon& other);
    void dump(FILE* file) const;
};
