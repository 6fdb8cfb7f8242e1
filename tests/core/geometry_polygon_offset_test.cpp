#include "core/polygon_offset.h"

#include "geometry_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace geometry_test;

namespace
{
constexpr double eps1 = 1e-6;
constexpr double eps2 = 1e-6;

} // namespace

TEST(GeometryPolygonOffset, UnitSquareByATenth)
{
    t_polygon p = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    p.offset(0.1, eps1, eps2);
    expect_vertices(p, {{1, -0.1}, {1.1, 0}, {1.1, 1}, {1, 1.1}, {0, 1.1}, {-0.1, 1}, {-0.1, 0}, {0, -0.1}});
    const t_point corners[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 8; ++i)
    {
        const t_edge& e = p.edges[i];
        if (i % 2 == 1)
        {
            EXPECT_EQ(e.is_arc, 0) << "edge " << i;
            continue;
        }
        ASSERT_EQ(e.is_arc, 1) << "edge " << i;
        EXPECT_EQ(e.direction, 0);
        EXPECT_NEAR(e.radius, 0.1, 1e-12);
        EXPECT_NEAR(e.center.x, corners[i / 2].x, 1e-12);
        EXPECT_NEAR(e.center.y, corners[i / 2].y, 1e-12);
        EXPECT_NEAR(e.sweep_angle, 90, 1e-6);
        EXPECT_NEAR(e.start_angle, std::fmod(270 + 90 * (i / 2), 360), 1e-6);
    }
    p.compute_area();
    EXPECT_NEAR(p.area, 1 + 4 * 0.1 + M_PI * 0.01, 1e-9);
}

TEST(GeometryPolygonOffset, InnerCornerOfAnLIsCut)
{
    t_polygon l;
    l.set_l_shape(4, 3, 2, 2); // inner corner at (2, 1)
    l.offset(0.5, eps1, eps2);
    bool crossing_found = false;
    for (int i = 0; i < l.num_vertices; ++i)
    {
        if (l.vertices[i].distance(t_point(2.5, 1.5)) < 1e-9)
            crossing_found = true;
        if (l.edges[i].is_arc)
        {
            EXPECT_GT(l.edges[i].center.distance(t_point(2, 1)), 1e-9)
                << "no corner arc about the inner corner";
        }
    }
    EXPECT_TRUE(crossing_found);
    EXPECT_EQ(l.num_vertices, 11); // six sides, five outer corner arcs
    l.compute_area();
    // Area + perimeter * d + five quarter discs - the overlap at the inner corner.
    EXPECT_NEAR(l.area, 8 + 14 * 0.5 + 1.25 * M_PI * 0.25 - 0.25, 1e-9);
}

TEST(GeometryPolygonOffset, NoDistanceChangesNothing)
{
    for (double d : {0.0, 5e-7, -1.0})
    {
        t_polygon p = make_polygon({{0, 0}, {3, 0}, {0, 2}});
        p.offset(d, eps1, eps2);
        expect_vertices(p, {{0, 0}, {3, 0}, {0, 2}});
    }
}

TEST(GeometryPolygonOffset, ClockwiseArcSmallerThanTheDistanceTurnsOver)
{
    // A half-circle notch of radius 5 in the top of a 100 x 100 square
    // (normalised already), grown by 10: the notch's offset arc passes to
    // the other side of its centre.
    t_polygon p = make_polygon({{0, 0}, {100, 0}, {100, 100}, {55, 100}, {45, 100}, {0, 100}});
    p.edges[3].init_arc_from_vertices(1, t_point(50, 100), p.vertices[3], p.vertices[4], 0, eps1);
    std::unique_ptr<t_inflated_polygon> raw;
    EXPECT_EQ(p.offset_outline(0, raw, 10, eps1, eps2), nullptr);
    ASSERT_EQ(raw->num_vertices, 12);
    const t_edge& turned = raw->edges[6];
    ASSERT_EQ(turned.is_arc, 1);
    EXPECT_EQ(turned.direction, 1);
    EXPECT_NEAR(turned.radius, 5, 1e-9);
    EXPECT_NEAR(turned.start_angle, 180, 1e-9);
    EXPECT_NEAR(turned.end_angle, 360, 1e-9);
    EXPECT_NEAR(turned.sweep_angle, 180, 1e-9);
    EXPECT_NEAR(raw->vertices[6].x, 45, 1e-9);
    // Raw sides moved out by the distance, in the input's coordinates.
    EXPECT_NEAR(raw->vertices[0].y, -10, 1e-9);
    EXPECT_NEAR(raw->vertices[2].x, 110, 1e-9);
    // The input is left as it was, only its box is brought up to date.
    EXPECT_EQ(p.num_vertices, 6);
    EXPECT_DOUBLE_EQ(p.bounding_box.L, 100);
}

TEST(GeometryPolygonOffset, ScaleIsNormalisedAway)
{
    // The same outline at two scales grows alike.
    t_polygon small = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    t_polygon large = make_polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    small.offset(0.1, eps1, eps2);
    large.offset(100, eps1, eps2);
    ASSERT_EQ(small.num_vertices, large.num_vertices);
    for (int i = 0; i < small.num_vertices; ++i)
    {
        EXPECT_NEAR(small.vertices[i].x * 1000, large.vertices[i].x, 1e-6);
        EXPECT_NEAR(small.vertices[i].y * 1000, large.vertices[i].y, 1e-6);
    }
}

TEST(GeometryPolygonOffset, OutlineWithoutExtentGrowsAsItsBox)
{
    t_polygon point = make_polygon({{2, 3}, {2, 3}, {2, 3}});
    std::unique_ptr<t_inflated_polygon> raw;
    std::unique_ptr<t_inflated_polygon> grown = point.offset_outline(1, raw, 1, eps1, eps2);
    ASSERT_NE(grown, nullptr);
    expect_vertices(*grown, {{1, 2}, {3, 2}, {3, 4}, {1, 4}});
    EXPECT_DOUBLE_EQ(grown->inflated_max_x, 0);

    // A segment loses everything to cleaning; its grown box stands in.
    t_polygon segment = make_polygon({{0, 0}, {10, 0}});
    segment.offset(1, eps1, eps2);
    expect_vertices(segment, {{-1, -1}, {11, -1}, {11, 1}, {-1, 1}});

    t_polygon empty;
    EXPECT_EQ(empty.offset_outline(1, raw, 1, eps1, eps2)->num_vertices, 0);
}

TEST(GeometryPolygonOffset, OlderVariantGrowsClockwiseOutlines)
{
    t_polygon p = make_polygon({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    p.offset_old(0.1, eps1, eps2);
    EXPECT_EQ(p.num_vertices, 8);
    p.compute_area();
    EXPECT_NEAR(std::fabs(p.area), 1 + 0.4 + M_PI * 0.01, 1e-9);
    t_polygon square = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    for (const t_vertex& v : p.vertices)
        EXPECT_NEAR(square.distance_to_point(v), 0.1, 1e-9);
}

TEST(GeometryPolygonClean, RemovesDegenerateParts)
{
    struct
    {
        std::vector<t_vertex> in;
        std::vector<t_point> out;
    } cases[] = {
        // A vertex in the middle of a side.
        {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        // A side of 0.5 loses its end.
        {{{0, 0}, {10, 0}, {10, 0.5}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        // The closing side of 0.5 loses the last vertex.
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.5}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
    };
    for (const auto& c : cases)
    {
        t_polygon p = make_polygon(c.in);
        p.clean(eps1, eps2);
        expect_vertices(p, c.out);
    }

    // A zero-sweep arc becomes straight; a point-sized arc goes with its start.
    t_polygon arcs = make_polygon({{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}});
    arcs.edges[1].is_arc = 1;
    arcs.edges[1].start_angle = arcs.edges[1].end_angle = 45;
    arcs.edges[1].radius = 3;
    arcs.edges[3].is_arc = 1;
    arcs.edges[3].start_angle = 10;
    arcs.edges[3].end_angle = 20;
    arcs.edges[3].sweep_angle = 10;
    arcs.edges[3].radius = 1e-9;
    arcs.clean(eps1, eps2);
    expect_vertices(arcs, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    for (const t_edge& e : arcs.edges)
        EXPECT_EQ(e.is_arc, 0);
}
