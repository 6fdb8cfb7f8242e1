// The strategy driver: the stock of one group in four orders, a fixed sequence
// of numbered strategies chosen by the shape of the input, the best result kept,
// and the small routines only the driver and the run use.

#include "engine1d/veltrum.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Above this many pieces the standard opening, the order search and the first-fit sweeps are
// skipped, and the pattern program's plan is compared even when candidate_valid is 0.
const int32_t large_demand = 30000;
const int32_t full_budget = 1000000000;

bool same_kind(const t_repository_piece& a, const t_repository_piece& b)
{
    return a.length == b.length && equal_eps(a.cost, b.cost, 1e-6) && a.group_key == b.group_key;
}

// -1 marks a field not yet written. The first value replaces it, later ones add up: 100 and then
// 50 give 100 and 150, not 99 and 149.
void add_or_start(int32_t& field, int32_t value)
{
    field = field == -1 ? value : field + value;
}

void add_or_start(double& field, double value)
{
    field = equal_eps(field, -1, 1e-6) ? value : field + value;
}

// The sort routines take the index of the last element, not a count, so callers check for more
// than one element first.
int last_of(int32_t count)
{
    return static_cast<int>(count) - 1;
}

int64_t total_length(const t_demand_piece_list& d)
{
    int64_t sum = 0;
    for (const t_demand_piece& p : d.items)
        sum += p.length;
    return sum;
}

// The least stock length that can hold every piece: a bar of length S holds
// pieces whose lengths plus one kerf each sum to at most S plus one kerf. With
// several stock lengths, the pieces' own length.
int64_t stock_length_bound(const t_demand_piece_list& d, const t_repository_piece_list& a, int32_t kerf,
                           bool single)
{
    // A negative result means that there is no bound, and the caller then never stops early on it.
    if (a.items.empty())
        return -1;
    if (!single)
        return total_length(d);
    // One kerf is added to each piece and to the bar, because the last piece needs no cut after
    // it. Seven pieces of 300, a kerf of 5 and bars of 1000: need is 2135, per_bar 1005, which
    // rounds up to 3 bars and a bound of 3000.
    const int64_t s = a.items.front().length;
    const int64_t need = total_length(d) + static_cast<int64_t>(kerf) * d.count();
    const int64_t per_bar = s + kerf;
    return per_bar > 0 ? (need + per_bar - 1) / per_bar * s : -1;
}

// The pattern program's bound (already short of its tolerances) rounded up to
// whole bars of one length, or to a whole length.
int64_t rounded_up_bound(double lp, const t_repository_piece_list& a, bool single)
{
    // For bars of 1000, a bound of 2100 becomes 3000. The 1e-9 keeps rounding noise such as
    // 2.0000000001 bars from being raised to 3, which would put the bound too high and end the
    // sequence too early.
    if (single && !a.items.empty() && a.items.front().length > 0)
    {
        const double s = a.items.front().length;
        return static_cast<int64_t>(std::ceil(lp / s - 1e-9)) * a.items.front().length;
    }
    return static_cast<int64_t>(std::ceil(lp - 1e-9));
}
} // namespace

bool t_demand_piece_list::all_square() const
{
    return all_square_records(items, 1e-5);
}

// Counts changes between neighbours, so equal lengths must stand together: 500, 500, 700 gives 2,
// but 500, 700, 500 gives 3. An empty list gives 0 runs and returns false.
bool t_repository_piece_list::count_length_runs(int32_t& runs) const
{
    runs = 0;
    for (std::size_t i = 0; i < items.size(); i++)
        if (i == 0 || items[i].length != items[i - 1].length)
            runs++;
    return runs == 1;
}

// Expects d sorted by ascending length on entry, since the trimming reads the shortest piece from
// the front and the longest from the back. The order of steps matters: `a` is trimmed and thinned
// first, then b, k and u are copied from it, so the lists hold the same bars and differ in order
// only; k and u stay empty unless the ranking is by cost.
void TVeltrum::prepare_group_lists(const t_repository_piece_list& source, t_repository_piece_list& a,
                                   t_repository_piece_list& b, t_repository_piece_list& k,
                                   t_repository_piece_list& u, t_demand_piece_list& d)
{
    const bool cost_is_length = OptimizationType != 1;
    a.items = source.items;
    // Outside cost ranking each bar costs its own length. This happens on the copy, so the source
    // keeps its prices, and bars of equal length and group then count as the same kind below
    // whatever they cost.
    if (cost_is_length)
        for (t_repository_piece& bar : a.items)
            bar.cost = bar.length;
    if (a.count() > 1)
        sort_repository_by_length_desc(a.items.data(), 0, last_of(a.count()), tolerance);
    if (d.count() > 0 && a.count() > 0)
    {
        // Bars shorter than every piece and pieces longer than every bar can
        // take no part; both are dropped, whichever of them comes first.
        const int32_t shortest_piece = d.items.front().length;
        while (!a.items.empty() && a.items.back().length < shortest_piece)
            a.items.pop_back();
        if (!a.items.empty())
        {
            const int32_t longest_bar = a.items.front().length;
            while (!d.items.empty() && d.items.back().length > longest_bar)
                d.items.pop_back();
        }
    }
    std::vector<t_repository_piece> kept;
    int32_t run = 0;
    for (std::size_t i = 0; i < a.items.size(); i++)
    {
        // No plan needs more bars of one kind than there are pieces, as each used bar holds at
        // least one. With 3 pieces, ten identical bars shrink to 3; with no pieces no bar is kept.
        // This relies on the length sort above having brought equal bars together.
        run = i > 0 && same_kind(a.items[i], a.items[i - 1]) ? run + 1 : 1;
        if (run <= d.count())
            kept.push_back(a.items[i]);
    }
    a.items = std::move(kept);
    if (d.count() > 1)
        sort_demand_by_group_and_length(d.items.data(), 0, last_of(d.count()));
    b.items = a.items;
    if (b.count() > 1)
        sort_repository_by_group_and_length_desc(b.items.data(), 0, last_of(b.count()), tolerance);
    if (a.count() > 1)
        sort_repository_by_group_and_length(a.items.data(), 0, last_of(a.count()), tolerance);
    // Stays 1 unless cost ranking finds two neighbours of different cost in k. The standard
    // opening then leaves out strategies 13 and 14, which use the cost orders.
    equal_costs = 1;
    k.items.clear();
    u.items.clear();
    if (OptimizationType == 1)
    {
        k.items = a.items;
        u.items = a.items;
        if (a.count() > 1)
        {
            sort_repository_by_group_and_cost(k.items.data(), 0, last_of(k.count()), tolerance);
            sort_repository_pieces(u.items.data(), 0, last_of(u.count()), tolerance);
            for (std::size_t i = 1; i < k.items.size(); i++)
                if (k.items[i].cost != k.items[i - 1].cost)
                    equal_costs = 0;
        }
    }
    // Replaces the order by length, so it has to come after the trimming above.
    if (OptimizationType == 2 && d.count() > 1)
        sort_demand_by_group_and_utility(d.items.data(), 0, last_of(d.count()));
}

// A strategy that runs more than once, as 16 does, adds to its own slot, so the figures are sums
// over runs and not those of the last plan.
void TVeltrum::add_statistics(int slot, const t_linear_solution& solution, std::clock_t start)
{
    if (slot < 0 || slot >= strategy_count)
        return;
    t_strategy_statistics& s = strategy_statistics[static_cast<std::size_t>(slot)];
    add_or_start(s.utilized_part_length, solution.utilized_part_length);
    add_or_start(s.utilized_stock_length, solution.utilized_stock_length);
    add_or_start(s.seconds, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    add_or_start(s.waste, solution.waste);
    add_or_start(s.cost, solution.cost);
}

// Slots store a piece's index, which is used here as a position in `list`. The list must therefore
// be in index order, not one of the sorted working lists.
void TVeltrum::order_square_pieces(t_linear_solution& solution, const t_demand_piece_list& list) const
{
    const auto piece = [&list](const t_bar_piece_slot& s) -> const t_demand_piece*
    {
        return s.demand_index >= 0 && s.demand_index < list.count()
                   ? &list.items[static_cast<std::size_t>(s.demand_index)]
                   : nullptr;
    };
    for (t_utilized_bar& bar : solution.bars)
    {
        std::vector<t_bar_piece_slot>& slots = bar.pieces;
        if (slots.empty())
            continue;
        // A bar with a single mitred or unknown piece keeps its order, because neighbouring mitres
        // depend on it. This test also rules out null pointers for the sort below.
        const bool square = std::all_of(slots.begin(), slots.end(),
                                        [&piece](const t_bar_piece_slot& s)
                                        {
                                            const t_demand_piece* p = piece(s);
                                            return p != nullptr && p->angle_1 == 90 && p->angle_2 == 90;
                                        });
        if (!square)
            continue;
        // Exchange sort, longest first: 300, 500, 400 becomes 500, 300, 400 and then 500, 400,
        // 300. Equal lengths are not swapped.
        for (std::size_t i = 0; i + 1 < slots.size(); i++)
            for (std::size_t j = i + 1; j < slots.size(); j++)
                if (piece(slots[j])->length > piece(slots[i])->length)
                    std::swap(slots[i], slots[j]);
    }
}

// Lays each bar's pieces again through the filler and takes waste and placed length from that
// layout. The totals reset here are summed up afresh, while utility is only corrected for dropped
// pieces, and cost and stock length stay because the same bars are still cut.
void TVeltrum::reevaluate_bars(t_linear_solution& solution, const t_demand_piece_list&)
{
    if (solution.bars.empty())
        return;
    filler.OxRotationAllowed = OxRotationAllowed;
    filler.OyRotationAllowed = OyRotationAllowed;
    filler.OzRotationAllowed = OzRotationAllowed;
    solution.num_wastes = 0;
    solution.waste = 0;
    solution.waste_fara_lama = 0;
    solution.utilized_part_length = 0;
    const t_demand_piece_list pieces = demand;
    t_bar_candidate record;
    for (t_utilized_bar& bar : solution.bars)
    {
        const int32_t n = std::min(bar.num_utilized, static_cast<int32_t>(bar.pieces.size()));
        // Holds one entry more than there are pieces, so the order ends in -1.
        record.order.assign(static_cast<std::size_t>(n) + 1, -1);
        bool known = true;
        for (int32_t i = 0; i < n; i++)
        {
            const int32_t index = bar.pieces[static_cast<std::size_t>(i)].demand_index;
            known = known && index >= 0 && index < pieces.count();
            record.order[static_cast<std::size_t>(i)] = index;
        }
        // An unknown index would read outside `pieces`, so such a bar is not laid again and keeps
        // its own fields.
        if (!known)
            continue;
        set_filler_for_evaluation(bar.length);
        std::vector<t_bar_piece_slot> slots(static_cast<std::size_t>(n));
        int32_t placed = 0;
        record.first_rotated = 0;
        if (n > 0)
            filler.evaluate_bar(n, pieces.items.data(), record, placed, slots.data());
        solution.utilized_part_length += record.placed_length;
        if (placed < n)
        {
            // The real layout dropped pieces: they are no longer on this bar,
            // so they go back to the unplaced ones instead of being reported
            // as cut.
            std::vector<uint8_t> kept(static_cast<std::size_t>(pieces.count()), 0);
            for (int32_t i = 0; i < placed; i++)
                kept[static_cast<std::size_t>(slots[static_cast<std::size_t>(i)].demand_index)] = 1;
            for (int32_t i = 0; i < n; i++)
            {
                // Read from the old piece list, so this loop must run before the resize and the
                // copy that overwrite it. Each dropped piece is marked as unplaced and its length
                // and utility are taken off.
                const int32_t index = bar.pieces[static_cast<std::size_t>(i)].demand_index;
                if (kept[static_cast<std::size_t>(index)])
                    continue;
                const t_demand_piece& dropped = pieces.items[static_cast<std::size_t>(index)];
                set_map_entry(solution.repository_index_where_a_demand_piece_is_placed, dropped.index, -1);
                bar.utilized_part_length -= dropped.length;
                bar.utility -= dropped.utility;
                solution.utility -= dropped.utility;
            }
            bar.num_utilized = placed;
            bar.pieces.resize(static_cast<std::size_t>(placed));
        }
        // The filler's slots replace the old ones because they also carry the rotation chosen for
        // each piece. Only the first `placed` entries are filled.
        std::copy(slots.begin(), slots.begin() + placed, bar.pieces.begin());
        const t_demand_piece* last = placed > 0
                                         ? &pieces.items[static_cast<std::size_t>(
                                               slots[static_cast<std::size_t>(placed) - 1].demand_index)]
                                         : nullptr;
        bar.waste = bar_remainder(CutNotMatchedAngles, bar.length, BladeWidth, record, slots.data(), placed,
                                  last, bar.waste_without_blade);
        solution.waste += bar.waste;
        solution.waste_fara_lama += bar.waste_without_blade;
        // The small threshold keeps rounding residue from being counted as a remainder.
        if (bar.waste > 1e-6)
            solution.num_wastes++;
    }
}

// Each strategy fills `candidate`, which is compared with `best` and then cleared for the next
// one, so anything needed from it must be copied in between. The flow is one opening, then usually
// the common part, then with a waste window a second pass for the pieces left over. The strategies
// also communicate through members such as candidate_valid, pattern_lp_bound and the filler's
// budget, so their order matters.
void TVeltrum::run_strategies(t_linear_solution& best, const t_demand_piece_list& d,
                              const t_repository_piece_list& a, const t_repository_piece_list& b,
                              const t_repository_piece_list& k, const t_repository_piece_list& u)
{
    t_linear_solution candidate;
    size_like(candidate, best);
    t_utilized_bar_list pool;
    const bool square = d.all_square();
    candidate_valid = 0;
    const int32_t n = d.count();
    int32_t runs = 0;
    const bool single = a.count_length_runs(runs);
    const int32_t budget = filling_budget_for(n, runs);

    // A plan that places every piece within a lower bound of the stock length
    // cannot be beaten on bars; the strategies after it would only spend time.
    // Only for square pieces (mitres may share length) and length or utility
    // ranking (by cost a longer plan may be cheaper).
    const int64_t demand_length = total_length(d);
    const int64_t l1 = square && OptimizationType != 1 ? stock_length_bound(d, a, BladeWidth, single) : -1;
    const auto at_bound = [&]
    {
        // The bound assumes that all pieces are cut; a plan that leaves some out could fall below
        // it without being finished.
        if (!stop_at_lower_bound || l1 < 0 || best.bars.empty() || best.utilized_part_length != demand_length)
            return false;
        int64_t bound = l1;
        // Both values are lower bounds, so the larger one is the tighter and still holds.
        if (pattern_lp_bound >= 0)
            bound = std::max(bound, rounded_up_bound(pattern_lp_bound, a, single));
        return best.utilized_stock_length <= bound;
    };
    pattern_lp_bound = -1;
    // Each returns true when a stop request or a plan at the bound ends the
    // sequence.
    const auto stopped = [this, &at_bound]
    {
        // Progress is reported before the stop test, so a request made during the report takes
        // effect at once.
        on_progress();
        return stop_pending() || at_bound();
    };
    // A negative filler_budget leaves the filler's budget as the previous strategy set it, whereas
    // 0 is a real budget and is passed on. The time covers the strategy alone, without the
    // comparison that follows.
    const auto run = [&](int number, int32_t filler_budget, auto&& strategy)
    {
        candidate.clear();
        if (filler_budget >= 0)
            filler.set_budget(filler_budget);
        const std::clock_t start = std::clock();
        strategy();
        add_statistics(number, candidate, start);
    };
    const auto keep = [&](int number)
    {
        if (candidate.is_better_than(best, OptimizationType, tolerance))
        {
            best.assign(candidate);
            best_strategy = number;
        }
    };
    // Reads the flag as it stands after the strategy. It carries over from one strategy to the
    // next, which is why the openings set it back to 1 at several points.
    const auto keep_if_valid = [&](int number)
    {
        if (candidate_valid)
            keep(number);
    };
    // Used for the first plan of a sequence, which has nothing to compete with. It skips the
    // comparison, so best_strategy is set even when the candidate is empty.
    const auto store = [&](int number)
    {
        best.assign(candidate);
        best_strategy = number;
    };
    // Must be called before the next run clears the candidate. The pool gathers the greedy
    // strategies' bars, good or bad, as material for the seeded pattern program; square pieces do
    // not use it.
    const auto pool_bars = [&]
    {
        if (!square)
            append_bar_copies(pool, candidate.bars);
    };
    // Works on `best` in place instead of on the candidate, so there is no comparison, and the
    // statistics of slot 25 describe the whole improved plan.
    const auto improve = [&]
    {
        const std::clock_t start = std::clock();
        const bool changed = improve_piece_orders(best);
        add_statistics(25, best, start);
        if (changed)
            best_strategy = 25;
    };
    const auto single_length = [&] { fill_single_length(candidate, a, d); };
    const auto bar_by_bar_a = [&](int32_t budget_given)
    { return [&, budget_given] { fill_bar_by_bar(candidate, d, a, budget_given); }; };

    // The openings; each returns true when the common part follows.
    const auto threshold_opening = [&]
    {
        if (stopped())
            return false;
        if (single)
        {
            run(0, full_budget, single_length);
            store(0);
        }
        else
        {
            run(7, full_budget, bar_by_bar_a(full_budget));
            store(7);
            candidate_valid = 1;
        }
        if (!square)
        {
            if (!stopped())
                improve();
            return false;
        }
        // The pattern program runs only when the number of pieces per bar is unlimited; the common
        // part keeps the same rule.
        if (MaxPiecesPerBar != 0 || stopped())
            return false;
        run(16, -1, [&] { run_pattern_program(candidate, d, a); });
        if (candidate_valid || n > large_demand)
            keep(16);
        return false;
    };
    // With one stock length the order of the bars makes no difference, so three filling variants
    // are enough. With several lengths the same fillings are tried on differently ordered lists,
    // and strategies 13 and 14 follow only if the costs differ.
    const auto standard_opening = [&]
    {
        if (stopped())
            return false;
        if (single)
        {
            run(0, budget, single_length);
            pool_bars();
            store(0);
            candidate_valid = 1;
            if (stopped())
                return false;
            run(2, 0, single_length);
            pool_bars();
            keep_if_valid(2);
            candidate_valid = 1;
            if (stopped())
                return false;
            run(4, 0, [&] { fill_single_length_once(candidate, a, d); });
            pool_bars();
            keep_if_valid(4);
            return true;
        }
        run(7, budget, bar_by_bar_a(budget));
        pool_bars();
        store(7);
        candidate_valid = 1;
        if (stopped())
            return false;
        run(8, budget, [&] { fill_bar_by_bar(candidate, d, b, budget); });
        pool_bars();
        keep_if_valid(8);
        if (stopped())
            return false;
        run(10, 0, [&] { fill_bar_by_bar(candidate, d, b, 0); });
        pool_bars();
        keep_if_valid(10);
        candidate_valid = 1;
        if (stopped())
            return false;
        run(11, budget, [&] { fill_bars_in_order(candidate, d, a); });
        pool_bars();
        keep_if_valid(11);
        if (stopped())
            return false;
        run(12, budget, [&] { fill_bars_in_order(candidate, d, b); });
        pool_bars();
        keep_if_valid(12);
        if (OptimizationType == 1 && !equal_costs)
        {
            candidate_valid = 1;
            if (stopped())
                return false;
            run(13, budget, [&] { fill_bars_in_order(candidate, d, k); });
            pool_bars();
            keep_if_valid(13);
            candidate_valid = 1;
            if (stopped())
                return false;
            run(14, budget, [&] { fill_bars_in_order(candidate, d, u); });
            pool_bars();
            keep_if_valid(14);
        }
        return true;
    };
    const auto non_square_finish = [&]
    {
        if (stopped())
            return;
        // This step does not go through `run`, so the candidate has to be cleared by hand.
        candidate.clear();
        run_pattern_program_seeded(candidate, pool, d, a);
        if (candidate.is_better_than(best, OptimizationType, tolerance))
            best.assign(candidate);
        if (!stopped())
            improve();
    };
    const auto common_part = [&]
    {
        if (!square)
        {
            non_square_finish();
            return;
        }
        if (MaxPiecesPerBar == 0)
        {
            if (stopped())
                return;
            run(16, -1, [&] { run_pattern_program(candidate, d, a); });
            if (candidate_valid || n > large_demand)
                keep(16);
            // The program started afresh in every pricing round ends at
            // another optimal vertex and rounds differently; short of the
            // bound, its plan is worth the second, capped, run.
            if (stopped())
                return;
            pattern_warm_start = 0;
            run(16, -1, [&] { run_pattern_program(candidate, d, a); });
            // Set back at once, so that the fresh start applies to this one run.
            pattern_warm_start = 1;
            if (candidate_valid || n > large_demand)
                keep(16);
        }
        if (OptimizationType == 2 && n <= large_demand)
        {
            if (stopped())
                return;
            run(17, -1, [&] { run_order_search(candidate, d, a); });
            keep_if_valid(17);
        }
        if (n <= large_demand)
        {
            if (stopped())
                return;
            run(18, -1, [&] { candidate.fill_first_fit(d, a, MaxPiecesPerBar, BladeWidth); });
            keep_if_valid(18);
            // With a single length, b would repeat the sweep just made over a. Comparing the ends
            // is enough because b is sorted by length within the group.
            if (b.count() > 0 && b.items.front().length != b.items.back().length)
            {
                if (stopped())
                    return;
                run(19, -1, [&] { candidate.fill_first_fit(d, b, MaxPiecesPerBar, BladeWidth); });
                keep(19);
            }
        }
        // The sum and product are 64-bit, so neither can overflow. At level 3 the sweep runs for
        // up to 300 pieces and bars together, and the next one for up to 30 bars.
        if (static_cast<int64_t>(n) + a.count() <= 100LL * OptimizationLevel)
        {
            if (stopped())
                return;
            run(22, -1, [&] { fill_best_fit_window(candidate, d, a); });
            keep_if_valid(22);
        }
        if (a.count() <= 10 * OptimizationLevel)
        {
            if (stopped())
                return;
            run(23, -1, [&] { fill_first_fit_rebuilt(candidate, d, a); });
            keep_if_valid(23);
        }
    };

    bool common = false;
    // One limit other than 0 is enough to turn the window on.
    const bool window = MaxGarbageWaste != 0 || MinReusedWaste != 0;
    if (window)
        common = threshold_opening();
    else if (n <= large_demand)
        common = standard_opening();
    else if (!stopped())
    {
        // Beyond the opening's limit mitred pieces would meet only the seeded
        // pattern program with an empty pool, which places nothing; the
        // opening's first greedy strategy gives them a plan to start from.
        if (!square)
        {
            if (single)
                run(0, budget, single_length);
            else
                run(7, budget, bar_by_bar_a(budget));
            pool_bars();
            store(single ? 0 : 7);
        }
        common = true;
    }
    if (common)
        common_part();
    // This comes back into run_strategies with both limits at 0, so `window` is false there and
    // the recursion ends after one level.
    if (window)
        place_what_the_window_left(best, d, a, b, k, u);
    // Passes `demand` and not d, because d has been sorted and its positions no longer match the
    // indexes in the slots.
    order_square_pieces(best, demand);
}

namespace
{
// Bars are matched by stock index, since their positions differ from list to list. The result
// keeps the order of `list`, so each free list remains sorted the way its strategies expect.
t_repository_piece_list unused_bars(const t_repository_piece_list& list, const t_linear_solution& s)
{
    std::vector<int32_t> cut;
    for (const t_utilized_bar& bar : s.bars)
        cut.push_back(bar.stock_index);
    // Needed for the binary search below.
    std::sort(cut.begin(), cut.end());
    t_repository_piece_list unused;
    for (const t_repository_piece& bar : list.items)
        if (!std::binary_search(cut.begin(), cut.end(), bar.index))
            unused.items.push_back(bar);
    return unused;
}
} // namespace

void TVeltrum::place_what_the_window_left(t_linear_solution& best, const t_demand_piece_list& d,
                                          const t_repository_piece_list& a, const t_repository_piece_list& b,
                                          const t_repository_piece_list& k, const t_repository_piece_list& u)
{
    // The waste window states a preference for offcuts that are either scrap
    // or worth keeping; pieces it leaves uncut while bars lie unused would be
    // a plan no workshop accepts. They get the best plan without the window on
    // the bars still free, so only a real lack of stock leaves pieces uncut.
    const t_demand_piece_list rest = unplaced_pieces(d, best);
    // Checking this list is enough: the others hold the same bars or none.
    const t_repository_piece_list free_a = unused_bars(a, best);
    if (rest.items.empty() || free_a.items.empty() || stop_pending())
        return;
    const t_repository_piece_list free_b = unused_bars(b, best);
    const t_repository_piece_list free_k = unused_bars(k, best);
    const t_repository_piece_list free_u = unused_bars(u, best);
    // The limits are members that the strategies read directly, so they are saved here, set to 0
    // for the inner run and put back afterwards.
    const int garbage = MaxGarbageWaste;
    const int reuse = MinReusedWaste;
    const int kept_strategy = best_strategy;
    MaxGarbageWaste = 0;
    MinReusedWaste = 0;
    t_linear_solution more;
    // Gives `more` maps of the same length as those of `best`, which the merge in append relies
    // on.
    size_like(more, best);
    run_strategies(more, rest, free_a, free_b, free_k, free_u);
    MaxGarbageWaste = garbage;
    MinReusedWaste = reuse;
    // The inner run overwrites the number; the main plan's strategy is the one to report.
    best_strategy = kept_strategy;
    // The inner run saw only free bars and unplaced pieces, so no map entry is claimed twice. With
    // 4 bars in `best`, the first added bar gets position 4.
    best.append(more);
}
