#pragma once
// Single-sheet strategy 2: the sequence search of strategy 0 with stage-aware
// guillotine decoders. Every free rectangle carries the stage of the cut that
// bounds it; the direction of its next cut alternates with that stage, so the
// layouts suit saws limited to a number of stages. The search shares the
// candidates' genes, the initial orderings and the mutation with strategy 0;
// its orders and decoders are its own.

#include "engine2d/free_rectangle_ga.h"

#include <cstdint>
#include <vector>

struct t_two_decoder_ga;
struct t_staged_frame;
struct t_staged_room;

// The last-stage rule for k stages, stage a and split flag b: 1 stage makes
// every rectangle a last stage, 2 stages the split ones, more the two highest.
int kind_rule_at_most(int32_t k, int32_t a, int32_t b);
// The same shape of rule with the stage three below k.
int kind_rule_exact(int32_t k, int32_t a, int32_t b);

// A candidate of strategy 2. The direction genes are carried and mutated but
// read by neither decoder; both members of an initial pair decode alike.
struct t_piece_order_chromosome_b : t_piece_order_chromosome
{
    uint8_t first_direction = 0; // copy of first_direction_multi_stages, read by both orders

    void init();
    t_piece_order_chromosome_b& assign(const t_piece_order_chromosome_b& other);
    void mutate(const t_rectangular_part* pieces, const int32_t* group_ends, const uint8_t* group_same_size,
                int parent_position, double rate, t_random_generator& random);
    bool is_better_than(const t_piece_order_chromosome_b& other) const;
    static int rank_compare(const t_piece_order_chromosome_b& a, const t_piece_order_chromosome_b& b);

    // Blocks of identical pieces, one line in the last stages (used without
    // single-piece strips).
    void decode_staged_blocks(const t_two_decoder_ga& context, const t_rectangular_part* pieces, int n,
                              const t_rectangular_stock& sheet, const t_block_table& table);
    // First-stage lines of identical pieces, single pieces beyond them.
    void decode_single_piece_strips(const t_two_decoder_ga& context, const t_rectangular_part* pieces, int n,
                                    const t_rectangular_stock& sheet);

  private:
    // A line of single pieces laid by the strip decoder: where it starts and
    // ends, its pieces' extents and their number.
    struct t_strip_line
    {
        int32_t x_start;
        int32_t y_start;
        int32_t end_x;
        int32_t end_y;
        int32_t spx;
        int32_t spy;
        int count;
    };

    // The phases of the two decoders: the blocks (lines) one free rectangle
    // offers for the run of pieces at p; the chosen one laid, with its cuts
    // and the split of its rectangle.
    // The run at p and what free rectangle r offers it; false when r takes
    // none of its pieces.
    bool staged_room(const t_staged_frame& frame, const t_rectangular_part& piece, int p, int r,
                     t_laid_run& run, t_staged_room& room) const;
    void offer_staged_blocks(const t_two_decoder_ga& context, const t_staged_frame& frame,
                             const t_rectangular_part& piece, int p, int r, const t_block_table& table,
                             t_block_choice& choice) const;
    int place_staged_block(const t_staged_frame& frame, const t_rectangular_part* pieces, int p,
                           const t_block_choice& choice);
    void lay_staged_lines(const t_rectangular_part* pieces, int p, const t_layout_waste& R, bool even,
                          int32_t a, int32_t b, int32_t x_start, int32_t y_start, int32_t x_size,
                          int32_t y_size, int32_t k);
    void split_staged_rectangle(const t_staged_frame& frame, int r, const t_layout_waste& R, bool even,
                                int32_t block_right, int32_t block_bottom);
    void offer_strip_lines(const t_two_decoder_ga& context, const t_staged_frame& frame,
                           const t_rectangular_part& piece, int p, int r, t_block_choice& choice,
                           int32_t& line_count) const;
    void place_strip_line(const t_staged_frame& frame, const t_rectangular_part* pieces, int p,
                          const t_block_choice& choice, int count);
    void extend_closing_cut(const t_staged_frame& frame, const t_layout_waste& R, int cut, int32_t rest,
                            bool vertical);
    void cut_first_stage_line(const t_staged_frame& frame, const t_layout_waste& R, bool even,
                              const t_strip_line& line, t_layout_waste& N, t_layout_waste& rest_of_r,
                              int32_t& left_level, int32_t& top_level);
    void cut_inner_line(const t_staged_frame& frame, const t_layout_waste& R, bool even,
                        const t_strip_line& line, t_layout_waste& N, t_layout_waste& rest_of_r,
                        int32_t& left_level, int32_t& top_level);
};

struct t_two_decoder_ga : t_free_rectangle_ga
{
    void init();
    void allocate_population(int n, int count, int32_t L, int32_t W, int m);
    void release_population();
    void sort_population(int total, int keep);
    void initial_population(int n, const t_rectangular_part* pieces, int level, int restart_index);
    void run(t_sheet_plan& plan, const t_rectangular_part* pieces, int n, const t_rectangular_stock& sheet,
             int restart_index, int m, t_engine_callback hook);

    // Offers a block of bx by by in rectangle r; true when it became the choice.
    // The decoders take the cut direction from the stage, so none is chosen here.
    bool consider_block(const t_layout_waste& rect, int32_t bx, int32_t by, int r, t_block_choice& choice,
                        int32_t a, int32_t b) const;
    // Sorts list[first..last] (indexes of the candidate's placed pieces) by
    // position along the first cut direction, exchanging the candidate's order
    // entries at the same positions alike.
    void sort_by_position(t_piece_order_chromosome_b& candidate, int32_t* list, int first, int last) const;

    t_piece_order_chromosome_b& candidate(int i)
    {
        return static_cast<t_piece_order_chromosome_b&>(*population[i]);
    }

  private:
    void prepare_candidate(t_piece_order_chromosome_b& c, int n, int32_t L, int32_t W, int m) const;
    void evaluate(t_piece_order_chromosome_b& c, const t_rectangular_part* pieces, int n,
                  const t_rectangular_stock& sheet);

    std::vector<t_piece_order_chromosome_b> storage_b;
    t_piece_order_chromosome_b elite_b;
    t_block_table table_b;
};
