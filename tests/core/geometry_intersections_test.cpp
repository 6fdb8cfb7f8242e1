#include "core/edge.h"
#include "core/int_ranges.h"
#include "core/intersections.h"

#include "geometry_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geometry_test;

namespace
{
constexpr double eps = 1e-6;

} // namespace

TEST(GeometryIntersections, CrossProductAndSpans)
{
    EXPECT_GT(cross_product(0, 0, 1, 0, 1, 1), 0);
    EXPECT_LT(cross_product(0, 0, 1, 0, 1, -1), 0);
    EXPECT_DOUBLE_EQ(cross_product(0, 0, 1, 1, 2, 2), 0);
    // Along a horizontal segment only x is tested.
    EXPECT_TRUE(t_point(5, 3).within_segment_box(t_point(0, 0), t_point(10, 0), eps));
    EXPECT_FALSE(t_point(11, 0).within_segment_box(t_point(0, 0), t_point(10, 0), eps));
    EXPECT_TRUE(t_point(3, 5).within_segment_box(t_point(0, 0), t_point(0, 10), eps));
    EXPECT_FALSE(t_point(3, 5).within_segment_box(t_point(0, 0), t_point(2, 10), eps));
}

TEST(GeometryIntersections, SegmentCrossings)
{
    t_point out;
    EXPECT_TRUE(intersect_segments({0, 0}, {2, 2}, {0, 2}, {2, 0}, out, eps));
    EXPECT_NEAR(out.x, 1, 1e-12);
    EXPECT_NEAR(out.y, 1, 1e-12);
    EXPECT_FALSE(intersect_segments({0, 0}, {2, 0}, {0, 1}, {2, 1}, out, eps));
    // Beyond one segment's end: false, but the lines' crossing is written.
    EXPECT_FALSE(intersect_segments({0, 0}, {1, 1}, {0, 4}, {4, 0}, out, eps));
    EXPECT_NEAR(out.x, 2, 1e-12);
    EXPECT_NEAR(out.y, 2, 1e-12);
    double x = 0, y = 0;
    EXPECT_TRUE(t_vertex::intersect_segments({0, 0}, {4, 0}, {1, -1}, {1, 1}, x, y, eps));
    EXPECT_DOUBLE_EQ(x, 1);
}

TEST(GeometryIntersections, SegmentAgainstArc)
{
    // A full circle crossed by a line through its centre: the nearer candidate wins.
    const t_edge circle = make_arc(0, 0, 0, 1, {0, 0});
    t_vertex out;
    double angle = 0;
    ASSERT_TRUE(intersect_segment_edge({-2, 0.1}, {2, 0.1}, {}, {}, {-3, 0.1}, circle, eps, out, angle));
    EXPECT_LT(out.x, 0);
    ASSERT_TRUE(intersect_segment_edge({-2, 0.1}, {2, 0.1}, {}, {}, {3, 0.1}, circle, eps, out, angle));
    EXPECT_GT(out.x, 0);
    EXPECT_NEAR(angle, radians_to_degrees(std::asin(0.1)), 1e-6);
    // Equally near: the first candidate stays.
    ASSERT_TRUE(intersect_segment_edge({-2, 0}, {2, 0}, {}, {}, {0, 5}, circle, eps, out, angle));
    EXPECT_NEAR(out.x, -1, 1e-9);

    // Tangents: a horizontal line touches, a slanted one misses.
    const t_edge top = make_arc(0, 0, 180, 1, {0, 0});
    ASSERT_TRUE(intersect_segment_edge({-2, 1}, {2, 1}, {}, {}, {-2, 1}, top, eps, out, angle));
    EXPECT_NEAR(out.x, 0, 1e-9);
    const double s = std::sqrt(2.0);
    EXPECT_FALSE(intersect_segment_edge({0, s}, {s, 0}, {}, {}, {0, 0}, circle, eps, out, angle));
    EXPECT_DOUBLE_EQ(angle, -1);
    // Off the arc's sweep: no crossing.
    EXPECT_FALSE(intersect_segment_edge({-2, -0.5}, {2, -0.5}, {}, {}, {0, 0}, top, eps, out, angle));

    t_point first;
    ASSERT_TRUE(intersect_segment_edge_at({-2, 0.5}, {2, 0.5}, {}, {}, top, first, eps));
    EXPECT_LT(first.x, 0);
}

TEST(GeometryIntersections, ArcAgainstEdges)
{
    // Two equal circles 2r apart touch once.
    const t_edge a = make_arc(0, 0, 0, 1, {0, 0});
    const t_edge b = make_arc(0, 0, 0, 1, {2, 0});
    t_vertex out;
    double on_a = 0, on_b = 0;
    ASSERT_TRUE(intersect_arc_edge({}, {}, a, b, out, 0, eps, on_a, on_b));
    EXPECT_NEAR(out.x, 1, 1e-6);
    EXPECT_NEAR(out.y, 0, 1e-6);

    // Walking a counter-clockwise circle from 0, the crossing with the circle
    // about (1, 0) near 60 degrees comes before the one near 300.
    const t_edge c = make_arc(0, 0, 0, 1, {1, 0});
    ASSERT_TRUE(intersect_arc_edge({}, {}, a, c, out, 10, eps, on_a, on_b));
    EXPECT_NEAR(on_a, 60, 1e-6);
    ASSERT_TRUE(intersect_arc_edge({}, {}, a, c, out, 100, eps, on_a, on_b));
    EXPECT_NEAR(on_a, 300, 1e-6);
    EXPECT_NEAR(on_b, 240, 1e-6);

    // Against a straight vertical segment x = 0.5.
    ASSERT_TRUE(intersect_arc_edge({0.5, -2}, {0.5, 2}, a, t_edge(), out, 200, eps, on_a, on_b));
    EXPECT_NEAR(on_a, 300, 1e-6);
    EXPECT_FALSE(intersect_arc_edge({5, -2}, {5, 2}, a, t_edge(), out, 0, eps, on_a, on_b));
    EXPECT_DOUBLE_EQ(on_a, -1);

    // Concentric, apart and nested circles never cross.
    EXPECT_FALSE(intersect_arc_edge({}, {}, a, make_arc(0, 0, 0, 2, {0, 0}), out, 0, eps, on_a, on_b));
    EXPECT_FALSE(intersect_arc_edge({}, {}, a, make_arc(0, 0, 0, 1, {5, 0}), out, 0, eps, on_a, on_b));
    EXPECT_FALSE(intersect_arc_edge({}, {}, a, make_arc(0, 0, 0, 0.2, {0.1, 0}), out, 0, eps, on_a, on_b));

    t_point first;
    EXPECT_TRUE(intersect_arc_edge_at(a, {}, {}, c, first, eps));
    EXPECT_NEAR(first.x, 0.5, 1e-6);
}

TEST(GeometryIntersections, SegmentDistances)
{
    double d = 0;
    EXPECT_TRUE(segment_distance_to_point({0, 0}, {4, 0}, {2, 3}, d));
    EXPECT_DOUBLE_EQ(d, 3);
    EXPECT_FALSE(distance_to_segment_interior({0, 0}, {4, 0}, {5, 3}, d));
    EXPECT_DOUBLE_EQ(segment_point_distance({0, 0}, {4, 0}, {7, 4}), 5);
    EXPECT_DOUBLE_EQ(segment_point_distance({0, 0}, {4, 0}, {1, -2}), 2);
    // A point-sized segment has no interior but a distance to its ends.
    EXPECT_FALSE(segment_distance_to_point({1, 1}, {1, 1}, {1, 2}, d));
    EXPECT_DOUBLE_EQ(segment_point_distance({1, 1}, {1, 1}, {1, 3}), 2);
}
