/*
 * The tests cover a shape that holds either a polygon or a circle, an outline made of a main shape
 * with holes, a named part around such an outline, and an editable list of shapes. Small builders
 * make shapes with area and bounding box already computed, because equality, the choice of the
 * main contour and the extents read those stored values. Parts are written to XML, read back, have
 * their arcs refreshed and areas recomputed, and only then are compared. Malformed input must make
 * the readers return false.
 */
#include "core/shape.h"
#include "core/shape_list.h"
#include "core/shape_with_holes.h"
#include "geometry_test_helpers.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace geometry_test;

namespace
{
constexpr double eps = 1e-6;

// Area and box are filled in here so that callers can compare or sort the shape at once. Changing
// the polygon later makes both stale.
t_shape polygon_shape(const std::vector<t_vertex>& points)
{
    t_shape s;
    s.polygon = std::make_unique<t_polygon>(make_polygon(points));
    s.polygon->compute_area();
    s.update_bounding_box();
    return s;
}

// Counter-clockwise from the lower left corner. A zero l or w is allowed and gives a contour
// without area, which the contour tests use.
t_shape rectangle(double x, double y, double l, double w)
{
    return polygon_shape({{x, y}, {x + l, y}, {x + l, y + w}, {x, y + w}});
}

// The radius and centre describe the circle completely, so the box is the one stored value to
// update.
t_shape circle_shape(double cx, double cy, double r)
{
    t_shape s;
    s.circle = std::make_unique<t_circle>();
    s.circle->init_at(cx, cy, r);
    s.update_bounding_box();
    return s;
}

// A part outline: a plate with a rounded side, a square hole and a round hole.
t_shape_with_holes sample_outline()
{
    // A default outline already has a main shape and a hole list, both used below without being
    // created.
    t_shape_with_holes outline;
    *outline.main_shape = rectangle(0, 0, 100, 50);
    t_polygon& plate = *outline.main_shape->polygon;
    // The right side from (100, 0) to (100, 50) becomes a half circle of radius 25 and reaches x =
    // 125. Area and box were computed for the straight side, so both are renewed afterwards.
    plate.edges[1].init_arc_from_vertices(0, t_point(100, 25), plate.vertices[1], plate.vertices[2], 0, eps);
    plate.compute_area();
    outline.main_shape->update_bounding_box();
    outline.holes->push_back(rectangle(10, 10, 20, 20));
    outline.holes->push_back(circle_shape(60, 25, 10));
    return outline;
}

// Turns a document into text, so that two written results can be compared character by character.
std::string to_text(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "\t");
    return out.str();
}
} // namespace

TEST(GeometryShape, ForwardsToItsGeometry)
{
    t_shape r = rectangle(2, 4, 6, 2);
    EXPECT_DOUBLE_EQ(r.bounding_box.L, 6);
    EXPECT_DOUBLE_EQ(r.centre().x, 5);
    // Box and vertices are read straight after the move, so translate must keep the two in step.
    r.translate(1, -1);
    EXPECT_DOUBLE_EQ(r.bounding_box.min_x, 3);
    EXPECT_DOUBLE_EQ(r.polygon->vertices[0].x, 3);

    t_shape c = circle_shape(1, 1, 2);
    EXPECT_DOUBLE_EQ(c.centre().x, 1);
    c.rotate(t_point(0, 0), 180);
    EXPECT_NEAR(c.circle->center.x, -1, 1e-12);

    t_shape empty;
    // A shape with no geometry keeps an inverted box, with a huge positive minimum and a huge
    // negative maximum, whose midpoint is 0.
    empty.update_bounding_box();
    EXPECT_DOUBLE_EQ(empty.centre().x, 0);
    EXPECT_DOUBLE_EQ(empty.bounding_box.min_x, 1.79769e307);

    // Circle relations only between circles.
    const t_shape inner = circle_shape(0, 0, 1), outer = circle_shape(0, 0, 3), far = circle_shape(10, 0, 1);
    EXPECT_TRUE(inner.circle_inside(outer, eps));
    EXPECT_FALSE(inner.circle_inside(r, eps));
    // Centre distance 10 less the radii 3 and 1 leaves 6. Against a polygon the gap is 0, which
    // therefore does not prove contact.
    EXPECT_DOUBLE_EQ(outer.circle_gap(far, eps), 6);
    EXPECT_DOUBLE_EQ(outer.circle_gap(r, eps), 0);
    // A circle lying wholly inside another counts as overlapping it.
    EXPECT_TRUE(inner.circles_overlap(outer, eps));

    EXPECT_TRUE(r.equals(r, eps));
    EXPECT_FALSE(r.equals(c, eps));
    // The circle was turned by 180 degrees from (1, 1) to (-1, -1); the tolerance absorbs the
    // rounding of that rotation.
    EXPECT_TRUE(c.equals(circle_shape(-1, -1, 2), 1e-9));
}

TEST(GeometryShape, CopiesAreDeep)
{
    const t_shape r = rectangle(0, 0, 2, 1);
    t_shape copy = r;
    // Geometry is held by unique_ptr, so a copy has to duplicate what it points to; a changed
    // corner must not show in the source.
    copy.polygon->vertices[0].x = 9;
    EXPECT_DOUBLE_EQ(r.polygon->vertices[0].x, 0);
    // Assigning a shape to itself must not release the polygon before it has been copied.
    const t_shape& itself = copy;
    copy = itself;
    EXPECT_DOUBLE_EQ(copy.polygon->vertices[0].x, 9);

    t_hole hole;
    EXPECT_EQ(hole.UserDefinedData, -1);
    hole.shape = circle_shape(0, 0, 1);
    hole.AllowFillHole = 1;
    t_hole other = hole;
    EXPECT_TRUE(other.equals(hole, eps));
    // Equality of holes covers their settings too: the same circle with another AllowFillHole
    // differs.
    other.AllowFillHole = 0;
    EXPECT_FALSE(other.equals(hole, eps));
    other.destroy();
    EXPECT_TRUE(other.shape.is_empty());
}

TEST(GeometryShape, OffsetCopies)
{
    const t_shape square = rectangle(0, 0, 1, 1);
    const std::unique_ptr<t_shape> grown = square.offset_copy(0.1, eps, eps);
    ASSERT_TRUE(grown->polygon);
    // Four sides plus one arc at each of the four corners make 8 edges, and so 8 vertices. The box
    // grows by 0.1 on both sides, from 1 to 1.2.
    EXPECT_EQ(grown->polygon->num_vertices, 8);
    EXPECT_NEAR(grown->bounding_box.L, 1.2, 1e-9);
    // The source keeps its four corners: the offset works on the copy.
    EXPECT_EQ(square.polygon->num_vertices, 4);

    const std::unique_ptr<t_shape> disc = circle_shape(0, 0, 2).offset_copy(0.5, eps, eps);
    EXPECT_DOUBLE_EQ(disc->circle->radius, 2.5);

    t_shape clockwise = polygon_shape({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    // This one changes the shape in place, and a clockwise outline must still grow outward, from 1
    // to 1.2, not shrink.
    clockwise.offset_old(0.1, eps, eps);
    EXPECT_EQ(clockwise.polygon->num_vertices, 8);
    EXPECT_NEAR(clockwise.bounding_box.W, 1.2, 1e-9);
}

TEST(GeometryShape, ReadXmlOfNeitherKindIsAnEmptyShape)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<shape/>"));
    // The shape starts with a rectangle to show that reading replaces the old geometry and resets
    // the box to its inverted start values.
    t_shape s = rectangle(0, 0, 1, 1);
    EXPECT_TRUE(s.read_xml(doc.child("shape")));
    EXPECT_TRUE(s.is_empty());
    EXPECT_DOUBLE_EQ(s.bounding_box.max_x, -1.79769e307);
}

TEST(GeometryShapeWithHoles, FromContours)
{
    std::vector<t_shape> contours;
    contours.push_back(circle_shape(50, 25, 10));
    contours.push_back(rectangle(0, 0, 100, 50));
    contours.push_back(rectangle(5, 5, 0, 4)); // no area: a hole all the same
    std::unique_ptr<t_shape_with_holes> outline;
    // The main shape is found by area and not by position: the plate has 100 * 50 = 5000, the
    // circle before it about 314. The other contours become holes, the circle still first.
    ASSERT_TRUE(t_shape_with_holes::from_contours(contours, outline));
    ASSERT_TRUE(outline->main_shape->polygon);
    EXPECT_DOUBLE_EQ(outline->main_shape->bounding_box.L, 100);
    ASSERT_EQ(outline->holes->size(), 2u);
    EXPECT_TRUE((*outline->holes)[0].circle);
    EXPECT_TRUE(outline->has_holes());

    // Nothing with area builds no outline, and says so.
    std::unique_ptr<t_shape_with_holes> none;
    std::vector<t_shape> flat;
    flat.push_back(rectangle(0, 0, 5, 0));
    EXPECT_FALSE(t_shape_with_holes::from_contours(flat, none));
    // On failure the output pointer stays null, so callers must test the result before using it.
    EXPECT_FALSE(none);
    std::vector<t_shape> empty;
    EXPECT_FALSE(t_shape_with_holes::from_contours(empty, none));
}

TEST(GeometryShapeWithHoles, Equality)
{
    const t_shape_with_holes a = sample_outline();
    t_shape_with_holes b = a;
    EXPECT_TRUE(a.equals(b));
    (*b.holes)[0] = rectangle(10, 10, 20, 21);
    (*b.holes)[0].polygon->compute_area();
    // The replaced hole is 21 high where the original is 20; one differing hole makes the outlines
    // unequal.
    EXPECT_FALSE(a.equals(b));

    t_shape_with_holes no_list = a;
    no_list.holes->clear();
    t_shape_with_holes without = no_list;
    // The hole list is optional, and an empty list is not the same as none: equality tells the two
    // apart.
    without.holes.reset();
    EXPECT_FALSE(no_list.equals(without));
    EXPECT_TRUE(without.equals(t_shape_with_holes(without)));
    // The static comparisons accept null: two nulls are equal, one null against an outline is not.
    EXPECT_TRUE(t_true_shape::outline_equals(nullptr, nullptr));
    EXPECT_FALSE(t_true_shape::outline_equals(&a, nullptr));
    EXPECT_TRUE(t_true_shape::outline_differs(&a, &b));
}

TEST(GeometryShapeWithHoles, XmlRoundTrip)
{
    t_true_shape part;
    part.filename.assign_text("plate.dxf");
    part.shape = std::make_unique<t_shape_with_holes>(sample_outline());
    pugi::xml_document doc;
    part.write_xml(doc.append_child("data"));
    const std::string text = to_text(doc);

    // The text is parsed into a new document, so the reader sees what a file would hold and not
    // the tree just written.
    pugi::xml_document again;
    ASSERT_TRUE(again.load_string(text.c_str()));
    t_true_shape back;
    ASSERT_TRUE(back.read_xml(again.child("data")));
    EXPECT_STREQ(back.filename.c_str(), "plate.dxf");
    ASSERT_TRUE(back.shape);
    // Arcs come before areas, since the plate's area depends on its rounded side. The round hole
    // needs neither step.
    back.shape->refresh_arcs(eps);
    // Areas are caches, not part of the file: equality compares them.
    back.shape->main_shape->polygon->compute_area();
    (*back.shape->holes)[0].polygon->compute_area();
    EXPECT_TRUE(back.shape->equals(*part.shape));
    // 100 for the plate plus the half circle's radius of 25.
    EXPECT_NEAR(back.shape->main_shape->bounding_box.L, 125, 1e-6);
    ASSERT_EQ(back.shape->holes->size(), 2u);
    EXPECT_DOUBLE_EQ((*back.shape->holes)[1].circle->radius, 10);

    // Written again, the text is the same.
    pugi::xml_document third;
    back.write_xml(third.append_child("data"));
    // Equal text shows that reading and refreshing the arcs does not make the written numbers
    // drift.
    EXPECT_EQ(to_text(third), text);

    // An outline without holes has no hole list after reading.
    t_shape_with_holes plain;
    *plain.main_shape = circle_shape(1, 2, 3);
    pugi::xml_document doc2;
    plain.write_xml(doc2.append_child("shape"));
    t_shape_with_holes plain_back;
    ASSERT_TRUE(plain_back.read_xml(doc2.child("shape")));
    // Code that reads such a part must check has_value() before touching the holes.
    EXPECT_FALSE(plain_back.holes.has_value());
}

TEST(GeometryShapeWithHoles, MalformedFilesAreRefused)
{
    struct
    {
        const char* xml;
        const char* why;
    } cases[] = {
        {"<data><shape/></data>", "no filename"},
        {"<data><filename>a</filename></data>", "no shape"},
        {"<data><filename>a</filename><shape><main_shape><circle><center_x>1</center_x></circle></main_shape>"
         "</shape></data>",
         "circle without centre_y and radius"},
        {"<data><filename>a</filename><shape><main_shape><polygon><num_vertices>4</num_vertices>"
         "<vertex><x>0</x><y>0</y><is_arc>0</is_arc></vertex></polygon></main_shape></shape></data>",
         "polygon with fewer vertices than it claims"},
        {"<data><filename>a</filename><shape><main_shape/><holes><hole><polygon><num_vertices>1"
         "</num_vertices><vertex><x>0</x><y>0</y><is_arc>1</is_arc></vertex></polygon></hole></holes></"
         "shape></data>",
         "hole with an arc flag but no arc"},
        {"<data><filename>a</filename><shape><main_shape><polygon><num_vertices>99999999999999999999"
         "</num_vertices></polygon></main_shape></shape></data>",
         "count out of range"},
        {"<data><filename>a</filename><shape><main_shape><circle><center_x>1,5</center_x><center_y>1</"
         "center_y>"
         "<radius>1</radius></circle></main_shape></shape></data>",
         "decimal comma"},
    };
    for (const auto& c : cases)
    {
        pugi::xml_document doc;
        // Each text is well-formed XML, so the refusal below has to come from the part reader and
        // not from the parser.
        ASSERT_TRUE(doc.load_string(c.xml)) << c.why;
        t_true_shape shape;
        EXPECT_FALSE(shape.read_xml(doc.child("data"))) << c.why;
    }
    t_true_shape nameless;
    // The old name must be gone after a failed read, so a reused object cannot pass off an earlier
    // part's name as the new one.
    nameless.filename.assign_text("old");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<data><shape/></data>"));
    EXPECT_FALSE(nameless.read_xml(doc.child("data")));
    EXPECT_TRUE(nameless.filename.is_empty());

    // Broken XML never reaches the reader.
    pugi::xml_document broken;
    EXPECT_FALSE(broken.load_string("<data><filename>a</filename><shape><main_shape>"));
}

TEST(GeometryShapeWithHoles, TextReaderIsBoundedByTheText)
{
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // A circle, a hole count far beyond the text, one hole circle.
    std::fputs("1 2 3\n1000000000\n4 5 6\n", file);
    std::rewind(file);
    t_shape_with_holes outline;
    // The reader reports failure but keeps what it had read: the main circle and one hole. The
    // claimed count of 1000000000 creates no further holes.
    EXPECT_FALSE(outline.read_text(file));
    ASSERT_TRUE(outline.main_shape->circle);
    EXPECT_DOUBLE_EQ(outline.main_shape->circle->radius, 3);
    ASSERT_EQ(outline.holes->size(), 1u);
    EXPECT_DOUBLE_EQ((*outline.holes)[0].circle->center.x, 4);
    std::fclose(file);
}

TEST(GeometryShapeList, SelectionAndMarkedEntries)
{
    t_shape_list list;
    list.init();
    // The main shape becomes entry 0 and the holes follow in order: the square is entry 1, the
    // round hole entry 2.
    ASSERT_TRUE(list.from_shape_with_holes(sample_outline()));
    ASSERT_EQ(list.entries.size(), 3u);
    list.update_bounding_box();
    EXPECT_NEAR(list.bounding_box.L, 125, 1e-6);

    // Near the round hole's rim, and near the plate's bottom side.
    EXPECT_EQ(list.find_near(t_point(71, 25), 1.5, eps), list.entries[2].get());
    EXPECT_EQ(list.find_near(t_point(50, -1), 1.5, eps), list.entries[0].get());
    EXPECT_EQ(list.find_near(t_point(126, 25), 1.5, eps), list.entries[0].get()); // beside the rounded side
    // Distance is measured to the contours, not to the filled area: this point lies inside the
    // plate, but 10 from its top side and farther from both holes, well beyond 1.5.
    EXPECT_EQ(list.find_near(t_point(40, 40), 1.5, eps), nullptr);

    // A borrowed pointer: the list owns the entry, so it must not be used after the entry is
    // removed.
    t_shape_list_entry* hole = list.entries[1].get();
    list.toggle_selected(hole);
    list.toggle_selected(list.entries[2].get());
    // The odd start value shows that the call overwrites it. The square was selected first, so the
    // round hole is at position 1 with 0 before it.
    int previous = 5;
    EXPECT_EQ(list.find_selected_with_previous(list.entries[2].get(), previous), 1);
    EXPECT_EQ(previous, 0);
    list.translate(1, 0);
    EXPECT_DOUBLE_EQ(hole->shape.polygon->vertices[0].x, 11);
    // A second toggle takes the entry out of the selection again, and looking it up then gives -1.
    list.toggle_selected(hole);
    EXPECT_EQ(list.find_selected(hole), -1);
    // Null is ignored, leaving just the round hole selected.
    list.toggle_selected(nullptr);
    EXPECT_EQ(list.selection.size(), 1u);

    // Marked entries stay in this list but are left out of copies and dumps: of three entries, two
    // are copied and two are counted in the dump. The selection is not copied either.
    list.entries[0]->marked = 1;
    t_shape_list copy;
    copy.assign(list);
    EXPECT_EQ(copy.entries.size(), 2u);
    EXPECT_TRUE(copy.selection.empty());

    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    list.dump(file);
    std::rewind(file);
    int count = 0;
    ASSERT_EQ(std::fscanf(file, "%d", &count), 1);
    EXPECT_EQ(count, 2);
    std::fclose(file);

    list.remove_selected();
    // The selected round hole goes; the marked entry still counts here, so 3 becomes 2. The
    // selection must be emptied too, or it would refer to a removed entry.
    EXPECT_EQ(list.entries.size(), 2u);
    EXPECT_TRUE(list.selection.empty());
    list.clear();
    list.update_bounding_box();
    // An empty list gives a box of zero extent, unlike an empty shape with its inverted box.
    EXPECT_DOUBLE_EQ(list.bounding_box.L, 0);
}
