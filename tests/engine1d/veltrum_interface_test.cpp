/*
 * Drives the public interface of TVeltrum without starting an optimisation. Setters and record
 * calls are checked for what they store from out-of-range input; the result getters are checked
 * against a solution written straight into the object by fill_solution. A run is imitated by
 * setting idle to 0, which makes the tested setters, except the random seed, and several getters
 * hold back. Refused calls mostly leave outputs untouched, so the tests preload them with values
 * that no valid answer would give.
 */
#include "engine1d/veltrum.h"

#include "../support/bar_plan_checker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(VeltrumInterface, SettersClamp)
{
    struct Case
    {
        const char* what;
        void (TVeltrum::*set)(int);
        int (TVeltrum::*get)() const;
        int value;
        int stored;
    };
    // Bad values are handled in different ways: negative sizes become 0, level 500 is cut to 200,
    // level 0 is ignored and leaves the default 1, and types outside 0 to 2 become 0. Rotation
    // flags go by the low byte, so 7 stores 1 while 256 and 512 store 0. The cut angle flag turns
    // 2 into 0.
    const Case cases[] = {
        {"blade negative", &TVeltrum::set_BladeWidth, &TVeltrum::get_BladeWidth, -3, 0},
        {"blade", &TVeltrum::set_BladeWidth, &TVeltrum::get_BladeWidth, 4, 4},
        {"width negative", &TVeltrum::set_Width, &TVeltrum::get_Width, -1, 0},
        {"pieces per bar", &TVeltrum::set_MaxPiecesPerBar, &TVeltrum::get_MaxPiecesPerBar, -2, 0},
        {"garbage", &TVeltrum::set_MaxGarbageWaste, &TVeltrum::get_MaxGarbageWaste, -2, 0},
        {"reused", &TVeltrum::set_MinReusedWaste, &TVeltrum::get_MinReusedWaste, -2, 0},
        {"round limit", &TVeltrum::set_RoundLimit, &TVeltrum::get_RoundLimit, -2, 0},
        {"level above 200", &TVeltrum::set_OptimizationLevel, &TVeltrum::get_OptimizationLevel, 500, 200},
        {"level 0 ignored", &TVeltrum::set_OptimizationLevel, &TVeltrum::get_OptimizationLevel, 0, 1},
        {"type -1", &TVeltrum::set_OptimizationType, &TVeltrum::get_OptimizationType, -1, 0},
        {"type 2", &TVeltrum::set_OptimizationType, &TVeltrum::get_OptimizationType, 2, 2},
        {"type 3", &TVeltrum::set_OptimizationType, &TVeltrum::get_OptimizationType, 3, 0},
        {"Ox 256", &TVeltrum::set_OxRotationAllowed, &TVeltrum::get_OxRotationAllowed, 256, 0},
        {"Ox 7", &TVeltrum::set_OxRotationAllowed, &TVeltrum::get_OxRotationAllowed, 7, 1},
        {"Oy 0", &TVeltrum::set_OyRotationAllowed, &TVeltrum::get_OyRotationAllowed, 0, 0},
        {"Oz 512", &TVeltrum::set_OzRotationAllowed, &TVeltrum::get_OzRotationAllowed, 512, 0},
        {"cut angles 2", &TVeltrum::set_CutNotMatchedAngles, &TVeltrum::get_CutNotMatchedAngles, 2, 0},
        {"cut angles 1", &TVeltrum::set_CutNotMatchedAngles, &TVeltrum::get_CutNotMatchedAngles, 1, 1},
    };
    for (const Case& c : cases)
    {
        TVeltrum v;
        (v.*c.set)(c.value);
        EXPECT_EQ((v.*c.get)(), c.stored) << c.what;
        // While a run is active the setter does nothing.
        TVeltrum running;
        const int before = (running.*c.get)();
        running.idle = 0;
        (running.*c.set)(c.value == c.stored ? c.value : c.stored + 1);
        // An out-of-range value could clamp back to the default and prove nothing, so such rows
        // try one above the stored value: the negative blade row tries 1.
        EXPECT_EQ((running.*c.get)(), before) << c.what;
    }
    TVeltrum v;
    v.set_SpaceBetweenCuts(-1);
    EXPECT_EQ(v.get_SpaceBetweenCuts(), 0);
    // NaN is not less than 0, so a plain check for negative values would let it through.
    v.set_SpaceBetweenCuts(std::nan(""));
    EXPECT_EQ(v.get_SpaceBetweenCuts(), 0);
    v.idle = 0;
    v.set_RandomSeed(9); // acts at any time
    EXPECT_EQ(v.get_RandomSeed(), 9);
    v.SetBarLengthRange(10, 20, 2);
    v.SetBarLengthRange(30, 20, 1);
    v.SetBarLengthRange(0, 20, 0);
    int start = 0, end = 0, step = 0;
    // Only the first range is kept: the second starts above its end, and the third has start and
    // step 0.
    v.GetBarLengthRange(start, end, step);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 20);
    EXPECT_EQ(step, 2);
    EXPECT_STREQ(v.get_ComponentVersion(), "3.9.6.1");
}

TEST(VeltrumInterface, DemandAndRepositoryRecords)
{
    TVeltrum v;
    v.set_NumberOfDemandPieces(3);
    v.set_NumberOfRepositoryPieces(2);
    struct Case
    {
        double a1, a2, utility;
        double stored_a1, stored_a2, stored_utility;
    };
    // One bad angle resets both: 45 with 180 is stored as 90 and 90, and the valid 45 is lost too.
    // A negative or NaN utility becomes 0.
    const Case cases[] = {
        {45, 180, 1, 90, 90, 1},
        {0.5e-6, 45, -2, 90, 90, 0},
        {30, 150, std::nan(""), 30, 150, 0},
    };
    for (const Case& c : cases)
    {
        v.SetDemandPiece3(1, 500, c.a1, c.a2, c.utility, 7, 42);
        int length = 0, group = 0;
        double a1 = 0, a2 = 0, utility = -5;
        int64_t user = 0;
        v.GetDemandPiece3(1, length, a1, a2, utility, group, user);
        EXPECT_EQ(length, 500);
        EXPECT_EQ(a1, c.stored_a1);
        EXPECT_EQ(a2, c.stored_a2);
        EXPECT_EQ(utility, c.stored_utility);
        EXPECT_EQ(group, 7);
        EXPECT_EQ(user, 42);
        EXPECT_EQ(v.demand.items[1].index, 1);
    }
    int length = -1;
    double a1 = -1, a2 = -1;
    int64_t user = -1;
    // With three pieces the last valid index is 2, so this call must leave the -1 values alone.
    v.GetDemandPiece(3, length, a1, a2, user);
    EXPECT_EQ(length, -1);

    double cost = 0;
    int group = 0;
    v.GetRepositoryPiece2(0, length, cost, group, user);
    EXPECT_EQ(cost, 1.0);
    v.SetRepositoryPiece(0, 6000, 11);
    v.GetRepositoryPiece2(0, length, cost, group, user);
    // The call without a cost stores 0, not the default of 1 that an untouched record has.
    EXPECT_EQ(cost, 0.0);
    v.SetRepositoryPiece2(0, -5, 3.0, 1, 12);
    v.GetRepositoryPiece2(0, length, cost, group, user);
    // The negative length refuses the whole record; the old user value 11 stays as well.
    EXPECT_EQ(length, 6000);
    EXPECT_EQ(user, 11);
    v.set_NumberOfDemandPieces(0);
    EXPECT_EQ(v.get_NumberOfDemandPieces(), 0);
}

namespace
{
// Three bars of 3000 cut from stock 2, 0, 1, holding demand pieces as listed.
void fill_solution(TVeltrum& v)
{
    v.set_BladeWidth(4);
    v.set_Width(50);
    v.set_NumberOfDemandPieces(4);
    v.SetDemandPiece(0, 1000, 90, 45, 100);
    v.SetDemandPiece(1, 800, 135, 90, 101);
    v.SetDemandPiece(2, 500, 90, 90, 102);
    v.SetDemandPiece(3, 2000, 90, 90, 103);
    v.set_NumberOfRepositoryPieces(3);
    for (int j = 0; j < 3; j++)
        v.SetRepositoryPiece2(j, 3000, 10, 0, 200 + j);
    // The counts must be set before clear, which sizes the maps written to in the loop below.
    v.solution.allocated_num_parts = 4;
    v.solution.allocated_num_stock = 3;
    v.solution.clear();
    const std::vector<std::vector<int32_t>> bars = {{0, 1, 2}, {3}, {}};
    const int stocks[] = {2, 0, 1};
    for (std::size_t b = 0; b < bars.size(); b++)
    {
        t_utilized_bar bar;
        // Numbers start at 10 so that a getter returning the position instead of the number is
        // caught.
        bar.number = static_cast<int32_t>(b) + 10;
        bar.stock_index = stocks[b];
        bar.length = 3000;
        bar.waste = static_cast<double>(b);
        for (int32_t d : bars[b])
        {
            t_bar_piece_slot s;
            s.demand_index = d;
            bar.pieces.push_back(s);
            // The two maps chain together: a demand piece leads to its stock, and utilized_stocks
            // leads from that stock to the bar's position. Demand 3 gives stock 0, which gives bar
            // 1.
            v.solution.repository_index_where_a_demand_piece_is_placed[static_cast<std::size_t>(d)] =
                stocks[b];
        }
        bar.num_utilized = static_cast<int32_t>(bar.pieces.size());
        v.solution.utilized_stocks[static_cast<std::size_t>(stocks[b])] = static_cast<int32_t>(b);
        v.solution.bars.push_back(bar);
    }
}
} // namespace

TEST(VeltrumInterface, BarGettersInAnyOrder)
{
    TVeltrum v;
    fill_solution(v);
    EXPECT_EQ(v.get_NumberOfBars(), 3);
    const auto read = [&](int b)
    {
        int pieces = -1, stock = -1;
        int64_t user = -1;
        double waste = -1;
        v.GetBar(b, pieces, stock, user);
        v.GetBarWaste(b, waste, stock, user);
        return std::vector<double>{static_cast<double>(pieces), static_cast<double>(stock),
                                   static_cast<double>(user), waste, static_cast<double>(v.GetBarNumber(b))};
    };
    // Braced initialisers run left to right, so this is the ascending pass; the reads after it go
    // 0, 2, 1 and must agree, whatever position a getter may remember.
    const std::vector<double> in_order[] = {read(0), read(1), read(2)};
    EXPECT_EQ(read(0), in_order[0]);
    EXPECT_EQ(read(2), in_order[2]);
    EXPECT_EQ(read(1), in_order[1]);
    // Bar 1 holds one piece, comes from stock 0 with user value 200, wastes 1 and is numbered 11.
    EXPECT_EQ(in_order[1], (std::vector<double>{1, 0, 200, 1, 11}));
    EXPECT_EQ(v.GetBarNumber(-1), -1);
    EXPECT_EQ(v.GetBarNumber(3), -1);

    int stock = -1, demand = -1;
    uint8_t ox = 9, oy = 9, oz = 9;
    int64_t stock_user = 0, demand_user = 0;
    v.GetBarPiece(0, 1, stock, demand, ox, oy, oz, stock_user, demand_user);
    EXPECT_EQ(stock, 2);
    EXPECT_EQ(demand, 1);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(stock_user, 202);
    EXPECT_EQ(demand_user, 101);

    int position = -5;
    int64_t user = 0;
    int repository = -5;
    int64_t repository_user = 0;
    v.GetDemandPiecePlacement(3, position, user, repository, repository_user);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(repository, 0);
    EXPECT_EQ(repository_user, 200);
    v.GetRepositoryPiecePlacement(1, position, user);
    // Stock 1 was cut into the bar without pieces, and it still counts as used.
    EXPECT_EQ(position, 2);
    EXPECT_EQ(user, 201);

    // While running the bar getters leave their outputs alone.
    v.idle = 0;
    int pieces = -7;
    v.GetBar(0, pieces, stock, user);
    EXPECT_EQ(pieces, -7);
    EXPECT_EQ(v.get_NumberOfBars(), 0);
    // Unlike the count, which reads 0 during a run, the bar number is still answered.
    EXPECT_EQ(v.GetBarNumber(0), 10);
}

TEST(VeltrumInterface, PiecePositionsPassTheChecker)
{
    TVeltrum v;
    fill_solution(v);
    bar_plan_problem problem;
    problem.bar_lengths = {3000};
    problem.blade_width = 4;
    problem.profile_width = 50;
    double previous_end = 0;
    bar_plan_bar bar;
    bar.stock = 0;
    for (int k = 0; k < 3; k++)
    {
        int length = 0;
        double a1 = 0, a2 = 0;
        int64_t user = 0;
        v.GetDemandPiece(k, length, a1, a2, user);
        problem.pieces.push_back({length, a1, a2});
        bar.placed.push_back({k});
        double start = -1, end = -1;
        v.GetBarPiecePosition(0, k, start, end);
        EXPECT_NEAR(end - start, length, 1e-9);
        // Slanted ends may nest, so a piece can start before the previous one ends, by at most the
        // profile width of 50.
        EXPECT_GE(start, previous_end - 50 - 1e-9);
        previous_end = end;
    }
    bar.used_length = previous_end;
    // At the 45 degree joint the blade takes 4 / sqrt(0.5), about 5.66, along the bar and the
    // pieces overlap by 50; the square joint adds a plain 4. The total is about 2259.66.
    EXPECT_NEAR(previous_end, 1000 + 4 / std::sqrt(0.5) - 50 + 800 + 4 + 500, 1e-9);
    const bar_plan_report report = check_bar_plan(problem, {bar});
    EXPECT_TRUE(report.ok()) << report.text();
    double start = -1, end = -1;
    v.GetBarPiecePosition(0, 3, start, end);
    // A position past the last piece sets both outputs to 0 instead of leaving the -1 values.
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST(VeltrumInterface, StatisticsAndStop)
{
    TVeltrum v;
    v.strategy_statistics[25].waste = 12.5;
    EXPECT_EQ(v.GetStrategyWaste(25), 12.5);
    // A strategy with no result yet reports a part length of -1, whereas 26 and -1 below are
    // answered with 0.
    EXPECT_EQ(v.GetStrategyPartLength(0), -1);
    EXPECT_EQ(v.GetStrategyCost(26), 0);
    EXPECT_EQ(v.GetStrategyTime(-1), 0);
    v.idle = 0;
    v.Stop();
    // Stop itself marks the object idle as well as raising the request, with no run there to react
    // to it.
    EXPECT_EQ(v.idle, 1);
    EXPECT_EQ(v.stop_requested, 1);
}
