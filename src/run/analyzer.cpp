/*
 * Sets up, empties and tears down the object that holds a project and its last run. Construction
 * prepares the lists first, then binds the three engines' callbacks to this object, then resets
 * counts, scales, flags and run times. During a run the engines report back through those
 * callbacks, which reach the results and the progress function by way of this object. Teardown
 * empties the results and statistics and lets go of attached lists without freeing them.
 */
#include "run/analyzer.h"

void t_analyzer::construct()
{
    used_sheet_stock.init();
    used_bar_stock.init();
    used_true_shape_stock.init();
    placed_sheet_parts.init();
    placed_bar_parts.init();
    placed_true_shape_parts.init();
    sheet_garbage_waste.init();
    bar_garbage_waste.init();
    sheet_reused_waste.init();
    bar_reused_waste.init();
    component_refs.init();
    edge_band_totals.init();
    sheet_material_totals.init();
    bar_material_totals.init();
    true_shape_material_totals.init();
    last_summary.init();
    version = "2020.06.28.0";

    rectangular_engine.construct();
    // Each callback pairs a static function with this object's raw address, so the object must
    // stay where it is while the engines exist; copying is deleted for that reason.
    rectangular_engine.progress_callback = {relay_rectangular_progress, this};
    rectangular_engine.done_callback = {on_rectangular_solution, this};
    true_shape_nester.init();
    true_shape_nester.finished_slot = [this] { on_true_shape_solution(); };
    true_shape_nester.preprocessed_slot = [this] { on_true_shape_preprocessed(); };
    true_shape_nester.progress_slot = [this]
    {
        // A stop request is passed on before progress is reported, so the nester learns of it at
        // this same point.
        if (is_stop_requested())
            true_shape_nester.stop();
        // Calling an empty std::function throws, and progress is empty after construct, hence the
        // test.
        if (progress)
            progress();
    };

    linear_engine.init();
    linear_engine.on_bar_progress = {relay_linear_progress, this};
    linear_engine.on_progress = {relay_linear_pattern_progress, this};
    linear_engine.on_solution = {on_linear_solution, this};

    sheet_placed_count = sheet_count = 0;
    bar_placed_count = bar_count = 0;
    true_shape_sheet_count = true_shape_placed_count = 0;
    linear_decimals = sheet_decimals = minimal_linear_decimals = 0;
    linear_scale = sheet_scale = 1.0;
    // Assigning new lists frees the earlier ones, so pointers or references into them do not
    // survive a second call.
    parts = std::make_unique<t_parts_list>();
    stock = std::make_unique<t_stock_list>();
    technical_parameters = std::make_unique<t_technical_parameters>();
    result_sheets.clear();
    result_bars.clear();
    result_true_shape_sheets.clear();
    drop_undo_copies();
    extra_components = nullptr;
    edge_bands = nullptr;
    sheets_grouped = true_shape_sheets_grouped = 0;
    first_fraction_row = first_decimal_row = notation_row_none;
    idle.store(1);
    stop_requested.store(false);
    linear_materials = nullptr;
    true_shape_sheet_index = 0;
    sheet_run_time = linear_run_time = true_shape_run_time = 0.0;
    progress = nullptr;
}

// The parts, stock and technical parameters are not reset here; their unique_ptr members free them
// after the destructor body.
void t_analyzer::destroy()
{
    clear_results();
    drop_undo_copies();
    used_sheet_stock.destroy();
    used_bar_stock.destroy();
    used_true_shape_stock.destroy();
    placed_sheet_parts.destroy();
    placed_bar_parts.destroy();
    placed_true_shape_parts.destroy();
    sheet_garbage_waste.destroy();
    bar_garbage_waste.destroy();
    sheet_reused_waste.destroy();
    bar_reused_waste.destroy();
    edge_band_totals.destroy();
    sheet_material_totals.destroy();
    bar_material_totals.destroy();
    true_shape_material_totals.destroy();
    component_refs.destroy();
    last_summary.init();
    // The attached lists belong to their owners.
    extra_components = nullptr;
    edge_bands = nullptr;
    linear_materials = nullptr;
}

// Only the result vectors are emptied: statistics, undo copies and counts keep their values.
void t_analyzer::clear_results()
{
    result_sheets.clear();
    result_bars.clear();
    result_true_shape_sheets.clear();
}

void t_analyzer::drop_undo_copies()
{
    // This pointer alone decides is_solution_applied, which returns false from here on.
    parts_before_apply.reset();
    stock_before_apply.reset();
    component_refs_before_apply.reset();
    extra_components_before_apply.reset();
    edge_bands_before_apply.reset();
}

bool t_analyzer::parts_and_stock_share_material() const
{
    // The first match ends the search, and an empty list on either side gives false. With 3 used
    // parts and 4 used stock rows that share nothing, all 12 pairs are compared.
    for (const t_part& part : parts->rows)
        if (part.use_it)
            for (const t_stock_item& item : stock->rows)
                if (item.use_it && item.material.equals(part.material))
                    return true;
    return false;
}
