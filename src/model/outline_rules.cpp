#include "model/outline_rules.h"

#include "core/real_helpers.h"

bool is_rectangular_outline(const t_true_shape& outline)
{
    const t_shape_with_holes* shape = outline.shape.get();
    if (!shape || !shape->main_shape || shape->has_holes())
        return false;
    const t_polygon* polygon = shape->main_shape->polygon.get();
    if (!polygon || shape->main_shape->circle || polygon->num_vertices != 4 ||
        polygon->vertices.size() != 4 || polygon->edges.size() != 4)
        return false;
    for (const t_edge& edge : polygon->edges)
        if (edge.is_arc)
            return false;
    const std::vector<t_vertex>& v = polygon->vertices;
    auto same_x = [&](int a, int b) { return equal_eps(v[a].x, v[b].x, 1e-6); };
    auto same_y = [&](int a, int b) { return equal_eps(v[a].y, v[b].y, 1e-6); };
    return (same_x(0, 1) && same_y(1, 2) && same_x(2, 3) && same_y(3, 0)) ||
           (same_y(0, 1) && same_x(1, 2) && same_y(2, 3) && same_x(3, 0));
}

bool read_xml_outline(pugi::xml_node row, t_true_shape& outline, t_fractional_number& length,
                      t_fractional_number& width)
{
    outline.init();
    outline.read_xml(row);
    if (!outline.shape || !outline.shape->main_shape)
        return false;
    const t_bounding_box& box = outline.shape->main_shape->bounding_box;
    length.from_double(box.L);
    width.from_double(box.W);
    return true;
}
