// Removing a placed piece, and the fit test's corners, cut limit and modes.

#include "editor_fixtures.h"

#include <gtest/gtest.h>

TEST(piece_removal, only_piece_of_a_sheet_cut_once_frees_the_whole_sheet)
{
    t_layout_editor e;
    sheet_fixture s;
    s.pieces = {{0, 0, 1000, 200}};
    s.cuts = {{0, 200, 1000, 200, 4}};
    s.wastes = {{0, 204, 1000, 500}};
    load(e, s);
    callback_counter counter(e);
    e.remove_piece(0);
    EXPECT_EQ(e.get_piece_count(), 0);
    EXPECT_EQ(e.get_cut_count(), 0);
    EXPECT_EQ(wastes_of(e), (std::vector<box>{{0, 0, 1000, 500}}));
    EXPECT_EQ(e.get_layout()->covered_area_by_parts_full, 0);
    EXPECT_EQ(e.get_layout()->area_max1, 1000.0 * 500);
    EXPECT_EQ(counter.calls(), "ch");
}

TEST(piece_removal, cut_shared_with_another_piece_stays)
{
    t_layout_editor e;
    sheet_fixture s;
    s.pieces = {{0, 0, 1000, 200}, {0, 204, 1000, 500}};
    s.cuts = {{0, 200, 1000, 200, 4}};
    load(e, s);
    e.remove_piece(0);
    EXPECT_EQ(cuts_of(e), s.cuts);
    EXPECT_EQ(wastes_of(e), (std::vector<box>{{0, 0, 1000, 200}}));
    EXPECT_EQ(pieces_of(e), (std::vector<box>{{0, 204, 1000, 500}}));
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}

TEST(piece_removal, later_pieces_move_up_with_their_index)
{
    t_layout_editor e;
    sheet_fixture s;
    s.pieces = {{0, 0, 300, 500}, {304, 0, 600, 500}, {604, 0, 1000, 500}};
    s.cuts = {{300, 0, 300, 500, 4}, {600, 0, 600, 500, 4}};
    load(e, s);
    e.remove_piece(0);
    ASSERT_EQ(e.get_piece_count(), 2);
    EXPECT_EQ(e.get_layout()->pieces[0].demand_index, 0);
    EXPECT_EQ(e.get_layout()->pieces[1].demand_index, 1);
    EXPECT_EQ(e.get_layout()->pieces[0].id, 101);
    EXPECT_EQ(e.get_layout()->pieces[1].id, 102);
    // The first cut held only the removed piece on one side: it stays, since
    // the second piece still touches it.
    EXPECT_EQ(e.get_cut_count(), 2);

    // A bad index changes nothing but still notifies.
    const t_sheet_layout before = *e.get_layout();
    callback_counter counter(e);
    e.remove_piece(2);
    e.remove_piece(-1);
    EXPECT_TRUE(same_layout(before, *e.get_layout()));
    EXPECT_EQ(counter.calls(), "chch");
}

TEST(fit_test, corners_limit_and_modes)
{
    struct fit_case
    {
        const char* name;
        box free;
        box corners;
        int mode;
        bool fits;
    };
    const fit_case cases[] = {
        // The search corner is (100, 100) and the piece 400 x 300.
        {"corners_reversed_on_both_axes", {0, 0, 450, 350}, {500, 400, 100, 100}, 0, true},
        // The search corner is (100, 400) and the piece 400 x 300.
        {"corners_reversed_on_one_axis", {0, 380, 1000, 1000}, {100, 400, 500, 100}, 0, true},
        {"corner_outside", {0, 0, 1000, 350}, {100, 400, 500, 100}, 0, false},
        {"mode_1", {0, 0, 1000, 1000}, {100, 100, 200, 200}, 1, false},
    };
    for (const fit_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_layout_editor e;
        sheet_fixture s;
        s.width = 1000;
        s.wastes = {c.free};
        load(e, s);
        e.set_mode(c.mode);
        bool fits = !c.fits;
        e.can_insert_piece(c.corners.x1, c.corners.y1, c.corners.x2, c.corners.y2, 0, fits);
        EXPECT_EQ(fits, c.fits);
    }

    // The unset cut limit becomes the longer sheet side, also on a refusal.
    t_layout_editor e;
    sheet_fixture s;
    s.length = 2800;
    s.width = 2070;
    s.wastes = {{0, 0, 100, 100}};
    load(e, s);
    bool fits = true;
    e.can_insert_piece(10, 10, 500, 500, 0, fits);
    EXPECT_FALSE(fits);
    int32_t limit = 0;
    e.get_maximal_cut_length(limit);
    EXPECT_EQ(limit, 2800);

    // Not ready: answers no without looking.
    e.ready = false;
    fits = true;
    e.can_insert_piece(10, 10, 20, 20, 0, fits);
    EXPECT_FALSE(fits);
}

TEST(piece_removal, kerf_past_the_sheet_edge_is_not_freed)
{
    // The piece left less than a kerf to the right edge, so the kerf of its
    // cut reaches past the sheet; its free place ends at the edge.
    t_layout_editor e;
    sheet_fixture s;
    s.pieces = {{0, 0, 998, 500}};
    s.cuts = {{998, 0, 998, 500, 4}};
    load(e, s);
    e.remove_piece(0);
    EXPECT_EQ(wastes_of(e), (std::vector<box>{{0, 0, 1000, 500}}));
    EXPECT_EQ(e.get_cut_count(), 0);
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}
