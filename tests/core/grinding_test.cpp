/*
 * Checks that a t_grinding's four sides turn as a ring, and that t_grinding and t_trim keep their
 * side texts through pugixml. The helper joins the sides as top, left, bottom, right, so one
 * string comparison covers both the values and their places.
 */
#include "core/grinding.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
std::string sides(const t_grinding& g)
{
    return g.top.to_text('.') + "," + g.left.to_text('.') + "," + g.bottom.to_text('.') + "," + g.right.to_text('.');
}
} // namespace

TEST(Grinding, QuarterTurnAndBack)
{
    t_grinding g;
    ASSERT_TRUE(g.parse_sides("1", "2", "3", "4"));
    t_grinding turned;
    turned.init_rotated(g, 1);
    // A quarter turn hands each value to the next side in the order top, left, bottom, right: the
    // 4 of right comes to the top, the 1 of top to the left.
    EXPECT_EQ(sides(turned), "4,1,2,3");
    EXPECT_EQ(turned.rotated, 1);
    turned.rotate_back(1);
    EXPECT_EQ(sides(turned), "1,2,3,4");
    g.rotate(0);
    EXPECT_EQ(sides(g), "1,2,3,4");
    EXPECT_EQ(g.rotated, 0);
    turned.rotated = 1;
    // The sides match while rotated is 0 in one and 1 in the other, so equality must leave rotated
    // out.
    EXPECT_TRUE(g.equals(turned));
    t_grinding other = g;
    other.right.from_double(4.5);
    EXPECT_TRUE(g.differs(other));
    EXPECT_FALSE(g.parse_sides("1", "x", "3", "4"));
}

TEST(Grinding, XmlRoundTripAndMissingOrBadSides)
{
    t_grinding g;
    ASSERT_TRUE(g.parse_sides("1 1/2", "0.25", "0", "3 3/8"));
    pugi::xml_document doc;
    pugi::xml_node row = doc.append_child("row");
    ASSERT_TRUE(g.write_xml(row));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    EXPECT_EQ(out.str(), "<?xml version=\"1.0\"?><row><top_thick>1 1/2</top_thick><left_thick>0.25</left_thick>"
                         "<bottom_thick>0</bottom_thick><right_thick>3 3/8</right_thick></row>");
    t_grinding back;
    ASSERT_TRUE(back.read_xml(row));
    EXPECT_EQ(sides(back), sides(g));

    pugi::xml_document partial;
    ASSERT_TRUE(partial.load_string("<row><top_thick>2</top_thick><bottom_thick>1/2</bottom_thick>"
                                    "<right_thick>junk</right_thick></row>"));
    t_grinding read;
    read.rotated = 1;
    EXPECT_FALSE(read.read_xml(partial.child("row")));
    // Despite the false result the readable sides are stored; the absent left and the unreadable
    // right become 0.
    EXPECT_EQ(sides(read), "2,0,0 1/2,0");
    EXPECT_EQ(read.rotated, 1);
}

TEST(Trim, ZeroTestIsExactWhileEqualityIsTolerant)
{
    t_trim zero, tiny;
    t_fractional_number eps;
    eps.from_double(1e-9);
    tiny.set_all(t_fractional_number());
    tiny.left = eps;
    EXPECT_TRUE(zero.is_zero());
    EXPECT_FALSE(tiny.is_zero());
    // The left sides differ by 1e-9, which equals tolerates though is_zero does not.
    EXPECT_TRUE(tiny.equals(zero));
    t_trim t;
    ASSERT_TRUE(t.parse_sides("10", "10", "5", "5"));
    EXPECT_TRUE(t.differs(zero));
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("stock");
    t.write_xml(node);
    t_trim back;
    ASSERT_TRUE(back.read_xml(node));
    EXPECT_TRUE(back.equals(t));
    EXPECT_STREQ(node.child("bottom_thick").text().get(), "5");
}
