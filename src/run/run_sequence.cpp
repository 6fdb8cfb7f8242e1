// One optimisation: the notation check, then the flows in turn, each timed,
// and one published summary.

#include "run/analyzer.h"
#include "run/flow_groups.h"
#include "run/planned_materials.h"

#include <cmath>
#include <ctime>
#include <new>

namespace
{

// A value counts as decimal when its whole part is not integral; a whole
// written beside a fraction is examined alone. Wholes beyond any integer range
// are integral as far as a double can tell.
bool is_decimal(const t_fractional_number& value, double precision)
{
    return std::fabs(value.whole - std::trunc(value.whole)) > precision;
}

// The values the notation check examines, in its order, each with its row.
// The decimal check takes the right side before the bottom, the fraction check
// the bottom before the right; both orders are kept so that the same row and
// value are reported as before.
struct t_checked_value
{
    const t_fractional_number* value;
    int32_t row;
    double precision;
};

std::vector<t_checked_value> notation_values(const t_parts_list& parts, const t_stock_list& stock,
                                             const t_technical_parameters& technical,
                                             bool right_before_bottom)
{
    const double sheet_precision = technical.rectangular.precision;
    std::vector<t_checked_value> values;
    // Length, width and the four sides of a grinding or trim record.
    const auto row_values = [&](const t_fractional_number& length, const t_fractional_number& width,
                                const auto& sides, int32_t row)
    {
        values.push_back({&length, row, sheet_precision});
        values.push_back({&width, row, sheet_precision});
        values.push_back({&sides.top, row, sheet_precision});
        values.push_back({&sides.left, row, sheet_precision});
        values.push_back({right_before_bottom ? &sides.right : &sides.bottom, row, sheet_precision});
        values.push_back({right_before_bottom ? &sides.bottom : &sides.right, row, sheet_precision});
    };
    int32_t row = 0;
    for (const t_part& part : parts.rows)
        row_values(part.length, part.width, part.grinding, row++);
    for (const t_stock_item& item : stock.rows)
        row_values(item.length, item.width, item.trims, row++);
    const t_rectangular_technical_parameters& r = technical.rectangular;
    values.push_back({&r.cutter_thickness, notation_row_cutter_thickness, sheet_precision});
    values.push_back({&r.maximal_cut_length, notation_row_maximal_cut_length, sheet_precision});
    values.push_back({&r.minimal_break_width, notation_row_minimal_break_width, sheet_precision});
    values.push_back({&r.minimal_useful_size, notation_row_minimal_useful_size, sheet_precision});
    values.push_back({&r.size_tolerance, notation_row_size_tolerance, sheet_precision});
    values.push_back({&r.edge_band_tollerance, notation_row_edge_band_tolerance, sheet_precision});
    const t_linear_technical_parameters& l = technical.linear;
    values.push_back({&l.cutter_thickness, notation_row_linear_cutter_thickness, l.precision});
    values.push_back({&l.minimal_useful_size, notation_row_linear_minimal_useful_size, l.precision});
    values.push_back({&l.waste_less_equal_to, notation_row_linear_waste_less_equal_to, l.precision});
    values.push_back({&l.waste_greater_equal_to, notation_row_linear_waste_greater_equal_to, l.precision});
    return values;
}

// The first value with decimals and the first written as a fraction, in the
// notation check's orders; notation_row_none when there is none.
int32_t first_decimal_row_of(const t_parts_list& parts, const t_stock_list& stock,
                             const t_technical_parameters& technical, double& value)
{
    for (const t_checked_value& v : notation_values(parts, stock, technical, true))
        if (is_decimal(*v.value, v.precision))
        {
            value = v.value->whole;
            return v.row;
        }
    return notation_row_none;
}

int32_t first_fraction_row_of(const t_parts_list& parts, const t_stock_list& stock,
                              const t_technical_parameters& technical, t_fractional_number& value)
{
    for (const t_checked_value& v : notation_values(parts, stock, technical, false))
        if (v.value->has_fraction())
        {
            value = *v.value;
            return v.row;
        }
    return notation_row_none;
}

t_run_summary mixed_notation_summary(int32_t decimal_row, double decimal_value, int32_t fraction_row,
                                     const t_fractional_number& fraction_value)
{
    t_run_summary summary;
    if (fraction_row == notation_row_none || decimal_row == notation_row_none)
        return summary;
    summary.status = run_status_mixed_notation;
    summary.rows[0] = decimal_row;
    summary.rows[1] = fraction_row;
    summary.values[0] = fraction_value;
    summary.reals[0] = decimal_value;
    return summary;
}

double processor_seconds_since(std::clock_t start)
{
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace

void t_analyzer::find_first_decimal_row(double& value)
{
    first_decimal_row = first_decimal_row_of(*parts, *stock, *technical_parameters, value);
}

void t_analyzer::find_first_fraction_row(t_fractional_number& value)
{
    first_fraction_row = first_fraction_row_of(*parts, *stock, *technical_parameters, value);
}

t_run_summary check_technical_values(const t_technical_parameters& technical)
{
    const t_parts_list no_parts;
    const t_stock_list no_stock;
    double decimal_value = 0.0;
    t_fractional_number fraction_value;
    const int32_t decimal_row = first_decimal_row_of(no_parts, no_stock, technical, decimal_value);
    const int32_t fraction_row = first_fraction_row_of(no_parts, no_stock, technical, fraction_value);
    t_run_summary summary = mixed_notation_summary(decimal_row, decimal_value, fraction_row, fraction_value);
    if (summary.status != run_status_done)
        return summary;
    double scale = 1.0;
    int digits = 0;
    find_group_scale(no_parts, no_stock, technical, scaling_kind_rectangular, scale, digits, summary);
    return summary;
}

t_run_summary t_analyzer::run(const t_progress_function& progress_function)
{
    // The worker thread has no one above it to catch: an engine that throws
    // (memory exhausted, a fault) ends the run here, reported, instead of
    // ending the thread with the progress window still waiting for it.
    try
    {
        const t_planned_materials planned(*this);
        return run_flows(progress_function);
    }
    catch (const std::bad_alloc&)
    {
        return end_failed_run(run_failure_out_of_memory);
    }
    catch (...)
    {
        return end_failed_run(run_failure_internal_error);
    }
}

t_run_summary t_analyzer::end_failed_run(t_run_failure reason)
{
    // Whatever the flows built before the throw is incomplete and may hold
    // the memory that ran out; the engines are left idle, so that the next
    // run's setters are taken.
    rectangular_engine.stop();
    linear_engine.Stop();
    true_shape_nester.abandon_run();
    clear_results();
    try
    {
        compute_sheet_statistics();
        compute_bar_statistics();
        compute_true_shape_statistics();
    }
    catch (...)
    {
        // Statistics of no results stay as the failed run left them.
    }
    last_summary.init();
    last_summary.status = run_status_failed;
    last_summary.rows[0] = reason;
    idle.store(1);
    return last_summary;
}

t_run_summary t_analyzer::run_flows(const t_progress_function& progress_function)
{
    idle.store(0);
    // A plan booked before this run can no longer be undone.
    drop_undo_copies();
    clear_results();
    sheet_run_time = linear_run_time = true_shape_run_time = 0.0;

    t_run_summary rectangular_summary;
    t_run_summary linear_summary;
    t_run_summary true_shape_summary;

    double decimal_value = 0.0;
    t_fractional_number fraction_value;
    find_first_decimal_row(decimal_value);
    find_first_fraction_row(fraction_value);
    rectangular_summary =
        mixed_notation_summary(first_decimal_row, decimal_value, first_fraction_row, fraction_value);
    if (rectangular_summary.status != run_status_done)
    {
        last_summary = rectangular_summary;
        idle.store(1);
        return last_summary;
    }

    // Rows that no plan can honour, and more units than memory holds, are
    // refused before any engine sees them; like the notation check, a refused
    // run keeps the statistics of the last one.
    const t_run_summary input_summary = check_run_input();
    if (input_summary.status != run_status_done)
    {
        last_summary = input_summary;
        idle.store(1);
        return last_summary;
    }

    const std::clock_t sheet_start = std::clock();
    rectangular_summary = run_rectangular_flow(progress_function);
    sheet_run_time = processor_seconds_since(sheet_start);

    if (!is_stop_requested())
    {
        const std::clock_t linear_start = std::clock();
        linear_summary = run_linear_flow(progress_function);
        linear_run_time = processor_seconds_since(linear_start);
    }
    if (!is_stop_requested())
    {
        const std::clock_t true_shape_start = std::clock();
        true_shape_summary = run_true_shape_flow(progress_function);
        true_shape_run_time = processor_seconds_since(true_shape_start);
    }

    if (rectangular_summary.status != run_status_done)
        last_summary = rectangular_summary;
    else if (true_shape_summary.status != run_status_done)
        last_summary = true_shape_summary;
    else
        last_summary = linear_summary;
    idle.store(1);
    return last_summary;
}
