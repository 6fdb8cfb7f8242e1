/*
 * Resets, joins, ranks and dumps cutting plans. A plan is a list of bars with two index maps and
 * running totals beside it, and nothing here recomputes the totals from the bars, so whoever
 * changes a bar must keep them in step. The maps get their lengths from the allocated counts,
 * which is why a fresh plan takes over those counts before it is cleared, filled, compared and
 * perhaps appended to another. Finding the unplaced pieces relies on the placement map alone, not
 * on the bars.
 */
#include "engine1d/linear_solution.h"

#include "core/atomic_file.h"
#include "core/c_locale.h"
#include "core/real_helpers.h"

#include <algorithm>

namespace
{
// Compares instead of subtracting, so large values of opposite sign cannot overflow.
int compare_int(int64_t a, int64_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

double largest_bar_waste(const t_utilized_bar_list& bars)
{
    double largest = 0;
    for (const t_utilized_bar& b : bars)
        largest = std::max(largest, b.waste);
    return largest;
}

bool write_map(std::FILE* f, const char* name, const std::vector<int32_t>& map)
{
    bool ok = std::fprintf(f, "%s=\n", name) >= 0;
    for (std::size_t i = 0; i < map.size(); i++)
        ok = ok && std::fprintf(f, "%d, %d\n", static_cast<int>(i), map[i]) >= 0;
    return ok;
}
} // namespace

bool t_utilized_bar::write(std::FILE* f) const
{
    bool ok = std::fprintf(f, "num_utilized=%d\n", num_utilized) >= 0;
    for (const t_bar_piece_slot& s : pieces)
        ok = ok && std::fprintf(f, "%d,", s.demand_index) >= 0;
    ok = ok && std::fprintf(f, "\nstock_index=%d\nlength=%d\nutilized_part_length=%d\n", stock_index, length,
                            utilized_part_length) >= 0;
    return ok && std::fprintf(
                     f, "waste=%lf\ncost=%lf\nutility=%lf\nlast_blade_thick=%lf\nwaste_without_blade=%lf\n",
                     waste, cost, utility, last_blade_thick, waste_without_blade) >= 0;
}

void append_bar_copies(t_utilized_bar_list& target, const t_utilized_bar_list& source)
{
    // The size is taken before the loop, since push_back changes it. With 4 bars in the target,
    // source bars numbered 0 and 1 become 4 and 5.
    const int32_t before = static_cast<int32_t>(target.size());
    for (const t_utilized_bar& b : source)
    {
        target.push_back(b);
        target.back().number += before;
    }
}

void t_linear_solution::clear()
{
    bars.clear();
    // A negative allocated count is raised to 0; converted to size_t as it is, it would ask for an
    // enormous vector.
    repository_index_where_a_demand_piece_is_placed.assign(
        static_cast<std::size_t>(std::max(allocated_num_parts, 0)), -1);
    utilized_stocks.assign(static_cast<std::size_t>(std::max(allocated_num_stock, 0)), -1);
    utilized_part_length = 0;
    utilized_stock_length = 0;
    num_wastes = 0;
    waste = 0;
    cost = 0;
    utility = 0;
    waste_fara_lama = 0;
}

void t_linear_solution::assign(const t_linear_solution& source)
{
    if (&source != this)
        *this = source;
}

void t_linear_solution::append(t_linear_solution& other, bool renumber)
{
    // Read before the splice, which changes the size; the stock map below needs the old count to
    // shift positions.
    const int32_t bars_before = static_cast<int32_t>(bars.size());
    if (renumber && !bars.empty())
    {
        // If the last bar here has number 4, incoming bars 0 and 1 become 5 and 6. With no bars
        // here the incoming numbers are kept.
        const int32_t offset = bars.back().number + 1;
        for (t_utilized_bar& b : other.bars)
            b.number += offset;
    }
    // Moves the list nodes without copying and leaves other.bars empty. The two solutions must be
    // different objects, as std::list requires for a splice.
    bars.splice(bars.end(), other.bars);
    const std::size_t stock = std::min(utilized_stocks.size(), other.utilized_stocks.size());
    // Values are positions in `bars`, so they move by the bars already here: position 0 becomes 5
    // after five bars. A stock record already cut here keeps its own entry.
    for (std::size_t j = 0; j < stock; j++)
        if (utilized_stocks[j] == -1 && other.utilized_stocks[j] != -1)
            utilized_stocks[j] = other.utilized_stocks[j] + bars_before;
    std::vector<int32_t>& placed = repository_index_where_a_demand_piece_is_placed;
    const std::vector<int32_t>& other_placed = other.repository_index_where_a_demand_piece_is_placed;
    const std::size_t parts = std::min(placed.size(), other_placed.size());
    // These values are stock record indexes, not positions, so they are copied without a shift.
    for (std::size_t i = 0; i < parts; i++)
        if (placed[i] == -1 && other_placed[i] != -1)
            placed[i] = other_placed[i];
    utilized_part_length += other.utilized_part_length;
    utilized_stock_length += other.utilized_stock_length;
    num_wastes += other.num_wastes;
    waste += other.waste;
    cost += other.cost;
    utility += other.utility;
    waste_fara_lama += other.waste_fara_lama;
}

// The rules run in strict order, and placed length comes first for every type: a cheaper plan or
// one of greater utility still loses if it places less.
bool t_linear_solution::is_better_than(const t_linear_solution& other, int type, double tolerance) const
{
    // An empty plan never wins, not even against another empty one, so a strategy that placed
    // nothing cannot replace the best plan.
    if (bars.empty())
        return false;
    if (other.bars.empty())
        return true;
    // Each rule: > 0 this one is better, < 0 worse, 0 on to the next.
    if (int c = compare_int(utilized_part_length, other.utilized_part_length))
        return c > 0;
    if (type == 1)
    {
        if (int c = compare_eps(other.cost, cost, tolerance))
            return c > 0;
    }
    else if (type == 2)
    {
        if (int c = compare_eps(utility, other.utility, tolerance))
            return c > 0;
    }
    if (int c = compare_int(other.utilized_stock_length, utilized_stock_length))
        return c > 0;
    // Placed and stock lengths are equal by now, so more remaining waste means that less went into
    // kerfs.
    if (int c = compare_eps(waste, other.waste, tolerance))
        return c > 0;
    if (int c = compare_int(other.num_wastes, num_wastes))
        return c > 0;
    // The last tie-break prefers the plan with the largest single remainder; a full tie returns
    // false, so the plan already held stays.
    return compare_eps(largest_bar_waste(bars), largest_bar_waste(other.bars), tolerance) > 0;
}

bool t_linear_solution::write(const std::string& path) const
{
    return write_file_atomically(
        path,
        [this](std::FILE* f)
        {
            const c_locale_scope c_numbers;
            bool ok = std::fprintf(
                          f,
                          "utilized_part_length=%d\nutilized_stock_length=%d\nnum_wastes=%d\nnum_stock=%d\n"
                          "num_parts=%d\nallocated_num_stock=%d\nallocated_num_parts=%d\n",
                          utilized_part_length, utilized_stock_length, num_wastes, num_stock, num_parts,
                          allocated_num_stock, allocated_num_parts) >= 0;
            ok = ok && std::fprintf(f, "waste=%lf\ncost=%lf\nutility=%lf\nwaste_fara_lama=%lf\n", waste, cost,
                                    utility, waste_fara_lama) >= 0;
            ok = ok && write_map(f, "repository_index_where_a_demand_piece_is_placed",
                                 repository_index_where_a_demand_piece_is_placed);
            ok = ok && write_map(f, "utilized_stocks", utilized_stocks);
            int c = 0;
            for (const t_utilized_bar& b : bars)
            {
                ok = ok && std::fprintf(f, "---------------Bar %d-------------------------\n", c++) >= 0;
                ok = ok && b.write(f);
            }
            return ok;
        });
}

t_demand_piece_list unplaced_pieces(const t_demand_piece_list& d, const t_linear_solution& s)
{
    t_demand_piece_list rest;
    const std::vector<int32_t>& placed = s.repository_index_where_a_demand_piece_is_placed;
    // A piece whose index lies outside the map counts as unplaced, so it is offered again rather
    // than lost.
    for (const t_demand_piece& p : d.items)
        if (p.index < 0 || static_cast<std::size_t>(p.index) >= placed.size() ||
            placed[static_cast<std::size_t>(p.index)] == -1)
            rest.items.push_back(p);
    return rest;
}

void size_like(t_linear_solution& target, const t_linear_solution& source)
{
    target.num_stock = source.num_stock;
    target.num_parts = source.num_parts;
    target.allocated_num_stock = source.allocated_num_stock;
    target.allocated_num_parts = source.allocated_num_parts;
    // Must follow the copies above, because clear sizes the maps from the allocated counts.
    target.clear();
}
