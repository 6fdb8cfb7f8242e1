/*
 * These tests drive the layout search from choosing candidate parts to the finished layout of one
 * sheet. run_of builds a run that each test prepares before use; searched then selects candidates,
 * fills a layout and improves it with the genetic or the plain search, and checked hands the
 * result to the independent checker. Seeded generators and fresh runs make results repeatable, and
 * counted progress calls show when a search converged or was stopped. The helper rules behind the
 * search, for rotations, holes and shuffles, are tested on their own.
 */
#include "nesting/layout_search.h"
#include "nesting/placement_geometry.h"

#include "nest_check_adapter.h"
#include "prepared_run.h"
#include "test_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace
{

constexpr double tol = 1e-6;

// The run comes back unprepared, so a test can still change parameters such as the cutter diameter
// before it calls prepare. Every part gets its position in the list as its index, which the tests
// use to name parts.
t_prepared_run run_of(std::vector<t_true_shape_part> parts, const t_true_shape_stock& sheet)
{
    t_prepared_run run;
    run.parameters.resolution = 0.25;
    run.parts.allocate(static_cast<int32_t>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i)
    {
        run.parts.parts[i] = parts[i];
        run.parts.parts[i].index = static_cast<int32_t>(i);
    }
    run.stock.allocate(1);
    run.stock.at(0) = sheet;
    run.stock.at(0).index = 0;
    return run;
}

// The counts are set before the reset, and no part is placed yet.
t_true_shape_results fresh_results(const t_prepared_run& run)
{
    t_true_shape_results results;
    results.part_count = run.parts.count;
    results.stock_count = run.stock.count;
    results.reset_for_run();
    return results;
}

// A 12 x 6 sheet cut into six pieces; only one layout uses it all:
//   +-----+---+----+
//   |  C  | D |    |
//   +--+--+---+ E  |
//   |  |  B   |    |
//   |A +------+----+
//   |  |     F     |
//   +--+-----------+
// (A 2 x 4, B 6 x 2, C 5 x 2, D 3 x 2, E 4 x 4, F 10 x 2.)
std::vector<t_true_shape_part> jigsaw_pieces()
{
    // The areas 8 + 12 + 10 + 6 + 16 + 20 add up to 72, the whole sheet, so a layout with all six
    // pieces has no waste. Steps of 90 degrees let each piece be turned upright.
    return {stepped_part(rectangle(2, 4), 90), stepped_part(rectangle(6, 2), 90),
            stepped_part(rectangle(5, 2), 90), stepped_part(rectangle(3, 2), 90),
            stepped_part(rectangle(4, 4), 90), stepped_part(rectangle(10, 2), 90)};
}

// idle tells how the search ended: true when it ran out of improvements, false when it was
// stopped.
struct t_search_result
{
    t_layout_individual best;
    int progress_calls = 0;
    bool idle = false;
};

// Runs one search at the given level and seed. stop_after is the number of the progress call that
// sets the stop; calls count from 1, so the default -1 never matches and the search runs until it
// converges. The level is written into the run and stays there for later calls.
t_search_result searched(t_prepared_run& run, int level, unsigned seed, int stop_after = -1,
                         bool plain = false)
{
    run.parameters.optimization_level = level;
    bool single = false;
    const t_true_shape_results results = fresh_results(run);
    const std::vector<int32_t> candidates =
        select_candidates(results, run.parts, run.stock, run.part_order, run.stock_order, 0, tol, single);
    t_search_result out;
    // The layout starts with all candidates in the order they were selected, and the search
    // replaces it with the best one found.
    out.best.fill(run.parts, candidates, static_cast<int32_t>(candidates.size()));
    std::atomic<bool> stop{false};
    t_nesting_random random(seed);
    const t_layout_individual::t_context decoding{
        run.parts, candidates,        run.group_of_part, run.parameters, run.parameters.resolution,
        run.scale, run.outline_grids, run.offset_grids,  run.stock_grids};
    // Group 0 for the last part means that all parts share one group.
    const bool all_identical = run.parts.groups.back() == 0;
    const t_search_context search{decoding,
                                  run.stock.at(0),
                                  all_identical,
                                  single,
                                  [&]
                                  {
                                      // The stop is raised from inside the search, on its own
                                      // progress call, so it falls at the same point each time
                                      // without relying on timing.
                                      if (++out.progress_calls == stop_after)
                                          stop = true;
                                  },
                                  nullptr,
                                  &stop,
                                  random};
    if (plain)
        search_layout_plain(search, {run.offset_pair_grids, run.outline_pair_grids}, out.best, out.idle);
    else
        search_layout(search, out.best, out.idle);
    return out;
}

// Turns the layout into a sheet result and checks it against a demand of one of each part. A part
// that was left out does not make the report invalid, so tests that need every part placed compare
// placed_count as well.
nest_check::report checked(t_prepared_run& run, const t_layout_individual& layout)
{
    t_true_shape_results results = fresh_results(run);
    t_true_shape_sheet_result sheet;
    EXPECT_TRUE(to_sheet_result(layout.placements, layout.placed_count, layout.quality, results, run.parts,
                                run.stock, sheet, 0, run.parameters, run.frame.mirrored, run.frame.turned));
    std::map<int, nest_check::demand> demands;
    for (int32_t i = 0; i < run.parts.count; ++i)
        demands[i] = {1, run.parts.at(i).area};
    const t_true_shape_stock& item = run.stock.at(0);
    return nest_check::check({checked_sheet(checked_region(checked_outline(*item.oriented_polygon), {}),
                                            sheet, [](int32_t part) { return part; })},
                             demands, run.parameters.resolution);
}

} // namespace

TEST(LayoutSearch, CandidatesAreUnplacedPartsThatFitTheSheetArea)
{
    // Parts 0, 2 and 4 have area 30 and parts 1, 3 and 5 area 50, on a sheet of area 100. Each
    // group is limited to as many parts as the sheet's area could hold: two of 50 and three of 30,
    // so part 5 is left out. The larger parts come first.
    t_prepared_run run = run_of({stepped_part(rectangle(6, 5), 90), stepped_part(rectangle(10, 5), 90),
                                 stepped_part(rectangle(6, 5), 90), stepped_part(rectangle(10, 5), 90),
                                 stepped_part(rectangle(6, 5), 90), stepped_part(rectangle(10, 5), 90)},
                                polygon_stock(10, 10));
    ASSERT_TRUE(run.prepare());
    t_true_shape_results results = fresh_results(run);
    // Starts at the opposite of the expected value, so the call has to write it.
    bool single = true;
    EXPECT_EQ(
        select_candidates(results, run.parts, run.stock, run.part_order, run.stock_order, 0, tol, single),
        (std::vector<int32_t>{1, 3, 0, 2, 4}));
    EXPECT_FALSE(single);
    // Puts part 2 on sheet 0, which takes it out of the next selection.
    results.part_stock[2] = 0;
    EXPECT_EQ(
        select_candidates(results, run.parts, run.stock, run.part_order, run.stock_order, 0, tol, single),
        (std::vector<int32_t>{1, 3, 0, 4}));
    // Sheet position 3 does not exist in a run with one sheet, so there is nothing to select.
    EXPECT_TRUE(
        select_candidates(results, run.parts, run.stock, run.part_order, run.stock_order, 3, tol, single)
            .empty());

    // The part's area of 30 exceeds the sheet's 25, so it is no candidate; single is still true
    // for this run of one part.
    t_prepared_run too_small = run_of({stepped_part(rectangle(6, 5), 360)}, polygon_stock(5, 5));
    ASSERT_TRUE(too_small.prepare());
    EXPECT_TRUE(select_candidates(fresh_results(too_small), too_small.parts, too_small.stock,
                                  too_small.part_order, too_small.stock_order, 0, tol, single)
                    .empty());
    EXPECT_TRUE(single);
}

TEST(LayoutSearch, RotationRulesFlagTheirPositions)
{
    // A 4 x 2 bar that may be mirrored: positions (rotation 0), (0 mirrored),
    // (90), (90 mirrored); narrowest is position 0, shortest position 2.
    t_true_shape_part bar = stepped_part(rectangle(4, 2), 90);
    bar.allow_mirror = 1;
    t_prepared_run run = run_of({bar}, polygon_stock(20, 20));
    ASSERT_TRUE(run.prepare());
    ASSERT_EQ(run.parts.at(0).num_positions_1x, 4);
    // One row for each rule from 0 to 13, one column for each position. An even rule flags
    // unmirrored positions, and the odd rule after it adds their mirrored twins: rule 2 gives
    // position 2, rule 3 gives positions 2 and 3.
    const std::vector<std::vector<uint8_t>> expected = {
        {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 1, 1}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0},
        {0, 0, 1, 1}, {1, 0, 1, 0}, {1, 1, 1, 1}, {0, 0, 1, 0}, {0, 0, 1, 1}, {1, 0, 1, 0}, {1, 1, 1, 1}};
    t_nesting_random random(1);
    for (int rule = 0; rule < 14; ++rule)
    {
        // All flags start at 1, so a rule must also clear the positions it does not want.
        std::vector<std::vector<uint8_t>> flags = {{1, 1, 1, 1}};
        apply_rotation_rule(run.parts, {0}, 1, rule, flags, tol, random);
        EXPECT_EQ(flags[0], expected[static_cast<size_t>(rule)]) << rule;
    }
    std::vector<std::vector<uint8_t>> first = {{0, 0, 0, 0}};
    std::vector<std::vector<uint8_t>> second = first;
    // Each call gets its own generator with the same seed. With a shared one, the second call
    // would continue from later draws and the two results could not be compared.
    t_nesting_random a(7), b(7);
    apply_rotation_rule(run.parts, {0}, 1, 14, first, tol, a);
    apply_rotation_rule(run.parts, {0}, 1, 29, second, tol, b);
    EXPECT_EQ(first, second);

    std::vector<int32_t> values;
    t_nesting_random shuffle(3);
    // The shuffle fills the empty vector itself; sorting the result shows that each of 0 to 8
    // occurs once.
    shuffle_indexes(values, 9, shuffle);
    std::vector<int32_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(LayoutSearch, HolesOpenOnlyWhenSomethingFitsThem)
{
    t_true_shape_part frame = stepped_part(rectangle(10, 10), 360);
    frame.initial_holes = {square_hole(1, 1, 4), square_hole(6, 6, 1), square_hole(6, 1, 3)};
    // AllowFillHole is the permission and _AllowFillHole the outcome. The first two holes are
    // permitted, and the third starts with its outcome already set but no permission, to show that
    // marking passes it over.
    frame.initial_holes.edit()[0].AllowFillHole = frame.initial_holes.edit()[1].AllowFillHole = 1;
    frame.initial_holes.edit()[2]._AllowFillHole = 1;
    frame.num_holes = 3;
    t_prepared_run run = run_of({frame, stepped_part(rectangle(3, 2), 360)}, polygon_stock(50, 50));
    run.parameters.cutter_diameter = 0.25;
    ASSERT_TRUE(run.prepare());
    mark_fillable_holes(run.parts, run.stock);
    const t_true_shape_part& p = run.parts.at(0);
    // The 3 x 2 part fits the first hole with the cutter's 0.25 to spare, but not the second. The
    // outcome has to reach the normalized and offset copies of the holes as well as the initial
    // ones.
    EXPECT_EQ(p.initial_holes[0]._AllowFillHole, 1);
    EXPECT_EQ(p.normalized_holes[0][0]._AllowFillHole, 1);
    EXPECT_EQ(p.offsetted_holes[0][0]._AllowFillHole, 1);
    EXPECT_EQ(p.normalized_holes[0][1]._AllowFillHole, 0);
    EXPECT_EQ(p.normalized_holes[0][2]._AllowFillHole, 1); // not allowed: left as it was
}

// The search finds the one full layout of the cut sheet, the checker accepts
// it, and the same seed gives the same layout.
TEST(LayoutSearch, FindsTheFullLayoutOfACutSheetReproducibly)
{
    for (int level : {1, 26, 28})
    {
        t_prepared_run run = run_of(jigsaw_pieces(), polygon_stock(12, 6));
        ASSERT_TRUE(run.prepare());
        const t_search_result result = searched(run, level, 5);
        EXPECT_TRUE(result.idle);
        const nest_check::report report = checked(run, result.best);
        EXPECT_TRUE(report.valid()) << level << "\n" << report.text();
        // Level 1 has to give a valid layout but need not find the full one.
        if (level > 1)
        {
            EXPECT_EQ(result.best.placed_count, 6) << level;
            EXPECT_NEAR(result.best.quality, 72, tol) << level;
        }
        // The repeat starts from a newly prepared run, so nothing the first search left behind can
        // influence it. Positions are then compared exactly, without a tolerance.
        t_prepared_run again = run_of(jigsaw_pieces(), polygon_stock(12, 6));
        ASSERT_TRUE(again.prepare());
        const t_search_result repeated = searched(again, level, 5);
        EXPECT_EQ(repeated.best.placed_count, result.best.placed_count);
        for (int32_t i = 0; i < result.best.placed_count; ++i)
        {
            EXPECT_EQ(repeated.best.placements[static_cast<size_t>(i)].part_index,
                      result.best.placements[static_cast<size_t>(i)].part_index);
            EXPECT_EQ(repeated.best.placements[static_cast<size_t>(i)].x,
                      result.best.placements[static_cast<size_t>(i)].x);
            EXPECT_EQ(repeated.best.placements[static_cast<size_t>(i)].y,
                      result.best.placements[static_cast<size_t>(i)].y);
        }
    }
}

// A level set on the engine's parameters past what the setter takes (a
// population of 2 * level - 26 once overflowed) is searched at the bound.
TEST(LayoutSearch, HoldsTheLevelToItsBound)
{
    t_prepared_run run = run_of(jigsaw_pieces(), polygon_stock(12, 6));
    ASSERT_TRUE(run.prepare());
    // The search is cut off at its 40th progress call, so the test need not wait for it to
    // converge at such a level. The best layout so far must still be valid and not empty.
    const t_search_result result = searched(run, INT32_MAX, 5, 40);
    const nest_check::report report = checked(run, result.best);
    EXPECT_TRUE(report.valid()) << report.text();
    EXPECT_GT(result.best.placed_count, 0);
}

TEST(LayoutSearch, ConvergesAfterFourIdleGenerationsOrStops)
{
    // Identical parts at level 1: one seed, decoded, then four generations
    // that cannot improve it.
    t_prepared_run run = run_of({stepped_part(rectangle(3, 3), 90), stepped_part(rectangle(3, 3), 90),
                                 stepped_part(rectangle(3, 3), 90)},
                                polygon_stock(10, 4));
    ASSERT_TRUE(run.prepare());
    const t_search_result converged = searched(run, 1, 1);
    EXPECT_TRUE(converged.idle);
    // Ten calls: one for the seed, two in each of the four idle generations, and one more. Three
    // squares of side 3 take 9 of the sheet's length of 10, so the seed already places them all.
    EXPECT_EQ(converged.progress_calls, 1 + 4 * 2 + 1);
    EXPECT_EQ(converged.best.placed_count, 3);

    // A stop during the initial population keeps what was decoded so far.
    t_prepared_run stopped_run = run_of(jigsaw_pieces(), polygon_stock(12, 6));
    ASSERT_TRUE(stopped_run.prepare());
    const t_search_result stopped = searched(stopped_run, 26, 1, 3);
    EXPECT_FALSE(stopped.idle);
    // The third call sets the stop, and one more call follows it.
    EXPECT_EQ(stopped.progress_calls, 4);
    EXPECT_GT(stopped.best.placed_count, 0);
    EXPECT_TRUE(checked(stopped_run, stopped.best).valid());
}

// The plain search decodes random orders with identical parts in pairs: it
// fills a sheet with identical parts and nests the cut sheet validly,
// reproducibly for a seed, converges after four idle generations and keeps
// its best layout on a stop.
TEST(LayoutSearch, PlainSearchPairsIdenticalParts)
{
    const auto same_layout = [](const t_layout_individual& a, const t_layout_individual& b)
    {
        EXPECT_EQ(a.placed_count, b.placed_count);
        // A differing count does not end the comparison, so the loop is held to the shorter
        // layout.
        for (int32_t i = 0; i < std::min(a.placed_count, b.placed_count); ++i)
        {
            const t_true_shape_placement& p = a.placements[static_cast<size_t>(i)];
            const t_true_shape_placement& q = b.placements[static_cast<size_t>(i)];
            EXPECT_EQ(p.part_index, q.part_index);
            EXPECT_EQ(p.x, q.x);
            EXPECT_EQ(p.y, q.y);
        }
    };
    const std::vector<t_true_shape_part> bars(6, stepped_part(rectangle(4, 2), 90));
    struct t_case
    {
        std::vector<t_true_shape_part> parts;
        double length, width;
        int32_t placed;
    };
    // Six 4 x 2 bars fill the 12 x 4 sheet exactly, in two rows of three. The -1 for the cut sheet
    // means that no count is required there, just a valid layout with something on it.
    for (const t_case& c : {t_case{bars, 12, 4, 6}, t_case{jigsaw_pieces(), 12, 6, -1}})
    {
        t_prepared_run run = run_of(c.parts, polygon_stock(c.length, c.width));
        ASSERT_TRUE(run.prepare());
        const t_search_result result = searched(run, 8, 3, -1, true);
        EXPECT_TRUE(result.idle);
        const nest_check::report report = checked(run, result.best);
        EXPECT_TRUE(report.valid()) << report.text();
        if (c.placed >= 0)
        {
            EXPECT_EQ(result.best.placed_count, c.placed);
        }
        EXPECT_GT(result.best.placed_count, 0);
        t_prepared_run again = run_of(c.parts, polygon_stock(c.length, c.width));
        ASSERT_TRUE(again.prepare());
        same_layout(searched(again, 8, 3, -1, true).best, result.best);
    }

    // Three bars end to end fill the 12 x 2 sheet, so no generation can improve on the first full
    // layout.
    t_prepared_run run = run_of({bars.begin(), bars.begin() + 3}, polygon_stock(12, 2));
    ASSERT_TRUE(run.prepare());
    const t_search_result converged = searched(run, 1, 1, -1, true);
    EXPECT_TRUE(converged.idle);
    EXPECT_EQ(converged.progress_calls, 1 + 4 * 2 + 1);
    EXPECT_EQ(converged.best.placed_count, 3);
    // The same prepared run is searched again at a higher level; searched builds new results and a
    // new layout for each call.
    const t_search_result stopped = searched(run, 8, 1, 3, true);
    EXPECT_FALSE(stopped.idle);
    EXPECT_EQ(stopped.progress_calls, 4);
    EXPECT_GT(stopped.best.placed_count, 0);
    EXPECT_TRUE(checked(run, stopped.best).valid());
}

// Random orders stay permutations: segments keep their entries, plain
// mutation and random seeding touch only the order and the fit rule.
TEST(LayoutSearch, PlainGenesStayPermutations)
{
    t_nesting_random random(7);
    std::vector<int32_t> values;
    // The numbers are the exclusive ends of the segments: 0 to 2, 3 to 6 and 7 to 9. Entries may
    // move inside their segment but not across an end, which the two comparisons below test at 3
    // and at 7.
    shuffle_segments(values, 10, {3, 7, 10}, 3, random);
    for (int32_t i = 0; i < 10; ++i)
    {
        const int32_t v = values[static_cast<size_t>(i)];
        EXPECT_EQ(v < 3, i < 3);
        EXPECT_EQ(v < 7, i < 7);
    }
    EXPECT_TRUE(std::is_permutation(values.begin(), values.end(),
                                    std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}.begin()));
    // Ends beyond the values or out of order are cut back.
    shuffle_segments(values, 4, {5, 2, 50}, 3, random);
    EXPECT_TRUE(std::is_permutation(values.begin(), values.end(), std::vector<int32_t>{0, 1, 2, 3}.begin()));

    t_layout_individual individual;
    individual.fill_plain(10);
    // An uneven pattern of flags is set by hand, so that any change the seeding or a mutation
    // makes to them would show.
    individual.position_flags.assign(10, {1, 0});
    const auto flags = individual.position_flags;
    const std::vector<int32_t> identity = individual.order;
    seed_genes_randomly(individual, random);
    EXPECT_TRUE(std::is_permutation(individual.order.begin(), individual.order.end(), identity.begin()));
    EXPECT_LE(individual.fit_rule, 1);
    int flips = 0;
    // Mutations build on each other, so the order must still be a permutation after every step and
    // not just at the end.
    for (int k = 0; k < 200; ++k)
    {
        const uint8_t rule = individual.fit_rule;
        mutate_plain(individual, random);
        flips += individual.fit_rule != rule;
        ASSERT_TRUE(std::is_permutation(individual.order.begin(), individual.order.end(), identity.begin()));
    }
    EXPECT_NE(individual.order, identity);
    EXPECT_EQ(individual.position_flags, flags);
    // About three in ten mutations flip the fit rule.
    EXPECT_GT(flips, 30);
    // Three in ten of 200 mutations is about 60 flips, and the bounds lie 30 to either side. The
    // fixed seed keeps the count the same from run to run.
    EXPECT_LT(flips, 90);
}
