// The input check of a run: rows in use and technical values that no plan can
// honour, and more units than a run can hold, are refused before any engine
// sees them. The engines trust their input (positive sizes in range); this is
// the door where that is made true.

#include "run/analyzer.h"
#include "run/flow_groups.h"

#include <cmath>
#include <vector>

namespace
{

typedef t_fractional_number fn;

struct t_input_check
{
    double precision;
    t_run_summary summary;

    bool refused() const { return summary.status != run_status_done; }

    void refuse(int32_t row, t_input_fault fault, const fn& value)
    {
        if (refused())
            return;
        summary.status = run_status_invalid_input;
        summary.rows[0] = row;
        summary.rows[1] = fault;
        summary.values[0] = value;
    }

    // A length or width: finite, not negative, and either exactly 0 (a bar
    // piece) or at least the precision.
    void size(const fn& value, int32_t row)
    {
        const double v = value.to_double();
        if (!std::isfinite(v))
            refuse(row, input_fault_size_not_finite, value);
        else if (v < 0)
            refuse(row, input_fault_size_negative, value);
        else if (v > 0 && v < precision)
            refuse(row, input_fault_size_below_precision, value);
    }

    void quantity(int32_t quantity, int32_t row)
    {
        if (quantity < 0)
            refuse(row, input_fault_quantity_negative, fn::from_int(quantity));
    }

    // What a part or sheet keeps once its bands or trims are taken off.
    void left_over(const fn& value, int32_t row)
    {
        if (!(value.to_double() >= precision))
            refuse(row, input_fault_nothing_left, value);
    }

    void vertices(int64_t count, int32_t row)
    {
        if (count > max_shape_vertices)
            refuse(row, input_fault_too_many_vertices, fn::from_int(static_cast<int32_t>(count)));
    }

    void non_negative(const fn& value, int32_t row, t_input_fault fault)
    {
        const double v = value.to_double();
        if (!std::isfinite(v) || v < 0)
            refuse(row, fault, value);
    }
};

// Vertices of a drawn outline and its holes, as the nester is handed them;
// 4 for a rectangle of sizes.
int64_t drawn_vertices(const t_true_shape& shape)
{
    if (!shape.shape || !shape.shape->main_shape)
        return 4;
    int64_t vertices = 0;
    const auto add = [&vertices](const t_shape& s)
    {
        if (s.polygon)
            vertices += s.polygon->num_vertices;
    };
    add(*shape.shape->main_shape);
    if (shape.shape->holes)
        for (const t_shape& hole : *shape.shape->holes)
            add(hole);
    return vertices;
}

// Holes of a drawn outline, each kept as a record of its own whatever its kind.
int64_t drawn_holes(const t_true_shape& shape)
{
    if (!shape.shape || !shape.shape->main_shape || !shape.shape->holes)
        return 0;
    return static_cast<int64_t>(shape.shape->holes->size());
}

// The rotations the nester will keep of a part: its held angle list, or the
// angles of its step.
int32_t nested_rotations(const t_part& part, double precision)
{
    if (part.rotation_count() > 0)
        return static_cast<int32_t>(held_rotation_table(part.rotation_table).size());
    return rotation_steps_of(part.rotation_step, precision).count;
}

} // namespace

void t_analyzer::rectangular_part_size(const t_part& part, const t_rectangular_technical_parameters& r,
                                       t_fractional_number& length, t_fractional_number& width)
{
    length = part.length;
    width = part.width;
    if (r.subtract_band_thickness_from_part_size)
    {
        length.subtract(part.edge_bands.left_thick).subtract(part.edge_bands.right_thick);
        width.subtract(part.edge_bands.top_thick).subtract(part.edge_bands.bottom_thick);
    }
    if (r.add_grinding_thickness_to_part_size)
    {
        length.add(part.grinding.left).add(part.grinding.right);
        width.add(part.grinding.top).add(part.grinding.bottom);
    }
}

t_run_summary t_analyzer::check_run_input() const
{
    const t_rectangular_technical_parameters& r = technical_parameters->rectangular;
    const t_linear_technical_parameters& l = technical_parameters->linear;
    t_input_check check{r.precision, t_run_summary()};
    const int32_t part_rows = parts->count();

    // First the values themselves: the kind of a row is only known once its
    // sizes are numbers.
    for (int32_t row = 0; row < part_rows && !check.refused(); ++row)
    {
        const t_part& part = parts->rows[static_cast<std::size_t>(row)];
        if (!part.use_it)
            continue;
        check.size(part.length, row);
        check.size(part.width, row);
        check.quantity(part.quantity, row);
        if (!check.refused() && part.is_rectangle())
        {
            fn length, width;
            rectangular_part_size(part, r, length, width);
            check.left_over(length, row);
            check.left_over(width, row);
        }
        else if (!check.refused() && part.is_linear())
            check.left_over(part.length, row);
        if (!check.refused() && part.is_true_shape())
            check.vertices(drawn_vertices(part.shape), row);
    }
    for (int32_t k = 0; k < stock->count() && !check.refused(); ++k)
    {
        const t_stock_item& item = stock->rows[static_cast<std::size_t>(k)];
        const int32_t row = part_rows + k;
        if (!item.use_it)
            continue;
        check.size(item.length, row);
        check.size(item.width, row);
        check.quantity(item.quantity, row);
        for (const fn* trim : {&item.trims.top, &item.trims.left, &item.trims.bottom, &item.trims.right})
            check.non_negative(*trim, row, input_fault_trim_invalid);
        if (!check.refused() && item.has_rectangular_outline())
        {
            check.left_over(fn::difference(item.length, item.trims.left).subtract(item.trims.right), row);
            check.left_over(fn::difference(item.width, item.trims.top).subtract(item.trims.bottom), row);
        }
        else if (!check.refused() && item.is_linear())
            check.left_over(fn::difference(item.length, item.trims.left).subtract(item.trims.right), row);
        if (!check.refused() && item.is_true_shape())
            check.vertices(drawn_vertices(item.shape), row);
    }
    const struct
    {
        const fn& value;
        int32_t row;
    } technical_values[] = {
        {r.cutter_thickness, notation_row_cutter_thickness},
        {r.maximal_cut_length, notation_row_maximal_cut_length},
        {r.minimal_break_width, notation_row_minimal_break_width},
        {r.minimal_useful_size, notation_row_minimal_useful_size},
        {r.size_tolerance, notation_row_size_tolerance},
        {r.edge_band_tollerance, notation_row_edge_band_tolerance},
        {r.minimal_break_length_2d, notation_row_minimal_break_length},
        {l.cutter_thickness, notation_row_linear_cutter_thickness},
        {l.minimal_useful_size, notation_row_linear_minimal_useful_size},
        {l.waste_less_equal_to, notation_row_linear_waste_less_equal_to},
        {l.waste_greater_equal_to, notation_row_linear_waste_greater_equal_to},
    };
    for (const auto& t : technical_values)
        check.non_negative(t.value, t.row, input_fault_technical_value);
    if (check.refused())
        return check.summary;

    // Then the parts no flow plans. A material (a group, where the tables'
    // rows plan apart from the items kept beside them) with any true-shape
    // item belongs wholly to the true-shape flow.
    const bool split = plan_table_rows_as_one_material;
    std::vector<t_plan_group> true_shape_materials;
    for (const t_part& part : parts->rows)
        if (part.use_it && part.is_true_shape())
            add_group_of(true_shape_materials, part, split);
    for (const t_stock_item& item : stock->rows)
        if (item.use_it && item.is_true_shape())
            add_group_of(true_shape_materials, item, split);
    std::vector<t_plan_group> planned_materials;
    for (int32_t row = 0; row < part_rows; ++row)
    {
        const t_part& part = parts->rows[static_cast<std::size_t>(row)];
        if (!part.use_it || part.quantity <= 0)
            continue;
        // The true-shape flow takes every sheet part of its materials, the
        // rectangular and the linear flow the rectangles and the bar pieces of
        // the others.
        const bool taken = any_group_holds(true_shape_materials, part)
                               ? part.is_sheet_part()
                               : part.is_rectangle() || part.is_linear();
        if (!taken)
        {
            check.refuse(row, input_fault_no_flow_takes_it, fn());
            return check.summary;
        }
        add_group_of(planned_materials, part, split);
    }

    // Last the units the engine would be given: the parts it plans and the
    // sheets of their materials, summed in 64 bits.
    int64_t units = 0;
    const auto count_units = [&](int32_t quantity, int32_t row)
    {
        if (check.refused() || quantity <= 0)
            return;
        units += quantity;
        if (units > max_run_units)
        {
            check.summary.status = run_status_too_many_units;
            check.summary.rows[0] = row;
            check.summary.values[0].from_double(static_cast<double>(units));
            check.summary.reals[0] = static_cast<double>(max_run_units);
        }
    };
    for (int32_t row = 0; row < part_rows; ++row)
    {
        const t_part& part = parts->rows[static_cast<std::size_t>(row)];
        if (part.use_it)
            count_units(part.quantity, row);
    }
    for (int32_t k = 0; k < stock->count(); ++k)
    {
        const t_stock_item& item = stock->rows[static_cast<std::size_t>(k)];
        if (item.use_it && (item.is_sheet_stock() || item.is_linear()) &&
            any_group_holds(planned_materials, item))
            count_units(item.quantity, part_rows + k);
    }
    if (check.refused())
        return check.summary;

    // Then the memory the nester's units would take, before it takes any:
    // the units of a part row share their turned outlines, and each keeps
    // its own record and placed outline; every sheet keeps its own outlines.
    int64_t outline_bytes = 0;
    const auto count_bytes = [&](int64_t bytes, int32_t row)
    {
        if (check.refused())
            return;
        outline_bytes += bytes;
        if (outline_bytes > max_true_shape_outline_bytes)
        {
            check.summary.status = run_status_failed;
            check.summary.rows[0] = run_failure_out_of_memory;
            check.summary.rows[1] = row;
        }
    };
    const double true_shape_precision =
        bounded_true_shape_precision(technical_parameters->true_shape.precision);
    for (int32_t row = 0; row < part_rows; ++row)
    {
        const t_part& part = parts->rows[static_cast<std::size_t>(row)];
        if (part.use_it && part.quantity > 0 && part.is_sheet_part() &&
            any_group_holds(true_shape_materials, part))
            count_bytes(true_shape_row_bytes(drawn_vertices(part.shape), drawn_holes(part.shape),
                                             nested_rotations(part, true_shape_precision), part.quantity),
                        row);
    }
    for (int32_t k = 0; k < stock->count(); ++k)
    {
        const t_stock_item& item = stock->rows[static_cast<std::size_t>(k)];
        if (item.use_it && item.quantity > 0 && item.is_sheet_stock() &&
            any_group_holds(true_shape_materials, item) && any_group_holds(planned_materials, item))
            count_bytes(
                true_shape_stock_bytes(drawn_vertices(item.shape), drawn_holes(item.shape), item.quantity),
                part_rows + k);
    }
    return check.summary;
}
