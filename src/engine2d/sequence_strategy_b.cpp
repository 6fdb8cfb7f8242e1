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
                                        const uint8_t* group_same_size, int parent_position, double rate,
                                        t_random_generator& random)
{
    t_piece_order_chromosome::mutate(pieces, group_ends, group_same_size, parent_position, rate, random, 4);
}

namespace
{
// The extent the orders compare: along the first cut direction.
int32_t used_extent(const t_piece_order_chromosome& c)
{
    return static_cast<const t_piece_order_chromosome_b&>(c).first_direction != 0 ? c.last_x : c.last_y;
}
} // namespace

bool t_piece_order_chromosome_b::is_better_than(const t_piece_order_chromosome_b& o) const
{
    // Unlike strategy 0 the number of free rectangles is no step here: the
    // staged decoders never join rectangles, so their number follows the
    // stages and says nothing of how the offcut is held together.
    return better_by_offcut(*this, o, used_extent, false);
}

int t_piece_order_chromosome_b::rank_compare(const t_piece_order_chromosome_b& a,
                                             const t_piece_order_chromosome_b& b)
{
    return rank_with_offcut(a, b, used_extent);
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
    set_up_population(storage_b, population, count, n, pulse, cancelled,
                      [&](t_piece_order_chromosome_b& c) { prepare_candidate(c, n, L, W, m); });
}

void t_two_decoder_ga::prepare_candidate(t_piece_order_chromosome_b& c, int n, int32_t L, int32_t W,
                                         int m) const
{
    c.init();
    c.first_direction = parameters.first_direction_multi_stages;
    set_up_candidate(c, candidate_shape(n, L, W, m));
}

void t_two_decoder_ga::release_population()
{
    population.clear();
    std::vector<t_piece_order_chromosome_b>().swap(storage_b);
}

void t_two_decoder_ga::sort_population(int total, int keep)
{
    rank_middle<t_piece_order_chromosome_b>(population, total, keep);
}

void t_two_decoder_ga::initial_population(int n, const t_rectangular_part* pieces, int level,
                                          int restart_index)
{
    // The genes and draws are those of strategy 0; here both members of a pair
    // use the one decoder, and the second keeps its own direction genes.
    t_free_rectangle_ga::initial_population(n, pieces, level, restart_index, random);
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
    // The two leftovers are compared as they lie, in x and then in y, where
    // strategy 0 takes the smaller first: here the stage fixes the direction
    // of the next cut, so a leftover along x is not one along y.
    return choice.take_if_better(r, static_cast<double>(rect.W) * rect.H, a, b, rect.W - bx, rect.H - by,
                                 parameters.minimal_useful_size);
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
    c.drop_empty_wastes();
    c.compute_priority_areas(pieces);
    pulse.add(n);
}

void t_two_decoder_ga::run(t_sheet_plan& plan, const t_rectangular_part* p, int n,
                           const t_rectangular_stock& sheet, int restart_index, int m, t_engine_callback hook)
{
    const int v = begin_search(plan, p, n, sheet, table_b);
    allocate_population(n, 4 * v, sheet.length, sheet.width, m);
    prepare_candidate(elite_b, n, sheet.length, sheet.width, m);
    seed_search();
    initial_population(n, p, v, restart_index);
    // Unlike strategy 0 a covered sheet does not end the search: another
    // layout may still leave the larger offcut.
    evolve(elite_b, p, v, false, hook, [&](t_piece_order_chromosome_b& c) { evaluate(c, p, n, sheet); });
    release_population();
    elite_b.export_to_plan(plan);
    elite_b.init();
    free_block_table(table_b, n);
    release_priority_groups(groups);
}
