// The strategy driver's two calls into the cutting-pattern program.

#include "engine1d/bar_pattern_program.h"
#include "engine1d/veltrum.h"

// The limits and kerf come from the component's own settings, and the component is passed along so
// the solver can poll it for a stop.
void TVeltrum::run_pattern_program(t_linear_solution& candidate, const t_demand_piece_list& d,
                                   const t_repository_piece_list& a)
{
    // Progress is reported before the solve, so a stop request can already be pending when the
    // first pass asks.
    on_progress();
    solve_bar_patterns_lp(candidate, d, a, BladeWidth, OptimizationLevel, MaxGarbageWaste, MinReusedWaste,
                          *this);
}

// Bars in the pool serve as ready-made patterns. The pool is empty on return, so copy beforehand
// what is still needed.
void TVeltrum::run_pattern_program_seeded(t_linear_solution& candidate, t_utilized_bar_list& pool,
                                          const t_demand_piece_list& d, const t_repository_piece_list& a)
{
    on_progress();
    solve_bar_patterns_lp_seeded(candidate, d, a, BladeWidth, OptimizationLevel, MaxGarbageWaste,
                                 MinReusedWaste, *this, pool);
}
