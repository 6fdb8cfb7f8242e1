/*
 * Exercises the bounding box and the circle on small hand-computed figures. Box results go through
 * one helper that compares corners and stored extents together, and the circle tests reuse it for
 * the circle's own box. Most circle cases change a single object step by step, so each expectation
 * depends on the calls before it. The last two tests write a circle out as XML or text and read it
 * back into a fresh object.
 */
#include "core/bounding_box.h"
#include "core/circle.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr double eps = 1e-6;

// The extents are checked against the corner differences, so a box whose L or W was not updated
// along with its corners fails too.
void expect_box(const t_bounding_box& box, double min_x, double min_y, double max_x, double max_y)
{
    EXPECT_DOUBLE_EQ(box.min_x, min_x);
    EXPECT_DOUBLE_EQ(box.min_y, min_y);
    EXPECT_DOUBLE_EQ(box.max_x, max_x);
    EXPECT_DOUBLE_EQ(box.max_y, max_y);
    EXPECT_DOUBLE_EQ(box.L, max_x - min_x);
    EXPECT_DOUBLE_EQ(box.W, max_y - min_y);
}

// Rewinds first because writing leaves the position at the end, and C requires repositioning
// between writing and reading the same stream. Reading leaves it at the end again, so a caller
// must rewind before parsing the same text.
std::string read_all(FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    return text;
}
} // namespace

TEST(GeometryBox, IncludePlacedItems)
{
    t_bounding_box item;
    item.init_size(4, 1);
    t_bounding_box box;
    box.include_placed(item, 0, 0, 2, 3, eps);
    expect_box(box, 2, 3, 6, 4);

    t_bounding_box swapped;
    // Here the 4 x 1 item lies with its extents exchanged: from (2, 3) it reaches 2 + 1 = 3 and 3
    // + 4 = 7.
    swapped.include_placed(item, 2, 1, 2, 3, eps);
    expect_box(swapped, 2, 3, 3, 7);

    // Less than eps beyond a side does not move it; an unknown orientation
    // leaves the corners alone.
    box.include_placed(item, 1, 0, 2 + 5e-7, 3, eps);
    EXPECT_DOUBLE_EQ(box.max_x, 6);
    box.include_placed(item, 7, 0, 100, 100, eps);
    expect_box(box, 2, 3, 6, 4);
}

TEST(GeometryBox, FitsIn)
{
    t_bounding_box a, b;
    a.init_all(2, 2, 0, 0, 2, 2);
    b = a;
    EXPECT_TRUE(a.fits_in(b, 0));
    t_bounding_box longer;
    longer.init_all(3, 2, 0, 0, 3, 2);
    // Size is no matter of position: a length of 3 does not go into 2 even with a tolerance of
    // 100.
    EXPECT_FALSE(longer.fits_in(b, 100));
    t_bounding_box shifted;
    shifted.init_all(2, 2, 1, 0, 3, 2);
    EXPECT_FALSE(shifted.fits_in(b, 0.4));
    // The accepted shift is larger than the tolerance itself: an offset of 1 passes at 0.5 but not
    // at 0.4.
    EXPECT_TRUE(shifted.fits_in(b, 0.5));
    t_bounding_box empty;
    // A new box starts inverted, minimum far above maximum, so the first item included sets all
    // four sides.
    EXPECT_DOUBLE_EQ(empty.min_x, 1.79769e307);
    EXPECT_DOUBLE_EQ(empty.max_y, -1.79769e307);
}

TEST(GeometryCircle, MeasuresAndMoves)
{
    t_circle c;
    c.init_at(10, 20, 2);
    EXPECT_DOUBLE_EQ(c.area, 4 * M_PI);
    // The box's lower corner goes to the origin, not the centre, so with radius 2 the centre ends
    // at (2, 2).
    c.move_to_origin();
    EXPECT_DOUBLE_EQ(c.center.x, 2);
    EXPECT_DOUBLE_EQ(c.center.y, 2);
    expect_box(c.bounding_box, 0, 0, 4, 4);
    EXPECT_DOUBLE_EQ(c.rotation_centre(2, t_point(9, 9)).x, 2);
    EXPECT_DOUBLE_EQ(c.rotation_centre(1, t_point(9, 9)).x, 2);
    EXPECT_DOUBLE_EQ(c.rotation_centre(0, t_point(9, 9)).x, 9);

    c.rotate(t_point(0, 0), 90);
    EXPECT_NEAR(c.center.x, -2, 1e-12);
    expect_box(c.bounding_box, 0, 0, 4, 4); // the box is not turned
    c.mirror_x();
    EXPECT_NEAR(c.center.x, 2, 1e-12);

    t_circle g;
    g.init_at(0, 0, 3);
    // 3 - 5 would be negative; the radius stops at 0.
    g.grow(-5);
    EXPECT_DOUBLE_EQ(g.radius, 0);
    g.init_at(0, 0, 3);
    g.shrink(3);
    EXPECT_DOUBLE_EQ(g.radius, 0);
    g.init_at(0, 0, 3);
    g.grow(1);
    EXPECT_DOUBLE_EQ(g.radius, 4);
}

TEST(GeometryCircle, RelationsBetweenCircles)
{
    t_circle big, small, far;
    big.init_at(0, 0, 5);
    small.init_at(1, 0, 2);
    far.init_at(10, 0, 3);
    EXPECT_TRUE(small.inside(big, eps));
    EXPECT_FALSE(big.inside(small, eps));
    // Rim to rim: 10 - 5 - 3 = 2.
    EXPECT_DOUBLE_EQ(big.gap(far), 2);
    EXPECT_FALSE(big.overlaps(far, eps));
    // Circles count as filled discs: the small one overlaps although the rims never meet.
    EXPECT_TRUE(big.overlaps(small, eps));
    EXPECT_DOUBLE_EQ(big.distance_to_rim(t_point(3, 0)), 2);
    EXPECT_TRUE(big.equals(big, eps));
    EXPECT_FALSE(big.equals(small, eps));
}

TEST(GeometryCircle, QuarterArcs)
{
    t_circle c;
    c.init_at(1, 2, 3);
    t_point points[4];
    t_edge edges[4];
    int count = 0;
    c.to_quarter_arcs(points, edges, count);
    ASSERT_EQ(count, 4);
    // Bottom, right, top and left of the centre (1, 2) at radius 3, which is counter-clockwise
    // order.
    const double expected[4][2] = {{1, -1}, {4, 2}, {1, 5}, {-2, 2}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_DOUBLE_EQ(points[i].x, expected[i][0]);
        EXPECT_DOUBLE_EQ(points[i].y, expected[i][1]);
        EXPECT_EQ(edges[i].is_arc, 1);
        EXPECT_EQ(edges[i].direction, 0);
        EXPECT_DOUBLE_EQ(edges[i].radius, 3);
        EXPECT_DOUBLE_EQ(edges[i].end_point.x, expected[(i + 1) % 4][0]);
        // The sweep is 0, not 90, after this call, so it has to be computed before anything relies
        // on it.
        EXPECT_DOUBLE_EQ(edges[i].sweep_angle, 0);
    }
}

TEST(GeometryCircle, XmlRoundTripAndRefusals)
{
    t_circle c;
    // These values are exact in binary and fit in six decimals, so the text form loses nothing.
    c.init_at(1.25, -3.5, 0.125);
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("circle");
    c.write_xml(node);
    EXPECT_STREQ(node.child_value("center_x"), "1.250000");
    t_circle back;
    ASSERT_TRUE(back.read_xml(node));
    EXPECT_TRUE(back.equals(c, 1e-9));

    // Without "radius": false, with the centre already read.
    pugi::xml_document partial;
    ASSERT_TRUE(partial.load_string("<circle><center_x>4</center_x><center_y>5</center_y></circle>"));
    t_circle p;
    EXPECT_FALSE(p.read_xml(partial.child("circle")));
    EXPECT_DOUBLE_EQ(p.center.x, 4);
    EXPECT_DOUBLE_EQ(p.center.y, 5);

    // A value that is not a number is refused, not read as 0.
    pugi::xml_document bad;
    ASSERT_TRUE(
        bad.load_string("<circle><center_x>4</center_x><center_y>x5</center_y><radius>1</radius></circle>"));
    EXPECT_FALSE(t_circle().read_xml(bad.child("circle")));
}

TEST(GeometryCircle, TextFormsIgnoreTheProcessLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string returned by the query.
    const std::string saved = previous ? previous : "C";
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    t_circle c;
    c.init_at(1.5, 2.25, 0.5);
    c.dump_compact(file);
    EXPECT_EQ(read_all(file), "1.500000 2.250000 0.500000\n");
    std::rewind(file);
    t_circle back;
    EXPECT_TRUE(back.read_text(file));
    EXPECT_TRUE(back.equals(c, 1e-12));
    std::fclose(file);
    // Restored before the skip below, which returns from the test.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!german)
        GTEST_SKIP() << "de_DE.UTF-8 not installed; read in the C locale only";
}
