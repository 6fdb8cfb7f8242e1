// Removing a chosen cut, and the pruning of the cuts that separate nothing.

#include "editor_fixtures.h"

#include <gtest/gtest.h>

namespace
{
struct cut_removal_case
{
    const char* name;
    sheet_fixture sheet;
    int32_t cut;
    bool removable;
    std::vector<line> cuts_after;
    std::vector<box> wastes_after;
};

std::vector<cut_removal_case> cut_removal_cases()
{
    std::vector<cut_removal_case> cases;
    {
        // Free space on both sides over the cut's whole span: one rectangle
        // spans both and the kerf.
        cut_removal_case c{"free_on_both_sides", {}, 0, true, {}, {{0, 0, 1000, 500}}};
        c.sheet.cuts = {{0, 200, 1000, 200, 4}};
        c.sheet.wastes = {{0, 0, 1000, 200}, {0, 204, 1000, 500}};
        cases.push_back(c);
    }
    {
        // A piece on either side: the cut stays.
        cut_removal_case c{"pieces_on_both_sides", {}, 0, false, {{0, 200, 1000, 200, 4}}, {}};
        c.sheet.cuts = {{0, 200, 1000, 200, 4}};
        c.sheet.pieces = {{0, 0, 1000, 200}, {0, 204, 1000, 500}};
        cases.push_back(c);
    }
    {
        //  +-----+-----+   V ends on H from above; nothing touches a piece:
        //  |     V     |   H cannot go while V is there, but the pruning
        //  +=====H=====+   takes V first, then H.
        //  |           |
        //  +-----------+
        cut_removal_case c{"chain_pruned_innermost_first", {}, 1, false, {}, {{0, 0, 1000, 500}}};
        c.sheet.cuts = {{400, 0, 400, 200, 4}, {0, 200, 1000, 200, 4}};
        c.sheet.wastes = {{0, 0, 400, 200}, {404, 0, 1000, 200}, {0, 204, 1000, 500}};
        cases.push_back(c);
    }
    {
        // A qualifying rectangle on one side only: it takes the kerf.
        cut_removal_case c{"one_side_widened", {}, 1, true, {{500, 0, 500, 500, 4}}, {{0, 0, 500, 204}}};
        c.sheet.cuts = {{500, 0, 500, 500, 4}, {0, 200, 500, 200, 4}};
        c.sheet.pieces = {{504, 0, 1000, 500}, {0, 300, 500, 500}};
        c.sheet.wastes = {{0, 0, 500, 200}};
        cases.push_back(c);
    }
    {
        // Every cut touches a piece: nothing changes; a bad index removes nothing.
        cut_removal_case c{"all_cuts_hold_pieces", {}, 5, false, {{0, 200, 1000, 200, 4}},
                           {{0, 204, 600, 500}}};
        c.sheet.cuts = {{0, 200, 1000, 200, 4}};
        c.sheet.pieces = {{0, 0, 1000, 200}, {604, 204, 1000, 500}};
        c.sheet.wastes = {{0, 204, 600, 500}};
        cases.push_back(c);
    }
    {
        // Free space on both sides that does not join into one rectangle:
        // the cut stays, or the free rectangles would overlap.
        cut_removal_case c{"sides_that_do_not_join_keep_the_cut", {}, 0, false, {{0, 200, 1000, 200, 4}}, {}};
        c.sheet.cuts = {{0, 200, 1000, 200, 4}};
        c.sheet.wastes = {{0, 0, 1000, 200}, {0, 204, 500, 500}, {500, 204, 1000, 500}};
        c.wastes_after = c.sheet.wastes;
        cases.push_back(c);
    }
    return cases;
}

class cut_removal : public ::testing::TestWithParam<cut_removal_case>
{
};
} // namespace

TEST_P(cut_removal, joins_free_space_and_prunes)
{
    const cut_removal_case& c = GetParam();
    t_layout_editor e;
    load(e, c.sheet);
    bool removable = !c.removable;
    e.can_remove_cut(c.cut, removable);
    EXPECT_EQ(removable, c.removable);
    callback_counter counter(e);
    e.remove_cut(c.cut);
    EXPECT_EQ(cuts_of(e), c.cuts_after);
    EXPECT_EQ(wastes_of(e), c.wastes_after);
    // Notified also when nothing was removed.
    EXPECT_EQ(counter.calls(), "ch");
}

INSTANTIATE_TEST_SUITE_P(cases, cut_removal, ::testing::ValuesIn(cut_removal_cases()),
                         [](const ::testing::TestParamInfo<cut_removal_case>& info)
                         { return info.param.name; });

TEST(cut_editing, touch_tests)
{
    t_layout_editor e;
    sheet_fixture s;
    load(e, s);
    t_layout_cut h;
    h.top_x = 0;
    h.bottom_x = 500;
    h.top_y = h.bottom_y = 200;
    h.thickness = 4;
    t_layout_piece p;
    int side = -1;
    // Only a corner in common does not touch.
    p.top_x = 500, p.bottom_x = 800, p.top_y = 204, p.bottom_y = 400;
    EXPECT_FALSE(e.cut_touches_piece(h, p, side));
    p.top_x = 100, p.bottom_x = 800;
    EXPECT_TRUE(e.cut_touches_piece(h, p, side));
    EXPECT_EQ(side, 0);
    p.top_y = 0, p.bottom_y = 200;
    EXPECT_TRUE(e.cut_touches_piece(h, p, side));
    EXPECT_EQ(side, 2);
    t_layout_cut v;
    v.top_x = v.bottom_x = 300;
    v.top_y = 0;
    v.bottom_y = 200;
    v.thickness = 4;
    EXPECT_TRUE(e.cut_ends_on_cut(v, h));
    EXPECT_FALSE(e.cut_ends_on_cut(h, v));
    EXPECT_FALSE(e.cut_ends_on_cut(h, h));
}

TEST(cut_editing, pruning_ends_on_cuts_that_end_on_each_other)
{
    // Two records that each end on the other: neither can be ordered before
    // the other, so both stay, and the pruning returns.
    t_layout_editor e;
    sheet_fixture s;
    s.length = s.width = 100;
    s.kerf = 2;
    s.cuts = {{0, 10, 20, 10, 2}, {20, 0, 20, 10, 2}};
    load(e, s);
    ASSERT_TRUE(e.cut_ends_on_cut(e.get_layout()->cuts[0], e.get_layout()->cuts[1]));
    ASSERT_TRUE(e.cut_ends_on_cut(e.get_layout()->cuts[1], e.get_layout()->cuts[0]));
    e.recompute_cuts();
    e.remove_cut(0);
    EXPECT_EQ(cuts_of(e).size(), 2u);
}
