/*
 * Fills one bar from the loaded demand and finds how often the same filling can be repeated with
 * the pieces left. A run narrows the demand to candidates, then uses an evolutionary search when
 * any loaded piece is mitred, an exact table of reachable lengths when all are square and the bar
 * is short enough, and a greedy pass otherwise. The three report through chosen slots, piece marks
 * and the filling totals. The commit callback is the place to read or drop the repetitions, since
 * the run clears them when it returns.
 */
#include "engine1d/bar_filler.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
// Draws as the filler's searches use them: a value in 0 to 2147483647.
int32_t draw(std::mt19937& random)
{
    return static_cast<int32_t>(random() & 0x7fffffffu);
}

// m must be at least 1 whenever swaps is positive, because the draws are taken modulo m. Both
// draws may hit the same position, which leaves the order as it was.
void swap_positions(std::vector<int32_t>& order, int32_t m, int32_t swaps, std::mt19937& random)
{
    for (int32_t s = 0; s < swaps; s++)
    {
        const int32_t a = draw(random) % m;
        const int32_t b = draw(random) % m;
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
}

// Ends are compared in order, so 45/90 and 90/45 are different shapes. They have to be, because a
// repeated row copies the turns of the first row unchanged.
bool same_piece_shape(const t_demand_piece& a, const t_demand_piece& b, double tolerance)
{
    return a.length == b.length && equal_eps(a.angle_1, b.angle_1, tolerance) &&
           equal_eps(a.angle_2, b.angle_2, tolerance);
}
} // namespace

// Ignored while a run is going on. Every record is replaced by a default one, so the pieces must
// be set again afterwards; a negative count acts as 0.
void t_bar_filler::set_demand_count(int32_t n)
{
    if (!idle)
        return;
    loaded.items.assign(static_cast<std::size_t>(std::max(n, 0)), t_demand_piece());
    if (n < 1)
        best_slots.clear();
}

// Progress is called before each round of the evolutionary search only; commit is called once at
// the end of every run, even when no piece was placed.
void t_bar_filler::set_callbacks(void* user_data, t_filler_callback progress, t_filler_callback commit,
                                 void* record)
{
    callback_user_data = user_data;
    on_progress = progress;
    on_commit = commit;
    callback_record = record;
}

// Reads the j-th piece of the i-th repetition. Since run clears the rows after the commit
// callback, it finds something only from within that callback; otherwise it returns false and
// leaves slot alone.
bool t_bar_filler::get_slot(int32_t j, int32_t i, t_bar_piece_slot& slot) const
{
    if (!idle || loaded.items.empty() || j < 0 || j >= filling_piece_count || i < 0 ||
        i >= repetition_count())
        return false;
    const std::vector<t_bar_piece_slot>& row = repetitions[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(j) >= row.size())
        return false;
    slot = row[static_cast<std::size_t>(j)];
    return true;
}

// Keeps no more copies of equal neighbouring pieces than one bar could hold. With a bar of 1000
// and five square pieces of 300, the sums 300, 600 and 900 pass and the last two copies are left
// out. Equal pieces should stand next to each other, since the sum starts anew at each change.
std::vector<int32_t> t_bar_filler::select_candidates() const
{
    std::vector<int32_t> chosen;
    double sum = 0;
    for (std::size_t i = 0; i < loaded.items.size(); i++)
    {
        const t_demand_piece& p = loaded.items[i];
        const double net = p.length - p.mitre_overhang(Width, tolerance);
        if (i == 0 || !p.equals(loaded.items[i - 1]))
            sum = net;
        else
            sum += net;
        // Alone on the bar a piece takes its whole length; the overhangs only
        // shorten a run of pieces whose ends nest.
        if (sum <= bar_length && p.length <= bar_length)
            chosen.push_back(static_cast<int32_t>(i));
    }
    return chosen;
}

bool all_square_records(const std::vector<t_demand_piece>& pieces, double tolerance)
{
    return std::all_of(pieces.begin(), pieces.end(),
                       [tolerance](const t_demand_piece& p) {
                           return equal_eps(p.angle_1, 90, tolerance) && equal_eps(p.angle_2, 90, tolerance);
                       });
}

int32_t filling_budget_for(int64_t pieces, int64_t length_runs)
{
    // Counts below 1 are raised to 1, which avoids a division by zero and keeps the result within
    // 1000000000. For 200 pieces and 5 length runs it is 1000000.
    const int64_t divisor = std::max<int64_t>(1, pieces) * std::max<int64_t>(1, length_runs);
    return static_cast<int32_t>(1000000000 / divisor);
}

void fill_identity(std::vector<int32_t>& order)
{
    for (std::size_t i = 0; i < order.size(); i++)
        order[i] = static_cast<int32_t>(i);
}

void sort_loaded_by_length(t_demand_piece* a, int first, int last)
{
    sort_demand_by_length(a, first, last);
}

bool t_bar_filler::all_square() const
{
    return all_square_records(loaded.items, tolerance);
}

bool t_bar_filler::get_demand_piece(int32_t i, int32_t& length, double& angle_1, double& angle_2) const
{
    if (i < 0 || i >= loaded.count())
        return false;
    const t_demand_piece& p = loaded.items[static_cast<std::size_t>(i)];
    length = p.length;
    angle_1 = p.angle_1;
    angle_2 = p.angle_2;
    return true;
}

// The meaning of a mark depends on the moment: during commit it is the number of the row that took
// the piece, or -1 for a free one. An index out of range also gives -1.
int32_t t_bar_filler::get_demand_mark(int32_t i) const
{
    return i >= 0 && i < loaded.count() ? loaded.items[static_cast<std::size_t>(i)].mark : -1;
}

void t_bar_filler::set_demand_piece(int32_t i, int32_t length, double angle_1, double angle_2)
{
    // An angle outside 0 to 180 rejects the whole change, so a record is not left half updated.
    // The length is not checked here; the exact fill skips pieces without a positive one.
    const auto inside = [](double a) { return a >= 0 && a <= 180; };
    if (i < 0 || i >= loaded.count() || !inside(angle_1) || !inside(angle_2))
        return;
    t_demand_piece& p = loaded.items[static_cast<std::size_t>(i)];
    p.length = length;
    p.angle_1 = angle_1;
    p.angle_2 = angle_2;
}

// Removes the pieces of the first k rows from the demand and renumbers the marks of the rest: with
// k = 2, marks 0 and 1 go, 2 becomes 0, and -1 stays. Nothing happens if there are fewer than k
// rows.
void t_bar_filler::drop_repetitions(int32_t k)
{
    if (!idle || loaded.items.empty() || k <= 0 || repetition_count() < k)
        return;
    std::vector<t_demand_piece> kept;
    for (t_demand_piece& p : loaded.items)
    {
        if (p.mark >= 0 && p.mark < k)
            continue;
        if (p.mark >= k)
            p.mark -= k;
        kept.push_back(p);
    }
    loaded.items = std::move(kept);
    repetitions.erase(repetitions.begin(), repetitions.begin() + k);
}

void t_bar_filler::run()
{
    for (t_demand_piece& p : loaded.items)
        p.mark = 0;
    repetitions.clear();
    filling_piece_count = 0;
    filling_utility_value = 0;
    filling_waste_value = 0;
    idle = 0;
    // One slot per loaded piece is enough, because a filling uses each candidate at most once.
    best_slots.assign(loaded.items.size(), t_bar_piece_slot());
    // Maps a candidate's position to its place in the loaded demand. The fills work on copies and
    // number their slots by candidate, so the results are translated back through this map below.
    const std::vector<int32_t> map = select_candidates();
    std::vector<t_demand_piece> candidates;
    for (int32_t i : map)
        candidates.push_back(loaded.items[static_cast<std::size_t>(i)]);
    std::vector<t_bar_piece_slot> chosen;
    if (candidates.empty())
    {
        filling_waste_without_blade = bar_length;
        filling_waste_value = std::max(0, bar_length - BladeWidth);
    }
    else if (!all_square())
        fill_evolutionary(candidates, chosen);
    else if (filling_budget < bar_length || bar_length > exact_table_cap)
        fill_greedy(candidates, chosen);
    else if (!fill_exact(candidates, chosen) ||
             (MaxPiecesPerBar > 0 && MaxPiecesPerBar < static_cast<int32_t>(chosen.size())))
    {
        // Reached when the table could not be allocated or its filling has too many pieces. The
        // exact fill may already have marked pieces and added utility, and the greedy pass skips
        // marked pieces, so its traces are wiped first.
        for (t_demand_piece& c : candidates)
            c.mark = 0;
        chosen.clear();
        filling_utility_value = 0;
        fill_greedy(candidates, chosen);
    }
    for (t_demand_piece& p : loaded.items)
        p.mark = 0;
    filling_piece_count = static_cast<int32_t>(chosen.size());
    for (std::size_t k = 0; k < chosen.size(); k++)
    {
        const int32_t loaded_index = map[static_cast<std::size_t>(chosen[k].demand_index)];
        loaded.items[static_cast<std::size_t>(loaded_index)].mark = 1;
        best_slots[k] = chosen[k];
        best_slots[k].demand_index = loaded_index;
    }
    // Must come before the commit callback: get_slot and drop_repetitions refuse to work while
    // idle is 0.
    idle = 1;
    find_repetitions();
    if (on_commit != nullptr)
        on_commit(callback_user_data, callback_record);
    best_slots.clear();
    repetitions.clear();
}

// Takes each candidate that still fits, in the order given, so the result depends on how the
// demand is sorted. consumed includes the cut after every piece.
void t_bar_filler::fill_greedy(std::vector<t_demand_piece>& candidates, std::vector<t_bar_piece_slot>& chosen)
{
    const int64_t length = bar_length;
    int64_t consumed = 0;
    int64_t last_cut = 0;
    int64_t taken_length = 0;
    for (std::size_t i = 0; i < candidates.size(); i++)
    {
        if (MaxPiecesPerBar > 0 && static_cast<int32_t>(chosen.size()) >= MaxPiecesPerBar)
            break;
        t_demand_piece& c = candidates[i];
        if (c.mark != 0 && c.mark != -1)
            continue;
        const int64_t l = c.length;
        if (consumed + l > length)
            continue;
        // The cut after a piece is cut short at the end of the bar. With a bar of 1000, a blade of
        // 4 and 604 consumed, a piece of 394 ends at 998, so its cut takes 2 and the bar is full.
        last_cut = consumed + l == length ? 0 : std::min<int64_t>(BladeWidth, length - consumed - l);
        consumed += l + last_cut;
        taken_length += l;
        c.mark = 1;
        t_bar_piece_slot s;
        s.demand_index = static_cast<int32_t>(i);
        chosen.push_back(s);
        filling_utility_value += c.utility;
        if (consumed == length)
            break;
    }
    int64_t rest = length - consumed;
    // A rest too large to discard and too small to reuse is enlarged by giving the last piece
    // back. With limits of 50 and 300, a rest of 200 after a piece of 400 and its cut of 4 becomes
    // 604.
    if (!chosen.empty() && MaxGarbageWaste < rest && rest < MinReusedWaste)
    {
        t_demand_piece& back = candidates[static_cast<std::size_t>(chosen.back().demand_index)];
        back.mark = 0;
        consumed -= back.length + last_cut;
        taken_length -= back.length;
        filling_utility_value -= back.utility;
        chosen.pop_back();
        // The piece before was followed by another one, so its own cut had the full blade width.
        last_cut = BladeWidth;
        rest = length - consumed;
    }
    last_cut_width = static_cast<int32_t>(last_cut);
    filling_waste_value = static_cast<double>(rest);
    filling_waste_without_blade = static_cast<double>(length - taken_length);
}

// Builds every end position the pieces can reach, then walks down from the highest to the first
// with an acceptable rest. False means only that memory ran out; an empty filling still returns
// true.
bool t_bar_filler::fill_exact(std::vector<t_demand_piece>& candidates, std::vector<t_bar_piece_slot>& chosen)
{
    const int32_t length = bar_length;
    try
    {
        // For an unchanged bar length only the cells touched last time are reset, which spares
        // clearing the whole table on each run.
        if (table_length == length)
        {
            for (int32_t f : reached)
            {
                reachable[static_cast<std::size_t>(f)] = 0;
                predecessor[static_cast<std::size_t>(f)] = -1;
            }
        }
        else
        {
            // Stays -1 until both tables have their new size, so a failed allocation cannot leave
            // a length that does not match them.
            table_length = -1;
            reachable.assign(static_cast<std::size_t>(length) + 1, 0);
            predecessor.assign(static_cast<std::size_t>(length) + 1, -1);
            table_length = length;
        }
        reached.clear();
        reached.push_back(0);
    }
    catch (const std::bad_alloc&)
    {
        reachable = {};
        predecessor = {};
        reached = {};
        table_length = -1;
        return false;
    }
    reachable[0] = 1;
    int32_t highest = 0;
    for (std::size_t i = 0; i < candidates.size() && !reachable[static_cast<std::size_t>(length)]; i++)
    {
        const int64_t l = candidates[i].length;
        // A piece without length would let the walk back below stand still.
        if (l <= 0)
            continue;
        // Goes down from the size reached before this piece, so the ends it adds are not extended
        // by the same piece and each piece is used at most once.
        for (std::size_t r = reached.size(); r-- > 0;)
        {
            const int64_t f = reached[r];
            // A blade width lies between pieces but not before the first: pieces of 300 and 400
            // with a blade of 4 reach 300, 400 and 704.
            const int64_t next = f == 0 ? l : f + BladeWidth + l;
            // An end keeps its first predecessor. Following predecessors therefore leads to ever
            // lower candidate indices, so the walk back cannot meet a piece twice.
            if (next <= 0 || next > length || predecessor[static_cast<std::size_t>(next)] != -1)
                continue;
            reachable[static_cast<std::size_t>(next)] = 1;
            predecessor[static_cast<std::size_t>(next)] = static_cast<int32_t>(i);
            reached.push_back(static_cast<int32_t>(next));
            highest = std::max(highest, static_cast<int32_t>(next));
        }
    }
    const bool no_limits = MaxGarbageWaste == 0 && MinReusedWaste == 0;
    for (int64_t k = highest; k >= 1; k--)
    {
        if (!reachable[static_cast<std::size_t>(k)])
            continue;
        const int64_t rest = length - k - BladeWidth;
        if (!no_limits && rest > MaxGarbageWaste && rest < MinReusedWaste)
            continue;
        int64_t taken_length = 0;
        // Undoes the steps from the end: 704 minus 400 and a blade of 4 gives 300, and then 300
        // minus 304 falls below 1 and stops. The slots are thus listed from the last piece to the
        // first.
        for (int64_t at = k; at >= 1;)
        {
            const int32_t i = predecessor[static_cast<std::size_t>(at)];
            t_demand_piece& c = candidates[static_cast<std::size_t>(i)];
            c.mark = 1;
            t_bar_piece_slot s;
            s.demand_index = i;
            chosen.push_back(s);
            filling_utility_value += c.utility;
            taken_length += c.length;
            at -= BladeWidth + c.length;
        }
        filling_waste_without_blade = static_cast<double>(length - taken_length);
        filling_waste_value = static_cast<double>(std::max<int64_t>(rest, 0));
        // A negative rest means the blade runs off the bar, so only the strip behind the last
        // piece is cut away: 2 for a bar of 1000 filled to 998 with a blade of 4.
        last_cut_width = static_cast<int32_t>(rest < 0 ? length - k : BladeWidth);
        return true;
    }
    // No end left an acceptable rest, so the bar stays empty and the whole length counts as waste.
    filling_waste_without_blade = length;
    const int64_t rest = static_cast<int64_t>(length) - BladeWidth;
    filling_waste_value = static_cast<double>(std::max<int64_t>(rest, 0));
    last_cut_width = rest < 0 ? length : BladeWidth;
    return true;
}

// Copies only the order and the first turn, as evaluate_bar works out the lengths. 25 pieces get 3
// swaps, and the first turn flips in about one case in ten.
void t_bar_filler::mutate(const t_bar_candidate& individual, t_bar_candidate& mutant,
                          std::mt19937& random) const
{
    mutant.order = individual.order;
    mutant.first_rotated = individual.first_rotated;
    const int32_t m = static_cast<int32_t>(mutant.order.size());
    swap_positions(mutant.order, m, m / 10 + 1, random);
    if (draw(random) / 2147483647.0 <= 0.1)
        mutant.first_rotated = mutant.first_rotated ? 0 : 1;
}

// Improves eight orders side by side, each replaced only by a better mutant of its own. The
// generator is seeded afresh, so equal input gives the same sequence of orders. candidates must
// not be empty.
void t_bar_filler::fill_evolutionary(std::vector<t_demand_piece>& candidates,
                                     std::vector<t_bar_piece_slot>& chosen)
{
    std::mt19937 random(seed);
    const int32_t m = static_cast<int32_t>(candidates.size());
    std::vector<int32_t> identity(static_cast<std::size_t>(m));
    fill_identity(identity);
    population.assign(8, t_bar_candidate());
    std::vector<t_bar_piece_slot> slots(static_cast<std::size_t>(m));
    t_bar_candidate best;
    // Records the slots and waste together with the best candidate, because slots is shared
    // scratch space that the next evaluation overwrites. always lets the very first order in
    // before there is a best to compare with.
    const auto evaluate_and_keep = [&](t_bar_candidate& c, bool always)
    {
        int32_t placed = 0;
        evaluate_bar(m, candidates.data(), c, placed, slots.data());
        if (!always && !c.is_better(best, tolerance))
            return false;
        best = c;
        const t_demand_piece* last = placed > 0
                                         ? &candidates[static_cast<std::size_t>(
                                               slots[static_cast<std::size_t>(placed) - 1].demand_index)]
                                         : nullptr;
        filling_waste_value = bar_remainder(angled_end_cut, bar_length, BladeWidth, c, slots.data(), placed,
                                            last, filling_waste_without_blade);
        chosen.assign(slots.begin(), slots.begin() + placed);
        return true;
    };
    for (std::size_t k = 0; k < population.size(); k++)
    {
        // The first order stays as loaded, so the result starts from the demand's own sorting; the
        // others are shuffled.
        population[k].order = identity;
        if (k > 0)
            swap_positions(population[k].order, m, m / 2, random);
        evaluate_and_keep(population[k], k == 0);
    }
    improved_flag = 1;
    t_bar_candidate mutant;
    for (;;)
    {
        // Without a progress callback nobody could end the search: one round
        // without improvement ends it.
        if (on_progress != nullptr)
            on_progress(callback_user_data, callback_record);
        else if (!improved_flag)
            break;
        // The progress callback ends the search by making idle nonzero, so this test comes after
        // it and before another round.
        if (idle)
            break;
        improved_flag = 0;
        for (t_bar_candidate& individual : population)
        {
            mutate(individual, mutant, random);
            int32_t placed = 0;
            evaluate_bar(m, candidates.data(), mutant, placed, slots.data());
            if (!mutant.is_better(individual, tolerance))
                continue;
            individual = mutant;
            // Only a new overall best counts as an improvement; an individual that merely beats
            // its former self does not keep the search going.
            if (evaluate_and_keep(individual, false))
                improved_flag = 1;
        }
    }
    population.clear();
    last_cut_width = BladeWidth;
    // Marks and utility are settled only now, as the best filling could change until the search
    // ended.
    for (const t_bar_piece_slot& s : chosen)
    {
        candidates[static_cast<std::size_t>(s.demand_index)].mark = 1;
        filling_utility_value += candidates[static_cast<std::size_t>(s.demand_index)].utility;
    }
}

// Repeats the first row with free pieces of the same shapes until a row cannot be completed. If
// the row needs two pieces of 300 and seven are loaded, there are three rows and one piece stays
// free.
void t_bar_filler::find_repetitions()
{
    repetitions.clear();
    if (filling_piece_count == 0)
        return;
    // Turns the run's marks into row numbers: a used piece goes from 1 to 0, the first row, and an
    // unused one from 0 to -1, which means free.
    for (t_demand_piece& p : loaded.items)
        p.mark -= 1;
    repetitions.emplace_back(best_slots.begin(), best_slots.begin() + filling_piece_count);
    // Pieces are taken first to last and never given back while rows are
    // found, so each shape's search goes on where it last stopped; rescanning
    // from the front made many repetitions of a large demand quadratic.
    const std::vector<t_bar_piece_slot>& first_row = repetitions[0];
    std::vector<std::size_t> shape_of(first_row.size());
    for (std::size_t j = 0; j < first_row.size(); j++)
    {
        // Slots of equal shape share the index of the first of them, and so one search position:
        // lengths 300, 300 and 500 with equal angles give 0, 0 and 2.
        shape_of[j] = j;
        const t_demand_piece& piece = loaded.items[static_cast<std::size_t>(first_row[j].demand_index)];
        for (std::size_t e = 0; e < j; e++)
            if (same_piece_shape(loaded.items[static_cast<std::size_t>(first_row[e].demand_index)], piece,
                                 tolerance))
            {
                shape_of[j] = shape_of[e];
                break;
            }
    }
    std::vector<std::size_t> resume(first_row.size(), 0);
    for (;;)
    {
        std::vector<t_bar_piece_slot> row;
        const int32_t row_number = repetition_count();
        // Goes through repetitions[0] and not first_row, because adding a row may move the rows
        // and leave that reference dangling.
        for (std::size_t j = 0; j < repetitions[0].size(); j++)
        {
            const t_bar_piece_slot& s = repetitions[0][j];
            const t_demand_piece& shape = loaded.items[static_cast<std::size_t>(s.demand_index)];
            std::size_t& from = resume[shape_of[j]];
            const auto found =
                std::find_if(loaded.items.begin() + static_cast<std::ptrdiff_t>(from), loaded.items.end(),
                             [&](const t_demand_piece& p)
                             { return p.mark == -1 && same_piece_shape(p, shape, tolerance); });
            if (found == loaded.items.end())
                break;
            from = static_cast<std::size_t>(found - loaded.items.begin()) + 1;
            found->mark = row_number;
            t_bar_piece_slot copy = s;
            copy.demand_index = static_cast<int32_t>(found - loaded.items.begin());
            row.push_back(copy);
        }
        if (row.size() < repetitions[0].size())
        {
            // An incomplete row is given back in full, so its pieces show as free to whoever reads
            // the marks.
            for (const t_bar_piece_slot& s : row)
                loaded.items[static_cast<std::size_t>(s.demand_index)].mark = -1;
            return;
        }
        repetitions.push_back(std::move(row));
    }
}

// Replays an order with known turns and gives each placed piece its start and end along the bar.
// On entry slots runs parallel to the order; on return it, starts and ends hold only the count
// pieces that were placed. The record's lengths are worked out afresh.
void t_bar_filler::piece_positions(const t_demand_piece* pieces, t_bar_candidate& record, int32_t& count,
                                   t_bar_piece_slot* slots, double* starts, double* ends) const
{
    const int32_t total = std::min(count, static_cast<int32_t>(record.order.size()));
    int32_t placed = 0;
    double used = 0;
    record.net_length = 0;
    record.placed_length = 0;
    double previous_trailing = 90;
    int64_t placed_length = 0;
    const bool folded = folded_joints();
    for (int32_t k = 0; k < total; k++)
    {
        const int32_t index = record.order[static_cast<std::size_t>(k)];
        if (index < 0)
            break;
        // Copied before any write: skipped pieces make placed lag behind k, and the results are
        // packed into the same array.
        const t_bar_piece_slot flags = slots[k];
        const t_demand_piece& piece = pieces[index];
        const t_turned_angles ends_turned = turned_angles(piece.angle_1, piece.angle_2, flags.rotated_ox != 0,
                                                          flags.rotated_oy != 0, flags.rotated_oz != 0);
        const double l = piece.length;
        double start = 0;
        double step = l;
        double overlap = 0;
        if (placed > 0)
        {
            if (MaxPiecesPerBar > 0 && placed >= MaxPiecesPerBar)
                break;
            const double a = ends_turned.first_end;
            const t_mitre_joint joint = mitre_joint(*this, previous_trailing, a, folded_angle(a), folded);
            overlap = joint.overlap;
            step = l + joint.cut - overlap + joint.gap;
            if (!(step > 0 && used + step <= bar_length))
                continue;
            // A nested piece starts before the previous one ends. With a previous end of 1000, an
            // overlap of 100, a cut of 5.66 and no gap it starts at 905.66, and a length of 500
            // takes it to 1405.66.
            start = ends[placed - 1] + joint.cut - overlap + joint.gap;
        }
        starts[placed] = start;
        ends[placed] = used + step;
        used += step;
        record.net_length += l - overlap;
        placed_length += piece.length;
        slots[placed] = flags;
        slots[placed].demand_index = index;
        previous_trailing = ends_turned.last_end;
        placed++;
    }
    record.used_length = used;
    record.placed_length = static_cast<int32_t>(std::min<int64_t>(placed_length, INT32_MAX));
    count = placed;
}
