// The strategy driver's two calls into the cutting-pattern program.

#include "engine1d/veltrum.h"

#if __has_include("engine1d/bar_pattern_program.h")
#include "engine1d/bar_pattern_program.h"
#define QUIL_BAR_PATTERN_PROGRAM 1
#endif

void TVeltrum::run_pattern_program(t_linear_solution& candidate, const t_demand_piece_list& d,
                                   const t_repository_piece_list& a)
{
    on_progress();
#ifdef QUIL_BAR_PATTERN_PROGRAM
    solve_bar_patterns_lp(candidate, d, a, BladeWidth, OptimizationLevel, MaxGarbageWaste, MinReusedWaste,
                          *this);
#else
    (void)candidate, (void)d, (void)a;
#endif
}

void TVeltrum::run_pattern_program_seeded(t_linear_solution& candidate, t_utilized_bar_list& pool,
                                          const t_demand_piece_list& d, const t_repository_piece_list& a)
{
    on_progress();
#ifdef QUIL_BAR_PATTERN_PROGRAM
    solve_bar_patterns_lp_seeded(candidate, d, a, BladeWidth, OptimizationLevel, MaxGarbageWaste,
                                 MinReusedWaste, *this, pool);
#else
    (void)candidate, (void)d, (void)a;
    pool.clear();
#endif
}
