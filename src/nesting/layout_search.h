#pragma once
// The layout search of one sheet: the candidate parts for the sheet, an
// evolutionary search over decoding orders, preferred positions and fit
// rules seeded with fixed rotation rules, and the preprocessing step that
// decides which part holes may receive parts.

#include "nesting/layout_individual.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_results.h"
#include "nesting/true_shape_stock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// The search's random source, seeded from the run's seed, so that a run is
// reproducible for a given seed and input.
using t_nesting_random = std::minstd_rand;

// The unplaced parts for stock position p along the part order: of each
// group of identical parts as many as fit the sheet's net area by their
// outline areas. single_rotations tells whether no candidate polygon has
// more than one rotation.
std::vector<int32_t> select_candidates(const t_true_shape_results& results,
                                       const t_true_shape_part_list& parts,
                                       const t_true_shape_stock_list& stock,
                                       const std::vector<int32_t>& part_order,
                                       const std::vector<int32_t>& stock_order, int32_t p, double precision,
                                       bool& single_rotations);

// values becomes a random permutation of 0 .. n - 1.
void shuffle_indexes(std::vector<int32_t>& values, int32_t n, t_nesting_random& random);

// Sets the first-pass flags of every gene by one of the rules 0 to 14
// (narrowest or shortest position, with mirrored twins, half and quarter
// turns, all unmirrored, all, random).
void apply_rotation_rule(const t_true_shape_part_list& parts, const std::vector<int32_t>& candidates,
                         int32_t n, int rule, std::vector<std::vector<uint8_t>>& flags, double precision,
                         t_nesting_random& random);

// The genome of population member e: seeds 0 to 26 from the rules, the
// others random.
void seed_genes(t_layout_individual& individual, const t_true_shape_part_list& parts,
                const std::vector<int32_t>& candidates, int32_t e, double precision,
                t_nesting_random& random);

void mutate(t_layout_individual& individual, bool all_identical, bool single_rotations, int32_t t,
            t_nesting_random& random);

// Opens (_AllowFillHole) every hole that allows filling and is large enough
// for some part in some rotation or for some stock hole; closes the others.
void mark_fillable_holes(t_true_shape_part_list& parts, const t_true_shape_stock_list& stock);

struct t_search_context
{
    const t_layout_individual::t_context& decoding;
    const t_true_shape_stock& stock;
    bool all_identical;
    bool single_rotations;
    // Either may be empty.
    std::function<void()> progress_function;
    std::function<void()> progress_callback;
    const std::atomic<bool>* stop_flag;
    t_nesting_random& random;
};

// Improves `best` (filled for the same candidates) in place; ends after four
// generations without improvement (setting idle) or on a stop request.
void search_layout(const t_search_context& context, t_layout_individual& best, bool& idle);

// A search without rotation rules: random orders and fit rules, decoded with
// pairs of identical parts placed together, mutated only in order and fit
// rule; convergence and stop as in search_layout.
void search_layout_plain(const t_search_context& context, const t_pair_grid_sets& pairs,
                         t_layout_individual& best, bool& idle);
// A random order and fit rule; the flags stay as they are.
void seed_genes_randomly(t_layout_individual& individual, t_nesting_random& random);
void mutate_plain(t_layout_individual& individual, t_nesting_random& random);
// values = 0 .. n - 1 with each segment (ending before segment_ends[s])
// shuffled in itself, so entries never leave their segment.
void shuffle_segments(std::vector<int32_t>& values, int32_t n, const std::vector<int32_t>& segment_ends,
                      int32_t segment_count, t_nesting_random& random);
