/*
 * Looks for a good layout of one sheet by repeated random change. select_candidates picks the
 * unplaced parts worth trying; a search then seeds a population, decodes it, and in each
 * generation mutates copies and keeps the better layouts. search_layout works with position flags
 * and partly fixed seeds, search_layout_plain with random orders and pair grids. Both take the
 * caller's best layout as the mark to beat, and end on the stop flag or after four generations
 * without a gain.
 */
#include "nesting/layout_search.h"

#include "model/true_shape_technical_parameters.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <numeric>

namespace
{

// The generator's values run from 1 to 2147483646; the search draws them
// as the standard generator's.
int32_t draw(t_nesting_random& random)
{
    // Each call advances the shared generator, so an added, removed or moved draw changes what
    // follows from the same seed. The values are positive, so a remainder of them can serve as an
    // index.
    return static_cast<int32_t>(random());
}

// Seeds 0 to 13 take rotation rules 0 to 13 with fit rule 0, seeds 14 to 26 take rules 0 to 12
// with fit rule 1: 14 + 13 = 27. seed_genes has the 13 and 14 written out, so they have to change
// together with this number.
constexpr int32_t seed_count = 27;

const t_true_shape_part* candidate(const t_true_shape_part_list& parts,
                                   const std::vector<int32_t>& candidates, int32_t g)
{
    if (g < 0 || static_cast<size_t>(g) >= candidates.size())
        return nullptr;
    const int32_t index = candidates[static_cast<size_t>(g)];
    return index >= 0 && index < static_cast<int32_t>(parts.parts.size()) ? &parts.at(index) : nullptr;
}

// Flags of one gene: positions within the array only.
struct t_gene_flags
{
    const t_true_shape_part& part;
    std::vector<uint8_t>& flags;

    int32_t positions() const
    {
        return std::min<int32_t>(part.num_positions_1x, static_cast<int32_t>(part.index_grid.size()));
    }
    void set(int32_t k) const
    {
        if (k >= 0 && static_cast<size_t>(k) < flags.size())
            flags[static_cast<size_t>(k)] = 1;
    }
    // The position and, with twins, its mirrored twin right after it.
    void set(int32_t k, bool twin) const
    {
        set(k);
        // The twin is looked for directly after k, with the same rotation index. When there is
        // none, only k is set.
        if (!twin || k < 0 || k + 1 >= positions())
            return;
        const t_grid_position& a = part.index_grid[static_cast<size_t>(k)];
        const t_grid_position& b = part.index_grid[static_cast<size_t>(k + 1)];
        if (b.relative_rotation_index == a.relative_rotation_index && b.mirrored)
            set(k + 1);
    }
};

} // namespace

// Returns, group by group, the unplaced parts whose outlines fit the sheet's area. The budget
// starts anew for each group, so the whole list may exceed the sheet: with an area of 100, five
// parts of 30 give three (30, 60, 90), and the next group may again use the full 100. part_order
// and parts.groups run in parallel. single_rotations ends false when an unplaced polygon has
// several rotations.
std::vector<int32_t> select_candidates(const t_true_shape_results& results,
                                       const t_true_shape_part_list& parts,
                                       const t_true_shape_stock_list& stock,
                                       const std::vector<int32_t>& part_order,
                                       const std::vector<int32_t>& stock_order, int32_t p, double precision,
                                       bool& single_rotations)
{
    std::vector<int32_t> candidates;
    single_rotations = true;
    if (p < 0 || static_cast<size_t>(p) >= stock_order.size())
        return candidates;
    const int32_t s = stock_order[static_cast<size_t>(p)];
    if (s < 0 || s >= static_cast<int32_t>(stock.items.size()))
        return candidates;
    const double room = stock.at(s).area;
    const auto unplaced = [&](int32_t part)
    {
        // A part on no stock item holds stock_count instead of a stock index. A part without an
        // entry counts as placed.
        return static_cast<size_t>(part) < results.part_stock.size() &&
               results.part_stock[static_cast<size_t>(part)] == results.stock_count;
    };
    const size_t n = std::min(part_order.size(), parts.groups.size());
    for (size_t i = 0; i < n;)
    {
        const int32_t head = part_order[i];
        // Moving on by a single part lets a group be entered at its first unplaced one.
        if (!unplaced(head))
        {
            ++i;
            continue;
        }
        if (parts.at(head).type == 0 && parts.at(head).num_rotations > 1)
            single_rotations = false;
        double sum = 0;
        size_t j = i;
        for (; j < n && parts.groups[j] == parts.groups[i]; ++j)
        {
            const int32_t part = part_order[j];
            const double outline = parts.at(part).area_without_holes;
            if (unplaced(part) && compare_eps(sum + outline, room, precision) != 1)
            {
                candidates.push_back(part);
                sum += outline;
            }
        }
        i = j;
    }
    return candidates;
}

// Fisher-Yates shuffle from the top down: step k swaps with one of 0 to k, so n values take n - 1
// draws. The values are refilled first, so what they held before does not matter.
void shuffle_indexes(std::vector<int32_t>& values, int32_t n, t_nesting_random& random)
{
    values.resize(static_cast<size_t>(std::max(n, 0)));
    std::iota(values.begin(), values.end(), 0);
    for (int32_t k = n - 1; k >= 1; --k)
        std::swap(values[static_cast<size_t>(draw(random) % (k + 1))], values[static_cast<size_t>(k)]);
}

// Sets first-pass flags. Rules 0 to 3 mark one position, 4 to 7 add its half turn, 8 to 11 its
// quarter turns, 12 marks the unmirrored positions, 13 marks each one and 14 draws them. Below 12
// an odd rule adds mirrored twins. Rule 7 is odd and 7 / 2 = 3 is odd too, so it marks the
// shortest position, the one turned by 180 and their twins. fill must have sized the flags.
void apply_rotation_rule(const t_true_shape_part_list& parts, const std::vector<int32_t>& candidates,
                         int32_t n, int rule, std::vector<std::vector<uint8_t>>& flags, double precision,
                         t_nesting_random& random)
{
    rule %= 15;
    if (rule < 0)
        return;
    for (int32_t g = 0; g < n && static_cast<size_t>(g) < flags.size(); ++g)
    {
        const t_true_shape_part* P = candidate(parts, candidates, g);
        if (P == nullptr)
            continue;
        const t_gene_flags gene{*P, flags[static_cast<size_t>(g)]};
        // These rules only add flags, so the old ones go first; the later rules write each flag
        // themselves.
        if (rule <= 11)
            std::fill(gene.flags.begin(), gene.flags.end(), 0);
        const bool twins = rule % 2 == 1;
        const int32_t start =
            (rule / 2) % 2 == 0 ? P->position_of_narrowest(precision) : P->position_of_shortest(precision);
        if (rule <= 3)
            gene.set(start, twins);
        else if (rule <= 7)
        {
            gene.set(start, twins);
            gene.set(P->position_turned_by(start, 180, precision), twins);
        }
        else if (rule <= 11)
        {
            // Rules 8 to 11 start from narrowest (8, 9) or shortest (10, 11).
            int32_t k = rule <= 9 ? P->position_of_narrowest(precision) : P->position_of_shortest(precision);
            gene.set(k, twins);
            // Each turn starts from the last position found, at 90, 180 and 270, so up to four
            // positions are marked besides their twins. The first missing turn ends the walk.
            for (double angle = 90; compare_eps(angle, 360, precision) == -1; angle += 90)
            {
                k = P->position_turned_by(k, 90, precision);
                if (k < 0)
                    break;
                gene.set(k, twins);
            }
        }
        else
            for (int32_t k = 0; k < static_cast<int32_t>(gene.flags.size()); ++k)
            {
                const bool mirrored = k < gene.positions() && P->index_grid[static_cast<size_t>(k)].mirrored;
                gene.flags[static_cast<size_t>(k)] = rule == 12   ? !mirrored
                                                     : rule == 13 ? 1
                                                                  : static_cast<uint8_t>(draw(random) % 2);
            }
    }
}

// Below 27 the order stays that of the candidates and the rest follows from e: slot 17 gets rule
// 17 % 14 = 3 and fit rule 1. From 27 on, order, flags and fit rule are random.
void seed_genes(t_layout_individual& individual, const t_true_shape_part_list& parts,
                const std::vector<int32_t>& candidates, int32_t e, double precision, t_nesting_random& random)
{
    const int32_t n = individual.gene_count;
    individual.order.resize(static_cast<size_t>(std::max(n, 0)));
    std::iota(individual.order.begin(), individual.order.end(), 0);
    if (e < seed_count)
    {
        apply_rotation_rule(parts, candidates, n, e % 14, individual.position_flags, precision, random);
        individual.fit_rule = e > 13 ? 1 : 0;
        return;
    }
    shuffle_indexes(individual.order, n, random);
    apply_rotation_rule(parts, candidates, n, 14, individual.position_flags, precision, random);
    individual.fit_rule = static_cast<uint8_t>(draw(random) % 2);
}

// Changes the genes in place, so the layout is out of date until the next decode. Slots below 27
// keep order and flags and can at most change the fit rule. The others get 0.3 * n rounds, cut to
// a whole number: 7 genes give 2 rounds, 3 or fewer give none.
void mutate(t_layout_individual& individual, bool all_identical, bool single_rotations, int32_t t,
            t_nesting_random& random)
{
    const int32_t n = std::min<int32_t>(individual.gene_count, static_cast<int32_t>(individual.order.size()));
    if (t >= seed_count && n > 0)
    {
        const int32_t changes = static_cast<int32_t>(n * 0.3);
        for (int32_t c = 0; c < changes; ++c)
        {
            const int32_t a = draw(random) % n;
            const int32_t b = draw(random) % n;
            std::swap(individual.order[static_cast<size_t>(a)], individual.order[static_cast<size_t>(b)]);
            const size_t gene = static_cast<size_t>(draw(random) % n);
            if (gene < individual.position_flags.size() && !individual.position_flags[gene].empty())
            {
                std::vector<uint8_t>& flags = individual.position_flags[gene];
                uint8_t& flag = flags[static_cast<size_t>(draw(random)) % flags.size()];
                flag = static_cast<uint8_t>(1 - flag);
            }
        }
    }
    // Flips the fit rule about once in a thousand calls. The draw stands last in the condition, so
    // nothing is drawn for identical parts or single rotations.
    if (!all_identical && !single_rotations && draw(random) / 2147483647.0 < 0.001)
        individual.fit_rule = static_cast<uint8_t>(1 - individual.fit_rule);
}

namespace
{

// Whether a box of hl x hw can hold some part in some kept rotation or some
// stock hole.
bool room_for_something(double hl, double hw, const t_true_shape_part_list& parts,
                        const t_true_shape_stock_list& stock)
{
    // Only upright boxes are compared, so true means that something might fit, not that it does. A
    // circle needs its diameter on both sides: radius 3 needs 6 by 6.
    for (const t_true_shape_part& q : parts.parts)
    {
        if (q.type == 1)
        {
            if (q.initial_circle && hl >= 2 * q.initial_circle->radius && hw >= 2 * q.initial_circle->radius)
                return true;
            continue;
        }
        for (const t_inflated_polygon& o : q.offsetted_polygons)
            if (hl >= o.bounding_box.L && hw >= o.bounding_box.W)
                return true;
    }
    for (const t_true_shape_stock& s : stock.items)
        for (const t_hole& h : s.initial_holes)
            if (hl >= h.shape.bounding_box.L && hw >= h.shape.bounding_box.W)
                return true;
    return false;
}

} // namespace

// Decides for each rotation whether a hole is large enough to be worth filling, and writes the
// answer into the part's three hole forms. parts.parts must not be resized meanwhile, since marked
// keeps pointers into it.
void mark_fillable_holes(t_true_shape_part_list& parts, const t_true_shape_stock_list& stock)
{
    // Which holes open depends on their shapes and flags alone, so units
    // that share their holes take the marked holes of the first of them
    // instead of each making its own copy. The forms as they were are held
    // until the end, so that no address is seen twice.
    struct t_marked
    {
        t_shared_form<std::vector<t_hole>> initial;
        t_shared_form<std::vector<std::vector<t_hole>>> normalized;
        t_shared_form<std::vector<std::vector<t_hole>>> offsetted;
        const t_true_shape_part* part;
    };
    std::vector<t_marked> marked;
    for (t_true_shape_part& p : parts.parts)
    {
        const auto same = std::find_if(marked.begin(), marked.end(),
                                       [&p](const t_marked& m)
                                       {
                                           return p.initial_holes.shares_with(m.initial) &&
                                                  p.normalized_holes.shares_with(m.normalized) &&
                                                  p.offsetted_holes.shares_with(m.offsetted);
                                       });
        if (same != marked.end())
        {
            p.initial_holes = same->part->initial_holes;
            p.normalized_holes = same->part->normalized_holes;
            p.offsetted_holes = same->part->offsetted_holes;
            continue;
        }
        if (p.normalized_holes.empty())
            continue;
        // Stored before the first edit, because later parts are compared with the unmarked forms;
        // after the edits this part no longer shares them.
        marked.push_back({p.initial_holes, p.normalized_holes, p.offsetted_holes, &p});
        for (size_t r = 0; r < p.normalized_holes.size(); ++r)
            for (size_t h = 0; h < p.normalized_holes[r].size() && h < p.initial_holes.size(); ++h)
            {
                if (!p.initial_holes[h].AllowFillHole)
                    continue;
                t_hole& normalized = p.normalized_holes.edit()[r][h];
                normalized.shape.update_bounding_box();
                const uint8_t open = room_for_something(normalized.shape.bounding_box.L,
                                                        normalized.shape.bounding_box.W, parts, stock)
                                         ? 1
                                         : 0;
                p.initial_holes.edit()[h]._AllowFillHole = open;
                normalized._AllowFillHole = open;
                if (r < p.offsetted_holes.size() && h < p.offsetted_holes[r].size())
                    p.offsetted_holes.edit()[r][h]._AllowFillHole = open;
            }
    }
}

namespace
{

void report_progress(const t_search_context& context)
{
    if (context.progress_callback)
        context.progress_callback();
    if (context.progress_function)
        context.progress_function();
}

bool stopped(const t_search_context& context)
{
    return context.stop_flag != nullptr && context.stop_flag->load();
}

void decode_on_fresh_sheet(const t_search_context& context, t_layout_individual& individual)
{
    t_raster_grid sheet;
    individual.decode(context.decoding, context.stock, sheet);
}

// The convergence rule: four generations in a row without a better layout
// set idle.
void take_if_better(const t_layout_individual& candidate, t_layout_individual& best, int& no_improvement,
                    bool& idle, double precision)
{
    // A gain restarts the count: with gains in generations 1 and 4 and none after, the search goes
    // idle after generation 8.
    if (candidate.is_better(best, precision))
    {
        best.assign(candidate);
        no_improvement = 0;
    }
    else if (++no_improvement == 4)
    {
        idle = true;
        no_improvement = 0;
    }
}

} // namespace

// Evolves two groups of slots. A slot below 27 gives way to its own child when that is better,
// which keeps the different seed rules in play. Slots from 27 on put their offspring behind the
// parents, and sorting cuts the group back. best changes only for a strictly better layout, so a
// result from an earlier search can be passed in.
void search_layout(const t_search_context& context, t_layout_individual& best, bool& idle)
{
    const t_layout_individual::t_context& d = context.decoding;
    const double precision = d.parameters.precision;
    const int32_t L = bounded_true_shape_level(d.parameters.optimization_level);
    // Up to level 26 the parents are enough. Above that the slots from 26 on get room for a second
    // individual each: level 30 gives 60 - 26 = 34 slots, and the offspring of 27, 28 and 29 go to
    // 31, 32 and 33.
    const int32_t N = L <= seed_count - 1 ? L : 2 * L - (seed_count - 1);
    const int32_t n = static_cast<int32_t>(d.candidates.size());
    idle = false;
    std::vector<t_layout_individual> population(static_cast<size_t>(N));
    for (t_layout_individual& individual : population)
        individual.fill(d.parts, d.candidates, n);

    int32_t made = 0;
    for (int32_t e = 0; e < L; ++e)
    {
        t_layout_individual& individual = population[static_cast<size_t>(e)];
        seed_genes(individual, d.parts, d.candidates, e, precision, context.random);
        const auto same =
            std::find_if(population.begin(), population.begin() + e,
                         [&](const t_layout_individual& earlier) { return earlier.equals(individual); });
        if (same != population.begin() + e)
            individual.assign(*same);
        else
            decode_on_fresh_sheet(context, individual);
        // Counts the finished seeds, so that after an early stop the untouched slots are left out
        // of the comparison.
        made = e + 1;
        report_progress(context);
        if (stopped(context) || idle)
            break;
    }
    for (int32_t i = 0; i < made; ++i)
        if (population[static_cast<size_t>(i)].is_better(best, precision))
            best.assign(population[static_cast<size_t>(i)]);

    t_layout_individual child;
    child.fill(d.parts, d.candidates, n);
    int no_improvement = 0;
    for (;;)
    {
        report_progress(context);
        if (stopped(context) || idle)
            break;
        int32_t m = L - 1;
        for (int32_t t = 0; t < L; ++t)
        {
            t_layout_individual& parent = population[static_cast<size_t>(t)];
            if (t < seed_count)
            {
                child.assign(parent);
                mutate(child, context.all_identical, context.single_rotations, t, context.random);
                decode_on_fresh_sheet(context, child);
                if (child.is_better(parent, precision))
                    parent.assign(child);
            }
            else
            {
                t_layout_individual& offspring = population[static_cast<size_t>(L + t - (seed_count - 1))];
                offspring.assign(parent);
                mutate(offspring, context.all_identical, context.single_rotations, t, context.random);
                decode_on_fresh_sheet(context, offspring);
            }
            report_progress(context);
            if (stopped(context))
            {
                // A stopped generation is still evaluated up to this slot, so a better layout
                // found in it is not lost.
                m = t;
                break;
            }
        }
        if (m > seed_count - 1)
        {
            // Slot 26 is sorted too and then holds the best of the upper group, so the search for
            // the top needs slots 0 to 26 only. The best of the rest move into the parents' slots
            // for the next generation.
            sort_individuals(population, seed_count - 1, N - 1, precision);
            m = seed_count - 1;
        }
        int32_t top = m;
        for (int32_t i = m - 1; i >= 0; --i)
            if (population[static_cast<size_t>(i)].is_better(population[static_cast<size_t>(top)], precision))
                top = i;
        take_if_better(population[static_cast<size_t>(top)], best, no_improvement, idle, precision);
    }
}

// Position flags are left alone, since search_layout_plain decodes with decode_with_pairs, which
// does not read them.
void seed_genes_randomly(t_layout_individual& individual, t_nesting_random& random)
{
    shuffle_indexes(individual.order, individual.gene_count, random);
    individual.fit_rule = static_cast<uint8_t>(draw(random) % 2);
}

// Unlike mutate it treats the slots alike and touches no flags. 7 genes give 2 swaps, and a swap
// may draw the same place twice and change nothing. The fit rule flips in about three of ten
// calls, and its draw is made each time.
void mutate_plain(t_layout_individual& individual, t_nesting_random& random)
{
    const int32_t n = std::min<int32_t>(individual.gene_count, static_cast<int32_t>(individual.order.size()));
    if (n > 0)
        for (int32_t c = static_cast<int32_t>(n * 0.3); c > 0; --c)
        {
            const int32_t a = draw(random) % n;
            const int32_t b = draw(random) % n;
            std::swap(individual.order[static_cast<size_t>(a)], individual.order[static_cast<size_t>(b)]);
        }
    if (draw(random) / 2147483647.0 < 0.3)
        individual.fit_rule = static_cast<uint8_t>(1 - individual.fit_rule);
}

// Shuffles each segment within its own bounds. The ends are exclusive: with n = 6 and ends 2 and
// 6, values 0 and 1 mix among themselves and 2 to 5 among themselves. Values behind the last end
// keep their order.
void shuffle_segments(std::vector<int32_t>& values, int32_t n, const std::vector<int32_t>& segment_ends,
                      int32_t segment_count, t_nesting_random& random)
{
    values.resize(static_cast<size_t>(std::max(n, 0)));
    std::iota(values.begin(), values.end(), 0);
    int32_t start = 0;
    for (int32_t s = 0; s < segment_count && static_cast<size_t>(s) < segment_ends.size(); ++s)
    {
        // Ends outside the values or before the segment's start are cut back.
        const int32_t end = std::clamp(segment_ends[static_cast<size_t>(s)], start, std::max(n, 0));
        for (int32_t k = end - 1; k > start; --k)
            std::swap(values[static_cast<size_t>(start + draw(random) % (k - start + 1))],
                      values[static_cast<size_t>(k)]);
        start = end;
    }
}

// Keeps L parents in the lower half and one offspring of each in the upper half, then sorts both
// together, so the best L become the next parents whatever they descend from. With L = 10 the
// offspring of slot j lies at 10 + j. Equal individuals are not looked for, so each one is
// decoded.
void search_layout_plain(const t_search_context& context, const t_pair_grid_sets& pairs,
                         t_layout_individual& best, bool& idle)
{
    const t_layout_individual::t_context& d = context.decoding;
    const double precision = d.parameters.precision;
    const int32_t L = bounded_true_shape_level(d.parameters.optimization_level);
    const int32_t n = static_cast<int32_t>(d.candidates.size());
    idle = false;
    std::vector<t_layout_individual> population(static_cast<size_t>(2 * L));
    for (t_layout_individual& individual : population)
        individual.fill(d.parts, d.candidates, n);
    const auto decode = [&](t_layout_individual& individual)
    {
        t_raster_grid sheet;
        individual.decode_with_pairs(d, pairs, context.stock, sheet);
    };

    int32_t made = 0;
    for (int32_t e = 0; e < L; ++e)
    {
        seed_genes_randomly(population[static_cast<size_t>(e)], context.random);
        decode(population[static_cast<size_t>(e)]);
        made = e + 1;
        report_progress(context);
        if (stopped(context) || idle)
            break;
    }
    // Only finished individuals are sorted, after which slot 0 holds the best. L has to be at
    // least 1 for that slot to exist.
    sort_individuals(population, 0, made - 1, precision);
    if (population[0].is_better(best, precision))
        best.assign(population[0]);

    int no_improvement = 0;
    for (;;)
    {
        report_progress(context);
        if (stopped(context) || idle)
            break;
        int32_t last = L - 1;
        for (int32_t j = 0; j < L; ++j)
        {
            t_layout_individual& offspring = population[static_cast<size_t>(L + j)];
            offspring.assign(population[static_cast<size_t>(j)]);
            mutate_plain(offspring, context.random);
            decode(offspring);
            report_progress(context);
            if (stopped(context))
            {
                // After a stop at j = 3 with L = 10, slots 0 to 13 are sorted; the ones behind
                // them were not decoded in this generation and stay out.
                last = j;
                break;
            }
        }
        sort_individuals(population, 0, L + last, precision);
        take_if_better(population[0], best, no_improvement, idle, precision);
    }
}
