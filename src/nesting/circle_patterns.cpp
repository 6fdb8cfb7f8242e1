#include "nesting/circle_patterns.h"

#include "model/true_shape_technical_parameters.h"

#include <algorithm>

void fill_circle_pattern(t_layout_individual& individual, const t_true_shape_part_list& parts,
                         const t_true_shape_stock& stock, const std::vector<int32_t>& candidates, int32_t n,
                         bool square, const t_true_shape_technical_parameters& parameters)
{
    individual.placed_count = 0;
    individual.quality = 0;
    individual.bounding_box.init();
    n = std::min<int32_t>(n, static_cast<int32_t>(candidates.size()));
    if (n <= 0 || !stock.initial_polygon || candidates[0] < 0 || candidates[0] >= parts.count ||
        !parts.at(candidates[0]).initial_circle)
        return;
    const t_true_shape_part& first = parts.at(candidates[0]);
    const double r = first.initial_circle->radius;
    const double c = parameters.cutter_diameter;
    double A = stock.initial_polygon->bounding_box.L;
    double B = stock.initial_polygon->bounding_box.W;
    if (parameters.starting_direction != 0)
        std::swap(A, B);
    // The room a circle takes across its cell, and the pitch between cells.
    double extent;
    double pitch;
    if (parameters.cutter_type == 0)
    {
        extent = 2 * (r + c);
        pitch = extent;
    }
    else if (parameters.cutter_type == 1)
    {
        extent = 2 * r + c;
        pitch = extent;
    }
    else
        return;
    double row_height = pitch;
    if (!square)
        row_height = parameters.cutter_type == 0 ? 0.7320508075688772 * (r + c) + (r + c)
                                                 : pitch * 1.7320508075688772 * 0.5;
    individual.placements.resize(std::max(individual.placements.size(), static_cast<size_t>(n)));
    t_bounding_box cell;
    cell.init_size(2 * r, 2 * r);
    double x = 0;
    double y = 0;
    int32_t row = 0;
    // The first row must fit across the sheet too: a circle taller than the
    // sheet is not placed at all.
    if (extent > B)
        return;
    for (int32_t i = 0; i < n;)
    {
        if (x + extent <= A)
        {
            const int32_t index = candidates[static_cast<size_t>(i)];
            if (index < 0 || index >= parts.count)
                return;
            const t_true_shape_part& part = parts.at(index);
            t_true_shape_placement& p = individual.placements[static_cast<size_t>(individual.placed_count)];
            p = t_true_shape_placement();
            p.kind = first.type;
            p.part_index = part.index;
            p.UserDefinedData = part.UserDefinedData;
            p.x = x;
            p.y = y;
            individual.bounding_box.include_placed(cell, parameters.starting_corner,
                                                   parameters.starting_direction, x, y, parameters.precision);
            ++individual.placed_count;
            individual.quality += first.area;
            x += pitch;
            ++i;
            continue;
        }
        ++row;
        y += row_height;
        if (y + extent > B)
            return;
        x = !square && row % 2 == 1 ? pitch / 2 : 0;
    }
}

bool place_circle_pattern(t_layout_individual& individual, const t_true_shape_part_list& parts,
                          const t_true_shape_stock& stock, const std::vector<int32_t>& candidates, int32_t n,
                          const t_true_shape_technical_parameters& parameters)
{
    individual.placed_count = 0;
    individual.quality = 0;
    n = std::min<int32_t>(n, static_cast<int32_t>(candidates.size()));
    if (n <= 0 ||
        !parts.all_same_shape(candidates.data(), n, parameters.rotation_center, parameters.precision) ||
        !stock.initial_polygon || !stock.initial_polygon->is_axis_rectangle(parameters.precision) ||
        stock.num_holes != 0 || candidates[0] < 0 || candidates[0] >= parts.count ||
        !parts.at(candidates[0]).initial_circle)
        return false;
    fill_circle_pattern(individual, parts, stock, candidates, n, false, parameters);
    t_layout_individual square;
    square.fill(parts, candidates, n);
    fill_circle_pattern(square, parts, stock, candidates, n, true, parameters);
    if (square.is_better(individual, parameters.precision))
        individual.assign(square);
    return true;
}
