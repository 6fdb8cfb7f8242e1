// Strategy 2: its two stage-aware decoders on single candidates, and whole runs
// whose plans pass the sheet checker and need no more stages than asked, with
// the cut directions alternating from the first direction.

#include "engine2d/sequence_strategy_b.h"
#include "staged_cuts_oracle.h"
#include "test_problems.h"

#include <gtest/gtest.h>

namespace
{
// Holds one sheet, its parts and one candidate, so a test can add parts, decode them once and read
// back positions, cuts and wastes. Parameters or trims that differ from the defaults go in after
// construction and before decode.
struct staged_fixture
{
    t_two_decoder_ga context;
    t_piece_order_chromosome_b candidate;
    std::vector<t_rectangular_part> pieces;
    t_rectangular_stock sheet;
    t_block_table table;

    staged_fixture(int32_t length, int32_t width, int32_t stages, int first_direction)
    {
        // init() comes first so that the values below are not overwritten. Zero kerf and zero
        // break limits make the expected positions plain sums of piece sizes, and a maximal cut
        // length equal to the longer side (1000 for 1000 x 600) allows a cut across the whole
        // sheet.
        context.init();
        context.parameters.cutter_thickness = 0;
        context.parameters.minimal_break_width = 0;
        context.parameters.minimal_break_length_2d = 0;
        context.parameters.maximal_cut_length = std::max(length, width);
        context.parameters.number_of_stages = stages;
        context.parameters.first_direction_multi_stages = static_cast<uint8_t>(first_direction);
        sheet.length = length;
        sheet.width = width;
    }

    void add(int32_t length, int32_t width, int count, uint8_t allow_rotation = 0)
    {
        for (int i = 0; i < count; i++)
        {
            t_rectangular_part p;
            p.length = length;
            p.width = width;
            p.allow_rotation = allow_rotation;
            // The index is the part's place in the list, over all calls: add(300, 200, 6) followed
            // by add(350, 250, 2) gives parts 0 to 5 and 6 to 7.
            p.index = static_cast<int32_t>(pieces.size());
            p.id = p.index;
            pieces.push_back(p);
        }
    }

    // Decodes the identity sequence with every piece as given.
    void decode(bool single_piece_strips)
    {
        const int n = static_cast<int>(pieces.size());
        context.parameters.single_piece_strips = single_piece_strips ? 1 : 0;
        candidate.init();
        candidate.L = sheet.length;
        candidate.W = sheet.width;
        // The capacity must be known before allocate(), and the order can be written only once its
        // storage exists. compute_runs and the decoders come after that, when the sequence is
        // complete.
        candidate.piece_capacity = n;
        candidate.piece_bound = n;
        candidate.allocate();
        for (int k = 0; k < n; k++)
            candidate.order[k] = k;
        candidate.compute_runs(pieces.data());
        build_block_table(n, table);
        if (single_piece_strips)
            candidate.decode_single_piece_strips(context, pieces.data(), n, sheet);
        else
            candidate.decode_staged_blocks(context, pieces.data(), n, sheet, table);
    }

    int placed() const
    {
        int count = 0;
        // A zero in unplaced means the piece is on the sheet; a piece left out carries a nonzero
        // mark, such as the 255 expected in the trim test.
        for (uint8_t u : candidate.unplaced)
            count += u == 0;
        return count;
    }

    bool piece_at(int i, int32_t x, int32_t y) const
    {
        // i is a slot in the candidate's piece list, not a part number; the part behind a slot is
        // its demand_index. Sizes are not compared.
        return candidate.pieces[i].top_x == x && candidate.pieces[i].top_y == y;
    }

    // Every cut of level l runs across the length when l + first is even, and
    // no level exceeds the number of stages.
    void expect_levels_alternate() const
    {
        // With first direction 0, level 0 is horizontal and level 1 vertical; with 1 it is the
        // reverse, as (0 + 1) % 2 is not 0. Level equal to the number of stages is still allowed,
        // because the last level separates the pieces of a line.
        const int f = context.parameters.first_direction_multi_stages;
        for (int i = 0; i < candidate.num_cuts; i++)
        {
            const t_layout_cut& c = candidate.cuts[i];
            EXPECT_LE(c.level, context.parameters.number_of_stages) << "cut " << i;
            EXPECT_EQ(c.is_horizontal(), (c.level + f) % 2 == 0) << "cut " << i << " level " << c.level;
        }
    }

    sheet_check::sheet as_sheet() const
    {
        sheet_check::sheet s;
        s.length = sheet.length;
        s.width = sheet.width;
        // The trims go along so that the checker can tell usable space from trimmed edges; without
        // them a piece inside a trim would look well placed.
        s.trim_top = sheet.trims.top;
        s.trim_left = sheet.trims.left;
        s.trim_bottom = sheet.trims.bottom;
        s.trim_right = sheet.trims.right;
        for (int i = 0; i < candidate.num_pieces; i++)
        {
            const t_layout_piece& p = candidate.pieces[i];
            s.pieces.push_back({p.demand_index, static_cast<double>(p.top_x), static_cast<double>(p.top_y),
                                static_cast<double>(p.length), static_cast<double>(p.width), p.rotated});
        }
        return s;
    }

    sheet_check::report check() const
    {
        // Demand is listed in the order of pieces, so the demand_index of a placed piece finds its
        // own size and rotation permission. Parts left over do not make the report fail: the trim
        // test expects ok() with one of two parts placed.
        std::vector<sheet_check::part> demand;
        for (const t_rectangular_part& p : pieces)
        {
            sheet_check::part d;
            d.length = p.length;
            d.width = p.width;
            d.rotation_allowed = p.allow_rotation != 0;
            demand.push_back(d);
        }
        sheet_check::options opt;
        opt.kerf = context.parameters.cutter_thickness;
        return sheet_check::check_plan(demand, {as_sheet()}, opt);
    }
};

TEST(staged_oracle, counts_the_levels_of_hand_made_layouts)
{
    // Rows of equal heights: one level of strips and one of pieces, cut in
    // either order; rows of unequal heights need a third level to trim; a
    // pinwheel cannot be cut in stages at all.
    auto sheet_of = [](std::vector<sheet_check::placed_piece> pieces)
    {
        sheet_check::sheet s;
        s.length = 100;
        s.width = 100;
        s.pieces = std::move(pieces);
        return s;
    };
    const sheet_check::sheet rows = sheet_of({{0, 0, 0, 50, 40}, {0, 50, 0, 50, 40}, {0, 0, 40, 30, 60}});
    EXPECT_EQ(staged_check::levels_needed(rows, 0), 1);
    // Vertical first, the cut at x = 50 leaves a 50 wide and a 30 wide piece stacked on the left.
    // Level 1 parts them at y = 40 and level 2 trims the narrower one.
    EXPECT_EQ(staged_check::levels_needed(rows, 1), 2);
    const sheet_check::sheet ragged = sheet_of({{0, 0, 0, 50, 40}, {0, 50, 0, 50, 30}});
    // No horizontal line parts the two pieces, so level 0 makes no cut; level 1 cuts at x = 50 and
    // level 2 trims the 30 high piece within its 40 high slab.
    EXPECT_EQ(staged_check::levels_needed(ragged, 0), 2);
    EXPECT_EQ(staged_check::most_pieces_in_a_slab(ragged, 0, 1), 1);
    // The same cut at x = 50 is level 1 when starting horizontally and level 0 when starting
    // vertically, so both queries find one piece in a slab.
    EXPECT_EQ(staged_check::most_pieces_in_a_slab(ragged, 1, 0), 1);
    // Each possible line runs through a piece: x = 40 through the first, y = 40 through the
    // second, x = 60 through the third and y = 60 through the fourth.
    const sheet_check::sheet pinwheel =
        sheet_of({{0, 0, 0, 60, 40}, {0, 60, 0, 40, 60}, {0, 40, 60, 60, 40}, {0, 0, 40, 40, 60}});
    EXPECT_GT(staged_check::levels_needed(pinwheel, 0), 100);
    EXPECT_EQ(staged_check::levels_needed(sheet_of({}), 0), -1);
}

TEST(staged_rules, last_stage_rule)
{
    struct row
    {
        int32_t stages, stage, flag;
        int at_most, exact;
    };
    // In these rows the two rules agree for one and two stages and part from three on: with four
    // stages, stage 1 meets the exact rule alone and stage 2 the at-most rule alone.
    const row rows[] = {{1, 0, 0, 1, 1}, {1, 3, 1, 1, 1}, {2, 0, 0, 0, 0}, {2, 1, 1, 1, 1}, {3, 0, 1, 0, 1},
                        {3, 1, 0, 1, 0}, {4, 1, 0, 0, 1}, {4, 2, 0, 1, 0}, {5, 3, 1, 1, 0}};
    for (const row& r : rows)
    {
        EXPECT_EQ(kind_rule_at_most(r.stages, r.stage, r.flag), r.at_most) << r.stages << " " << r.stage;
        EXPECT_EQ(kind_rule_exact(r.stages, r.stage, r.flag), r.exact) << r.stages << " " << r.stage;
    }
}

TEST(staged_block_decoder, two_stages_block_then_single_columns_beside_it)
{
    // +---------+---------+--------+
    // | 300x200 | 300x200 | 350    |   the block (2 columns, 3 rows) fills the
    // +---------+---------+  x250  |   sheet's height; beside it, in the next
    // |         |         +--------+   stage, a single column of two pieces
    // +---------+---------+  350   |
    // |         |         |  x250  |
    // +---------+---------+--------+
    staged_fixture f(1000, 600, 2, 0);
    f.add(300, 200, 6);
    f.add(350, 250, 2);
    f.decode(false);
    ASSERT_EQ(f.placed(), 8);
    EXPECT_TRUE(f.piece_at(0, 0, 0));
    // The block is numbered column by column: pieces 0 to 2 go down at x = 0 (y = 0, 200, 400) and
    // piece 3 starts the second column at x = 300.
    EXPECT_TRUE(f.piece_at(2, 0, 400));
    EXPECT_TRUE(f.piece_at(3, 300, 0));
    EXPECT_TRUE(f.piece_at(6, 600, 0));
    EXPECT_TRUE(f.piece_at(7, 600, 250));
    f.expect_levels_alternate();
    EXPECT_TRUE(f.check().ok()) << f.check().text();
    // No horizontal line misses all the pieces, since the rows end at 200 and 400 on the left but
    // at 250 and 500 on the right. Level 0 therefore makes no cut, level 1 cuts at x = 300 and
    // 600, and level 2 separates the pieces in each column.
    EXPECT_EQ(staged_check::levels_needed(f.as_sheet(), 0), 2);
}

TEST(staged_block_decoder, one_stage_stacks_strips_of_single_rows)
{
    staged_fixture f(1000, 500, 1, 0);
    f.add(300, 100, 3);
    f.add(200, 150, 2);
    f.decode(false);
    ASSERT_EQ(f.placed(), 5);
    EXPECT_TRUE(f.piece_at(0, 0, 0));
    EXPECT_TRUE(f.piece_at(2, 600, 0));
    // The first row is 3 x 300 = 900 long, so the remaining 100 cannot hold a 200 long piece, and
    // the second strip starts at y = 100.
    EXPECT_TRUE(f.piece_at(3, 0, 100));
    EXPECT_TRUE(f.piece_at(4, 200, 100));
    f.expect_levels_alternate();
    EXPECT_LE(staged_check::levels_needed(f.as_sheet(), 0), 1);
    // The space right of a strip belongs to stage 1 and takes nothing more.
    staged_fixture g(1000, 500, 1, 0);
    g.add(600, 100, 1);
    g.add(300, 100, 1);
    g.decode(false);
    ASSERT_EQ(g.placed(), 2);
    // The 300 long piece would fit into the 400 left beside the first one, so its place at y = 100
    // shows that this space was refused.
    EXPECT_TRUE(g.piece_at(1, 0, 100));
}

TEST(staged_block_decoder, three_stages_from_the_vertical_direction)
{
    staged_fixture f(1000, 600, 3, 1);
    f.add(400, 250, 2);
    f.add(150, 100, 6, 1);
    f.decode(false);
    EXPECT_EQ(f.placed(), 8);
    // The first cut runs across the whole height.
    bool full_height_cut = false;
    for (int i = 0; i < f.candidate.num_cuts; i++)
    {
        const t_layout_cut& c = f.candidate.cuts[i];
        full_height_cut =
            full_height_cut || (c.level == 0 && c.is_vertical() && c.top_y == 0 && c.bottom_y == 600);
    }
    // First direction 1 makes level 0 vertical, so at least one such cut has to span y = 0 to 600
    // before any horizontal cut divides the sheet.
    EXPECT_TRUE(full_height_cut);
    f.expect_levels_alternate();
    EXPECT_TRUE(f.check().ok()) << f.check().text();
    EXPECT_LE(staged_check::levels_needed(f.as_sheet(), 1), 3);
}

TEST(staged_block_decoder, strips_of_one_size_take_only_pieces_of_their_height)
{
    // Vertical first: the block's column leaves a last-stage rectangle 300
    // high below it, which takes rows only of pieces 300 high (within the
    // tolerance); the last-stage rectangle beside it only columns 600 wide.
    struct row
    {
        int32_t height;
        int32_t tolerance;
        bool placed;
    };
    // A height of 280 misses 300 by 20: it is refused at tolerance 0 and taken at 20, so a
    // difference equal to the tolerance still counts as the same size.
    for (const row& r : {row{300, 0, true}, row{280, 0, false}, row{280, 20, true}})
    {
        staged_fixture f(1000, 600, 2, 1);
        f.context.parameters.only_pieces_of_the_same_size_in_a_strip = 1;
        f.context.parameters.size_tolerance = r.tolerance;
        f.add(400, 300, 1);
        f.add(200, r.height, 1);
        f.decode(false);
        // The 400 x 300 piece is placed in each case, so a count of 1 means that the second piece
        // was refused.
        ASSERT_EQ(f.placed(), r.placed ? 2 : 1) << r.height << " " << r.tolerance;
        if (r.placed)
        {
            EXPECT_TRUE(f.piece_at(1, 0, 300));
        }
    }
}

TEST(staged_block_decoder, single_column_as_wide_as_its_rectangle_cuts_at_its_own_stage)
{
    staged_fixture f(300, 600, 2, 0);
    f.add(300, 200, 3);
    f.decode(false);
    ASSERT_EQ(f.placed(), 3);
    int inner = 0;
    // The test on bottom_y leaves out a cut along the sheet's lower edge. The cuts at y = 200 and
    // 400 remain, and as the column fills the whole width no vertical cut has to come before them,
    // which keeps them at level 0.
    for (int i = 0; i < f.candidate.num_cuts; i++)
        if (f.candidate.cuts[i].is_horizontal() && f.candidate.cuts[i].bottom_y < 600)
        {
            EXPECT_EQ(f.candidate.cuts[i].level, 0);
            inner++;
        }
    EXPECT_EQ(inner, 2);
}

TEST(staged_decoders, a_piece_reaching_into_a_far_trim_is_not_placed)
{
    // Trims top and bottom 10: 480 of height are usable. A piece 485 high passes
    // the fit test (which leaves the bottom trim but not the top margin) and
    // would end inside the bottom trim.
    for (bool strips : {false, true})
        for (int stages : {1, 2})
        {
            staged_fixture f(1000, 500, stages, 0);
            // The arguments are top, left, bottom, right, so the usable height runs from 10 to
            // 490. The 485 high piece passes 485 <= 500 - 10 but would end at 495.
            f.sheet.trims.set(10, 0, 10, 0);
            f.add(300, 485, 1);
            // Starting at 10 this piece ends at exactly 490, so it touches the bottom trim without
            // entering it and must still be placed after the first one is refused.
            f.add(300, 480, 1);
            f.decode(strips);
            EXPECT_EQ(f.placed(), 1) << "strips " << strips << " stages " << stages;
            EXPECT_EQ(f.candidate.unplaced[0], 255);
            EXPECT_TRUE(f.check().ok()) << f.check().text();
        }
}

TEST(strip_decoder, a_run_wider_than_the_sheet_makes_two_first_stage_rows)
{
    staged_fixture f(1000, 600, 2, 0);
    f.add(250, 150, 6);
    f.decode(true);
    ASSERT_EQ(f.placed(), 6);
    // Four pieces of 250 fill the 1000 exactly; the fifth and sixth open a second row at y = 150.
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(f.piece_at(i, 250 * i, 0));
    EXPECT_TRUE(f.piece_at(4, 0, 150));
    EXPECT_TRUE(f.piece_at(5, 250, 150));
    int level_one = 0;
    for (int i = 0; i < f.candidate.num_cuts; i++)
    {
        const t_layout_cut& c = f.candidate.cuts[i];
        if (c.level == 1)
        {
            level_one++;
            EXPECT_LT(c.top_x, 1000); // none after the piece that ends at the sheet's edge
        }
    }
    // The first row needs cuts after three of its four pieces, the last one ending at the edge.
    // The second row needs one after each of its two, at x = 250 and 500.
    EXPECT_EQ(level_one, 3 + 2);
    f.expect_levels_alternate();
}

TEST(strip_decoder, new_strip_below_comes_before_the_rest_of_the_row)
{
    staged_fixture f(1000, 600, 2, 0);
    f.add(400, 200, 1);
    f.decode(true);
    // The order of the wastes matters, as the second half of this test shows: a piece is offered
    // the region below before the rest of the row. Here waste_flag is the stage of the region, 0
    // for a new row and 1 for space within a row.
    ASSERT_EQ(f.candidate.num_wastes, 2);
    EXPECT_EQ(f.candidate.wastes[0].top_y, 200); // the new first-stage region
    EXPECT_EQ(f.candidate.wastes[0].waste_flag, 0);
    EXPECT_EQ(f.candidate.wastes[1].top_x, 400); // the rest of the row
    EXPECT_EQ(f.candidate.wastes[1].waste_flag, 1);

    // A piece that fits both goes into a new row below; the rest of a row
    // takes only what fits nowhere before it, the first row's rest first.
    staged_fixture g(1000, 400, 2, 0);
    g.add(400, 200, 1);
    g.add(300, 150, 1);
    g.add(200, 100, 1);
    g.add(200, 100, 1);
    g.decode(true);
    ASSERT_EQ(g.placed(), 4);
    EXPECT_TRUE(g.piece_at(1, 0, 200));
    // Below the second row only 400 - 200 - 150 = 50 units are left, too few for a height of 100,
    // so this piece falls back to the first row's rest at x = 400.
    EXPECT_TRUE(g.piece_at(2, 400, 0));
    // Below that single piece lies a stage-1 strip, of no use with two stages.
    EXPECT_TRUE(g.piece_at(3, 300, 200));
    EXPECT_TRUE(g.check().ok()) << g.check().text();
}

TEST(strip_decoder, two_stages_leave_single_pieces_with_nothing_below)
{
    // The rest of the first row takes single pieces; the strip under a single
    // piece is stage 1 and takes nothing with two stages, but does with three.
    for (int stages : {2, 3})
    {
        staged_fixture f(1000, 600, stages, 0);
        f.add(600, 600, 1);
        f.add(300, 200, 1);
        f.add(300, 200, 1, 1);
        f.decode(true);
        // Right of the second piece only 1000 - 900 = 100 units remain, too narrow for the third
        // even when turned. The space below it is the one place left, and that opens only with
        // three stages.
        EXPECT_EQ(f.placed(), stages == 2 ? 2 : 3) << stages;
        EXPECT_TRUE(f.piece_at(1, 600, 0));
        f.expect_levels_alternate();
        EXPECT_TRUE(f.check().ok()) << f.check().text();
        // The 600 high piece prevents any horizontal cut at level 0, so level 1 cuts at x = 600,
        // and the slab on the right holds the second piece alone or both small ones.
        EXPECT_EQ(staged_check::most_pieces_in_a_slab(f.as_sheet(), 0, 1), stages == 2 ? 1 : 2);
    }
}

// Whole runs.

struct staged_settings
{
    int32_t stages;
    int first_direction;
    int single_piece_strips;
    int cut_all_strips_first;
};

sheet_check::report run_staged(const test_problem& problem, const staged_settings& s, captured_plan& plan)
{
    t_rectangular_engine engine;
    // The problem is loaded before the stage settings are applied, and the demand it returns is
    // what the checker compares the finished sheets with.
    const std::vector<sheet_check::part> demand = load_problem(engine, problem, plan);
    engine.set_number_of_stages(s.stages);
    engine.set_first_direction_multi_stages(s.first_direction);
    engine.set_single_piece_strips(s.single_piece_strips);
    engine.set_cut_all_strips_first(s.cut_all_strips_first);
    engine.run_strategy_2();
    // The engine is local to this function while the plan outlives it, so the pointer is cleared
    // before it can dangle.
    plan.engine = nullptr;
    sheet_check::options opt;
    opt.kerf = problem.kerf;
    opt.maximal_cut_length = problem.maximal_cut_length;
    opt.break_length = problem.break_length;
    opt.break_width = problem.break_width;
    return sheet_check::check_plan(demand, plan.sheets, opt);
}

void expect_staged(const captured_plan& plan, const staged_settings& s, const std::string& what)
{
    for (size_t i = 0; i < plan.sheets.size(); i++)
    {
        // The level count comes from the piece positions in the plan, not from the levels the
        // engine wrote on its cuts. S stages use levels 0 to S, hence the limit; a sheet that
        // needs no cut gives -1 and passes.
        const int levels = staged_check::levels_needed(plan.sheets[i], s.first_direction);
        EXPECT_LE(levels, s.stages) << what << " sheet " << i;
        // Two stages of single-piece strips: every strip is cut into single pieces.
        if (s.single_piece_strips && s.stages == 2)
        {
            EXPECT_LE(staged_check::most_pieces_in_a_slab(plan.sheets[i], s.first_direction, 1), 1)
                << what << " sheet " << i;
        }
    }
}

// The rows cover one to four stages and both first directions; four stages appear only without
// single-piece strips. The random test picks rows by seed modulo the table's length, so adding a
// row changes which setting each seed gets.
const staged_settings settings_table[] = {{1, 0, 0, 0}, {2, 0, 0, 1}, {2, 1, 0, 0}, {3, 0, 0, 0},
                                          {3, 1, 0, 1}, {4, 0, 0, 0}, {1, 1, 1, 0}, {2, 0, 1, 0},
                                          {2, 1, 1, 1}, {3, 0, 1, 0}};

class staged_end_to_end : public ::testing::TestWithParam<test_problem>
{
};

TEST_P(staged_end_to_end, plans_pass_the_checker_within_their_stages)
{
    for (const staged_settings& s : settings_table)
    {
        const std::string what = "stages " + std::to_string(s.stages) + " first " +
                                 std::to_string(s.first_direction) + " strips " +
                                 std::to_string(s.single_piece_strips);
        captured_plan plan;
        const sheet_check::report report = run_staged(GetParam(), s, plan);
        EXPECT_EQ(plan.done_calls, 1) << what;
        EXPECT_TRUE(report.ok()) << what << "\n" << report.text();
        // A demanded piece is either on a sheet or in the checker's shortfall, so the difference
        // must match the plan's own count of placed pieces.
        int demanded = 0;
        for (const test_part& p : GetParam().parts)
            demanded += p.quantity;
        EXPECT_EQ(demanded - report.total_shortfall, plan.placed) << what;
        expect_staged(plan, s, what);
    }
}

INSTANTIATE_TEST_SUITE_P(strategy_2, staged_end_to_end, ::testing::ValuesIn(end_to_end_problems()),
                         problem_name);

TEST(staged_random_instances, every_plan_passes_the_checker_within_its_stages)
{
    for (unsigned seed = 1; seed <= 120; seed++)
    {
        const test_problem problem = random_problem(seed);
        // Ten rows and seeds 1 to 120 use each setting twelve times: seed 1 takes row 1, seed 10
        // row 0.
        const staged_settings& s = settings_table[seed % (sizeof settings_table / sizeof settings_table[0])];
        captured_plan plan;
        const sheet_check::report report = run_staged(problem, s, plan);
        ASSERT_TRUE(report.ok()) << "instance " << seed << "\n" << report.text();
        ASSERT_EQ(plan.done_calls, 1);
        expect_staged(plan, s, "instance " + std::to_string(seed));
        // expect_staged reports through EXPECT, which does not stop the test; this line ends the
        // loop at the first seed that failed.
        ASSERT_FALSE(HasFailure()) << "instance " << seed;
    }
}

TEST(staged_runs, the_same_seed_gives_the_same_plan)
{
    test_problem p;
    p.parts = {{330, 210, 5, 1, 0}, {120, 95, 9, 1, 0}, {410, 80, 3, 1, 0}};
    p.stock = {{1000, 700, 3}};
    p.kerf = 3;
    p.level = 3;
    p.seed = 29;
    // One setting is without single-piece strips and one with them. Each run builds its own
    // engine, so nothing carries over from the first plan to the second.
    for (const staged_settings& s : {staged_settings{2, 0, 0, 1}, staged_settings{3, 1, 1, 0}})
    {
        captured_plan first;
        captured_plan second;
        ASSERT_TRUE(run_staged(p, s, first).ok());
        ASSERT_TRUE(run_staged(p, s, second).ok());
        expect_same_plans(first, second);
    }
}

TEST(staged_runs, cutting_all_strips_first_lists_the_strip_cuts_first)
{
    test_problem p;
    p.parts = {{300, 200, 7, 0, 0}, {180, 120, 6, 0, 0}};
    p.stock = {{1000, 600, 2}};
    p.kerf = 4;
    for (int first : {0, 1})
    {
        captured_plan plan;
        ASSERT_TRUE(run_staged(p, {2, first, 0, 1}, plan).ok());
        // Without a layout the loop below would have nothing to check and the test would pass
        // empty.
        ASSERT_FALSE(plan.layouts.empty());
        for (const t_sheet_layout& l : plan.layouts)
        {
            // The full cuts of the first direction, then everything else.
            auto is_strip_cut = [&](const t_layout_cut& c)
            {
                // The sheets here have no trims set, so a full cut starts at 0 and ends at the
                // sheet's length or width.
                return first == 0 ? c.is_horizontal() && c.top_x == 0 && c.bottom_x == l.L
                                  : c.is_vertical() && c.top_y == 0 && c.bottom_y == l.W;
            };
            // Counting first gives the position check its bound: if there are K strip cuts and the
            // first K entries are all strip cuts, none can stand further down the list.
            int strips = 0;
            for (int i = 0; i < l.num_cuts; i++)
                strips += is_strip_cut(l.cuts[i]);
            EXPECT_GT(strips, 0);
            for (int i = 0; i < strips; i++)
                EXPECT_TRUE(is_strip_cut(l.cuts[i])) << "cut " << i;
        }
    }
}
} // namespace
