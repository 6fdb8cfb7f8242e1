#include "engine2d/sequence_strategy_b.h"

#include "core/real_helpers.h"
#include "engine2d/layout_helpers.h"
#include "engine2d/quicksort.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

int kind_rule_at_most(int32_t k, int32_t a, int32_t b)
{
    if (k == 1)
        return 1;
    if (k == 2)
        return b;
    return a + 2 >= k ? 1 : 0;
}

int kind_rule_exact(int32_t k, int32_t a, int32_t b)
{
    if (k == 1)
        return 1;
    if (k == 2)
        return b;
    return a + 3 == k ? 1 : 0;
}

void t_piece_order_chromosome_b::init()
{
    t_piece_order_chromosome::init();
    first_direction = 0;
}

t_piece_order_chromosome_b& t_piece_order_chromosome_b::assign(const t_piece_order_chromosome_b& o)
{
    t_piece_order_chromosome::assign(o);
    first_direction = o.first_direction;
    return *this;
}

void t_piece_order_chromosome_b::mutate(const t_rectangular_part* pieces, const int32_t* group_ends,
                                        const uint8_t* group_same_size, int parent_position, double rate)
{
    t_piece_order_chromosome::mutate(pieces, group_ends, group_same_size, parent_position, rate, 4);
}

namespace
{
double uncovered(const t_piece_order_chromosome_b& c, int k)
{
    return static_cast<double>(c.L) * c.W - c.surface_covered_by_priorities[k];
}

// The extent the orders compare: along the first cut direction.
int32_t used_extent(const t_piece_order_chromosome_b& c)
{
    return c.first_direction != 0 ? c.last_x : c.last_y;
}

int compare_exact(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
} // namespace

bool t_piece_order_chromosome_b::is_better_than(const t_piece_order_chromosome_b& o) const
{
    const int p = compare_priority_coverage(*this, o);
    if (p != 0)
        return p < 0;
    if (waste_type == 1)
    {
        const int32_t mine = used_extent(*this);
        const int32_t theirs = used_extent(o);
        if (mine != theirs)
            return mine < theirs;
    }
    int m = compare_eps(area_max1, o.area_max1, 0.01);
    if (m != 0)
        return m > 0;
    m = compare_eps(area_max2, o.area_max2, 0.01);
    if (m != 0)
        return m > 0;
    m = compare_eps(area_max3, o.area_max3, 0.01);
    return m > 0;
}

int t_piece_order_chromosome_b::rank_compare(const t_piece_order_chromosome_b& a,
                                             const t_piece_order_chromosome_b& b)
{
    const int c = std::min(a.number_of_used_priorities, b.number_of_used_priorities);
    if (c <= 0)
        return 0;
    if (a.distinct_priorities[0] != b.distinct_priorities[0])
        return a.distinct_priorities[0] > b.distinct_priorities[0] ? -1 : 1;
    for (int k = 0; k < c; k++)
    {
        int r = compare_eps(uncovered(a, k), uncovered(b, k), 0.01);
        if (r != 0)
            return r;
        if (a.waste_type == 1)
        {
            const int32_t ea = used_extent(a);
            const int32_t eb = used_extent(b);
            if (ea != eb)
                return ea < eb ? -1 : 1;
        }
        r = compare_exact(a.area_max1, b.area_max1);
        if (r != 0)
            return -r;
        r = compare_exact(a.area_max2, b.area_max2);
        if (r != 0)
            return -r;
        r = compare_exact(a.area_max3, b.area_max3);
        if (r != 0)
            return -r;
        if (a.num_wastes != b.num_wastes)
            return a.num_wastes < b.num_wastes ? -1 : 1;
        if (k == c - 1)
            return 0;
        if (a.distinct_priorities[k + 1] != b.distinct_priorities[k + 1])
            return a.distinct_priorities[k + 1] > b.distinct_priorities[k + 1] ? -1 : 1;
    }
    return 0;
}

void t_two_decoder_ga::init()
{
    t_free_rectangle_ga::init();
    release_population();
    elite_b.init();
    free_block_table(table_b, 0);
}

void t_two_decoder_ga::allocate_population(int n, int count, int32_t L, int32_t W, int m)
{
    release_population();
    storage_b.resize(count);
    population.resize(count);
    for (int i = 0; i < count; i++)
    {
        prepare_candidate(storage_b[i], n, L, W, m);
        population[i] = &storage_b[i];
        // As in strategy 0: a stop keeps the first pair.
        pulse.add(n);
        if (cancelled && i >= 1)
        {
            population.resize(i + 1);
            break;
        }
    }
}

void t_two_decoder_ga::prepare_candidate(t_piece_order_chromosome_b& c, int n, int32_t L, int32_t W,
                                         int m) const
{
    c.init();
    c.L = L;
    c.W = W;
    c.piece_capacity = n;
    c.piece_bound = m;
    c.group_count = groups.group_count;
    c.waste_type = parameters.waste_type;
    c.first_direction = parameters.first_direction_multi_stages;
    c.allocate();
    // Room for every priority, so that copies and recomputations reuse it.
    c.distinct_priorities.reserve(n);
    c.surface_covered_by_priorities.reserve(n);
}

void t_two_decoder_ga::release_population()
{
    population.clear();
    std::vector<t_piece_order_chromosome_b>().swap(storage_b);
}

void t_two_decoder_ga::sort_population(int total, int keep)
{
    if (total - 2 * keep <= 1)
        return;
    engine_quicksort(population.data(), keep, total - keep - 1,
                     [](const t_piece_order_chromosome* a, const t_piece_order_chromosome* b)
                     {
                         return t_piece_order_chromosome_b::rank_compare(
                             static_cast<const t_piece_order_chromosome_b&>(*a),
                             static_cast<const t_piece_order_chromosome_b&>(*b));
                     });
}

void t_two_decoder_ga::initial_population(int n, const t_rectangular_part* pieces, int level,
                                          int restart_index)
{
    // The genes and draws are those of strategy 0; here both members of a pair
    // use the one decoder, and the second keeps its own direction genes.
    t_free_rectangle_ga::initial_population(n, pieces, level, restart_index);
    for (int q = 0; q + 1 < 2 * level + 1 && q + 1 < static_cast<int>(population.size()); q += 2)
    {
        population[q]->variant = 0;
        t_piece_order_chromosome& twin = *population[q + 1];
        twin.variant = 0;
        std::fill(twin.direction.begin(), twin.direction.end(), 0);
    }
}

bool t_two_decoder_ga::consider_block(const t_layout_waste& rect, int32_t bx, int32_t by, int r,
                                      t_block_choice& choice, int32_t a, int32_t b) const
{
    const int32_t dx = rect.W - bx;
    const int32_t dy = rect.H - by;
    const double area = static_cast<double>(rect.W) * rect.H;
    if (choice.rect >= 0)
    {
        const int c = compare_eps(choice.area, area, 0.01);
        if (c < 0)
            return false;
        if (c == 0 && !compare_piece_sides(dx, dy, choice.lo, choice.hi, parameters.minimal_useful_size))
            return false;
    }
    choice.rect = r;
    choice.a = a;
    choice.b = b;
    choice.lo = dx; // the two leftovers, in x and y
    choice.hi = dy;
    choice.area = area;
    return true;
}

void t_two_decoder_ga::sort_by_position(t_piece_order_chromosome_b& c, int32_t* list, int first,
                                        int last) const
{
    if (first >= last)
        return;
    // List and order entries travel together, so each exchange moves both.
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (int i = first; i <= last; i++)
        entries.emplace_back(list[i], c.order[i]);
    const bool along_x = parameters.first_direction_multi_stages != 0;
    const t_layout_piece* placed = c.pieces.data();
    auto key = [](int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); };
    engine_quicksort(entries.data(), 0, last - first,
                     [&](const std::pair<int32_t, int32_t>& a, const std::pair<int32_t, int32_t>& b)
                     {
                         const t_layout_piece& p = placed[a.first];
                         const t_layout_piece& q = placed[b.first];
                         int r = along_x ? key(p.top_x, q.top_x) : key(p.top_y, q.top_y);
                         if (r == 0)
                             r = along_x ? -key(p.length, q.length) : -key(p.width, q.width);
                         if (r == 0)
                             r = along_x ? -key(p.width, q.width) : -key(p.length, q.length);
                         return r;
                     });
    for (int i = first; i <= last; i++)
    {
        list[i] = entries[i - first].first;
        c.order[i] = entries[i - first].second;
    }
}

void t_two_decoder_ga::evaluate(t_piece_order_chromosome_b& c, const t_rectangular_part* pieces, int n,
                                const t_rectangular_stock& sheet)
{
    if (parameters.single_piece_strips != 0)
        c.decode_single_piece_strips(*this, pieces, n, sheet);
    else
        c.decode_staged_blocks(*this, pieces, n, sheet, table_b);
    c.remove_empty_wastes();
    c.compute_priority_areas(pieces);
    pulse.add(n);
}

void t_two_decoder_ga::run(t_sheet_plan& plan, const t_rectangular_part* p, int n,
                           const t_rectangular_stock& sheet, int restart_index, int m, t_engine_callback hook)
{
    plan.L = sheet.length;
    plan.W = sheet.width;
    build_block_table(n, table_b);
    group_pieces_by_priority(p, n, groups);
    const int v = parameters.optimization_level > 0 ? parameters.optimization_level : 1;
    allocate_population(n, 4 * v, sheet.length, sheet.width, m);
    prepare_candidate(elite_b, n, sheet.length, sheet.width, m);

    stop = 0;
    pulse.pending = 0;
    srand(static_cast<unsigned>(parameters.random_seed));
    initial_population(n, p, v, restart_index);
    // A stop while the population is built keeps what is decoded, at least
    // the first candidate.
    int decoded = 0;
    while (decoded < 2 * v && (decoded == 0 || !cancelled))
        evaluate(candidate(decoded++), p, n, sheet);
    if (!cancelled)
        hook.call();
    improved = 1;
    best_index = 0;
    for (int i = 1; i < decoded; i++)
        if (candidate(i).is_better_than(candidate(best_index)))
            best_index = i;
    elite_b.assign(candidate(best_index));

    // Unlike strategy 0 a covered sheet does not end the search: another
    // layout may still leave the larger offcut.
    const int f = std::min(2 * v, 5);
    while (!cancelled)
    {
        hook.call();
        if (stop)
            break;
        for (int i = 0; i < 2 * v && !cancelled; i++)
        {
            t_piece_order_chromosome_b& child = candidate(4 * v - 1 - i);
            child.assign(candidate(i));
            child.mutate(p, groups.group_ends.data(), groups.group_same_size.data(), i, mutation_rate);
            evaluate(child, p, n, sheet);
            if (i < f && child.is_better_than(candidate(i)))
                candidate(i).assign(child);
        }
        // A generation cut short by a stop is not ranked.
        if (cancelled)
            break;
        sort_population(4 * v, f);
        best_index = 0;
        for (int i = 1; i < f; i++)
            if (candidate(i).is_better_than(candidate(best_index)))
                best_index = i;
        if (2 * v > f && candidate(f).is_better_than(candidate(best_index)))
            best_index = f;
        if (candidate(best_index).is_better_than(elite_b))
        {
            elite_b.assign(candidate(best_index));
            improved = 1;
        }
        else
            improved = 0;
    }

    stop = 1;
    release_population();
    elite_b.export_to_plan(plan);
    elite_b.init();
    free_block_table(table_b, n);
    release_priority_groups(groups);
}
