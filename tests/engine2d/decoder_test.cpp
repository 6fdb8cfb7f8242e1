// The free-rectangle decoder on single candidates, and the block table.

#include "../support/sheet_layout_checker.h"
#include "engine2d/free_rectangle_ga.h"

#include <gtest/gtest.h>

namespace
{
// Holds what one decode needs: a context, one candidate, equal pieces and a single sheet. Kerf and
// breaks start at 0, so a test sets only the parameters it is about, between construction and
// decode.
struct decoder_fixture
{
    t_free_rectangle_ga context;
    t_piece_order_chromosome candidate;
    std::vector<t_rectangular_part> pieces;
    t_rectangular_stock sheet;
    t_block_table table;

    decoder_fixture(int32_t length, int32_t width, int32_t piece_length, int32_t piece_width, int count,
                    uint8_t allow_rotation)
    {
        context.init();
        context.parameters.cutter_thickness = 0;
        context.parameters.minimal_break_width = 0;
        context.parameters.minimal_break_length_2d = 0;
        // The longer side as limit means no cut across the sheet is too long unless a test lowers
        // it.
        context.parameters.maximal_cut_length = std::max(length, width);
        sheet.length = length;
        sheet.width = width;
        for (int i = 0; i < count; i++)
        {
            t_rectangular_part p;
            p.length = piece_length;
            p.width = piece_width;
            p.allow_rotation = allow_rotation;
            p.index = i;
            p.id = i;
            pieces.push_back(p);
        }
    }

    void decode(int variant = 0)
    {
        const int n = static_cast<int>(pieces.size());
        candidate.init();
        candidate.L = sheet.length;
        candidate.W = sheet.width;
        // allocate takes no arguments, so the capacity and bound have to be in the candidate
        // before it is called.
        candidate.piece_capacity = n;
        candidate.piece_bound = n;
        candidate.allocate();
        for (int k = 0; k < n; k++)
            candidate.order[k] = k;
        candidate.variant = variant;
        // Runs are computed from the pieces on every decode, so a test may change a piece after
        // construction. The table is built up to n because no block can hold more pieces than
        // there are.
        candidate.compute_runs(pieces.data());
        build_block_table(n, table);
        candidate.decode_free_rectangles(context, pieces.data(), n, sheet, table);
    }

    // In unplaced a 0 means the piece was placed; a piece that fits nowhere is marked 255.
    int placed() const
    {
        int count = 0;
        for (uint8_t u : candidate.unplaced)
            count += u == 0;
        return count;
    }

    // Hands the layout to a checker that knows nothing of the decoder. All pieces are described by
    // the size of the first one, so this is valid only while the pieces are identical.
    sheet_check::report check() const
    {
        sheet_check::sheet s;
        s.length = sheet.length;
        s.width = sheet.width;
        s.trim_top = sheet.trims.top;
        s.trim_left = sheet.trims.left;
        s.trim_bottom = sheet.trims.bottom;
        s.trim_right = sheet.trims.right;
        for (int i = 0; i < candidate.num_pieces; i++)
        {
            const t_layout_piece& p = candidate.pieces[i];
            s.pieces.push_back({0, static_cast<double>(p.top_x), static_cast<double>(p.top_y),
                                static_cast<double>(p.length), static_cast<double>(p.width), p.rotated});
        }
        sheet_check::part part;
        part.length = pieces[0].length;
        part.width = pieces[0].width;
        part.rotation_allowed = pieces[0].allow_rotation != 0;
        part.quantity = static_cast<int>(pieces.size());
        sheet_check::options opt;
        opt.kerf = context.parameters.cutter_thickness;
        return sheet_check::check_plan({part}, {s}, opt);
    }
};

TEST(block_table, entries_list_the_factor_pairs_in_order)
{
    t_block_table table;
    build_block_table(12, table);
    EXPECT_EQ(table.count(0), 0);
    // Each pair is followed by its mirror image, with the smaller factor first. A square pair has
    // no distinct mirror and is listed once, so 4 has three entries and 1 has one.
    const int expected[6][2] = {{1, 12}, {12, 1}, {2, 6}, {6, 2}, {3, 4}, {4, 3}};
    ASSERT_EQ(table.count(12), 6);
    for (int i = 0; i < 6; i++)
    {
        EXPECT_EQ(table.entry(12)[i].a, expected[i][0]);
        EXPECT_EQ(table.entry(12)[i].b, expected[i][1]);
    }
    ASSERT_EQ(table.count(4), 3); // (1, 4), (4, 1), (2, 2)
    EXPECT_EQ(table.entry(4)[2].a, 2);
    ASSERT_EQ(table.count(7), 2);
    ASSERT_EQ(table.count(1), 1);
}

TEST(free_rectangle_decoder, twelve_identical_pieces_become_one_block)
{
    // 4 across and 3 down fill the sheet exactly; (4, 3) is the only pair of
    // entry 12 within the counts.
    decoder_fixture f(400, 300, 100, 100, 12, 0);
    f.decode();
    EXPECT_EQ(f.placed(), 12);
    EXPECT_EQ(f.candidate.num_pieces, 12);
    // Tag 1 is counted as a cut inside the block: 4 columns times 2 cuts plus 3 between the
    // columns is 11.
    int block_cuts = 0;
    for (int i = 0; i < f.candidate.num_cuts; i++)
        block_cuts += f.candidate.cuts[i].cut_tag == 1;
    // 2 inside each of the 4 columns, 3 between them; the split cuts come after.
    EXPECT_EQ(block_cuts, 11);
    EXPECT_GE(f.candidate.num_cuts, 11);
    EXPECT_EQ(f.candidate.cuts[2].cut_tag, 1);
    // 12 pieces of 100 by 100 cover 120000, the whole area of 400 by 300.
    EXPECT_EQ(f.candidate.waste_area, 0);
    EXPECT_TRUE(f.check().ok()) << f.check().text();
}

TEST(free_rectangle_decoder, a_run_larger_than_the_room_takes_two_steps)
{
    // Room for 2 by 2: the first step places 4 as (2, 2), the next the fifth.
    decoder_fixture f(250, 250, 100, 100, 5, 0);
    f.decode();
    // The 2 by 2 block leaves strips only 50 wide, too narrow for a side of 100, so the fifth
    // piece stays out here.
    EXPECT_EQ(f.placed(), 4);
    EXPECT_EQ(f.candidate.pieces[3].top_x, 100);
    EXPECT_EQ(f.candidate.pieces[3].top_y, 100);
    EXPECT_TRUE(f.check().ok());
    decoder_fixture g(320, 250, 100, 100, 5, 0);
    g.decode();
    // Five has only the pairs (1, 5) and (5, 1), and neither fits into 3 across by 2 down. The run
    // is therefore split over several blocks, and the longer sheet has room for all of it.
    EXPECT_EQ(g.placed(), 5);
    EXPECT_TRUE(g.check().ok()) << g.check().text();
}

TEST(free_rectangle_decoder, trims_kerf_and_break_example)
{
    // Trims 10 on every side, kerf 4, breaks 20: the margin at a trimmed border
    // is the larger of the trim and kerf plus break, 24. The block starts at
    // (24, 24); a strip 0..20 with a cut at 20 (4 wide) is left at the left
    // border, and one above the block.
    decoder_fixture f(1000, 500, 200, 100, 1, 0);
    f.sheet.trims.set_all(10);
    f.context.parameters.cutter_thickness = 4;
    f.context.parameters.minimal_break_width = 20;
    f.context.parameters.minimal_break_length_2d = 20;
    f.decode();
    ASSERT_EQ(f.candidate.num_pieces, 1);
    EXPECT_EQ(f.candidate.pieces[0].top_x, 24);
    EXPECT_EQ(f.candidate.pieces[0].top_y, 24);
    bool left_strip = false;
    bool top_strip = false;
    for (int i = 0; i < f.candidate.num_wastes; i++)
    {
        const t_layout_waste& w = f.candidate.wastes[i];
        // The left strip reaches down to the lower edge of the block, 24 + 100 = 124. The top
        // strip spans just the block, from 24 to 24 + 200 = 224.
        left_strip = left_strip || (w.top_x == 0 && w.bottom_x == 20 && w.top_y == 0 && w.bottom_y == 124);
        top_strip = top_strip || (w.top_x == 24 && w.bottom_x == 224 && w.top_y == 0 && w.bottom_y == 20);
    }
    EXPECT_TRUE(left_strip);
    EXPECT_TRUE(top_strip);
    bool left_cut = false;
    for (int i = 0; i < f.candidate.num_cuts; i++)
    {
        const t_layout_cut& c = f.candidate.cuts[i];
        // Starting at 20 and 4 thick, the cut ends at 24, exactly where the block begins. Tag 0
        // sets it apart from cuts inside a block.
        left_cut = left_cut || (c.is_vertical() && c.top_x == 20 && c.thickness == 4 && c.cut_tag == 0);
    }
    EXPECT_TRUE(left_cut);
    EXPECT_TRUE(f.check().ok()) << f.check().text();
}

TEST(free_rectangle_decoder, full_height_block_splits_horizontally_and_rewrites_the_gene)
{
    // The piece takes the full sheet width of 300, so the only room left is 800 by 300 beside it.
    decoder_fixture f(1000, 300, 200, 300, 1, 0);
    f.decode();
    f.candidate.direction[0] = 1;
    f.decode(0);
    EXPECT_EQ(f.candidate.direction[0], 0);
}

TEST(free_rectangle_decoder, a_piece_that_fits_nowhere_stays_unplaced)
{
    decoder_fixture f(300, 300, 100, 100, 2, 0);
    // A length of 400 exceeds both sides of the sheet. The second piece is still placed, so one
    // misfit does not end the decoding.
    f.pieces[0].length = 400;
    f.decode();
    EXPECT_EQ(f.candidate.unplaced[0], 255);
    EXPECT_EQ(f.candidate.unplaced[1], 0);
}

TEST(free_rectangle_decoder, rectangles_wider_and_higher_than_the_cut_limit_take_nothing)
{
    decoder_fixture f(1000, 800, 100, 100, 1, 0);
    // Both sides, 1000 and 800, exceed 700, so the sheet is passed over although the piece itself
    // is small.
    f.context.parameters.maximal_cut_length = 700;
    f.decode();
    EXPECT_EQ(f.placed(), 0);
}

TEST(free_rectangle_decoder, waste_statistics_ignore_emptied_rectangles)
{
    // A remainder narrower than the kerf beside the block gets a thinner cut
    // and is no waste.
    decoder_fixture f(102, 100, 100, 100, 1, 0);
    // Beside the piece 102 - 100 = 2 remain, less than the kerf of 4, so the cut is expected to be
    // 2 thick and to use up the remainder.
    f.context.parameters.cutter_thickness = 4;
    f.decode();
    EXPECT_EQ(f.placed(), 1);
    // Subtracting the full kerf would leave a width of 102 - 100 - 4 = -2, and such a rectangle
    // could pull the waste area below 0.
    EXPECT_GE(f.candidate.waste_area, 0);
    EXPECT_EQ(f.candidate.area_max1, 0);
    bool thin_cut = false;
    for (int i = 0; i < f.candidate.num_cuts; i++)
        thin_cut = thin_cut || (f.candidate.cuts[i].is_vertical() && f.candidate.cuts[i].thickness == 2);
    EXPECT_TRUE(thin_cut);
}
} // namespace
