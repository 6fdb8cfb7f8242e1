#pragma once
// Small views and setters on the engine's layout records shared by the editor's
// operations.

#include "engine2d/sheet_layout.h"

#include <cstdint>

// A cut measured along one axis: its extent from..to along x (along_x) or y,
// and the coordinate of its line on the other axis.
struct t_cut_span
{
    int32_t from;
    int32_t to;
    int32_t at;
};

inline t_cut_span span_along(const t_layout_cut& c, bool along_x)
{
    return along_x ? t_cut_span{c.top_x, c.bottom_x, c.top_y} : t_cut_span{c.top_y, c.bottom_y, c.top_x};
}

// Sets a free rectangle's corners and the extents that follow from them.
inline void set_corners(t_layout_waste& w, int32_t top_x, int32_t top_y, int32_t bottom_x, int32_t bottom_y)
{
    w.top_x = top_x;
    w.top_y = top_y;
    w.bottom_x = bottom_x;
    w.bottom_y = bottom_y;
    w.W = bottom_x - top_x;
    w.H = bottom_y - top_y;
}
