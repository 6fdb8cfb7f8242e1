/*
 * Checks a cut bar and its pieces: how end angles follow the turns, what equality looks at, the
 * XML form and the grouping of neighbouring pieces. Most tests start from one sample bar and
 * change a copy, so that a result can be traced to the changed field. A piece keeps its original
 * angles beside the laid ones, and the laid ones are only brought up to date by calling lay_angles
 * after the originals and the turn flags are set.
 */
#include "model/result_bar.h"

#include <gtest/gtest.h>

namespace
{
t_bar_piece bar_piece(int length, const char* label)
{
    t_bar_piece p;
    p.length = t_fractional_number::from_int(length);
    p.label = label;
    return p;
}

// The utilized length is 1500 + 800 = 2300. The waste and the second start position hold halves so
// that fractions pass through the XML text too.
t_result_bar sample_bar()
{
    t_result_bar bar;
    bar.length = t_fractional_number::from_int(6000);
    bar.width = t_fractional_number::from_int(40);
    bar.material = "Steel";
    bar.label = "B7";
    bar.bar_price = 20.0;
    bar.stock_index = 1;
    bar.pieces = {bar_piece(1500, "post"), bar_piece(800, "rail")};
    bar.pieces[1].original_a1 = 45.0;
    bar.pieces[1].rotated_ox = 1;
    // Has to follow the two lines above, since it works from the original angles and the flags: 45
    // turned about ox becomes 180 - 45 = 135.
    bar.pieces[1].lay_angles();
    bar.pieces[1].start_x.parse("1504 1/2", '.');
    bar.utilized_length = t_fractional_number::from_int(2300);
    bar.waste.parse("3692 1/2", '.');
    bar.quantity = 2;
    bar.trim.left = t_fractional_number::from_int(5);
    return bar;
}
} // namespace

TEST(ResultBar, LaidAnglesFollowTheTurns)
{
    const struct
    {
        unsigned char ox, oy, oz;
        double a1, a2;
    } cases[] = {
        {0, 0, 0, 45, 90}, {1, 0, 0, 135, 90}, {0, 0, 1, 90, 45}, {0, 1, 0, 90, 135}, {1, 1, 1, 45, 90}};
    for (const auto& c : cases)
    {
        t_bar_piece piece;
        piece.original_a1 = 45.0;
        piece.original_a2 = 90.0;
        piece.rotated_ox = c.ox;
        piece.rotated_oy = c.oy;
        piece.rotated_oz = c.oz;
        piece.lay_angles();
        // The flags are cast to int because an unsigned char would be streamed as a character, not
        // as a number.
        EXPECT_DOUBLE_EQ(piece.a1, c.a1) << int(c.ox) << int(c.oy) << int(c.oz);
        EXPECT_DOUBLE_EQ(piece.a2, c.a2) << int(c.ox) << int(c.oy) << int(c.oz);
    }
}

TEST(ResultBar, EqualityFollowsThePieceOrder)
{
    const t_result_bar bar = sample_bar();
    t_result_bar same = bar;
    // Material is compared without regard to case, and the quantity is left out of the comparison.
    same.material = "STEEL";
    same.quantity = 9;
    same.pieces[0].color = 0; // colour takes no part
    EXPECT_TRUE(bar.equals(same));
    t_result_bar reversed = bar;
    std::swap(reversed.pieces[0], reversed.pieces[1]);
    EXPECT_FALSE(bar.equals(reversed));
    t_result_bar other_row = bar;
    other_row.stock_index = 2;
    EXPECT_FALSE(bar.equals(other_row));
    t_result_bar other_part = bar;
    other_part.pieces[1].demand_index = 3;
    EXPECT_FALSE(bar.equals(other_part));

    EXPECT_TRUE(bar.pieces[1].equals(same.pieces[1]));
    // Only the flag changes, as lay_angles is not called again. The angles are still equal, so the
    // flag itself must count.
    t_bar_piece turned = bar.pieces[1];
    turned.rotated_oz = 1;
    EXPECT_FALSE(bar.pieces[1].equals(turned));
}

TEST(ResultBar, XmlRoundTripAndOlderTrims)
{
    const t_result_bar bar = sample_bar();
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("bar");
    ASSERT_TRUE(bar.write_xml(element));
    EXPECT_STREQ(element.first_child().name(), "length");
    EXPECT_STREQ(element.last_child().name(), "trim");
    t_result_bar back;
    ASSERT_TRUE(back.read_xml(element));
    EXPECT_EQ(back.stock_index, -1); // not written
    // The row is not stored in the XML but does take part in equality, so it has to be restored by
    // hand before comparing.
    back.stock_index = bar.stock_index;
    EXPECT_TRUE(back.equals(bar));
    EXPECT_EQ(back.quantity, 2);
    EXPECT_EQ(back.waste.to_text('.'), "3692 1/2");
    EXPECT_DOUBLE_EQ(back.pieces[1].a1, 135.0);
    EXPECT_DOUBLE_EQ(back.pieces[1].original_a1, 45.0);
    EXPECT_EQ(back.pieces[1].rotated_ox, 1);
    EXPECT_EQ(back.pieces[1].start_x.to_text('.'), "1504 1/2");
    EXPECT_EQ(back.trim.left.to_text('.'), "5");

    // The older layout has trims directly under the bar. Sides not given read as 0, and the number
    // of pieces comes from the piece elements, 1 here, not from the stored 4.
    pugi::xml_document old;
    ASSERT_TRUE(
        old.load_string("<bar><trim_left>5</trim_left><trim_right>3</trim_right><num_pieces>4</num_pieces>"
                        "<pieces><piece/></pieces></bar>"));
    t_result_bar read;
    read.read_xml(old.child("bar"));
    EXPECT_EQ(read.trim.left.to_text('.'), "5");
    EXPECT_EQ(read.trim.right.to_text('.'), "3");
    EXPECT_EQ(read.trim.top.to_text('.'), "0");
    EXPECT_EQ(read.quantity, 0);
    ASSERT_EQ(read.num_pieces(), 1);
    EXPECT_DOUBLE_EQ(read.pieces[0].a2, 90.0);
    EXPECT_EQ(read.pieces[0].color, 0xffffff);
}

TEST(ResultBar, GroupsRunsOfEqualPieces)
{
    // Only neighbours are joined, and case is ignored: "A" and "a" form a group of 2, then "B"
    // ends the run, so the last "A" starts a third group although it equals the first.
    std::vector<t_bar_piece> pieces = {bar_piece(100, "A"), bar_piece(100, "a"), bar_piece(200, "B"),
                                       bar_piece(100, "A")};
    const std::vector<t_bar_piece_group> groups = group_bar_pieces(pieces);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].count, 2);
    EXPECT_EQ(groups[1].count, 1);
    EXPECT_EQ(groups[1].label.str(), "B");
    EXPECT_EQ(groups[2].count, 1);
    EXPECT_TRUE(group_bar_pieces({}).empty());

    t_result_bar bar = sample_bar();
    // Clearing drops the pieces and the label but keeps the material.
    bar.clear();
    EXPECT_EQ(bar.num_pieces(), 0);
    EXPECT_EQ(bar.label.str(), "");
    EXPECT_EQ(bar.material.str(), "Steel");
}
