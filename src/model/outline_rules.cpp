/*
 * Tests whether an outline is an upright rectangle, reads an outline together with the size of its
 * bounding box, and describes outlines for look-up in a tolerant index. For the index, kinds and
 * counts go into the key as whole numbers, while areas, radii and coordinates go into the values.
 */
#include "model/outline_rules.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool is_rectangular_outline(const t_true_shape& outline)
{
    const t_shape_with_holes* shape = outline.shape.get();
    if (!shape || !shape->main_shape || shape->has_holes())
        return false;
    const t_polygon* polygon = shape->main_shape->polygon.get();
    // The count and both vector sizes are checked because the corners are indexed directly below.
    if (!polygon || shape->main_shape->circle || polygon->num_vertices != 4 ||
        polygon->vertices.size() != 4 || polygon->edges.size() != 4)
        return false;
    for (const t_edge& edge : polygon->edges)
        if (edge.is_arc)
            return false;
    const std::vector<t_vertex>& v = polygon->vertices;
    auto same_x = [&](int a, int b) { return equal_eps(v[a].x, v[b].x, 1e-6); };
    auto same_y = [&](int a, int b) { return equal_eps(v[a].y, v[b].y, 1e-6); };
    // The first side may run along either axis. Corners (0,0), (0,5), (8,5), (8,0) fit the first
    // pattern; starting from (0,5) instead they fit the second. A tilted rectangle fits neither.
    return (same_x(0, 1) && same_y(1, 2) && same_x(2, 3) && same_y(3, 0)) ||
           (same_y(0, 1) && same_x(1, 2) && same_y(2, 3) && same_x(3, 0));
}

bool read_xml_outline(pugi::xml_node row, t_true_shape& outline, t_fractional_number& length,
                      t_fractional_number& width)
{
    outline.init();
    outline.read_xml(row);
    // The old outline is already gone by now, but length and width keep their values on this
    // failure.
    if (!outline.shape || !outline.shape->main_shape)
        return false;
    const t_bounding_box& box = outline.shape->main_shape->bounding_box;
    length.from_double(box.L);
    width.from_double(box.W);
    return true;
}

namespace
{
// What t_shape::equals compares: a polygon's area, its points and the centres
// of its arcs, matched after a turn of the lists; a circle's radius and centre.
// A shape with neither equals no shape.
void add_shape_place(t_index_place& place, const t_shape& shape)
{
    if (shape.polygon)
    {
        const t_polygon& polygon = *shape.polygon;
        // Takes the smallest of the stated count and the two list sizes, with a negative count as
        // 0, so the loop stays within both lists: 6 stated, 5 vertices and 6 edges give 5.
        const std::size_t n = std::min({static_cast<std::size_t>(std::max(polygon.num_vertices, 0)),
                                        polygon.vertices.size(), polygon.edges.size()});
        std::vector<double> xs, ys, arc_xs, arc_ys;
        for (std::size_t k = 0; k < n; ++k)
        {
            xs.push_back(polygon.vertices[k].x);
            ys.push_back(polygon.vertices[k].y);
            if (polygon.edges[k].is_arc)
            {
                arc_xs.push_back(polygon.edges[k].center.x);
                arc_ys.push_back(polygon.edges[k].center.y);
            }
        }
        // The leading 1 marks a polygon, as 2 marks a circle and 0 neither.
        for (const int64_t field : {int64_t{1}, int64_t{polygon.num_vertices}, static_cast<int64_t>(n),
                                    static_cast<int64_t>(arc_xs.size())})
            t_tolerant_index::add_number(place.key, field);
        place.values.push_back(polygon.area);
        // Sorting each coordinate list by itself makes the starting vertex irrelevant: an 8 wide
        // rectangle gives x values 0, 0, 8, 8 from any corner. The pairing of x and y is lost, so
        // equal places do not prove equal shapes.
        for (std::vector<double>* values : {&xs, &ys, &arc_xs, &arc_ys})
            place.add_sorted(*values);
    }
    else if (shape.circle)
    {
        t_tolerant_index::add_number(place.key, 2);
        place.values.insert(place.values.end(),
                            {shape.circle->radius, shape.circle->center.x, shape.circle->center.y});
    }
    else
        t_tolerant_index::add_number(place.key, 0);
}
} // namespace

void add_outline_place(t_index_place& place, const t_shape_with_holes* outline)
{
    t_tolerant_index::add_number(place.key, outline ? 1 : 0);
    if (!outline)
        return;
    t_tolerant_index::add_number(place.key, outline->main_shape ? 1 : 0);
    if (outline->main_shape)
        add_shape_place(place, *outline->main_shape);
    // Adding 1 keeps a missing hole list apart from an empty one: missing gives 0, empty 1, two
    // holes 3.
    t_tolerant_index::add_number(place.key,
                                 outline->holes ? static_cast<int64_t>(outline->holes->size()) + 1 : 0);
    if (outline->holes)
        for (const t_shape& hole : *outline->holes)
            add_shape_place(place, hole);
}
