#pragma once
// An independent check of a bar cutting plan on plain numbers, knowing nothing
// of the engine: every piece cut at most once and every stock bar used at most
// once, the pieces of each bar (with one kerf between neighbours and the most
// two mitred ends laid against each other can share) within the bar, the
// remainder within the waste limits, and the demand met or its shortfall listed.

#include <cstdint>
#include <string>
#include <vector>

struct bar_plan_piece
{
    int64_t length = 0;
    double angle_1 = 90;
    double angle_2 = 90;
};

struct bar_plan_problem
{
    std::vector<int64_t> bar_lengths;
    std::vector<bar_plan_piece> pieces;
    int64_t blade_width = 0;
    int64_t profile_width = 0;
    int32_t max_pieces_per_bar = 0; // 0: no limit
    int64_t max_garbage_waste = 0;  // both limits 0: any remainder
    int64_t min_reused_waste = 0;
};

struct bar_plan_placement
{
    int32_t piece = -1;
    bool rotated_ox = false;
    bool rotated_oy = false;
    bool rotated_oz = false;
};

struct bar_plan_bar
{
    int32_t stock = -1;
    std::vector<bar_plan_placement> placed;
    // The length the plan says the pieces consume, cuts included; negative when
    // the plan does not say (the waste limits are then not checked).
    double used_length = -1;
};

struct bar_plan_report
{
    std::vector<std::string> faults;
    std::vector<int32_t> unplaced_pieces;
    bool ok() const { return faults.empty(); }
    std::string text() const;
};

bar_plan_report check_bar_plan(const bar_plan_problem& problem, const std::vector<bar_plan_bar>& bars);
