/*
 * Turns fractional pattern programs into whole repetitions and fills a capacity with the most
 * valuable items. The rounding dives without backtracking: it solves, fixes one fractional
 * pattern, and solves again with that value held, keeping the first solution as a fallback. The
 * search state lives in the tableau's node list, which is reset on entry and emptied again before
 * a solved result is returned. The two knapsacks are independent of that search and write the same
 * pattern fields, one by exact dynamic programming over lengths and the other by a quick greedy
 * pass.
 */
#include "engine2d/pattern_rounding.h"

#include "engine2d/quicksort.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>

namespace
{
bool is_whole(double value)
{
    return std::fabs(value - std::round(value)) <= 1e-6;
}

// The first basis row holding a free pattern at a fractional level of at least
// 1e-6; -1 when every basic pattern value is whole within 1e-6.
int32_t first_fractional_row(const std::vector<double>& values, const std::vector<int32_t>& columns,
                             int32_t free_columns)
{
    for (size_t k = 0; k < values.size(); k++)
        if (columns[k] < free_columns && values[k] >= 1e-6 && !is_whole(values[k]))
            return static_cast<int32_t>(k);
    return -1;
}
} // namespace

int64_t whole_repetitions(double value)
{
    // Written as a negated test so that NaN also gives 0. The cap further down keeps huge or
    // infinite values from overflowing the integer conversion.
    if (!(value > 0))
        return 0;
    const double whole = std::floor(value + 1e-6);
    return whole >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(whole);
}

// Each pass solves with the patterns fixed so far, so a run makes at most fixing_limit solves. The
// duals come straight from solve_pattern_lp and are not restored when the root values are used, so
// they can belong to a later solve than the objective.
bool solve_patterns_with_rounding(t_simplex_tableau& tableau, const t_pattern_refs& patterns, int32_t m,
                                  const std::vector<double>& costs, const std::vector<double>& demand,
                                  int32_t fixing_limit, double& objective, std::vector<double>& duals,
                                  void* /*user_data*/)
{
    const int32_t n = static_cast<int32_t>(patterns.size());
    objective = pattern_objective_none;
    if (fixing_limit < 1)
        return false;

    tableau.nodes.clear();
    tableau.nodes.emplace_back();
    tableau.nodes.front().construct(n);

    std::vector<double> values;
    std::vector<int32_t> columns;
    std::vector<int32_t> column_map;
    std::vector<double> root_values;
    std::vector<int32_t> root_columns;
    double root_objective = pattern_objective_none;
    bool root_solved = false;
    bool use_root = false;
    int32_t fixings = 0;

    for (;;)
    {
        t_rounding_node& node = tableau.nodes.front();
        double program_objective = 0;
        if (!solve_pattern_lp(tableau, patterns, m, costs, demand, node.fixed_values, program_objective,
                              duals, values, columns, column_map))
        {
            // A failed first solve leaves use_root false and the function fails; a later failure
            // falls back on the saved root solution.
            use_root = root_solved;
            break;
        }
        if (!root_solved)
        {
            root_solved = true;
            root_values = values;
            root_columns = columns;
            root_objective = program_objective;
        }

        const int32_t free_columns = static_cast<int32_t>(column_map.size());
        const int32_t row = first_fractional_row(values, columns, free_columns);
        if (row >= 0)
        {
            const int32_t pattern = column_map[columns[row]];
            // Rounding down fixes 2.6 at 2 and 0.4 at 0. A level of 0 is still a fixing, because
            // -1 marks a free pattern.
            const int32_t level =
                static_cast<int32_t>(std::min<int64_t>(whole_repetitions(values[row]), INT32_MAX));
            node.fixed_count++;
            node.fixed_values[pattern] = level;
            node.fixed_cost += level * costs[pattern];
            // The search keeps one node: re-queueing it leaves it in front.
            tableau.nodes.splice(tableau.nodes.end(), tableau.nodes, tableau.nodes.begin());
            // The fixing that reaches the limit is not solved again: with a limit of 1, only a
            // root solution that is already whole gives whole values.
            if (++fixings < fixing_limit)
                continue;
            use_root = true;
            break;
        }

        objective = program_objective + node.fixed_cost;
        // At or above the sentinel no repetitions are written, although the function still returns
        // true.
        if (objective + 1e-6 >= pattern_objective_none)
            objective = pattern_objective_none;
        else
        {
            // column_map leads from the columns of the reduced program back to pattern indices, as
            // fixed patterns no longer have a free column.
            for (size_t k = 0; k < values.size(); k++)
                if (columns[k] < free_columns && values[k] >= 1e-6)
                    patterns[column_map[columns[k]]]->repetitions = std::round(values[k]);
            for (int32_t i = 0; i < n; i++)
                if (node.fixed_values[i] != -1)
                    patterns[i]->repetitions = node.fixed_values[i];
        }
        tableau.nodes.clear();
        return true;
    }

    tableau.nodes.clear();
    if (!use_root)
        return false;
    // Nothing was fixed in the root solve, so its columns below n are used directly as pattern
    // indices, without column_map.
    for (size_t k = 0; k < root_values.size(); k++)
        if (root_columns[k] < n && root_values[k] >= 1e-6)
            patterns[root_columns[k]]->repetitions = root_values[k];
    objective = root_objective;
    return true;
}

// Dynamic programming over total length: best[t] is the highest value found for exactly length t,
// or -1 while t is unreached, and last_item[t] is the item that completed it. Time and memory grow
// with the capacity, and a failed allocation of the tables ends like a search without an
// acceptable combination.
void knapsack_exact(const std::vector<double>& values, const std::vector<int32_t>& sizes, int32_t count,
                    int32_t capacity, int32_t small_waste, int32_t gap, t_cutting_pattern& pattern)
{
    if (capacity < 0 || count <= 0)
        return;
    std::vector<double> best;
    std::vector<int32_t> last_item;
    std::vector<int32_t> reached;
    std::vector<int32_t> fresh;
    std::vector<int32_t> merged;
    try
    {
        best.assign(static_cast<size_t>(capacity) + 1, -1.0);
        last_item.assign(static_cast<size_t>(capacity) + 1, -1);
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    best[0] = 0;
    reached.push_back(0);
    for (int32_t j = 0; j < count; j++)
    {
        const int32_t size = sizes[j];
        if (values[j] <= 1e-6 || size <= 0)
            continue;
        // Reached lengths in ascending order, the old ones merged with those this
        // item reaches: every length is final before it is extended, so an item
        // may be taken any number of times and each length keeps its best value.
        fresh.clear();
        size_t a = 0;
        size_t b = 0;
        while (a < reached.size() || b < fresh.size())
        {
            const bool take_old = b >= fresh.size() || (a < reached.size() && reached[a] < fresh[b]);
            const int32_t length = take_old ? reached[a++] : fresh[b++];
            // Lengths come in ascending order, so once one overshoots the capacity all later ones
            // would too.
            if (static_cast<int64_t>(length) + size > capacity)
                break;
            const int32_t t = length + size;
            const bool unreached = std::fabs(best[t] + 1) <= 1e-6;
            if (unreached)
                fresh.push_back(t);
            const double value = best[length] + values[j];
            // A gain of more than 1e-6 is needed to replace an entry, so rounding noise does not
            // change the chosen items and ties keep the earlier one.
            if (unreached || best[t] < value - 1e-6)
            {
                best[t] = value;
                last_item[t] = j;
            }
        }
        merged.clear();
        std::merge(reached.begin(), reached.end(), fresh.begin(), fresh.end(), std::back_inserter(merged));
        reached.swap(merged);
    }

    // With capacity 680, small_waste 4 and gap 40, totals from 676 up or 636 down are accepted;
    // 650 is refused because its rest of 30 is neither negligible nor wide enough.
    const int64_t acceptable_from = static_cast<int64_t>(capacity) - small_waste;
    const int64_t acceptable_to = acceptable_from - gap;
    int32_t chosen = -1;
    // Length 0 is excluded, so an empty packing is never chosen. The strict comparison over
    // ascending lengths keeps the shortest of equal values.
    for (int32_t t : reached)
        if (t > 0 && (t >= acceptable_from || t <= acceptable_to) && (chosen < 0 || best[t] > best[chosen]))
            chosen = t;
    if (chosen < 0)
        return;

    if (pattern.count < count)
    {
        pattern.parts_quantity.resize(count, 0);
        pattern.count = count;
    }
    pattern.clear();
    pattern.shadow_cost = best[chosen];
    int64_t used = 0;
    // Walks back item by item. For capacity 10 and sizes 4 and 3 worth 5 and 4, length 10 is worth
    // 13 and goes back through 7 and 4 to 0: two of size 3, one of size 4.
    for (int32_t t = chosen; t > 0;)
    {
        const int32_t j = last_item[t];
        pattern.parts_quantity[j]++;
        used += sizes[j];
        t -= sizes[j];
    }
    pattern.utilized_part_length = static_cast<double>(used);
    pattern.waste = static_cast<double>(capacity - used);
}

// Faster but not optimal: for that same example it takes three of size 3, worth 12, and leaves 1
// unused. Unlike knapsack_exact, it clears the pattern even when nothing fits and applies no rule
// to the rest.
void knapsack_greedy(const std::vector<double>& values, const std::vector<int32_t>& sizes, int32_t count,
                     int32_t capacity, t_cutting_pattern& pattern)
{
    struct item
    {
        double ratio;
        int32_t index;
    };
    std::vector<item> order;
    // Items without a size sort last, which also avoids a division by zero.
    for (int32_t j = 0; j < count; j++)
        order.push_back({sizes[j] > 0 ? values[j] / sizes[j] : -HUGE_VAL, j});
    if (count > 1)
        engine_quicksort(order.data(), 0, count - 1,
                         [](const item& a, const item& b)
                         {
                             if (std::fabs(a.ratio - b.ratio) <= 1e-10)
                                 return a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
                             return a.ratio > b.ratio ? -1 : 1;
                         });

    if (pattern.count < count)
    {
        pattern.parts_quantity.resize(count, 0);
        pattern.count = count;
    }
    pattern.clear();
    int64_t used = 0;
    for (const item& it : order)
    {
        if (used >= capacity)
            break;
        const int32_t size = sizes[it.index];
        // An item that no longer fits is passed over rather than ending the loop, since a smaller
        // one of lower ratio may still fit.
        if (size <= 0 || values[it.index] <= 1e-6 || used + size > capacity)
            continue;
        const int64_t times = (capacity - used) / size;
        pattern.parts_quantity[it.index] += static_cast<int32_t>(times);
        pattern.shadow_cost += static_cast<double>(times) * values[it.index];
        used += times * size;
    }
    pattern.utilized_part_length = static_cast<double>(used);
    pattern.waste = static_cast<double>(capacity - used);
}
