#pragma once
// The state of the work shown in the main window: the drawing of the shown
// result sheet, which sheet it is, zoom and pan, what the mouse picked, the
// result state behind the Accept button, and the counters the worker thread
// and the run timer share. The handlers read and write the fields directly;
// the few members below keep the zoom invariants in one place.

#include "drawing/drawing.h"

#include <atomic>
#include <cstdint>

class t_placed_piece;
class t_result_sheet;

class t_ui_state
{
  public:
    static constexpr int32_t default_zoom = 20;

    t_drawing drawing;
    // A piece of current_sheet, not owned; set while it is dragged.
    t_placed_piece* dragged_piece = nullptr;
    // A sheet of the run controller's result list, not owned; null when none is shown.
    t_result_sheet* current_sheet = nullptr;
    int32_t current_sheet_index = -1;
    int32_t zoom_level = default_zoom;
    // The zoom step at which the drawing just fits the panel.
    int32_t base_zoom = default_zoom;
    int32_t dragged_piece_index = -1;
    int32_t selected_piece_index = -1;
    int32_t selected_waste_index = -1;
    int32_t selected_cut_index = -1;
    // 0 no acceptable results, 1 shown and not accepted, 2 accepted.
    int32_t result_state = 0;
    double unit_factor = 1.0;
    int32_t decimals = 3;
    // Shared with the worker thread: the GUI thread clears both before the
    // worker starts; the worker counts ticks and sets run_done as its last
    // word, after which the GUI thread may read the results.
    std::atomic<int32_t> tick_count{0};
    std::atomic<bool> run_done{true};
    bool parts_modified = false;
    bool results_from_project = false;
    // Pan of the diagram in pixels.
    int32_t offset_x = 0;
    int32_t offset_y = 0;
    // Pixels per length unit: fit_scale x zoom_level / base_zoom.
    double scale = 1.0;
    double fit_scale = 1.0;

    t_ui_state() = default;
    t_ui_state(const t_ui_state&) = delete;
    t_ui_state& operator=(const t_ui_state&) = delete;

    void init();
    // At exit: no sheet, nothing picked, the drawing freed.
    void destroy();

    // Keep scale in step with fit_scale, zoom_level and base_zoom.
    void set_fit_scale(double fit);
    // Clamped to 1 .. 10 x base_zoom.
    void set_zoom_level(int64_t level);
    // One mouse-wheel event: +1 or -1 by the sign of the rotation, 0 counting as +1.
    void zoom_by_wheel(int rotation);
    // Zoom back to base_zoom and no pan, as showing a sheet does.
    void reset_view();
};

extern t_ui_state ui_state;
