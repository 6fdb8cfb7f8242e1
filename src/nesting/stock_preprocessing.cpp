/*
 * Measures a sheet and carries its outline and holes into the working frame of a run. normalize
 * comes first, because preprocess_polygon reads the sign of area_without_holes to learn the
 * outline's direction. Both preprocess methods check the input, copy it, apply the starting corner
 * and shift the result so that its box starts at (0, 0). They then give the same shift to
 * carry_holes, which keeps the holes in place relative to the outline.
 */
#include "model/true_shape_technical_parameters.h"
#include "nesting/shape_preparation.h"
#include "nesting/starting_corner.h"
#include "nesting/true_shape_stock.h"

#include <cmath>

void t_true_shape_stock::normalize(double precision)
{
    if (type == 1 && initial_circle)
    {
        initial_circle->compute_area();
        initial_circle->update_bounding_box();
        area_without_holes = initial_circle->area;
    }
    else if (type == 0 && initial_polygon)
    {
        repair_outline_arcs(*initial_polygon, precision);
        initial_polygon->compute_area();
        initial_polygon->update_bounding_box();
        // The sign is kept here, since it records which way the outline runs.
        area_without_holes = initial_polygon->area;
    }
    double holes_area = 0;
    for (int32_t k = 0; k < num_holes && static_cast<size_t>(k) < initial_holes.size(); ++k)
        holes_area += measure_hole(initial_holes[static_cast<size_t>(k)], precision);
    // An outline area of -100 with holes of 10 and 5 gives 85.
    area = std::fabs(area_without_holes) - holes_area;
}

namespace
{

// Oriented and normalised holes of a sheet; circular sheets keep the
// direction of their hole outlines.
void carry_holes(t_true_shape_stock& stock, const t_true_shape_technical_parameters& parameters, double dx,
                 double dy, bool counter_clockwise)
{
    stock.oriented_holes = orient_holes(stock.initial_holes, stock.num_holes, parameters.starting_corner,
                                        parameters.starting_direction, parameters.precision);
    // oriented_holes stay where the corner transform put them; the second copy also takes the
    // outline's shift.
    stock.normalized_holes = stock.oriented_holes;
    for (t_hole& h : stock.normalized_holes)
    {
        if (counter_clockwise)
            orient_hole_counter_clockwise(h, parameters.precision);
        h.shape.translate(dx, dy);
    }
}

} // namespace

bool t_true_shape_stock::preprocess_circle(const t_true_shape_technical_parameters& parameters)
{
    // A trim margin as large as the radius leaves no sheet: it is refused
    // rather than rasterised as a point.
    if (!initial_circle || initial_circle->radius - TrimMargin <= parameters.precision || num_holes < 0 ||
        initial_holes.size() < static_cast<size_t>(num_holes))
        return false;
    initial_circle->update_bounding_box();
    oriented_circle = *initial_circle;
    // The transform works on a copy, so initial_circle stays in the input frame.
    apply_starting_corner(*oriented_circle, parameters.starting_corner, parameters.starting_direction);
    oriented_circle->update_bounding_box();

    t_inflated_circle normalized;
    normalized.from_circle(*oriented_circle);
    normalized.inflated_min_x = normalized.inflated_max_x = normalized.inflated_min_y =
        normalized.inflated_max_y = 0;
    normalized.shrink(TrimMargin);
    normalized.update_bounding_box();
    // The box is taken after the trim, so the trimmed circle and not the raw sheet edge touches
    // the axes. A circle of radius 50 about the origin with a margin of 5 is shifted by 45 both
    // ways.
    const double dx = -normalized.bounding_box.min_x;
    const double dy = -normalized.bounding_box.min_y;
    normalized.translate(dx, dy);
    normalized.update_bounding_box();
    normalized_circle = normalized;
    carry_holes(*this, parameters, dx, dy, false);
    return true;
}

bool t_true_shape_stock::preprocess_polygon(const t_true_shape_technical_parameters& parameters)
{
    // The hole count is checked here because orient_holes would otherwise pad the array with empty
    // holes.
    if (!initial_polygon || initial_polygon->num_vertices < 3 || num_holes < 0 ||
        initial_holes.size() < static_cast<size_t>(num_holes))
        return false;
    initial_polygon->update_bounding_box();
    // A box no wider or no higher than the precision has no usable extent, and the sheet is
    // refused.
    if (initial_polygon->bounding_box.L <= parameters.precision ||
        initial_polygon->bounding_box.W <= parameters.precision)
        return false;
    oriented_polygon = *initial_polygon;
    apply_starting_corner(*oriented_polygon, parameters.starting_corner, parameters.starting_direction);
    oriented_polygon->update_bounding_box();

    t_inflated_polygon normalized;
    normalized.assign_polygon(*oriented_polygon);
    // Only a sheet given clockwise is turned; a mirrored frame alone leaves
    // the mirror image as it is.
    if (area_without_holes < 0)
        normalized.orient_counter_clockwise(parameters.precision);
    // Taken after the possible turn, so that the area and perimeter measured here belong to the
    // final outline.
    const t_point shift = normalise_outline(normalized);
    normalized_polygon = normalized;
    carry_holes(*this, parameters, shift.x, shift.y, true);
    return true;
}
