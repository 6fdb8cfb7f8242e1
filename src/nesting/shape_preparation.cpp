/*
 * Prepares outlines and holes for the nester, from reading them out of XML to moving them into a
 * working frame. Stored arcs are first made to agree with their vertices, because boxes, areas and
 * transforms work on the repaired shape. orient_holes builds on measure_hole and leaves the
 * measured input holes in their own frame beside the transformed copies. The readers report
 * failure through their return value and a reason text.
 */
#include "nesting/shape_preparation.h"

#include "nesting/starting_corner.h"

#include <cmath>

void repair_outline_arcs(t_polygon& polygon, double eps)
{
    for (int i = 0; i < polygon.num_vertices; ++i)
    {
        t_edge& e = polygon.edges[static_cast<size_t>(i)];
        if (!e.is_arc)
            continue;
        // The end points come first: the radius is measured to the new start point, and the angles
        // are computed from the updated arc.
        e.start_point = polygon.vertices[static_cast<size_t>(i)];
        e.end_point = polygon.vertices[static_cast<size_t>(polygon.next(i))];
        e.radius = e.center.distance(e.start_point);
        e.compute_angles(eps);
    }
}

double measure_hole(t_hole& hole, double eps)
{
    // A polygon takes precedence when a hole carries both shapes. Its area is returned without
    // sign, so the direction of the hole does not matter to the caller.
    if (hole.shape.polygon)
    {
        repair_outline_arcs(*hole.shape.polygon, eps);
        hole.shape.update_bounding_box();
        hole.shape.polygon->compute_area();
        return std::fabs(hole.shape.polygon->area);
    }
    if (hole.shape.circle)
    {
        hole.shape.update_bounding_box();
        hole.shape.circle->compute_area();
        return hole.shape.circle->area;
    }
    // A hole without a shape takes nothing off its parent's area.
    return 0;
}

std::vector<t_hole> orient_holes(std::vector<t_hole>& initial, int32_t count, int corner, int direction,
                                 double eps)
{
    // A negative count leaves no holes. A count above the size appends empty ones, so callers
    // compare the two beforehand.
    initial.resize(static_cast<size_t>(count > 0 ? count : 0));
    for (t_hole& h : initial)
        measure_hole(h, eps);
    // Copied after measuring, so the copies start out with repaired arcs and current areas.
    std::vector<t_hole> result = initial;
    for (t_hole& h : result)
    {
        apply_starting_corner(h, corner, direction);
        // The corner transform leaves boxes stale, so they are renewed here.
        h.shape.update_bounding_box();
    }
    return result;
}

void orient_hole_counter_clockwise(t_hole& hole, double eps)
{
    if (hole.shape.polygon)
    {
        hole.shape.polygon->orient_counter_clockwise(eps);
        hole.shape.polygon->compute_area();
    }
}

t_point normalise_outline(t_polygon& polygon)
{
    polygon.update_bounding_box();
    // A box that starts at (-3, 5) gives the shift (3, -5).
    const t_point shift(-polygon.bounding_box.min_x, -polygon.bounding_box.min_y);
    polygon.translate(shift.x, shift.y);
    polygon.update_bounding_box();
    polygon.compute_area();
    polygon.compute_perimeter();
    return shift;
}

int read_outline(pugi::xml_node main_shape, std::optional<t_polygon>& polygon,
                 std::optional<t_circle>& circle, std::string& failure)
{
    if (const pugi::xml_node node = main_shape.child("polygon"))
    {
        polygon.emplace();
        // After a failure the optional still holds the partly read polygon, so callers go by the
        // return value and not by whether it is set.
        if (!polygon->read_xml(node) || polygon->num_vertices < 3)
        {
            failure = "its outline polygon does not read";
            return -1;
        }
        polygon->update_bounding_box();
        polygon->compute_area();
        return 0;
    }
    if (const pugi::xml_node node = main_shape.child("circle"))
    {
        circle.emplace();
        if (!circle->read_xml(node))
        {
            failure = "its outline circle does not read";
            return -1;
        }
        circle->update_bounding_box();
        circle->compute_area();
        return 1;
    }
    failure = "it has no outline";
    return -1;
}

bool read_holes(pugi::xml_node holes_node, std::vector<t_hole>& holes, std::string& failure)
{
    for (const pugi::xml_node node : holes_node.children("hole"))
    {
        t_hole h;
        if (!h.shape.read_xml(node) || h.shape.is_empty())
        {
            // Numbered from one, counting the holes already in the vector; those stay there after
            // a failure.
            failure = "hole " + std::to_string(holes.size() + 1) + " does not read";
            return false;
        }
        if (h.shape.polygon)
            h.shape.polygon->compute_area();
        if (h.shape.circle)
            h.shape.circle->compute_area();
        holes.push_back(std::move(h));
    }
    return true;
}
