// The run: the stock cut group by group through the strategy driver, a second
// attempt for mitred demand with every piece straightened, or the search for the
// best single bar length; the result handed over in on_solution.

#include "engine1d/veltrum.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
const double pi = 3.141592653589793;

// The four working orders of one group's stock.
struct t_stock_lists
{
    t_repository_piece_list a, b, k, u;
};

// Cuts the inclusive range first to last out of each list, so 2 and 4 yield the three records at
// 2, 3 and 4. Without with_costs, k and u stay empty.
t_stock_lists group_part(const t_stock_lists& all, int32_t first, int32_t last, bool with_costs)
{
    const auto part = [first, last](const t_repository_piece_list& from)
    {
        t_repository_piece_list to;
        const auto begin = from.items.begin();
        // A list that ends before last yields an empty part rather than a shortened one, which
        // also keeps the iterators inside the list.
        if (last >= first && static_cast<std::size_t>(last) < from.items.size())
            to.items.assign(begin + first, begin + last + 1);
        return to;
    };
    t_stock_lists group;
    group.a = part(all.a);
    group.b = part(all.b);
    if (with_costs)
    {
        group.k = part(all.k);
        group.u = part(all.u);
    }
    return group;
}

// Builds a record whose index and user_data are both its position i; the bar length search relies
// on this to tell otherwise equal bars apart.
t_repository_piece candidate_bar(int32_t length, double cost, int32_t i)
{
    t_repository_piece r;
    r.length = length;
    r.cost = cost;
    r.group_key = 0;
    r.user_data = i;
    r.index = i;
    return r;
}
} // namespace

namespace
{
// Every piece cut square, made longer by what its mitre and the gap between
// cuts cost along the bar.
t_demand_piece_list straightened(const t_demand_piece_list& d, int32_t blade, double space, double tolerance)
{
    t_demand_piece_list s = d;
    for (t_demand_piece& p : s.items)
    {
        int64_t k = 0;
        if (blade != 0)
        {
            // The angle has to be read before both ends are set to 90 below.
            const double a = p.smallest_end_angle(tolerance);
            // The length a slanted blade takes along the bar, rounded up to whole units. Blade 4
            // at 45 degrees gives 5.66, so k is 6; the tolerance keeps a result a hair above a
            // whole number from costing an extra unit.
            const double t = blade / std::cos((90 - a) * pi / 180);
            const double whole = std::trunc(t);
            k = static_cast<int64_t>(whole) + (std::fabs(t - whole) > tolerance ? 1 : 0);
        }
        // Only the excess over a square cut is added, hence the minus blade: length 1000, blade 4,
        // 45 degrees and no space give 1000 + 6 - 4 = 1002. A square piece grows by the whole
        // units of space alone. The sum is taken in 64 bits and clamped before it is narrowed.
        const int64_t grown =
            static_cast<int64_t>(p.length) + static_cast<int64_t>(std::trunc(space)) + k - blade;
        p.length = static_cast<int32_t>(std::clamp<int64_t>(grown, 0, std::numeric_limits<int32_t>::max()));
        p.angle_1 = 90;
        p.angle_2 = 90;
    }
    return s;
}
} // namespace

namespace
{
// Carries out one run on the TVeltrum it refers to, writing into that object's solution and group
// ends; it owns nothing and must not outlive it.
class t_run
{
  public:
    explicit t_run(TVeltrum& v) : v_(v) {}

    // The straightened attempt of a mitred demand, laid again with the real
    // angles; empty when every piece is square.
    bool straight_attempt(const t_demand_piece_list& d, const t_stock_lists& lists, t_linear_solution& u)
    {
        // A false return leaves u untouched, so callers must test it before they read u.
        if (d.all_square())
            return false;
        const t_demand_piece_list s = straightened(d, v_.BladeWidth, v_.SpaceBetweenCuts, v_.tolerance);
        size_like(u, v_.solution);
        v_.run_strategies(u, s, lists.a, lists.b, lists.k, lists.u);
        v_.reevaluate_bars(u, s);
        return true;
    }

    // Replaces target only when the straightened attempt exists and compares better; otherwise the
    // first result stands.
    void mitre_retry(const t_demand_piece_list& d, const t_stock_lists& lists, t_linear_solution& target)
    {
        t_linear_solution u;
        if (straight_attempt(d, lists, u) && u.is_better_than(target, 0, v_.tolerance))
            target.assign(u);
    }

    // Sorts copy in place and cuts the stock group by group in list order. Earlier groups get
    // first choice of the demand, later ones see only what is still unplaced.
    void group_mode(t_demand_piece_list& copy)
    {
        if (copy.count() > 1)
            sort_demand_by_length(copy.items.data(), 0, copy.count() - 1);
        t_stock_lists all;
        v_.prepare_group_lists(v_.repository, all.a, all.b, all.k, all.u, copy);
        v_.repository_group_ends = split_repository_groups(all.a);
        v_.demand_group_ends = split_demand_groups(copy);
        t_linear_solution& s = v_.solution;
        s.num_stock = all.a.count();
        s.num_parts = copy.count();
        s.allocated_num_stock = v_.repository.count();
        s.allocated_num_parts = v_.demand.count();
        s.clear();
        if (all.a.count() == 0 || copy.count() == 0)
            return;
        // With a single group the strategies write straight into the solution, and no merging is
        // needed.
        if (v_.repository_group_ends.size() == 1)
        {
            v_.run_strategies(s, copy, all.a, all.b, all.k, all.u);
            mitre_retry(copy, all, s);
            return;
        }
        int32_t first = 0;
        for (const int32_t last : v_.repository_group_ends)
        {
            t_linear_solution t;
            size_like(t, s);
            // The ends are inclusive: with ends 2 and 5 the passes take records 0 to 2 and then 3
            // to 5.
            const t_stock_lists group = group_part(all, first, last, v_.OptimizationType == 1);
            first = last + 1;
            // Worked out from the solution gathered so far, so each group's result must be
            // appended before the next pass or its pieces would be cut twice.
            const t_demand_piece_list remaining = unplaced_pieces(copy, s);
            if (remaining.count() == 0)
                break;
            v_.run_strategies(t, remaining, group.a, group.b, group.k, group.u);
            mitre_retry(remaining, group, t);
            s.append(t, false);
        }
    }

    // Tries each length of the range on n equal bars, one per piece, and keeps the best result in
    // w. It needs at least one piece, as it reads the last item, and it overwrites the repository
    // with its own records.
    void bar_length_search(t_demand_piece_list& copy)
    {
        const int32_t n = copy.count();
        t_linear_solution& s = v_.solution;
        s.num_stock = s.num_parts = s.allocated_num_stock = s.allocated_num_parts = n;
        t_linear_solution w;
        size_like(w, s);
        v_.repository_group_ends.assign(1, n - 1);
        v_.repository.items.assign(static_cast<std::size_t>(n), t_repository_piece());
        t_stock_lists lists;
        lists.a.items.assign(static_cast<std::size_t>(n), t_repository_piece());
        lists.b.items = lists.a.items;
        v_.equal_costs = 1;
        if (n > 1)
            sort_demand_by_group_and_length(copy.items.data(), 0, n - 1);
        // Starts at the larger of the range start and the last sorted piece's length: 3000 and
        // 4200 begin at 4200. The 64-bit count lets a step past an end near the 32-bit limit still
        // compare correctly.
        int64_t length = std::max<int64_t>(v_.bar_length_range_start, copy.items.back().length);
        const int64_t end = v_.bar_length_range_end;
        const int64_t step = v_.bar_length_range_step;
        // Stays -1 until some trial beats the empty w.
        int64_t best_length = -1;
        if (length <= end && !v_.idle)
            for (;;)
            {
                const int32_t l = static_cast<int32_t>(length);
                for (int32_t i = 0; i < n; i++)
                {
                    v_.repository.items[static_cast<std::size_t>(i)] = candidate_bar(l, 0.0, i);
                    lists.a.items[static_cast<std::size_t>(i)] = candidate_bar(l, l, i);
                }
                lists.b.items = lists.a.items;
                lists.k.items.clear();
                lists.u.items.clear();
                if (v_.OptimizationType == 1)
                    lists.k.items = lists.u.items = lists.a.items;
                s.clear();
                v_.run_strategies(s, copy, lists.a, lists.b, lists.k, lists.u);
                if (s.is_better_than(w, 0, v_.tolerance))
                {
                    w.assign(s);
                    best_length = length;
                }
                t_linear_solution u;
                if (straight_attempt(copy, lists, u))
                {
                    // The plain trial is already saved in w if it won, so s can be reused; an
                    // attempt without bars leaves it empty.
                    s.clear();
                    if (!u.bars.empty())
                        s.assign(u);
                    if (s.is_better_than(w, 0, v_.tolerance))
                    {
                        w.assign(s);
                        best_length = length;
                    }
                }
                // The callback runs with the engine marked idle and the bar cursor reset. Its stop
                // request is checked right after it, before another length is started.
                v_.idle = 1;
                v_.bar_cursor_index = -1;
                v_.on_length_tried();
                length += step;
                if (v_.stop_requested || length > end)
                    break;
                v_.idle = 0;
            }
        // s holds the last trial, which need not be the best one.
        s.assign(w);
        v_.repository_group_ends.clear();
        if (best_length < 0)
            return;
        // One stock record per bar, and every bar named by its own record, so
        // the bar getters find the stock they report.
        v_.repository.items.clear();
        int32_t position = 0;
        s.utilized_stocks.assign(s.utilized_stocks.size(), -1);
        std::vector<int32_t>& placed = s.repository_index_where_a_demand_piece_is_placed;
        for (t_utilized_bar& bar : s.bars)
        {
            v_.repository.items.push_back(candidate_bar(static_cast<int32_t>(best_length), 0.0, position));
            // New positions are written as -2 - position so that a renamed entry cannot match a
            // later bar's old index. With bars on stocks 1 and 0, direct renaming would turn 1
            // into 0 and then both into 1; here they become -2 and -3. Entries of -1 are left
            // alone.
            for (int32_t& entry : placed)
                if (entry == bar.stock_index)
                    entry = -2 - position;
            // Must follow the loop above, which still compares against the old index.
            bar.stock_index = position;
            if (static_cast<std::size_t>(position) < s.utilized_stocks.size())
                s.utilized_stocks[static_cast<std::size_t>(position)] = position;
            position++;
        }
        // Decodes the marks: -2 becomes 0 and -3 becomes 1.
        for (int32_t& entry : placed)
            if (entry <= -2)
                entry = -2 - entry;
    }

  private:
    TVeltrum& v_;
};
} // namespace

// Resets the state of the previous run, picks the mode, and hands over the result. The solution
// can be read only inside on_solution, since it is released straight afterwards.
void TVeltrum::Optimize()
{
    bar_cursor_index = -1;
    bar_cursor = {};
    stop_requested = 0;
    repository_group_ends.clear();
    demand_group_ends.clear();
    idle = 0;
    // Sorting works on this copy, so the caller's demand keeps its order.
    t_demand_piece_list copy = demand;
    filler.seed = static_cast<uint32_t>(RandomSeed);
    strategy_statistics.fill(t_strategy_statistics());
    best_strategy = -1;
    solution.release();
    t_run run(*this);
    // Without demand there is nothing to cut: the result is empty at once,
    // and the caller's stock stays as it was.
    if (copy.count() > 0)
    {
        // A start below 1, or one beyond the end, selects the group mode.
        if (bar_length_range_start >= 1 && bar_length_range_start <= bar_length_range_end)
            run.bar_length_search(copy);
        else
            run.group_mode(copy);
    }
    idle = 1;
    // Counted before on_solution, and kept after the bars are released.
    NumberOfPlacedPieces = 0;
    for (const t_utilized_bar& bar : solution.bars)
        NumberOfPlacedPieces += bar.num_utilized;
    bar_cursor_index = -1;
    on_solution();
    solution.release();
    bar_cursor_index = -1;
    // A start of 0 fails the test above, so a length range serves one run and must be set again
    // for the next.
    bar_length_range_start = 0;
    bar_length_range_end = 0;
    bar_length_range_step = 1;
}
