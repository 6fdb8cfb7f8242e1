/*
 * Exercises nested sheets made of arbitrary outlines: writing and reading them as XML, finding
 * parts that lie in the holes of others, building a part from loose contours, moving and clearing,
 * and summing per material. Rectangles stand in for the outlines, so the expected positions and
 * areas can be worked out by hand. Parts and their holes share one coordinate system, which is why
 * a move has to shift both. The sample sheet gives many fields a value of their own, so that a
 * field lost on the way shows up.
 */
#include "model/result_statistics.h"
#include "model/result_true_shape_sheet.h"

#include "result_test_shapes.h"

#include <gtest/gtest.h>

namespace
{
t_hole hole(double x, double y, double length, double width)
{
    t_hole h;
    h.shape = test_rectangle(x, y, length, width);
    return h;
}

t_placed_shape placed(double x, double y, double length, double width, const char* label)
{
    t_placed_shape p;
    p.main_shape = test_rectangle(x, y, length, width);
    p.label = label;
    return p;
}

t_result_true_shape_sheet sample_sheet()
{
    t_result_true_shape_sheet sheet;
    sheet.main_shape = test_rectangle(0, 0, 3000, 1500);
    sheet.holes = {hole(2000, 1000, 100, 100)};
    sheet.material = "Steel";
    sheet.label = "S1";
    sheet.trim = 5;
    sheet.quantity = 2;
    sheet.priority = 1;
    sheet.stock_index = 3;
    sheet.solution_cost = 40;
    sheet.area_covered = 0.25;
    sheet.pieces = {placed(0, 0, 500, 400, "frame"), placed(600, 0, 100, 100, "disc")};
    // Only the first part has a hole and the second has mirrored set to 0 against the default of
    // 1, so the round trip meets both cases.
    sheet.pieces[0].holes = {hole(100, 100, 200, 200)};
    sheet.pieces[0].rotated_angle = 90;
    sheet.pieces[0].demand_index = 4;
    sheet.pieces[1].mirrored = 0;
    return sheet;
}
} // namespace

TEST(TrueShapeSheet, XmlRoundTripAndReaderDefaults)
{
    const t_result_true_shape_sheet sheet = sample_sheet();
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("sheet_true_shape");
    ASSERT_TRUE(sheet.write_xml(element));
    EXPECT_STREQ(element.child("holes").child("count").text().get(), "1");
    t_result_true_shape_sheet back;
    ASSERT_TRUE(back.read_xml(element));
    EXPECT_TRUE(back.equals(sheet, 1e-6));
    // Checked one by one as well, so that these fields are covered whether or not equals looks at
    // them.
    EXPECT_EQ(back.quantity, 2);
    EXPECT_EQ(back.stock_index, 3);
    EXPECT_DOUBLE_EQ(back.area_covered, 0.25);
    EXPECT_EQ(back.pieces[0].demand_index, 4);
    EXPECT_EQ(back.pieces[0].num_holes(), 1);

    t_result_true_shape_sheet reordered = sheet;
    std::swap(reordered.pieces[0], reordered.pieces[1]);
    // The order of the parts counts: the same two parts swapped make a different sheet.
    EXPECT_FALSE(sheet.equals(reordered, 1e-6));

    pugi::xml_document old;
    ASSERT_TRUE(old.load_string("<piece><label>x</label></piece>"));
    t_placed_shape part;
    EXPECT_EQ(part.mirrored, 1);
    EXPECT_TRUE(part.read_xml(old.child("piece")));
    // A missing "mirrored" element reads as 0, although a new part starts with 1. The reader must
    // therefore set its own default and not leave the member as it was.
    EXPECT_EQ(part.mirrored, 0);
    EXPECT_EQ(part.color, 0xffffff);
    EXPECT_EQ(part.demand_index, -1);
    EXPECT_EQ(part.num_holes(), 0);
}

TEST(TrueShapeSheet, HoleCountsAreBoundedByTheHolesPresent)
{
    const t_shape square = test_rectangle(0, 0, 10, 10);
    pugi::xml_document hole_document;
    pugi::xml_node hole_element = hole_document.append_child("hole");
    square.write_xml(hole_element);

    // The number of holes read is the stated count, held between zero and the elements present:
    // "5" with one element gives 1, "-4" gives 0. The huge count must not lead to an allocation of
    // that size. Without a count no hole is read, even though two elements are there.
    const struct
    {
        const char* count; // nullptr: no "count"
        int children;
        int holes;
    } cases[] = {{"2", 3, 2}, {"5", 1, 1}, {"-4", 2, 0}, {"2147483647", 2, 2}, {nullptr, 2, 0}, {"1", 0, 0}};
    for (const auto& c : cases)
    {
        pugi::xml_document document;
        pugi::xml_node holes = document.append_child("piece").append_child("holes");
        if (c.count)
            holes.append_child("count").text().set(c.count);
        for (int i = 0; i < c.children; ++i)
            holes.append_copy(hole_element);
        t_placed_shape part;
        // A hole left from earlier use; reading has to replace it, which the cases expecting zero
        // would reveal.
        part.holes = {t_hole()};
        EXPECT_TRUE(part.read_xml(document.child("piece")));
        EXPECT_EQ(part.num_holes(), c.holes) << (c.count ? c.count : "none") << " / " << c.children;
        // EXPECT does not stop the test, so the guard keeps a failed count from indexing an empty
        // vector.
        if (part.num_holes() > 0)
        {
            EXPECT_TRUE(part.holes[0].shape.equals(square, 1e-9));
        }
    }
}

TEST(TrueShapeSheet, PartsInsideHolesCountEachOtherPartOnce)
{
    t_result_true_shape_sheet sheet;
    sheet.pieces = {placed(0, 0, 500, 500, "outer"), placed(10, 10, 400, 400, "ring"),
                    placed(50, 50, 20, 20, "small"), placed(2000, 0, 10, 10, "away")};
    sheet.pieces[0].holes = {hole(20, 20, 300, 300), hole(40, 40, 100, 100)};
    sheet.pieces[1].holes = {hole(30, 30, 200, 200)};
    sheet.count_parts_inside_holes(0.0);
    // The small part, from 50 to 70 both ways, lies in both holes of "outer" and in the hole of
    // "ring". The result counts the surrounding parts, not the holes: 2, not 3.
    EXPECT_EQ(sheet.pieces[2].inside_other_part, 2); // two holes of "outer" count once
    EXPECT_EQ(sheet.pieces[0].inside_other_part, 0);
    EXPECT_EQ(sheet.pieces[3].inside_other_part, 0);
    EXPECT_EQ(sheet.pieces[1].inside_other_part, 0); // larger than the hole of "outer"
}

TEST(TrueShapeSheet, OutlineFromContoursAndTransforms)
{
    std::vector<t_shape> contours = {test_rectangle(10, 10, 20, 20), test_rectangle(0, 0, 100, 50),
                                     test_rectangle(60, 10, 5, 5)};
    t_placed_shape part;
    // The 100 x 50 contour becomes the outline although it is given second; the others become
    // holes in the order given.
    part.set_from_contours(contours);
    EXPECT_TRUE(part.main_shape.equals(test_rectangle(0, 0, 100, 50), 1e-9));
    ASSERT_EQ(part.num_holes(), 2);
    EXPECT_TRUE(part.holes[0].shape.equals(test_rectangle(10, 10, 20, 20), 1e-9));
    EXPECT_TRUE(part.holes[1].shape.equals(test_rectangle(60, 10, 5, 5), 1e-9));

    std::vector<t_shape> none;
    // An empty list of contours leaves the part as it was.
    part.set_from_contours(none);
    EXPECT_EQ(part.num_holes(), 2);

    part.translate(5, -5);
    EXPECT_TRUE(part.holes[0].shape.equals(test_rectangle(15, 5, 20, 20), 1e-9));
    t_placed_shape copy;
    copy.assign(part);
    // Turning the copy must leave the source alone. If both shared one outline, they would turn
    // together and still compare equal.
    copy.rotate(t_point(0, 0), 90);
    EXPECT_FALSE(copy.main_shape.equals(part.main_shape, 1e-6));
    part.clear();
    EXPECT_TRUE(part.main_shape.is_empty());
    EXPECT_EQ(part.num_holes(), 0);

    t_result_true_shape_sheet sheet = sample_sheet();
    // Allocating starts the sheet afresh: the quantity falls from 2 back to 1 and the old label
    // "frame" is gone.
    sheet.allocate_pieces(3);
    EXPECT_EQ(sheet.num_pieces(), 3);
    EXPECT_EQ(sheet.quantity, 1);
    EXPECT_EQ(sheet.pieces[0].label.str(), "");
    sheet.clear();
    EXPECT_EQ(sheet.num_pieces() + sheet.num_holes(), 0);
    EXPECT_TRUE(sheet.main_shape.is_empty());
}

TEST(TrueShapeSheet, TotalsPerMaterial)
{
    t_result_true_shape_sheet sheet = sample_sheet();
    t_material_totals_list totals;
    totals.add_true_shape_sheet(sheet);
    sheet.material = "STEEL";
    sheet.quantity = 1;
    totals.add_true_shape_sheet(sheet);
    ASSERT_EQ(totals.count(), 1);
    const t_material_totals& steel = totals.row_of(0);
    EXPECT_DOUBLE_EQ(steel.size_of_stock.to_double(), 3 * 4500000.0);
    // For nested sheets area_covered is a share of the sheet, not an area as on a rectangular
    // sheet, so it is multiplied by 3000 * 1500. Neither the hole in the sheet nor the trim
    // reduces the stock size.
    EXPECT_DOUBLE_EQ(steel.utilized_size.to_double(), 3 * 4500000.0 * 0.25);
    EXPECT_EQ(steel.count_parts, 6);
    EXPECT_DOUBLE_EQ(steel.price, 120.0);
}
