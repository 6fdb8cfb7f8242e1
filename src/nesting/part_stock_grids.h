#pragma once
// The raster grids of one run: one per run of identical consecutive sheets,
// one per kept rotation (and its mirror) of every distinct part, and the pair
// grids of two identical parts side by side. Consecutive identical parts and
// sheets share grids; the positions written into the records say which.

#include "nesting/raster_grid.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

struct t_raster_grid_set
{
    std::vector<t_raster_grid> grids;
    int32_t count = 0;

    // n fresh grids.
    void resize(int32_t n);
    // Grid i, added (with all before it) when the set is shorter.
    t_raster_grid& at_grown(int32_t i);
};

using t_grid_progress = std::function<void()>;

// Each builder returns false when the stop flag ended it early; the grids
// not reached stay empty. progress and stop may be absent. A sheet whose
// grid cannot be built (no usable outline, or more than max_rows rows) gets
// index_grid -1: it takes no part, and the engine counts it.
bool build_stock_grids(t_true_shape_stock_list& stock, const std::vector<int32_t>& stock_order,
                       t_raster_grid_set& stock_grids, const t_grid_progress& progress,
                       const std::atomic<bool>* stop, double step, double tolerance, double scale);
bool build_offset_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& part_order,
                        int rotation_center, int starting_direction, t_raster_grid_set& offset_grids,
                        const t_grid_progress& progress, double step, double tolerance, double scale,
                        const std::atomic<bool>* stop);
// Builds grids only when cutter_type is 1; the positions are recorded always.
bool build_outline_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& part_order,
                         int rotation_center, int starting_direction, int cutter_type,
                         t_raster_grid_set& outline_grids, double step, double tolerance, double scale,
                         const t_grid_progress& progress, const std::atomic<bool>* stop);
// Both pair builders work on the offset grids.
// The pair search costs a clearance pass per row offset, so its time grows
// with the square of a part's rows: at a fine resolution it runs for
// minutes, and it ends early (returning false) when the stop flag is set.
bool build_offset_pair_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& part_order,
                             const t_raster_grid_set& offset_grids, t_raster_grid_set& offset_pair_grids,
                             double step, double scale, const std::atomic<bool>* stop = nullptr);
bool build_outline_pair_grids(t_true_shape_part_list& parts, const std::vector<int32_t>& part_order,
                              const t_raster_grid_set& offset_grids, t_raster_grid_set& outline_pair_grids,
                              double step, double scale, const std::atomic<bool>* stop = nullptr);
