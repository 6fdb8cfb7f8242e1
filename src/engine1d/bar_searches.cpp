// The exhaustive order search over stock bars with a depth-first filling of
// each bar, and the piece-order improvement of short mitred bars.

#include "engine1d/veltrum.h"

#include "core/real_helpers.h"

#include <array>

namespace
{
using t_permutation_row = std::array<int32_t, 5>;

// Row n! x j + i is row i with n inserted at place n - j among its first n
// places, so the first n! rows permute only the first n places.
std::array<t_permutation_row, 120> make_permutation_table()
{
    std::array<t_permutation_row, 120> rows{};
    rows[0] = {0, 1, 2, 3, 4};
    int32_t factorial = 1;
    for (int32_t n = 1; n <= 4; n++)
    {
        for (int32_t j = 1; j <= n; j++)
            for (int32_t i = 0; i < factorial; i++)
            {
                // Row i still has n at place n, so the shift may overwrite it there. For n = 2,
                // row 0 gives 0, 2, 1 as row 2 and 2, 0, 1 as row 4. The target row is never the
                // source, since factorial x j + i is larger than i.
                const t_permutation_row& from = rows[static_cast<std::size_t>(i)];
                t_permutation_row& to = rows[static_cast<std::size_t>(factorial * j + i)];
                to = from;
                const int32_t at = n - j;
                for (int32_t k = n; k > at; k--)
                    to[static_cast<std::size_t>(k)] = from[static_cast<std::size_t>(k - 1)];
                to[static_cast<std::size_t>(at)] = n;
            }
        factorial *= n + 1;
    }
    return rows;
}

// Entry n is the number of table rows that rearrange n places; for a bar of 3 pieces rows 0 to 5
// are enough.
const int32_t permutation_factorials[6] = {1, 1, 2, 6, 24, 120};

const std::array<t_permutation_row, 120>& permutation_table()
{
    static const std::array<t_permutation_row, 120> table = make_permutation_table();
    return table;
}
} // namespace

void TVeltrum::run_order_search(t_linear_solution& candidate, const t_demand_piece_list& d,
                                const t_repository_piece_list& r)
{
    // The node budget covers the whole search over the bar orders, not one order, so it is reset
    // only here.
    search_nodes = 0;
    std::vector<uint8_t> used(static_cast<std::size_t>(r.count()), 0);
    std::vector<int32_t> order(static_cast<std::size_t>(r.count()), -1);
    search_bar_orders(candidate, 0, r, used, order, d);
    candidate.waste_fara_lama = static_cast<double>(candidate.utilized_stock_length) -
                                static_cast<double>(candidate.utilized_part_length);
}

namespace
{
// Past the node budget, or asked to stop, the search only unwinds.
bool search_over(const TVeltrum& v)
{
    // Nodes are counted in search_bar_filling, one per filling tried. At level 2 the search ends
    // at 2000 nodes, and at level 0 before a bar is laid.
    return v.search_nodes >= v.OptimizationLevel * 1000 || v.stop_pending();
}
} // namespace

// Walks the bar orders and, for a finished order, fills its bars one after another from the pieces
// still left. A bar is not refilled for the sake of a later one, which is why the order of the
// bars matters.
void TVeltrum::search_bar_orders(t_linear_solution& best, int32_t depth, const t_repository_piece_list& r,
                                 std::vector<uint8_t>& used, std::vector<int32_t>& order,
                                 const t_demand_piece_list& d)
{
    const int32_t bars = r.count();
    if (search_over(*this))
        return;
    if (depth < bars)
    {
        for (int32_t i = 0; i < bars && !search_over(*this); i++)
        {
            const std::size_t at = static_cast<std::size_t>(i);
            // Of equal neighbouring lengths the earlier must be used first: stock 600, 600, 1000
            // gives 3 orders instead of 6. Equal lengths that lie apart in the list are not
            // recognised.
            if (used[at] || (i > 0 && r.items[at - 1].length == r.items[at].length && !used[at - 1]))
                continue;
            order[static_cast<std::size_t>(depth)] = i;
            used[at] = 1;
            search_bar_orders(best, depth + 1, r, used, order, d);
            used[at] = 0;
        }
        return;
    }
    t_linear_solution t;
    size_like(t, best);
    std::vector<uint8_t> taken(static_cast<std::size_t>(d.count()), 0);
    std::vector<int32_t> chosen(static_cast<std::size_t>(d.count()) + 1, -1);
    int32_t placed = 0;
    for (int32_t i = 0; i < bars && placed < d.count() && !search_over(*this); i++)
    {
        const t_repository_piece& stock =
            r.items[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        t_utilized_bar bar;
        bar.length = stock.length;
        bar.stock_index = stock.index;
        bar.cost = stock.cost;
        bar.number = i;
        search_bar_filling(bar, 0, d, chosen, taken, 0, stock.length, 0, 0);
        if (bar.num_utilized == 0)
            continue;
        for (const t_bar_piece_slot& slot : bar.pieces)
            set_map_entry(t.repository_index_where_a_demand_piece_is_placed, slot.demand_index, stock.index);
        // The filling search hands back taken as it got it, so the pieces of the winning filling
        // are marked here. Slots hold the index of a piece, not its position, hence the match by
        // index.
        for (int32_t k = 0; k < d.count(); k++)
            if (taken[static_cast<std::size_t>(k)] == 0)
                for (const t_bar_piece_slot& slot : bar.pieces)
                    if (slot.demand_index == d.items[static_cast<std::size_t>(k)].index)
                        taken[static_cast<std::size_t>(k)] = 1;
        placed += bar.num_utilized;
        t.bars.push_back(bar);
        set_map_entry(t.utilized_stocks, stock.index, static_cast<int32_t>(t.bars.size()) - 1);
        t.utilized_stock_length += bar.length;
        t.count_bar(bar);
    }
    // When the budget runs out midway, t may lack pieces or hold bars searched only in part, so it
    // is dropped and best stays.
    if (!search_over(*this) && t.is_better_than(best, OptimizationType, tolerance))
        best.assign(t);
}

// Tries sets of free pieces depth first and leaves the chosen filling in bar. Depth is the number
// of pieces chosen so far, and consumed includes the cut behind each of them. On return taken is
// the same as on entry.
void TVeltrum::search_bar_filling(t_utilized_bar& bar, int32_t depth, const t_demand_piece_list& d,
                                  std::vector<int32_t>& chosen, std::vector<uint8_t>& taken, double utility,
                                  int32_t bar_length, int32_t consumed, int32_t last_cut)
{
    if (depth >= 1)
    {
        const double remainder = static_cast<double>(bar_length) - consumed;
        // The first filling is recorded without a comparison and gives the later ones a value to
        // beat. The comparisons are strict, so a tie keeps the earlier filling.
        bool take = bar.num_utilized == 0;
        if (!take && OptimizationType == 0)
            take = remainder < bar.waste;
        else if (!take && OptimizationType == 2)
            take = utility > bar.utility;
        if (take)
        {
            bar.num_utilized = depth;
            bar.pieces.clear();
            int64_t part_length = 0;
            for (int32_t k = 0; k < depth; k++)
            {
                const t_demand_piece& piece =
                    d.items[static_cast<std::size_t>(chosen[static_cast<std::size_t>(k)])];
                t_bar_piece_slot slot;
                slot.demand_index = piece.index;
                bar.pieces.push_back(slot);
                part_length += piece.length;
            }
            bar.waste = remainder;
            bar.utility = utility;
            bar.utilized_part_length = static_cast<int32_t>(part_length);
            bar.last_blade_thick = last_cut;
        }
        search_nodes++;
    }
    if (search_over(*this) || (MaxPiecesPerBar != 0 && depth >= MaxPiecesPerBar) || consumed >= bar_length)
        return;
    // Positions only rise along a branch, so pieces 0 and 2 are tried as 0, 2 and not again as 2,
    // 0.
    const int32_t from = depth == 0 ? 0 : chosen[static_cast<std::size_t>(depth) - 1] + 1;
    for (int32_t p = from; p < d.count(); p++)
    {
        const std::size_t at = static_cast<std::size_t>(p);
        if (taken[at] || search_over(*this))
            continue;
        const int64_t length = d.items[at].length;
        int64_t next = 0;
        int32_t cut = 0;
        // Take a bar of 1000 with 605 consumed and a blade of 5. Piece 390 fits with a full cut
        // and brings next to 1000. Piece 393 reaches 998, so the cut shrinks to 2 and the bar is
        // used up. Piece 396 does not fit, but the loop goes on, since a later piece may be
        // shorter.
        if (consumed + length + BladeWidth <= bar_length)
        {
            next = consumed + length + BladeWidth;
            cut = BladeWidth;
        }
        else if (consumed + length <= bar_length)
        {
            next = bar_length;
            cut = static_cast<int32_t>(bar_length - consumed - length);
        }
        else
            continue;
        chosen[static_cast<std::size_t>(depth)] = p;
        taken[at] = 1;
        search_bar_filling(bar, depth + 1, d, chosen, taken, utility + d.items[at].utility, bar_length,
                           static_cast<int32_t>(next), cut);
        taken[at] = 0;
    }
}

// For bars of two to five pieces, has the filler evaluate the orders of the pieces and keeps the
// one with the smallest used length. The result tells whether a bar was changed.
bool TVeltrum::improve_piece_orders(t_linear_solution& solution)
{
    filler.OxRotationAllowed = OxRotationAllowed;
    filler.OyRotationAllowed = OyRotationAllowed;
    filler.OzRotationAllowed = OzRotationAllowed;
    const t_demand_piece_list pieces = demand;
    t_bar_candidate record;
    std::array<t_bar_piece_slot, 5> slots{};
    std::array<t_bar_piece_slot, 5> kept{};
    bool any = false;
    for (t_utilized_bar& bar : solution.bars)
    {
        // The stop is looked at between bars, so a bar is either compared over all its orders or
        // left untouched.
        if (stop_pending())
            break;
        const int32_t n = bar.num_utilized;
        if (n < 2 || n > 5 || static_cast<int32_t>(bar.pieces.size()) < n)
            continue;
        bool known = true;
        for (int32_t k = 0; k < n; k++)
        {
            const int32_t index = bar.pieces[static_cast<std::size_t>(k)].demand_index;
            // The evaluation uses demand_index as a position in the demand list, so a bar with an
            // index outside it is left alone.
            known = known && index >= 0 && index < pieces.count();
        }
        if (!known || joints_match(bar.pieces.data(), n, pieces, tolerance))
            continue;
        // Starting from the bar length means that an order is accepted only if it needs less than
        // the whole bar.
        double best = bar.length;
        bool changed = false;
        set_filler_for_evaluation(bar.length);
        for (int32_t row = 0; row < permutation_factorials[n]; row++)
        {
            const t_permutation_row& permutation = permutation_table()[static_cast<std::size_t>(row)];
            record.order.assign(static_cast<std::size_t>(n) + 1, -1);
            for (int32_t i = 0; i < n; i++)
                record.order[static_cast<std::size_t>(i)] =
                    bar.pieces[static_cast<std::size_t>(permutation[static_cast<std::size_t>(i)])]
                        .demand_index;
            record.first_rotated = 0;
            int32_t placed = 0;
            filler.evaluate_bar(n, pieces.items.data(), record, placed, slots.data());
            if (placed == n && compare_eps(record.used_length, best, tolerance) < 0)
            {
                best = record.used_length;
                // The next row writes slots again, so the best result needs its own copy.
                kept = slots;
                changed = true;
            }
        }
        if (changed)
        {
            std::copy(kept.begin(), kept.begin() + n, bar.pieces.begin());
            any = true;
        }
    }
    return any;
}
