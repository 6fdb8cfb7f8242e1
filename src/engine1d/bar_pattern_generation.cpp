#include "engine1d/bar_pattern_generation.h"

#include "core/real_helpers.h"
#include "engine1d/bar_filler.h"
#include "engine2d/pattern_rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

using t_demand_types = std::vector<t_demand_piece_type>;
using t_stock_types = std::vector<t_repository_piece_type>;

// The searches ask the probe once per this many nodes or leaves: often enough
// to stop within milliseconds, seldom enough to cost nothing.
constexpr int64_t stop_probe_interval = 4096;

int64_t ceil_div_positive(int64_t need, int64_t q)
{
    return need > 0 ? (need + q - 1) / q : 0;
}

// How many pieces of a type still fit in `remaining`, at most its count.
int32_t pieces_that_fit(double remaining, const t_demand_piece_type& type)
{
    if (type.count <= 0)
        return 0;
    if (type.length <= 0)
        return type.count;
    const double fit = std::floor(remaining / type.length);
    return fit < type.count ? static_cast<int32_t>(std::max(0.0, fit)) : type.count;
}

// Adds `times` repetitions of the pattern's pieces to the covered counts.
void add_pieces(std::vector<int64_t>& covered, const t_cutting_pattern& p, int64_t times)
{
    for (size_t i = 0; i < covered.size(); i++)
        covered[i] += times * p.parts_quantity[i];
}

void keep_repetitions(t_bar_pattern_list& list, const std::vector<int64_t>& current)
{
    for (size_t j = 0; j < list.size(); j++)
        list[j].repetitions = static_cast<double>(current[j]);
}

struct t_enumeration
{
    const t_demand_types& demand;
    t_bar_pattern_list& list;
    // Per demand type, the position of the last pattern holding it (-1 none).
    std::vector<int32_t>& last_pattern;

    bool full() const { return static_cast<int32_t>(list.size()) > bar_pattern_enumeration_limit; }

    // Every combination of the types from t on, the last type filled as far as
    // it goes; false once the list is over the limit.
    bool enumerate_patterns_from(t_cutting_pattern& pattern, size_t t)
    {
        if (full())
            return false;
        if (t == demand.size())
        {
            list.push_back(pattern);
            const int32_t position = static_cast<int32_t>(list.size()) - 1;
            for (size_t i = 0; i < demand.size(); i++)
                if (pattern.parts_quantity[i] > 0)
                    last_pattern[i] = position;
            return true;
        }
        const t_demand_piece_type& type = demand[t];
        const int32_t most = pieces_that_fit(pattern.waste, type);
        const int32_t least = t + 1 == demand.size() ? most : 0;
        for (int32_t q = least; q <= most; q++)
        {
            const double taken = static_cast<double>(q) * type.length;
            pattern.parts_quantity[t] = q;
            pattern.waste -= taken;
            pattern.utilized_part_length += taken;
            const bool go_on = enumerate_patterns_from(pattern, t + 1);
            pattern.parts_quantity[t] = 0;
            pattern.waste += taken;
            pattern.utilized_part_length -= taken;
            if (!go_on)
                return false;
        }
        return true;
    }
};

void enumerate_patterns(const t_demand_types& demand, const t_stock_types& stock, t_bar_pattern_list& list,
                        std::vector<int32_t>& last_pattern)
{
    t_enumeration e{demand, list, last_pattern};
    const int32_t m = static_cast<int32_t>(demand.size());
    for (size_t s = 0; s < stock.size() && static_cast<int32_t>(list.size()) < bar_pattern_enumeration_limit;
         s++)
    {
        t_cutting_pattern pattern(m);
        pattern.stock_index = static_cast<int32_t>(s);
        pattern.waste = stock[s].length;
        if (!e.enumerate_patterns_from(pattern, 0))
            break;
    }
}

// The number of repetition vectors the cover search may visit, or limit + 1
// as soon as it is known to exceed limit.
int64_t cover_search_space(const t_demand_types& demand, const t_bar_pattern_list& list, int64_t limit)
{
    int64_t product = 1;
    for (const t_cutting_pattern& p : list)
    {
        int64_t d = 0;
        for (size_t i = 0; i < demand.size(); i++)
            if (p.parts_quantity[i] > 0)
                d = std::max(d, ceil_div_positive(demand[i].count, p.parts_quantity[i]));
        // product <= limit <= 2e7 and d + 1 <= 2^31: no overflow.
        product *= d + 1;
        if (product > limit)
            return limit + 1;
    }
    return product;
}

struct t_cover_search
{
    const t_demand_types& demand;
    const t_stock_types& stock;
    t_bar_pattern_list& list;
    const std::vector<int32_t>& last_pattern;
    const t_pattern_stop_probe& stop;
    std::vector<int64_t> covered;
    std::vector<int64_t> current;
    double best_cost = 1.7e308;
    int64_t nodes = 0;
    bool stopped = false;

    bool probe_stop()
    {
        if (!stopped && ++nodes % stop_probe_interval == 0 && stop && stop())
            stopped = true;
        return stopped;
    }

    bool all_covered() const
    {
        for (size_t i = 0; i < demand.size(); i++)
            if (covered[i] < demand[i].count)
                return false;
        return true;
    }

    void search_min_cost_cover(size_t k, double cost)
    {
        if (probe_stop())
            return;
        if (all_covered())
        {
            if (cost <= best_cost - 1e-6)
            {
                best_cost = cost;
                keep_repetitions(list, current);
            }
            return;
        }
        if (k == list.size())
            return;
        const t_cutting_pattern& p = list[k];
        int64_t upper = 0;
        int64_t lower = 0;
        for (size_t i = 0; i < demand.size(); i++)
        {
            const int32_t q = p.parts_quantity[i];
            if (q <= 0)
                continue;
            const int64_t need = ceil_div_positive(demand[i].count - covered[i], q);
            upper = std::max(upper, need);
            if (last_pattern[i] == static_cast<int32_t>(k))
                lower = std::max(lower, need);
        }
        if (upper < lower)
            return;
        const double bar_cost = stock[p.stock_index].cost;
        for (int64_t r = lower; r <= upper && !stopped; r++)
        {
            add_pieces(covered, p, r);
            current[k] = r;
            search_min_cost_cover(k + 1, cost + static_cast<double>(r) * bar_cost);
            add_pieces(covered, p, -r);
        }
        current[k] = 0;
    }
};

struct t_bounded_search
{
    const t_demand_types& demand;
    const t_stock_types& stock;
    t_bar_pattern_list& list;
    const t_pattern_stop_probe& stop;
    double leaf_limit;
    std::vector<int64_t> covered;
    std::vector<int64_t> used_bars;
    std::vector<int64_t> current;
    double leaves = 0;
    int64_t best_placed = -1;
    double best_cost = 1.7e308;
    bool stopped = false;

    bool exhausted() const { return stopped || leaves >= leaf_limit; }

    void search_max_placement(size_t k, int64_t placed, double cost)
    {
        if (exhausted())
            return;
        if (k == list.size())
        {
            const int c = compare_eps(static_cast<double>(placed), static_cast<double>(best_placed), 1e-6);
            if (c > 0 || (c == 0 && cost < best_cost))
            {
                best_placed = placed;
                best_cost = cost;
                keep_repetitions(list, current);
            }
            leaves += 1;
            if (static_cast<int64_t>(leaves) % stop_probe_interval == 0 && stop && stop())
                stopped = true;
            return;
        }
        const t_cutting_pattern& p = list[k];
        int64_t most = 2000000000;
        int64_t length = 0;
        for (size_t i = 0; i < demand.size(); i++)
        {
            const int32_t q = p.parts_quantity[i];
            if (q <= 0)
                continue;
            most = std::min(most, (demand[i].count - covered[i]) / q);
            length += static_cast<int64_t>(q) * demand[i].length;
        }
        const size_t s = static_cast<size_t>(p.stock_index);
        most = std::min(most, stock[s].count - used_bars[s]);
        if (most <= 0)
        {
            search_max_placement(k + 1, placed, cost);
            return;
        }
        for (int64_t r = 0; r <= most && !exhausted(); r++)
        {
            current[k] = r;
            add_pieces(covered, p, r);
            used_bars[s] += r;
            search_max_placement(k + 1, placed + r * length, cost + static_cast<double>(r) * stock[s].cost);
            used_bars[s] -= r;
            add_pieces(covered, p, -r);
        }
        current[k] = 0;
    }
};

// True when the search reached its leaf limit (or was stopped): its
// repetitions are then final.
bool solve_patterns_bounded(const t_demand_types& demand, const t_stock_types& stock,
                            t_bar_pattern_list& list, int32_t optimization_level,
                            const t_pattern_stop_probe& stop)
{
    t_bounded_search search{demand,
                            stock,
                            list,
                            stop,
                            static_cast<double>(optimization_level) * 10000.0,
                            std::vector<int64_t>(demand.size(), 0),
                            std::vector<int64_t>(stock.size(), 0),
                            std::vector<int64_t>(list.size(), 0)};
    search.search_max_placement(0, 0, 0.0);
    return search.exhausted();
}

// One pattern per demand type on the first stock type that takes it within
// the waste limits: without limits filled cyclically from that type on, with
// limits holding that one piece.
void make_initial_patterns(const t_demand_types& demand, const t_stock_types& stock, t_bar_pattern_list& list,
                           int32_t max_garbage_waste, int32_t min_reused_waste)
{
    const int32_t m = static_cast<int32_t>(demand.size());
    const bool limits = max_garbage_waste != 0 || min_reused_waste != 0;
    for (int32_t i = 0; i < m; i++)
    {
        int32_t chosen = -1;
        for (size_t s = 0; s < stock.size() && chosen < 0; s++)
        {
            const int64_t rest = static_cast<int64_t>(stock[s].length) - demand[i].length;
            if (rest >= 0 && rest >= min_reused_waste &&
                (max_garbage_waste == 0 || rest <= max_garbage_waste))
                chosen = static_cast<int32_t>(s);
        }
        if (chosen < 0)
            continue;
        t_cutting_pattern pattern(m);
        pattern.stock_index = chosen;
        pattern.waste = stock[chosen].length;
        for (int32_t k = 0; k < (limits ? 1 : m); k++)
        {
            const int32_t t = (i + k) % m;
            const int32_t q = limits ? 1 : pieces_that_fit(pattern.waste, demand[t]);
            pattern.parts_quantity[t] = q;
            pattern.waste -= static_cast<double>(q) * demand[t].length;
            pattern.utilized_part_length += static_cast<double>(q) * demand[t].length;
        }
        list.push_back(std::move(pattern));
    }
}

std::vector<int32_t> type_lengths(const t_demand_types& demand)
{
    std::vector<int32_t> lengths;
    for (const t_demand_piece_type& t : demand)
        lengths.push_back(t.length);
    return lengths;
}

// Pieces by dual value per length, each taken as often as it fits (demand
// counts do not limit it). Improving when worth more than the bar by 1e-6.
bool build_greedy_pattern(const std::vector<double>& duals, const std::vector<int32_t>& lengths,
                          const t_repository_piece_type& stock, t_cutting_pattern& pattern)
{
    knapsack_greedy(duals, lengths, static_cast<int32_t>(lengths.size()), stock.length, pattern);
    return compare_eps(pattern.shadow_cost, stock.cost + 1e-6, 1e-6) > 0;
}

// The most valuable fill whose leftover L - x - kerf is at most the garbage
// limit or at least the reuse limit; improving when worth more than the bar
// by 1e-5.
bool build_knapsack_pattern(const std::vector<double>& duals, const std::vector<int32_t>& lengths,
                            const t_repository_piece_type& stock, int32_t max_garbage_waste,
                            int32_t min_reused_waste, int32_t blade_width, t_cutting_pattern& pattern)
{
    const int32_t m = static_cast<int32_t>(lengths.size());
    t_cutting_pattern fill(m);
    if (stock.length > t_bar_filler::exact_table_cap)
    {
        knapsack_greedy(duals, lengths, m, stock.length, fill);
        const double leftover = fill.waste - blade_width;
        const bool limits = max_garbage_waste != 0 || min_reused_waste != 0;
        if (limits && !(leftover <= max_garbage_waste || leftover >= min_reused_waste))
            return false;
    }
    else
    {
        // knapsack_exact accepts a used length T when T >= capacity - small_waste
        // or T <= capacity - small_waste - gap, i.e. a leftover L - T - kerf of
        // at most the garbage limit or at least the reuse limit.
        const int64_t small_waste = static_cast<int64_t>(max_garbage_waste) + blade_width;
        const int64_t gap = static_cast<int64_t>(min_reused_waste) - max_garbage_waste;
        knapsack_exact(duals, lengths, m, stock.length,
                       static_cast<int32_t>(std::min<int64_t>(small_waste, INT32_MAX)),
                       static_cast<int32_t>(gap), fill);
    }
    if (compare_eps(fill.shadow_cost, stock.cost, 1e-5) <= 0)
        return false;
    pattern.assign(fill);
    return true;
}

} // namespace

bool solve_patterns_exhaustively(const t_demand_types& demand, const t_stock_types& stock,
                                 t_bar_pattern_list& list, int32_t optimization_level,
                                 const t_pattern_stop_probe& stop, double* cover_bound)
{
    if (cover_bound != nullptr)
        *cover_bound = -1;
    std::vector<int32_t> last_pattern(demand.size(), -1);
    enumerate_patterns(demand, stock, list, last_pattern);
    if (static_cast<int32_t>(list.size()) > bar_pattern_enumeration_limit)
        return false;
    const int64_t limit = static_cast<int64_t>(optimization_level) * 100000;
    if (cover_search_space(demand, list, limit) > limit)
        return false;
    t_cover_search search{demand,
                          stock,
                          list,
                          last_pattern,
                          stop,
                          std::vector<int64_t>(demand.size(), 0),
                          std::vector<int64_t>(list.size(), 0)};
    for (t_cutting_pattern& p : list)
        p.repetitions = 0;
    search.search_min_cost_cover(0, 0.0);
    const bool every_pattern = static_cast<int32_t>(list.size()) < bar_pattern_enumeration_limit;
    if (cover_bound != nullptr && every_pattern && !search.stopped && search.best_cost < 1e300)
        *cover_bound = search.best_cost;
    return true;
}

bool solve_bar_master_program(t_simplex_tableau& tableau, const t_demand_types& demand,
                              const t_stock_types& stock, const t_pattern_refs& patterns,
                              std::vector<double>& duals, double* objective)
{
    // The dense tableau holds m x (n + 2m) entries; past the filler's table
    // cap the program is not solved and the greedy leftover stage places the
    // pieces. Each phase takes at most the least cap of pivots: a priced
    // column rarely needs more, and a cap by the program's size costs minutes
    // on long bars with hundreds of distinct lengths for no bar saved.
    const int64_t m = static_cast<int64_t>(demand.size());
    if (m * (static_cast<int64_t>(patterns.size()) + 2 * m) > t_bar_filler::exact_table_cap)
    {
        for (t_cutting_pattern* p : patterns)
            p->repetitions = 0;
        return false;
    }
    std::vector<double> counts;
    for (const t_demand_piece_type& t : demand)
        counts.push_back(t.count);
    std::vector<double> costs;
    for (t_cutting_pattern* p : patterns)
    {
        p->repetitions = 0;
        costs.push_back(stock[p->stock_index].cost);
    }
    double value = 0;
    tableau.pivot_cap = simplex_iteration_limit;
    const bool solved = solve_patterns_with_rounding(tableau, patterns, static_cast<int32_t>(demand.size()),
                                                     costs, counts, 1, value, duals, nullptr);
    if (objective != nullptr)
        *objective = value;
    return solved;
}

int32_t price_new_pattern(const std::vector<double>& duals, const t_demand_types& demand,
                          const t_stock_types& stock, int32_t max_garbage_waste, int32_t min_reused_waste,
                          int32_t blade_width, t_cutting_pattern& pattern)
{
    const std::vector<int32_t> lengths = type_lengths(demand);
    const int32_t m = static_cast<int32_t>(demand.size());
    if (max_garbage_waste == 0 && min_reused_waste == 0)
        for (int32_t s = static_cast<int32_t>(stock.size()) - 1; s >= 0; s--)
        {
            t_cutting_pattern fill(m);
            if (build_greedy_pattern(duals, lengths, stock[s], fill))
            {
                pattern.assign(fill);
                pattern.stock_index = s;
                return s;
            }
        }
    for (int32_t s = static_cast<int32_t>(stock.size()) - 1; s >= 0; s--)
        if (build_knapsack_pattern(duals, lengths, stock[s], max_garbage_waste, min_reused_waste, blade_width,
                                   pattern))
        {
            pattern.stock_index = s;
            return s;
        }
    return -1;
}

void generate_patterns(const t_demand_types& demand, const t_stock_types& stock, t_bar_pattern_list& list,
                       int32_t optimization_level, int32_t max_garbage_waste, int32_t min_reused_waste,
                       int32_t blade_width, const t_pattern_stop_probe& stop, double* lp_bound,
                       bool warm_start)
{
    if (lp_bound != nullptr)
        *lp_bound = -1;
    const bool limits = max_garbage_waste != 0 || min_reused_waste != 0;
    // The knapsack proves that no column improves only where it is exact.
    const bool exact_pricing = std::all_of(stock.begin(), stock.end(),
                                           [](const t_repository_piece_type& s)
                                           { return s.length <= t_bar_filler::exact_table_cap; });
    const bool every_pattern = static_cast<int32_t>(list.size()) < bar_pattern_enumeration_limit;
    bool pricing = true;
    if (static_cast<int32_t>(list.size()) > bar_pattern_enumeration_limit || limits)
    {
        list.clear();
        make_initial_patterns(demand, stock, list, max_garbage_waste, min_reused_waste);
    }
    else
    {
        for (t_cutting_pattern& p : list)
            p.repetitions = 0;
        if (solve_patterns_bounded(demand, stock, list, optimization_level, stop))
            return;
        pricing = false;
    }
    if (list.empty())
        return;

    t_simplex_tableau tableau;
    tableau.init();
    tableau.warm_start = warm_start;
    tableau.stop = stop;
    std::vector<double> duals;
    int32_t priced = 0;
    double objective = 0;
    // Pricing takes a column only when it is worth more than its bar by 1e-5,
    // so every pattern is worth at most 1 + 1e-5 / (cheapest bar) times its
    // bar under the final duals, and the relaxation's optimum is at least the
    // objective divided by that (twice the margin, and a relative 1e-9 for the
    // simplex's own rounding).
    double cheapest = 1.7e308;
    for (const t_repository_piece_type& t : stock)
        cheapest = std::min(cheapest, t.cost);
    const auto proven = [&]
    {
        if (lp_bound != nullptr && !limits && !tableau.capped && cheapest > 0 && objective >= 0 &&
            objective < 1e300)
            *lp_bound = objective / (1 + 2e-5 / cheapest) * (1 - 1e-9);
    };
    for (;;)
    {
        if (!solve_bar_master_program(tableau, demand, stock, pattern_refs(list), duals, &objective))
            break;
        if (!pricing)
        {
            if (every_pattern)
                proven();
            break;
        }
        if (stop && stop())
            break;
        t_cutting_pattern pattern(static_cast<int32_t>(demand.size()));
        if (price_new_pattern(duals, demand, stock, max_garbage_waste, min_reused_waste, blade_width,
                              pattern) < 0)
        {
            if (exact_pricing)
                proven();
            break;
        }
        pattern.repetitions = 0;
        list.push_back(std::move(pattern));
        if (++priced == bar_pattern_pricing_limit)
            break;
    }
    tableau.destroy();
}
