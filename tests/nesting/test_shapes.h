#pragma once
// Small shapes shared by the nester tests.

#include "core/polygon.h"
#include "core/shape.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include <memory>
#include <utility>
#include <vector>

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

// A straight-edged polygon through the given points.
inline t_polygon polygon_of(const std::vector<std::pair<double, double>>& points)
{
    t_polygon p;
    for (const auto& [x, y] : points)
        p.vertices.emplace_back(x, y);
    p.num_vertices = static_cast<int32_t>(points.size());
    p.edges.assign(points.size(), t_edge());
    return p;
}

// A square polygon hole with its lower left corner at (x, y).
inline t_hole square_hole(double x, double y, double side)
{
    t_hole h;
    t_bounding_box box;
    box.init_all(side, side, x, y, x + side, y + side);
    h.shape.polygon = std::make_unique<t_polygon>();
    h.shape.polygon->set_rectangle_from_box(box);
    h.shape.polygon->compute_area();
    h.shape.update_bounding_box();
    return h;
}

inline t_hole circle_hole(double cx, double cy, double r)
{
    t_hole h;
    h.shape.circle = std::make_unique<t_circle>();
    h.shape.circle->init_at(cx, cy, r);
    h.shape.update_bounding_box();
    return h;
}

// A rectangular polygon sheet.
inline t_true_shape_stock polygon_stock(double L, double W)
{
    t_true_shape_stock s;
    s.type = 0;
    s.initial_polygon = rectangle(L, W);
    return s;
}

// A polygon part as the setters leave it for a rotation step: the angles
// k * step up to 360 and one rotation fewer.
inline t_true_shape_part stepped_part(const t_polygon& outline, double step)
{
    t_true_shape_part p;
    p.type = 0;
    p.initial_polygon = outline;
    p.rotation_step = step;
    p.num_rotations = static_cast<int32_t>(360 / step);
    for (int k = 0; k <= p.num_rotations; ++k)
        p.allowed_angles.push_back(k * step);
    return p;
}
