/*
 * Implements a circle's geometry: setup, moves, tolerance tests, conversion to arcs, and exchange
 * as XML or text. Centre and radius are the source values, while area and box are derived from
 * them and go stale when a method changes only the sources. After rotating, mirroring, resizing or
 * reading, compute_area and update_bounding_box must run before the derived values are used;
 * translate keeps the box in step itself.
 */
#include "core/circle.h"

#include "core/c_locale.h"
#include "core/geometry_xml.h"
#include "core/real_helpers.h"

#include <cmath>

void t_circle::init_at(double cx, double cy, double radius_)
{
    init();
    // The box is still in its empty state after this; only the area is derived here.
    center.set(cx, cy);
    radius = radius_;
    compute_area();
}

void t_circle::compute_area()
{
    area = M_PI * radius * radius;
}

void t_circle::update_bounding_box()
{
    bounding_box.min_x = center.x - radius;
    bounding_box.max_x = center.x + radius;
    bounding_box.min_y = center.y - radius;
    bounding_box.max_y = center.y + radius;
    bounding_box.update_extent();
}

bool t_circle::equals(const t_circle& other, double eps) const
{
    return equal_eps(radius, other.radius, eps) && equal_eps(center.x, other.center.x, eps) &&
           equal_eps(center.y, other.center.y, eps);
}

void t_circle::rotate(const t_point& pivot, double angle)
{
    rotate_point(center, pivot, angle);
}

t_point t_circle::rotation_centre(int mode, const t_point& given) const
{
    if (mode == 0)
        return given;
    // Uses the stored box, not center, so a box left over from before a rotation gives the old
    // position.
    return t_point((bounding_box.min_x + bounding_box.max_x) / 2,
                   (bounding_box.min_y + bounding_box.max_y) / 2);
}

void t_circle::translate(double dx, double dy)
{
    center.x += dx;
    center.y += dy;
    bounding_box.min_x += dx;
    bounding_box.max_x += dx;
    bounding_box.min_y += dy;
    bounding_box.max_y += dy;
}

void t_circle::move_to_origin()
{
    // The box may be stale after a rotation, so it is rebuilt before its corner gives the shift:
    // centre (5, 7) with radius 2 has corner (3, 5) and moves to (2, 2).
    update_bounding_box();
    translate(-bounding_box.min_x, -bounding_box.min_y);
}

void t_circle::grow(double d)
{
    // A negative d shrinks the circle, hence the clamp at 0.
    radius += d;
    if (radius < 0)
        radius = 0;
}

void t_circle::shrink(double d)
{
    radius -= d;
    if (radius <= 0)
        radius = 0;
}

double t_circle::distance_to_rim(const t_point& point) const
{
    return std::fabs(center.distance(point) - radius);
}

bool t_circle::inside(const t_circle& other, double eps) const
{
    // Touching from within counts: radius 3 at distance 2 fits in radius 5.
    return center.distance(other.center) + radius <= other.radius + eps;
}

double t_circle::gap(const t_circle& other) const
{
    return center.distance(other.center) - radius - other.radius;
}

bool t_circle::overlaps(const t_circle& other, double eps) const
{
    // A positive eps excludes mere contact: radii 2 and 3 at distance 5 fail 5 <= 5 - eps.
    return center.distance(other.center) <= radius + other.radius - eps;
}

void t_circle::to_quarter_arcs(t_point points[4], t_edge edges[4], int& count) const
{
    points[0].set(center.x, center.y - radius);
    points[1].set(center.x + radius, center.y);
    points[2].set(center.x, center.y + radius);
    points[3].set(center.x - radius, center.y);
    for (int i = 0; i < 4; ++i)
    {
        edges[i].is_arc = 1;
        edges[i].direction = 0;
        edges[i].radius = radius;
        edges[i].center = center;
        edges[i].start_point = points[i];
        // The modulo closes the ring, ending the last arc at the bottom point.
        edges[i].end_point = points[(i + 1) % 4];
    }
    count = 4;
}

void t_circle::write_xml(pugi::xml_node element) const
{
    append_real_child(element, "center_x", center.x);
    append_real_child(element, "center_y", center.y);
    append_real_child(element, "radius", radius);
}

bool t_circle::read_xml(pugi::xml_node element)
{
    return read_real_child(element, "center_x", center.x) && read_real_child(element, "center_y", center.y) &&
           read_real_child(element, "radius", radius);
}

void t_circle::dump(FILE* file) const
{
    c_locale_scope scope;
    std::fprintf(file, "center_x=%lfcenter_y=%lfradius=%lf\n", center.x, center.y, radius);
}

void t_circle::dump_compact(FILE* file) const
{
    c_locale_scope scope;
    std::fprintf(file, "%lf %lf %lf\n", center.x, center.y, radius);
}

bool t_circle::read_text(FILE* file)
{
    c_locale_scope scope;
    // If scanning stops early, the numbers read before that point are already stored.
    return std::fscanf(file, "%lf%lf%lf", &center.x, &center.y, &radius) == 3;
}

void t_inflated_circle::from_circle(const t_circle& circle)
{
    *this = t_inflated_circle();
    t_circle::assign(circle);
}

void t_inflated_circle::copy_inflated_bounds(const t_inflated_circle& other)
{
    *this = t_inflated_circle();
    // The reset above also clears centre, radius and box, so only these four bounds are taken
    // over.
    inflated_min_x = other.inflated_min_x;
    inflated_max_x = other.inflated_max_x;
    inflated_min_y = other.inflated_min_y;
    inflated_max_y = other.inflated_max_y;
}

void t_inflated_circle::dump(FILE* file) const
{
    t_circle::dump(file);
    c_locale_scope scope;
    std::fprintf(file, "inflated_min_x=%lf\ninflated_max_x=%lf\ninflated_min_y=%lf\ninflated_max_y=%lf\n",
                 inflated_min_x, inflated_max_x, inflated_min_y, inflated_max_y);
}
