// The sheet-pattern program on hand-made layout pools: how repetitions are
// applied to stock and demand, how equal records form one type, the leftovers,
// the homogeneous patterns, and the run's choice between the heuristic plan and
// the pattern plan. Every plan goes through the independent sheet checker.

#include "engine2d/sheet_pattern_program.h"
#include "engine_plan_adapter.h"

#include <gtest/gtest.h>

namespace
{
struct placed
{
    int32_t part; // part record index
    int32_t x;
    int32_t y;
    int32_t length;
    int32_t width;
};

t_rectangular_part make_part(int32_t index, int32_t length, int32_t width)
{
    t_rectangular_part p;
    p.length = length;
    p.width = width;
    p.allow_rotation = 0;
    p.index = index;
    p.id = 500 + index;
    return p;
}

t_rectangular_stock make_stock(int32_t index, int32_t length, int32_t width, double price = 1)
{
    t_rectangular_stock s;
    s.length = length;
    s.width = width;
    s.index = index;
    s.id = 900 + index;
    s.price = price;
    return s;
}

t_sheet_layout make_layout(const t_rectangular_stock& stock, const std::vector<placed>& pieces)
{
    t_sheet_layout l;
    l.L = stock.length;
    l.W = stock.width;
    l.index_repository = stock.index;
    for (const placed& p : pieces)
    {
        t_layout_piece piece;
        piece.top_x = p.x;
        piece.top_y = p.y;
        piece.bottom_x = p.x + p.length;
        piece.bottom_y = p.y + p.width;
        piece.length = p.length;
        piece.width = p.width;
        piece.demand_index = p.part;
        piece.id = 500 + p.part;
        l.pieces.push_back(piece);
        l.covered_area_by_parts_full += static_cast<double>(p.length) * p.width;
    }
    l.num_pieces = static_cast<int32_t>(pieces.size());
    l.piece_capacity = l.num_pieces;
    l.waste_surface = static_cast<double>(l.L) * l.W - l.covered_area_by_parts_full;
    l.area_max1 = l.waste_surface;
    l.covered_area_percent = 100 * l.covered_area_by_parts_full / (static_cast<double>(l.L) * l.W);
    return l;
}

// A heuristic plan made of the given sheets, with its maps and totals.
t_cutting_solution make_solution(int32_t num_parts, int32_t num_stocks,
                                 const std::vector<t_sheet_layout>& sheets)
{
    t_cutting_solution s;
    s.num_parts = num_parts;
    s.num_stocks = num_stocks;
    s.reset();
    for (const t_sheet_layout& l : sheets)
    {
        s.sheet_index_of_a_repository_piece[l.index_repository] = s.number_of_sheets();
        for (const t_layout_piece& p : l.pieces)
            s.repository_index_where_a_demand_piece_is_placed[p.demand_index] = l.index_repository;
        s.sheets.push_back(l);
    }
    s.compute_totals(0);
    return s;
}

// The plan against the demand (one checker part per part record) and the
// consistency of the two placement maps and the piece identities.
void expect_valid_plan(const t_cutting_solution& plan, const std::vector<t_rectangular_part>& parts,
                       const std::vector<t_rectangular_stock>& stock)
{
    std::vector<sheet_check::part> demand;
    std::vector<int32_t> record_to_part;
    for (const t_rectangular_part& p : parts)
    {
        demand.push_back({static_cast<double>(p.length), static_cast<double>(p.width), false, -1, 1});
        record_to_part.push_back(p.index);
    }
    std::vector<sheet_check::sheet> sheets;
    for (int32_t i = 0; i < plan.number_of_sheets(); i++)
    {
        const t_sheet_layout& l = plan.sheets[i];
        ASSERT_GE(l.index_repository, 0);
        const t_rectangular_stock& s = stock[l.index_repository];
        EXPECT_EQ(l.L, s.length);
        EXPECT_EQ(l.W, s.width);
        EXPECT_EQ(plan.sheet_index_of_a_repository_piece[l.index_repository], i);
        for (const t_layout_piece& p : l.pieces)
        {
            EXPECT_EQ(plan.repository_index_where_a_demand_piece_is_placed[p.demand_index],
                      l.index_repository);
            EXPECT_EQ(p.id, 500 + p.demand_index);
        }
        sheets.push_back(to_checker_sheet(l, test_stock{s.length, s.width, 1}, record_to_part));
    }
    const sheet_check::report report = sheet_check::check_plan(demand, sheets, {});
    EXPECT_TRUE(report.ok()) << report.text();
}

std::vector<int32_t> stock_of_sheets(const t_cutting_solution& plan)
{
    std::vector<int32_t> stock;
    for (const t_sheet_layout& l : plan.sheets)
        stock.push_back(l.index_repository);
    return stock;
}

std::vector<int32_t> parts_of_sheet(const t_sheet_layout& l)
{
    std::vector<int32_t> parts;
    for (const t_layout_piece& p : l.pieces)
        parts.push_back(p.demand_index);
    return parts;
}

struct program_run
{
    t_cutting_solution plan;
    std::vector<t_rectangular_part> leftover_parts;
    std::vector<t_rectangular_stock> leftover_stock;
};

program_run run_program(const std::vector<t_rectangular_part>& parts,
                        const std::vector<t_rectangular_stock>& stock, std::vector<t_sheet_layout> pool,
                        int32_t kerf = 0)
{
    program_run r;
    r.plan.num_parts = static_cast<int32_t>(parts.size());
    r.plan.num_stocks = static_cast<int32_t>(stock.size());
    r.plan.reset();
    solve_sheet_patterns_lp(r.plan, parts, stock, kerf, 0, 0, 0, r.leftover_parts, r.leftover_stock, pool);
    EXPECT_TRUE(pool.empty());
    return r;
}

// Parts of 10 x 10, n of them, and ten of them in a row on a 100 x 10 sheet.
std::vector<t_rectangular_part> small_squares(int n)
{
    std::vector<t_rectangular_part> parts;
    for (int i = 0; i < n; i++)
        parts.push_back(make_part(i, 10, 10));
    return parts;
}

t_sheet_layout row_of_squares(const t_rectangular_stock& s, int first_part, int count)
{
    std::vector<placed> pieces;
    for (int i = 0; i < count; i++)
        pieces.push_back({first_part + i, 10 * i, 0, 10, 10});
    return make_layout(s, pieces);
}

TEST(sheet_pattern_program, repetitions_beyond_the_stock_left_are_not_applied)
{
    // 27 parts, ten to a sheet: 2.7 sheets in the relaxation, one sheet in
    // stock. The 17 parts left go to the leftover run, with no sheet.
    const std::vector<t_rectangular_part> parts = small_squares(27);
    const std::vector<t_rectangular_stock> stock = {make_stock(0, 100, 10)};
    const program_run r = run_program(parts, stock, {row_of_squares(stock[0], 0, 10)});
    ASSERT_EQ(r.plan.number_of_sheets(), 1);
    EXPECT_EQ(r.plan.sheets[0].num_pieces, 10);
    ASSERT_EQ(r.leftover_parts.size(), 17u);
    EXPECT_EQ(r.leftover_parts[0].index, 10);
    EXPECT_TRUE(r.leftover_stock.empty());
    expect_valid_plan(r.plan, parts, stock);
}

TEST(sheet_pattern_program, surplus_pieces_of_an_over_producing_pattern_stay_out_as_waste)
{
    // Three X and one Y per sheet; Y drives the relaxation to 10 repetitions,
    // five sheets are in stock, four X are demanded. The second sheet leaves
    // two X out, the last three cut Y only; the five Y left and no sheet go
    // to the leftover run.
    std::vector<t_rectangular_part> parts;
    for (int i = 0; i < 4; i++)
        parts.push_back(make_part(i, 10, 10));
    for (int i = 4; i < 14; i++)
        parts.push_back(make_part(i, 10, 20));
    std::vector<t_rectangular_stock> stock;
    for (int i = 0; i < 5; i++)
        stock.push_back(make_stock(i, 40, 20));
    t_sheet_layout layout = make_layout(
        stock[2], {{0, 0, 0, 10, 10}, {1, 10, 0, 10, 10}, {2, 20, 0, 10, 10}, {4, 30, 0, 10, 20}});
    layout.wastes.push_back({0, 10, 30, 20, 30, 10});
    layout.num_wastes = 1;
    const program_run r = run_program(parts, stock, {layout});
    ASSERT_EQ(r.plan.number_of_sheets(), 5);
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[0]), (std::vector<int32_t>{0, 1, 2, 4}));
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[1]), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[4]), (std::vector<int32_t>{8}));
    const t_sheet_layout& second = r.plan.sheets[1];
    ASSERT_EQ(second.num_wastes, 3);
    EXPECT_EQ(second.wastes[1].top_x, 20);
    EXPECT_EQ(second.wastes[2].top_x, 10);
    EXPECT_DOUBLE_EQ(second.covered_area_by_parts_full, 300);
    EXPECT_DOUBLE_EQ(second.waste_surface, 500);
    EXPECT_DOUBLE_EQ(second.area_max1, 300);
    EXPECT_DOUBLE_EQ(r.plan.covered_area, 500 + 300 + 3 * 200);
    ASSERT_EQ(r.leftover_parts.size(), 5u);
    EXPECT_EQ(r.leftover_parts[0].index, 9);
    EXPECT_TRUE(r.leftover_stock.empty());
    expect_valid_plan(r.plan, parts, stock);
}

TEST(sheet_pattern_program, relaxation_below_one_everywhere_hands_back_all_parts_and_sheets)
{
    const std::vector<t_rectangular_part> parts = small_squares(5);
    const std::vector<t_rectangular_stock> stock = {make_stock(0, 100, 10), make_stock(1, 100, 10)};
    // The pool's layout holds ten parts of the type: half a sheet is needed.
    std::vector<placed> ten;
    for (int i = 0; i < 10; i++)
        ten.push_back({i % 5, 10 * i, 0, 10, 10});
    const std::vector<t_sheet_layout> pool = {make_layout(stock[0], ten)};
    const program_run r = run_program(parts, stock, pool);
    EXPECT_EQ(r.plan.number_of_sheets(), 0);
    ASSERT_EQ(r.leftover_parts.size(), 5u);
    ASSERT_EQ(r.leftover_stock.size(), 2u);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(r.leftover_parts[i].index, i);
    EXPECT_EQ(r.leftover_stock[0].index, 0);
    EXPECT_EQ(r.leftover_stock[1].index, 1);
}

TEST(sheet_pattern_program, copies_take_successive_sheets_and_successive_parts)
{
    const std::vector<t_rectangular_part> parts = small_squares(6);
    const std::vector<t_rectangular_stock> stock = {make_stock(0, 20, 10), make_stock(1, 20, 10),
                                                    make_stock(2, 20, 10), make_stock(3, 20, 10)};
    // Recorded from a run that cut parts 4 and 5 from sheet 3.
    const program_run r = run_program(parts, stock, {row_of_squares(stock[3], 4, 2)});
    ASSERT_EQ(r.plan.number_of_sheets(), 3);
    EXPECT_EQ(stock_of_sheets(r.plan), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[0]), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[1]), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[2]), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(r.plan.sheet_index_of_a_repository_piece[3], -1);
    EXPECT_DOUBLE_EQ(r.plan.covered_area, 600);
    expect_valid_plan(r.plan, parts, stock);
}

TEST(sheet_pattern_program, placement_maps_of_an_unsized_solution_grow_to_the_record_indexes)
{
    const std::vector<t_rectangular_part> parts = small_squares(4);
    const std::vector<t_rectangular_stock> stock = {make_stock(0, 20, 10), make_stock(1, 20, 10)};
    std::vector<t_sheet_layout> pool = {row_of_squares(stock[0], 0, 2)};
    t_cutting_solution plan;
    plan.reset();
    std::vector<t_rectangular_part> leftover_parts;
    std::vector<t_rectangular_stock> leftover_stock;
    solve_sheet_patterns_lp(plan, parts, stock, 0, 0, 0, 0, leftover_parts, leftover_stock, pool);
    ASSERT_EQ(plan.number_of_sheets(), 2);
    EXPECT_EQ(plan.num_parts, 4);
    EXPECT_EQ(plan.num_stocks, 2);
    EXPECT_EQ(plan.repository_index_where_a_demand_piece_is_placed, (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(plan.sheet_index_of_a_repository_piece, (std::vector<int32_t>{0, 1}));
}

TEST(sheet_pattern_program, equal_records_form_one_type_even_where_the_sort_left_them_apart)
{
    // X (20 x 10) and Y (10 x 20) have equal areas, so the sort may interleave
    // them, and likewise the sheets S (40 x 10) and T (10 x 40).
    const std::vector<t_rectangular_part> parts = {make_part(0, 20, 10), make_part(1, 20, 10),
                                                   make_part(2, 10, 20), make_part(3, 20, 10),
                                                   make_part(4, 20, 10)};
    const std::vector<t_rectangular_stock> stock = {make_stock(0, 40, 10), make_stock(1, 10, 40),
                                                    make_stock(2, 40, 10)};
    const std::vector<t_sheet_layout> pool = {make_layout(stock[0], {{0, 0, 0, 20, 10}, {1, 20, 0, 20, 10}}),
                                              make_layout(stock[1], {{2, 0, 0, 10, 20}})};
    const program_run r = run_program(parts, stock, pool);
    ASSERT_EQ(r.plan.number_of_sheets(), 3);
    EXPECT_EQ(stock_of_sheets(r.plan), (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[0]), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[1]), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(parts_of_sheet(r.plan.sheets[2]), (std::vector<int32_t>{2}));
    expect_valid_plan(r.plan, parts, stock);
}

TEST(sheet_pattern_program, a_layout_with_an_unknown_part_gives_no_pattern)
{
    const std::vector<int32_t> part_map = {0, 0};
    const std::vector<int32_t> stock_map = {0};
    const t_rectangular_stock s = make_stock(0, 100, 10);
    std::vector<t_sheet_layout> pool = {row_of_squares(s, 0, 2), row_of_squares(s, 1, 2)};
    std::vector<t_sheet_pattern> patterns;
    patterns_from_layouts(patterns, pool, part_map, 1, stock_map);
    EXPECT_TRUE(pool.empty());
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0].parts_quantity, std::vector<int32_t>{2});
    EXPECT_EQ(patterns[0].stock_index, 0);
    ASSERT_TRUE(patterns[0].layout);
    EXPECT_EQ(patterns[0].layout->num_pieces, 2);
}

TEST(sheet_pattern_program, homogeneous_grids_by_rows_by_columns_or_none)
{
    // Real part 300 x 200 and sheet 1000 x 600 with a cutter thickness of 4;
    // the types carry one cutter thickness more.
    const int32_t kerf = 4;
    std::vector<t_part_type> types(2);
    types[0].length = 304, types[0].width = 204, types[0].quantity = 7;
    types[1].length = 1304, types[1].width = 104, types[1].quantity = 2; // fits no sheet
    std::vector<t_stock_type> stock(1);
    stock[0].length = 1004, stock[0].width = 604, stock[0].quantity = 3, stock[0].price = 2;
    stock[0].trims.set(6, 0, 0, 0);

    struct grid_case
    {
        int32_t maximal_cut;
        bool made;
        int32_t quantity;
        int32_t longest_cut;
    };
    // Rows: 3 x 2 (the near trim takes no row); columns when only the width
    // may be cut through; nothing when neither side may.
    for (const grid_case& c :
         {grid_case{0, true, 6, 1000}, grid_case{800, true, 6, 600}, grid_case{500, false, 0, 0}})
    {
        std::vector<t_sheet_pattern> patterns;
        homogeneous_patterns(types, stock, kerf, 0, 0, c.maximal_cut, patterns);
        ASSERT_EQ(patterns.size(), c.made ? 1u : 0u) << c.maximal_cut;
        if (!c.made)
            continue;
        const t_sheet_pattern& p = patterns[0];
        EXPECT_EQ(p.parts_quantity, (std::vector<int32_t>{c.quantity, 0}));
        EXPECT_EQ(p.stock_index, 0);
        int32_t longest = 0;
        for (int i = 0; i < p.layout->num_cuts; i++)
        {
            const t_layout_cut& cut = p.layout->cuts[i];
            longest =
                std::max(longest, std::abs(cut.bottom_x - cut.top_x) + std::abs(cut.bottom_y - cut.top_y));
        }
        EXPECT_EQ(longest, c.longest_cut);
        test_stock sheet{1000, 600, 1, 6};
        const sheet_check::sheet checked = to_checker_sheet(*p.layout, sheet, {0, 1});
        const sheet_check::report report =
            sheet_check::check_plan({{300, 200, false, -1, 7}, {1300, 100, false, -1, 2}}, {checked},
                                    sheet_check::options{4, true, 1e-6});
        EXPECT_TRUE(report.ok()) << report.text();
    }

    // An empty pool makes the relaxation use these grids: 7 parts, 6 a sheet.
    types.resize(1);
    std::vector<t_sheet_pattern> patterns;
    std::vector<t_sheet_layout> pool;
    solve_sheet_patterns_relaxation(types, stock, patterns, pool, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, kerf, 0,
                                    0, 0);
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_NEAR(patterns[0].repetitions, 7.0 / 6, 1e-9);
    // The grid's pieces name a part of their type, as pooled layouts do.
    EXPECT_EQ(patterns[0].layout->pieces[0].demand_index, 0);
}

// The run's pattern step with a heuristic plan and a pool made by hand.
struct step_case
{
    std::vector<t_rectangular_part> parts;
    std::vector<t_rectangular_stock> stock;
    std::vector<t_sheet_layout> heuristic;
    std::vector<t_sheet_layout> pool;
};

t_cutting_solution run_step(step_case& c, int& leftover_runs)
{
    const t_cutting_solution best = make_solution(static_cast<int32_t>(c.parts.size()),
                                                  static_cast<int32_t>(c.stock.size()), c.heuristic);
    t_cutting_solution final_solution;
    t_pattern_step_settings settings;
    settings.strategy_0 = true;
    combine_with_sheet_patterns(final_solution, best, c.parts, c.stock, c.pool, settings,
                                [&](t_cutting_solution&, const std::vector<t_rectangular_stock>&,
                                    const std::vector<t_rectangular_part>&)
                                {
                                    leftover_runs++;
                                    return false;
                                });
    EXPECT_TRUE(c.pool.empty());
    return final_solution;
}

// X is 50 x 100 and Y 50 x 60 on sheets of 100 x 100.
step_case two_x_two_y()
{
    step_case c;
    c.parts = {make_part(0, 50, 100), make_part(1, 50, 100), make_part(2, 50, 60), make_part(3, 50, 60)};
    for (int i = 0; i < 4; i++)
        c.stock.push_back(make_stock(i, 100, 100));
    return c;
}

TEST(sheet_pattern_step, layouts_of_several_runs_combine_into_fewer_sheets)
{
    // The heuristic cut both X from one sheet and each Y from a sheet of its
    // own; another run had found X beside Y, which twice covers everything.
    step_case c = two_x_two_y();
    const t_sheet_layout xx = make_layout(c.stock[0], {{0, 0, 0, 50, 100}, {1, 50, 0, 50, 100}});
    c.heuristic = {xx, make_layout(c.stock[1], {{2, 0, 0, 50, 60}}),
                   make_layout(c.stock[2], {{3, 0, 0, 50, 60}})};
    c.pool = {xx, c.heuristic[1], make_layout(c.stock[3], {{0, 0, 0, 50, 100}, {2, 50, 0, 50, 60}})};
    int leftover_runs = 0;
    const t_cutting_solution plan = run_step(c, leftover_runs);
    EXPECT_EQ(leftover_runs, 0);
    ASSERT_EQ(plan.number_of_sheets(), 2);
    EXPECT_EQ(plan.num_pieces, 4);
    EXPECT_EQ(stock_of_sheets(plan), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(parts_of_sheet(plan.sheets[0]), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(parts_of_sheet(plan.sheets[1]), (std::vector<int32_t>{1, 3}));
    expect_valid_plan(plan, c.parts, c.stock);
}

TEST(sheet_pattern_step, an_equal_plan_on_cheaper_sheets_is_taken)
{
    // Two sheet types of one size: the heuristic used the first in its order,
    // which costs five times as much; the pool also holds a layout on the other.
    step_case c;
    c.parts = {make_part(0, 50, 100), make_part(1, 50, 100)};
    c.stock = {make_stock(0, 100, 100, 5), make_stock(1, 100, 100, 1)};
    c.heuristic = {make_layout(c.stock[0], {{0, 0, 0, 50, 100}, {1, 50, 0, 50, 100}})};
    c.pool = {c.heuristic[0], make_layout(c.stock[1], {{1, 0, 0, 50, 100}, {0, 50, 0, 50, 100}})};
    int leftover_runs = 0;
    const t_cutting_solution plan = run_step(c, leftover_runs);
    ASSERT_EQ(plan.number_of_sheets(), 1);
    EXPECT_EQ(stock_of_sheets(plan), std::vector<int32_t>{1});
    EXPECT_EQ(plan.sheet_index_of_a_repository_piece[0], -1);
    expect_valid_plan(plan, c.parts, c.stock);
}

TEST(sheet_pattern_step, a_better_heuristic_plan_is_kept)
{
    // Three X: the relaxation takes the two-X layout one and a half times;
    // rounded down it places two X only. The leftover run, asked for the third
    // X, cuts nothing here, so the heuristic's complete plan stays.
    step_case c = two_x_two_y();
    c.parts.resize(3);
    c.parts[2] = make_part(2, 50, 100);
    const t_sheet_layout xx = make_layout(c.stock[0], {{0, 0, 0, 50, 100}, {1, 50, 0, 50, 100}});
    c.heuristic = {xx, make_layout(c.stock[1], {{2, 0, 0, 50, 100}})};
    c.pool = c.heuristic;
    int leftover_runs = 0;
    const t_cutting_solution plan = run_step(c, leftover_runs);
    EXPECT_EQ(leftover_runs, 1);
    ASSERT_EQ(plan.number_of_sheets(), 2);
    EXPECT_EQ(plan.num_pieces, 3);
    EXPECT_EQ(stock_of_sheets(plan), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(parts_of_sheet(plan.sheets[1]), std::vector<int32_t>{2});
    expect_valid_plan(plan, c.parts, c.stock);
}

// Three X and two Y: the relaxation takes X beside Y twice and two X half a
// time. The pass cuts X beside Y twice and leaves the third X to the leftover
// run; the heuristic plan takes four sheets.
step_case partial_pass_case()
{
    step_case c;
    c.parts = {make_part(0, 50, 100), make_part(1, 50, 100), make_part(2, 50, 100), make_part(3, 50, 60),
               make_part(4, 50, 60)};
    for (int i = 0; i < 5; i++)
        c.stock.push_back(make_stock(i, 100, 100));
    const t_sheet_layout xx = make_layout(c.stock[0], {{0, 0, 0, 50, 100}, {1, 50, 0, 50, 100}});
    c.heuristic = {xx, make_layout(c.stock[1], {{2, 0, 0, 50, 100}}),
                   make_layout(c.stock[2], {{3, 0, 0, 50, 60}}),
                   make_layout(c.stock[3], {{4, 0, 0, 50, 60}})};
    c.pool = {xx, make_layout(c.stock[4], {{0, 0, 0, 50, 100}, {3, 50, 0, 50, 60}})};
    return c;
}

// A leftover run that cuts the first leftover part from the first leftover
// sheet and reports whether a stop cut it short.
t_leftover_run cut_first_leftover(std::vector<int32_t>& leftover_parts, std::vector<int32_t>& leftover_stock,
                                  bool stopped)
{
    return [&leftover_parts, &leftover_stock, stopped](t_cutting_solution& into,
                                                       const std::vector<t_rectangular_stock>& stock,
                                                       const std::vector<t_rectangular_part>& parts)
    {
        for (const t_rectangular_part& p : parts)
            leftover_parts.push_back(p.index);
        for (const t_rectangular_stock& s : stock)
            leftover_stock.push_back(s.index);
        const t_rectangular_part& x = parts[0];
        into.sheet_index_of_a_repository_piece[stock[0].index] = 0;
        into.repository_index_where_a_demand_piece_is_placed[x.index] = stock[0].index;
        into.sheets.push_back(make_layout(stock[0], {{x.index, 0, 0, 50, 100}}));
        into.compute_totals(0);
        return stopped;
    };
}

TEST(sheet_pattern_step, the_leftover_run_completes_a_partial_pattern_pass_unless_stopped)
{
    // The leftover run gets the third X and the sheets left, and the three
    // sheets beat the heuristic's four. Stopped, what it cut before the stop
    // would make the better plan by the solution order just the same, but a
    // run cut short is no answer: the heuristic's four sheets stay.
    for (bool stopped : {false, true})
    {
        SCOPED_TRACE(stopped ? "stopped" : "not stopped");
        step_case c = partial_pass_case();
        const t_cutting_solution best = make_solution(5, 5, c.heuristic);
        t_cutting_solution plan;
        t_pattern_step_settings settings;
        settings.strategy_0 = true;
        std::vector<int32_t> leftover_parts;
        std::vector<int32_t> leftover_stock;
        pattern_step_recorder recorded;
        combine_with_sheet_patterns(plan, best, c.parts, c.stock, c.pool, settings,
                                    cut_first_leftover(leftover_parts, leftover_stock, stopped));
        EXPECT_EQ(leftover_parts, std::vector<int32_t>{2});
        EXPECT_EQ(leftover_stock, (std::vector<int32_t>{2, 3, 4}));
        EXPECT_TRUE(c.pool.empty());
        EXPECT_EQ(recorded.last.stopped, stopped);
        EXPECT_EQ(recorded.last.heuristic_kept, stopped);
        expect_valid_plan(plan, c.parts, c.stock);
        if (stopped)
        {
            EXPECT_EQ(stock_of_sheets(plan), (std::vector<int32_t>{0, 1, 2, 3}));
            continue;
        }
        ASSERT_EQ(plan.number_of_sheets(), 3);
        EXPECT_EQ(stock_of_sheets(plan), (std::vector<int32_t>{2, 0, 1}));
        EXPECT_EQ(parts_of_sheet(plan.sheets[1]), (std::vector<int32_t>{0, 3}));
        EXPECT_EQ(parts_of_sheet(plan.sheets[2]), (std::vector<int32_t>{1, 4}));
    }
}

TEST(sheet_pattern_step, a_pass_that_places_nothing_hands_everything_to_the_leftover_run)
{
    step_case c = two_x_two_y();
    c.parts.resize(1);
    const t_sheet_layout xx = make_layout(c.stock[0], {{0, 0, 0, 50, 100}});
    c.heuristic = {xx};
    // Recorded with a second X that this demand lacks: half a sheet.
    t_sheet_layout two = make_layout(c.stock[0], {{0, 0, 0, 50, 100}, {0, 50, 0, 50, 100}});
    c.pool = {two};
    const t_cutting_solution best = make_solution(1, 4, c.heuristic);
    t_cutting_solution plan;
    t_pattern_step_settings settings;
    settings.strategy_0 = true;
    size_t parts_seen = 0;
    size_t stock_seen = 0;
    combine_with_sheet_patterns(plan, best, c.parts, c.stock, c.pool, settings,
                                [&](t_cutting_solution& into, const std::vector<t_rectangular_stock>& stock,
                                    const std::vector<t_rectangular_part>& parts)
                                {
                                    parts_seen = parts.size();
                                    stock_seen = stock.size();
                                    // The leftover run cuts the part from the last sheet.
                                    EXPECT_EQ(into.num_parts, 1);
                                    EXPECT_EQ(into.num_stocks, 4);
                                    t_sheet_layout l = make_layout(c.stock[3], {{0, 0, 0, 50, 100}});
                                    into.sheet_index_of_a_repository_piece[3] = 0;
                                    into.repository_index_where_a_demand_piece_is_placed[0] = 3;
                                    into.sheets.push_back(l);
                                    into.compute_totals(0);
                                    return false;
                                });
    EXPECT_EQ(parts_seen, 1u);
    EXPECT_EQ(stock_seen, 4u);
    // The leftover plan equals the heuristic one but for its sheet, and keeps
    // its own largest waste and last-sheet extents: it is taken.
    ASSERT_EQ(plan.number_of_sheets(), 1);
    EXPECT_EQ(stock_of_sheets(plan), std::vector<int32_t>{3});
    expect_valid_plan(plan, c.parts, c.stock);
}
TEST(sheet_pattern_pool, layouts_equal_in_geometry_but_cut_from_other_parts_stay_apart)
{
    // A is 10 x 5 and B 5 x 10 turned into the same place; C is another A.
    std::vector<t_rectangular_part> parts = {make_part(0, 10, 5), make_part(1, 5, 10), make_part(2, 10, 5)};
    for (t_rectangular_part& p : parts)
        p.allow_rotation = 1;
    const t_rectangular_stock s = make_stock(0, 20, 5);
    const t_sheet_layout a = make_layout(s, {{0, 0, 0, 10, 5}});
    const t_sheet_layout b = make_layout(s, {{1, 0, 0, 10, 5}});
    const t_sheet_layout c = make_layout(s, {{2, 0, 0, 10, 5}});
    const t_sheet_layout moved = make_layout(s, {{0, 10, 0, 10, 5}});
    const t_sheet_layout unknown = make_layout(s, {{7, 0, 0, 10, 5}});
    EXPECT_TRUE(same_pooled_layout(a, a, parts));
    EXPECT_FALSE(same_pooled_layout(a, b, parts));
    EXPECT_TRUE(same_pooled_layout(a, c, parts));
    EXPECT_FALSE(same_pooled_layout(a, moved, parts));
    EXPECT_FALSE(same_pooled_layout(a, unknown, parts));
    EXPECT_TRUE(same_pooled_layout(unknown, unknown, parts));
}

TEST(sheet_pattern_pool, a_run_pools_a_turned_part_and_its_transposed_twin_as_two_columns)
{
    // Each sheet holds one piece: the 10 x 5 part or the 5 x 10 part turned,
    // in the same place; with several of each, one search fills a sheet and
    // repeats it for all of them. With both layouts pooled the rounded pass
    // cuts everything.
    for (int quantity : {1, 2, 3})
    {
        test_problem problem;
        problem.parts = {{10, 5, quantity, 1, 0}, {5, 10, quantity, 1, 0}};
        problem.stock = {{10, 5, 2 * quantity}};
        pattern_step_recorder recorded;
        captured_plan plan;
        const sheet_check::report report = run_and_check(problem, plan, 0);
        EXPECT_TRUE(report.ok()) << report.text();
        ASSERT_EQ(recorded.steps, 1);
        EXPECT_EQ(recorded.last.demand, 2 * quantity);
        EXPECT_EQ(recorded.last.pattern_sheets, 2 * quantity) << quantity;
        EXPECT_EQ(recorded.last.pattern_pieces, 2 * quantity) << quantity;
        EXPECT_FALSE(recorded.last.leftover_run) << quantity;
    }
}
} // namespace
