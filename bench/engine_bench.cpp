// Google Benchmark cases for the hot paths of the rectangular engine: one
// decoding of a candidate by the free-rectangle decoder, the search's initial
// population with one generation, and a whole run through the run controller.

#include "engine2d/free_rectangle_ga.h"
#include "engine2d/sheet_plan.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace
{
// Deterministic mixed pieces on a 2440 x 1220 sheet, kerf 4.
struct instance
{
    std::vector<t_rectangular_part> pieces;
    t_rectangular_stock sheet;
    t_rectangular_parameters parameters;

    explicit instance(int n)
    {
        std::srand(7);
        for (int i = 0; i < n; ++i)
        {
            t_rectangular_part p;
            p.length = 100 + std::rand() % 700;
            p.width = 100 + std::rand() % 400;
            p.allow_rotation = 1;
            p.index = i;
            p.id = i;
            pieces.push_back(p);
        }
        sheet.length = 2440;
        sheet.width = 1220;
        parameters.cutter_thickness = 4;
        parameters.minimal_break_width = 0;
        parameters.minimal_break_length_2d = 0;
        parameters.maximal_cut_length = 2444;
        parameters.optimization_level = 1;
        parameters.random_seed = 1;
    }
};

void BM_FreeRectangleDecoder(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    instance in(n);
    t_free_rectangle_ga context;
    context.init();
    context.parameters = in.parameters;
    t_block_table table;
    build_block_table(n, table);
    t_piece_order_chromosome candidate;
    candidate.init();
    candidate.L = in.sheet.length;
    candidate.W = in.sheet.width;
    candidate.piece_capacity = n;
    candidate.piece_bound = n;
    candidate.allocate();
    for (int k = 0; k < n; ++k)
        candidate.order[k] = k;
    candidate.compute_runs(in.pieces.data());
    for (auto _ : state)
    {
        candidate.decode_free_rectangles(context, in.pieces.data(), n, in.sheet, table);
        benchmark::DoNotOptimize(candidate.num_pieces);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FreeRectangleDecoder)->Arg(20)->Arg(50)->Arg(100)->Arg(200);

struct generation_stop
{
    t_free_rectangle_ga* search = nullptr;
    int calls = 0;
    int limit = 2;
};

void stop_after_limit(void* data)
{
    generation_stop* s = static_cast<generation_stop*>(data);
    if (++s->calls >= s->limit)
        s->search->stop_request();
}

// The search calls its hook after the initial population and at the top of
// every generation: stopping at the second call measures the initial
// population and one generation.
void BM_InitialPopulationAndOneGeneration(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    instance in(n);
    t_free_rectangle_ga search;
    search.init();
    search.parameters = in.parameters;
    t_sheet_plan plan;
    for (auto _ : state)
    {
        plan.destroy();
        plan.init();
        plan.piece_capacity = n;
        plan.allocate();
        plan.reset();
        generation_stop stop{&search, 0, 2};
        t_engine_callback hook;
        hook.function = stop_after_limit;
        hook.user_data = &stop;
        search.stop = 0;
        search.run(plan, in.pieces.data(), n, in.sheet, 0, n, hook);
        benchmark::DoNotOptimize(plan.num_pieces);
    }
}
BENCHMARK(BM_InitialPopulationAndOneGeneration)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
