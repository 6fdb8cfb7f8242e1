#pragma once
// Small geometric and ordering operations shared by the multi-sheet driver, the
// single-sheet engine, its searches and the layout editor.

#include "core/random_generator.h"
#include "engine2d/engine_records.h"
#include "engine2d/sheet_layout.h"

#include <cstdint>
#include <vector>

// Whether the piece may go into the rectangle's top-left corner: it fills the
// space up to less than a kerf or leaves at least a kerf plus the break size,
// and at a trimmed sheet border it leaves the trim. Orientation 1 lays the
// piece's width along x.
bool piece_fits_free_rectangle(const t_rectangular_part& piece, const t_layout_waste& rect, int orientation,
                               const t_rectangular_stock& sheet, const t_rectangular_parameters& parameters);
bool piece_fits_free_rectangle(int32_t length, int32_t width, const t_layout_waste& rect, int orientation,
                               const t_rectangular_stock& sheet, const t_rectangular_parameters& parameters);

// The same question for a block of pieces laid in the rectangle after the
// margins kept at its trimmed near borders (left_margin at x = 0, top_margin at
// y = 0): the fit and the break rules are judged in the room the block really
// has, not across the trim band.
bool block_fits_inside_near_margins(int64_t block_x, int64_t block_y, const t_layout_waste& rect,
                                    int64_t left_margin, int64_t top_margin, const t_rectangular_stock& sheet,
                                    const t_rectangular_parameters& parameters);

// The same question with margins reserved at the trimmed borders of the sheet.
bool piece_fits_with_border_margins(int32_t length, int32_t width, int32_t sheet_length, int32_t sheet_width,
                                    int32_t top, int32_t left, int32_t bottom, int32_t right,
                                    const t_layout_waste& rect, int orientation, int32_t break_length,
                                    int32_t break_width, int32_t kerf);

// Picks, run by run of equal slots, the pieces worth searching for the
// rectangle (as many of each run as the sheet area holds) and an upper bound of
// how many fit by area.
void select_fitting_pieces(const t_rectangular_part* slots, int count, const t_layout_waste& rect,
                           std::vector<t_rectangular_part>& chosen, int& num_chosen, int& estimate,
                           const t_rectangular_stock& sheet, const t_rectangular_parameters& parameters);

// True when piece A (sides a1, a2) comes before piece B: fewer sides below the
// threshold, then the smaller short side, then the larger long side.
bool compare_piece_sides(int32_t a1, int32_t a2, int32_t b1, int32_t b2, int32_t threshold);

// A random order of the blocks of equal pieces inside each priority group.
void shuffle_equal_size_blocks(const t_rectangular_part* pieces, int32_t* order, int count,
                               const int32_t* group_ends, int group_count, t_random_generator& random);

// Quicksorts of an index array over [lo, hi] by priority, fitting_stock_count
// and the named last key.
void order_by_area(const t_rectangular_part* pieces, int32_t* order, int lo, int hi);
void order_by_long_side(const t_rectangular_part* pieces, int32_t* order, int lo, int hi);
void order_by_short_side(const t_rectangular_part* pieces, int32_t* order, int lo, int hi);
void order_by_length(const t_rectangular_part* pieces, int32_t* order, int lo, int hi);
// Block orders inside each priority group (blocks of equal consecutive pieces).
void order_blocks_by_area(const t_rectangular_part* pieces, int32_t* order, int count,
                          const int32_t* group_ends, int group_count);
void order_blocks_by_count(const t_rectangular_part* pieces, int32_t* order, int count,
                           const int32_t* group_ends, int group_count);

void sort_areas_with_counts(double* areas, int32_t* counts, int lo, int hi);
void sort_ints_with_reals(int32_t* values, double* reals, int lo, int hi);

// 1 slot k has the piece's size, 2 its crossed size (slot k may rotate), 0 no
// match; the priorities must be equal.
int slot_matches_piece(const t_rectangular_part* slots, int k, const t_rectangular_part& piece);

int32_t max_piece_x_within(const t_layout_piece* pieces, int count, const t_int_rectangle& r);
int32_t max_piece_y_within(const t_layout_piece* pieces, int count, const t_int_rectangle& r);

// Moves everything inside A by b + d and everything else inside B by -(a + d),
// along x or y; the three given cuts stay.
void shift_two_regions(t_layout_piece* pieces, int num_pieces, t_layout_waste* wastes, int num_wastes,
                       t_layout_cut* cuts, int num_cuts, int32_t a, int32_t b, bool along_x,
                       const t_int_rectangle& region_a, const t_int_rectangle& region_b, int keep_1,
                       int keep_2, int keep_3, int32_t d);

bool cut_crosses_corner_region(const t_layout_cut* cuts, int count, int i, int32_t a,
                               const t_int_rectangle& r);

struct t_engine_point
{
    int32_t x = 0;
    int32_t y = 0;
};

void swap_point_axes(t_engine_point& p, t_engine_point& q);
