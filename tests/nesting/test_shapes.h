#pragma once
// Small shapes shared by the nester tests.

#include "core/polygon.h"

// An L x W rectangle at the origin with its area and box computed.
inline t_polygon rectangle(double L, double W)
{
    t_bounding_box box;
    box.init_size(L, W);
    t_polygon p;
    p.set_rectangle_from_box(box);
    p.compute_area();
    p.update_bounding_box();
    return p;
}
