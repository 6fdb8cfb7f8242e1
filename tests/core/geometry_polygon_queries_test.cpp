#include "core/circle.h"
#include "core/polygon.h"

#include "geometry_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace geometry_test;

namespace
{
constexpr double eps = 1e-6;

// A two-vertex outline whose first edge is the given arc about the origin.
t_polygon arc_outline(int direction, t_point from, t_point to)
{
    t_polygon p = make_polygon({{from.x, from.y}, {to.x, to.y}});
    p.edges[0].init_arc_from_vertices(direction, t_point(0, 0), p.vertices[0], p.vertices[1], 0, eps);
    return p;
}

struct t_split
{
    std::vector<t_point> points;
    std::vector<t_edge> edges;
};

t_split split(const t_polygon& p)
{
    const int room = p.count_after_arc_split(eps);
    t_split s;
    s.points.resize(static_cast<std::size_t>(room));
    s.edges.resize(static_cast<std::size_t>(room));
    int count = 0;
    p.split_arcs_at_top_bottom(s.points.data(), s.edges.data(), count, eps);
    EXPECT_LE(count, room);
    s.points.resize(static_cast<std::size_t>(count));
    s.edges.resize(static_cast<std::size_t>(count));
    return s;
}

// Every arc piece must be monotone in y for the raster.
void expect_monotone(const t_split& s)
{
    for (const t_edge& e : s.edges)
    {
        if (!e.is_arc)
            continue;
        const double lo = std::min(e.start_point.y, e.end_point.y);
        const double hi = std::max(e.start_point.y, e.end_point.y);
        for (int k = 1; k < 10; ++k)
        {
            const double y = lo + (hi - lo) * k / 10;
            double x = 0;
            ASSERT_TRUE(e.arc_x_at_y(x, y));
            EXPECT_NEAR(std::hypot(x - e.center.x, y - e.center.y), e.radius, 1e-9);
        }
    }
}
} // namespace

TEST(GeometryPolygonQueries, AxisRectanglesAndSquares)
{
    struct
    {
        std::vector<t_vertex> points;
        bool rectangle, square;
    } cases[] = {
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, true},     {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, true},
        {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, true, false},    {{{0, 0}, {0, 1}, {2, 1}, {2, 0}}, true, false},
        {{{0, 0}, {2, 0.5}, {2, 1}, {0, 1}}, false, false}, {{{0, 0}, {1, 0}, {0, 1}}, false, false},
    };
    for (const auto& c : cases)
    {
        const t_polygon p = make_polygon(c.points);
        EXPECT_EQ(p.is_axis_rectangle(eps), c.rectangle);
        EXPECT_EQ(p.is_axis_square(eps), c.square);
    }
    t_polygon arc_side = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    arc_side.edges[1].is_arc = 1;
    EXPECT_FALSE(arc_side.is_axis_rectangle(eps));
}

TEST(GeometryPolygonQueries, ContainmentAndDistances)
{
    const t_polygon square = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(square.contains_point_even_odd({0.5, 0.5}));
    EXPECT_FALSE(square.contains_point_even_odd({2, 0.5}));
    EXPECT_FALSE(t_polygon().contains_point_even_odd({0, 0}));
    // An L: the notch is outside.
    t_polygon l;
    l.set_l_shape(4, 3, 2, 2);
    EXPECT_TRUE(l.contains_point_even_odd({1, 2}));
    EXPECT_FALSE(l.contains_point_even_odd({3, 2}));

    const t_polygon inner = make_polygon({{0.2, 0.2}, {0.8, 0.2}, {0.5, 0.8}});
    const t_polygon half_out = make_polygon({{0.5, 0.5}, {1.5, 0.5}, {0.5, 0.9}});
    EXPECT_TRUE(inner.vertices_all_inside(square));
    EXPECT_FALSE(half_out.vertices_all_inside(square));
    EXPECT_TRUE(t_polygon().vertices_all_inside(square));
    EXPECT_TRUE(half_out.vertices_inside_and_outside(square));
    EXPECT_FALSE(inner.vertices_inside_and_outside(square));
    EXPECT_FALSE(t_polygon().vertices_inside_and_outside(square));

    EXPECT_DOUBLE_EQ(square.distance_to_point({0.5, 3}), 2);
    EXPECT_DOUBLE_EQ(square.distance_to_point({4, 5}), 5);
    EXPECT_DOUBLE_EQ(t_polygon().distance_to_point({0, 0}), 1.7e308);
    EXPECT_NEAR(inner.min_vertex_distance_to(square), 0.2, 1e-12);
}

TEST(GeometryPolygonQueries, VerticesAgainstCircles)
{
    const t_polygon square = make_polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    t_circle small, big, around;
    small.init_at(0, 0, 1);
    big.init_at(0, 0, 2);
    around.init_at(1, 1, 1);
    EXPECT_TRUE(square.within_circle(big, eps));
    EXPECT_FALSE(square.within_circle(small, eps));
    EXPECT_TRUE(square.outside_circle(small, eps));
    EXPECT_FALSE(square.outside_circle(big, eps));
    EXPECT_TRUE(square.crosses_circle(around, eps));
    EXPECT_FALSE(square.crosses_circle(big, eps));
    EXPECT_NEAR(square.min_gap_to_circle(small), std::sqrt(2.0) - 1, 1e-12);
}

TEST(GeometryPolygonQueries, ArcSplitCases)
{
    const double s = 0.6, c = 0.8;
    struct
    {
        int direction;
        t_point from, to;
        std::vector<t_point> cut; // the points written for the arc edge
    } cases[] = {
        // A half circle: through the top counter-clockwise, the bottom clockwise.
        {0, {1, 0}, {-1, 0}, {{1, 0}, {0, 1}}},
        {1, {1, 0}, {-1, 0}, {{1, 0}, {0, -1}}},
        // Both ends right of the centre, rising: one piece counter-clockwise;
        // the long way round clockwise passes the bottom, then the top.
        {0, {c, -s}, {c, s}, {{c, -s}}},
        {1, {c, -s}, {c, s}, {{c, -s}, {0, -1}, {0, 1}}},
        // Both ends left, rising, counter-clockwise: bottom then top.
        {0, {-c, -s}, {-c, s}, {{-c, -s}, {0, -1}, {0, 1}}},
        // From the top a quarter stays one piece.
        {0, {0, 1}, {-1, 0}, {{0, 1}}},
        // From the top three quarters round through the bottom: cut there.
        {0, {0, 1}, {1, 0}, {{0, 1}, {0, -1}}},
    };
    for (const auto& k : cases)
    {
        const t_polygon p = arc_outline(k.direction, k.from, k.to);
        const t_split out = split(p);
        // The arc's points, then the closing straight side's start.
        ASSERT_EQ(out.points.size(), k.cut.size() + 1) << k.direction << " " << k.from.x << "," << k.from.y;
        for (std::size_t i = 0; i < k.cut.size(); ++i)
        {
            EXPECT_NEAR(out.points[i].x, k.cut[i].x, 1e-9);
            EXPECT_NEAR(out.points[i].y, k.cut[i].y, 1e-9);
            EXPECT_EQ(out.edges[i].is_arc, 1);
            EXPECT_EQ(out.edges[i].direction, k.direction);
            EXPECT_NEAR(out.edges[i].radius, 1, 1e-12);
        }
        EXPECT_EQ(out.edges.back().is_arc, 0);
        expect_monotone(out);
    }
}

TEST(GeometryPolygonQueries, SplitCountCoversEqualHeightsOnTheRight)
{
    // Both ends right at one height: the count leaves room for three pieces,
    // the split writes one.
    const t_polygon p = arc_outline(0, {1, 0}, {1, 0});
    EXPECT_EQ(p.count_after_arc_split(eps), 4);
    EXPECT_EQ(split(p).points.size(), 2u);
}
