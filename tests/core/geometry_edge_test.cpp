/*
 * Pins down the angle conventions and arc geometry that the edge code relies on. Angles are in
 * degrees, direction 0 runs counter-clockwise and 1 clockwise, and equal start and end angles mean
 * a full circle. Most tests build arcs with a shared helper and compare them with tables of
 * hand-computed values; others fill an edge through its own initialisers to see which fields those
 * derive. Several methods take the end points or angles as arguments besides those stored in the
 * edge, and the tests pass matching ones.
 */
#include "core/edge.h"
#include "core/point.h"

#include "geometry_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geometry_test;

namespace
{
constexpr double eps = 1e-6;

} // namespace

TEST(GeometryPoint, AngleAboutCentre)
{
    struct
    {
        t_point p;
        double angle;
    } cases[] = {{{1, 0}, 0},  {{0, 1}, 90},   {{-1, 0}, 180},  {{0, -1}, 270},
                 {{1, 1}, 45}, {{-1, 1}, 135}, {{-1, -1}, 225}, {{1, -1}, 315}};
    for (const auto& c : cases)
    {
        // The point's distance from the centre is supplied by the caller, so it has to be the true
        // one for the angle to come out right.
        const double r = std::hypot(c.p.x, c.p.y);
        EXPECT_NEAR(c.p.angle_about(t_point(0, 0), r, eps), c.angle, 1e-9) << c.p.x << "," << c.p.y;
    }
    // Just below the x axis stays near 0, slightly negative, not near 360.
    const double a = t_point(1, -1e-9).angle_about(t_point(0, 0), 1, eps);
    EXPECT_NEAR(a, 0, 1e-6);
    EXPECT_LE(a, 0);
    EXPECT_NEAR(t_vertex(3, 5).angle_about(t_vertex(3, 3), eps), 90, 1e-9);
}

TEST(GeometryPoint, RotationAndMirrorAngles)
{
    t_point p(2, 1);
    rotate_point(p, t_point(1, 1), 90);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 2, 1e-12);
    // Mirroring in x gives 180 - angle, brought back into range when negative: 180 - 270 = -90
    // becomes 270.
    EXPECT_DOUBLE_EQ(mirror_angle_x(180), 0);
    EXPECT_DOUBLE_EQ(mirror_angle_x(270), 270);
    EXPECT_DOUBLE_EQ(mirror_angle_x(30), 150);
    EXPECT_DOUBLE_EQ(mirror_angle_y(90), 270);
    // Mirroring in y gives 360 - angle without wrapping, so 0 turns into 360 and callers must
    // accept both forms.
    EXPECT_DOUBLE_EQ(mirror_angle_y(0), 360);
    EXPECT_DOUBLE_EQ(radians_to_degrees(degrees_to_radians(123)), 123);
}

TEST(GeometryEdge, SweepsAcrossZeroAndFullCircle)
{
    struct
    {
        // For distinct angles the two directions add up to 360, as in 20 + 340; equal angles give
        // 360 both ways.
        double start, end, ccw, cw;
    } cases[] = {{350, 10, 20, 340}, {10, 350, 340, 20}, {90, 90, 360, 360}, {0, 270, 270, 90}};
    for (const auto& c : cases)
    {
        EXPECT_DOUBLE_EQ(make_arc(0, c.start, c.end).sweep_angle, c.ccw) << c.start << "->" << c.end;
        EXPECT_DOUBLE_EQ(make_arc(1, c.start, c.end).sweep_angle, c.cw) << c.start << "->" << c.end;
        EXPECT_DOUBLE_EQ(sweep_between(0, c.start, c.end, eps), c.ccw);
        EXPECT_DOUBLE_EQ(sweep_between(1, c.start, c.end, eps), c.cw);
    }
    // Angles closer than eps count as equal, so a step of 1e-8 is a full turn rather than a tiny
    // arc.
    EXPECT_NEAR(sweep_between(0, 45, 45 + 1e-8, eps), 360, 1e-6);
    EXPECT_NEAR(sweep_between(1, 45 + 1e-8, 45, eps), 360, 1e-6);
}

TEST(GeometryEdge, AngleInSweep)
{
    struct
    {
        int direction;
        double start, end, angle;
        // The 80.0000005 row lies 5e-7 past the end and is still inside because eps is 1e-6; 80.01
        // is not.
        bool inside;
    } cases[] = {{0, 350, 10, 355, true},   {0, 350, 10, 5, true},   {0, 350, 10, 180, false},
                 {1, 10, 350, 5, true},     {1, 10, 350, 355, true}, {1, 10, 350, 180, false},
                 {0, 90, 90, 0, true},      {0, 90, 90, 270, true},  {0, 10, 80, 80.0000005, true},
                 {0, 10, 80, 80.01, false}, {1, 80, 10, 45, true},   {1, 80, 10, 90, false}};
    for (const auto& c : cases)
    {
        t_edge e = make_arc(c.direction, c.start, c.end);
        EXPECT_EQ(e.angle_in_sweep(c.start, c.end, c.angle, eps), c.inside)
            << c.direction << " " << c.start << "->" << c.end << " at " << c.angle;
        EXPECT_EQ(e.angle_in_own_sweep(c.angle, eps), c.inside);
        // This variant takes the angle first and then the end before the start, the reverse of the
        // order used above.
        EXPECT_EQ(e.angle_within(c.angle, c.end, c.start, eps), c.inside);
    }
}

TEST(GeometryEdge, ConstructorsComputeAnglesFromPoints)
{
    t_edge e;
    e.init_arc_radius_from_points(0, t_point(1, 1), t_point(2, 1), t_point(1, 2), 7, eps);
    EXPECT_EQ(e.is_arc, 1);
    EXPECT_EQ(e.tag, 7);
    EXPECT_DOUBLE_EQ(e.radius, 1);
    EXPECT_NEAR(e.start_angle, 0, 1e-9);
    EXPECT_NEAR(e.end_angle, 90, 1e-9);
    EXPECT_NEAR(e.sweep_angle, 90, 1e-9);
    EXPECT_NEAR(e.arc_length(), M_PI / 2, 1e-9);
    // Sector minus triangle for radius 1 and a right angle: pi/4 - 1/2, about 0.285.
    EXPECT_NEAR(e.segment_area(), (M_PI / 2 - 1) / 2, 1e-9);
    EXPECT_TRUE(e.is_minor_arc(eps));

    t_edge to;
    // The end angle comes from the given vertex and the start point from the given angle: radius 2
    // at 90 degrees is (0, 2).
    to.init_arc_to_vertex(1, t_vertex(0, 0), t_vertex(0, -2), 0, 2, 90, eps);
    EXPECT_NEAR(to.start_point.y, 2, 1e-12);
    EXPECT_NEAR(to.end_angle, 270, 1e-9);
    // This initialiser leaves the sweep at 0; compute_sweep must run before the sweep is used.
    EXPECT_DOUBLE_EQ(to.sweep_angle, 0);
    to.compute_sweep();
    EXPECT_DOUBLE_EQ(to.sweep_angle, 180);

    t_edge from;
    // The counterpart: the start angle is taken from the vertex, and the end point follows from
    // angle 0 and radius 3.
    from.init_arc_from_vertex(0, t_vertex(0, 0), t_vertex(-3, 0), 0, 3, 0, eps);
    EXPECT_NEAR(from.start_angle, 180, 1e-9);
    EXPECT_NEAR(from.end_point.x, 3, 1e-12);
}

TEST(GeometryEdge, ArcBounds)
{
    struct
    {
        int direction;
        double start, end;
        double min_x, min_y, max_x, max_y;
    } cases[] = {
        {0, 0, 90, 0, 0, 1, 1},     // quarter: the box of its ends
        {0, 80, 100, 0, 0, 0, 1},   // the top raises max_y (x range checked separately)
        {0, 0, 180, -1, 0, 1, 1},   // half through the top
        {0, 270, 90, 0, -1, 1, 1},  // across 0/360 through the right
        {1, 270, 90, -1, -1, 0, 1}, // clockwise through the left
        {1, 90, 270, 0, -1, 1, 1},  // clockwise through 0 and -90
        {1, 45, 315, 0, 0, 0, 0},   // clockwise through 0: x max only
    };
    for (const auto& c : cases)
    {
        t_edge e = make_arc(c.direction, c.start, c.end);
        double min_x, min_y, max_x, max_y;
        e.arc_bounds(e.start_point, e.end_point, min_x, min_y, max_x, max_y);
        // The rows starting at 80 and 45 hold zeros in columns that are not compared. They are
        // picked out by start angle alone, so a new row starting at either value would also miss
        // the full check.
        if (c.start == 80)
        {
            EXPECT_NEAR(max_y, 1, 1e-12);
            continue;
        }
        if (c.start == 45)
        {
            EXPECT_NEAR(max_x, 1, 1e-12);
            // The arc leaves 45 degrees downwards and never passes the top, so its highest point
            // is its start, at sin 45.
            EXPECT_NEAR(max_y, std::sqrt(0.5), 1e-12);
            continue;
        }
        EXPECT_NEAR(min_x, c.min_x, 1e-12) << c.start << "->" << c.end;
        EXPECT_NEAR(min_y, c.min_y, 1e-12) << c.start << "->" << c.end;
        EXPECT_NEAR(max_x, c.max_x, 1e-12) << c.start << "->" << c.end;
        EXPECT_NEAR(max_y, c.max_y, 1e-12) << c.start << "->" << c.end;
    }
}

TEST(GeometryEdge, LowestPoint)
{
    // Clockwise from 300 through 270 to 200 reaches the bottom.
    t_edge e = make_arc(1, 300, 200, 2, t_point(5, 5));
    t_point low;
    double angle = -1;
    // Starts as true so that the false expected below has to be written by the call.
    bool at_end = true;
    e.lowest_point(e.start_point, e.end_point, low, angle, at_end, eps);
    // The bottom of the circle, 5 - 2 = 3 in y, lies strictly within the sweep.
    EXPECT_NEAR(low.x, 5, 1e-12);
    EXPECT_NEAR(low.y, 3, 1e-12);
    EXPECT_DOUBLE_EQ(angle, 270);
    EXPECT_FALSE(at_end);

    // A counter-clockwise arc from 180 to 270 ends at its bottom.
    t_edge down = make_arc(0, 180, 270);
    angle = -1;
    down.lowest_point(down.start_point, down.end_point, low, angle, at_end, eps);
    EXPECT_TRUE(at_end);

    // An arc above its centre keeps the lower end; the angle is not written.
    t_edge top = make_arc(0, 30, 100);
    angle = -1;
    top.lowest_point(top.start_point, top.end_point, low, angle, at_end, eps);
    EXPECT_DOUBLE_EQ(angle, -1);
    EXPECT_NEAR(low.y, 0.5, 1e-12);
    // False even though the lowest point found is the arc's start; the previous call had left it
    // true.
    EXPECT_FALSE(at_end);
}

TEST(GeometryEdge, DistanceToPointAndCentreFromRadius)
{
    t_edge e = make_arc(0, 0, 90, 1);
    // The point lies at 45 degrees, within the sweep, so the distance is measured to the rim.
    EXPECT_NEAR(e.distance_to_point(t_point(2, 2), eps), 2 * std::sqrt(2.0) - 1, 1e-9);
    EXPECT_NEAR(e.distance_to_point(t_point(0.5, 0), eps), 0.5, 1e-9);
    // At 225 degrees the point is off the sweep and the nearer end counts; both ends are sqrt(4 +
    // 1) away.
    EXPECT_NEAR(e.distance_to_point(t_point(-1, -1), eps), std::sqrt(5.0), 1e-9);
    // The centre has no direction of its own, and its distance is the radius.
    EXPECT_NEAR(e.distance_to_point(t_point(0, 0), eps), 1, 1e-9);

    t_edge c;
    c.direction = 0;
    c.radius = 1;
    c.start_point.set(1, 0);
    c.end_point.set(0, 1);
    // Two circles of radius 1 pass through both ends, centred on (0, 0) and (1, 1). With direction
    // 0, false picks the 90 degree arc and true the 270 degree one. Direction, radius and both end
    // points must be set beforehand.
    c.centre_from_radius(false, eps);
    EXPECT_NEAR(c.center.x, 0, 1e-9);
    EXPECT_NEAR(c.center.y, 0, 1e-9);
    c.centre_from_radius(true, eps);
    EXPECT_NEAR(c.center.x, 1, 1e-9);
    EXPECT_NEAR(c.center.y, 1, 1e-9);
}

TEST(GeometryEdge, HeightsOnSegmentsAndArcs)
{
    double x = 0;
    EXPECT_TRUE(segment_x_at_y(x, 0, 0, 4, 2, 1, eps));
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_TRUE(segment_x_at_y(x, 0, 0, 4, 2, 2, eps));
    // The closed test accepts the end height 2 but not 2.1, while the open variant below refuses
    // both ends, 0 and 2.
    EXPECT_FALSE(segment_x_at_y(x, 0, 0, 4, 2, 2.1, eps));
    EXPECT_FALSE(segment_x_at_y_open(x, 0, 0, 4, 2, 2, eps));
    EXPECT_FALSE(segment_x_at_y_open(x, 0, 0, 4, 2, 0, eps));
    EXPECT_TRUE(segment_x_at_y_open(x, 0, 0, 4, 2, 1, eps));
    // Horizontal: x is undefined but the flag is still computed.
    EXPECT_TRUE(segment_x_at_y(x, 0, 1, 4, 1, 1, eps));
    EXPECT_DOUBLE_EQ(interpolate_x_at_y_points(t_point(0, 0), t_point(2, 4), 1), 0.5);
    // Twice the root of 25 - 9, which is 8. When the distance exceeds the radius the result is 0
    // instead of the root of a negative number.
    EXPECT_DOUBLE_EQ(chord_length(5, 3), 8);
    EXPECT_DOUBLE_EQ(chord_length(3, 5), 0);

    // Rising counter-clockwise arcs lie on the right half of the circle.
    t_edge rising = make_arc(0, 270, 90);
    EXPECT_TRUE(rising.arc_x_at_y(x, 0));
    EXPECT_NEAR(x, 1, 1e-12);
    t_edge falling = make_arc(0, 90, 270);
    EXPECT_TRUE(falling.arc_x_at_y_checked(x, 0, eps));
    EXPECT_NEAR(x, -1, 1e-12);
    // Height 1.5 is above a circle of radius 1, so there is no x to give.
    EXPECT_FALSE(falling.arc_x_at_y_checked(x, 1.5, eps));
    // Arcs are closed at their end heights even through the open variant.
    EXPECT_TRUE(rising.x_at_y_open(rising.start_point, rising.end_point, x, 1, eps));
    // Looser than elsewhere because near the top x is the root of a difference close to 0, which
    // magnifies rounding.
    EXPECT_NEAR(x, 0, 1e-6);
    t_edge straight;
    // A default edge is straight, and for it the open variant does exclude the end height.
    EXPECT_FALSE(straight.x_at_y_open(t_point(0, 0), t_point(0, 1), x, 1, eps));
}
