#pragma once
// The working core of the nesting component: it holds one problem (the
// parameters, the parts and the stock sheets), turns it into raster grids,
// fills the sheets one after another with the layout search, collects the
// filled sheets in its results and turns them back into the frame of the
// chosen starting corner. A run is synchronous on the caller's thread; stop()
// may be called from any thread and is seen at the next progress point.

#include "model/true_shape_technical_parameters.h"
#include "nesting/layout_search.h"
#include "nesting/part_stock_grids.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_results.h"
#include "nesting/true_shape_stock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// How deep two placed parts, or a part and the sheet's edge or hole, may
// overlap in a layout of the engine, in the sheet's units. A raster row
// holds a shape's x extent at the row's two band lines and at its vertices,
// so straight edges are covered exactly, but for the rounding of positions
// to 1 / scale (scale = 1e8 over the run's largest x extent) and the
// precision with which extents are compared. Arcs are split at their top
// and bottom only: an arc whose side-most point lies inside a band is short
// there by at most half a band (the sagitta of a chord one band long), and
// two such arcs facing each other overlap by at most one band (resolution).
// A cutter's growth gives every grown outline such arcs at its corners, so
// with a cutter the parts keep its gap within one band, not exactly.
inline double true_shape_overlap_tolerance(double resolution, double precision, double scale, bool curved)
{
    return (curved ? resolution : 0) + 2 * precision + (scale > 0 ? 4 / scale : 0);
}

class t_true_shape_engine
{
  public:
    t_true_shape_technical_parameters parameters;
    t_raster_grid_set offset_grids;
    t_raster_grid_set offset_pair_grids;
    t_raster_grid_set outline_grids;
    t_raster_grid_set outline_pair_grids;
    t_raster_grid_set stock_grids;
    std::vector<int32_t> stock_order;
    std::vector<int32_t> part_order;
    double scale = 1.0;
    double preprocessing_time = 0;
    t_true_shape_part_list parts;
    t_true_shape_stock_list stock;
    t_true_shape_results results;
    // Searches every sheet with random orders and pairs of identical parts
    // placed together instead of the rule-seeded search.
    bool plain_search = false;
    uint8_t frame_mirrored = 0;
    uint8_t frame_turned = 0;
    // Stock items of the last run that could take no part: refused by their
    // preprocessing or by the grid builder (see build_stock_grids).
    int32_t unusable_stock_count = 0;
    // Whether a part or sheet of the last run had an arc or a circle, or the
    // cutter grew the outlines (rounding their corners).
    bool curved = false;
    // Both set while the engine is idle.
    std::atomic<bool> stop_flag{true};
    std::atomic<bool> idle_flag{true};

    struct t_callbacks
    {
        // Each may be empty. The results are complete and readable only
        // while `finished` runs; they are released right after.
        std::function<void()> progress_function;
        std::function<void()> end_function;
        std::function<void()> progress;
        std::function<void()> finished;
        std::function<void(double)> preprocessing_time;
    };

    void init();
    void destroy() { release_run_data(); }
    void release_run_data();
    void run(const t_callbacks& callbacks);
    // Preprocessing of the shapes only, for reading back the grown outlines
    // inside `done`; the starting corner and direction become 0.
    void preprocess_only(const std::function<void()>& done);
    void stop() { stop_flag = true; }
    // How deep two placed parts of the last run may overlap, in the sheet's
    // units (see true_shape_overlap_tolerance).
    double overlap_tolerance() const
    {
        return true_shape_overlap_tolerance(parameters.resolution, parameters.precision, scale, curved);
    }
    bool idle() const { return stop_flag && idle_flag; }

    // Steps of run, exposed for tests.
    bool preprocess(const std::function<void()>& progress_function);
    void fill_sheets(const t_callbacks& callbacks);
    void back_transform();
    void set_frame_flags();
    void free_orders();
    void reset_fields();

  private:
    t_nesting_random random;
};
