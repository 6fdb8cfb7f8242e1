// Changing a cut's direction at the junction nearest the pointer.

#include "editor_fixtures.h"

#include <gtest/gtest.h>

namespace
{
//  +--------V1-----------+   A: y = 500 across; V1 above and V2 below it at
//  |  p0    |     p1     |   x = 300, kerf 4. Each quarter holds a piece.
//  +========A============+
//  |  p2    |     p3     |
//  +--------V2-----------+
sheet_fixture crossing()
{
    sheet_fixture s;
    s.width = 1000;
    s.cuts = {{0, 500, 1000, 500, 4}, {300, 0, 300, 500, 4}, {300, 504, 300, 1000, 4}};
    s.pieces = {{0, 0, 300, 500}, {304, 0, 1000, 500}, {0, 504, 300, 1000}, {304, 504, 1000, 1000}};
    return s;
}

// The same without the lower cut and pieces: free space under A.
sheet_fixture half_crossing()
{
    sheet_fixture s = crossing();
    s.cuts.pop_back();
    s.pieces.resize(2);
    s.wastes = {{0, 504, 1000, 1000}};
    return s;
}
} // namespace

TEST(cut_direction, junction_swapped)
{
    t_layout_editor e;
    load(e, crossing());
    bool possible = false;
    e.can_change_cut_direction(0, 310, 490, possible);
    EXPECT_TRUE(possible);
    callback_counter counter(e);
    bool done = false;
    e.change_cut_direction(0, 310, 490, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(cuts_of(e),
              (std::vector<line>{{0, 500, 300, 500, 4}, {300, 0, 300, 1000, 4}, {304, 500, 1000, 500, 4}}));
    EXPECT_EQ(counter.calls(), "ch");
    EXPECT_TRUE(e.notify_changes);
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}

TEST(cut_direction, missing_partner_made_through_the_free_rectangle)
{
    t_layout_editor e;
    load(e, half_crossing());
    bool possible = false;
    e.can_change_cut_direction(0, 300, 500, possible);
    EXPECT_TRUE(possible);
    bool done = false;
    e.change_cut_direction(0, 300, 500, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(cuts_of(e),
              (std::vector<line>{{0, 500, 300, 500, 4}, {300, 0, 300, 1000, 4}, {304, 500, 1000, 500, 4}}));
    EXPECT_EQ(wastes_of(e), (std::vector<box>{{0, 504, 300, 1000}, {304, 504, 1000, 1000}}));
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}

TEST(cut_direction, refusals_change_nothing)
{
    struct refusal
    {
        const char* name;
        sheet_fixture sheet;
        int mode;
        int32_t cut;
        int32_t x;
        int32_t y;
    };
    sheet_fixture thick = half_crossing();
    thick.cuts[1].thickness = 6; // the new partner would be thicker than the kerf
    sheet_fixture unbreakable = half_crossing();
    unbreakable.break_length = 301; // 300 left of the new cut cannot be broken off
    const refusal cases[] = {
        {"mode_1", crossing(), 1, 0, 300, 500},
        {"mode_2", crossing(), 2, 0, 300, 500},
        {"bad_index", crossing(), 0, 3, 300, 500},
        {"partner_thicker_than_the_kerf", thick, 0, 0, 300, 500},
        {"strip_below_the_break", unbreakable, 0, 0, 300, 500},
        // No perpendicular cut meets the cut along x = 300's own line.
        {"no_junction_on_a_perpendicular_cut", crossing(), 0, 1, 300, 200},
    };
    for (const refusal& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_layout_editor e;
        load(e, c.sheet);
        e.set_mode(c.mode);
        const t_sheet_layout before = *e.get_layout();
        bool possible = true;
        e.can_change_cut_direction(c.cut, c.x, c.y, possible);
        EXPECT_FALSE(possible);
        bool done = true;
        e.change_cut_direction(c.cut, c.x, c.y, done);
        EXPECT_FALSE(done);
        EXPECT_TRUE(same_layout(before, *e.get_layout()));
    }
}

TEST(cut_direction, nearest_junction_and_the_reach_of_the_cut)
{
    // Two junctions on A at x = 300 and x = 600.
    sheet_fixture s;
    s.width = 1000;
    s.cuts = {{0, 500, 1000, 500, 4},
              {300, 0, 300, 500, 4},
              {300, 504, 300, 1000, 4},
              {600, 0, 600, 500, 4},
              {600, 504, 600, 1000, 4}};
    s.pieces = {{0, 0, 300, 500},    {304, 0, 600, 500},    {604, 0, 1000, 500},
                {0, 504, 300, 1000}, {304, 504, 600, 1000}, {604, 504, 1000, 1000}};
    const struct
    {
        int32_t x;
        bool done;
        int32_t through;
    } cases[] = {{580, true, 600}, {320, true, 300}, {450, true, 300}, {2500, false, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        t_layout_editor e;
        load(e, s);
        bool done = !c.done;
        e.change_cut_direction(0, c.x, 500, done);
        EXPECT_EQ(done, c.done);
        bool through = false;
        for (const line& cut : cuts_of(e))
            through |= cut.x1 == c.through && cut.y1 == 0 && cut.y2 == 1000;
        EXPECT_EQ(through, c.done);
    }

    // Every junction along A.
    t_layout_editor e;
    load(e, s);
    bool found = false;
    e.has_flippable_junction(0, found);
    EXPECT_TRUE(found);
    bool done = false;
    e.flip_all_junctions(0, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(cuts_of(e), (std::vector<line>{{0, 500, 300, 500, 4},
                                             {300, 0, 300, 1000, 4},
                                             {304, 500, 600, 500, 4},
                                             {600, 0, 600, 1000, 4},
                                             {604, 500, 1000, 500, 4}}));
    // The parts of A meet nothing from both sides any more; the through cuts
    // now have junctions that would flip back.
    for (int32_t i = 0; i < e.get_cut_count(); i++)
    {
        e.has_flippable_junction(i, found);
        EXPECT_EQ(found, i % 2 == 1);
    }
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}

TEST(cut_direction, flipping_ends_on_duplicated_records)
{
    // The junction's two cuts recorded twice: the walk over the parts of A
    // still ends, with one swap made.
    sheet_fixture s = crossing();
    s.cuts.push_back(s.cuts[1]);
    s.cuts.push_back(s.cuts[2]);
    t_layout_editor e;
    load(e, s);
    bool done = false;
    e.flip_all_junctions(0, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(cuts_of(e)[1], (line{300, 0, 300, 1000, 4}));
}

TEST(cut_direction, a_junction_inside_a_nested_region_is_not_swapped)
{
    //  +--------+-----p2-----------+   A: x = 400 from top to bottom. On its
    //  |   p0   A=====(y=100)======|   right, y = 100 runs first and x = 800
    //  |        A          |       |   below it; the free space left of
    //  +==y=300=A    free  x  p3   |   x = 800 holds no partner for the cut
    //  |  free  A          |       |   y = 300 left of A. Run through there,
    //  |        A          |       |   y = 300 would end on x = 800, which
    //  +--------+----------+-------+   does not span A's region: a pinwheel.
    sheet_fixture s;
    s.cuts = {
        {400, 0, 400, 500, 4}, {0, 300, 400, 300, 4}, {404, 100, 1000, 100, 4}, {800, 104, 800, 500, 4}};
    s.pieces = {{0, 0, 400, 300}, {404, 0, 1000, 100}, {804, 104, 1000, 500}};
    s.wastes = {{0, 304, 400, 500}, {404, 104, 800, 500}};
    t_layout_editor e;
    load(e, s);
    bool done = false;
    e.change_cut_direction(0, 400, 300, done);
    EXPECT_EQ(cuts_of(e), s.cuts);
    EXPECT_EQ(wastes_of(e), s.wastes);
    // Whatever fills the free space, the pieces still come apart.
    for (const box& w : wastes_of(e))
    {
        int32_t rect, first_rect, second_rect, first_cut, second_cut;
        uint8_t inserted = 0;
        e.insert_piece(w.x1, w.y1, w.x2, w.y2, 0, 1, 7, rect, first_rect, second_rect, first_cut, second_cut,
                       inserted);
        EXPECT_EQ(inserted, 1) << w;
    }
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}
