#include "engine2d/free_rectangle_ga.h"

#include "core/real_helpers.h"
#include "engine2d/engine_arrays.h"
#include "engine2d/layout_helpers.h"
#include "engine2d/sequence_search.h"

#include <algorithm>
#include <cstdlib>

void build_block_table(int n, t_block_table& table)
{
    table.first.assign(n > 0 ? n + 2 : 2, 0);
    table.pairs.clear();
    for (int q = 1; q <= n; q++)
    {
        table.first[q] = static_cast<int32_t>(table.pairs.size());
        for (int a = 1; a * a <= q; a++)
        {
            if (q % a != 0)
                continue;
            const int b = q / a;
            table.pairs.push_back({a, b});
            if (a != b)
                table.pairs.push_back({b, a});
        }
    }
    table.first[n > 0 ? n + 1 : 1] = static_cast<int32_t>(table.pairs.size());
}

void free_block_table(t_block_table& table, int)
{
    table = t_block_table();
}

int compare_reals_descending(double a, double b)
{
    if (a < b)
        return 1;
    if (a > b)
        return -1;
    return 0;
}

void t_piece_order_chromosome::init()
{
    *this = t_piece_order_chromosome();
}

namespace
{
void swap_arrays(t_piece_order_chromosome& a, t_piece_order_chromosome& b)
{
    a.pieces.swap(b.pieces);
    a.cuts.swap(b.cuts);
    a.wastes.swap(b.wastes);
    a.order.swap(b.order);
    a.rotation.swap(b.rotation);
    a.surface_covered_by_priorities.swap(b.surface_covered_by_priorities);
    a.distinct_priorities.swap(b.distinct_priorities);
    a.unplaced.swap(b.unplaced);
    a.same_run.swap(b.same_run);
    a.turn_run.swap(b.turn_run);
    a.direction.swap(b.direction);
}
} // namespace

void t_piece_order_chromosome::init_keeping_storage()
{
    t_piece_order_chromosome kept;
    swap_arrays(kept, *this);
    init();
    swap_arrays(kept, *this);
    // Emptied (capacity kept) as init() would leave them.
    pieces.clear();
    cuts.clear();
    wastes.clear();
    order.clear();
    rotation.clear();
    surface_covered_by_priorities.clear();
    distinct_priorities.clear();
    unplaced.clear();
    same_run.clear();
    turn_run.clear();
    direction.clear();
}

void t_piece_order_chromosome::size_arrays(size_t waste_count, size_t cut_count)
{
    const size_t n = piece_capacity > 0 ? piece_capacity : 0;
    const size_t m = piece_bound > 0 ? piece_bound : 0;
    order.assign(n, 0);
    rotation.assign(n, 0);
    unplaced.assign(n, 255);
    distinct_priorities.clear();
    distinct_priorities.reserve(n);
    surface_covered_by_priorities.clear();
    surface_covered_by_priorities.reserve(n);
    pieces.assign(m, t_layout_piece());
    wastes.assign(waste_count, t_layout_waste());
    cuts.assign(cut_count, t_layout_cut());
}

void t_piece_order_chromosome::allocate()
{
    const size_t n = piece_capacity > 0 ? piece_capacity : 0;
    const size_t m = piece_bound > 0 ? piece_bound : 0;
    size_arrays(8 * m + 4, 6 * m + 2);
    same_run.assign(n, 1);
    turn_run.assign(n, 1);
    direction.assign(n, 0);
}

void t_piece_order_chromosome::release()
{
    const int32_t keep_l = L;
    const int32_t keep_w = W;
    init();
    L = keep_l;
    W = keep_w;
}

void t_piece_order_chromosome::destroy()
{
    init();
}

t_piece_order_chromosome& t_piece_order_chromosome::assign(const t_piece_order_chromosome& o)
{
    if (&o == this)
        return *this;
    copy_prefix(order, o.order, o.order.size());
    copy_prefix(rotation, o.rotation, o.rotation.size());
    copy_prefix(unplaced, o.unplaced, o.unplaced.size());
    copy_prefix(same_run, o.same_run, o.same_run.size());
    copy_prefix(turn_run, o.turn_run, o.turn_run.size());
    copy_prefix(direction, o.direction, o.direction.size());
    copy_prefix(pieces, o.pieces, static_cast<size_t>(o.num_pieces));
    copy_prefix(cuts, o.cuts, static_cast<size_t>(o.num_cuts));
    copy_prefix(wastes, o.wastes, static_cast<size_t>(o.num_wastes));
    // Within capacity (reserved for n entries), so no allocation.
    surface_covered_by_priorities.assign(o.surface_covered_by_priorities.begin(),
                                         o.surface_covered_by_priorities.end());
    distinct_priorities.assign(o.distinct_priorities.begin(), o.distinct_priorities.end());
    num_pieces = o.num_pieces;
    num_cuts = o.num_cuts;
    num_wastes = o.num_wastes;
    number_of_used_priorities = o.number_of_used_priorities;
    covered_area_by_parts_full = o.covered_area_by_parts_full;
    waste_area = o.waste_area;
    area_max1 = o.area_max1;
    area_max2 = o.area_max2;
    area_max3 = o.area_max3;
    L = o.L;
    W = o.W;
    variant = o.variant;
    piece_bound = o.piece_bound;
    group_count = o.group_count;
    last_x = o.last_x;
    last_y = o.last_y;
    waste_type = o.waste_type;
    return *this;
}

void t_piece_order_chromosome::compute_runs(const t_rectangular_part* p)
{
    const int n = static_cast<int>(order.size());
    if (n == 0)
        return;
    auto x_size = [&](int idx) { return rotation[idx] ? p[idx].width : p[idx].length; };
    auto y_size = [&](int idx) { return rotation[idx] ? p[idx].length : p[idx].width; };
    same_run[n - 1] = 1;
    turn_run[n - 1] = 1;
    for (int i = n - 2; i >= 0; i--)
    {
        const int a = order[i];
        const int b = order[i + 1];
        same_run[i] = x_size(a) == x_size(b) && y_size(a) == y_size(b) ? same_run[i + 1] + 1 : 1;
        const bool congruent = (p[a].length == p[b].length && p[a].width == p[b].width) ||
                               (p[a].length == p[b].width && p[a].width == p[b].length);
        turn_run[i] =
            congruent && p[a].allow_rotation != 0 && p[b].allow_rotation != 0 ? turn_run[i + 1] + 1 : 1;
    }
}

void apply_initial_ordering(int k, const t_rectangular_part* p, int32_t* order, int n,
                            const t_priority_groups& groups)
{
    const int32_t* ends = groups.group_ends.data();
    switch (k)
    {
    case 0:
        order_by_area(p, order, 0, n - 1);
        break;
    case 1:
        order_blocks_by_count(p, order, n, ends, groups.group_count);
        break;
    case 2:
        order_blocks_by_area(p, order, n, ends, groups.group_count);
        break;
    case 3:
        order_by_long_side(p, order, 0, n - 1);
        break;
    case 4:
        order_by_short_side(p, order, 0, n - 1);
        break;
    default:
        break;
    }
}

void exchange_in_random_group(int32_t* order, const t_rectangular_part* p, int group_count,
                              const int32_t* group_ends, const uint8_t* group_same_size,
                              t_random_generator& random)
{
    const int g = random.draw() % group_count;
    const int s = g == 0 ? 0 : group_ends[g - 1] + 1;
    const int e = group_ends[g];
    const int c = s + random.draw() % (e - s + 1);
    int d = s + random.draw() % (e - s + 1);
    auto same = [&](int i, int j)
    { return p[order[i]].length == p[order[j]].length && p[order[i]].width == p[order[j]].width; };
    if (!group_same_size[g] && same(c, d))
    {
        int moved = -1;
        for (int i = d + 1; i <= e && moved < 0; i++)
            if (!same(c, i))
                moved = i;
        for (int i = d - 1; i >= s && moved < 0; i--)
            if (!same(c, i))
                moved = i;
        if (moved >= 0)
            d = moved;
    }
    std::swap(order[c], order[d]);
}

void t_piece_order_chromosome::mutate(const t_rectangular_part* p, const int32_t* group_ends,
                                      const uint8_t* group_same_size, int parent_position, double rate,
                                      t_random_generator& random, int swap_after)
{
    const int n = static_cast<int>(order.size());
    if (n == 0)
        return;
    const int times = static_cast<int>(n * rate) + 1;
    for (int t = 0; t < times; t++)
    {
        if (parent_position > swap_after && group_count > 0)
            exchange_in_random_group(order.data(), p, group_count, group_ends, group_same_size, random);
        int j = random.draw() % n;
        if (p[j].allow_rotation == 1)
            rotation[j] = static_cast<uint8_t>(1 - rotation[j]);
        j = random.draw() % n;
        direction[j] = 1 - direction[j];
    }
    compute_runs(p);
}

void t_piece_order_chromosome::compute_waste_statistics()
{
    waste_area = area_max1 = area_max2 = area_max3 = 0;
    for (int i = 0; i < num_wastes; i++)
    {
        // An emptied rectangle can have a negative extent; it holds no waste.
        if (wastes[i].W <= 0 || wastes[i].H <= 0)
            continue;
        const double a = static_cast<double>(wastes[i].W) * wastes[i].H;
        waste_area += a;
        if (compare_eps(area_max1, a, 0.01) < 0)
        {
            area_max3 = area_max2;
            area_max2 = area_max1;
            area_max1 = a;
        }
        else if (compare_eps(area_max1, a, 0.01) == 0)
        {
            area_max3 = area_max2;
            area_max2 = area_max1;
        }
        else if (compare_eps(area_max2, a, 0.01) < 0)
        {
            area_max3 = area_max2;
            area_max2 = a;
        }
        else if (compare_eps(area_max2, a, 0.01) == 0)
            area_max3 = area_max2;
        else if (compare_eps(area_max3, a, 0.01) < 0)
            area_max3 = a;
    }
}

void t_piece_order_chromosome::compute_priority_areas(const t_rectangular_part* p)
{
    const int n = static_cast<int>(unplaced.size());
    distinct_priorities.clear();
    for (int k = 0; k < n; k++)
    {
        if (unplaced[k] != 0)
            continue;
        const int32_t priority = p[k].priority;
        if (std::find(distinct_priorities.begin(), distinct_priorities.end(), priority) ==
            distinct_priorities.end())
        {
            // Insertion keeps the values ascending.
            auto at = distinct_priorities.begin();
            while (at != distinct_priorities.end() && *at < priority)
                ++at;
            distinct_priorities.insert(at, priority);
        }
    }
    number_of_used_priorities = static_cast<int32_t>(distinct_priorities.size());
    surface_covered_by_priorities.assign(number_of_used_priorities, 0.0);
    if (number_of_used_priorities == 1)
    {
        surface_covered_by_priorities[0] = covered_area_by_parts_full;
        return;
    }
    for (int k = 0; k < n; k++)
    {
        if (unplaced[k] != 0)
            continue;
        const auto at = std::find(distinct_priorities.begin(), distinct_priorities.end(), p[k].priority);
        surface_covered_by_priorities[at - distinct_priorities.begin()] +=
            static_cast<double>(p[k].length) * p[k].width;
    }
}

namespace
{
// Step 2 of the better-than order: the used extent chosen by the sheet's shape.
int32_t used_extent(const t_piece_order_chromosome& c)
{
    if (c.L > c.W)
        return c.last_x;
    if (c.L < c.W)
        return c.last_y;
    return std::min(c.last_x, c.last_y);
}
} // namespace

int compare_priority_coverage(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b)
{
    const int c = std::min(a.number_of_used_priorities, b.number_of_used_priorities);
    if (c <= 0)
        return 0;
    if (a.distinct_priorities[0] != b.distinct_priorities[0])
        return a.distinct_priorities[0] < b.distinct_priorities[0] ? -1 : 1;
    for (int k = 0; k < c; k++)
    {
        const int u = compare_eps(uncovered_by_priority(a, k), uncovered_by_priority(b, k), 0.01);
        if (u != 0)
            return u;
        if (k < c - 1 && a.distinct_priorities[k + 1] != b.distinct_priorities[k + 1])
            return a.distinct_priorities[k + 1] < b.distinct_priorities[k + 1] ? -1 : 1;
    }
    return 0;
}

int compare_used_extents(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b,
                         int32_t (*extent)(const t_piece_order_chromosome&))
{
    if (a.waste_type != 1)
        return 0;
    const int32_t ea = extent(a);
    const int32_t eb = extent(b);
    return ea < eb ? -1 : (ea > eb ? 1 : 0);
}

bool better_by_offcut(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b,
                      int32_t (*extent)(const t_piece_order_chromosome&), bool fewer_rectangles_first)
{
    const int p = compare_priority_coverage(a, b);
    if (p != 0)
        return p < 0;
    const int e = compare_used_extents(a, b, extent);
    if (e != 0)
        return e < 0;
    if (fewer_rectangles_first && a.num_wastes != b.num_wastes)
        return a.num_wastes < b.num_wastes;
    return compare_largest_wastes(a, b) > 0;
}

int rank_with_offcut(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b,
                     int32_t (*extent)(const t_piece_order_chromosome&))
{
    return rank_by_priorities(a, b,
                              [extent](const t_piece_order_chromosome& x, const t_piece_order_chromosome& y)
                              { return rank_by_offcut(x, y, extent); });
}

bool t_piece_order_chromosome::is_better_than(const t_piece_order_chromosome& o) const
{
    // The free-rectangle decoder joins rectangles wherever it can, so fewer of
    // them means more of the offcut in one piece.
    return better_by_offcut(*this, o, used_extent, true);
}

int t_piece_order_chromosome::rank_compare(const t_piece_order_chromosome& a,
                                           const t_piece_order_chromosome& b)
{
    return rank_with_offcut(a, b, used_extent);
}

int rank_by_offcut(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b,
                   int32_t (*extent)(const t_piece_order_chromosome&))
{
    const int e = compare_used_extents(a, b, extent);
    if (e != 0)
        return e;
    const int m = compare_largest_wastes(a, b);
    if (m != 0)
        return -m;
    return a.num_wastes < b.num_wastes ? -1 : (a.num_wastes > b.num_wastes ? 1 : 0);
}

void t_piece_order_chromosome::export_to_plan(t_sheet_plan& plan) const
{
    const int n = static_cast<int>(unplaced.size());
    if (static_cast<int>(plan.piece_state.size()) < n)
        plan.piece_state.resize(n);
    for (int k = 0; k < n; k++)
        plan.piece_state[k] = static_cast<int8_t>(unplaced[k]);
    copy_prefix(plan.pieces, pieces, static_cast<size_t>(num_pieces));
    copy_prefix(plan.cuts, cuts, static_cast<size_t>(num_cuts));
    plan.wastes.assign(wastes.begin(), wastes.begin() + num_wastes);
    plan.covered_area = covered_area_by_parts_full;
    plan.area_max1 = area_max1;
    plan.area_max2 = area_max2;
    plan.area_max3 = area_max3;
    plan.waste_area = waste_area;
    plan.num_pieces = num_pieces;
    plan.num_cuts = num_cuts;
    plan.num_wastes = num_wastes;
    plan.L = L;
    plan.W = W;
    plan.last_x = last_x;
    plan.last_y = last_y;
    plan.number_of_used_priorities = number_of_used_priorities;
    plan.surface_covered_by_priorities = surface_covered_by_priorities;
    plan.distinct_priorities = distinct_priorities;
}

void t_free_rectangle_ga::init()
{
    best_index = 0;
    stop = 0;
    cancelled = 0;
    improved = 0;
    parameters.init();
    mutation_rate = 0.1;
    release_population();
    release_priority_groups(groups);
    free_block_table(table, 0);
}

t_candidate_shape make_candidate_shape(int n, int32_t L, int32_t W, int m, const t_priority_groups& groups,
                                       const t_rectangular_parameters& parameters)
{
    t_candidate_shape shape;
    shape.n = n;
    shape.L = L;
    shape.W = W;
    shape.m = m;
    shape.group_count = groups.group_count;
    shape.waste_type = parameters.waste_type;
    return shape;
}

t_candidate_shape t_free_rectangle_ga::candidate_shape(int n, int32_t L, int32_t W, int m) const
{
    return make_candidate_shape(n, L, W, m, groups, parameters);
}

void t_free_rectangle_ga::allocate_population(int n, int count, int32_t L, int32_t W, int m)
{
    // The candidates of an earlier search keep their arrays: a new search of
    // no more pieces and no larger population allocates nothing.
    const t_candidate_shape shape = candidate_shape(n, L, W, m);
    set_up_population(storage, population, count, n, pulse, cancelled,
                      [&](t_piece_order_chromosome& c)
                      {
                          c.init_keeping_storage();
                          set_up_candidate(c, shape);
                      });
}

void t_free_rectangle_ga::release_storage()
{
    release_population();
    elite.destroy();
}

void t_free_rectangle_ga::release_population()
{
    population.clear();
    std::vector<t_piece_order_chromosome>().swap(storage);
}

void t_free_rectangle_ga::sort_population(int total, int keep)
{
    rank_middle<t_piece_order_chromosome>(population, total, keep);
}

double t_free_rectangle_ga::covered_percent() const
{
    if (best_index < 0 || best_index >= static_cast<int>(population.size()))
        return 0;
    const t_piece_order_chromosome& c = *population[best_index];
    const double area = static_cast<double>(c.L) * c.W;
    return area == 0 ? 0 : 100 * c.covered_area_by_parts_full / area;
}

void t_piece_order_chromosome::set_ordered_genes(const t_rectangular_part* p, int n, int ordering,
                                                 const t_priority_groups& groups, bool with_direction,
                                                 t_random_generator& random)
{
    for (int k = 0; k < n; k++)
    {
        order[k] = k;
        rotation[k] = p[k].allow_rotation != 0 && p[k].length < p[k].width ? 1 : 0;
        if (with_direction)
            direction[k] = random.draw() % 2;
    }
    apply_initial_ordering(ordering, p, order.data(), n, groups);
}

void t_piece_order_chromosome::set_random_genes(const t_rectangular_part* p, int n,
                                                const t_priority_groups& groups, bool with_direction,
                                                t_random_generator& random)
{
    for (int k = 0; k < n; k++)
    {
        rotation[k] = p[k].allow_rotation == 1 ? static_cast<uint8_t>(random.draw() % 2) : 0;
        if (with_direction)
            direction[k] = random.draw() % 2;
    }
    shuffle_equal_size_blocks(p, order.data(), n, groups.group_ends.data(), groups.group_count, random);
}

void t_free_rectangle_ga::initial_population(int n, const t_rectangular_part* p, int level, int restart_index,
                                             t_random_generator& draws)
{
    for (int q = 0; q + 1 < 2 * level + 1 && q + 1 < static_cast<int>(population.size()); q += 2)
    {
        t_piece_order_chromosome& c = *population[q];
        c.variant = 0;
        if (q <= 4)
            c.set_ordered_genes(p, n, q == 0 ? (level == 1 ? restart_index : 0) : (q == 2 ? 2 : 4), groups,
                                true, draws);
        else
            c.set_random_genes(p, n, groups, true, draws);
        c.compute_runs(p);
        t_piece_order_chromosome& twin = *population[q + 1];
        std::copy(c.order.begin(), c.order.end(), twin.order.begin());
        std::copy(c.rotation.begin(), c.rotation.end(), twin.rotation.begin());
        std::copy(c.direction.begin(), c.direction.end(), twin.direction.begin());
        std::copy(c.same_run.begin(), c.same_run.end(), twin.same_run.begin());
        std::copy(c.turn_run.begin(), c.turn_run.end(), twin.turn_run.begin());
        twin.variant = 1;
        // After a stop only the pairs made so far are decoded.
        pulse.add(2 * n);
        if (cancelled)
            break;
    }
}

int t_free_rectangle_ga::begin_search(t_sheet_plan& plan, const t_rectangular_part* p, int n,
                                      const t_rectangular_stock& sheet, t_block_table& blocks)
{
    plan.L = sheet.length;
    plan.W = sheet.width;
    build_block_table(n, blocks);
    group_pieces_by_priority(p, n, groups);
    return parameters.optimization_level > 0 ? parameters.optimization_level : 1;
}

void t_free_rectangle_ga::seed_search()
{
    stop = 0;
    pulse.pending = 0;
    random.seed(static_cast<uint32_t>(parameters.random_seed));
}

void t_free_rectangle_ga::run(t_sheet_plan& plan, const t_rectangular_part* p, int n,
                              const t_rectangular_stock& sheet, int restart_index, int m,
                              t_engine_callback hook)
{
    const int v = begin_search(plan, p, n, sheet, table);
    allocate_population(n, 4 * v, sheet.length, sheet.width, m);
    elite.init_keeping_storage();
    set_up_candidate(elite, candidate_shape(n, sheet.length, sheet.width, m));
    seed_search();
    initial_population(n, p, v, restart_index, random);
    // A covered sheet ends the search.
    evolve(elite, p, v, true, hook,
           [&](t_piece_order_chromosome& c)
           {
               c.decode_free_rectangles(*this, p, n, sheet, table);
               c.drop_empty_wastes();
               c.compute_priority_areas(p);
               pulse.add(n);
           });
    // The population and the elite keep their storage for the next search;
    // init() releases it.
    population.clear();
    elite.export_to_plan(plan);
    free_block_table(table, n);
    release_priority_groups(groups);
}
