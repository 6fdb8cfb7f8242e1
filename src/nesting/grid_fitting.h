#pragma once
// Placing part grids on sheet grids: whether a part fits at a position, the
// lowest free position, marking a placed part, and the pair grids of two
// copies of a part. A position (x, row) puts part row i on sheet row row + i
// with every interval shifted by x scaled units. Both grids must share step
// and scale. Intervals that only touch at an end point do not collide.

#include "nesting/raster_grid.h"

#include <cstdint>

// True when the part collides at (x, row). On a collision inside the row,
// next_x is the next x worth testing and row_given_up 0; when the part
// reaches beyond the sheet in that row, next_x 0 and row_given_up 1.
bool collides(const t_raster_grid& sheet, const t_raster_grid& part, int32_t x, int32_t row, int32_t& next_x,
              int& row_given_up);

// The lowest free position from the part's remembered bounds up to
// highest_row (at most sheet rows minus part rows); a part grid without rows
// is never found, nor any once the sheet's stop request is set. On success highest_row
// becomes the found row and the part remembers the position.
bool find_lowest_position(const t_raster_grid& sheet, t_raster_grid& part, int32_t& x, int32_t& row,
                          int32_t& highest_row);
// The same search up to a given largest x; the bounds are left alone.
bool find_lowest_position_bounded(const t_raster_grid& sheet, const t_raster_grid& part, int32_t largest_x,
                                  int32_t highest_row, int32_t& x, int32_t& row);

// Part rows below the sheet are passed over; the marking ends at the top.
void mark_occupied(t_raster_grid& sheet, const t_raster_grid& part, int32_t x, int32_t row);

// The smallest shift, not below 0, that puts the second grid, row_offset rows
// higher, to the right of the first in every row they share.
int32_t clearance(const t_raster_grid& first, const t_raster_grid& second, int32_t row_offset);
// out becomes the first grid at (0, 0) joined with the second at
// (x_shift, row_offset); x_shift must not be below the clearance. Only rows
// and num_rows are set.
void build_union(t_raster_grid& out, const t_raster_grid& first, const t_raster_grid& second, int32_t x_shift,
                 int32_t row_offset);
