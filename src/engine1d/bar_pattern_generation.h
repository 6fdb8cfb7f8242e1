#pragma once
// Cutting patterns of the bar program: which pieces of every demand type one
// bar of a stock type carries, and how many bars to cut with each. Small
// problems are solved exactly over every pattern; larger ones, and every
// problem with a waste limit, by column generation on the dense simplex of the
// sheet engine (or by a search over the enumerated patterns within a leaf
// budget).
//
// Every length here includes one kerf (the program adds it), so a bar takes
// pieces whose lengths sum to at most its own. Preconditions: every type length
// is positive, every count at least 0.
//
// Patterns are `t_cutting_pattern`s: stock_index is the stock type's position,
// parts_quantity one count per demand type, `waste` the stock length left over
// (the remaining length), `utilized_part_length` the length the pieces take
// (the occupied length) and `shadow_cost` the value of its pieces under the
// dual prices (set by pricing).

#include "engine1d/bar_records.h"
#include "engine2d/cutting_pattern.h"
#include "engine2d/simplex_tableau.h"

#include <cstdint>
#include <vector>

using t_bar_pattern_list = std::vector<t_cutting_pattern>;

// At most this many patterns are enumerated (the list may end one over it).
constexpr int32_t bar_pattern_enumeration_limit = 1000;
// Column generation ends after this many priced patterns.
constexpr int32_t bar_pattern_pricing_limit = 301;

// Fills the list with every pattern and, when the cover search is small enough
// (OptimizationLevel x 100000 combinations), sets the cheapest repetitions
// that cover the demand (all 0 when nothing covers it). False when declined:
// the enumerated patterns stay in the list for generate_patterns.
// `cover_bound` (when given) receives the cost of the cheapest cover when the
// search ran to its end, every bar kind being taken as often as needed: no plan
// of this demand costs less. Otherwise it stays -1.
bool solve_patterns_exhaustively(const std::vector<t_demand_piece_type>& demand,
                                 const std::vector<t_repository_piece_type>& stock, t_bar_pattern_list& list,
                                 int32_t optimization_level, const t_pattern_stop_probe& stop = {},
                                 double* cover_bound = nullptr);

// Leaves patterns with repetitions (possibly fractional) in the list. The list
// is the one solve_patterns_exhaustively declined, or anything when a waste
// limit is set (it is then rebuilt).
// Without waste limits, `lp_bound` (when given) receives a total stock cost
// that no cover of the demand can undercut, as proven by the linear
// relaxation: solved over every pattern, or priced until no column improves
// with the exact knapsack, the last solve ending at its optimum (less the
// pricing tolerance). It stays -1 when nothing was proven. With `warm_start` each pricing round's solve goes
// on from the basis of the round before (every round only appends a column);
// without, every solve starts afresh. The two end at different optimal
// vertices of a degenerate program, and so round to different plans.
void generate_patterns(const std::vector<t_demand_piece_type>& demand,
                       const std::vector<t_repository_piece_type>& stock, t_bar_pattern_list& list,
                       int32_t optimization_level, int32_t max_garbage_waste, int32_t min_reused_waste,
                       int32_t blade_width, const t_pattern_stop_probe& stop = {}, double* lp_bound = nullptr,
                       bool warm_start = true);

// One master solve over the list: every pattern's cost is its stock type's,
// the demand the type counts; repetitions are set to 0 first and then to the
// solution's values. False when the program has no feasible solution, or
// when its dense tableau (types x (patterns + 2 types) entries) would pass
// t_bar_filler::exact_table_cap: it is then not solved.
bool solve_bar_master_program(t_simplex_tableau& tableau, const std::vector<t_demand_piece_type>& demand,
                              const std::vector<t_repository_piece_type>& stock,
                              const t_pattern_refs& patterns, std::vector<double>& duals,
                              double* objective = nullptr);

// Pricing under the duals: the stock type (from the last to the first) of the
// first pattern worth more than its bar, written into `pattern`; -1 when none.
// Without waste limits the greedy fill by value per length is tried first, then
// the exact knapsack, whose table has one entry per length unit: past
// t_bar_filler::exact_table_cap units the greedy fill stands in for it.
int32_t price_new_pattern(const std::vector<double>& duals, const std::vector<t_demand_piece_type>& demand,
                          const std::vector<t_repository_piece_type>& stock, int32_t max_garbage_waste,
                          int32_t min_reused_waste, int32_t blade_width, t_cutting_pattern& pattern);
