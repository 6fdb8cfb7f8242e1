#include "bar_run_fixture.h"

#include <atomic>
#include <thread>

namespace
{
std::vector<bar_stock_spec> bars_of(std::initializer_list<int32_t> lengths, int group_key = 0)
{
    std::vector<bar_stock_spec> bars;
    for (int32_t l : lengths)
        bars.push_back({l, 1, group_key});
    return bars;
}

template <typename T> std::vector<T> joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct counter
{
    int calls = 0;
    TVeltrum* engine = nullptr;
    int stop_at = -1;
    static void count(void* data)
    {
        auto& c = *static_cast<counter*>(data);
        if (++c.calls == c.stop_at)
            c.engine->Stop();
    }
};
} // namespace

TEST(BarRun, WithoutDemandTheResultIsEmptyAtOnce)
{
    for (const bool search : {false, true})
    {
        TVeltrum v;
        load_bars(v, {}, bars_of({1000, 2000}));
        if (search)
            v.SetBarLengthRange(100, 200, 10);
        counter tried;
        v.on_length_tried = {&counter::count, &tried};
        bar_run_observer seen(v);
        v.Optimize();
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.bars_reported, 0);
        EXPECT_EQ(tried.calls, 0);
        // The caller's stock is not replaced by candidates of no length.
        EXPECT_EQ(v.get_NumberOfRepositoryPieces(), 2);
        EXPECT_EQ(v.GetStrategyStockLength(0), -1);
    }
}

TEST(BarRun, StockGroupsInKeyOrder)
{
    // Groups 2, 0, 1: group 0 (bars of 900) first; what it cannot hold goes to
    // group 1 (1500); group 2 is never cut.
    TVeltrum v;
    load_bars(v, {{800}, {800}, {1400}},
              joined(joined(bars_of({2000, 2000}, 2), bars_of({900, 900}, 0)), bars_of({1500}, 1)));
    bar_run_observer seen(v);
    v.Optimize();
    seen.expect_valid(v);
    ASSERT_EQ(seen.bars.size(), 3u);
    EXPECT_EQ(v.repository.items[static_cast<std::size_t>(seen.bars[0].stock)].group_key, 0);
    EXPECT_EQ(v.repository.items[static_cast<std::size_t>(seen.bars[2].stock)].group_key, 1);
    // Each group's bars keep the running numbers their own group gave them:
    // the two bars of one pattern share 0, and group 1 numbers from 0 again.
    EXPECT_EQ(seen.bar_numbers, (std::vector<int>{0, 0, 0}));

    // Everything fits group 0: the other groups' bars stay uncut.
    TVeltrum all;
    load_bars(all, {{800}, {800}}, joined(bars_of({2000}, 1), bars_of({900, 900}, 0)));
    bar_run_observer all_seen(all);
    all.Optimize();
    all_seen.expect_valid(all);
    for (const bar_plan_bar& b : all_seen.bars)
        EXPECT_EQ(all.repository.items[static_cast<std::size_t>(b.stock)].group_key, 0);
}

TEST(BarRun, MitredDemandGetsAStraightenedSecondAttempt)
{
    struct Case
    {
        const char* what;
        double angle;
        int blade;
        double space;
        int growth;
    };
    const Case cases[] = {
        {"square: one attempt", 90, 3, 0, -1},
        {"45 degrees, kerf 3: 3 / cos 45 = 4.24, so 5 - 3; the square piece stays", 45, 3, 0, 2},
        {"no kerf, gap 2.7: both pieces grow by 2", 45, 0, 2.7, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TVeltrum v;
        v.set_BladeWidth(c.blade);
        v.set_SpaceBetweenCuts(c.space);
        v.set_Width(20);
        load_bars(v, {{300, c.angle, 90}, {200}}, bars_of({5000}));
        bar_run_observer seen(v);
        v.Optimize();
        seen.expect_valid(v);
        // Strategy 0 runs once per attempt; its placed length adds up.
        const int first = 500;
        EXPECT_EQ(v.GetStrategyPartLength(0), c.growth < 0 ? first : first + first + c.growth);
    }
}

TEST(BarRun, StraightenedPiecesLongerThanEveryBarKeepTheFirstPlan)
{
    // Straightened, the mitred pieces grow past the bar; the second attempt
    // cannot place them and the first plan stands.
    TVeltrum v;
    v.set_BladeWidth(3);
    v.set_Width(20);
    load_bars(v, {{2000, 45, 135}, {2000, 45, 135}}, bars_of({2000, 2000}));
    bar_run_observer seen(v);
    v.Optimize();
    seen.expect_valid(v);
}

TEST(BarRun, ReproducibleForOneSeed)
{
    const std::vector<bar_piece_spec> pieces = {{700, 45, 135}, {650, 60, 90}, {420, 45, 45},  {300},
                                                {300, 135, 45}, {280, 30, 90}, {150, 45, 135}, {610, 45, 90}};
    std::vector<std::vector<bar_plan_bar>> plans;
    for (int run = 0; run < 2; run++)
    {
        TVeltrum v;
        v.set_BladeWidth(4);
        v.set_Width(60);
        v.set_RandomSeed(77);
        load_bars(v, pieces, bars_of({1200, 1200, 1200, 1600, 1600, 1600}));
        bar_run_observer seen(v);
        v.Optimize();
        seen.expect_valid(v);
        plans.push_back(seen.bars);
    }
    expect_same_plans(plans[0], plans[1]);
}

TEST(BarRun, StopEndsTheRunWithAValidPlan)
{
    // From the progress callback, at the first and at a later call.
    for (const int stop_at : {1, 3})
    {
        TVeltrum v;
        v.set_BladeWidth(3);
        load_bars(v, {{700, 45, 135}, {650}, {420}, {300}, {280}}, bars_of({1000, 1000, 1500, 1500}));
        counter progress;
        progress.engine = &v;
        progress.stop_at = stop_at;
        v.on_progress = {&counter::count, &progress};
        bar_run_observer seen(v);
        v.Optimize();
        EXPECT_EQ(seen.calls, 1);
        const bar_plan_report r = check_bar_plan(problem_of(v), seen.bars);
        EXPECT_TRUE(r.ok()) << r.text();
        // The mitre retry still polls once and ends there.
        EXPECT_EQ(progress.calls, stop_at + 1);
    }

    // From another thread while the run works on a large demand.
    TVeltrum v;
    v.set_BladeWidth(3);
    v.set_OptimizationLevel(200);
    std::vector<bar_piece_spec> pieces;
    for (int i = 0; i < 3000; i++)
        pieces.push_back({static_cast<int32_t>(150 + (i * 37) % 900), i % 3 == 0 ? 45.0 : 90.0, 90});
    load_bars(v, pieces, std::vector<bar_stock_spec>(3000, {2400}));
    std::atomic<bool> started{false};
    v.on_progress = {[](void* flag) { static_cast<std::atomic<bool>*>(flag)->store(true); }, &started};
    bar_run_observer seen(v);
    std::thread worker([&v] { v.Optimize(); });
    while (!started.load())
        std::this_thread::yield();
    v.Stop();
    worker.join();
    EXPECT_EQ(seen.calls, 1);
    const bar_plan_report r = check_bar_plan(problem_of(v), seen.bars);
    EXPECT_TRUE(r.ok()) << r.text();
}

TEST(BarRun, BarLengthSearch)
{
    struct Case
    {
        const char* what;
        int start, end, step;
        int lengths_tried;
        int best;
        int unplaced;
    };
    const Case cases[] = {
        {"empty range: the stock as given", 100, 99, 1, 0, -1, 0},
        {"below the shortest piece: nothing to try", 100, 100, 1, 0, -1, 4},
        {"one length", 300, 300, 1, 1, 300, 2},
        {"several lengths: 600 uses the least stock", 600, 1200, 200, 4, 600, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TVeltrum v;
        load_bars(v, {{600}, {600}, {300}, {300}}, bars_of({5000}));
        v.SetBarLengthRange(c.start, c.end, c.step);
        counter tried;
        v.on_length_tried = {&counter::count, &tried};
        bar_run_observer seen(v);
        v.Optimize();
        EXPECT_EQ(tried.calls, c.lengths_tried);
        seen.expect_valid(v, c.unplaced);
        if (c.best > 0)
        {
            // One stock record per bar, each of the best length, and every bar
            // names its own record.
            EXPECT_EQ(v.get_NumberOfRepositoryPieces(), static_cast<int>(seen.bars.size()));
            for (std::size_t b = 0; b < seen.bars.size(); b++)
            {
                EXPECT_EQ(seen.bars[b].stock, static_cast<int>(b));
                EXPECT_EQ(v.repository.items[b].length, c.best);
            }
        }
        int start = -1, end = -1, step = -1;
        v.GetBarLengthRange(start, end, step);
        EXPECT_EQ(start + end + step, 1) << "the range applies to one run";
    }

    // Stop inside on_length_tried: no further length; the best so far stays.
    TVeltrum v;
    load_bars(v, {{600}, {600}, {300}, {300}}, bars_of({5000}));
    v.SetBarLengthRange(600, 1200, 200);
    counter tried;
    tried.engine = &v;
    tried.stop_at = 1;
    v.on_length_tried = {&counter::count, &tried};
    bar_run_observer seen(v);
    v.Optimize();
    EXPECT_EQ(tried.calls, 1);
    seen.expect_valid(v);
    EXPECT_EQ(v.repository.items.front().length, 600);
}

TEST(BarRun, PiecesTheWasteWindowLeavesGoOntoFreeBars)
{
    // Garbage at most 5, offcuts at least 40: a 70 alone on a bar of 100 leaves
    // 30, inside the window, and two 70s do not fit one bar. With bars to spare
    // every piece is cut all the same; only a real lack of stock leaves some.
    struct Case
    {
        const char* what;
        std::vector<bar_piece_spec> pieces;
        std::vector<bar_stock_spec> bars;
        int unplaced;
        std::size_t bars_cut;
    };
    const std::vector<bar_piece_spec> seventies = {{70}, {70}, {70}, {97}, {50}, {48}};
    const Case cases[] = {
        {"one stock length, bars to spare", seventies, bars_of({100, 100, 100, 100, 100, 100}), 0, 5},
        {"two stock lengths, bars to spare", seventies, bars_of({100, 100, 100, 100, 100, 100, 110, 110}), 0,
         5},
        {"mitred pieces, bars to spare",
         {{70, 45, 135}, {70, 45, 135}, {70}, {97}, {50}, {48}},
         bars_of({100, 100, 100, 100, 100, 100}),
         0,
         5},
        {"four bars for five bars' worth: one piece stays uncut", seventies, bars_of({100, 100, 100, 100}), 1,
         4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TVeltrum v;
        v.set_MaxGarbageWaste(5);
        v.set_MinReusedWaste(40);
        load_bars(v, c.pieces, c.bars);
        bar_run_observer seen(v);
        v.Optimize();
        seen.expect_valid(v, c.unplaced);
        // The 97 and the 50 + 48 keep their bars; each 70 takes one of its own.
        EXPECT_EQ(seen.bars.size(), c.bars_cut);
    }
}

TEST(BarRun, PiecePositionsFollowTheJointRuleTheBarWasFilledWith)
{
    // Two pieces of 500 fill a bar of 1000 exactly when their joint costs
    // nothing. With turning allowed the filler judges joints by folded angles:
    // the far end 30 against the next start 60 needs no gap. Without turning
    // it judges raw angles: 30 against 150 needs none. Each piece's position
    // must be laid by the same rule, or the second one seems not to fit and
    // gets no position.
    struct Case
    {
        const char* what;
        int turning;
        double angle_1;
    };
    const Case cases[] = {
        {"turning allowed: folded 30 and 60", 1, 60},
        {"no turning: 30 and its complement 150", 0, 150},
    };
    struct positions
    {
        TVeltrum* engine;
        std::vector<std::pair<double, double>> spans;
        static void read(void* data)
        {
            auto& p = *static_cast<positions*>(data);
            for (int b = 0; b < p.engine->get_NumberOfBars(); b++)
            {
                int pieces = 0, stock = 0;
                int64_t user = 0;
                p.engine->GetBar(b, pieces, stock, user);
                for (int k = 0; k < pieces; k++)
                {
                    double start = -1, end = -1;
                    p.engine->GetBarPiecePosition(b, k, start, end);
                    p.spans.emplace_back(start, end);
                }
            }
        }
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TVeltrum v;
        v.set_SpaceBetweenCuts(10);
        v.set_OxRotationAllowed(c.turning);
        v.set_OyRotationAllowed(c.turning);
        v.set_OzRotationAllowed(c.turning);
        load_bars(v, {{500, c.angle_1, 30}, {500, c.angle_1, 30}}, bars_of({1000}));
        positions seen{&v, {}};
        v.on_solution = {&positions::read, &seen};
        v.Optimize();
        ASSERT_EQ(seen.spans.size(), 2u);
        EXPECT_EQ(seen.spans[0], std::make_pair(0.0, 500.0));
        EXPECT_EQ(seen.spans[1], std::make_pair(500.0, 1000.0));
    }
}
