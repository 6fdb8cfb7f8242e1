// Sweeps over square-cut pieces with plain length arithmetic: first fit and a
// best fit that looks only at the bars opened so far plus one.

#include "engine1d/veltrum.h"

namespace
{
// One bar per stock bar, in list order, each wholly remaining.
std::vector<t_utilized_bar*> open_bars(t_linear_solution& s, const t_repository_piece_list& r)
{
    // The pointers stay valid while s.bars grows because std::list does not move its elements.
    // Waste, cost and num_wastes start as if all stock were cut and nothing placed; place and
    // close_bars then bring them down, so the solution must come in cleared.
    std::vector<t_utilized_bar*> open;
    for (int32_t p = 0; p < r.count(); p++)
    {
        const t_repository_piece& stock = r.items[static_cast<std::size_t>(p)];
        t_utilized_bar bar;
        bar.length = stock.length;
        bar.waste = stock.length;
        bar.cost = stock.cost;
        bar.stock_index = stock.index;
        bar.number = p;
        s.bars.push_back(std::move(bar));
        open.push_back(&s.bars.back());
        s.waste += stock.length;
        s.cost += stock.cost;
        s.num_wastes++;
    }
    return open;
}

// The kerf is not tested here: a piece that leaves less than one blade width, or nothing at all,
// is still accepted, and place deals with the shortfall.
bool takes(const t_utilized_bar& bar, const t_demand_piece& piece, int32_t piece_limit)
{
    return bar.waste >= piece.length && (piece_limit == 0 || bar.num_utilized < piece_limit);
}

void place(t_linear_solution& s, t_utilized_bar& bar, const t_demand_piece& piece, int32_t blade)
{
    const double with_blade = static_cast<double>(piece.length) + blade;
    // With 100 left and a blade of 3, a piece of 40 takes 43 and leaves 57. A piece of 98 would
    // need 101, so the other branch uses up all 100 and records the remaining 2 as the last kerf.
    if (bar.waste >= with_blade)
    {
        bar.waste -= with_blade;
        s.waste -= with_blade;
        bar.last_blade_thick = blade;
        // The exact test works because stock, piece and blade are whole numbers, so a used-up bar
        // reaches exactly 0.
        if (bar.waste == 0)
            s.num_wastes--;
    }
    else
    {
        s.waste -= bar.waste;
        bar.last_blade_thick = bar.waste - piece.length;
        bar.waste = 0;
        s.num_wastes--;
    }
    bar.utilized_part_length += piece.length;
    bar.utility += piece.utility;
    s.utility += piece.utility;
    set_map_entry(s.repository_index_where_a_demand_piece_is_placed, piece.index, bar.stock_index);
    t_bar_piece_slot slot;
    slot.demand_index = piece.index;
    bar.pieces.push_back(slot);
    bar.num_utilized++;
}

// Drops the bars without pieces and sums what is left.
void close_bars(t_linear_solution& s)
{
    s.utilized_stocks.assign(static_cast<std::size_t>(std::max(s.allocated_num_stock, 0)), -1);
    int64_t part_length = 0;
    int64_t stock_length = 0;
    int32_t position = 0;
    for (auto it = s.bars.begin(); it != s.bars.end();)
    {
        if (it->num_utilized == 0)
        {
            // Takes back what open_bars added for this bar; its waste is still the full length.
            // Erasing also ends the life of the pointer held in `open`, so the sweeps call this
            // function last.
            s.waste -= it->waste;
            s.cost -= it->cost;
            s.num_wastes--;
            it = s.bars.erase(it);
            continue;
        }
        // Counts surviving bars only, so the value is the final position in the list: if the first
        // and third bars stay, they get 0 and 1.
        set_map_entry(s.utilized_stocks, it->stock_index, position++);
        part_length += it->utilized_part_length;
        stock_length += it->length;
        ++it;
    }
    s.utilized_part_length = static_cast<int32_t>(part_length);
    s.utilized_stock_length = static_cast<int32_t>(stock_length);
    s.waste_fara_lama = static_cast<double>(stock_length - part_length);
}
} // namespace

void t_linear_solution::fill_first_fit(const t_demand_piece_list& d, const t_repository_piece_list& r,
                                       int32_t piece_limit, int32_t blade_width)
{
    const std::vector<t_utilized_bar*> open = open_bars(*this, r);
    for (const t_demand_piece& piece : d.items)
        for (t_utilized_bar* bar : open)
            if (takes(*bar, piece, piece_limit))
            {
                place(*this, *bar, piece, blade_width);
                break;
            }
    close_bars(*this);
}

void TVeltrum::fill_best_fit_window(t_linear_solution& candidate, const t_demand_piece_list& d,
                                    const t_repository_piece_list& r) const
{
    const std::vector<t_utilized_bar*> open = open_bars(candidate, r);
    const int32_t bars = static_cast<int32_t>(open.size());
    int32_t hi = -1;
    for (const t_demand_piece& piece : d.items)
    {
        // `hi` is the highest bar opened so far. With hi 2 and ten bars the window is 4: positions
        // 0 to 2 and one fresh bar at 3. Before the first placement all bars are open to search.
        const int32_t window = hi == -1 || hi + 1 >= bars ? bars : hi + 2;
        // Starts above every possible gap provided the last stock record is the longest. The
        // strict comparison below gives ties to the earlier bar.
        double best_gap = r.count() > 0 ? static_cast<double>(r.items.back().length) + 1 : 0;
        int32_t taken = -1;
        for (int32_t p = 0; p < window; p++)
        {
            const t_utilized_bar& bar = *open[static_cast<std::size_t>(p)];
            if (!takes(bar, piece, MaxPiecesPerBar) || !(bar.waste - piece.length < best_gap))
                continue;
            taken = p;
            best_gap = bar.waste - piece.length;
            // The first piece takes the first bar that holds it. Shorter bars it skipped stay
            // inside later windows.
            if (hi == -1)
                break;
        }
        if (taken < 0)
            continue;
        hi = std::max(hi, taken);
        place(candidate, *open[static_cast<std::size_t>(taken)], piece, BladeWidth);
    }
    close_bars(candidate);
}

void TVeltrum::fill_first_fit_rebuilt(t_linear_solution& candidate, const t_demand_piece_list& d,
                                      const t_repository_piece_list& r) const
{
    candidate.fill_first_fit(d, r, MaxPiecesPerBar, BladeWidth);
    std::vector<int32_t>& placed = candidate.repository_index_where_a_demand_piece_is_placed;
    // The map is built again from the pieces on the remaining bars, so it must first be back to
    // all -1.
    placed.assign(static_cast<std::size_t>(std::max(candidate.allocated_num_parts, 0)), -1);
    int64_t stock_length = 0;
    for (const t_utilized_bar& bar : candidate.bars)
    {
        stock_length += bar.length;
        for (const t_bar_piece_slot& slot : bar.pieces)
            set_map_entry(placed, slot.demand_index, bar.stock_index);
    }
    candidate.utilized_stock_length = static_cast<int32_t>(stock_length);
}
