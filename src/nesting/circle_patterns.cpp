/*
 * Lays identical circles out by formula: cell size and row distance follow from the radius and the
 * cutter, and one loop then walks cell by cell and row by row until the candidates or the height
 * run out. The two fill functions only choose the radius and the A by B rectangle for that loop.
 * The placing function checks that the formula applies, runs the staggered and the aligned pattern
 * and keeps the better. Each entry point empties the individual's layout first, so a refused case
 * leaves nothing placed.
 */
#include "nesting/circle_patterns.h"

#include "model/true_shape_technical_parameters.h"

#include <algorithm>
#include <cmath>

namespace
{

// The placements vector is left as it is; only its first placed_count entries belong to the
// layout.
void clear_layout(t_layout_individual& individual)
{
    individual.placed_count = 0;
    individual.quality = 0;
    individual.bounding_box.init();
}

// The row loop: circles of radius r in cells along rows of length A, rows
// stacked up to B, each placement for the next candidate with the kind and
// area of the first.
void fill_rows(t_layout_individual& individual, const t_true_shape_part_list& parts,
               const std::vector<int32_t>& candidates, int32_t n, double r, double A, double B, bool square,
               const t_true_shape_technical_parameters& parameters)
{
    const t_true_shape_part& first = parts.at(candidates[0]);
    const double c = parameters.cutter_diameter;
    // The room a circle takes across its cell, and the pitch between cells.
    double extent;
    double pitch;
    // With r = 10 and c = 2, type 0 gives a cell of 24 and type 1 a cell of 22. Another type
    // places nothing.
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
    // Both forms are the pitch times half the square root of 3. For a pitch of 22 the rows are
    // about 19.05 apart, and with the half-pitch shift of 11 the centres of neighbouring rows are
    // again 22 apart.
    if (!square)
        row_height = parameters.cutter_type == 0 ? 0.7320508075688772 * (r + c) + (r + c)
                                                 : pitch * 1.7320508075688772 * 0.5;
    // Only grows the vector. The callers start from placed_count 0, so the index used below stays
    // under n.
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
    // i advances only when a circle is placed; a full row moves up and tries the same candidate
    // again.
    for (int32_t i = 0; i < n;)
    {
        // With A = 100 and a cell of 22, x takes 0, 22, 44 and 66; at 88 the cell would reach 110,
        // so the row ends with four circles.
        if (x + extent <= A)
        {
            const int32_t index = candidates[static_cast<size_t>(i)];
            // A bad index ends the layout but keeps the circles already placed.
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
        // Odd rows of the staggered pattern start half a pitch in.
        x = !square && row % 2 == 1 ? pitch / 2 : 0;
    }
}

// n is tested first, so an empty candidate list is not read; the callers have already cut n to the
// list's size.
bool first_candidate_valid(const t_true_shape_part_list& parts, const std::vector<int32_t>& candidates,
                           int32_t n)
{
    return n > 0 && candidates[0] >= 0 && candidates[0] < parts.count;
}

} // namespace

void fill_circle_pattern(t_layout_individual& individual, const t_true_shape_part_list& parts,
                         const t_true_shape_stock& stock, const std::vector<int32_t>& candidates, int32_t n,
                         bool square, const t_true_shape_technical_parameters& parameters)
{
    clear_layout(individual);
    n = std::min<int32_t>(n, static_cast<int32_t>(candidates.size()));
    if (!first_candidate_valid(parts, candidates, n) || !stock.initial_polygon ||
        !parts.at(candidates[0]).initial_circle)
        return;
    double A = stock.initial_polygon->bounding_box.L;
    double B = stock.initial_polygon->bounding_box.W;
    // For a nonzero starting direction the rows run along W and stack along L.
    if (parameters.starting_direction != 0)
        std::swap(A, B);
    fill_rows(individual, parts, candidates, n, parts.at(candidates[0]).initial_circle->radius, A, B, square,
              parameters);
}

void fill_circle_pattern_variant(t_layout_individual& individual, const t_true_shape_part_list& parts,
                                 const t_true_shape_stock& stock, const std::vector<int32_t>& candidates,
                                 int32_t n, bool square, const t_true_shape_technical_parameters& parameters)
{
    clear_layout(individual);
    n = std::min<int32_t>(n, static_cast<int32_t>(candidates.size()));
    if (!first_candidate_valid(parts, candidates, n) || !stock.initial_circle)
        return;
    const t_true_shape_part& first = parts.at(candidates[0]);
    if (!first.initial_polygon || first.initial_polygon->vertices.size() < 3)
        return;
    const std::vector<t_vertex>& v = first.initial_polygon->vertices;
    const double side1 = std::hypot(v[1].x - v[0].x, v[1].y - v[0].y);
    const double side2 = std::hypot(v[2].x - v[1].x, v[2].y - v[1].y);
    // The vertical side runs along the rows.
    const bool first_vertical = std::fabs(v[1].x - v[0].x) <= parameters.precision;
    // Outline corners (0, 0), (0, 50), (30, 50) give A = 50 and B = 30. When the first side is not
    // vertical within the precision, the second is taken as the side along the rows.
    const double A = first_vertical ? side1 : side2;
    const double B = first_vertical ? side2 : side1;
    fill_rows(individual, parts, candidates, n, stock.initial_circle->radius, A, B, square, parameters);
}

bool place_circle_pattern(t_layout_individual& individual, const t_true_shape_part_list& parts,
                          const t_true_shape_stock& stock, const std::vector<int32_t>& candidates, int32_t n,
                          const t_true_shape_technical_parameters& parameters)
{
    clear_layout(individual);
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
    // The aligned pattern can hold more: on a 44 by 44 sheet with a pitch of 22 it places 4
    // circles, the staggered one only 2 + 1.
    if (square.is_better(individual, parameters.precision))
        individual.assign(square);
    // True means that the formula applied, not that something was placed: a circle larger than the
    // sheet also ends here, with placed_count 0.
    return true;
}
