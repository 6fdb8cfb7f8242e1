/*
 * Lays short lists of pieces on one bar with evaluate_bar and compares the lengths, piece counts
 * and rotations with values worked out by hand. The Bar fixture turns a list of lengths and end
 * angles into the demand pieces and laying order the evaluator reads, and its evaluate() also
 * passes the finished layout through check_bar_plan. Limits and gaps are set on the fixture's
 * filler after construction and before evaluate(), which may be called again after a limit
 * changes. The last test needs no fixture and calls the angle and remainder functions directly.
 */
#include "engine1d/bar_filler.h"

#include "../support/bar_plan_checker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct Piece
{
    int32_t length;
    double angle_1;
    double angle_2;
};

struct Bar
{
    t_bar_filler filler;
    std::vector<t_demand_piece> pieces;
    t_bar_candidate candidate;
    std::vector<t_bar_piece_slot> slots;
    int32_t placed = -1;

    // rotations is a bit mask: 4 allows Ox, 2 allows Oy and 1 allows Oz, so 0 to 7 covers each
    // combination. Pieces get their position in the list as index, which is also how the order and
    // the slots refer to them.
    Bar(int32_t length, int32_t blade, int32_t width, std::vector<Piece> laid, int rotations = 0)
    {
        filler.bar_length = length;
        filler.BladeWidth = blade;
        filler.Width = width;
        filler.OxRotationAllowed = (rotations & 4) ? 1 : 0;
        filler.OyRotationAllowed = (rotations & 2) ? 1 : 0;
        filler.OzRotationAllowed = (rotations & 1) ? 1 : 0;
        for (const Piece& p : laid)
        {
            t_demand_piece d;
            d.length = p.length;
            d.angle_1 = p.angle_1;
            d.angle_2 = p.angle_2;
            d.index = static_cast<int32_t>(pieces.size());
            candidate.order.push_back(d.index);
            pieces.push_back(d);
        }
        // The order closes with -1, and evaluate() counts that entry in the size it passes. An
        // empty list therefore still gives an order of one entry and one slot.
        candidate.order.push_back(-1);
        slots.resize(pieces.size() + 1);
    }

    void evaluate()
    {
        // Fills placed, the slots and the lengths in candidate. Only the first placed slots are
        // read below, since skipped pieces leave the rest of the array without a layout.
        filler.evaluate_bar(static_cast<int32_t>(candidate.order.size()), pieces.data(), candidate, placed,
                            slots.data());
        bar_plan_problem problem;
        problem.bar_lengths = {filler.bar_length};
        problem.blade_width = filler.BladeWidth;
        problem.profile_width = filler.Width;
        problem.max_pieces_per_bar = filler.MaxPiecesPerBar;
        problem.max_garbage_waste = filler.MaxGarbageWaste;
        problem.min_reused_waste = filler.MinReusedWaste;
        for (const t_demand_piece& d : pieces)
            problem.pieces.push_back({d.length, d.angle_1, d.angle_2});
        bar_plan_bar bar;
        bar.stock = 0;
        bar.used_length = candidate.used_length;
        for (int32_t k = 0; k < placed; k++)
        {
            const t_bar_piece_slot& s = slots[static_cast<std::size_t>(k)];
            bar.placed.push_back({s.demand_index, s.rotated_ox != 0, s.rotated_oy != 0, s.rotated_oz != 0});
        }
        const bar_plan_report report = check_bar_plan(problem, {bar});
        EXPECT_TRUE(report.ok()) << report.text();
    }
};

// A blade cutting at 45 degrees takes blade / cos45 along the bar: a blade of 4 takes about 5.66.
const double cos45 = std::sqrt(0.5);
} // namespace

TEST(BarEvaluation, JointWorkedExamples)
{
    struct Case
    {
        const char* what;
        int rotations; // Ox 4, Oy 2, Oz 1
        double space;
        Piece first;
        Piece second;
        // used runs to the far end of the second piece, with the blade and any gap in the joint;
        // net leaves both out but still subtracts the overlap of nested mitres. For 45 and 135 at
        // width 50 the overlap is 50 / tan 45 = 50, so used is 1000 + 5.66 + 800 - 50 = 1755.66
        // and net is 1750.
        double used;
        double net;
        uint8_t second_ox;
    };
    // Bar 10000, blade 4, width 50.
    const Case cases[] = {
        {"square cuts: length plus blade", 0, 3, {1000, 90, 90}, {800, 90, 90}, 1804, 1800, 0},
        {"complementary 45 and 135 nest",
         0,
         3,
         {1000, 90, 45},
         {800, 135, 90},
         1000 + 4 / cos45 + 800 - 50,
         1750,
         0},
        {"45 after 45 do not nest: gap", 0, 3, {1000, 90, 45}, {800, 45, 90}, 1000 + 4 + 800 + 3, 1800, 0},
        {"square end after a mitre: no nest, gap",
         0,
         3,
         {1000, 90, 45},
         {800, 90, 90},
         1000 + 4 + 800 + 3,
         1800,
         0},
        {"Ox turns 45 into 135", 4, 3, {1000, 90, 45}, {800, 45, 90}, 1000 + 4 / cos45 + 800 - 50, 1750, 1},
        {"folded 60 after 30: no gap",
         4,
         3,
         {1000, 90, 30},
         {800, 60, 90},
         1000 + 4 / std::cos(60 * 3.141592653589793 / 180) + 800 -
             50 / std::tan(60 * 3.141592653589793 / 180),
         1800 - 50 / std::tan(60 * 3.141592653589793 / 180),
         1},
        {"folded 90 after 45: blade at the angle, gap",
         4,
         3,
         {1000, 90, 45},
         {800, 90, 90},
         1000 + 4 / cos45 + 800 + 3,
         1800,
         1},
    };
    for (const Case& c : cases)
    {
        Bar bar(10000, 4, 50, {c.first, c.second}, c.rotations);
        bar.filler.SpaceBetweenCuts = c.space;
        bar.candidate.first_rotated = 0;
        bar.evaluate();
        ASSERT_EQ(bar.placed, 2) << c.what;
        EXPECT_NEAR(bar.candidate.used_length, c.used, 1e-9) << c.what;
        EXPECT_NEAR(bar.candidate.net_length, c.net, 1e-9) << c.what;
        // placed_length is the plain sum 1000 + 800, whether or not the mitres overlap.
        EXPECT_EQ(bar.candidate.placed_length, 1800) << c.what;
        EXPECT_EQ(bar.slots[1].rotated_ox, c.second_ox) << c.what;
    }
}

TEST(BarEvaluation, EveryEvaluatorNestsComplementaryMitres)
{
    // A 45/135 piece after a 45 far end: every rotation set lays it so that the
    // ends share the cut and the overlap.
    for (int rotations = 0; rotations < 8; rotations++)
    {
        Bar bar(10000, 4, 50, {{1000, 90, 45}, {800, 135, 45}, {600, 135, 90}}, rotations);
        bar.candidate.first_rotated = 0;
        bar.evaluate();
        ASSERT_EQ(bar.placed, 3) << rotations;
        // Two nested joints save 50 each, so net is 2300; two cuts of 5.66 bring used to about
        // 2311.31.
        EXPECT_NEAR(bar.candidate.net_length, 2400 - 100, 1e-9) << rotations;
        EXPECT_NEAR(bar.candidate.used_length, 2400 - 100 + 2 * 4 / cos45, 1e-9) << rotations;
    }
}

TEST(BarEvaluation, TieLeavesTheSteeperEndAtTheFarEnd)
{
    // Oz: after a square end, 60/30 laid either way costs the same step; the
    // smaller folded angle (30) goes to the far end, so the piece stays as it is.
    Bar keep(10000, 4, 50, {{1000, 90, 90}, {800, 60, 30}}, 1);
    keep.evaluate();
    ASSERT_EQ(keep.placed, 2);
    EXPECT_EQ(keep.slots[1].rotated_oz, 0);
    // The mirror image of the piece above: Oz swaps 30/60 to 60/30, which again puts 30 at the far
    // end.
    Bar turn(10000, 4, 50, {{1000, 90, 90}, {800, 30, 60}}, 1);
    turn.evaluate();
    ASSERT_EQ(turn.placed, 2);
    EXPECT_EQ(turn.slots[1].rotated_oz, 1);
}

TEST(BarEvaluation, LimitsSkipsAndWastePrefix)
{
    // Five pieces of 100 with four cuts need only 516 of the 10000, so the piece limit alone stops
    // the row at two.
    Bar limited(10000, 4, 0, {{100, 90, 90}, {100, 90, 90}, {100, 90, 90}, {100, 90, 90}, {100, 90, 90}});
    limited.filler.MaxPiecesPerBar = 2;
    limited.evaluate();
    EXPECT_EQ(limited.placed, 2);

    // A piece that does not fit is skipped; a shorter one after it still goes on.
    Bar skip(1000, 4, 0, {{600, 90, 90}, {500, 90, 90}, {300, 90, 90}});
    // After 600 and a cut, 396 is left: 500 is passed over and 300 fits, giving 600 + 4 + 300 =
    // 904.
    skip.evaluate();
    ASSERT_EQ(skip.placed, 2);
    EXPECT_EQ(skip.slots[1].demand_index, 2);
    EXPECT_EQ(skip.candidate.used_length, 904);

    // Remainders after each prefix (closing cut 4): 1000-600-4 = 396, 396-304 = 92,
    // 92-84 = 8. With garbage up to 5 and reuse from 100 only the first prefix is kept.
    Bar waste(1000, 4, 0, {{600, 90, 90}, {300, 90, 90}, {80, 90, 90}});
    waste.filler.MaxGarbageWaste = 5;
    waste.filler.MinReusedWaste = 100;
    waste.evaluate();
    EXPECT_EQ(waste.placed, 1);
    EXPECT_EQ(waste.candidate.placed_length, 600);
    // Now even the first remainder, 396, is above the garbage limit and below the reuse limit, so
    // no prefix is allowed and the bar ends up empty, with its lengths back at 0.
    waste.filler.MinReusedWaste = 400;
    waste.evaluate();
    EXPECT_EQ(waste.placed, 0);
    EXPECT_EQ(waste.candidate.used_length, 0);

    Bar empty(1000, 4, 0, {});
    empty.evaluate();
    EXPECT_EQ(empty.placed, 0);
}

TEST(BarEvaluation, AngleOperations)
{
    t_demand_piece p;
    p.angle_1 = 120;
    p.angle_2 = 45;
    // Angles above 90 are folded first: 120 counts as 60, so 45 is the smaller end.
    EXPECT_DOUBLE_EQ(p.smallest_end_angle(1e-6), 45);
    // Each end adds width / tan(folded angle): 28.87 for 60 plus 50 for 45.
    EXPECT_NEAR(p.mitre_overhang(50, 1e-6), 50 / std::tan(60 * 3.141592653589793 / 180) + 50, 1e-9);
    // Oy brings the first end to the far side and mirrors it, 180 - 120 = 60; Ox keeps the ends in
    // place and mirrors the far one, 180 - 45 = 135.
    EXPECT_DOUBLE_EQ(end_angle_after_rotation(0, 1, 0, p), 60);
    EXPECT_DOUBLE_EQ(end_angle_after_rotation(0, 1, 1, p), 135); // Oy with Oz acts as Ox
    EXPECT_DOUBLE_EQ(end_angle_after_rotation(1, 0, 0, p), 135);
    // Oz swaps the ends without mirroring them, and the turned angles are also written back into
    // p.
    const t_turned_angles t = rotate_piece_angles(0, 0, 1, p);
    EXPECT_DOUBLE_EQ(t.first_end, 45);
    EXPECT_DOUBLE_EQ(p.angle_2, 120);

    t_bar_candidate c;
    c.used_length = 900;
    c.net_length = 880;
    t_bar_piece_slot s;
    s.demand_index = 0;
    double without_blade = 0;
    t_demand_piece last;
    last.angle_2 = 45;
    // The first argument chooses the closing cut: 0 takes the plain blade, 1000 - 900 - 4 = 96,
    // and 1 takes the blade along the last piece's 45 degree end, about 94.34. without_blade comes
    // from the net length, 1000 - 880 = 120.
    EXPECT_DOUBLE_EQ(bar_remainder(0, 1000, 4, c, &s, 1, &last, without_blade), 96);
    EXPECT_DOUBLE_EQ(without_blade, 120);
    EXPECT_NEAR(bar_remainder(1, 1000, 4, c, &s, 1, &last, without_blade), 100 - 4 / cos45, 1e-9);
    c.used_length = 999;
    // 1000 - 999 - 4 would be -3; the remainder stops at 0.
    EXPECT_EQ(bar_remainder(0, 1000, 4, c, &s, 1, &last, without_blade), 0);
}
