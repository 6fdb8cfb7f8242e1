// Piece insertion in normal mode and in staged mode: corner, cuts, free
// rectangles and trim strips, and the refusals that leave the layout as it was.

#include "editor_fixtures.h"

#include <gtest/gtest.h>

namespace
{
// One insertion into a fresh sheet with a single free rectangle, and the complete state expected
// afterwards.
struct insertion_case
{
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    sheet_fixture sheet;
    box piece;         // corners as the caller passes them, the pointed one first
    uint8_t direction; // ignored in staged mode
    uint8_t first_direction_multi_stages;
    // 0 is normal mode and 2 is staged mode; mode 1 takes no piece.
    int mode;
    // Expected both from the query and from the insertion, which must agree.
    bool done;
    box placed; // where the piece ends up
    // These sheets start without cuts, so this is the whole cut list, in the order the editor
    // appends it.
    std::vector<line> new_cuts;
    std::vector<box> wastes_after;
};

// One free rectangle covers the whole 1000 by 500 sheet, with the fixture's default kerf of 4 and
// no trims.
sheet_fixture empty_sheet()
{
    sheet_fixture s;
    s.wastes = {{0, 0, 1000, 500}};
    return s;
}

// The four trims differ, so a mixed-up side shows as a wrong coordinate. They leave x from 40 to
// 940 and y from 30 to 450 for pieces, while the free rectangle still covers the trims.
sheet_fixture trimmed_sheet()
{
    sheet_fixture s = empty_sheet();
    s.trim_top = 30;
    s.trim_left = 40;
    s.trim_bottom = 50;
    s.trim_right = 60;
    s.break_width = 10;
    s.break_length = 20;
    return s;
}

// With kerf 4 and break width 10 the rest beside a piece has three outcomes. Up to 4 it is cut
// away and leaves no rectangle, above 4 and up to 14 it is not cut at all, and from 15 on it is
// cut and kept: a rest of 15 leaves 11 after the kerf.
sheet_fixture rest_sheet()
{
    sheet_fixture s = empty_sheet();
    s.break_width = 10;
    return s;
}

// A cut's coordinate is the top or left edge of its kerf. A piece ending at y = 50 is cut at 50
// and the space below starts at 54, while a piece starting at x = 900 is cut at 896. The first cut
// crosses the whole free rectangle and the second runs only along the piece's side of it.
std::vector<insertion_case> insertion_cases()
{
    // With trims, the strips beside the piece are cut too: a left trim of 40 puts the cut at 36
    // and leaves 0 to 36 free. In normal mode these cuts come last. In staged mode the strip of
    // the first direction is cut off first across the whole sheet, so with rows the later vertical
    // cuts start at y = 30 instead of 0.
    return {
        {"top_left_first_cut_horizontal",
         empty_sheet(),
         {10, 10, 110, 60},
         1,
         0,
         0,
         true,
         {0, 0, 100, 50},
         {{0, 50, 1000, 50, 4}, {100, 0, 100, 50, 4}},
         {{0, 54, 1000, 500}, {104, 0, 1000, 50}}},
        {"bottom_right_first_cut_vertical",
         empty_sheet(),
         {900, 400, 1000, 450},
         2,
         0,
         0,
         true,
         {900, 450, 1000, 500},
         {{896, 0, 896, 500, 4}, {900, 446, 1000, 446, 4}},
         {{0, 0, 896, 500}, {900, 0, 1000, 446}}},
        // The middle of the rectangle selects the right and bottom sides.
        {"middle_goes_bottom_right",
         empty_sheet(),
         {500, 250, 600, 300},
         2,
         0,
         0,
         true,
         {900, 450, 1000, 500},
         {{896, 0, 896, 500, 4}, {900, 446, 1000, 446, 4}},
         {{0, 0, 896, 500}, {900, 0, 1000, 446}}},
        {"trims_cut_off_beside_the_piece",
         trimmed_sheet(),
         {100, 100, 200, 150},
         1,
         0,
         0,
         true,
         {40, 30, 140, 80},
         {{0, 80, 1000, 80, 4}, {140, 0, 140, 80, 4}, {36, 0, 36, 80, 4}, {40, 26, 140, 26, 4}},
         {{0, 84, 1000, 500}, {144, 0, 1000, 80}, {0, 0, 36, 80}, {40, 0, 140, 26}}},
        {"filling_the_rectangle", empty_sheet(), {0, 0, 1000, 500}, 0, 0, 0, true, {0, 0, 1000, 500}, {}, {}},
        // Rest 14 beside the piece: too narrow to break off, too wide for the kerf.
        {"rest_of_kerf_and_break_not_cut",
         rest_sheet(),
         {0, 0, 986, 500},
         2,
         0,
         0,
         true,
         {0, 0, 986, 500},
         {},
         {}},
        {"rest_above_kerf_and_break_cut",
         rest_sheet(),
         {0, 0, 985, 500},
         2,
         0,
         0,
         true,
         {0, 0, 985, 500},
         {{985, 0, 985, 500, 4}},
         {{989, 0, 1000, 500}}},
        {"rest_within_kerf_cut_without_rectangle",
         rest_sheet(),
         {0, 0, 996, 500},
         2,
         0,
         0,
         true,
         {0, 0, 996, 500},
         {{996, 0, 996, 500, 4}},
         {}},
        {"mode_1_refuses", empty_sheet(), {10, 10, 110, 60}, 1, 0, 1, false, {}, {}, {{0, 0, 1000, 500}}},
        {"staged_rows_cut_off_top_trim_first",
         trimmed_sheet(),
         {100, 100, 200, 150},
         0,
         0,
         2,
         true,
         {40, 30, 140, 80},
         {{0, 26, 1000, 26, 4}, {0, 80, 1000, 80, 4}, {140, 30, 140, 80, 4}, {36, 30, 36, 80, 4}},
         {{0, 0, 1000, 26}, {0, 84, 1000, 500}, {144, 30, 1000, 80}, {0, 30, 36, 80}}},
        {"staged_columns_cut_off_left_trim_first",
         trimmed_sheet(),
         {100, 100, 200, 150},
         0,
         1,
         2,
         true,
         {40, 30, 140, 80},
         {{36, 0, 36, 500, 4}, {140, 0, 140, 500, 4}, {40, 80, 140, 80, 4}, {40, 26, 140, 26, 4}},
         {{0, 0, 36, 500}, {144, 0, 1000, 500}, {40, 84, 140, 500}, {40, 0, 140, 26}}},
        // Filling the column between both offsets: both side strips go across
        // the whole height.
        {"staged_both_side_strips",
         trimmed_sheet(),
         {100, 100, 1000 - 40 - 60 + 100, 150},
         0,
         1,
         2,
         true,
         {40, 30, 940, 80},
         {{36, 0, 36, 500, 4}, {940, 0, 940, 500, 4}, {40, 80, 940, 80, 4}, {40, 26, 940, 26, 4}},
         {{0, 0, 36, 500}, {944, 0, 1000, 500}, {40, 84, 940, 500}, {40, 0, 940, 26}}},
    };
}

// Only carries the parameter. The parameterised tests register under the prefix "cases/", so the
// plain tests below can use the same suite name.
class insertion : public ::testing::TestWithParam<insertion_case>
{
};
} // namespace

// Asks first whether the piece fits, then inserts it with the same corners and direction, and
// checks that both answers match the table before comparing the layout.
TEST_P(insertion, places_piece_cuts_and_free_rectangles)
{
    const insertion_case& c = GetParam();
    t_layout_editor e;
    load(e, c.sheet);
    e.set_mode(c.mode);
    e.set_first_direction_multi_stages(c.first_direction_multi_stages);
    // Starts as the opposite of the expected answer, so a query that leaves it unwritten fails.
    bool fits = !c.done;
    e.can_insert_piece(c.piece.x1, c.piece.y1, c.piece.x2, c.piece.y2, c.direction, fits);
    EXPECT_EQ(fits, c.done);
    const t_sheet_layout before = *e.get_layout();
    // Installed after loading and the query, so the log holds the insertion's calls only.
    callback_counter counter(e);
    int32_t rect, first_rect, second_rect, first_cut, second_cut;
    // Neither 0 nor 1, so an output left unwritten fails for accepted and refused pieces alike.
    uint8_t done = 9;
    e.insert_piece(c.piece.x1, c.piece.y1, c.piece.x2, c.piece.y2, 1, c.direction, 555, rect, first_rect,
                   second_rect, first_cut, second_cut, done);
    EXPECT_EQ(done, c.done ? 1 : 0);
    // Both callbacks run once, in this order, for a refused piece too.
    EXPECT_EQ(counter.calls(), "ch");
    if (!c.done)
    {
        EXPECT_TRUE(same_layout(before, *e.get_layout()));
        // A refusal sets each of the five indexes to -1, which adds up to -5.
        EXPECT_EQ(rect + first_rect + second_rect + first_cut + second_cut, -5);
        return;
    }
    // Fatal on failure, because the next lines read the first piece.
    ASSERT_EQ(e.get_piece_count(), 1);
    EXPECT_EQ(pieces_of(e)[0], c.placed);
    EXPECT_EQ(e.get_layout()->pieces[0].id, 555);
    EXPECT_EQ(e.get_layout()->pieces[0].rotated, 1);
    EXPECT_EQ(cuts_of(e), c.new_cuts);
    EXPECT_EQ(wastes_of(e), c.wastes_after);
    // The index refers to the list before the insertion: when the piece fills the rectangle the
    // list ends up empty, yet this is still 0.
    EXPECT_EQ(rect, 0);
    EXPECT_TRUE(layout_faults(e).empty()) << ::testing::PrintToString(layout_faults(e));
}

INSTANTIATE_TEST_SUITE_P(cases, insertion, ::testing::ValuesIn(insertion_cases()),
                         [](const ::testing::TestParamInfo<insertion_case>& info)
                         { return info.param.name; });

// Starts from a sheet that already holds a piece and a cut, so the returned indexes differ from
// those on an empty sheet.
TEST(insertion, out_indexes_and_the_piece_appended)
{
    t_layout_editor e;
    sheet_fixture s = empty_sheet();
    s.pieces = {{0, 0, 200, 500}};
    s.cuts = {{200, 0, 200, 500, 4}};
    s.wastes = {{204, 0, 1000, 500}};
    load(e, s);
    int32_t rect, first_rect, second_rect, first_cut, second_cut;
    uint8_t done = 0;
    e.insert_piece(210, 10, 310, 60, 0, 1, 7, rect, first_rect, second_rect, first_cut, second_cut, done);
    ASSERT_EQ(done, 1);
    EXPECT_EQ(rect, 0);
    // Cut 0 was loaded, so the new cuts are appended as 1 and 2.
    EXPECT_EQ(first_cut, 1);
    EXPECT_EQ(second_cut, 2);
    // The first new rectangle takes the place of the one that was filled, and the second is
    // appended after it.
    EXPECT_EQ(first_rect, 0);
    EXPECT_EQ(second_rect, 1);
    // The index field must equal the piece's position in the array, which the fault check relies
    // on as well.
    EXPECT_EQ(e.get_layout()->pieces[1].demand_index, 1);
    EXPECT_EQ(e.get_waste_count(), 2);
    double area = 0;
    e.get_covered_area(area);
    // The loaded piece counts too: 100000 plus 5000 gives 105000.
    EXPECT_EQ(area, 200.0 * 500 + 100 * 50);
}

// Each row breaks one condition, and both the query and the insertion must refuse it without
// touching the layout.
TEST(insertion, refusals_leave_the_layout_unchanged)
{
    struct refusal
    {
        const char* name;
        sheet_fixture sheet;
        box piece;
        uint8_t direction;
        // The first row's 600 is shorter than the 1000 that its first, horizontal cut would need.
        int32_t maximal_cut_length;
    };
    sheet_fixture top_trim = empty_sheet();
    top_trim.trim_top = 30;
    sheet_fixture left_trim = empty_sheet();
    left_trim.trim_left = 30;
    sheet_fixture four_trims = trimmed_sheet();
    sheet_fixture inner = empty_sheet();
    inner.trim_top = 30;
    // The free rectangle starts at (100, 100), so the pointed corner (10, 10) lies in none.
    inner.wastes = {{100, 100, 600, 300}};
    // The trim rows fail by small amounts. A length of 990 behind a left trim of 30 would end at
    // 1020 on a sheet of 1000, and 902 exceeds by 2 the 900 left between both side trims; the
    // staged table above accepts exactly 900.
    const refusal cases[] = {
        {"cut_longer_than_the_limit", empty_sheet(), {10, 10, 110, 60}, 1, 600},
        {"point_outside_every_rectangle", inner, {10, 10, 110, 60}, 0, 0},
        {"too_large", empty_sheet(), {10, 10, 1110, 60}, 0, 0},
        {"bad_direction", empty_sheet(), {10, 10, 110, 60}, 3, 0},
        {"no_size", empty_sheet(), {10, 10, 10, 60}, 0, 0},
        // The whole width of the sheet: it would lie across the top trim.
        {"full_width_under_top_trim", top_trim, {10, 10, 110, 510}, 0, 0},
        // 490 wide in a free height of 500 under a top trim of 30: it would end at y = 520.
        {"width_490_under_top_trim", top_trim, {10, 10, 110, 500}, 0, 0},
        {"across_left_trim", left_trim, {10, 10, 1000, 60}, 0, 0},
        {"into_the_right_offset", four_trims, {100, 100, 100 + 1000 - 40 - 60 + 2, 150}, 0, 0},
    };
    for (const refusal& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new editor for each row keeps one row's limit and layout out of the next.
        t_layout_editor e;
        load(e, c.sheet);
        e.set_maximal_cut_length(c.maximal_cut_length);
        // Starts as true, and the done flag below as 1, so that an output left unwritten fails.
        bool fits = true;
        e.can_insert_piece(c.piece.x1, c.piece.y1, c.piece.x2, c.piece.y2, c.direction, fits);
        EXPECT_FALSE(fits);
        const t_sheet_layout before = *e.get_layout();
        int32_t rect, first_rect, second_rect, first_cut, second_cut;
        uint8_t done = 1;
        e.insert_piece(c.piece.x1, c.piece.y1, c.piece.x2, c.piece.y2, 0, c.direction, 1, rect, first_rect,
                       second_rect, first_cut, second_cut, done);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(same_layout(before, *e.get_layout()));
    }
}

TEST(insertion, first_rectangle_in_array_order_that_takes_the_piece)
{
    // Without kerf both rectangles hold the corner (500, 100) on their common
    // edge; the first takes a short piece, only the second a long one.
    sheet_fixture s = empty_sheet();
    // The default kerf of 4 would separate the rectangles; at 0 they share the edge x = 500.
    s.kerf = 0;
    s.pieces = {{0, 0, 300, 500}};
    s.cuts = {{300, 0, 300, 500, 0}, {500, 0, 500, 500, 0}};
    s.wastes = {{300, 0, 500, 500}, {500, 0, 1000, 500}};
    // The first rectangle runs from x = 300 to 500, so it has room for a length of 100 but not for
    // 300. The second is 500 long and takes either, so index 0 for the short piece shows that
    // array order decides.
    for (const int32_t length : {100, 300})
    {
        t_layout_editor e;
        load(e, s);
        int32_t rect, first_rect, second_rect, first_cut, second_cut;
        uint8_t done = 0;
        e.insert_piece(500, 100, 500 + length, 150, 0, 1, 1, rect, first_rect, second_rect, first_cut,
                       second_cut, done);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(rect, length == 100 ? 0 : 1);
    }
}

TEST(insertion, staged_mode_takes_only_whole_strips)
{
    // Rows: a first-stage cut at y = 200 across the sheet; the free rectangle
    // under a piece in the first row does not span the row.
    t_layout_editor e;
    // The first row reaches from y = 0 to the cut at 200. Rectangle 0 starts at 104 and misses
    // part of that height, while rectangle 1 covers it fully. Rectangle 2 is the untouched space
    // below the row cut.
    sheet_fixture s = empty_sheet();
    s.pieces = {{0, 0, 300, 100}};
    s.cuts = {{0, 200, 1000, 200, 4}, {300, 0, 300, 200, 4}, {0, 100, 300, 100, 4}};
    s.wastes = {{0, 104, 300, 200}, {304, 0, 1000, 200}, {0, 204, 1000, 500}};
    load(e, s);
    e.set_mode(2);
    EXPECT_FALSE(e.is_first_stage_rectangle(e.get_layout()->wastes[0]));
    EXPECT_TRUE(e.is_first_stage_rectangle(e.get_layout()->wastes[1]));
    EXPECT_TRUE(e.is_first_stage_rectangle(e.get_layout()->wastes[2]));
    bool fits = true;
    // The same 100 by 50 piece is tried twice: here in the rectangle under the loaded piece, then
    // in the open space below the row cut.
    e.can_insert_piece(10, 110, 110, 160, 0, fits);
    EXPECT_FALSE(fits);
    e.can_insert_piece(400, 210, 500, 260, 0, fits);
    EXPECT_TRUE(fits);

    // Same-size strips: a 250-long piece in a 300-long column rectangle below
    // a piece goes in only with a tolerance of at least 50.
    t_layout_editor c;
    // Here the first-stage cut is vertical at x = 300, so the first column is 300 long and its
    // free rectangle starts below the piece and its kerf.
    sheet_fixture col = empty_sheet();
    col.pieces = {{0, 0, 300, 100}};
    col.cuts = {{300, 0, 300, 500, 4}, {0, 100, 300, 100, 4}};
    col.wastes = {{0, 104, 300, 500}, {304, 0, 1000, 500}};
    load(c, col);
    c.set_mode(2);
    c.set_first_direction_multi_stages(1);
    c.set_only_pieces_of_the_same_size_in_a_strip(1);
    // The column is 300 long and the piece 250, a difference of 50: a tolerance of 49 refuses it
    // and 50 accepts it.
    c.set_size_tolerance(49);
    c.can_insert_piece(10, 110, 260, 160, 0, fits);
    EXPECT_FALSE(fits);
    c.set_size_tolerance(50);
    c.can_insert_piece(10, 110, 260, 160, 0, fits);
    EXPECT_TRUE(fits);
    // Below the first piece, not at y = 0: the first cut runs horizontally.
    int32_t rect, first_rect, second_rect, first_cut, second_cut;
    uint8_t done = 0;
    c.insert_piece(10, 110, 260, 160, 0, 0, 1, rect, first_rect, second_rect, first_cut, second_cut, done);
    // Must hold before the next line, which uses the returned cut index to read the list.
    ASSERT_EQ(done, 1);
    // The piece starts at y = 104 and is 50 wide, so the cut lies at 154 and spans the column's
    // 300. The parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(cuts_of(c)[first_cut], (line{0, 154, 300, 154, 4}));
}

// A cut of 0 leaves neighbouring free rectangles sharing edges, so a
// rectangle's corner also lies on its neighbours' edges. Named, the
// rectangle alone takes the piece, or the piece is refused with nothing
// changed, even where a neighbour holding the corner would take it.
//
//   x 0      450    700    900    1150  1350       1650 1830
//  y 0 +------+-------------------------------------+----+
//      |      |            piece                    | W1 |
//  150 |      +------+------+------+----------------+----+
//      |      |      |      |      |                     |
//  450 +------+------+  W3  +------+         W5          |
//      |      |  W2  |      |  W4  |                     |
//  815 |      |      |      |      +-----+---------------+
//  900 +------+      |      |      |     |     W6        |
//  915 | W0   |      |      |      |     |               |
//      +------+------+------+------+-----+---------------+
TEST(insertion, a_named_free_rectangle_takes_the_piece_at_its_corner_or_nobody_does)
{
    sheet_fixture s;
    s.length = 1830;
    s.width = 915;
    s.kerf = 0;
    s.pieces = {{0, 0, 450, 450},     {0, 450, 450, 900},    {450, 0, 1650, 150},
                {450, 150, 700, 450}, {900, 150, 1150, 450}, {1150, 815, 1350, 915}};
    s.cuts = {{450, 0, 450, 915, 0},    {0, 450, 450, 450, 0},     {0, 900, 450, 900, 0},
              {450, 150, 1830, 150, 0}, {1650, 0, 1650, 150, 0},   {700, 150, 700, 915, 0},
              {450, 450, 700, 450, 0},  {900, 150, 900, 915, 0},   {1150, 150, 1150, 915, 0},
              {900, 450, 1150, 450, 0}, {1150, 815, 1830, 815, 0}, {1350, 815, 1350, 915, 0}};
    // The array order gives the W numbers of the drawing, so a case's rectangle index is its W
    // number.
    s.wastes = {{0, 900, 450, 915},    {1650, 0, 1830, 150},   {450, 450, 700, 915},  {700, 150, 900, 915},
                {900, 450, 1150, 915}, {1150, 150, 1830, 815}, {1350, 815, 1830, 915}};
    struct named_case
    {
        const char* name;
        // An index into the free rectangles. Valid values are 0 to 6, and the table also tries 7
        // and -1.
        int32_t rectangle;
        // The piece's top left corner. Accepted cases use the named rectangle's own corner, so
        // without kerf and trims the piece stays exactly there.
        int32_t x;
        int32_t y;
        int32_t length;
        int32_t width;
        bool done; // placed at (x, y) when done
    };
    // W6 is 480 long and refuses a length of 500, although W5, which also holds the corner, is 680
    // long. W4 is 250 by 465: that size fills it exactly, and 260 is refused. The corner (700,
    // 150) belongs to W3, so naming W4 with it is refused too.
    const named_case cases[] = {
        {"W3, apart from its neighbours' corners", 3, 700, 150, 150, 100, true},
        {"W4, whose corner lies on W3's right edge", 4, 900, 450, 150, 100, true},
        {"W4 filled whole", 4, 900, 450, 250, 465, true},
        {"W6, whose corner lies on W5's bottom edge", 6, 1350, 815, 150, 100, true},
        {"W0 filled whole", 0, 0, 900, 450, 15, true},
        {"W1", 1, 1650, 0, 180, 150, true},
        {"W2", 2, 450, 450, 150, 100, true},
        {"W5", 5, 1150, 150, 150, 100, true},
        {"W6 too short for a piece that W5 would take", 6, 1350, 815, 500, 50, false},
        {"W4 too narrow", 4, 900, 450, 260, 100, false},
        {"a corner outside the named rectangle", 4, 700, 150, 150, 100, false},
        {"no such rectangle", 7, 900, 450, 10, 10, false},
        {"a negative index", -1, 900, 450, 10, 10, false},
    };
    for (const named_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        t_layout_editor e;
        load(e, s);
        // The loaded sheet must be free of faults, or a fault found after the insertion could come
        // from the setup.
        ASSERT_TRUE(layout_faults(e).empty());
        const int32_t x2 = c.x + c.length, y2 = c.y + c.width;
        bool fits = !c.done;
        e.can_insert_piece_into(c.rectangle, c.x, c.y, x2, y2, 0, fits);
        EXPECT_EQ(fits, c.done);
        const t_sheet_layout before = *e.get_layout();
        int32_t first_rect, second_rect, first_cut, second_cut;
        uint8_t done = 0;
        e.insert_piece_into(c.rectangle, c.x, c.y, x2, y2, 0, 0, 1, first_rect, second_rect, first_cut,
                            second_cut, done);
        EXPECT_EQ(done, c.done ? 1 : 0);
        if (!c.done)
        {
            EXPECT_TRUE(same_layout(before, *e.get_layout()));
            // No piece was added, so the last one in the list would be a loaded piece.
            continue;
        }
        // A new piece is appended, so it is the last one.
        EXPECT_EQ(pieces_of(e).back(), (box{c.x, c.y, x2, y2}));
        // Comparing with an empty list, instead of asking whether it is empty, prints the faults
        // on failure.
        EXPECT_EQ(layout_faults(e), std::vector<std::string>{});
    }
}
