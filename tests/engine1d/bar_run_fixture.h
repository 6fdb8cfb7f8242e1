/*
 * Loads short lists of pieces and bars into a TVeltrum and rebuilds the same problem, and the bars
 * cut for it, as plain input for check_bar_plan. Tests call load_bars first; problem_of then reads
 * the engine's own lists, so the indices in a plan are positions in those lists. Bars reach the
 * checker by two routes: plan_of converts a t_linear_solution directly, while bar_run_observer
 * collects them through the getters during on_solution. An observer has to be attached before the
 * run starts.
 */
#pragma once
// Small bar problems for the strategy and run tests, and the bridge from the
// engine's records to the independent bar-plan checker.

#include "engine1d/veltrum.h"

#include "../support/bar_plan_checker.h"

#include <gtest/gtest.h>

#include <vector>

// Tests fill this by position, as in {1000} for a square-ended piece or {1000, 90, 45} for a
// mitred one, so the field order matters and a new field belongs at the end with a default.
struct bar_piece_spec
{
    int32_t length;
    double angle_1 = 90;
    double angle_2 = 90;
    double utility = 0;
    int group_key = 0;
};

// With the cost left at 1, the total cost of a plan equals its number of bars.
struct bar_stock_spec
{
    int32_t length;
    double cost = 1;
    int group_key = 0;
};

inline void load_bars(TVeltrum& v, const std::vector<bar_piece_spec>& pieces,
                      const std::vector<bar_stock_spec>& bars)
{
    // Each count is set before the entries are written by index. The last argument, 100 + i for
    // pieces and 500 + j for bars, differs from the index; the two ranges overlap once there are
    // more than 400 pieces.
    v.set_NumberOfDemandPieces(static_cast<int>(pieces.size()));
    for (std::size_t i = 0; i < pieces.size(); i++)
        v.SetDemandPiece3(static_cast<int>(i), pieces[i].length, pieces[i].angle_1, pieces[i].angle_2,
                          pieces[i].utility, pieces[i].group_key, static_cast<int64_t>(100 + i));
    v.set_NumberOfRepositoryPieces(static_cast<int>(bars.size()));
    for (std::size_t j = 0; j < bars.size(); j++)
        v.SetRepositoryPiece2(static_cast<int>(j), bars[j].length, bars[j].cost, bars[j].group_key,
                              static_cast<int64_t>(500 + j));
}

inline bar_plan_problem problem_of(const TVeltrum& v)
{
    // The limits are read from the engine as they are now, so call this after the setters. Costs,
    // utilities and group keys are not passed on, and the checker's verdict does not cover them.
    bar_plan_problem p;
    for (const t_repository_piece& r : v.repository.items)
        p.bar_lengths.push_back(r.length);
    for (const t_demand_piece& d : v.demand.items)
        p.pieces.push_back({d.length, d.angle_1, d.angle_2});
    p.blade_width = v.BladeWidth;
    p.profile_width = v.Width;
    p.max_pieces_per_bar = v.MaxPiecesPerBar;
    p.max_garbage_waste = v.MaxGarbageWaste;
    p.min_reused_waste = v.MinReusedWaste;
    return p;
}

// The bars of a solution as the checker reads them. With `with_used` the
// length the pieces consume is read back from the bar's waste.
inline std::vector<bar_plan_bar> plan_of(const t_linear_solution& s, int32_t blade = 0,
                                         bool with_used = false)
{
    std::vector<bar_plan_bar> plan;
    for (const t_utilized_bar& b : s.bars)
    {
        bar_plan_bar bar;
        bar.stock = b.stock_index;
        for (int32_t k = 0; k < b.num_utilized; k++)
        {
            // The loop runs to num_utilized, not to the size of pieces; at() throws if that count
            // exceeds the stored slots.
            const t_bar_piece_slot& slot = b.pieces.at(static_cast<std::size_t>(k));
            bar.placed.push_back(
                {slot.demand_index, slot.rotated_ox != 0, slot.rotated_oy != 0, slot.rotated_oz != 0});
        }
        // A bar with waste also lost one closing cut, which is taken off here: 2500 with waste 85
        // and blade 5 gives 2410, that is 1000 + 700 + 700 and two cuts between them. Without
        // waste the whole bar counts as used.
        if (with_used)
            bar.used_length = b.waste > 0 ? b.length - b.waste - blade : b.length;
        plan.push_back(bar);
    }
    return plan;
}

// The same bars from the same stock, with the same pieces in the same order
// and turns.
inline void expect_same_plans(const std::vector<bar_plan_bar>& a, const std::vector<bar_plan_bar>& b)
{
    // The size assertions come before the indexing they protect. A failed one returns from this
    // helper only, and the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); i++)
    {
        EXPECT_EQ(a[i].stock, b[i].stock);
        ASSERT_EQ(a[i].placed.size(), b[i].placed.size());
        for (std::size_t k = 0; k < a[i].placed.size(); k++)
        {
            EXPECT_EQ(a[i].placed[k].piece, b[i].placed[k].piece);
            EXPECT_EQ(a[i].placed[k].rotated_ox, b[i].placed[k].rotated_ox);
        }
    }
}

// The result as a caller sees it inside on_solution, through the getters.
struct bar_run_observer
{
    TVeltrum* engine = nullptr;
    int calls = 0;
    int placed = 0;
    int bars_reported = 0;
    std::vector<bar_plan_bar> bars;
    std::vector<int> bar_numbers;
    std::vector<int> repository_of_piece; // -1 for an unplaced piece

    // The engine keeps this object's address, so the observer must stay in place and alive for as
    // long as on_solution can fire; a copy would receive nothing.
    explicit bar_run_observer(TVeltrum& v) : engine(&v) { v.on_solution = {&bar_run_observer::read, this}; }

    static void read(void* data)
    {
        // A static function with a void pointer fits the callback, and the cast restores the
        // observer. Only calls adds up over several reports; the other results are replaced each
        // time.
        auto& o = *static_cast<bar_run_observer*>(data);
        TVeltrum& v = *o.engine;
        o.calls++;
        o.placed = v.get_NumberOfPlacedPieces();
        o.bars.clear();
        o.bar_numbers.clear();
        o.bars_reported = v.get_NumberOfBars();
        for (int b = 0; b < o.bars_reported; b++)
        {
            bar_plan_bar bar;
            int pieces = 0;
            int64_t stock_data = -1;
            v.GetBar(b, pieces, bar.stock, stock_data);
            for (int k = 0; k < pieces; k++)
            {
                int stock = -1, piece = -1;
                uint8_t ox = 0, oy = 0, oz = 0;
                int64_t sd = 0, pd = 0;
                v.GetBarPiece(b, k, stock, piece, ox, oy, oz, sd, pd);
                bar.placed.push_back({piece, ox != 0, oy != 0, oz != 0});
            }
            o.bars.push_back(bar);
            o.bar_numbers.push_back(v.GetBarNumber(b));
        }
        o.repository_of_piece.assign(static_cast<std::size_t>(v.get_NumberOfDemandPieces()), -1);
        for (int i = 0; i < v.get_NumberOfDemandPieces(); i++)
        {
            // Starting stock at -1 keeps a piece marked as unplaced if the getter leaves the value
            // alone.
            int position = -1, stock = -1;
            int64_t data = 0, stock_data = 0;
            v.GetDemandPiecePlacement(i, position, data, stock, stock_data);
            o.repository_of_piece[static_cast<std::size_t>(i)] = stock;
        }
    }

    // The checker's verdict on what on_solution saw, and agreement of the
    // placement getters with the bars.
    void expect_valid(const TVeltrum& v, int unplaced = 0) const
    {
        // Exactly one on_solution call is expected, so attach a fresh observer for each run.
        EXPECT_EQ(calls, 1);
        const bar_plan_report r = check_bar_plan(problem_of(v), bars);
        EXPECT_TRUE(r.ok()) << r.text();
        EXPECT_EQ(static_cast<int>(r.unplaced_pieces.size()), unplaced);
        EXPECT_EQ(placed + unplaced, v.get_NumberOfDemandPieces());
        for (const bar_plan_bar& b : bars)
            for (const bar_plan_placement& p : b.placed)
                EXPECT_EQ(repository_of_piece.at(static_cast<std::size_t>(p.piece)), b.stock);
    }
};
