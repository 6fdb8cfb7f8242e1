#pragma once
// Small builders shared by the geometry tests.

#include "core/polygon.h"

#include <gtest/gtest.h>

#include <vector>

namespace geometry_test
{
// A polygon with straight sides through the points.
inline t_polygon make_polygon(const std::vector<t_vertex>& points)
{
    t_polygon p;
    p.init_sized(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        p.vertices[i] = points[i];
    return p;
}

inline void expect_vertices(const t_polygon& p, const std::vector<t_point>& expected, double tolerance = 1e-9)
{
    ASSERT_EQ(p.num_vertices, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(p.vertices[i].x, expected[i].x, tolerance) << "vertex " << i;
        EXPECT_NEAR(p.vertices[i].y, expected[i].y, tolerance) << "vertex " << i;
    }
}

// An arc at the given angles, its sweep computed.
inline t_edge make_arc(int direction, double start, double end, double r = 1, t_point centre = t_point(0, 0))
{
    t_edge e;
    e.init_arc_at_angles(direction, centre, 0, r, start, end);
    e.compute_sweep();
    return e;
}
} // namespace geometry_test
