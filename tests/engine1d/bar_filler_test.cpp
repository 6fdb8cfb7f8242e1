/*
 * Runs complete fillings of one bar with t_bar_filler and checks what is committed. Filling loads
 * the pieces and registers record_commit, which copies the rows out while run() is still inside
 * the callback, because the slot table does not outlive the run. The tests then compare the copied
 * rows, waste and marks with expected values, and check() sends the rows through check_bar_plan as
 * separate bars. Square pieces are filled by an exact table or greedily, depending on budget and
 * limits, while mitred ones go through a seeded search. The remaining tests call single operations
 * such as piece positions, repetitions and the budget formula.
 */
#include "engine1d/bar_filler.h"

#include "../support/bar_plan_checker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The angles default to square ends, so a test can give a length alone.
struct Loaded
{
    int32_t length;
    double angle_1 = 90;
    double angle_2 = 90;
};

// What the commit callback saw.
struct Committed
{
    int calls = 0;
    int32_t count = 0;
    double waste = 0;
    std::vector<std::vector<t_bar_piece_slot>> rows;
};

// user_data is the filler itself, and the Committed to write to is found through its
// callback_record. Each row is one bar cut to the same pattern: j walks the pieces within a row, i
// the repetitions.
void record_commit(void* user_data, void*)
{
    auto& filler = *static_cast<t_bar_filler*>(user_data);
    auto& seen = *static_cast<Committed*>(filler.callback_record);
    seen.calls++;
    seen.count = filler.filling_count();
    seen.waste = filler.filling_waste();
    for (int32_t i = 0; i < filler.repetition_count(); i++)
    {
        std::vector<t_bar_piece_slot> row;
        for (int32_t j = 0; j < seen.count; j++)
        {
            t_bar_piece_slot s;
            EXPECT_TRUE(filler.get_slot(j, i, s));
            row.push_back(s);
        }
        // Rows are appended, so a second run on the same Filling needs seen reset first.
        seen.rows.push_back(row);
    }
}

// The filler is given the addresses of its own filler and seen members, so a copy of a Filling
// would still report into the original.
struct Filling
{
    t_bar_filler filler;
    Committed seen;

    Filling(int32_t bar, int32_t blade, const std::vector<Loaded>& pieces)
    {
        filler.bar_length = bar;
        filler.BladeWidth = blade;
        // Sizes loaded.items; it has to come before the loop, which writes the pieces by position.
        filler.set_demand_count(static_cast<int32_t>(pieces.size()));
        for (std::size_t i = 0; i < pieces.size(); i++)
        {
            filler.loaded.items[i].length = pieces[i].length;
            filler.loaded.items[i].angle_1 = pieces[i].angle_1;
            filler.loaded.items[i].angle_2 = pieces[i].angle_2;
            filler.loaded.items[i].index = static_cast<int32_t>(i);
        }
        filler.set_callbacks(&filler, nullptr, record_commit, &seen);
    }

    // Gives an empty list both when no row was committed and when the first row holds no piece,
    // which is what the case where nothing fits expects.
    std::vector<int32_t> first_row_lengths() const
    {
        std::vector<int32_t> lengths;
        if (!seen.rows.empty())
            for (const t_bar_piece_slot& s : seen.rows[0])
                lengths.push_back(filler.loaded.items[static_cast<std::size_t>(s.demand_index)].length);
        return lengths;
    }

    // Every row is one bar of the filler's length; the rows together go through the checker.
    void check() const
    {
        bar_plan_problem problem;
        problem.blade_width = filler.BladeWidth;
        problem.profile_width = filler.Width;
        problem.max_pieces_per_bar = filler.MaxPiecesPerBar;
        for (const t_demand_piece& p : filler.loaded.items)
            problem.pieces.push_back({p.length, p.angle_1, p.angle_2});
        std::vector<bar_plan_bar> bars;
        for (const std::vector<t_bar_piece_slot>& row : seen.rows)
        {
            // One stock bar is added per row, so row i is checked against stock i and a repeated
            // pattern uses a new bar each time.
            problem.bar_lengths.push_back(filler.bar_length);
            bar_plan_bar bar;
            bar.stock = static_cast<int32_t>(bars.size());
            for (const t_bar_piece_slot& s : row)
                bar.placed.push_back(
                    {s.demand_index, s.rotated_ox != 0, s.rotated_oy != 0, s.rotated_oz != 0});
            bars.push_back(bar);
        }
        const bar_plan_report report = check_bar_plan(problem, bars);
        // Goes with a failure message only: bar, blade, width and the rotation flags of each piece
        // are enough to rebuild a failing random instance by hand.
        std::string detail = "bar " + std::to_string(filler.bar_length) + " blade " +
                             std::to_string(filler.BladeWidth) + " width " + std::to_string(filler.Width) +
                             "\n";
        for (const bar_plan_bar& b : bars)
            for (const bar_plan_placement& at : b.placed)
            {
                const bar_plan_piece& p = problem.pieces[static_cast<std::size_t>(at.piece)];
                detail += std::to_string(p.length) + " " + std::to_string(p.angle_1) + " " +
                          std::to_string(p.angle_2) + " rot " + std::to_string(at.rotated_ox) +
                          std::to_string(at.rotated_oy) + std::to_string(at.rotated_oz) + "\n";
            }
        EXPECT_TRUE(report.ok()) << report.text() << detail;
    }
};
} // namespace

TEST(BarFiller, SquarePiecesExactAndGreedy)
{
    // A budget of 0 forces the greedy filling, which lays pieces in loaded order; the exact one
    // reads its table backwards, so 700, 300 comes out as 300, 700. A remainder above garbage and
    // below reuse is not allowed: 600 + 200 leaves 200, between 10 and 300, so the 200 goes back
    // and 400 is left.
    struct Case
    {
        const char* what;
        int32_t bar;
        int32_t blade;
        int32_t budget;
        int32_t garbage;
        int32_t reuse;
        int32_t max_pieces;
        std::vector<Loaded> pieces;
        std::vector<int32_t> lengths; // the first row, as laid
        double waste;
        // Width of the cut after the last piece. With a blade of 5, 495 + 5 + 500 already reaches
        // 1000, so nothing is left for a closing cut and it shrinks to 0.
        int32_t last_cut;
    };
    const Case cases[] = {
        {"exact reaches the bar", 1000, 0, 200000, 0, 0, 0, {{700}, {300}, {300}}, {300, 700}, 0, 0},
        {"greedy the same", 1000, 0, 0, 0, 0, 0, {{700}, {300}, {300}}, {700, 300}, 0, 0},
        {"exact: last cut shortened", 1000, 5, 200000, 0, 0, 0, {{495}, {500}}, {500, 495}, 0, 0},
        {"greedy gives one piece back", 1000, 0, 0, 10, 300, 0, {{600}, {200}}, {600}, 400, 0},
        {"exact avoids the remainder between the limits",
         1000,
         0,
         200000,
         10,
         300,
         0,
         {{600}, {200}},
         {600},
         400,
         0},
        {"too many pieces: greedy instead",
         1000,
         0,
         200000,
         0,
         0,
         2,
         {{400}, {300}, {300}},
         {400, 300},
         300,
         0},
        {"a bar above the table cap is filled greedily",
         50000000,
         0,
         2000000000,
         0,
         0,
         0,
         {{30000000}, {20000000}},
         {30000000, 20000000},
         0,
         0},
        {"nothing fits", 100, 4, 200000, 0, 0, 0, {{200}}, {}, 96, 4},
    };
    for (const Case& c : cases)
    {
        Filling f(c.bar, c.blade, c.pieces);
        // The budget and limits are read by run(), so they are set after the constructor has
        // loaded the pieces and before the run.
        f.filler.set_budget(c.budget);
        f.filler.MaxGarbageWaste = c.garbage;
        f.filler.MinReusedWaste = c.reuse;
        f.filler.MaxPiecesPerBar = c.max_pieces;
        f.filler.run();
        EXPECT_EQ(f.seen.calls, 1) << c.what;
        EXPECT_EQ(f.first_row_lengths(), c.lengths) << c.what;
        // Waste is what remains after the closing cut: an empty bar of 100 with a blade of 4
        // leaves 96.
        EXPECT_EQ(f.seen.waste, c.waste) << c.what;
        if (!c.lengths.empty())
        {
            EXPECT_EQ(f.filler.last_cut_width, c.last_cut) << c.what;
        }
        f.check();
    }
}

TEST(BarFiller, ExactTablesAreReusedForTheSameLength)
{
    Filling f(1000, 0, {{700}, {300}});
    f.filler.run();
    EXPECT_EQ(f.filler.table_length, 1000);
    f.filler.set_demand_count(2);
    f.filler.loaded.items[0].length = 600;
    f.filler.loaded.items[1].length = 400;
    // Without this reset, first_row_lengths() would still return the row of the first run.
    f.seen = Committed();
    f.filler.run();
    EXPECT_EQ(f.first_row_lengths(), (std::vector<int32_t>{400, 600}));
    // 0, 600, then 1000 and 400 from the second piece.
    EXPECT_EQ(f.filler.reached.size(), 4u);
}

TEST(BarFiller, AMitredPieceLongerThanTheBarIsNoCandidate)
{
    // Its net length (less both mitre overhangs) would fit, the piece itself does not.
    Filling f(2135, 5, {{2173, 150, 45}, {1000, 45, 135}});
    f.filler.Width = 56;
    // With width 56 the overhangs are 56 / tan 30 = 97 and 56, so the net length is about 2020 and
    // would fit in 2135, while the full 2173 does not. The returned values are positions in the
    // loaded list, hence 1 for the second piece.
    EXPECT_EQ(f.filler.select_candidates(), (std::vector<int32_t>{1}));
    f.filler.run();
    EXPECT_EQ(f.first_row_lengths(), (std::vector<int32_t>{1000}));
    f.check();
}

TEST(BarFiller, RepetitionsOfIdenticalPieces)
{
    Filling f(1000, 0, std::vector<Loaded>(10, Loaded{300}));
    // At most 1000 / 300 = 3 equal pieces fit on a bar, so more of them are not offered as
    // candidates.
    EXPECT_EQ(f.filler.select_candidates().size(), 3u);
    f.filler.run();
    EXPECT_EQ(f.seen.count, 3);
    // The pattern of three is repeated while unused pieces of the same kind can fill it: 3 rows of
    // 3 use nine of the ten.
    EXPECT_EQ(f.seen.rows.size(), 3u);
    f.check();
    // The tenth piece is the only one left over.
    int free = 0;
    for (const t_demand_piece& p : f.filler.loaded.items)
        free += p.mark == -1 ? 1 : 0;
    EXPECT_EQ(free, 1);
}

namespace
{
// Progress callback that asks for a stop the first time it is polled. The run still commits the
// best filling found so far, which is why one call to record_commit is expected.
void stop_at_once(void* user_data, void*)
{
    static_cast<t_bar_filler*>(user_data)->stop();
}
} // namespace

TEST(BarFiller, MitredPiecesSearchReproducibly)
{
    // The lengths add up to 3900, and even five overlaps of 40 leave more than 3000, so the search
    // has to leave something out.
    const std::vector<Loaded> pieces = {{900, 90, 45}, {700, 45, 135}, {800, 90, 135},
                                        {500, 45, 90}, {600, 135, 45}, {400, 90, 90}};
    std::vector<std::vector<t_bar_piece_slot>> first_rows;
    for (int repeat = 0; repeat < 2; repeat++)
    {
        // A fresh filler for each repeat, so equal rows can come only from the equal seed and
        // input and not from state kept between runs.
        Filling f(3000, 4, pieces);
        f.filler.Width = 40;
        f.filler.seed = 17;
        // Without a progress callback the search ends after a round without improvement.
        f.filler.run();
        EXPECT_GT(f.seen.count, 2);
        f.check();
        first_rows.push_back(f.seen.rows.at(0));
    }
    ASSERT_EQ(first_rows[0].size(), first_rows[1].size());
    for (std::size_t k = 0; k < first_rows[0].size(); k++)
        EXPECT_EQ(first_rows[0][k].demand_index, first_rows[1][k].demand_index);

    // Stopped at its first poll: only the first eight orders were evaluated.
    Filling stopped(3000, 4, pieces);
    stopped.filler.Width = 40;
    // Replaces the callbacks set in the constructor; record_commit and seen must be passed again
    // or nothing would be recorded.
    stopped.filler.set_callbacks(&stopped.filler, stop_at_once, record_commit, &stopped.seen);
    stopped.filler.run();
    EXPECT_EQ(stopped.seen.calls, 1);
    stopped.check();
}

TEST(BarFiller, PiecePositions)
{
    t_bar_filler filler;
    filler.bar_length = 3000;
    filler.BladeWidth = 4;
    filler.Width = 50;
    std::vector<t_demand_piece> pieces(3);
    pieces[0].length = 1000;
    pieces[0].angle_2 = 45;
    pieces[1].length = 800;
    pieces[1].angle_1 = 135;
    pieces[2].length = 500;
    t_bar_candidate record;
    record.order = {0, 1, 2};
    std::vector<t_bar_piece_slot> slots(3);
    double starts[3] = {};
    double ends[3] = {};
    int32_t count = 3;
    filler.piece_positions(pieces.data(), record, count, slots.data(), starts, ends);
    ASSERT_EQ(count, 3);
    // Blade of 4 along a 45 degree cut, about 5.66. The second piece starts at 1000 + 5.66 - 50 =
    // 955.66, before the first one ends, because the mitres nest. The third follows a square end
    // at plain blade distance, 1755.66 + 4 = 1759.66.
    const double cut = 4 / std::sqrt(0.5);
    EXPECT_EQ(starts[0], 0);
    EXPECT_EQ(ends[0], 1000);
    EXPECT_NEAR(starts[1], 1000 + cut - 50, 1e-9);
    EXPECT_NEAR(ends[1], 1000 + cut - 50 + 800, 1e-9);
    EXPECT_NEAR(starts[2], ends[1] + 4, 1e-9);
    // 1000 + 800 + 500 less the one overlap of 50; cuts do not count.
    EXPECT_NEAR(record.net_length, 2250, 1e-9);
    EXPECT_EQ(slots[2].demand_index, 2);
}

// The checker judges these layouts, as there are no expected rows. All instances draw from one
// generator, so adding or removing a draw changes the instances after it.
TEST(BarFiller, RandomInstancesPassTheChecker)
{
    // Seeded instances over every rotation set, square and mitred, with and
    // without waste limits and a piece limit.
    std::mt19937 random(2026);
    // 90 is listed twice, so square ends turn up more often and mix with mitred ones on the same
    // piece.
    const double angles[] = {90, 90, 45, 135, 30, 150, 60};
    for (int instance = 0; instance < 200; instance++)
    {
        std::vector<Loaded> pieces;
        const int n = 1 + static_cast<int>(random() % 12);
        const bool square = instance % 3 == 0;
        for (int i = 0; i < n; i++)
        {
            // Lengths run from 100 to 2499 and bars from 2000 to 6999, so a piece can be longer
            // than its bar.
            Loaded p{static_cast<int32_t>(100 + random() % 2400)};
            if (!square)
            {
                p.angle_1 = angles[random() % 7];
                p.angle_2 = angles[random() % 7];
            }
            pieces.push_back(p);
        }
        Filling f(static_cast<int32_t>(2000 + random() % 5000), static_cast<int32_t>(random() % 6), pieces);
        f.filler.Width = static_cast<int32_t>(random() % 60);
        f.filler.SpaceBetweenCuts = static_cast<double>(random() % 3);
        f.filler.OxRotationAllowed = random() % 2;
        f.filler.OyRotationAllowed = random() % 2;
        f.filler.OzRotationAllowed = random() % 2;
        f.filler.seed = static_cast<uint32_t>(instance);
        // Even instances have a budget for the exact table, odd ones have none. The waste limits
        // below apply when instance % 4 is 1, which is odd, so they go with a budget of 0.
        f.filler.set_budget(instance % 2 == 0 ? 200000 : 0);
        if (instance % 4 == 1)
        {
            f.filler.MaxGarbageWaste = 20;
            f.filler.MinReusedWaste = 500;
        }
        if (instance % 5 == 2)
            f.filler.MaxPiecesPerBar = 2;
        f.filler.run();
        // A run commits exactly once, even when no piece fits.
        EXPECT_EQ(f.seen.calls, 1);
        SCOPED_TRACE(instance);
        f.check();
    }
}

TEST(BarFiller, LoadedPiecesAndDroppedRepetitions)
{
    Filling f(1000, 0, std::vector<Loaded>(7, Loaded{300}));
    // An angle of 181 is out of range, and the whole change is refused: the length read back below
    // is still 300, not 200.
    f.filler.set_demand_piece(6, 200, 45, 181); // refused
    int32_t length = 0;
    double a1 = 0, a2 = 0;
    ASSERT_TRUE(f.filler.get_demand_piece(6, length, a1, a2));
    EXPECT_EQ(length, 300);
    EXPECT_FALSE(f.filler.get_demand_piece(7, length, a1, a2));
    f.filler.set_demand_piece(6, 200, 90, 90);
    // A run without any callback must work too.
    f.filler.set_callbacks(&f.filler, nullptr, nullptr, nullptr);
    f.filler.run();
    // Rows 0 and 1 hold three pieces of 300 each; after the run the table is gone,
    // so rebuild it as the commit callback sees it.
    f.filler.best_slots.resize(3);
    // Rebuilds one pattern of pieces 0, 1 and 2, marked 1 as taken, with the others marked 0 so
    // that find_repetitions() can use them.
    f.filler.filling_piece_count = 3;
    for (int32_t j = 0; j < 3; j++)
        f.filler.best_slots[static_cast<std::size_t>(j)].demand_index = j;
    for (int32_t i = 0; i < f.filler.demand_count(); i++)
        f.filler.loaded.items[static_cast<std::size_t>(i)].mark = i < 3 ? 1 : 0;
    f.filler.find_repetitions();
    // Pieces 3, 4 and 5 match the pattern and form a second row; the 200 at position 6 matches
    // nothing.
    EXPECT_EQ(f.filler.repetition_count(), 2);
    EXPECT_EQ(f.filler.get_demand_mark(5), 1);
    f.filler.drop_repetitions(1);
    // One row of three leaves the loaded list, 7 - 3 = 4. What stays is one row and the unused
    // piece, which now carries -1.
    EXPECT_EQ(f.filler.demand_count(), 4);
    EXPECT_EQ(f.filler.repetition_count(), 1);
    EXPECT_EQ(f.filler.get_demand_mark(0), 0);
    EXPECT_EQ(f.filler.get_demand_mark(3), -1);

    t_bar_candidate a, b;
    a.placed_length = 900;
    a.used_length = 950;
    b.placed_length = 900;
    b.used_length = 950.0000001;
    // With equal placed length the shorter used length wins, but a difference of 0.0000001 is
    // within the tolerance of 1e-6 and counts as a tie; 950 against 960 does not.
    EXPECT_FALSE(a.is_better(b, 1e-6));
    b.used_length = 960;
    EXPECT_TRUE(a.is_better(b, 1e-6));
    a.copy_to(b);
    EXPECT_EQ(b.used_length, 950);
    t_demand_piece p;
    p.angle_1 = 30;
    p.angle_2 = 120;
    // Oy mirrors the far end into the lead, 180 - 120 = 60; Oz only swaps the ends, so the
    // trailing one is the 30 unchanged.
    EXPECT_EQ(p.leading_angle(false, true, false), 60);
    EXPECT_EQ(p.trailing_angle(false, false, true), 30);
}

TEST(BarFiller, BudgetFromPiecesAndRuns)
{
    struct Case
    {
        int64_t pieces;
        int64_t runs;
        int32_t budget;
    };
    // The budget behaves as 1000000000 / (pieces x runs): 1000 x 5 gives 200000, and a zero
    // product gives the full amount. 65536 x 65536 is 2^32, which would wrap to 0 in 32 bits and
    // look like the zero case, so the product has to be formed in 64 bits.
    const Case cases[] = {{1000, 5, 200000},
                          {0, 0, 1000000000},
                          {100000, 100000, 0},
                          {65536, 65536, 0},
                          {2147483647, 2147483647, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(filling_budget_for(c.pieces, c.runs), c.budget) << c.pieces << " x " << c.runs;
}
