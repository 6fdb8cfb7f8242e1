/*
 * Builds arc edges and answers questions about them: which angles they cover, their bounds, lowest
 * point, area, and x at a given height. Constructors clear the edge and store centre and radius,
 * then derive either the angles from the end points or the end points from the angles. Area,
 * length, bounds and lowest point read sweep_angle, so an arc built from given angles needs
 * compute_sweep first. The free functions at the end do the height lookup for straight segments.
 */
#include "core/edge.h"

#include "core/bounding_box.h"
#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>

void t_point::on_arc(const t_edge& edge, double angle)
{
    const double a = degrees_to_radians(angle);
    set(edge.center.x + edge.radius * std::cos(a), edge.center.y + edge.radius * std::sin(a));
}

namespace
{
// The common head of every arc constructor.
void begin_arc(t_edge& e, int direction, const t_point& centre, int64_t tag, double radius)
{
    e.clear();
    e.is_arc = 1;
    e.direction = static_cast<uint8_t>(direction);
    e.tag = tag;
    e.radius = radius;
    e.center = centre;
}
} // namespace

void t_edge::init_arc(int direction_, const t_point& centre, const t_point& start, const t_point& end,
                      int64_t tag_, double radius_, double eps)
{
    begin_arc(*this, direction_, centre, tag_, radius_);
    start_point = start;
    end_point = end;
    compute_angles(eps);
}

void t_edge::init_arc_radius_from_points(int direction_, const t_point& centre, const t_point& start,
                                         const t_point& end, int64_t tag_, double eps)
{
    // The radius is measured at the start point; the end point is kept as given even if it lies
    // slightly off that circle.
    init_arc(direction_, centre, start, end, tag_, centre.distance(start), eps);
}

void t_edge::init_arc_on_vertices(int direction_, const t_point& centre, const t_vertex& start,
                                  const t_vertex& end, int64_t tag_, double radius_, double eps)
{
    init_arc(direction_, centre, start, end, tag_, radius_, eps);
}

void t_edge::init_arc_from_vertices(int direction_, const t_point& centre, const t_vertex& start,
                                    const t_vertex& end, int64_t tag_, double eps)
{
    init_arc(direction_, centre, start, end, tag_, centre.distance(start), eps);
}

void t_edge::init_arc_at_angles(int direction_, const t_point& centre, int64_t tag_, double radius_,
                                double start_angle_, double end_angle_)
{
    // This must come first, because on_arc reads the centre and radius it stores.
    begin_arc(*this, direction_, centre, tag_, radius_);
    start_angle = start_angle_;
    end_angle = end_angle_;
    start_point.on_arc(*this, start_angle);
    end_point.on_arc(*this, end_angle);
}

void t_edge::init_arc_at_angles_about_vertex(int direction_, const t_vertex& centre, int64_t tag_,
                                             double radius_, double start_angle_, double end_angle_)
{
    init_arc_at_angles(direction_, centre, tag_, radius_, start_angle_, end_angle_);
}

void t_edge::init_arc_to_vertex(int direction_, const t_vertex& centre, const t_vertex& end, int64_t tag_,
                                double radius_, double start_angle_, double eps)
{
    begin_arc(*this, direction_, centre, tag_, radius_);
    start_angle = start_angle_;
    start_point.on_arc(*this, start_angle);
    // The given vertex is kept exactly and only its angle is derived, so the edge still meets its
    // neighbour there.
    end_point = end;
    end_angle = end.angle_about(centre, eps);
}

void t_edge::init_arc_from_vertex(int direction_, const t_vertex& centre, const t_vertex& start, int64_t tag_,
                                  double radius_, double end_angle_, double eps)
{
    begin_arc(*this, direction_, centre, tag_, radius_);
    start_point = start;
    start_angle = start.angle_about(centre, eps);
    end_angle = end_angle_;
    end_point.on_arc(*this, end_angle);
}

void t_edge::compute_sweep()
{
    // A way that passes 0 degrees gains a full turn: counter-clockwise from 350 to 10 is 10 + 360
    // - 350 = 20. Equal angles take the second branch and give 360, not 0. The comparison is exact
    // here, whereas sweep_between decides with a tolerance.
    if (direction == 0)
        sweep_angle = end_angle > start_angle ? end_angle - start_angle : end_angle + 360 - start_angle;
    else
        sweep_angle = start_angle > end_angle ? start_angle - end_angle : start_angle + 360 - end_angle;
}

void t_edge::compute_angles(double eps)
{
    start_angle = start_point.angle_about(center, radius, eps);
    end_angle = end_point.angle_about(center, radius, eps);
    // Comes last because it reads both angles set above; center and radius must already be valid.
    compute_sweep();
}

void t_edge::compute_radius()
{
    radius = center.distance(start_point);
}

double sweep_between(int direction, double a, double b, double eps)
{
    // Angles within eps of each other count as equal and give about a full turn rather than a tiny
    // sweep.
    if (direction == 1)
        return compare_eps(b, a, eps) < 0 ? a - b : a + 360 - b;
    return compare_eps(b, a, eps) > 0 ? b - a : b + 360 - a;
}

namespace
{
// a <= b with tolerance
bool le(double a, double b, double eps)
{
    return compare_eps(a, b, eps) <= 0;
}
} // namespace

bool t_edge::angle_in_sweep(double start, double end, double angle, double eps) const
{
    if (direction == 0)
    {
        // Without a wrap the sweep is one interval. Otherwise it splits at 360: from 350 to 10,
        // angle 355 passes the first part, 5 the second, and 180 neither. The second part has no
        // lower bound, so angles are expected within 0 to 360.
        if (compare_eps(end, start, eps) > 0)
            return le(start, angle, eps) && le(angle, end, eps);
        return (le(start, angle, eps) && le(angle, 360, eps)) || le(angle, end, eps);
    }
    // The clockwise mirror: the angle falls from start to end, so the roles of the two limits are
    // exchanged.
    if (compare_eps(end, start, eps) < 0)
        return le(end, angle, eps) && le(angle, start, eps);
    return (le(end, angle, eps) && le(angle, 360, eps)) || le(angle, start, eps);
}

bool t_edge::angle_in_own_sweep(double angle, double eps) const
{
    return angle_in_sweep(start_angle, end_angle, angle, eps);
}

bool t_edge::angle_in_sweep_from(double start, double angle, double eps) const
{
    return angle_in_sweep(start, end_angle, angle, eps);
}

bool t_edge::angle_within(double angle, double end, double start, double eps) const
{
    // This method takes end before start, the reverse of angle_in_sweep, so the two are swapped
    // back here.
    return angle_in_sweep(start, end, angle, eps);
}

bool t_edge::is_minor_arc(double eps) const
{
    return compare_eps(sweep_angle, 180, eps) <= 0;
}

double t_edge::segment_area() const
{
    const double theta = degrees_to_radians(sweep_angle);
    // Sector minus triangle, the area between arc and chord. Beyond 180 degrees the sine turns
    // negative and adds the triangle instead; at 360 the result is the full circle.
    return radius * radius * (theta - std::sin(theta)) / 2;
}

double t_edge::arc_length() const
{
    return M_PI * radius * (sweep_angle / 180);
}

double t_edge::distance_to_point(const t_point& point, double eps) const
{
    // The angle is taken at the point's own distance from the centre, so that
    // points off the circle are measured to the nearest point of the arc.
    const double r = center.distance(point);
    // At the centre no angle is defined, and every point of the arc is one radius away.
    if (r <= eps)
        return std::fabs(radius);
    const double a = point.angle_about(center, r, eps);
    // If the ray from the centre through the point meets the arc, that meeting point is the
    // nearest one; otherwise the nearer end is.
    if (angle_in_own_sweep(a, eps))
    {
        t_point foot;
        foot.on_arc(*this, a);
        return point.distance(foot);
    }
    return std::min(point.distance(start_point), point.distance(end_point));
}

void t_edge::centre_from_radius(bool larger_sweep, double eps)
{
    const double x1 = start_point.x, y1 = start_point.y;
    const double x2 = end_point.x, y2 = end_point.y;
    const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    const double chord = start_point.distance(end_point);
    t_point candidates[2];
    // A vertical chord has a horizontal bisector, so the centres differ only in x. Taking
    // coinciding end points here as well keeps the other branch from dividing by a zero chord.
    if (equal_eps(x1, x2, eps) || chord <= 0)
    {
        const double h = sqrt_eps(radius * radius - (ym - y1) * (ym - y1), eps);
        candidates[0].set(xm - h, ym);
        candidates[1].set(xm + h, ym);
    }
    else
    {
        // Both centres lie on the chord's perpendicular bisector at height h. For (0, 0) to (6, 0)
        // and radius 5, h is 4 and the candidates are (3, 4) and (3, -4); counter-clockwise they
        // give sweeps of about 74 and 286 degrees, so larger_sweep picks (3, -4).
        const double h = sqrt_eps(radius * radius - chord * chord / 4, eps);
        const double nx = -(y2 - y1) / chord, ny = (x2 - x1) / chord;
        candidates[0].set(xm + h * nx, ym + h * ny);
        candidates[1].set(xm - h * nx, ym - h * ny);
    }
    double sweeps[2];
    for (int i = 0; i < 2; ++i)
    {
        const double a = start_point.angle_about(candidates[i], radius, eps);
        const double b = end_point.angle_about(candidates[i], radius, eps);
        sweeps[i] = sweep_between(direction, a, b, eps);
    }
    // Equal sweeps (a diameter) keep the first candidate.
    const bool second = larger_sweep ? sweeps[1] > sweeps[0] : sweeps[1] < sweeps[0];
    center = candidates[second ? 1 : 0];
}

void t_edge::arc_bounds(const t_point& p1, const t_point& p2, double& min_x, double& min_y, double& max_x,
                        double& max_y) const
{
    // An arc reaches its extremes at its end points or where it crosses an axis direction, so only
    // those points are added.
    t_bounding_box box;
    box.include_point(p1.x, p1.y);
    box.include_point(p2.x, p2.y);
    const double r = std::fabs(radius);
    const double s = start_angle;
    const double w = sweep_angle;
    // The axis point of the circle at a multiple of 90 degrees.
    auto extend = [&](double a)
    {
        // The double modulo maps negative and repeated turns to 0..3: -90 gives -1 and then 3, the
        // bottom; 450 gives 5 and then 1, the top.
        const int quadrant = ((static_cast<int>(std::lround(a / 90)) % 4) + 4) % 4;
        box.include_point(center.x + (quadrant == 0   ? r
                                      : quadrant == 2 ? -r
                                                      : 0),
                          center.y + (quadrant == 1   ? r
                                      : quadrant == 3 ? -r
                                                      : 0));
    };
    if (direction == 0)
    {
        // The end s + w is not wrapped, so the list runs past 360: a start of 300 with sweep 120
        // ends at 420 and catches 360, the rightmost point. For a start at 0 that point is already
        // an end point.
        for (double a : {90.0, 180.0, 270.0, 360.0, 450.0, 540.0, 630.0})
            if (s <= a && a <= s + w)
                extend(a);
    }
    else
    {
        // Clockwise the range runs down from s and may go below zero: a start of 45 with sweep 180
        // ends at -135, catching 0 here and -90, the bottom, in the loop below.
        for (double a : {0.0, 90.0, 180.0, 270.0})
            if (s - w <= a && a <= s)
                extend(a);
        if (s >= 0)
            for (double a : {-90.0, -180.0, -270.0})
                if (s - w <= a)
                    extend(a);
    }
    min_x = box.min_x;
    min_y = box.min_y;
    max_x = box.max_x;
    max_y = box.max_y;
}

void t_edge::lowest_point(const t_point& p1, const t_point& p2, t_point& point, double& angle,
                          bool& at_end_height, double eps) const
{
    point = p1;
    if (compare_eps(p1.y, p2.y, eps) > 0)
        point.y = p2.y;
    const double s = start_angle;
    const double w = sweep_angle;
    const t_point bottom(center.x, center.y - radius);
    auto take_bottom = [&]()
    {
        // A tie within eps also goes to the bottom point, so that angle gets written.
        if (compare_eps(point.y, bottom.y, eps) >= 0)
        {
            point = bottom;
            angle = 270;
        }
    };
    if (direction == 0)
    {
        // The bottom lies at 270, or at 630 when the unwrapped sweep has passed 360: a start of
        // 300 with sweep 340 reaches 640.
        if (compare_eps(s, 270, eps) <= 0 && compare_eps(s + w, 270, eps) >= 0)
            take_bottom();
        if (compare_eps(s, 630, eps) <= 0 && compare_eps(s + w, 630, eps) >= 0)
            take_bottom();
    }
    else
    {
        // Going clockwise the bottom is met at 270, or at -90 after passing zero.
        if (compare_eps(s, 270, eps) >= 0 && compare_eps(s - w, 270, eps) <= 0)
            take_bottom();
        if (compare_eps(s, 0, eps) >= 0 && compare_eps(s - w, -90, eps) <= 0)
            take_bottom();
    }
    at_end_height = equal_eps(point.y, p2.y, eps);
}

bool t_edge::arc_x_at_y(double& x, double y) const
{
    const double dy = y - center.y;
    // The absolute value keeps the root real when rounding puts y just beyond the circle's top or
    // bottom.
    const double s = std::sqrt(std::fabs(radius * radius - dy * dy));
    const bool rising = end_point.y > start_point.y;
    // Of the two crossings, a rising counter-clockwise arc lies on the right half and a falling
    // one on the left; clockwise is the reverse. With radius 5 about the origin, rising
    // counter-clockwise at y = 3 gives x = 4.
    if (direction == 0)
        x = rising ? center.x + s : center.x - s;
    else if (direction == 1)
        x = rising ? center.x - s : center.x + s;
    return true;
}

bool t_edge::arc_x_at_y_checked(double& x, double y, double eps) const
{
    const double lo = std::min(start_point.y, end_point.y);
    const double hi = std::max(start_point.y, end_point.y);
    // Outside the end heights x is left unwritten, unlike in segment_x_at_y.
    if (compare_eps(y, lo, eps) < 0 || compare_eps(y, hi, eps) > 0)
        return false;
    return arc_x_at_y(x, y);
}

bool t_edge::x_at_y(const t_point& a, const t_point& b, double& x, double y, double eps) const
{
    // An arc uses its own stored end points; a and b matter only for a straight edge.
    if (is_arc)
        return arc_x_at_y_checked(x, y, eps);
    return segment_x_at_y(x, a.x, a.y, b.x, b.y, y, eps);
}

bool t_edge::x_at_y_open(const t_point& a, const t_point& b, double& x, double y, double eps) const
{
    if (is_arc)
        return arc_x_at_y_checked(x, y, eps);
    return segment_x_at_y_open(x, a.x, a.y, b.x, b.y, y, eps);
}

bool segment_x_at_y(double& x, double x1, double y1, double x2, double y2, double y, double eps)
{
    x = interpolate_x_at_y(x1, y1, x2, y2, y);
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    return compare_eps(y, lo, eps) >= 0 && compare_eps(y, hi, eps) <= 0;
}

bool segment_x_at_y_open(double& x, double x1, double y1, double x2, double y2, double y, double eps)
{
    x = interpolate_x_at_y(x1, y1, x2, y2, y);
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    return compare_eps(y, lo, eps) > 0 && compare_eps(y, hi, eps) < 0;
}

double interpolate_x_at_y(double x1, double y1, double x2, double y2, double y)
{
    // Needs y1 and y2 to differ. From (0, 0) to (10, 5), y = 2 gives 10 * (2 / 5) = 4; heights
    // outside the segment are extrapolated along its line.
    return x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
}

double interpolate_x_at_y_points(const t_point& p1, const t_point& p2, double y)
{
    // The same line as interpolate_x_at_y, but evaluated in another order, so the last digits may
    // differ.
    return (y - p1.y) / (p2.y - p1.y) * (p2.x - p1.x) + p1.x;
}

double chord_length(double r, double h)
{
    // h is the chord's distance from the centre: r = 5 and h = 3 give 8. A line touching or
    // missing the circle gives 0.
    return r > h ? 2 * std::sqrt(r * r - h * h) : 0;
}
