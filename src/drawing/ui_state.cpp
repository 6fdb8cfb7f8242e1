/*
 * Resets the main window's shared state and derives the drawing scale from fit scale and zoom;
 * wheel steps and view resets both pass through the clamping setter.
 */
#include "drawing/ui_state.h"

#include <algorithm>

t_ui_state ui_state;

void t_ui_state::init()
{
    drawing.clear();
    dragged_piece = nullptr;
    current_sheet = nullptr;
    current_sheet_index = -1;
    zoom_level = default_zoom;
    base_zoom = default_zoom;
    dragged_piece_index = -1;
    selected_piece_index = -1;
    selected_waste_index = -1;
    selected_cut_index = -1;
    result_state = 0;
    unit_factor = 1.0;
    decimals = 3;
    tick_count = 0;
    run_done = true;
    parts_modified = false;
    results_from_project = false;
    offset_x = 0;
    offset_y = 0;
    scale = 1.0;
    fit_scale = 1.0;
}

void t_ui_state::destroy()
{
    init();
}

void t_ui_state::set_fit_scale(double fit)
{
    fit_scale = fit;
    // The double comes first, so no integer division truncates the ratio: fit 0.5 at zoom 30 over
    // base 20 gives 0.75.
    scale = fit_scale * zoom_level / base_zoom;
}

void t_ui_state::set_zoom_level(int64_t level)
{
    // The inner max keeps the upper bound at least 1, because std::clamp is undefined when its
    // bounds cross; with base 20, level 201 becomes 200.
    zoom_level =
        static_cast<int32_t>(std::clamp(level, int64_t{1}, std::max(int64_t{1}, 10 * int64_t{base_zoom})));
    scale = fit_scale * zoom_level / base_zoom;
}

void t_ui_state::zoom_by_wheel(int rotation)
{
    set_zoom_level(int64_t{zoom_level} + (rotation < 0 ? -1 : 1));
}

void t_ui_state::reset_view()
{
    offset_x = 0;
    offset_y = 0;
    set_zoom_level(base_zoom);
}
