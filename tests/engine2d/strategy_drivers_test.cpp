// The single-sheet engine's strategy drivers (mostly 1 and 2): the filled sheet
// they hand to the done hook, the repeated copies, the cut limit they search
// with, and the stop request.

#include "engine2d/single_sheet_engine.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Stops the engine at the n-th progress call, as the multi-sheet driver's
// stagnation limit does.
struct driver_probe
{
    t_single_sheet_engine* engine;
    int stop_at = 4;
    int progress_calls = 0;
    int done_calls = 0;
    int copy_count = -1;
    int pieces = -1;
    int cuts = -1;
    int wastes = -1;
    t_layout_waste first_waste;
    std::vector<int> piece_copies; // per slot: its copy number, -1 off the sheet

    explicit driver_probe(t_single_sheet_engine* e) : engine(e) {}

    static void progress(void* data)
    {
        auto* p = static_cast<driver_probe*>(data);
        if (++p->progress_calls >= p->stop_at)
            p->engine->stop();
    }
    static void done(void* data)
    {
        auto* p = static_cast<driver_probe*>(data);
        p->done_calls++;
        p->copy_count = p->engine->get_copy_count();
        p->pieces = p->engine->get_number_of_pieces();
        p->cuts = p->engine->get_number_of_cuts();
        p->wastes = p->engine->get_number_of_wastes();
        p->engine->get_waste(0, p->first_waste);
        p->piece_copies.clear();
        for (int i = 0; i < p->engine->get_piece_count(); i++)
            p->piece_copies.push_back(p->engine->get_piece_copy(i));
    }
    void run(int strategy)
    {
        if (strategy == 0)
            engine->run_strategy_0(0, {progress, this}, {done, this});
        else if (strategy == 1)
            engine->run_strategy_1(0, {progress, this}, {done, this});
        else
            engine->run_strategy_2(0, {progress, this}, {done, this});
    }
};

TEST(strategy_drivers, pieces_that_fit_nowhere_leave_the_whole_sheet_as_waste)
{
    for (int strategy : {1, 2})
    {
        t_single_sheet_engine e;
        e.set_sheet_length(500);
        e.set_sheet_width(400);
        e.allocate_pieces(2);
        e.set_piece(0, 600, 100, 0, 1, 0, 0, 0);
        e.set_piece(1, 700, 100, 0, 2, 0, 0, 0);
        driver_probe probe(&e);
        probe.run(strategy);
        EXPECT_EQ(probe.done_calls, 1) << strategy;
        EXPECT_EQ(probe.copy_count, 1) << strategy;
        EXPECT_EQ(probe.pieces, 0) << strategy;
        ASSERT_EQ(probe.wastes, 1) << strategy;
        EXPECT_EQ(probe.first_waste.W, 500);
        EXPECT_EQ(probe.first_waste.H, 400);
        EXPECT_EQ(probe.progress_calls, 0) << strategy;
    }
}

TEST(strategy_drivers, a_pattern_repeats_over_identical_slots)
{
    // Two pieces fill the sheet; six identical slots give three copies. The
    // skyline sheet has no cuts, the staged one has.
    for (int strategy : {1, 2})
    {
        t_single_sheet_engine e;
        e.set_sheet_length(500);
        e.set_sheet_width(400);
        e.allocate_pieces(6);
        for (int i = 0; i < 6; i++)
            e.set_piece(i, 250, 400, 1, i, 0, 0, 0);
        driver_probe probe(&e);
        probe.run(strategy);
        EXPECT_EQ(probe.done_calls, 1);
        EXPECT_EQ(probe.pieces, 2) << strategy;
        EXPECT_EQ(probe.copy_count, 3) << strategy;
        EXPECT_EQ(probe.wastes, 0) << strategy;
        EXPECT_EQ(probe.cuts > 0, strategy == 2);
        EXPECT_GE(probe.progress_calls, 4) << strategy;
        EXPECT_EQ(e.is_running(), 0);
    }
}

TEST(strategy_drivers, a_repetition_turns_only_slots_that_may_turn)
{
    // On a 10 x 6 sheet the 6 x 10 piece fits only turned. The other slot of
    // that size may not turn, so it cannot take the piece as it lies: the
    // sheet is not repeated for it.
    for (int strategy : {0, 1, 2})
    {
        t_single_sheet_engine e;
        e.set_sheet_length(10);
        e.set_sheet_width(6);
        e.allocate_pieces(2);
        e.set_piece(0, 6, 10, 1, 1, 0, 0, 0);
        e.set_piece(1, 6, 10, 0, 2, 0, 0, 0);
        driver_probe probe(&e);
        probe.run(strategy);
        ASSERT_EQ(probe.pieces, 1) << strategy;
        EXPECT_EQ(probe.copy_count, 1) << strategy;
        EXPECT_EQ(probe.piece_copies, (std::vector<int>{0, -1})) << strategy;
    }
}

TEST(strategy_drivers, without_a_cut_limit_cuts_may_cross_the_whole_sheet)
{
    // No limit given: both search with the longer side plus the kerf. For
    // strategy 1 only its embedded guillotine search reads the limit, which
    // would place nothing under a limit of 0.
    for (int strategy : {1, 2})
    {
        t_single_sheet_engine e;
        e.set_sheet_length(2000);
        e.set_sheet_width(1000);
        e.set_cutter_thickness(4);
        e.allocate_pieces(1);
        e.set_piece(0, 300, 200, 1, 0, 0, 0, 0);
        driver_probe probe(&e);
        probe.run(strategy);
        EXPECT_EQ(e.get_parameters().maximal_cut_length, 2004) << strategy;
        EXPECT_EQ(probe.pieces, 1) << strategy;
    }
}
} // namespace
