#pragma once
// The bar cutting-pattern program: for one group of demand and stock it
// decides how many bars of each stock length to cut with which pattern
// (pieces of each demand length per bar), cuts the patterns into bars of a
// solution, and places what the patterns leave with a greedy strategy.
//
// It works on lengths only: every piece and every bar counts one kerf longer,
// so a bar of length S takes pieces L1..Ln when S >= L1 + ... + Ln + (n - 1)
// kerfs. Identical neighbouring records form one type; the demand arrives
// ordered as the strategy driver orders it, the stock by group and length
// ascending.

#include "engine1d/bar_pattern_generation.h"
#include "engine1d/linear_solution.h"

#include <cstdint>
#include <optional>

class TVeltrum;

// A pattern that also owns the bar it was made from, or none.
struct t_bar_pattern : t_cutting_pattern
{
    std::optional<t_utilized_bar> bar;

    t_bar_pattern() = default;
    explicit t_bar_pattern(int32_t n) : t_cutting_pattern(n) {}

    void init_empty() { t_cutting_pattern::init_empty(), bar.reset(); }
    void init(int32_t n) { construct(n), bar.reset(); }
    void copy_construct(const t_bar_pattern& other) { *this = other; }
    // The pattern part only; the bar stays.
    void assign(const t_cutting_pattern& other) { t_cutting_pattern::assign(other); }
    void clear() { t_cutting_pattern::clear(), bar.reset(); }
    void destroy() { bar.reset(), t_cutting_pattern::destroy(); }
};

// Holds nothing: a scope around one call of an entry point.
class t_bar_pattern_solver
{
  public:
    // `solution` is empty with its maps sized for the demand and repository
    // indices; cut bars and their totals are added to it. The settings are the
    // component's; `component` runs the leftover stage's bar-by-bar filler, and
    // its stop request (raised through its progress callback, which is called
    // between passes and inside long searches) ends the passes early: what is
    // cut stays and the leftover stage still runs.
    void solve_bar_patterns_lp(t_linear_solution& solution, const t_demand_piece_list& demand,
                               const t_repository_piece_list& repository, int32_t blade_width,
                               int32_t optimization_level, int32_t max_garbage_waste,
                               int32_t min_reused_waste, TVeltrum& component);
    // The bars of earlier strategies (possibly mitred) become the patterns of
    // one master solve; the program takes them over and empties `seeds`. The
    // bars cut from a seed keep its layout: each slot gets a piece of the same
    // type as the seed's piece there.
    void solve_bar_patterns_lp_seeded(t_linear_solution& solution, const t_demand_piece_list& demand,
                                      const t_repository_piece_list& repository, int32_t blade_width,
                                      int32_t optimization_level, int32_t max_garbage_waste,
                                      int32_t min_reused_waste, TVeltrum& component,
                                      t_utilized_bar_list& seeds);
};

// The entry points as the strategy driver calls them.
void solve_bar_patterns_lp(t_linear_solution& solution, const t_demand_piece_list& demand,
                           const t_repository_piece_list& repository, int32_t blade_width,
                           int32_t optimization_level, int32_t max_garbage_waste, int32_t min_reused_waste,
                           TVeltrum& component);
void solve_bar_patterns_lp_seeded(t_linear_solution& solution, const t_demand_piece_list& demand,
                                  const t_repository_piece_list& repository, int32_t blade_width,
                                  int32_t optimization_level, int32_t max_garbage_waste,
                                  int32_t min_reused_waste, TVeltrum& component, t_utilized_bar_list& seeds);
