/*
 * Turns one group's demand and bar stock into cut bars added to a linear solution. Identical
 * pieces and bars are grouped into types, patterns over those types are solved for repetitions,
 * and the whole repetitions are cut while the types' counts shrink. Unseeded calls repeat this in
 * passes, trimming the types in between; seeded calls solve once over the bars they are given.
 * What the patterns leave goes to a filling stage that places actual pieces on actual bars.
 * Patterns address types by position, so they must be dropped before trimming moves those
 * positions.
 */
#include "engine1d/bar_pattern_program.h"

#include "engine1d/veltrum.h"
#include "engine2d/pattern_rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <tuple>
#include <type_traits>

// Reorders the pieces so that equal ones are neighbours, which lets a type be described by a first
// position and a count. Kinds keep the order of their first appearance, and pieces keep their
// order within a kind.
t_demand_piece_list kinds_together(const t_demand_piece_list& demand)
{
    using t_key = std::tuple<int32_t, int64_t, int64_t, int64_t>;
    // Real values are compared as whole millionths, so rounding noise does not split a kind: 45
    // and 45.0000001 both become 45000000.
    const auto micro = [](double x) { return static_cast<int64_t>(std::llround(x * 1e6)); };
    std::map<t_key, int32_t> kinds;
    std::vector<std::pair<int32_t, int32_t>> order;
    for (int32_t i = 0; i < demand.count(); i++)
    {
        const t_demand_piece& p = demand.items[i];
        const t_key key{p.length, micro(p.angle_1), micro(p.angle_2), micro(p.utility)};
        // For a key already present emplace changes nothing and returns the old number; a new key
        // gets the next one. Lengths 500, 300, 500 with equal angles and utility give kinds 0, 1,
        // 0, and so the order 500, 500, 300.
        const int32_t kind = kinds.emplace(key, static_cast<int32_t>(kinds.size())).first->second;
        order.emplace_back(kind, i);
    }
    // The sort must be stable: it compares kinds alone, and equal kinds would otherwise lose their
    // input order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    t_demand_piece_list ordered;
    for (const auto& [kind, i] : order)
        ordered.items.push_back(demand.items[i]);
    return ordered;
}

namespace
{

// The leftover stage fills bar by bar with a budget no bar length reaches, so
// the filler always takes its exact filling.
constexpr int32_t leftover_filler_budget = 1000000000;

// The state of one call of an entry point: the types still to cut (lengths
// with the kerf), the bars cut so far and the pass flags.
class t_program_call
{
  public:
    // Groups the reordered copy, not the caller's list, so the first_index of a demand type is a
    // position in the member `demand`.
    t_program_call(t_linear_solution& solution, const t_demand_piece_list& group_demand,
                   const t_repository_piece_list& repository, int32_t blade_width, int32_t optimization_level,
                   int32_t max_garbage_waste, int32_t min_reused_waste, TVeltrum& component)
        : solution(solution), demand(kinds_together(group_demand)), repository(repository),
          blade_width(blade_width), optimization_level(optimization_level),
          max_garbage_waste(max_garbage_waste), min_reused_waste(min_reused_waste), component(component)
    {
        demand.group_identical(demand_types, demand_map);
        repository.group_identical(stock_types, stock_map);
        // Adding one kerf to pieces and bars alike accounts for n pieces needing just n - 1 cuts
        // between them. With kerf 4, two pieces of 498 fit a bar of 1000: 2 x 502 = 1004 = 1000 +
        // 4.
        for (t_demand_piece_type& t : demand_types)
            t.length += blade_width;
        for (t_repository_piece_type& t : stock_types)
            t.length += blade_width;
        // Slots store demand indices while the items lie in kind order, so this table leads back
        // from an index to its item. Indices that do not belong to the group stay at -1.
        demand_positions.assign(demand_map.size(), -1);
        for (int32_t i = 0; i < demand.count(); i++)
            demand_positions[demand.items[i].index] = i;
    }

    void run_passes();
    void run_seeded(t_utilized_bar_list& seeds);

  private:
    // Asks the component's progress callback, through which a stop request
    // arrives, and tells whether one is pending.
    bool stop_requested() const
    {
        component.on_progress();
        return component.stop_requested != 0;
    }
    // The probe captures this object by pointer, so it must not be used after the call object is
    // gone.
    t_pattern_stop_probe stop_probe() const
    {
        return [this] { return stop_requested(); };
    }
    bool limits() const { return max_garbage_waste != 0 || min_reused_waste != 0; }
    // The position in the demand array of the record with this demand index.
    int32_t position_of(int32_t demand_index) const { return demand_positions[demand_index]; }
    template <typename P> bool cut_patterns(std::vector<P>& patterns);
    void cut_bars(t_cutting_pattern& pattern, const t_utilized_bar* seed);
    void fill_slots_from_seed(t_utilized_bar& bar, const t_utilized_bar& seed,
                              const t_cutting_pattern& pattern, int64_t k) const;
    // False when no demand type is left: everything that can be cut is cut.
    bool trim();
    void run_leftover_stage(bool bar_by_bar);
    void patterns_from_bars(t_utilized_bar_list& seeds, std::vector<t_bar_pattern>& patterns) const;

    // The solution and the repository are held by reference and must outlive the call; new bars
    // are added to whatever the solution already holds.
    t_linear_solution& solution;
    // The group's demand with identical pieces next to each other.
    const t_demand_piece_list demand;
    const t_repository_piece_list& repository;
    const int32_t blade_width;
    const int32_t optimization_level;
    const int32_t max_garbage_waste;
    const int32_t min_reused_waste;
    TVeltrum& component;

    // Live state: count is what is still uncut, first_index the next uncut piece in `demand`, and
    // length includes the kerf. Cutting updates the entries and trim erases them.
    std::vector<t_demand_piece_type> demand_types;
    // Type position by demand index, negative for a piece outside the group. The positions are
    // those of the first grouping and go stale once trim erases types, so the map is read before
    // any trim.
    std::vector<int32_t> demand_map;
    std::vector<t_repository_piece_type> stock_types;
    std::vector<int32_t> stock_map;
    std::vector<int32_t> demand_positions;
    // Bars cut from patterns in this call; it numbers the entries written to utilized_stocks.
    int32_t bars_cut = 0;
    // Both flags describe the latest cut_patterns run: some type reached a count of zero. trim
    // reads them to decide what may be erased.
    bool demand_exhausted = false;
    bool stock_exhausted = false;
};

bool has_repetitions(const t_cutting_pattern& p)
{
    return whole_repetitions(p.repetitions) >= 1;
}

// Cuts every pattern with a whole repetition; true when a bar was cut.
template <typename P> bool t_program_call::cut_patterns(std::vector<P>& patterns)
{
    const size_t before = solution.bars.size();
    // The flags are reset here because trim must see what this round used up, not an earlier one.
    demand_exhausted = stock_exhausted = false;
    // List order matters: each pattern takes its pieces and bars first, and later ones are capped
    // by what is left.
    for (P& p : patterns)
        if (has_repetitions(p))
        {
            const t_utilized_bar* seed = nullptr;
            // Other pattern types have no `bar` member, so this branch must be discarded at
            // compile time.
            if constexpr (std::is_same_v<P, t_bar_pattern>)
                seed = p.bar ? &*p.bar : nullptr;
            cut_bars(p, seed);
        }
    return solution.bars.size() != before;
}

// Replaces the pieces of a copied seed for the k-th repetition, keeping the slot order. `handed`
// counts the pieces of each type already given out within this bar.
void t_program_call::fill_slots_from_seed(t_utilized_bar& bar, const t_utilized_bar& seed,
                                          const t_cutting_pattern& pattern, int64_t k) const
{
    // Each slot of the seed gets the next piece of its own piece's type: pieces
    // of one type are identical, so the seed's layout and rotations stay right.
    std::vector<int64_t> handed(demand_types.size(), 0);
    for (size_t j = 0; j < bar.pieces.size(); j++)
    {
        const int32_t t = demand_map[seed.pieces[j].demand_index];
        // With first_index 10 and two pieces of the type per bar, repetition k = 1 gets positions
        // 12 and 13.
        const int64_t position = demand_types[t].first_index + k * pattern.parts_quantity[t] + handed[t]++;
        bar.pieces[j].demand_index = demand.items[position].index;
    }
}

// Cuts the pattern as often as its whole repetitions, the stock and the demand allow, books the
// bars in the solution, then takes the pieces and bars used off the types.
void t_program_call::cut_bars(t_cutting_pattern& pattern, const t_utilized_bar* seed)
{
    t_repository_piece_type& stock = stock_types[pattern.stock_index];
    int64_t f = std::min<int64_t>(whole_repetitions(pattern.repetitions), stock.count);
    int32_t pieces_per_bar = 0;
    for (size_t t = 0; t < demand_types.size(); t++)
    {
        const int32_t q = pattern.parts_quantity[t];
        if (q <= 0)
            continue;
        pieces_per_bar += q;
        // Lowering f keeps the types checked before within their counts. With 5 repetitions, 4
        // bars in stock, 2 pieces per bar and 7 pieces left, f goes from 4 to 7 / 2 = 3.
        if (demand_types[t].count < f * q)
            f = demand_types[t].count / q;
    }
    // A bar that carries nothing is never worth cutting.
    if (f <= 0 || pieces_per_bar == 0)
        return;

    // Taken before the loop, so all bars cut from this pattern in one go share the same number.
    const int32_t number = static_cast<int32_t>(solution.bars.size());
    // first_index and the counts stay unchanged until the loop ends; the offset by k gives each
    // repetition its own pieces and its own stock bar.
    for (int64_t k = 0; k < f; k++)
    {
        t_utilized_bar bar;
        if (seed != nullptr)
        {
            bar.assign(*seed);
            fill_slots_from_seed(bar, *seed, pattern, k);
        }
        else
        {
            bar.num_utilized = pieces_per_bar;
            for (size_t t = 0; t < demand_types.size(); t++)
                for (int32_t j = 0; j < pattern.parts_quantity[t]; j++)
                {
                    t_bar_piece_slot slot;
                    slot.demand_index =
                        demand.items[demand_types[t].first_index + k * pattern.parts_quantity[t] + j].index;
                    bar.pieces.push_back(slot);
                }
            // The pattern's lengths include kerfs; here they are turned back into real ones, one
            // kerf off the bar and one per piece off the occupied length.
            bar.length = stock.length - blade_width;
            bar.utilized_part_length = static_cast<int32_t>(
                pattern.utilized_part_length - static_cast<double>(blade_width) * pieces_per_bar);
            bar.waste = pattern.waste - blade_width;
            // The last piece ends less than a kerf before the bar's end, so the final cut removes
            // just what is left. Bar 1000, kerf 4, two pieces of 497: the pattern waste is 1004 -
            // 1002 = 2, so the waste becomes 0 and the last blade 2.
            if (bar.waste < 0)
            {
                bar.waste = 0;
                bar.last_blade_thick = pattern.waste;
            }
            else
                bar.last_blade_thick = blade_width;
            bar.cost = stock.cost;
            // Square pieces share no length: all of the bar that is not part.
            bar.waste_without_blade = static_cast<double>(bar.length) - bar.utilized_part_length;
        }
        bar.num_utilized = static_cast<int32_t>(bar.pieces.size());
        // Summed afresh from the pieces now in the slots, since a seeded bar has had its pieces
        // exchanged.
        bar.utility = 0;
        const t_repository_piece& stock_bar = repository.items[stock.first_index + k];
        bar.stock_index = stock_bar.index;
        bar.number = number;
        std::vector<int32_t>& placed = solution.repository_index_where_a_demand_piece_is_placed;
        for (const t_bar_piece_slot& slot : bar.pieces)
        {
            bar.utility += demand.items[position_of(slot.demand_index)].utility;
            // Indices beyond the array are skipped without notice, so the caller must size the
            // solution's arrays before the call for these records to be kept.
            if (slot.demand_index >= 0 && slot.demand_index < static_cast<int32_t>(placed.size()))
                placed[slot.demand_index] = bar.stock_index;
        }
        // bars_cut does not advance until after the loop, hence the added k.
        if (bar.stock_index >= 0 && bar.stock_index < static_cast<int32_t>(solution.utilized_stocks.size()))
            solution.utilized_stocks[bar.stock_index] = static_cast<int32_t>(bars_cut + k);
        solution.utilized_part_length += bar.utilized_part_length;
        solution.utilized_stock_length += bar.length;
        if (bar.waste > 1e-6)
            solution.num_wastes++;
        solution.waste += bar.waste;
        solution.waste_fara_lama += bar.waste_without_blade;
        solution.cost += bar.cost;
        solution.bars.push_back(std::move(bar));
    }

    // The cap on f guarantees f x q <= count, so no count drops below zero. Moving first_index
    // along with count keeps the uncut pieces one contiguous range.
    for (size_t t = 0; t < demand_types.size(); t++)
    {
        const int32_t q = pattern.parts_quantity[t];
        if (q <= 0)
            continue;
        demand_types[t].first_index += static_cast<int32_t>(f * q);
        demand_types[t].count -= static_cast<int32_t>(f * q);
        if (demand_types[t].count == 0)
            demand_exhausted = true;
    }
    // A rest of one or more means that stock or demand ran short of the plan; run_passes looks for
    // such rests to decide on another pass.
    pattern.repetitions -= static_cast<double>(f);
    stock.count -= static_cast<int32_t>(f);
    if (stock.count == 0)
        stock_exhausted = true;
    stock.first_index += static_cast<int32_t>(f);
    bars_cut += static_cast<int32_t>(f);
}

// Drops types that are used up or can no longer be matched by length, so the next pass solves a
// smaller program. Erasing shifts type positions, which invalidates existing patterns and both
// maps.
bool t_program_call::trim()
{
    const t_repository_piece_type* last_stock = nullptr;
    for (const t_repository_piece_type& s : stock_types)
        if (s.count > 0)
            last_stock = &s;
    const t_demand_piece_type* last_demand = nullptr;
    for (const t_demand_piece_type& d : demand_types)
        if (d.count > 0)
            last_demand = &d;
    // The lengths are copied because the erasures below move the elements that the two pointers
    // refer to.
    const int32_t stock_length = last_stock ? last_stock->length : 0;
    const int32_t demand_length = last_demand ? last_demand->length : 0;

    // Demand is erased only while some stock is left. The demand_exhausted test admits the case
    // where no demand remains, in which every type has count zero and goes.
    if (last_stock != nullptr && (last_demand != nullptr || demand_exhausted))
        demand_types.erase(std::remove_if(demand_types.begin(), demand_types.end(),
                                          [&](const t_demand_piece_type& d)
                                          { return d.count <= 0 || d.length > stock_length; }),
                           demand_types.end());
    if (last_demand != nullptr && stock_exhausted)
        stock_types.erase(std::remove_if(stock_types.begin(), stock_types.end(),
                                         [&](const t_repository_piece_type& s)
                                         { return s.count <= 0 || s.length < demand_length; }),
                          stock_types.end());
    return !demand_types.empty();
}

// Places what the patterns left over, working on individual pieces and bars instead of types. A
// type whose count is zero adds nothing, so an untrimmed state is fine here.
void t_program_call::run_leftover_stage(bool bar_by_bar)
{
    t_demand_piece_list rest_demand;
    for (const t_demand_piece_type& t : demand_types)
        for (int32_t j = 0; j < t.count; j++)
            rest_demand.items.push_back(demand.items[t.first_index + j]);
    t_repository_piece_list rest_stock;
    for (const t_repository_piece_type& t : stock_types)
        for (int32_t j = 0; j < t.count; j++)
            rest_stock.items.push_back(repository.items[t.first_index + j]);
    if (rest_demand.items.empty() || rest_stock.items.empty())
        return;

    // The bars were collected type by type, so they are put in order before filling starts.
    sort_repository_pieces(rest_stock.items.data(), 0, rest_stock.count() - 1, 1e-6);
    // Filling goes into a separate solution sized like the main one, because the items keep their
    // original indices; append then merges the two.
    t_linear_solution rest;
    size_like(rest, solution);
    if (bar_by_bar)
        component.fill_bar_by_bar(rest, rest_demand, rest_stock, leftover_filler_budget);
    else
        rest.fill_first_fit(rest_demand, rest_stock, 0, blade_width);
    solution.append(rest);
}

// Each pass solves the remaining types, cuts the whole repetitions and trims. The loop ends
// because a pass that cuts no bar leaves it, and each bar cut lowers a stock count.
void t_program_call::run_passes()
{
    if (demand_types.empty())
        return;
    t_bar_pattern_list patterns;
    bool second_chance = false;
    // Only the first pass sees the whole demand: its relaxation bounds the
    // group's plan. The best bound of all runs in the group stands.
    double proven = -1;
    double* bound = &proven;
    for (;;)
    {
        if (stock_types.empty())
            return;
        patterns.clear();
        // A stop breaks out instead of returning, so the leftover stage still gets to place the
        // remaining pieces.
        if (stop_requested())
            break;
        // Waste limits skip the exhaustive solve altogether. When that solve declines, its
        // enumerated patterns stay in the list as input for generate_patterns, so the list must
        // not be cleared in between.
        if (limits() || !solve_patterns_exhaustively(demand_types, stock_types, patterns, optimization_level,
                                                     stop_probe(), bound))
            generate_patterns(demand_types, stock_types, patterns, optimization_level, max_garbage_waste,
                              min_reused_waste, blade_width, stop_probe(), bound,
                              component.pattern_warm_start != 0);
        // An unproven bound is -1, so taking the maximum leaves an earlier proven one in place.
        if (bound != nullptr)
            component.pattern_lp_bound = std::max(component.pattern_lp_bound, proven);
        bound = nullptr;
        if (!cut_patterns(patterns))
            break;
        // Whole repetitions still open after cutting mean the patterns asked for more than there
        // was, and another solve over the reduced types is worthwhile.
        const bool more = std::any_of(patterns.begin(), patterns.end(), has_repetitions);
        if (!more)
        {
            // A pass that leaves no whole repetition is followed by one more solve. The flag is
            // not reset, so the second such pass ends the loop and hands the rest to the leftover
            // stage.
            if (second_chance)
                break;
            second_chance = true;
        }
        // These patterns count pieces by the type positions that trim is about to change.
        patterns.clear();
        if (!trim())
            return;
    }
    patterns.clear();
    // With waste limits the rest is filled bar by bar, without them first fit.
    run_leftover_stage(limits());
}

// Converts finished bars into patterns by counting their slots per type. Bars with a stock bar or
// piece from outside the group are left out, and the seed list ends up empty either way.
void t_program_call::patterns_from_bars(t_utilized_bar_list& seeds,
                                        std::vector<t_bar_pattern>& patterns) const
{
    const int32_t m = static_cast<int32_t>(demand_types.size());
    for (t_utilized_bar& bar : seeds)
    {
        if (bar.stock_index < 0 || bar.stock_index >= static_cast<int32_t>(stock_map.size()) ||
            stock_map[bar.stock_index] < 0)
            continue;
        t_bar_pattern pattern(m);
        bool known = true;
        for (const t_bar_piece_slot& slot : bar.pieces)
        {
            if (slot.demand_index < 0 || slot.demand_index >= static_cast<int32_t>(demand_map.size()) ||
                demand_map[slot.demand_index] < 0)
                known = false;
            else
                pattern.parts_quantity[demand_map[slot.demand_index]]++;
        }
        if (!known)
            continue;
        pattern.stock_index = stock_map[bar.stock_index];
        pattern.waste = bar.waste;
        pattern.utilized_part_length = bar.utilized_part_length;
        // The bar is moved, not copied, so its values have to be read before this line. The
        // pattern then owns the layout that cut_bars reproduces.
        pattern.bar = std::move(bar);
        patterns.push_back(std::move(pattern));
    }
    seeds.clear();
}

// One master solve over the seed bars, one round of cutting, then the leftover stage. No new
// patterns are priced here, so the seeds decide what the program can choose from.
void t_program_call::run_seeded(t_utilized_bar_list& seeds)
{
    if (demand_types.empty() || stock_types.empty() || seeds.empty())
    {
        seeds.clear();
        return;
    }
    std::vector<t_bar_pattern> patterns;
    patterns_from_bars(seeds, patterns);
    t_simplex_tableau tableau;
    tableau.init();
    tableau.stop = stop_probe();
    std::vector<double> duals;
    // The result is not tested: when the tableau would be too large, all repetitions are 0,
    // nothing is cut and the leftover stage gets the whole demand.
    solve_bar_master_program(tableau, demand_types, stock_types, pattern_refs(patterns), duals);
    tableau.destroy();
    // trim runs only after a cut, as its flags and counts have nothing new to act on otherwise.
    if (cut_patterns(patterns) && !trim())
        return;
    patterns.clear();
    run_leftover_stage(true);
}

} // namespace

void t_bar_pattern_solver::solve_bar_patterns_lp(t_linear_solution& solution,
                                                 const t_demand_piece_list& demand,
                                                 const t_repository_piece_list& repository,
                                                 int32_t blade_width, int32_t optimization_level,
                                                 int32_t max_garbage_waste, int32_t min_reused_waste,
                                                 TVeltrum& component)
{
    // The temporary lives until the end of this statement, which covers the whole run and the
    // probes that point to it.
    t_program_call(solution, demand, repository, blade_width, optimization_level, max_garbage_waste,
                   min_reused_waste, component)
        .run_passes();
}

void t_bar_pattern_solver::solve_bar_patterns_lp_seeded(t_linear_solution& solution,
                                                        const t_demand_piece_list& demand,
                                                        const t_repository_piece_list& repository,
                                                        int32_t blade_width, int32_t optimization_level,
                                                        int32_t max_garbage_waste, int32_t min_reused_waste,
                                                        TVeltrum& component, t_utilized_bar_list& seeds)
{
    t_program_call(solution, demand, repository, blade_width, optimization_level, max_garbage_waste,
                   min_reused_waste, component)
        .run_seeded(seeds);
}

void solve_bar_patterns_lp(t_linear_solution& solution, const t_demand_piece_list& demand,
                           const t_repository_piece_list& repository, int32_t blade_width,
                           int32_t optimization_level, int32_t max_garbage_waste, int32_t min_reused_waste,
                           TVeltrum& component)
{
    t_bar_pattern_solver().solve_bar_patterns_lp(solution, demand, repository, blade_width,
                                                 optimization_level, max_garbage_waste, min_reused_waste,
                                                 component);
}

// `seeds` is consumed: it is emptied even when there is no demand or stock to work on.
void solve_bar_patterns_lp_seeded(t_linear_solution& solution, const t_demand_piece_list& demand,
                                  const t_repository_piece_list& repository, int32_t blade_width,
                                  int32_t optimization_level, int32_t max_garbage_waste,
                                  int32_t min_reused_waste, TVeltrum& component, t_utilized_bar_list& seeds)
{
    t_bar_pattern_solver().solve_bar_patterns_lp_seeded(solution, demand, repository, blade_width,
                                                        optimization_level, max_garbage_waste,
                                                        min_reused_waste, component, seeds);
}
