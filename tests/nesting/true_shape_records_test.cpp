/*
 * Checks how part and stock records, and the lists holding them, behave as values: defaults,
 * clearing, deep copying, shape comparison and rectangle queries. Two builders make a consistent
 * rectangle part and circle part, and the tests then alter chosen fields so that a known
 * difference decides the expected answer. Hole arrays and hole counts are separate fields, so each
 * test that adds a hole also sets the count. Comparisons that take a tolerance share the one
 * constant below.
 */
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include "test_shapes.h"

#include <gtest/gtest.h>

namespace
{

constexpr double tol = 1e-6;

// Type 0 goes with initial_polygon. Four rotations at a step of 90 come with five listed angles,
// because 360 is listed as well as 0.
t_true_shape_part polygon_part(double L, double W)
{
    t_true_shape_part p;
    p.type = 0;
    p.initial_polygon = rectangle(L, W);
    p.num_rotations = 4;
    p.rotation_step = 90;
    p.allowed_angles = {0, 90, 180, 270, 360};
    return p;
}

// Type 1 goes with initial_circle. The optional hole lies off centre: for r = 4 it is
// square_hole(1, 0, 1), covering x from 1 to 2, so turning or mirroring the part really changes
// it.
t_true_shape_part circle_part(double r, bool with_hole)
{
    t_true_shape_part p;
    p.type = 1;
    p.initial_circle.emplace();
    p.initial_circle->init_at(0, 0, r);
    p.num_rotations = 1;
    p.allowed_angles = {0};
    if (with_hole)
    {
        p.initial_holes.push_back(square_hole(r / 4, 0, r / 4));
        p.num_holes = 1;
    }
    return p;
}

} // namespace

// A cleared record is not the same as a fresh one, so code that reuses records must set the
// position counts and the rotation centre itself.
TEST(TrueShapeRecords, ResetAndClearKeepPositionCountsAndCentre)
{
    t_true_shape_part fresh;
    EXPECT_EQ(fresh.type, 255);
    EXPECT_EQ(fresh.num_positions_2x, 1);
    EXPECT_EQ(fresh.UserDefinedData, -1);
    EXPECT_EQ(fresh.index, -1);

    t_true_shape_part p = polygon_part(10, 5);
    p.num_positions_1x = 3;
    // A fresh part has 1 here, so 7 still being present after clear() shows that the field is left
    // alone and not reset to its default.
    p.num_positions_2x = 7;
    p.rot_center = t_point(2, 3);
    p.user_int = 9;
    p.index = 4;
    p.initial_holes.push_back(square_hole(1, 1, 1));
    p.num_holes = 1;
    p.clear();
    EXPECT_EQ(p.type, 255);
    EXPECT_FALSE(p.initial_polygon);
    EXPECT_TRUE(p.initial_holes.empty());
    EXPECT_EQ(p.num_holes, 0);
    EXPECT_EQ(p.num_rotations, 0);
    EXPECT_EQ(p.user_int, 0);
    EXPECT_EQ(p.index, -1);
    EXPECT_EQ(p.num_positions_1x, 3);
    EXPECT_EQ(p.num_positions_2x, 7);
    EXPECT_EQ(p.rot_center.x, 2);
    EXPECT_EQ(p.rot_center.y, 3);
}

// Writing to the source after a copy must not reach the copy, neither in the outline nor in the
// nested hole lists.
TEST(TrueShapeRecords, CopiesAreDeep)
{
    t_true_shape_part a = polygon_part(10, 5);
    a.initial_holes.push_back(square_hole(1, 1, 1));
    a.num_holes = 1;
    a.normalized_holes = {a.initial_holes};
    t_true_shape_part b;
    b.assign(a);
    a.initial_polygon.edit()->vertices[0].x = 99;
    a.normalized_holes.edit()[0][0].shape.polygon->vertices[0].x = 99;
    EXPECT_EQ(b.initial_polygon->vertices[0].x, 0);
    // The hole was built with its first corner at x = 1, so 99 here would mean that both records
    // share the polygon.
    EXPECT_EQ(b.normalized_holes[0][0].shape.polygon->vertices[0].x, 1);
    // Assigning a record to itself must keep its content; an assign that cleared its target before
    // copying would lose the hole.
    b.assign(b);
    EXPECT_EQ(b.num_holes, 1);

    t_true_shape_stock s = polygon_stock(100, 50);
    s.offsetted_polygon.emplace();
    s.priority = 2;
    t_true_shape_stock c;
    c.copy_construct(s);
    // copy_construct leaves the offset outline behind although the source has one, while plain
    // settings such as the priority come across.
    EXPECT_FALSE(c.offsetted_polygon);
    EXPECT_EQ(c.priority, 2);
    s.clear();
    EXPECT_EQ(s.type, 255);
    EXPECT_EQ(s.index_grid, -1);
    EXPECT_FALSE(s.initial_polygon);
}

// Each row differs in one respect, so a failure points to the rule that broke. Centre mode 1
// ignores the rotation centre and mode 0 compares it.
TEST(TrueShapeRecords, SameShape)
{
    struct case_t
    {
        const char* name;
        t_true_shape_part a, b;
        int centre_mode;
        bool same;
    };
    auto moved_centre = polygon_part(10, 5);
    moved_centre.rot_center = t_point(5, 2.5);
    // Turning or mirroring a plain disc gives the same disc, so these rotation and mirror settings
    // must not count. Once the circle has a hole they do count, as the holed variants show.
    auto other_step = circle_part(4, false);
    other_step.rotation_step = 45;
    other_step.num_rotations = 8;
    other_step.allow_mirror = 1;
    auto holed_turned = circle_part(4, true);
    holed_turned.rotation_step = 90;
    holed_turned.num_rotations = 4;
    holed_turned.allowed_angles = {0, 90, 180, 270, 360};
    auto holed_mirrored = circle_part(4, true);
    holed_mirrored.allow_mirror = 1;
    auto other_angles = polygon_part(10, 5);
    // The list keeps its length and only 180 becomes 181, so comparing the number of angles would
    // not be enough.
    other_angles.allowed_angles[2] = 181;
    auto mirrored = polygon_part(10, 5);
    mirrored.allow_mirror = 1;
    auto other_hole = circle_part(4, true);
    // Same side length as the original hole, 4 / 4 = 1, but at x = 0 instead of 1: only the
    // position tells the two parts apart.
    other_hole.initial_holes.edit()[0] = square_hole(0, 0, 1);
    // The type stays 255, and such a part does not match even another one exactly like it.
    auto undefined = t_true_shape_part();

    const case_t cases[] = {
        {"identical rectangles", polygon_part(10, 5), polygon_part(10, 5), 0, true},
        {"other size", polygon_part(10, 5), polygon_part(10, 6), 0, false},
        {"centre differs, mode 1", polygon_part(10, 5), moved_centre, 1, true},
        {"centre differs, mode 0", polygon_part(10, 5), moved_centre, 0, false},
        {"other angle list", polygon_part(10, 5), other_angles, 1, false},
        {"mirror flag differs", polygon_part(10, 5), mirrored, 1, false},
        {"plain circles, rotations differ", circle_part(4, false), other_step, 0, true},
        {"holed circles equal", circle_part(4, true), circle_part(4, true), 0, true},
        {"holed circles, rotations differ", circle_part(4, true), holed_turned, 0, false},
        {"holed circles, mirroring differs", circle_part(4, true), holed_mirrored, 0, false},
        {"holes differ", circle_part(4, true), other_hole, 0, false},
        {"hole count differs", circle_part(4, false), circle_part(4, true), 0, false},
        {"circle and polygon", circle_part(4, false), polygon_part(8, 8), 0, false},
        {"undefined parts", undefined, undefined, 0, false},
    };
    for (const case_t& c : cases)
    {
        EXPECT_EQ(t_true_shape_part::same_shape(c.a, c.b, c.centre_mode, tol), c.same) << c.name;
        // The comparison must be symmetric, so each pair is also tried in the opposite order.
        EXPECT_EQ(t_true_shape_part::same_shape(c.b, c.a, c.centre_mode, tol), c.same) << c.name;
    }
}

TEST(TrueShapeRecords, SameStockAndRectangles)
{
    t_true_shape_stock a = polygon_stock(100, 50);
    t_true_shape_stock b = polygon_stock(100, 50);
    // Trim margin, priority and user data do not take part in the stock comparison; outline and
    // holes do.
    b.TrimMargin = 3;
    b.priority = 1;
    b.UserDefinedData = 77;
    EXPECT_TRUE(t_true_shape_stock::same_stock(a, b, tol));
    b.initial_holes.push_back(square_hole(10, 10, 5));
    b.num_holes = 1;
    EXPECT_FALSE(t_true_shape_stock::same_stock(a, b, tol));
    EXPECT_FALSE(t_true_shape_stock::same_stock(a, polygon_stock(100, 51), tol));

    t_true_shape_stock_list list;
    // An empty list counts as all rectangles and gives a width step of 0, so callers must be ready
    // for a zero step.
    EXPECT_TRUE(list.all_rectangles(tol));
    EXPECT_EQ(list.smallest_width_step(), 0);
    list.allocate(3);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.at(2).index, 2);
    list.at(0) = polygon_stock(100, 50);
    list.at(1) = polygon_stock(200, 20);
    list.at(2) = polygon_stock(80, 40);
    EXPECT_TRUE(list.all_rectangles(tol));
    // The step is the smallest second dimension divided by 500: of 50, 20 and 40 the smallest is
    // 20, giving 0.04.
    EXPECT_DOUBLE_EQ(list.smallest_width_step(), 20.0 / 500);
    // Type, polygon and circle are changed together, so that the record describes one shape only.
    list.at(2).type = 1;
    list.at(2).initial_polygon.reset();
    list.at(2).initial_circle.emplace();
    list.at(2).initial_circle->init_at(0, 0, 5);
    EXPECT_FALSE(list.at(2).is_rectangle(tol));
    EXPECT_FALSE(list.all_rectangles(tol));
    // A circle counts with its diameter: radius 5 gives 10, which is now below 20, so the step
    // drops to 0.02.
    EXPECT_DOUBLE_EQ(list.smallest_width_step(), 10.0 / 500);

    t_true_shape_part_list parts;
    parts.allocate(2);
    EXPECT_EQ(parts.at(1).index, 1);
    // Allocating parts also sizes the groups array to the same count.
    EXPECT_EQ(parts.groups.size(), 2u);
    parts.clear();
    EXPECT_EQ(parts.count, 0);
    EXPECT_TRUE(parts.parts.empty());
}
