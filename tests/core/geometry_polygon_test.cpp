/*
 * The tests drive one polygon type through measuring, transforming, comparing, building and file
 * input and output, mostly on a unit square whose right side may be a half circle. Vertices and
 * edges run in parallel: edge i leaves vertex i and ends at the next one, so an arc set on
 * edges[1] bends the side from vertex 1 to vertex 2. Area, perimeter and bounding box are stored
 * values, so the tests call the matching compute or update method before reading them, except
 * where a method is expected to keep them itself. Area carries a sign, positive for
 * counter-clockwise outlines.
 */
#include "core/polygon.h"

#include "geometry_test_helpers.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace geometry_test;

namespace
{
constexpr double eps = 1e-6;

// Counter-clockwise from the origin: edge 0 is the bottom, 1 the right, 2 the top and 3 the left
// side. Other tests rely on this numbering when they bend edge 1.
t_polygon unit_square()
{
    return make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// The unit square whose right side bulges out as a half circle about (1, 0.5).
t_polygon square_with_half_circle()
{
    t_polygon p = unit_square();
    // Direction 0 is counter-clockwise: from (1, 0) at 270 degrees through (1.5, 0.5) to (1, 1) at
    // 90 degrees, a sweep of 180 with radius 0.5.
    p.edges[1].init_arc_from_vertices(0, t_point(1, 0.5), p.vertices[1], p.vertices[2], 0, eps);
    return p;
}

} // namespace

TEST(GeometryPolygon, AreaOrientationAndReversal)
{
    t_polygon ccw = unit_square();
    ccw.compute_area();
    EXPECT_DOUBLE_EQ(ccw.area, 1);
    EXPECT_FALSE(ccw.is_clockwise(eps));

    t_polygon cw = make_polygon({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    cw.compute_area();
    EXPECT_DOUBLE_EQ(cw.area, -1);
    EXPECT_TRUE(cw.is_clockwise(eps));
    // Reversal turns the whole list round, so the former last vertex (0, 0) comes first.
    cw.orient_counter_clockwise(eps);
    expect_vertices(cw, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});

    // Reversal keeps every arc on the same two vertices, run the other way.
    t_polygon bulge = square_with_half_circle();
    // Mirroring negates x and leaves the vertex order alone, so the outline now runs clockwise and
    // its area turns negative. The half circle adds pi * 0.5^2 / 2 = pi / 8 to the square's 1.
    bulge.mirror_x();
    bulge.compute_area();
    EXPECT_NEAR(bulge.area, -(1 + M_PI / 8), 1e-9);
    bulge.orient_counter_clockwise(eps);
    bulge.compute_area();
    EXPECT_NEAR(bulge.area, 1 + M_PI / 8, 1e-9);
    // The count guards the loop: if reversal lost the arc flag, the end point checks inside would
    // never run and the test would pass for nothing.
    int arcs = 0;
    for (int i = 0; i < bulge.num_vertices; ++i)
        if (bulge.edges[i].is_arc)
        {
            ++arcs;
            EXPECT_NEAR(bulge.edges[i].start_point.distance(bulge.vertices[i]), 0, 1e-12);
            EXPECT_NEAR(bulge.edges[i].end_point.distance(bulge.vertices[bulge.next(i)]), 0, 1e-12);
        }
    EXPECT_EQ(arcs, 1);
}

TEST(GeometryPolygon, ArcSideMeasures)
{
    t_polygon p = square_with_half_circle();
    p.compute_area();
    EXPECT_NEAR(p.area, 1 + M_PI / 8, 1e-9);
    p.update_bounding_box();
    // The box has to follow the arc and not just its end vertices: 1 + radius 0.5 gives 1.5, where
    // the vertices alone would give 1.
    EXPECT_NEAR(p.bounding_box.max_x, 1.5, 1e-9);
    EXPECT_NEAR(p.bounding_box.L, 1.5, 1e-9);
    EXPECT_NEAR(p.bounding_box.W, 1, 1e-9);
    p.compute_perimeter();
    // Three straight sides of 1 plus half a circumference, pi * 0.5.
    EXPECT_NEAR(p.perimeter, 3 + M_PI / 2, 1e-9);

    // A clockwise arc on the same side bites the half circle out.
    t_polygon bite = unit_square();
    bite.edges[1].init_arc_from_vertices(1, t_point(1, 0.5), bite.vertices[1], bite.vertices[2], 0, eps);
    bite.compute_area();
    EXPECT_NEAR(bite.area, 1 - M_PI / 8, 1e-9);

    // With no vertices the box collapses to zeros and keeps no extreme start values.
    t_polygon empty;
    empty.update_bounding_box();
    EXPECT_DOUBLE_EQ(empty.bounding_box.min_x, 0);
    EXPECT_DOUBLE_EQ(empty.bounding_box.max_y, 0);
    EXPECT_DOUBLE_EQ(empty.bounding_box.L, 0);
}

TEST(GeometryPolygon, CentroidAndRotationCentre)
{
    t_polygon p = make_polygon({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    const t_point c = p.centroid();
    EXPECT_NEAR(c.x, 2, 1e-12);
    EXPECT_NEAR(c.y, 1, 1e-12);
    // No compute_area call comes before this: centroid() leaves the area in the polygon as a side
    // effect.
    EXPECT_DOUBLE_EQ(p.area, 8);
    // In this triangle the candidate centres differ: mode 2 gives the centroid, (0 + 3 + 0) / 3 =
    // 1, mode 1 the middle of the bounding box, 1.5, and mode 0 the point passed in. The box must
    // be current for mode 1.
    t_polygon tri = make_polygon({{0, 0}, {3, 0}, {0, 3}});
    tri.update_bounding_box();
    EXPECT_NEAR(tri.rotation_centre(2, {}).x, 1, 1e-12);
    EXPECT_NEAR(tri.rotation_centre(1, {}).x, 1.5, 1e-12);
    EXPECT_NEAR(tri.rotation_centre(0, {7, 7}).x, 7, 1e-12);
    // Without area the centroid falls back to the mean of the vertices.
    t_polygon flat = make_polygon({{0, 0}, {2, 0}, {4, 0}});
    EXPECT_NEAR(flat.centroid().x, 2, 1e-12);
}

TEST(GeometryPolygon, Transforms)
{
    // Rotating by 90 turns arc angles 300 and 330 into 30 and 60.
    t_polygon p = make_polygon({{1, 0}, {0, 1}, {-1, 0}});
    // The arc fields are set by hand to test angle arithmetic alone; they do not match the
    // vertices. 300 + 90 = 390 must wrap to 30, while the sweep is a size and stays 30.
    p.edges[0].is_arc = 1;
    p.edges[0].start_angle = 300;
    p.edges[0].end_angle = 330;
    p.edges[0].sweep_angle = 30;
    p.rotate(t_point(0, 0), 90);
    EXPECT_NEAR(p.edges[0].start_angle, 30, 1e-12);
    EXPECT_NEAR(p.edges[0].end_angle, 60, 1e-12);
    EXPECT_DOUBLE_EQ(p.edges[0].sweep_angle, 30);
    expect_vertices(p, {{0, 1}, {-1, 0}, {0, -1}});
    // The edge holds its own copy of its end points, which has to turn together with the vertices.
    EXPECT_NEAR(p.edges[0].start_point.y, 1, 1e-12);

    // Mirroring in x turns a counter-clockwise arc 0 -> 90 into a clockwise 180 -> 90.
    t_polygon m = make_polygon({{1, 0}, {0, 1}, {0, 0}});
    // An angle a becomes 180 - a under this mirroring, so 0 gives 180 and 90 stays 90, and the
    // direction flips.
    m.edges[0].init_arc_from_vertices(0, t_point(0, 0), m.vertices[0], m.vertices[1], 0, eps);
    m.mirror_x();
    EXPECT_EQ(m.edges[0].direction, 1);
    EXPECT_NEAR(m.edges[0].start_angle, 180, 1e-9);
    EXPECT_NEAR(m.edges[0].end_angle, 90, 1e-9);
    EXPECT_NEAR(m.vertices[0].x, -1, 1e-12);

    t_polygon moved = make_polygon({{10, 20}, {14, 20}, {14, 23}, {10, 23}});
    moved.update_bounding_box();
    moved.move_to_origin();
    expect_vertices(moved, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    // The box is read without another update, so move_to_origin must shift it along with the
    // vertices.
    EXPECT_DOUBLE_EQ(moved.bounding_box.min_x, 0);
    EXPECT_DOUBLE_EQ(moved.bounding_box.max_x, 4);
    EXPECT_DOUBLE_EQ(moved.bounding_box.max_y, 3);

    t_polygon scaled = square_with_half_circle();
    scaled.scale(2);
    EXPECT_DOUBLE_EQ(scaled.edges[1].radius, 1);
    EXPECT_DOUBLE_EQ(scaled.edges[1].center.y, 1);
}

TEST(GeometryPolygon, EqualityUpToStartingVertex)
{
    t_polygon a = unit_square();
    // The same square begun at vertex 2 of the first one. Areas are computed on both sides because
    // equals compares them too.
    t_polygon b = make_polygon({{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    a.compute_area();
    b.compute_area();
    EXPECT_TRUE(a.equals(b, eps));
    EXPECT_TRUE(b.equals(a, eps));
    t_polygon c = make_polygon({{1, 1}, {0, 1}, {0, 0}, {1, 0.1}});
    c.compute_area();
    EXPECT_FALSE(a.equals(c, eps));
    t_polygon arc_side = square_with_half_circle();
    t_polygon same_area = unit_square();
    EXPECT_FALSE(arc_side.equals(same_area, eps)); // areas not computed: 0 == 0, but an arc differs
    // Two polygons without vertices do not count as equal.
    EXPECT_FALSE(t_polygon().equals(t_polygon(), eps));
    EXPECT_TRUE(make_polygon({{0, 0}, {1, 0}, {0, 1}}).is_triangle());
}

TEST(GeometryPolygon, Builders)
{
    t_polygon hexagon;
    // The arguments are corner count, circumradius and the first corner's angle in degrees: corner
    // 0 lies at 2 * cos 30 = sqrt(3), corner 1 at 90 degrees with y = 2.
    hexagon.init_regular(6, 2, 30);
    EXPECT_NEAR(hexagon.vertices[0].x, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(hexagon.vertices[1].y, 2, 1e-12);

    t_polygon l;
    l.set_l_shape(4, 3, 1, 2);
    expect_vertices(l, {{0, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 3}, {0, 3}});
    l.compute_area();
    // The full 4 * 3 = 12 less the 1 * 2 notch at the upper right.
    EXPECT_DOUBLE_EQ(l.area, 10);
    t_polygon mirrored;
    mirrored.set_mirrored_l_shape(4, 3, 1, 2);
    EXPECT_DOUBLE_EQ(mirrored.vertices[2].x, -4);

    t_bounding_box box;
    // Extents come first, then the minimum and maximum corners: 7 - 5 = 2 and 7 - 6 = 1.
    box.init_all(2, 1, 5, 6, 7, 7);
    t_polygon rect;
    rect.set_rectangle_from_box(box);
    expect_vertices(rect, {{5, 6}, {7, 6}, {7, 7}, {5, 7}});

    t_polygon tri;
    tri.init_triangle({0, 0, 5}, {2, 0}, {0, 3});
    EXPECT_EQ(tri.vertices[0].tag, 5);
    EXPECT_DOUBLE_EQ(tri.bounding_box.W, 3);
}

TEST(GeometryPolygon, XmlRoundTripWithArcs)
{
    t_polygon p = square_with_half_circle();
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("polygon");
    p.write_xml(node);
    EXPECT_STREQ(node.child_value("num_vertices"), "4");
    // The second vertex element belongs to index 1, the vertex whose outgoing edge is the arc.
    pugi::xml_node arc = node.child("vertex").next_sibling("vertex").child("arc");
    ASSERT_TRUE(arc);
    EXPECT_STREQ(arc.child_value("radius"), "0.500000");

    t_polygon back;
    ASSERT_TRUE(back.read_xml(node));
    // Numbers are written with six decimals, so arcs are refreshed after reading and compared with
    // a tolerance of 1e-6. Both areas must be computed before equals.
    back.refresh_arcs(eps);
    back.compute_area();
    p.compute_area();
    EXPECT_TRUE(back.equals(p, 1e-6));
    EXPECT_NEAR(back.area, 1 + M_PI / 8, 1e-6);
    EXPECT_EQ(back.edges[1].direction, 0);
    EXPECT_NEAR(back.edges[1].sweep_angle, 180, 1e-6);
}

TEST(GeometryPolygon, XmlReaderIsBoundedByTheChildrenPresent)
{
    struct
    {
        const char* xml;
        bool ok;
        int vertices;
    } cases[] = {
        // Fewer children than claimed: false, with those present read.
        {"<p><num_vertices>3</num_vertices><vertex><x>1</x><y>2</y><is_arc>0</is_arc></vertex>"
         "<vertex><x>3</x><y>4</y><is_arc>0</is_arc></vertex></p>",
         false, 2},
        // More children than claimed: only the first ones are read.
        {"<p><num_vertices>1</num_vertices><vertex><x>1</x><y>2</y><is_arc>0</is_arc></vertex>"
         "<vertex><x>3</x><y>4</y><is_arc>0</is_arc></vertex></p>",
         true, 1},
        // A huge count allocates nothing beyond the children.
        {"<p><num_vertices>2000000000</num_vertices><vertex><x>1</x><y>2</y><is_arc>0</is_arc></vertex></p>",
         false, 1},
        // Negative or missing counts read as none.
        {"<p><num_vertices>-5</num_vertices><vertex><x>1</x><y>2</y><is_arc>0</is_arc></vertex></p>", true,
         0},
        {"<p><vertex><x>1</x><y>2</y><is_arc>0</is_arc></vertex></p>", true, 0},
        // An arc flag without its "arc" element, a missing y, text that is no number.
        {"<p><num_vertices>1</num_vertices><vertex><x>1</x><y>2</y><is_arc>1</is_arc></vertex></p>", false,
         1},
        {"<p><num_vertices>1</num_vertices><vertex><x>1</x><is_arc>0</is_arc></vertex></p>", false, 1},
        {"<p><num_vertices>1</num_vertices><vertex><x>1</x><y>nan</y><is_arc>0</is_arc></vertex></p>", false,
         1},
        {"<p><num_vertices>three</num_vertices></p>", false, 0},
    };
    // A failed read still leaves a consistent polygon: a vertex found faulty is counted, and both
    // arrays match num_vertices.
    for (const auto& c : cases)
    {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        t_polygon p;
        EXPECT_EQ(p.read_xml(doc.first_child()), c.ok) << c.xml;
        EXPECT_EQ(p.num_vertices, c.vertices) << c.xml;
        EXPECT_EQ(p.vertices.size(), static_cast<std::size_t>(p.num_vertices));
        EXPECT_EQ(p.edges.size(), static_cast<std::size_t>(p.num_vertices));
    }
}

TEST(GeometryPolygon, TextReader)
{
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // Each vertex line holds x, y and an arc flag; a flag of 1 is followed by direction, centre
    // and radius.
    std::fputs("3\n0 0 0\n2.5 0 1 1 1.25 0 1.25\n0 2 0\n", file);
    // A stream must be repositioned between writing and reading.
    std::rewind(file);
    t_polygon p;
    EXPECT_TRUE(p.read_text(file));
    expect_vertices(p, {{0, 0}, {2.5, 0}, {0, 2}});
    EXPECT_EQ(p.edges[1].is_arc, 1);
    EXPECT_EQ(p.edges[1].direction, 1);
    EXPECT_DOUBLE_EQ(p.edges[1].start_point.x, 2.5);
    // The end point is the next vertex, known only after the following line has been read.
    EXPECT_DOUBLE_EQ(p.edges[1].end_point.y, 2);
    std::fclose(file);

    // A count beyond the text reads what is there.
    file = std::tmpfile();
    std::fputs("1000000000\n1 2 0\n", file);
    std::rewind(file);
    // The polygon still holds three vertices from the first read; they must be replaced, not added
    // to.
    EXPECT_FALSE(p.read_text(file));
    EXPECT_EQ(p.num_vertices, 1);
    std::fclose(file);
}

TEST(GeometryPolygon, Dumps)
{
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    square_with_half_circle().dump_compact(file);
    std::rewind(file);
    char line[200];
    ASSERT_TRUE(std::fgets(line, sizeof line, file));
    EXPECT_STREQ(line, "4\n");
    ASSERT_TRUE(std::fgets(line, sizeof line, file));
    EXPECT_STREQ(line, "0   0.000000   0.000000 0\n");
    ASSERT_TRUE(std::fgets(line, sizeof line, file));
    // After index, x, y and flag, an arc side adds direction, centre, radius, start angle, end
    // angle and sweep.
    EXPECT_STREQ(
        line, "1   1.000000   0.000000 1 0   1.000000   0.500000 0.500000 270.000000 90.000000 180.000000\n");
    std::fclose(file);
}
