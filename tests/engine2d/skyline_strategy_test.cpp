// Strategy 1: skyline placement, waste rectangles, compaction and refill on
// small layouts, and whole runs whose plans the sheet checker accepts for
// containment, overlap, kerf and demand (the sheets have no cuts, so the
// guillotine test is off).

#include "engine2d/strategy1_search.h"
#include "test_problems.h"

#include <gtest/gtest.h>
#include <utility>

namespace
{
t_rectangular_part part(int32_t length, int32_t width, uint8_t allow_rotation, int index)
{
    t_rectangular_part p;
    p.length = length;
    p.width = width;
    p.allow_rotation = allow_rotation;
    p.index = index;
    p.id = index;
    return p;
}

struct skyline_fixture
{
    t_strip_ga context;
    t_strip_chromosome candidate;
    std::vector<t_rectangular_part> pieces;
    t_rectangular_stock sheet;

    skyline_fixture(int32_t length, int32_t width, int32_t kerf)
    {
        context.init();
        context.parameters.cutter_thickness = kerf;
        sheet.length = length;
        sheet.width = width;
    }

    void add(int32_t length, int32_t width, uint8_t allow_rotation = 0, uint8_t gene = 0)
    {
        pieces.push_back(part(length, width, allow_rotation, static_cast<int>(pieces.size())));
        genes.push_back(gene);
    }

    void decode()
    {
        const int n = static_cast<int>(pieces.size());
        candidate.init();
        candidate.L = sheet.length;
        candidate.W = sheet.width;
        candidate.piece_capacity = n;
        candidate.piece_bound = n;
        candidate.allocate();
        for (int k = 0; k < n; k++)
        {
            candidate.order[k] = k;
            candidate.rotation[k] = genes[k];
        }
        candidate.decode(pieces.data(), n, sheet, context.parameters.cutter_thickness);
    }

    bool piece_at(int i, int32_t x, int32_t y, int32_t length, int32_t width) const
    {
        const t_layout_piece& p = candidate.pieces[i];
        return p.top_x == x && p.top_y == y && p.length == length && p.width == width;
    }

    std::vector<uint8_t> genes;
};

TEST(skyline_placement, first_piece_goes_to_the_corner_in_its_genes_orientation)
{
    struct row
    {
        int32_t length, width;
        uint8_t allow_rotation, gene;
        int32_t x_size, y_size;
        uint8_t rotated;
    };
    // Laid as the gene says; turned only when that does not fit and the piece may turn.
    const row rows[] = {{300, 200, 1, 0, 300, 200, 0},
                        {300, 200, 1, 1, 200, 300, 1},
                        {300, 600, 1, 0, 600, 300, 1},
                        {300, 600, 0, 0, -1, -1, 0},
                        {200, 200, 1, 1, 200, 200, 1}};
    for (const row& r : rows)
    {
        skyline_fixture f(1000, 500, 0);
        f.add(r.length, r.width, r.allow_rotation, r.gene);
        f.decode();
        if (r.x_size < 0)
        {
            EXPECT_EQ(f.candidate.num_pieces, 0);
            continue;
        }
        ASSERT_EQ(f.candidate.num_pieces, 1) << r.length << "x" << r.width;
        EXPECT_TRUE(f.piece_at(0, 0, 0, r.x_size, r.y_size)) << r.length << "x" << r.width;
        EXPECT_EQ(f.candidate.pieces[0].rotated, r.rotated);
    }
}

TEST(skyline_placement, a_piece_ending_at_the_edge_needs_no_kerf_after_it)
{
    // 600 + kerf 10 leaves 390: a 390 wide piece fits there without a cut
    // after it; one 395 wide goes below.
    for (int32_t second : {390, 395})
    {
        skyline_fixture f(1000, 500, 10);
        f.add(600, 100);
        f.add(second, 100);
        f.decode();
        ASSERT_EQ(f.candidate.num_pieces, 2);
        if (second == 390)
            EXPECT_TRUE(f.piece_at(1, 610, 0, 390, 100));
        else
            EXPECT_TRUE(f.piece_at(1, 0, 110, 395, 100));
    }
}

TEST(skyline_placement, pieces_fill_the_lowest_places_first_and_stay_a_kerf_apart)
{
    skyline_fixture f(1000, 1000, 5);
    f.add(400, 300);
    f.add(400, 100);
    f.add(150, 250, 1);
    f.add(580, 200, 1, 1);
    f.add(300, 300);
    f.decode();
    ASSERT_EQ(f.candidate.num_pieces, 5);
    EXPECT_TRUE(f.piece_at(0, 0, 0, 400, 300));
    EXPECT_TRUE(f.piece_at(1, 405, 0, 400, 100));
    EXPECT_TRUE(f.piece_at(2, 810, 0, 150, 250));
    std::vector<sheet_check::part> demand;
    sheet_check::sheet s;
    s.length = 1000;
    s.width = 1000;
    for (int i = 0; i < f.candidate.num_pieces; i++)
    {
        const t_layout_piece& p = f.candidate.pieces[i];
        const t_rectangular_part& r = f.pieces[p.demand_index];
        demand.push_back(
            {static_cast<double>(r.length), static_cast<double>(r.width), r.allow_rotation != 0});
        s.pieces.push_back({static_cast<int>(i), static_cast<double>(p.top_x), static_cast<double>(p.top_y),
                            static_cast<double>(p.length), static_cast<double>(p.width), p.rotated});
    }
    sheet_check::options opt;
    opt.kerf = 5;
    opt.check_guillotine = false;
    const sheet_check::report r = sheet_check::check_plan(demand, {s}, opt);
    EXPECT_TRUE(r.ok()) << r.text();
}

TEST(skyline_placement, profiles_join_equal_levels_and_drop_empty_segments)
{
    std::vector<t_profile_segment> profile = {{0, 100, 50}, {100, 0, 70}, {100, 200, 50}, {300, 700, 900}};
    normalise_profile(profile, 1000, 800);
    ASSERT_EQ(profile.size(), 2u);
    EXPECT_EQ(profile[0].length, 300);
    EXPECT_EQ(profile[0].level, 50);
    EXPECT_EQ(profile[1].level, 800);
    // A piece of 200 at x = 300 standing on level 50 raises its stretch and
    // its kerf to 50 + 80 + 10; beyond it the old levels stay.
    std::vector<t_profile_segment> bottom = {{0, 300, 50}, {300, 700, 0}};
    raise_profile(bottom, 300, 200, 50, 80, 1000, 1000, 10);
    ASSERT_EQ(bottom.size(), 3u);
    EXPECT_EQ(bottom[1].start, 300);
    EXPECT_EQ(bottom[1].length, 210);
    EXPECT_EQ(bottom[1].level, 140);
    EXPECT_EQ(bottom[2].start, 510);
    EXPECT_EQ(bottom[2].level, 0);
}

TEST(skyline_wastes, free_space_becomes_rectangles_a_kerf_apart)
{
    // One piece in the top-left corner of 1000 x 500 with kerf 10: the grid
    // lines 0, 310, 1000 across and 0, 210, 500 down give a column of two free
    // cells right of the piece (one waste) and one below it. The waste
    // beside the piece reaches lower than the one below it, so that one gives
    // up the kerf at their common edge.
    skyline_fixture f(1000, 500, 10);
    f.add(300, 200);
    f.decode();
    f.context.build_wastes(f.candidate, f.sheet);
    ASSERT_EQ(f.candidate.num_wastes, 2);
    const t_layout_waste& below = f.candidate.wastes[0];
    const t_layout_waste& beside = f.candidate.wastes[1];
    EXPECT_EQ(below.top_x, 0);
    EXPECT_EQ(below.top_y, 210);
    EXPECT_EQ(below.bottom_x, 300);
    EXPECT_EQ(below.bottom_y, 500);
    EXPECT_EQ(beside.top_x, 310);
    EXPECT_EQ(beside.top_y, 0);
    EXPECT_EQ(beside.bottom_y, 500);
    EXPECT_DOUBLE_EQ(f.candidate.waste_area, 300.0 * 290 + 690.0 * 500);
    EXPECT_DOUBLE_EQ(f.candidate.area_max1, 690.0 * 500);

    // Two pieces side by side leave equal free cells below them: one waste.
    skyline_fixture g(1000, 500, 0);
    g.add(500, 200);
    g.add(500, 100);
    g.decode();
    g.context.build_wastes(g.candidate, g.sheet);
    ASSERT_EQ(g.candidate.num_wastes, 2);
    EXPECT_EQ(g.candidate.wastes[0].top_y, 200);
    EXPECT_EQ(g.candidate.wastes[0].bottom_x, 500);
    EXPECT_EQ(g.candidate.wastes[1].top_x, 500);
    EXPECT_EQ(g.candidate.wastes[1].top_y, 100);
}

struct placed_rectangle
{
    int32_t x, y, length, width;
};

struct hand_layout
{
    const char* what;
    int32_t sheet_length, sheet_width, kerf;
    std::vector<placed_rectangle> pieces;
};

// Lays the pieces where given (the profiles are not asked) and builds the wastes.
t_strip_chromosome wastes_of(const hand_layout& h, t_strip_ga& context)
{
    context.init();
    context.parameters.cutter_thickness = h.kerf;
    t_rectangular_stock sheet;
    sheet.length = h.sheet_length;
    sheet.width = h.sheet_width;
    t_strip_chromosome c;
    c.init();
    c.L = sheet.length;
    c.W = sheet.width;
    c.piece_capacity = c.piece_bound = static_cast<int32_t>(h.pieces.size());
    c.allocate();
    c.reset_layout(sheet);
    for (const placed_rectangle& r : h.pieces)
    {
        t_layout_piece piece;
        piece.top_x = r.x;
        piece.top_y = r.y;
        piece.length = r.length;
        piece.width = r.width;
        piece.bottom_x = r.x + r.length;
        piece.bottom_y = r.y + r.width;
        c.add_piece(piece, sheet, h.kerf);
    }
    context.build_wastes(c, sheet);
    return c;
}

TEST(skyline_wastes, no_waste_reaches_into_a_piece_or_its_kerf)
{
    // Pieces one unit across put cells of the grid one unit across on their
    // edges; the refill pass fills every waste it is given, so a waste over a
    // piece becomes two pieces on top of each other.
    const hand_layout table[] = {
        {"a strip one unit high", 10, 10, 0, {{0, 0, 8, 9}, {8, 0, 2, 10}, {0, 9, 7, 1}}},
        {"a column one unit wide", 10, 10, 0, {{0, 0, 9, 8}, {0, 8, 10, 2}, {9, 0, 1, 7}}},
        {"unit pieces in a row", 10, 10, 0, {{0, 0, 10, 9}, {0, 9, 1, 1}, {1, 9, 1, 1}, {3, 9, 1, 1}}},
        {"the skyline sheet that overlapped",
         10,
         10,
         0,
         {{0, 0, 7, 9}, {7, 0, 3, 8}, {0, 9, 5, 1}, {5, 9, 5, 1}, {7, 8, 2, 1}}},
        {"a kerf band one unit wide beside a piece", 10, 10, 1, {{5, 2, 3, 3}, {0, 8, 4, 2}}},
        {"kerf 2 between unit pieces", 20, 10, 2, {{0, 0, 1, 1}, {3, 0, 1, 1}, {6, 0, 1, 10}, {9, 3, 11, 1}}},
    };
    for (const hand_layout& h : table)
    {
        t_strip_ga context;
        const t_strip_chromosome c = wastes_of(h, context);
        double waste_area = 0;
        for (int w = 0; w < c.num_wastes; w++)
        {
            const t_layout_waste& r = c.wastes[w];
            waste_area += static_cast<double>(r.W) * r.H;
            EXPECT_GT(r.W, 0) << h.what;
            EXPECT_GT(r.H, 0) << h.what;
            for (const placed_rectangle& p : h.pieces)
            {
                const bool apart = r.bottom_x <= p.x - h.kerf || r.top_x >= p.x + p.length + h.kerf ||
                                   r.bottom_y <= p.y - h.kerf || r.top_y >= p.y + p.width + h.kerf;
                EXPECT_TRUE(apart) << h.what << ": waste (" << r.top_x << ", " << r.top_y << ")-("
                                   << r.bottom_x << ", " << r.bottom_y << ") reaches the piece at (" << p.x
                                   << ", " << p.y << ")";
            }
        }
        EXPECT_DOUBLE_EQ(c.waste_area, waste_area) << h.what;
    }

    // Without a kerf the free space is exactly the rest of the sheet.
    const std::pair<int, placed_rectangle> only_waste[] = {{0, {7, 9, 1, 1}}, {3, {9, 8, 1, 1}}};
    for (const auto& [row, expected] : only_waste)
    {
        t_strip_ga context;
        const t_strip_chromosome c = wastes_of(table[row], context);
        ASSERT_EQ(c.num_wastes, 1) << table[row].what;
        const t_layout_waste& w = c.wastes[0];
        EXPECT_EQ(w.top_x, expected.x) << table[row].what;
        EXPECT_EQ(w.top_y, expected.y) << table[row].what;
        EXPECT_EQ(w.W, expected.length) << table[row].what;
        EXPECT_EQ(w.H, expected.width) << table[row].what;
    }
}

TEST(skyline_compaction, pieces_slide_down_and_left_but_never_right)
{
    // A guillotine layout with a gap: the lower piece slides up into it, the
    // piece right of the gap slides left, none past its own right edge.
    t_piece_order_chromosome s;
    s.init();
    s.piece_capacity = 3;
    s.piece_bound = 3;
    s.allocate();
    std::vector<t_rectangular_part> pieces = {part(300, 200, 0, 0), part(200, 200, 0, 1),
                                              part(300, 100, 0, 2)};
    const int32_t corners[3][2] = {{0, 0}, {500, 0}, {0, 300}};
    for (int i = 0; i < 3; i++)
    {
        t_layout_piece& p = s.pieces[i];
        p.top_x = corners[i][0];
        p.top_y = corners[i][1];
        p.length = pieces[i].length;
        p.width = pieces[i].width;
        p.bottom_x = p.top_x + p.length;
        p.bottom_y = p.top_y + p.width;
        p.demand_index = i;
        s.order[i] = i;
        s.unplaced[i] = 0;
    }
    s.num_pieces = 3;
    t_strip_ga context;
    context.init();
    t_strip_chromosome t;
    t.init();
    t.piece_capacity = 3;
    t.piece_bound = 3;
    t.allocate();
    t_rectangular_stock sheet;
    sheet.length = 1000;
    sheet.width = 500;
    context.compact_layout(s, t, pieces.data(), 3, sheet);
    ASSERT_EQ(t.num_pieces, 3);
    for (int i = 0; i < 3; i++)
    {
        const t_layout_piece& moved = t.pieces[i];
        const t_layout_piece& before = s.pieces[i];
        EXPECT_LE(moved.bottom_x, before.bottom_x) << i;
        EXPECT_LE(moved.top_y, before.top_y) << i;
    }
    EXPECT_EQ(t.pieces[1].top_x, 300); // slid left against the first piece
    EXPECT_EQ(t.pieces[2].top_y, 200); // slid up under the first piece
}

// A progress hook that stops the search at its n-th call, as the multi-sheet
// driver's stagnation limit does.
struct stopping_hook
{
    t_strip_ga* context;
    int limit;
    int calls = 0;

    static void call(void* data)
    {
        auto* h = static_cast<stopping_hook*>(data);
        if (++h->calls >= h->limit)
            h->context->stop_request();
    }
    t_engine_callback callback() { return {call, this}; }
};

TEST(skyline_search, a_trimmed_sheet_is_searched_inside_its_trims)
{
    // Left trim 10 and top trim 5: the search works on the sheet less its
    // trims and everything it delivers lies 10 right and 5 below.
    t_strip_ga context;
    context.init();
    context.parameters.optimization_level = 1;
    t_rectangular_stock sheet;
    sheet.length = 1000;
    sheet.width = 500;
    sheet.trims.set(5, 10, 0, 0);
    std::vector<t_rectangular_part> pieces = {part(495, 300, 0, 0), part(495, 300, 0, 1),
                                              part(400, 150, 1, 2)};
    t_sheet_plan plan;
    plan.init();
    plan.piece_capacity = 3;
    plan.allocate();
    plan.reset();
    t_layout_waste whole;
    whole.bottom_x = whole.W = 1000;
    whole.bottom_y = whole.H = 500;
    stopping_hook hook{&context, 5};
    context.run(plan, pieces.data(), 3, whole, sheet, 0, 3, hook.callback());
    EXPECT_EQ(hook.calls, 5);
    ASSERT_EQ(plan.num_pieces, 3);
    EXPECT_EQ(plan.num_cuts, 0);
    EXPECT_EQ(plan.L, 1000);
    EXPECT_EQ(plan.W, 500);
    for (int i = 0; i < plan.num_pieces; i++)
    {
        EXPECT_GE(plan.pieces[i].top_x, 10);
        EXPECT_GE(plan.pieces[i].top_y, 5);
    }
    EXPECT_TRUE(plan.pieces[0].top_x == 10 && plan.pieces[0].top_y == 5);
    for (int i = 0; i < plan.num_wastes; i++)
    {
        EXPECT_GE(plan.wastes[i].top_x, 10);
        EXPECT_GE(plan.wastes[i].top_y, 5);
    }
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(plan.piece_state[k], 0);
}

TEST(skyline_search, refill_takes_a_result_that_leaves_one_smaller_waste)
{
    // A finished sheet: slot 0 on it, one waste 400 x 500 beside it. Slot 1
    // (300 x 500) leaves one waste 100 wide and is taken; slot 1 as 300 x 300
    // would leave two wastes and changes nothing.
    for (int32_t height : {500, 300})
    {
        t_strip_ga context;
        context.init();
        context.parameters.optimization_level = 1;
        t_rectangular_stock sheet;
        sheet.length = 1000;
        sheet.width = 500;
        std::vector<t_rectangular_part> slots = {part(600, 500, 0, 0), part(300, height, 0, 1)};
        t_sheet_plan plan;
        plan.init();
        plan.piece_capacity = 2;
        plan.allocate();
        plan.reset();
        plan.L = 1000;
        plan.W = 500;
        t_layout_piece& on_sheet = plan.pieces[plan.num_pieces++];
        on_sheet.bottom_x = on_sheet.length = 600;
        on_sheet.bottom_y = on_sheet.width = 500;
        plan.piece_state[0] = 0;
        plan.covered_area = 600.0 * 500;
        t_layout_waste& w = plan.wastes[plan.num_wastes++];
        w.top_x = 600;
        w.bottom_x = 1000;
        w.bottom_y = 500;
        w.W = 400;
        w.H = 500;
        stopping_hook hook{&context, 4};
        const bool changed = context.refill_wastes(plan, slots.data(), 2, 0, sheet, hook.callback());
        if (height == 300)
        {
            EXPECT_FALSE(changed);
            EXPECT_EQ(plan.num_pieces, 1);
            EXPECT_EQ(plan.piece_state[1], -1);
            continue;
        }
        ASSERT_TRUE(changed);
        ASSERT_EQ(plan.num_pieces, 2);
        EXPECT_EQ(plan.pieces[1].top_x, 600);
        EXPECT_EQ(plan.pieces[1].top_y, 0);
        EXPECT_EQ(plan.piece_state[1], 0);
        ASSERT_EQ(plan.num_wastes, 1);
        EXPECT_EQ(plan.wastes[0].top_x, 900);
        EXPECT_EQ(plan.wastes[0].W, 100);
        EXPECT_DOUBLE_EQ(plan.covered_area, 900.0 * 500);
        // Nothing is left to take.
        hook.calls = 0;
        EXPECT_FALSE(context.refill_wastes(plan, slots.data(), 2, 0, sheet, hook.callback()));
    }
}

sheet_check::report run_skyline(const test_problem& problem, captured_plan& plan)
{
    return run_and_check(problem, plan, 1);
}

class skyline_end_to_end : public ::testing::TestWithParam<test_problem>
{
};

TEST_P(skyline_end_to_end, plan_passes_the_checker)
{
    const test_problem& problem = GetParam();
    captured_plan plan;
    const sheet_check::report report = run_skyline(problem, plan);
    EXPECT_EQ(plan.done_calls, 1);
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_GT(plan.placed, 0);
    int demanded = 0;
    for (const test_part& p : problem.parts)
        demanded += p.quantity;
    EXPECT_EQ(demanded - report.total_shortfall, plan.placed);
    for (const t_sheet_layout& l : plan.layouts)
        EXPECT_EQ(l.num_cuts, 0);
}

INSTANTIATE_TEST_SUITE_P(strategy_1, skyline_end_to_end, ::testing::ValuesIn(end_to_end_problems()),
                         problem_name);

TEST(skyline_random_instances, every_plan_passes_the_checker)
{
    for (unsigned seed = 1; seed <= 100; seed++)
    {
        const test_problem problem = random_problem(seed);
        captured_plan plan;
        const sheet_check::report report = run_skyline(problem, plan);
        ASSERT_TRUE(report.ok()) << "instance " << seed << "\n" << report.text();
        ASSERT_EQ(plan.done_calls, 1);
    }
}
TEST(skyline_runs, the_same_seed_gives_the_same_plan)
{
    test_problem p;
    p.parts = {{330, 210, 5, 1, 0}, {120, 95, 9, 1, 0}, {410, 80, 3, 1, 0}};
    p.stock = {{1000, 700, 3}};
    p.kerf = 3;
    p.level = 3;
    p.seed = 11;
    captured_plan first;
    captured_plan second;
    ASSERT_TRUE(run_skyline(p, first).ok());
    ASSERT_TRUE(run_skyline(p, second).ok());
    expect_same_plans(first, second);
}
} // namespace
