/*
 * Checks the four edge bands of a part: quarter turns that move name and thickness together,
 * comparison by name, and the XML form. The tests start mostly from one sample set and flatten the
 * bands into a short text, so that a single string comparison covers the four sides at once.
 */
#include "model/part_edge_bands.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Lists top, left, bottom, right, the order init_named takes, each as name then thickness.
std::string sides(const t_part_edge_bands& b)
{
    return std::string(b.top_name.c_str()) + b.top_thick.to_text('.') + "," + b.left_name.c_str() +
           b.left_thick.to_text('.') + "," + b.bottom_name.c_str() + b.bottom_thick.to_text('.') + "," +
           b.right_name.c_str() + b.right_thick.to_text('.');
}

// Four different names and thicknesses, so a swapped or split pair is visible.
t_part_edge_bands tlbr()
{
    t_part_edge_bands b;
    b.init_named("T", "L", "B", "R");
    b.top_thick = t_fractional_number::from_int(1);
    b.left_thick = t_fractional_number::from_int(2);
    b.bottom_thick = t_fractional_number::from_int(3);
    b.right_thick = t_fractional_number::from_int(4);
    return b;
}
} // namespace

TEST(PartEdgeBands, QuarterTurnsKeepNamesAndThicknessesTogether)
{
    // A turn moves each band one place on: top takes the right band, left the top, bottom the left
    // and right the bottom. The rotated flag keeps set_rotated from turning twice.
    t_part_edge_bands b = tlbr();
    b.set_rotated(1);
    EXPECT_EQ(sides(b), "R4,T1,L2,B3");
    b.set_rotated(1); // already turned
    EXPECT_EQ(sides(b), "R4,T1,L2,B3");
    b.set_rotated(0);
    EXPECT_EQ(sides(b), "T1,L2,B3,R4");
    EXPECT_EQ(b.rotated, 0);

    t_part_edge_bands turned;
    turned.init_rotated(tlbr(), 1);
    EXPECT_EQ(sides(turned), "R4,T1,L2,B3");
    EXPECT_EQ(turned.rotated, 1);
    // Passing 0 copies the sides as they stand, already turned, and clears the flag.
    t_part_edge_bands copy;
    copy.init_rotated(turned, 0);
    EXPECT_EQ(sides(copy), "R4,T1,L2,B3");
    EXPECT_EQ(copy.rotated, 0);

    // Here the argument alone decides: 1 moves the sides back, 0 leaves them, and the flag ends up
    // equal to it.
    turned.rotate_back(1); // turns back even though it is flagged as turned
    EXPECT_EQ(sides(turned), "T1,L2,B3,R4");
    EXPECT_EQ(turned.rotated, 1);
    turned.rotate_back(0);
    EXPECT_EQ(sides(turned), "T1,L2,B3,R4");
    EXPECT_EQ(turned.rotated, 0);
}

TEST(PartEdgeBands, NamesCompareWithoutCaseAndWithoutThicknesses)
{
    // Null and empty names count as the same, in either direction.
    t_part_edge_bands a, b;
    a.init_named("ABS", nullptr, "", "pvc");
    b.init_named("abs", "", nullptr, "PVC");
    b.top_thick = t_fractional_number::from_int(2);
    EXPECT_TRUE(a.names_equal(b));
    EXPECT_FALSE(a.names_differ(b));
    b.left_name.assign_text("x");
    EXPECT_TRUE(a.names_differ(b));
    EXPECT_FALSE(a.all_names_empty());
    t_part_edge_bands empty;
    EXPECT_TRUE(empty.all_names_empty());
}

TEST(PartEdgeBands, XmlRoundTripAndMissingChildren)
{
    t_part_edge_bands b = tlbr();
    b.left_thick.parse("1 1/2", '.');
    pugi::xml_document doc;
    b.write_xml(doc.append_child("edge_band"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(out.str(),
              "<edge_band><top_name>T</top_name><top_thick>1</top_thick><left_name>L</left_name>"
              "<left_thick>1 1/2</left_thick><bottom_name>B</bottom_name><bottom_thick>3</bottom_thick>"
              "<right_name>R</right_name><right_thick>4</right_thick></edge_band>");
    t_part_edge_bands read;
    // The flag is not in the XML, so reading must leave it at 1.
    read.rotated = 1;
    read.read_xml(doc.child("edge_band"));
    EXPECT_EQ(sides(read), "T1,L1 1/2,B3,R4");
    EXPECT_EQ(read.rotated, 1);

    // A missing name keeps the old text, but a missing thickness becomes 0 instead of staying 2.
    doc.child("edge_band").remove_child("left_name");
    doc.child("edge_band").remove_child("left_thick");
    t_part_edge_bands kept = tlbr();
    kept.left_name.assign_text("old");
    kept.read_xml(doc.child("edge_band"));
    EXPECT_EQ(sides(kept), "T1,old0,B3,R4");
}
