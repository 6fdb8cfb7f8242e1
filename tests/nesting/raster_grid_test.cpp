/*
 * Exercises t_raster_grid, which cuts an outline or a circle into horizontal bands of height step
 * and stores, for each band, the occupied x ranges as scaled integers. Small helpers make polygons
 * and holes by hand and pass them through build, and the tests compare the resulting rows, nodes
 * and area with values worked out on paper. Two tests go round the helper: one calls build
 * directly to see it refuse bad input, the other fills a grid by hand to check mirroring, copying,
 * resizing and the text dump.
 */
#include "nesting/raster_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdlib.h>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

constexpr double tol = 1e-9;
using rows = std::vector<t_interval>;

t_polygon polygon_of(const std::vector<t_point>& points)
{
    // Area, perimeter and bounding box are derived from the vertices, so they are computed only
    // once all points are in place.
    t_polygon p;
    p.resize(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        p.vertices[i] = t_vertex(points[i].x, points[i].y);
    p.compute_area();
    p.compute_perimeter();
    p.update_bounding_box();
    return p;
}

// A 10 x 5 rectangle with a half disc of radius 5 on top.
t_polygon arched()
{
    t_polygon p = polygon_of({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    // Edge 2 runs from (10, 5) to (0, 5); it becomes an arc about (5, 5). The figures polygon_of
    // computed belong to the straight edge, so all three are computed again below.
    p.edges[2].init_arc_from_vertices(0, t_point(5, 5), p.vertices[2], p.vertices[3], 0, tol);
    p.compute_area();
    p.compute_perimeter();
    p.update_bounding_box();
    return p;
}

t_hole square_hole(double x, double y, double side_x, double side_y, bool fill)
{
    t_hole h;
    h.AllowFillHole = h._AllowFillHole = fill ? 1 : 0;
    h.shape.polygon = std::make_unique<t_polygon>(
        polygon_of({{x, y}, {x + side_x, y}, {x + side_x, y + side_y}, {x, y + side_y}}));
    return h;
}

// Mode 1 builds a part, whose interior is occupied; mode 0 builds a sheet, where the outline and
// the holes are occupied and the interior stays free. The failure check is an EXPECT because
// ASSERT cannot be used in a function that returns a value, so a refused build still reaches the
// caller's checks.
t_raster_grid build(const t_polygon& p, int mode, double step, double scale,
                    const std::vector<t_hole>& holes = {})
{
    t_raster_grid g;
    EXPECT_TRUE(
        g.build(&p, nullptr, 0, holes.data(), static_cast<int>(holes.size()), step, tol, scale, mode));
    return g;
}

} // namespace

// The occupied area of a part grid covers the shape and exceeds it by at most
// one band of boundary: step times the perimeter.
TEST(RasterGrid, PartAreaMatchesShape)
{
    struct case_t
    {
        const char* name;
        t_polygon outline;
        std::vector<t_hole> holes;
        double step;
        double expected_area;
        // Shapes aligned with the bands are exact.
        bool aligned;
    };
    const double pi = std::acos(-1.0);
    // Expected areas by hand: the L is 10 x 4 + 4 x 6 = 64, the arc adds half of pi x 25, and the
    // fillable hole takes 4 x 4 from 100. The holes start at y 3.05, halfway through a band of
    // 0.1, so their horizontal edges fall inside bands and the result is not exact.
    const case_t cases[] = {
        {"square", polygon_of({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {}, 0.1, 100, true},
        {"L", polygon_of({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}), {}, 0.1, 64, true},
        {"triangle", polygon_of({{0, 0}, {10, 0}, {0, 10}}), {}, 0.05, 50, false},
        {"arc", arched(), {}, 0.1, 50 + pi * 12.5, false},
        {"fillable hole",
         polygon_of({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
         {square_hole(3, 3.05, 4, 4, true)},
         0.1,
         84,
         false},
        {"hole not to be filled",
         polygon_of({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
         {square_hole(3, 3.05, 4, 4, false)},
         0.1,
         100,
         false},
    };
    for (const case_t& c : cases)
    {
        const t_raster_grid g = build(c.outline, 1, c.step, 1e4, c.holes);
        const double area = g.occupied_area();
        double boundary = std::fabs(c.outline.perimeter);
        // Only a hole that may be filled adds boundary; the other kind leaves the part solid, so
        // its perimeter must not loosen the upper limit. With the fillable hole the limit is 84 +
        // 0.1 x (40 + 16) = 89.6.
        for (const t_hole& h : c.holes)
            boundary += h._AllowFillHole ? std::fabs(h.shape.polygon->perimeter) : 0;
        EXPECT_GE(area, c.expected_area - 1e-6) << c.name;
        EXPECT_LE(area, c.expected_area + c.step * boundary) << c.name;
        if (c.aligned)
        {
            EXPECT_NEAR(area, c.expected_area, 1e-6) << c.name;
        }
    }
}

TEST(RasterGrid, RectangleRowsAndExtents)
{
    const t_polygon r = polygon_of({{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    const t_raster_grid part = build(r, 1, 1, 10);
    EXPECT_EQ(part.num_rows, 4);
    EXPECT_EQ(part.L, 100);
    EXPECT_EQ(part.W, 40);
    EXPECT_EQ(part.LowerBoundX, -1);
    const t_raster_grid sheet = build(r, 0, 1, 10);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(part.rows[k].intervals(), (rows{{0, 100}})) << k;
        // A sheet row holds just the two side walls, as intervals whose start and end coincide.
        // The bottom and top edges lie on band lines and add nothing to rows 0 and 3.
        EXPECT_EQ(sheet.rows[k].intervals(), (rows{{0, 0}, {100, 100}})) << k;
    }
    // A height of 4.5 with step 1 needs a fifth, partly covered band.
    EXPECT_EQ(build(polygon_of({{0, 0}, {10, 0}, {10, 4.5}, {0, 4.5}}), 1, 1, 10).num_rows, 5);
    // Vertices on a band line belong to the band below; y 0 stays in row 0.
    const std::vector<int32_t> node_rows = {0, 0, 3, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(part.polygon_nodes[i].row, node_rows[i]);
}

TEST(RasterGrid, TriangleApexOnScanlineAddsNothingAbove)
{
    // Apex (5, 2) lies on the scanline y = 2: the top band is not kept and
    // the band below holds the triangle's tip only.
    const t_raster_grid g = build(polygon_of({{0, 0}, {10, 0}, {5, 2}}), 1, 1, 10);
    ASSERT_EQ(g.num_rows, 2);
    EXPECT_EQ(g.rows[0].intervals(), (rows{{0, 100}}));
    // A band takes the widest extent of the shape within it: at y = 1 the triangle spans x 2.5 to
    // 7.5, which scale 10 turns into 25 to 75.
    EXPECT_EQ(g.rows[1].intervals(), (rows{{25, 75}}));
}

TEST(RasterGrid, SheetHoles)
{
    const t_polygon sheet = polygon_of({{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    // Crossing a scanline: occupied in both bands it touches.
    const t_raster_grid crossing = build(sheet, 0, 1, 10, {square_hole(3, 1.5, 2, 1, false)});
    EXPECT_EQ(crossing.rows[0].intervals(), (rows{{0, 0}, {100, 100}}));
    EXPECT_EQ(crossing.rows[1].intervals(), (rows{{0, 0}, {30, 50}, {100, 100}}));
    EXPECT_EQ(crossing.rows[2].intervals(), (rows{{0, 0}, {30, 50}, {100, 100}}));
    // Wholly between scanlines 1 and 2:
    //   y=2 +----------------+
    //       |   [hole]       |
    //   y=1 +----------------+
    const t_raster_grid between = build(sheet, 0, 1, 10, {square_hole(3, 1.2, 2, 0.6, false)});
    EXPECT_EQ(between.rows[1].intervals(), (rows{{0, 0}, {30, 50}, {100, 100}}));
    EXPECT_EQ(between.rows[0].intervals(), (rows{{0, 0}, {100, 100}}));
    EXPECT_EQ(between.rows[2].intervals(), (rows{{0, 0}, {100, 100}}));
}

TEST(RasterGrid, CircleNodesAndRows)
{
    t_circle c;
    c.init_at(5, 5, 5);
    t_raster_grid g;
    ASSERT_TRUE(g.build(nullptr, &c, 1, nullptr, 0, 1, tol, 10, 1));
    EXPECT_EQ(g.num_rows, 10);
    ASSERT_EQ(g.num_polygon_nodes, 4);
    // The nodes are the circle's lowest, left, right and highest points, in order of row and then
    // x. The left and right ones have y = 5, a band line, and so fall in row 4; the top at y = 10
    // falls in row 9.
    const std::vector<std::pair<int32_t, int32_t>> nodes = {{0, 50}, {4, 0}, {4, 100}, {9, 50}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(g.polygon_nodes[i].row, nodes[i].first) << i;
        EXPECT_EQ(g.polygon_nodes[i].x, nodes[i].second) << i;
    }
    const double area = g.occupied_area();
    EXPECT_GE(area, std::acos(-1.0) * 25 - 1e-6);
    EXPECT_LE(area, std::acos(-1.0) * 25 + 1 * 2 * std::acos(-1.0) * 5);
}

TEST(RasterGrid, DegenerateAndOversizedShapesAreRefused)
{
    // Flat has no height and thin no width. The two large cases differ: 1e12 / 1e-3 gives 1e15
    // rows, too many for a 32-bit count, while 1e3 / 1e-5 gives 1e8, which fits the integer but is
    // still refused.
    struct case_t
    {
        const char* name;
        t_polygon outline;
        double step, scale;
    } cases[] = {
        {"flat", polygon_of({{0, 0}, {10, 0}, {10, 0}, {0, 0}}), 1, 10},
        {"thin", polygon_of({{0, 0}, {0, 0}, {0, 4}, {0, 4}}), 1, 10},
        {"no step", polygon_of({{0, 0}, {10, 0}, {10, 4}, {0, 4}}), 0, 10},
        {"negative scale", polygon_of({{0, 0}, {10, 0}, {10, 4}, {0, 4}}), 1, -1},
        {"rows beyond 32 bits", polygon_of({{0, 0}, {1, 0}, {1, 1e12}, {0, 1e12}}), 1e-3, 1e-6},
        {"more rows than a grid holds", polygon_of({{0, 0}, {1, 0}, {1, 1e3}, {0, 1e3}}), 1e-5, 1e8},
        {"empty", t_polygon(), 1, 10},
    };
    for (const case_t& c : cases)
    {
        t_raster_grid g;
        EXPECT_FALSE(g.build(&c.outline, nullptr, 0, nullptr, 0, c.step, tol, c.scale, 1)) << c.name;
        EXPECT_EQ(g.num_rows, 0) << c.name;
        EXPECT_TRUE(g.rows.empty()) << c.name;
    }
    // A height whose scaled value passes 32 bits is no reason to refuse:
    // rows are counted, the height is never scaled.
    {
        // Here 1e3 x 1e8 = 1e11 exceeds 32 bits, while the scaled width of 1e8 still fits.
        t_raster_grid tall;
        const t_polygon strip = polygon_of({{0, 0}, {1, 0}, {1, 1e3}, {0, 1e3}});
        EXPECT_TRUE(tall.build(&strip, nullptr, 0, nullptr, 0, 1, tol, 1e8, 1));
        EXPECT_EQ(tall.num_rows, 1000);
    }
    t_raster_grid g;
    // The third argument selects the circle, and a null circle is refused.
    EXPECT_FALSE(g.build(nullptr, nullptr, 1, nullptr, 0, 1, tol, 10, 1));
}

TEST(RasterGrid, MirrorsCopiesAndDump)
{
    t_raster_grid g;
    // Row 1 stays empty on purpose, to show that empty rows survive copying and dumping.
    // LowerBoundX gets a value other than -1 so that its reset by mirroring and copying is
    // visible.
    g.L = 100;
    g.resize_rows(3);
    g.rows[0].append(0, 30);
    g.rows[0].append(40, 50);
    g.rows[2].append(10, 20);
    g.polygon_nodes = {{0, 30}, {2, 100}};
    g.num_polygon_nodes = 2;
    g.LowerBoundX = 5;

    t_raster_grid mx;
    mx.mirror_x_from(g);
    // Each x becomes L - x, so 0 to 30 turns into 70 to 100 and 40 to 50 into 50 to 60; the
    // intervals also swap places to stay in ascending order.
    EXPECT_EQ(mx.rows[0].intervals(), (rows{{50, 60}, {70, 100}}));
    EXPECT_EQ(mx.polygon_nodes[0].x, 70);
    EXPECT_EQ(mx.LowerBoundX, -1);
    t_raster_grid my;
    my.mirror_y_from(g);
    // Row k moves to row 2 - k, with the x ranges unchanged.
    EXPECT_EQ(my.rows[0].intervals(), (rows{{10, 20}}));
    EXPECT_EQ(my.rows[2].intervals(), (rows{{0, 30}, {40, 50}}));
    EXPECT_EQ(my.polygon_nodes[1].row, 0);

    g.update_max_row_end();
    // The maximum comes from the row intervals; the node at x = 100 does not count.
    EXPECT_EQ(g.max_row_end, 50);
    t_raster_grid copy;
    copy.copy_construct(g);
    EXPECT_EQ(copy.LowerBoundX, -1);
    EXPECT_EQ(copy.rows[2].intervals(), (rows{{10, 20}}));
    // Shrinking keeps the leading rows. The copy was taken before this and still has its three
    // rows for the dump below.
    g.resize_rows(1);
    EXPECT_EQ(g.rows[0].intervals(), (rows{{0, 30}, {40, 50}}));
    g.resize_rows(0);
    EXPECT_EQ(g.num_rows, 0);

    // The directory does not exist, so the file cannot be opened; the call only has to return.
    copy.dump_to_file("/nonexistent-dir/grid.txt");
    // A name of its own: a fixed one would collide with a concurrent run.
    std::string path = testing::TempDir() + "grid_dump_XXXXXX";
    // mkstemp replaces the X characters in place, so path holds the real name afterwards. Only the
    // name is needed, hence the descriptor is closed before the dump.
    const int made = mkstemp(path.data());
    ASSERT_GE(made, 0) << path;
    close(made);
    copy.dump_to_file(path.c_str());
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char text[512] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    // Removed before the comparison, so a mismatch leaves no file behind.
    std::remove(path.c_str());
    EXPECT_EQ(std::string(text, n), "num rows = 3: 0: (0 30)(40 50)\n1: \n2: (10 20)\npolygon nodes = 2=\n"
                                    "0 0 30\n1 2 100\nL = 100\nW = 0\nLowerBoundX = -1\nLowerBoundY = -1\n"
                                    "step = 1.000000\nscale = 1.000000\n");
}
