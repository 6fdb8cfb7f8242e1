// Properties over seeded random outlines: simple star-shaped polygons (every
// angular gap below 180 degrees about their centre) and convex outlines with
// outward arcs.

#include "core/polygon_offset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
constexpr double eps = 1e-6;

// Corner i gets an angle within the first 80 % of its own slot of 360 / n degrees, so neighbours
// never swap places and the sides do not cross by disorder. Radii run from 50 * inner to 50 about
// (10, 7).
t_polygon random_star(std::mt19937& rng, int n, double inner)
{
    std::uniform_real_distribution<double> u(0, 1);
    t_polygon p;
    p.init_sized(n);
    for (int i = 0; i < n; ++i)
    {
        const double a = (i + 0.8 * u(rng)) * 2 * M_PI / n;
        const double r = 50 * (inner + (1 - inner) * u(rng));
        p.vertices[i].set(10 + r * std::cos(a), 7 + r * std::sin(a));
    }
    return p;
}

// Points of an ellipse, some sides replaced by outward arcs; only outlines
// whose every corner still turns counter-clockwise are kept.
bool random_convex_with_arcs(std::mt19937& rng, t_polygon& p)
{
    // Points taken in angular order on an ellipse form a convex counter-clockwise outline before
    // arcs are added. It has 3 to 14 corners, a half axis of 20 in y and one of 10 to 70 in x.
    std::uniform_real_distribution<double> u(0, 1);
    const int n = 3 + static_cast<int>(rng() % 12);
    const double sx = 0.5 + 3 * u(rng);
    p.init_sized(n);
    for (int i = 0; i < n; ++i)
    {
        const double a = (i + 0.9 * u(rng)) * 2 * M_PI / n;
        p.vertices[i].set(5 + sx * 20 * std::cos(a), -3 + 20 * std::sin(a));
    }
    for (int i = 0; i < n; ++i)
    {
        if (u(rng) >= 0.4)
            continue;
        const t_vertex& a = p.vertices[i];
        const t_vertex& b = p.vertices[p.next(i)];
        const double c = a.distance(b);
        // The radius must be at least half the chord or the root below has no real value; the
        // factor 0.55 keeps it above. For c = 10 and r = 5.5, h = sqrt(30.25 - 25), about 2.29.
        const double r = c * (0.55 + 2 * u(rng));
        const double h = std::sqrt(r * r - c * c / 4);
        // The centre lies h to the left of the side, towards the inside of a counter-clockwise
        // outline. The counter-clockwise arc from a to b therefore bulges outward and sweeps less
        // than 180 degrees.
        const t_point centre((a.x + b.x) / 2 - (b.y - a.y) / c * h, (a.y + b.y) / 2 + (b.x - a.x) / c * h);
        p.edges[i].init_arc_from_vertices(0, centre, a, b, 0, eps);
    }
    for (int i = 0; i < n; ++i)
    {
        const int j = p.next(i);
        const t_edge& in = p.edges[i];
        const t_edge& out = p.edges[j];
        const t_vertex& v = p.vertices[j];
        const t_vertex& w = p.vertices[p.next(j)];
        // Travel along a counter-clockwise arc points 90 degrees ahead of the radius angle. The
        // arcs made above all have direction 0, so + 90 is enough here.
        const double din = in.is_arc
                               ? in.end_angle + 90
                               : radians_to_degrees(std::atan2(v.y - p.vertices[i].y, v.x - p.vertices[i].x));
        const double dout =
            out.is_arc ? out.start_angle + 90 : radians_to_degrees(std::atan2(w.y - v.y, w.x - v.x));
        // Adding 900, which is 180 plus two full turns, keeps the operand of fmod positive and
        // brings the turn into -180 to 180. Incoming 350 and outgoing 20 give 570, then 210, then
        // a left turn of 30. Corners turning less than half a degree are refused.
        if (std::fmod(dout - din + 900, 360) - 180 < 0.5)
            return false;
    }
    return true;
}

// The outline as a chain of points, arcs sampled.
t_polygon sampled(const t_polygon& p)
{
    std::vector<t_point> points;
    for (int i = 0; i < p.num_vertices; ++i)
    {
        points.push_back(p.vertices[i]);
        const t_edge& e = p.edges[i];
        // The corner itself is already stored and the next one follows in the next round, so 15
        // inner points cut the arc into 16 equal steps. A straight side fails the is_arc test at
        // once and adds nothing.
        for (int k = 1; e.is_arc && k < 16; ++k)
        {
            t_point q;
            q.on_arc(e, e.start_angle + (e.direction == 0 ? 1 : -1) * e.sweep_angle * k / 16);
            points.push_back(q);
        }
    }
    t_polygon chain;
    chain.init_sized(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        chain.vertices[i].set(points[i].x, points[i].y);
    return chain;
}
} // namespace

TEST(GeometryProperties, RotationKeepsAreaAndOrientation)
{
    // A fixed seed repeats the same cases on each run, so a failure can be reproduced.
    std::mt19937 rng(20240611);
    for (int t = 0; t < 200; ++t)
    {
        t_polygon p = random_star(rng, 3 + static_cast<int>(rng() % 20), 0.2);
        p.compute_area();
        // Tenths of a degree from -360 to 359.9, so negative angles are covered as well.
        const double angle = static_cast<double>(rng() % 7200) / 10 - 360;
        t_polygon turned = p;
        turned.rotate(t_point(3, -4), angle);
        turned.compute_area();
        // The tolerance is relative to the size of the area, hence fabs: a signed area could make
        // it negative.
        EXPECT_NEAR(turned.area, p.area, 1e-9 * std::fabs(p.area));
        EXPECT_EQ(turned.is_clockwise(eps), p.is_clockwise(eps));
    }
}

TEST(GeometryProperties, MirroringKeepsAreaAndTurnsOrientation)
{
    std::mt19937 rng(77);
    for (int t = 0; t < 200; ++t)
    {
        t_polygon p;
        if (!random_convex_with_arcs(rng, p))
            continue;
        p.compute_area();
        ASSERT_GT(p.area, 0);
        for (bool in_x : {true, false})
        {
            // Each direction starts from a fresh copy, so the second mirroring is not applied on
            // top of the first.
            t_polygon m = p;
            in_x ? m.mirror_x() : m.mirror_y();
            m.compute_area();
            EXPECT_NEAR(m.area, -p.area, 1e-9 * p.area);
            EXPECT_TRUE(m.is_clockwise(eps));
            m.orient_counter_clockwise(eps);
            m.compute_area();
            EXPECT_NEAR(m.area, p.area, 1e-9 * p.area);
            m.update_bounding_box();
            p.update_bounding_box();
            // The box's position changes under mirroring, but its extents must not.
            EXPECT_NEAR(m.bounding_box.L, p.bounding_box.L, 1e-9);
            EXPECT_NEAR(m.bounding_box.W, p.bounding_box.W, 1e-9);
        }
    }
}

TEST(GeometryProperties, OffsetContainsTheOutlineAtTheDistance)
{
    std::mt19937 rng(12345);
    for (int t = 0; t < 300; ++t)
    {
        const int n = 3 + static_cast<int>(rng() % 30);
        t_polygon p = random_star(rng, n, 0.1);
        // Distances run from 0.5 to 40.4, from small against the outline to wide enough to close
        // its notches.
        const double d = 0.5 + static_cast<double>(rng() % 400) / 10;
        p.compute_area();
        p.update_bounding_box();
        // Cleaning drops sides under 1 % of the longer extent: the offset is
        // exact up to that.
        const double slack = 0.01 * std::max(p.bounding_box.L, p.bounding_box.W);
        t_polygon grown = p;
        grown.offset(d, eps, eps);
        grown.compute_area();
        EXPECT_GT(grown.area, p.area) << "case " << t;
        // Containment and distance are checked on a sampled chain, so the offset's rounded corners
        // are tested along their length and not just at their ends.
        const t_polygon chain = sampled(grown);
        for (const t_vertex& v : p.vertices)
            EXPECT_TRUE(chain.contains_point_even_odd(v)) << "case " << t;
        for (const t_vertex& v : chain.vertices)
        {
            const double distance = p.distance_to_point(v);
            EXPECT_GT(distance, d - slack) << "case " << t;
            EXPECT_LT(distance, d + slack) << "case " << t;
        }
    }
}

TEST(GeometryProperties, OffsetOfConvexOutlinesFollowsSteinersFormula)
{
    // For a convex outline grown by d: area + perimeter * d + pi * d^2.
    std::mt19937 rng(7);
    // Rejected draws are skipped, so the count proves that enough outlines were really tested.
    int checked = 0;
    for (int t = 0; t < 400; ++t)
    {
        t_polygon p;
        if (!random_convex_with_arcs(rng, p))
            continue;
        p.compute_area();
        p.compute_perimeter();
        const double d = 0.2 + 10 * std::uniform_real_distribution<double>(0, 1)(rng);
        t_polygon grown = p;
        grown.offset(d, eps, eps);
        grown.compute_area();
        // A unit square grown by 0.1 would give 1 + 4 * 0.1 + pi * 0.01, about 1.431. Area and
        // perimeter come from the outline before growth, arcs included.
        const double expected = p.area + p.perimeter * d + M_PI * d * d;
        EXPECT_NEAR(grown.area, expected, 1e-3 * expected) << "case " << t;
        ++checked;
    }
    EXPECT_GT(checked, 100);
}
