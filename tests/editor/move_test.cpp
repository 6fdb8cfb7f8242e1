// Moving a piece as a transaction.

#include "editor_fixtures.h"

#include <gtest/gtest.h>

namespace
{
// Two pieces inserted into an empty 1000 x 500 sheet:
//   0..200 x 0..100 (id 10) and 0..200 x 104..204 (id 11).
void two_pieces(t_layout_editor& e)
{
    sheet_fixture s;
    s.wastes = {{0, 0, 1000, 500}};
    load(e, s);
    int32_t rect, first_rect, second_rect, first_cut, second_cut;
    uint8_t done = 0;
    // The corners asked for are off the free rectangle's own: 10..210 x 10..110 is a 200 x 100
    // piece and ends up at 0,0. The second, asked for at y 120, ends up at y 104, which leaves 4
    // between the pieces.
    e.insert_piece(10, 10, 210, 110, 0, 1, 10, rect, first_rect, second_rect, first_cut, second_cut, done);
    ASSERT_EQ(done, 1);
    e.insert_piece(10, 120, 210, 220, 0, 1, 11, rect, first_rect, second_rect, first_cut, second_cut, done);
    ASSERT_EQ(done, 1);
    ASSERT_EQ(pieces_of(e), (std::vector<box>{{0, 0, 200, 100}, {0, 104, 200, 204}}));
}
} // namespace

TEST(move_piece, moved_and_turned_into_the_other_free_area)
{
    t_layout_editor e;
    two_pieces(e);
    callback_counter counter(e);
    uint8_t done = 0;
    // The box is 100 x 200, piece 0 turned. The moved piece goes to the end of the list, so id 11
    // slides to index 0 and id 10 is looked for at 1.
    e.move_piece(0, 900, 300, 1000, 500, 1, 0, done);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(e.get_piece_count(), 2);
    EXPECT_EQ(pieces_of(e)[0], (box{0, 104, 200, 204}));
    EXPECT_EQ(e.get_layout()->pieces[0].id, 11);
    const t_layout_piece& moved = e.get_layout()->pieces[1];
    EXPECT_EQ(moved.id, 10);
    EXPECT_EQ(moved.rotated, 1);
    EXPECT_EQ(moved.demand_index, 1);
    EXPECT_EQ(moved.length, 100);
    EXPECT_EQ(moved.width, 200);
    // A move counts as one edit, so the callbacks are heard once, as after a plain removal.
    EXPECT_EQ(counter.calls(), "ch");
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}

TEST(move_piece, onto_its_own_old_place)
{
    t_layout_editor e;
    two_pieces(e);
    uint8_t done = 0;
    // 5..205 x 2..102 overlaps the piece's present place, so it fits only if the piece gives that
    // place up first.
    e.move_piece(0, 5, 2, 205, 102, 0, 0, done);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pieces_of(e)[1], (box{0, 0, 200, 100}));
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}

TEST(move_piece, refused_moves_restore_record_for_record)
{
    struct refusal
    {
        const char* name;
        int32_t index;
        box corners;
    };
    // The first box is 600 high on a sheet of 500, the second starts at x 5000 on one of 1000. The
    // two bad indexes come with a 100 x 100 box that would fit, so the index alone refuses them.
    const refusal cases[] = {
        {"does_not_fit", 0, {900, 300, 1000, 900}},
        {"outside_every_free_rectangle", 1, {5000, 300, 5100, 400}},
        {"index_equal_to_the_count", 2, {900, 300, 1000, 400}},
        {"negative_index", -1, {900, 300, 1000, 400}},
    };
    for (const refusal& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_layout_editor e;
        two_pieces(e);
        const t_sheet_layout before = *e.get_layout();
        callback_counter counter(e);
        // Starts at 1 so that a refusal has to write the 0.
        uint8_t done = 1;
        e.move_piece(c.index, c.corners.x1, c.corners.y1, c.corners.x2, c.corners.y2, 1, 0, done);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(same_layout(before, *e.get_layout()));
        EXPECT_EQ(counter.calls(), "");
        EXPECT_TRUE(e.notify_changes);
    }
}

TEST(move_piece, refused_move_keeps_cuts_the_pruning_would_take)
{
    // A loaded sheet may hold a cut between two free rectangles: a refused
    // move gives it back as it was, unpruned.
    t_layout_editor e;
    sheet_fixture s;
    s.pieces = {{0, 0, 200, 500}};
    s.cuts = {{200, 0, 200, 500, 4}, {204, 250, 1000, 250, 4}};
    s.wastes = {{204, 0, 1000, 250}, {204, 254, 1000, 500}};
    load(e, s);
    const t_sheet_layout before = *e.get_layout();
    uint8_t done = 1;
    // The box is 1100 long and the sheet ends at x 1000, so it cannot fit even with the piece
    // lifted out.
    e.move_piece(0, 300, 10, 1400, 60, 0, 0, done);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(same_layout(before, *e.get_layout()));
    EXPECT_EQ(cuts_of(e), s.cuts);
}

TEST(move_piece, without_layout_notifies_again_afterwards)
{
    t_layout_editor e;
    uint8_t done = 1;
    e.move_piece(0, 0, 0, 10, 10, 0, 0, done);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(e.notify_changes);
    sheet_fixture s;
    s.wastes = {{0, 0, 1000, 500}};
    load(e, s);
    callback_counter counter(e);
    // No cut was loaded, so the index names none; the call is made for its callbacks, which show
    // that the refused move left them on.
    e.remove_cut(0);
    EXPECT_EQ(counter.calls(), "ch");
}
