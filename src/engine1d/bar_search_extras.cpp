// Searches the driver does not call: merging two bars onto one unused stock
// bar, and first fit over every order of pieces and bars when the number of
// distinct orders is small, with the arithmetic that counts those orders.

#include "engine1d/veltrum.h"

#include <cstdlib>

namespace
{
// The length taken by the pieces and the cuts between them, without the cut behind the last piece:
// a bar of 1000 holding 300 and 400 with a blade of 5 has waste 290 and last cut 5, which leaves
// 705.
double used_length(const t_utilized_bar& b)
{
    return b.length - b.waste - b.last_blade_thick;
}

// Every prime up to n, by trial division by the primes found so far.
std::vector<int32_t> primes_up_to(int32_t n)
{
    std::vector<int32_t> primes;
    for (int32_t k = 2; k <= n; k++)
    {
        bool prime = true;
        for (int32_t p : primes)
        {
            // A composite k has a prime factor no larger than its square root, so larger primes
            // need no trial. The square is taken in 64 bits so that it cannot overflow.
            if (static_cast<int64_t>(p) * p > k)
                break;
            if (k % p == 0)
            {
                prime = false;
                break;
            }
        }
        if (prime)
            primes.push_back(k);
    }
    return primes;
}

// count! over the product of m! for the runs of m equal neighbours, or a value
// above `limit` as soon as the product passes it.
template <typename Length>
double distinct_orders(int32_t count, Length length, const std::vector<int32_t>& primes, double limit)
{
    // Exponents are kept in place of the factorials, which would soon outgrow the number types.
    // The primes must reach count, or factors would be lost.
    std::vector<int32_t> numerator(primes.size(), 0), denominator(primes.size(), 0);
    int32_t run = 1;
    for (int32_t k = 2; k <= count; k++)
        add_prime_factors(k, numerator, primes);
    for (int32_t i = 1; i < count; i++)
    {
        // Multiplying in the run length at each step builds m! for a run of m. Lengths 5, 5, 5, 7
        // give 4! over 2 x 3, which is 4. Equal lengths that are not neighbours count as
        // different, just as repeats_unused_neighbour treats them when the orders are walked.
        run = length(i) == length(i - 1) ? run + 1 : 1;
        if (run >= 2)
            add_prime_factors(run, denominator, primes);
    }
    double product = 1;
    for (std::size_t p = 0; p < primes.size(); p++)
        for (int32_t e = numerator[p] - denominator[p]; e > 0; e--)
        {
            product *= primes[p];
            // Each factor is at least 2, so a product past the limit can only grow. The value
            // returned here is not the exact count.
            if (product > limit)
                return product;
        }
    return product;
}

// Whether position i is skipped at a depth: of neighbouring equal lengths only
// the first unused one is tried.
template <typename Length>
bool repeats_unused_neighbour(int32_t i, const std::vector<uint8_t>& used, Length length)
{
    // Equal neighbours may enter an order only from left to right. With lengths 5, 5 position 1 is
    // refused while 0 is free, so 0, 1 is built and its twin 1, 0 is not.
    return i > 0 && length(i - 1) == length(i) && !used[static_cast<std::size_t>(i) - 1];
}
} // namespace

// An empty list counts as having a single length, as the loop that reads the front element is then
// not entered.
bool t_demand_piece_list::single_length() const
{
    for (const t_demand_piece& p : items)
        if (p.length != items.front().length)
            return false;
    return true;
}

// Adds the exponents of n to those already there, so calls in a row factor a product: 12 with
// primes 2 and 3 adds 2 and 1. A factor missing from primes is dropped silently, and n of 1 or
// less adds nothing.
void add_prime_factors(int32_t n, std::vector<int32_t>& exponents, const std::vector<int32_t>& primes)
{
    for (std::size_t i = 0; i < primes.size() && i < exponents.size() && n > 1; i++)
        while (n % primes[i] == 0)
        {
            exponents[i]++;
            n /= primes[i];
        }
}

void random_swaps(int32_t* array, int32_t size, int32_t count,
                  std::vector<std::pair<int32_t, int32_t>>& pairs, t_random_generator& random)
{
    pairs.clear();
    if (size <= 0)
        return;
    for (int32_t c = 0; c < count; c++)
    {
        const int32_t a = random.draw() % size;
        const int32_t b = random.draw() % size;
        std::swap(array[a], array[b]);
        pairs.emplace_back(a, b);
    }
}

void undo_swaps(int32_t* array, int32_t count, const std::vector<std::pair<int32_t, int32_t>>& pairs)
{
    // The swaps are taken back last first, because they may overlap: 1, 2, 3 after swaps (0,1) and
    // (1,2) is 2, 3, 1, and only (1,2) followed by (0,1) restores it. The cap covers a list
    // shorter than count, such as the empty one random_swaps leaves for size 0.
    for (int32_t c = std::min(count, static_cast<int32_t>(pairs.size())); c-- > 0;)
        std::swap(array[pairs[static_cast<std::size_t>(c)].first],
                  array[pairs[static_cast<std::size_t>(c)].second]);
}

// Lays first fit over copies of both lists put in the given orders. The orders hold positions in d
// and r, while each copied entry keeps its own index and can still be traced to its source.
void fill_first_fit_ordered(t_linear_solution& solution, const t_demand_piece_list& d,
                            const std::vector<int32_t>& piece_order, const t_repository_piece_list& r,
                            const std::vector<int32_t>& bar_order, int32_t piece_limit, int32_t blade_width)
{
    t_demand_piece_list pieces;
    for (int32_t i : piece_order)
        pieces.items.push_back(d.items[static_cast<std::size_t>(i)]);
    t_repository_piece_list bars;
    for (int32_t j : bar_order)
        bars.items.push_back(r.items[static_cast<std::size_t>(j)]);
    solution.fill_first_fit(pieces, bars, piece_limit, blade_width);
}

// Looks for two filled bars that fit on one unused stock bar shorter than both together, and
// starts the scan again after each merge until a full scan finds none. It ends because every merge
// marks one more stock bar as used. Maps and totals are only put right by the pass after the loop.
bool TVeltrum::merge_bar_pairs(t_linear_solution& solution, const t_repository_piece_list& r)
{
    bool merged_any = false;
    for (bool merged = true; merged;)
    {
        merged = false;
        for (auto first = solution.bars.begin(); first != solution.bars.end() && !merged; ++first)
        {
            if (!(first->waste > 0) || first->num_utilized == 0)
                continue;
            for (auto second = solution.bars.begin(); second != solution.bars.end() && !merged; ++second)
            {
                if (second == first || second->waste < 0 || second->num_utilized == 0 ||
                    (MaxPiecesPerBar != 0 && MaxPiecesPerBar < first->num_utilized + second->num_utilized))
                    continue;
                // The two fillings need one more cut between them: 705 and 395 with a blade of 5
                // come to 1105.
                const double together = used_length(*first) + used_length(*second) + BladeWidth;
                for (const t_repository_piece& stock : r.items)
                {
                    const bool unused =
                        stock.index >= 0 &&
                        static_cast<std::size_t>(stock.index) < solution.utilized_stocks.size() &&
                        solution.utilized_stocks[static_cast<std::size_t>(stock.index)] == -1;
                    // The first stock bar that qualifies is taken, not the shortest. For old bars
                    // of 1000 and 600 a stock bar of 1500 passes with 1105 needed, while one of
                    // 1600 saves nothing and is refused.
                    if (!unused || stock.length >= first->length + second->length || stock.length < together)
                        continue;
                    t_utilized_bar bar;
                    bar.length = stock.length;
                    bar.stock_index = stock.index;
                    bar.cost = stock.cost;
                    bar.number = static_cast<int32_t>(solution.bars.size());
                    bar.pieces = second->pieces;
                    bar.pieces.insert(bar.pieces.end(), first->pieces.begin(), first->pieces.end());
                    bar.num_utilized = static_cast<int32_t>(bar.pieces.size());
                    bar.utilized_part_length = first->utilized_part_length + second->utilized_part_length;
                    bar.utility = first->utility + second->utility;
                    // With 1500 in stock and 1105 needed, a full end cut of 5 leaves waste 390.
                    // With 1107 the full cut does not fit, and the 2 left over are recorded as the
                    // last cut.
                    if (stock.length >= together + BladeWidth)
                    {
                        bar.waste = stock.length - together - BladeWidth;
                        bar.last_blade_thick = BladeWidth;
                    }
                    else
                        bar.last_blade_thick = stock.length - together;
                    // Emptied bars stay in the list with their whole length as waste, and their
                    // stock stays marked as used, so neither is picked again. Until the final pass
                    // erases them, the solution's waste and cost still include them.
                    for (auto* emptied : {&*first, &*second})
                    {
                        emptied->pieces.clear();
                        emptied->num_utilized = 0;
                        emptied->utilized_part_length = 0;
                        emptied->utility = 0;
                        emptied->waste = emptied->length;
                    }
                    solution.cost += bar.cost;
                    solution.num_wastes++;
                    solution.bars.push_back(std::move(bar));
                    set_map_entry(solution.utilized_stocks, stock.index,
                                  static_cast<int32_t>(solution.bars.size()) - 1);
                    solution.waste = 0;
                    for (const t_utilized_bar& b : solution.bars)
                        solution.waste += b.waste;
                    merged = merged_any = true;
                    break;
                }
            }
        }
    }
    // Erasing bars shifts the positions of those behind them, so both maps are cleared and filled
    // again from the bars that remain.
    solution.utilized_stocks.assign(solution.utilized_stocks.size(), -1);
    solution.repository_index_where_a_demand_piece_is_placed.assign(
        solution.repository_index_where_a_demand_piece_is_placed.size(), -1);
    int64_t stock_length = 0, part_length = 0;
    int32_t position = 0;
    for (auto it = solution.bars.begin(); it != solution.bars.end();)
    {
        if (it->num_utilized == 0)
        {
            solution.waste -= it->waste;
            solution.cost -= it->cost;
            solution.num_wastes--;
            it = solution.bars.erase(it);
            continue;
        }
        set_map_entry(solution.utilized_stocks, it->stock_index, position++);
        for (const t_bar_piece_slot& slot : it->pieces)
            set_map_entry(solution.repository_index_where_a_demand_piece_is_placed, slot.demand_index,
                          it->stock_index);
        stock_length += it->length;
        part_length += it->utilized_part_length;
        ++it;
    }
    solution.utilized_stock_length = static_cast<int32_t>(stock_length);
    solution.utilized_part_length = static_cast<int32_t>(part_length);
    solution.waste_fara_lama = static_cast<double>(stock_length - part_length);
    return merged_any;
}

// Runs one first fit per pair of bar order and piece order, but only when there are fewer pairs
// than 1000 times OptimizationLevel. At level 1, five different piece lengths and three different
// bar lengths make 120 x 6 = 720 and are searched; a sixth piece length makes 4320, and best is
// left as it was.
void TVeltrum::run_double_order_search(t_linear_solution& best, const t_demand_piece_list& d,
                                       const t_repository_piece_list& r)
{
    const double limit = 1000.0 * OptimizationLevel;
    const std::vector<int32_t> primes = primes_up_to(std::max(d.count(), r.count()));
    const double x = distinct_orders(
        d.count(), [&d](int32_t i) { return d.items[static_cast<std::size_t>(i)].length; }, primes, limit);
    if (x > limit)
        return;
    const double y = distinct_orders(
        r.count(), [&r](int32_t i) { return r.items[static_cast<std::size_t>(i)].length; }, primes, limit);
    if (y > limit || limit <= x * y)
        return;
    std::vector<uint8_t> used(static_cast<std::size_t>(r.count()), 0);
    std::vector<int32_t> bar_order(static_cast<std::size_t>(r.count()), -1);
    enumerate_bar_orders(best, 0, d, r, used, bar_order);
}

// Builds bar_order place by place, and each finished order starts a whole walk over the piece
// orders. The used marks are taken back after each call, so a level sees just the bars placed
// above it.
void TVeltrum::enumerate_bar_orders(t_linear_solution& best, int32_t depth, const t_demand_piece_list& d,
                                    const t_repository_piece_list& r, std::vector<uint8_t>& used,
                                    std::vector<int32_t>& bar_order)
{
    if (stop_pending())
        return;
    if (depth == r.count())
    {
        std::vector<uint8_t> pieces_used(static_cast<std::size_t>(d.count()), 0);
        std::vector<int32_t> piece_order(static_cast<std::size_t>(d.count()), -1);
        enumerate_piece_orders(best, 0, d, r, pieces_used, piece_order, bar_order);
        return;
    }
    const auto length = [&r](int32_t i) { return r.items[static_cast<std::size_t>(i)].length; };
    for (int32_t i = 0; i < r.count(); i++)
    {
        if (used[static_cast<std::size_t>(i)] || repeats_unused_neighbour(i, used, length))
            continue;
        bar_order[static_cast<std::size_t>(depth)] = i;
        used[static_cast<std::size_t>(i)] = 1;
        enumerate_bar_orders(best, depth + 1, d, r, used, bar_order);
        used[static_cast<std::size_t>(i)] = 0;
    }
}

void TVeltrum::enumerate_piece_orders(t_linear_solution& best, int32_t depth, const t_demand_piece_list& d,
                                      const t_repository_piece_list& r, std::vector<uint8_t>& used,
                                      std::vector<int32_t>& piece_order,
                                      const std::vector<int32_t>& bar_order)
{
    // The stop is checked ahead of the finished order too, so no new filling starts after it and
    // best keeps the result reached so far.
    if (stop_pending())
        return;
    if (depth == d.count())
    {
        t_linear_solution t;
        size_like(t, best);
        fill_first_fit_ordered(t, d, piece_order, r, bar_order, MaxPiecesPerBar, BladeWidth);
        if (t.is_better_than(best, OptimizationType, tolerance))
            best.assign(t);
        return;
    }
    const auto length = [&d](int32_t i) { return d.items[static_cast<std::size_t>(i)].length; };
    for (int32_t i = 0; i < d.count(); i++)
    {
        if (used[static_cast<std::size_t>(i)] || repeats_unused_neighbour(i, used, length))
            continue;
        piece_order[static_cast<std::size_t>(depth)] = i;
        used[static_cast<std::size_t>(i)] = 1;
        enumerate_piece_orders(best, depth + 1, d, r, used, piece_order, bar_order);
        used[static_cast<std::size_t>(i)] = 0;
    }
}
