// The filler-based strategies: bars laid one at a time by the single-bar filler,
// its fillings turned into cut bars by the commit callbacks below.

#include "engine1d/veltrum.h"

#include "core/real_helpers.h"

#include <algorithm>

namespace
{
// The filler calls back with untyped pointers. The casts here and in record_of hold because
// run_filler registers the TVeltrum object itself and the address of its record.
TVeltrum& owner_of(void* component)
{
    return *static_cast<TVeltrum*>(component);
}

t_filler_record& record_of(void* record)
{
    return *static_cast<t_filler_record*>(record);
}

// Appends one bar per repetition row of the filling; `stock_position(i)` is the
// position in the stock list of the bar row i is cut from.
template <typename StockPosition>
void commit_rows(TVeltrum& v, t_filler_record& rec, int32_t rows, StockPosition stock_position)
{
    t_linear_solution& s = *rec.solution;
    const t_bar_filler& f = v.filler;
    const int32_t count = f.filling_count();
    const int32_t number = static_cast<int32_t>(s.bars.size());
    for (int32_t i = 0; i < rows; i++)
    {
        const int32_t p = stock_position(i);
        // A position outside the stock list ends the commit, and rows already appended stay.
        if (p < 0 || p >= rec.stock->count())
            return;
        const t_repository_piece& stock = rec.stock->items[static_cast<std::size_t>(p)];
        t_utilized_bar bar;
        bar.length = f.bar_length;
        bar.last_blade_thick = f.last_cut_width;
        bar.num_utilized = count;
        bar.stock_index = stock.index;
        int64_t part_length = 0;
        for (int32_t j = 0; j < count; j++)
        {
            t_bar_piece_slot slot;
            if (!f.get_slot(j, i, slot))
                continue;
            // The slot comes back with a position in the filler's loaded list, which positions
            // turns into one in the demand list: with positions 1, 3, 4 a slot value of 2 means
            // demand item 4. The index of that item is what the solution stores.
            const t_demand_piece& piece = rec.demand->items[static_cast<std::size_t>(
                rec.positions[static_cast<std::size_t>(slot.demand_index)])];
            slot.demand_index = piece.index;
            bar.pieces.push_back(slot);
            part_length += piece.length;
            set_map_entry(s.repository_index_where_a_demand_piece_is_placed, piece.index, stock.index);
        }
        // Slots that get_slot refuses were passed over, so the count is corrected to the pieces
        // really kept.
        bar.num_utilized = static_cast<int32_t>(bar.pieces.size());
        bar.utilized_part_length = static_cast<int32_t>(part_length);
        bar.waste = f.filling_waste();
        bar.cost = f.bar_cost;
        bar.utility = f.filling_utility();
        bar.waste_without_blade = f.filling_waste_without_blade;
        bar.number = number;
        s.bars.push_back(std::move(bar));
        // The local bar has been moved from by now, so the totals must be taken from the list
        // element.
        s.count_bar(s.bars.back());
        set_map_entry(s.utilized_stocks, stock.index, static_cast<int32_t>(s.bars.size()) - 1);
    }
}

void commit_one_bar(void* component, void* record)
{
    TVeltrum& v = owner_of(component);
    t_filler_record& rec = record_of(record);
    if (v.filler.filling_count() <= 0)
        return;
    // At most one row is laid even when the filling could be repeated, because the record names a
    // single stock position.
    commit_rows(v, rec, std::min<int32_t>(1, v.filler.repetition_count()),
                [&rec](int32_t) { return rec.stock_position; });
}

// The totals are summed anew from the bars, so whatever these two fields held before is replaced.
void finish_filler_totals(t_linear_solution& s)
{
    int64_t stock_length = 0;
    double without_blade = 0;
    for (const t_utilized_bar& b : s.bars)
    {
        stock_length += b.length;
        without_blade += b.waste_without_blade;
    }
    s.utilized_stock_length = static_cast<int32_t>(stock_length);
    s.waste_fara_lama = without_blade;
}

int32_t bar_count(const t_linear_solution& s)
{
    return static_cast<int32_t>(s.bars.size());
}
} // namespace

void filler_progress_rounds(void* component, void*)
{
    TVeltrum& v = owner_of(component);
    // With RoundLimit 3 the third round in a row without improvement stops the filler, while an
    // improvement sets the count back to 0.
    v.no_improvement_rounds = v.filler.improved() ? 0 : v.no_improvement_rounds + 1;
    // At least one round without improvement, so a round limit of 0 ends the
    // search instead of letting it run for ever.
    if (v.no_improvement_rounds >= std::max(v.RoundLimit, 1) || v.stop_pending())
    {
        v.filler.stop();
        v.no_improvement_rounds = 0;
    }
}

void filler_progress_forward(void* component, void* record)
{
    filler_progress_rounds(component, record);
}

// Ends the filler at its first progress call, whether or not that round improved anything.
void filler_stop_at_once(void* component, void*)
{
    owner_of(component).filler.stop();
}

void commit_repeated_bars(void* component, void* record)
{
    TVeltrum& v = owner_of(component);
    t_filler_record& rec = record_of(record);
    // Bars are taken from the stock in list order, so base, the number of bars laid before the
    // run, is also the next free position. With 10 in stock, 8 laid and a filling repeated 4
    // times, only positions 8 and 9 are cut.
    const int32_t free_bars = rec.stock->count() - bar_count(*rec.solution);
    const int32_t rows = std::min(v.filler.repetition_count(), free_bars);
    commit_rows(v, rec, rows, [&rec](int32_t i) { return rec.base + i; });
}

// Adds the waste of just the bars appended by this call. The sum runs on from one filler run to
// the next, so the caller must zero filler_waste first.
void commit_repeated_bars_summing(void* component, void* record)
{
    TVeltrum& v = owner_of(component);
    t_filler_record& rec = record_of(record);
    const int32_t before = bar_count(*rec.solution);
    commit_repeated_bars(component, record);
    auto it = rec.solution->bars.begin();
    std::advance(it, before);
    for (; it != rec.solution->bars.end(); ++it)
        v.filler_waste += it->waste;
}

// A commit callback that adds no bar. It leaves the figures of the filling in the TVeltrum fields,
// where fill_bar_by_bar compares them.
void record_bar_evaluation(void* component, void*)
{
    TVeltrum& v = owner_of(component);
    v.filler_piece_count = v.filler.filling_count();
    v.filler_waste = v.filler.filling_waste();
    v.filler_cost = v.filler.bar_cost;
    v.filler_utility = v.filler.filling_utility();
}

void commit_chosen_bar(void* component, void* record)
{
    commit_one_bar(component, record);
}

void commit_current_bar(void* component, void* record)
{
    commit_one_bar(component, record);
}

// Loads the unplaced pieces that fit the length and runs the filler on them. The result is false
// only when no piece is left to place. When pieces are left but none fits, it is true with fits
// false, and the filler runs only if run_when_none_fits is set.
bool TVeltrum::run_filler(t_filler_record& record, int32_t length, double cost, t_filler_callback progress,
                          t_filler_callback commit, bool run_when_none_fits, bool& fits)
{
    filler.set_callbacks(this, progress, commit, &record);
    filler.bar_length = length;
    filler.bar_cost = cost;
    filler.MaxPiecesPerBar = MaxPiecesPerBar;
    filler.Width = Width;
    filler.BladeWidth = BladeWidth;
    filler.SpaceBetweenCuts = SpaceBetweenCuts;
    filler.OxRotationAllowed = OxRotationAllowed;
    filler.OyRotationAllowed = OyRotationAllowed;
    filler.OzRotationAllowed = OzRotationAllowed;
    filler.seed = static_cast<uint32_t>(RandomSeed);
    filler.MaxGarbageWaste = MaxGarbageWaste;
    filler.MinReusedWaste = MinReusedWaste;
    record.base = bar_count(*record.solution);
    const std::vector<int32_t>& placed = record.solution->repository_index_where_a_demand_piece_is_placed;
    // A piece whose index is negative or beyond the map has no entry there and counts as unplaced.
    const auto unplaced = [&placed](const t_demand_piece& p)
    { return p.index < 0 || static_cast<std::size_t>(p.index) >= placed.size() || placed[p.index] == -1; };
    int32_t unplaced_count = 0;
    record.positions.clear();
    for (std::size_t i = 0; i < record.demand->items.size(); i++)
    {
        const t_demand_piece& p = record.demand->items[i];
        if (!unplaced(p))
            continue;
        unplaced_count++;
        if (p.length <= length)
            record.positions.push_back(static_cast<int32_t>(i));
    }
    fits = !record.positions.empty();
    if (unplaced_count == 0)
        return false;
    if (!fits && !run_when_none_fits)
        return true;
    filler.set_demand_count(static_cast<int32_t>(record.positions.size()));
    // The loaded list and positions must keep the same order, since commit_rows uses positions to
    // translate the filler's slots.
    for (std::size_t k = 0; k < record.positions.size(); k++)
        filler.loaded.items[k] = record.demand->items[static_cast<std::size_t>(record.positions[k])];
    no_improvement_rounds = 0;
    filler.run();
    return true;
}

namespace
{
// The loop of the two single-length strategies.
void fill_one_length(TVeltrum& v, t_linear_solution& candidate, const t_repository_piece_list& r,
                     const t_demand_piece_list& d, t_filler_callback progress, t_filler_callback commit,
                     bool clears_on_stop)
{
    // This total is not set by finish_filler_totals, so it has to start from zero here.
    candidate.utilized_part_length = 0;
    t_filler_record record;
    record.solution = &candidate;
    record.demand = &d;
    record.stock = &r;
    while (bar_count(candidate) < r.count())
    {
        v.on_bar_progress();
        if (v.stop_pending())
        {
            if (clears_on_stop)
                v.candidate_valid = 0;
            break;
        }
        const int32_t before = bar_count(candidate);
        bool fits = false;
        // Stock item 0 stands for the whole list, so the bars must share its length and cost. The
        // loop condition ensures that it exists.
        if (!v.run_filler(record, r.items[0].length, r.items[0].cost, progress, commit, false, fits) || !fits)
            break;
        // Without a new bar the next run would start from the same pieces, and once the last bar
        // took every piece that fits, nothing is left to lay.
        if (bar_count(candidate) == before ||
            candidate.bars.back().num_utilized == static_cast<int32_t>(record.positions.size()))
            break;
    }
    finish_filler_totals(candidate);
}
} // namespace

void TVeltrum::fill_single_length(t_linear_solution& candidate, const t_repository_piece_list& r,
                                  const t_demand_piece_list& d)
{
    fill_one_length(*this, candidate, r, d, filler_progress_rounds, commit_repeated_bars, false);
}

void TVeltrum::fill_single_length_once(t_linear_solution& candidate, const t_repository_piece_list& r,
                                       const t_demand_piece_list& d)
{
    filler_waste = 0;
    filler_cost = 0;
    fill_one_length(*this, candidate, r, d, filler_stop_at_once, commit_repeated_bars_summing, true);
}

// Each round evaluates the unused bars, then runs the filler again on the one with the least
// waste, this time to add it. With wastes 40 and 25 for bars of 600 and 1000, the bar of 1000 is
// laid, and the next round evaluates the rest with the pieces left.
void TVeltrum::fill_bar_by_bar(t_linear_solution& candidate, const t_demand_piece_list& d,
                               const t_repository_piece_list& r, int32_t budget)
{
    std::vector<int32_t> used(static_cast<std::size_t>(r.count()), -1);
    candidate.utilized_part_length = 0;
    t_filler_record record;
    record.solution = &candidate;
    record.demand = &d;
    record.stock = &r;
    bool pieces_left = true;
    while (pieces_left && bar_count(candidate) < r.count() && !stop_pending())
    {
        int32_t best = -1;
        double best_waste = 9.223372036854776e18;
        int32_t last_evaluated = -1;
        for (int32_t i = 0; i < r.count(); i++)
        {
            const t_repository_piece& bar = r.items[static_cast<std::size_t>(i)];
            // The length is compared with the bar evaluated last, not with the neighbour, so used
            // bars in between do not matter. Equal lengths must lie together in the list for the
            // repeats to be skipped.
            if (used[static_cast<std::size_t>(i)] != -1 ||
                (last_evaluated >= 0 &&
                 r.items[static_cast<std::size_t>(last_evaluated)].length == bar.length))
                continue;
            if (stop_pending())
                break;
            filler.set_budget(budget);
            // Cleared so that a run that commits nothing is not judged by the piece count and
            // waste of the bar before.
            filler_piece_count = 0;
            bool fits = false;
            if (!run_filler(record, bar.length, bar.cost, filler_progress_forward, record_bar_evaluation,
                            true, fits))
            {
                pieces_left = false;
                break;
            }
            if (compare_eps(filler_waste, best_waste, tolerance) < 0 && filler_piece_count > 0)
            {
                best = i;
                best_waste = filler_waste;
            }
            last_evaluated = i;
        }
        if (best < 0 || stop_pending() || !pieces_left)
            break;
        const t_repository_piece& chosen = r.items[static_cast<std::size_t>(best)];
        // The commit reads this position from the record while the filler runs, so it must be set
        // before run_filler.
        record.stock_position = best;
        const int32_t before = bar_count(candidate);
        filler.set_budget(budget);
        bool fits = false;
        run_filler(record, chosen.length, chosen.cost, filler_progress_forward, commit_chosen_bar, true,
                   fits);
        // If nothing was added, the chosen bar would stay unused and the next round could pick it
        // again without end.
        if (bar_count(candidate) == before)
            break;
        used[static_cast<std::size_t>(best)] = bar_count(candidate) - 1;
    }
    finish_filler_totals(candidate);
}

void TVeltrum::fill_bars_in_order(t_linear_solution& candidate, const t_demand_piece_list& d,
                                  const t_repository_piece_list& r)
{
    candidate.utilized_part_length = 0;
    t_filler_record record;
    record.solution = &candidate;
    record.demand = &d;
    record.stock = &r;
    for (int32_t i = 0; i < r.count(); i++)
    {
        on_bar_progress();
        if (stop_pending())
        {
            // A stop clears candidate_valid, yet the totals are still completed for the bars laid
            // so far.
            candidate_valid = 0;
            break;
        }
        record.stock_position = i;
        const t_repository_piece& bar = r.items[static_cast<std::size_t>(i)];
        bool fits = false;
        // A bar too short for the remaining pieces is passed over, because run_filler then returns
        // true without a run and a later bar may be longer. The loop ends here only when no piece
        // is left.
        if (!run_filler(record, bar.length, bar.cost, filler_progress_forward, commit_current_bar, false,
                        fits))
            break;
    }
    finish_filler_totals(candidate);
}
