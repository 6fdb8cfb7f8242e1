#pragma once
// Axis-parallel rectangles as true-shape outlines for the result tests, with
// their area and box computed.

#include "core/shape.h"

#include <memory>

inline t_shape test_rectangle(double x, double y, double length, double width)
{
    t_bounding_box box;
    box.init_all(length, width, x, y, x + length, y + width);
    t_shape shape;
    shape.polygon = std::make_unique<t_polygon>();
    shape.polygon->set_rectangle_from_box(box);
    shape.polygon->compute_area();
    shape.update_bounding_box();
    return shape;
}
