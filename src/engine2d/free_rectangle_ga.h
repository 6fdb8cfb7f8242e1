#pragma once
// Single-sheet strategy 0: an evolutionary search over piece sequences (with a
// rotation and a direction gene per piece) decoded into guillotine layouts by
// the free-rectangle decoder.

#include "core/random_generator.h"
#include "engine2d/engine_callback.h"
#include "engine2d/engine_records.h"
#include "engine2d/priority_groups.h"
#include "engine2d/sequence_search.h"
#include "engine2d/sheet_layout.h"
#include "engine2d/sheet_plan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// For every count q up to n, the ordered pairs (columns, rows) whose product is
// q: (1, q), (q, 1), (2, q / 2), ... The decoders place runs of identical pieces
// as such blocks.
struct t_block_table
{
    struct pair
    {
        int32_t a; // columns, along x
        int32_t b; // rows, along y
    };
    std::vector<int32_t> first; // entry q occupies pairs[first[q], first[q + 1])
    std::vector<pair> pairs;

    int count(int q) const { return first[q + 1] - first[q]; }
    const pair* entry(int q) const { return pairs.data() + first[q]; }
};

void build_block_table(int n, t_block_table& table);
void free_block_table(t_block_table& table, int n);

// Offers blocks of the table by count, from z pieces down, each pair of
// extents through offer_pair(a, b, accepted), which gives whether a block of
// the count was accepted so far; stops after the first count with one accepted.
template <typename OfferPair>
void offer_block_counts(const t_block_table& table, int64_t z, OfferPair offer_pair)
{
    for (int64_t q = z; q >= 1; q--)
    {
        bool accepted = false;
        const t_block_table::pair* pairs = table.entry(static_cast<int>(q));
        const int pair_count = table.count(static_cast<int>(q));
        for (int e = 0; e < pair_count; e++)
            accepted = offer_pair(pairs[e].a, pairs[e].b, accepted);
        if (accepted)
            break;
    }
}

// Reals from largest to smallest.
int compare_reals_descending(double a, double b);

// Reorders a sequence by initial ordering k: 0 by area, 1 blocks by count, 2
// blocks by area, 3 by long side, 4 by short side; any other k keeps it.
void apply_initial_ordering(int k, const t_rectangular_part* pieces, int32_t* order, int n,
                            const t_priority_groups& groups);

// Exchanges two positions of one random priority group of the sequence; in a
// group of mixed sizes the second position moves to a piece of another size.
void exchange_in_random_group(int32_t* order, const t_rectangular_part* pieces, int group_count,
                              const int32_t* group_ends, const uint8_t* group_same_size,
                              t_random_generator& random);

// The run of identical pieces a decoder step starts from: the first piece's
// extents as its rotation gene lays it, whether it may turn, and whether the
// whole block may be turned (its pieces are not square and the run of pieces
// alike under turning is no shorter than the run of identical ones).
struct t_laid_run
{
    int64_t px = 0;
    int64_t py = 0;
    bool may_rotate = false;
    bool may_turn_block = false;
};

// The decoder's choice of a block for one step.
struct t_block_choice
{
    int rect = -1;
    double area = 0;
    int32_t a = 0;
    int32_t b = 0;
    int direction = 0;
    int32_t lo = 0;
    int32_t hi = 0;
    bool turned = false;
    int32_t top_start = 0;
    int32_t left_start = 0;

    // Takes rectangle r (of area rect_area, a block of columns by rows
    // leaving leftover_1 and leftover_2) when none is chosen yet, when it is
    // smaller than the chosen one (tolerance 0.01), or as large with leftovers
    // that compare_piece_sides prefers. True when taken.
    bool take_if_better(int r, double rect_area, int32_t columns, int32_t rows, int32_t leftover_1,
                        int32_t leftover_2, int32_t minimal_useful_size);
};

// The shape of a search's candidates: n pieces on an L by W sheet, at most m placed.
t_candidate_shape make_candidate_shape(int n, int32_t L, int32_t W, int m, const t_priority_groups& groups,
                                       const t_rectangular_parameters& parameters);

struct t_free_rectangle_ga;
struct t_piece_order_chromosome;

// The first steps of the sequence searches' better-than orders: the earlier
// first priority, then, priority by priority, less area left uncovered
// (tolerance 0.01) and the earlier next priority. Negative when a is better,
// positive when b is, 0 when these steps do not decide.
int compare_priority_coverage(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b);
// Step 2 of both orders, when the waste type asks for it (1): the smaller
// used extent, as extent(c) measures it.
int compare_used_extents(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b,
                         int32_t (*extent)(const t_piece_order_chromosome&));
// The steps of the rank order within one priority for strategies 0 and 2:
// the smaller used extent, the larger offcuts, fewer free rectangles.
int rank_by_offcut(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b,
                   int32_t (*extent)(const t_piece_order_chromosome&));
// The better-than order of strategies 0 and 2: the priority coverage, the
// used extent, with fewer_rectangles_first fewer free rectangles, the larger
// offcuts.
bool better_by_offcut(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b,
                      int32_t (*extent)(const t_piece_order_chromosome&), bool fewer_rectangles_first);
// Their rank order: rank_by_offcut within each priority.
int rank_with_offcut(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b,
                     int32_t (*extent)(const t_piece_order_chromosome&));

struct t_piece_order_chromosome : t_layout_base
{
    uint8_t waste_type = 0;
    int32_t piece_bound = 0;
    std::vector<int32_t> order;
    std::vector<uint8_t> rotation;
    int32_t number_of_used_priorities = 0;
    std::vector<double> surface_covered_by_priorities;
    std::vector<int32_t> distinct_priorities;
    std::vector<uint8_t> unplaced; // 0 placed, 255 not placed
    double covered_area_by_parts_full = 0;
    double waste_area = 0;
    double area_max1 = 0;
    double area_max2 = 0;
    double area_max3 = 0;
    int32_t group_count = 0;
    int32_t last_x = 0;
    int32_t last_y = 0;
    std::vector<int32_t> same_run;
    std::vector<int32_t> turn_run;
    std::vector<int32_t> direction;
    int32_t variant = 0;

    void init();
    // init() that keeps the arrays' storage, so that the next allocate() of no
    // larger sizes allocates nothing: the population of one search is reused
    // by the next.
    void init_keeping_storage();
    // Sizes every array from piece_capacity (n) and piece_bound (m).
    void allocate();
    // Sizes the arrays every candidate has from piece_capacity (n) and
    // piece_bound (m), with room for the given numbers of wastes and cuts.
    void size_arrays(size_t waste_count, size_t cut_count);
    void release();
    void destroy();
    // Copies into the existing arrays: the population's candidates all have the
    // same capacities, so copying allocates nothing.
    t_piece_order_chromosome& assign(const t_piece_order_chromosome& other);
    void compute_runs(const t_rectangular_part* pieces);
    // Genes of an initial candidate: the pieces in initial ordering k (see
    // apply_initial_ordering), each with its long side along x where it may
    // turn; or equal-size blocks shuffled and random rotations. With
    // with_direction a random direction gene is drawn after each rotation.
    void set_ordered_genes(const t_rectangular_part* pieces, int n, int ordering,
                           const t_priority_groups& groups, bool with_direction, t_random_generator& random);
    void set_random_genes(const t_rectangular_part* pieces, int n, const t_priority_groups& groups,
                          bool with_direction, t_random_generator& random);
    // Order genes are exchanged only for parents at positions above swap_after.
    void mutate(const t_rectangular_part* pieces, const int32_t* group_ends, const uint8_t* group_same_size,
                int parent_position, double rate, t_random_generator& random, int swap_after = 9);
    void compute_waste_statistics();
    void compute_priority_areas(const t_rectangular_part* pieces);
    bool is_better_than(const t_piece_order_chromosome& other) const;
    static int rank_compare(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b);
    void export_to_plan(t_sheet_plan& plan) const;
    void decode_free_rectangles(const t_free_rectangle_ga& context, const t_rectangular_part* pieces, int n,
                                const t_rectangular_stock& sheet, const t_block_table& table);

  protected:
    // Steps shared by the guillotine decoders of the sequence searches.

    // One free rectangle, the whole sheet; no pieces or cuts; every piece unplaced.
    void start_decoding(const t_rectangular_stock& sheet);
    // A piece's extents along x and y as its rotation gene lays it.
    void laid_extents(const t_rectangular_part& piece, int index, int64_t& px, int64_t& py) const;
    void place_piece(const t_rectangular_part* pieces, int index, int32_t x, int32_t y, int32_t x_size,
                     int32_t y_size);
    // The decoders' main loop: for the run of pieces at each position p of
    // the sequence, the free rectangles in turn offer blocks through
    // offer(p, r, choice) until one is chosen; place(p, choice) lays it and
    // gives how many pieces it took. A run no rectangle takes is passed over
    // piece by piece.
    template <typename Offer, typename Place>
    void decode_runs(int n, const t_rectangular_stock& sheet, Offer offer, Place place)
    {
        int p = 0;
        while (p < n)
        {
            t_block_choice choice;
            choice.area = static_cast<double>(sheet.length) * sheet.width;
            for (int r = 0; r < num_wastes && choice.rect < 0; r++)
                offer(p, r, choice);
            p += choice.rect < 0 ? 1 : place(p, choice);
        }
    }
    t_laid_run laid_run(const t_rectangular_part& piece, int p) const;
    // Takes the a by b pieces of the chosen block from p, turned when the
    // choice says so: gives the extents of one as laid and adds their area to
    // the covered area.
    t_laid_run take_block(const t_rectangular_part* pieces, int p, const t_block_choice& choice);
    int append_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, int32_t level,
                   int32_t tag = 0);
    int append_waste(const t_layout_waste& copy_of);
    void append_trim_strips(const t_layout_waste& r, int32_t lm, int32_t tm, int32_t k, int32_t bx,
                            int32_t by, int32_t left_level, int32_t top_level);

  private:
    // The phases of decode_free_rectangles: the blocks one free rectangle
    // offers for the run of pieces at p, the chosen block laid (its length in
    // the sequence returned), and the split and join of its rectangle.
    void offer_free_blocks(const t_free_rectangle_ga& context, const t_rectangular_part& piece, int p, int r,
                           const t_rectangular_stock& sheet, const t_block_table& table,
                           t_block_choice& choice) const;
    int place_free_block(const t_free_rectangle_ga& context, const t_rectangular_part* pieces, int p,
                         const t_rectangular_stock& sheet, const t_block_choice& choice);
    void lay_block(const t_rectangular_part* pieces, int p, int32_t a, int32_t b, int32_t x, int32_t y,
                   int32_t x_size, int32_t y_size, int32_t k);
    int split_free_rectangle(int r, int d, int32_t block_right, int32_t block_bottom, int32_t k, int32_t a,
                             int32_t b);
    bool join_with_owner(int r, int ni, int d, int32_t k, int64_t max_cut);
    int join_free_rectangles(int xi, int yi, bool side_by_side, int32_t kerf, int32_t max_cut,
                             int& replacement);
    void remove_cut(int s, int replacement, int extra_waste);
};

struct t_free_rectangle_ga
{
    int32_t best_index = 0;
    uint8_t stop = 0;
    uint8_t cancelled = 0; // cleared by the single-sheet engine before each search
    std::vector<t_piece_order_chromosome*> population;
    t_rectangular_parameters parameters;
    int32_t improved = 0;
    t_priority_groups groups;
    double mutation_rate = 0.1;
    t_work_pulse pulse;
    // The draws of this search; seeded at its start.
    t_random_generator random;

    void init();
    t_candidate_shape candidate_shape(int n, int32_t L, int32_t W, int m) const;
    void allocate_population(int n, int count, int32_t L, int32_t W, int m);
    void release_population();
    // Frees what the searches keep between one sheet and the next.
    void release_storage();
    void sort_population(int total, int keep);
    double covered_percent() const;
    // Draws from the given generator: the skyline search embeds this one in
    // its own draws.
    void initial_population(int n, const t_rectangular_part* pieces, int level, int restart_index,
                            t_random_generator& draws);
    void run(t_sheet_plan& plan, const t_rectangular_part* pieces, int n, const t_rectangular_stock& sheet,
             int restart_index, int m, t_engine_callback hook);
    void stop_request() { stop = 1; }
    // The caller's stop (not the stagnation limit): also ends the building of
    // a population and a generation under way.
    void cancel_request() { stop = cancelled = 1; }

    bool consider_block_by_leftovers(const t_layout_waste& rect, int32_t bx, int32_t by, int r,
                                     t_block_choice& choice, int32_t a, int32_t b) const;
    bool consider_block_by_gene(const t_layout_waste& rect, int32_t bx, int32_t by, int r,
                                t_block_choice& choice, int32_t a, int32_t b, int gene) const;

  protected:
    // The steps of a search of strategies 0 and 2 around the population's own
    // set-up: the plan's sheet, the block table and the priority groups (gives
    // the level); then the seeded random draws; then the search itself.
    int begin_search(t_sheet_plan& plan, const t_rectangular_part* pieces, int n,
                     const t_rectangular_stock& sheet, t_block_table& blocks);
    void seed_search();
    // Decodes the first 2 * level candidates (after a stop, those decoded so
    // far), takes the best as the elite and breeds generations until a stop,
    // the stagnation limit or, with until_covered, a sheet without waste.
    template <typename C, typename Evaluate>
    void evolve(C& best_so_far, const t_rectangular_part* pieces, int level, bool until_covered,
                t_engine_callback hook, Evaluate evaluate)
    {
        const int v = level;
        const int decoded = decode_first<C>(population, 2 * v, cancelled, evaluate);
        if (!cancelled)
            hook.call();
        improved = 1;
        best_index = best_of<C>(population, decoded);
        best_so_far.assign(member<C>(population, best_index));
        const int f = std::min(2 * v, 5);
        while (!cancelled && (!until_covered || compare_eps(best_so_far.waste_area, 0, 1e-4) > 0))
        {
            hook.call();
            if (stop)
                break;
            const int bred =
                breed_generation(population, 4 * v, 2 * v, f, 2 * v > f, best_so_far, cancelled, best_index,
                                 [&](C& child, int i)
                                 {
                                     child.mutate(pieces, groups.group_ends.data(),
                                                  groups.group_same_size.data(), i, mutation_rate, random);
                                     evaluate(child);
                                 });
            if (bred < 0)
                break;
            improved = bred;
        }
        stop = 1;
    }

  private:
    bool consider_block(const t_layout_waste& rect, int32_t bx, int32_t by, int r, t_block_choice& choice,
                        int32_t a, int32_t b, int gene) const;
    std::vector<t_piece_order_chromosome> storage;
    t_piece_order_chromosome elite;
    t_block_table table;
};
