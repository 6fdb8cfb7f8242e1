#pragma once
// Single-sheet strategy 0: an evolutionary search over piece sequences (with a
// rotation and a direction gene per piece) decoded into guillotine layouts by
// the free-rectangle decoder.

#include "engine2d/engine_callback.h"
#include "engine2d/engine_records.h"
#include "engine2d/priority_groups.h"
#include "engine2d/sheet_layout.h"
#include "engine2d/sheet_plan.h"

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

// Reals from largest to smallest.
int compare_reals_descending(double a, double b);

// Reorders a sequence by initial ordering k: 0 by area, 1 blocks by count, 2
// blocks by area, 3 by long side, 4 by short side; any other k keeps it.
void apply_initial_ordering(int k, const t_rectangular_part* pieces, int32_t* order, int n,
                            const t_priority_groups& groups);

// Exchanges two positions of one random priority group of the sequence; in a
// group of mixed sizes the second position moves to a piece of another size.
void exchange_in_random_group(int32_t* order, const t_rectangular_part* pieces, int group_count,
                              const int32_t* group_ends, const uint8_t* group_same_size);

struct t_free_rectangle_ga;
struct t_piece_order_chromosome;

// The first steps of the sequence searches' better-than orders: the earlier
// first priority, then, priority by priority, less area left uncovered
// (tolerance 0.01) and the earlier next priority. Negative when a is better,
// positive when b is, 0 when these steps do not decide.
int compare_priority_coverage(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b);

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
    void release();
    void destroy();
    // Copies into the existing arrays: the population's candidates all have the
    // same capacities, so copying allocates nothing.
    t_piece_order_chromosome& assign(const t_piece_order_chromosome& other);
    void compute_runs(const t_rectangular_part* pieces);
    // Order genes are exchanged only for parents at positions above swap_after.
    void mutate(const t_rectangular_part* pieces, const int32_t* group_ends, const uint8_t* group_same_size,
                int parent_position, double rate, int swap_after = 9);
    void remove_empty_wastes();
    void compute_waste_statistics();
    void compute_priority_areas(const t_rectangular_part* pieces);
    bool is_better_than(const t_piece_order_chromosome& other) const;
    static int rank_compare(const t_piece_order_chromosome& a, const t_piece_order_chromosome& b);
    void export_to_plan(t_sheet_plan& plan) const;
    void decode_free_rectangles(const t_free_rectangle_ga& context, const t_rectangular_part* pieces, int n,
                                const t_rectangular_stock& sheet, const t_block_table& table);

  private:
    int add_cut(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, int32_t level,
                int32_t tag);
    int join_free_rectangles(int xi, int yi, bool side_by_side, int32_t kerf, int32_t max_cut,
                             int& replacement);
    void remove_cut(int s, int replacement, int extra_waste);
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

    void init();
    void allocate_population(int n, int count, int32_t L, int32_t W, int m);
    void release_population();
    // Frees what the searches keep between one sheet and the next.
    void release_storage();
    void sort_population(int total, int keep);
    double covered_percent() const;
    void initial_population(int n, const t_rectangular_part* pieces, int level, int restart_index);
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

  private:
    bool consider_block(const t_layout_waste& rect, int32_t bx, int32_t by, int r, t_block_choice& choice,
                        int32_t a, int32_t b, int gene) const;
    std::vector<t_piece_order_chromosome> storage;
    t_piece_order_chromosome elite;
    t_block_table table;
};
