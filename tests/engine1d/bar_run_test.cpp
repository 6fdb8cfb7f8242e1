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
    // Bars of different groups never share a running number.
    EXPECT_NE(seen.bar_numbers[1], seen.bar_numbers[2]);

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
    ASSERT_EQ(plans[0].size(), plans[1].size());
    for (std::size_t b = 0; b < plans[0].size(); b++)
    {
        EXPECT_EQ(plans[0][b].stock, plans[1][b].stock);
        ASSERT_EQ(plans[0][b].placed.size(), plans[1][b].placed.size());
        for (std::size_t k = 0; k < plans[0][b].placed.size(); k++)
        {
            EXPECT_EQ(plans[0][b].placed[k].piece, plans[1][b].placed[k].piece);
            EXPECT_EQ(plans[0][b].placed[k].rotated_ox, plans[1][b].placed[k].rotated_ox);
        }
    }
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
