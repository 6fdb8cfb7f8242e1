/*
 * Finds where segments and arcs cross and how far a point lies from a segment. Crossings take two
 * steps: the full line or circle gives candidate points, then box tests and sweep tests keep those
 * lying on the actual segment and arc. With two candidates left, the callers differ: one takes the
 * point nearest a reference, one the point an arc reaches first, and the variants ending in _at
 * the first that passes. The eps given by the caller runs through the comparisons, so points
 * slightly past an end can still count.
 */
#include "core/intersections.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>

// Twice the signed area of the triangle: (0,0), (4,0), (0,3) gives 12. It is 0 when the points lie
// on one line, and swapping two points flips the sign.
double cross_product(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
}

namespace
{
bool within_range(double v, double a, double b, double eps)
{
    // The ends a and b may come in either order.
    return compare_eps(v, std::min(a, b), eps) >= 0 && compare_eps(v, std::max(a, b), eps) <= 0;
}

struct t_candidate
{
    t_point point;
    // angle_a is measured about the circle given to line_circle, or about the first circle in
    // circle_circle. Only circle_circle fills angle_e.
    double angle_a = 0;
    double angle_e = 0;
};

// The points of the line p1p2 on the circle (centre, r); a tangent horizontal
// line gives its touching point twice, a tangent slanted line none.
bool line_circle(const t_point& p1, const t_point& p2, const t_point& c, double r, double eps,
                 t_candidate out[2])
{
    // Horizontal lines need their own case because the general one divides by dy.
    if (equal_eps(p1.y, p2.y, eps))
    {
        if (compare_eps(std::fabs(p1.y - c.y), r, eps) > 0)
            return false;
        // The test above lets the distance exceed r within eps, so the radicand can fall slightly
        // below 0.
        const double s = sqrt_eps(r * r - (p1.y - c.y) * (p1.y - c.y), eps);
        out[0].point.set(c.x - s, p1.y);
        out[1].point.set(c.x + s, p1.y);
    }
    else
    {
        // Writes the line as x = (y * dx + k) / dy and puts it into the circle's equation, which
        // gives m * y^2 - 2 * p * y + q = 0. For the line (3,4) to (0,0) and radius 5 about (0,0),
        // dx = 3, dy = 4, k = 0, m = 25, p = 0 and q = -400; disc is 10000, y is -4 and 4, and the
        // points are (-3,-4) and (3,4).
        const double dx = p1.x - p2.x, dy = p1.y - p2.y;
        const double k = p2.x * p1.y - p1.x * p2.y;
        const double h = k - c.x * dy;
        const double m = dx * dx + dy * dy;
        const double p = c.y * dy * dy - dx * h;
        const double q = h * h + (c.y * c.y - r * r) * dy * dy;
        const double disc = p * p - m * q;
        if (compare_eps(disc, 0, eps) <= 0)
            return false;
        const double y1 = (p - sqrt_eps(disc, eps)) / m;
        const double y2 = (p + sqrt_eps(disc, eps)) / m;
        out[0].point.set((y1 * dx + k) / dy, y1);
        out[1].point.set((y2 * dx + k) / dy, y2);
    }
    for (int i = 0; i < 2; ++i)
        out[i].angle_a = out[i].point.angle_about(c, r, eps);
    return true;
}

bool circle_circle(const t_edge& a, const t_edge& e, double eps, t_candidate out[2])
{
    const t_point& c1 = a.center;
    const t_point& c2 = e.center;
    // The stored radius may be negative; the geometry here needs its size only.
    const double r1 = std::fabs(a.radius), r2 = std::fabs(e.radius);
    const double d = c1.distance(c2);
    // Rules out a shared centre, circles too far apart and one circle inside the other. The first
    // test also keeps d from being 0 in the divisions below.
    if (compare_eps(d, 0, eps) <= 0 || compare_eps(d, r1 + r2, eps) > 0 ||
        compare_eps(d, std::fabs(r1 - r2), eps) < 0)
        return false;
    // l runs from the first centre along the line of centres to the common chord, and h is half
    // the chord. Radii 5 and 5 with centres (0,0) and (6,0) give l = 3, h = 4 and the points
    // (3,-4) and (3,4).
    const double l = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    const double h = sqrt_eps(r1 * r1 - l * l, eps);
    const double mx = c1.x + (c2.x - c1.x) * l / d;
    const double my = c1.y + (c2.y - c1.y) * l / d;
    out[0].point.set(mx + (c2.y - c1.y) * h / d, my - (c2.x - c1.x) * h / d);
    out[1].point.set(mx - (c2.y - c1.y) * h / d, my + (c2.x - c1.x) * h / d);
    for (int i = 0; i < 2; ++i)
    {
        out[i].angle_a = out[i].point.angle_about(c1, r1, eps);
        out[i].angle_e = out[i].point.angle_about(c2, r2, eps);
    }
    return true;
}
} // namespace

// Meant for points already on the line through a and b, as it skips the coordinate in which the
// segment has no extent: for (0,0) to (4,0), the point (2,9) passes.
bool within_segment_box(double x, double y, const t_point& a, const t_point& b, double eps)
{
    if (equal_eps(a.y, b.y, eps))
        return within_range(x, a.x, b.x, eps);
    if (!equal_eps(a.x, b.x, eps) && !within_range(x, a.x, b.x, eps))
        return false;
    return within_range(y, a.y, b.y, eps);
}

bool t_point::within_segment_box(const t_point& a, const t_point& b, double eps) const
{
    return ::within_segment_box(x, y, a, b, eps);
}

bool intersect_segments(const t_point& p1, const t_point& p2, const t_point& p3, const t_point& p4,
                        t_point& out, double eps)
{
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
    // den is 0 for parallel lines, including segments that lie on each other; these count as not
    // crossing. For (0,0)-(4,4) and (0,4)-(4,0), den is -32, o is -16 and r is 0, which gives
    // (2,2).
    const double den = (y1 - y2) * (x4 - x3) - (x2 - x1) * (y3 - y4);
    if (equal_eps(den, 0, eps))
        return false;
    const double o = y4 * x3 - y3 * x4;
    const double r = y2 * x1 - y1 * x2;
    // Written before the box tests, so out can change even when the result is false.
    out.set(((x2 - x1) * o - (x4 - x3) * r) / den, (r * (y3 - y4) - o * (y1 - y2)) / den);
    return out.within_segment_box(p1, p2, eps) && out.within_segment_box(p3, p4, eps);
}

bool t_vertex::intersect_segments(const t_vertex& p1, const t_vertex& p2, const t_vertex& p3,
                                  const t_vertex& p4, double& x, double& y, double eps)
{
    // Starts from the caller's values so that parallel lines leave x and y as they were.
    t_point out(x, y);
    const bool crossed = ::intersect_segments(p1, p2, p3, p4, out, eps);
    x = out.x;
    y = out.y;
    return crossed;
}

bool intersect_segment_edge(const t_vertex& p1, const t_vertex& p2, const t_vertex& q1, const t_vertex& q2,
                            const t_vertex& r, const t_edge& e, double eps, t_vertex& out, double& angle)
{
    if (!e.is_arc)
    {
        t_point crossing(out.x, out.y);
        const bool crossed = intersect_segments(p1, p2, q1, q2, crossing, eps);
        out.x = crossing.x;
        out.y = crossing.y;
        return crossed;
    }
    // Stays -1 when the arc is not hit. A straight edge returns earlier and does not touch angle.
    angle = -1;
    t_candidate c[2];
    if (!line_circle(p1, p2, e.center, e.radius, eps, c))
        return false;
    bool found = false;
    for (int i = 0; i < 2; ++i)
    {
        if (!e.angle_in_own_sweep(c[i].angle_a, eps) || !c[i].point.within_segment_box(p1, p2, eps))
            continue;
        // found is tested first because out holds the caller's old point until the first hit.
        // After that the candidate nearer to r wins.
        if (!found || c[i].point.distance(r) < out.distance(r))
        {
            out.x = c[i].point.x;
            out.y = c[i].point.y;
            angle = c[i].angle_a;
            found = true;
        }
    }
    return found;
}

// Follows arc a from the angle f and reports the first crossing with the edge. A candidate must
// lie in the sweep from f as well as on the edge, so crossings already passed are dropped.
bool intersect_arc_edge(const t_vertex& q1, const t_vertex& q2, const t_edge& a, const t_edge& e,
                        t_vertex& out, double f, double eps, double& angle_on_a, double& angle_on_e)
{
    angle_on_a = -1;
    t_candidate c[2];
    bool valid[2] = {false, false};
    if (e.is_arc)
    {
        if (!circle_circle(a, e, eps, c))
            return false;
        for (int i = 0; i < 2; ++i)
            valid[i] = a.angle_in_own_sweep(c[i].angle_a, eps) && e.angle_in_own_sweep(c[i].angle_e, eps) &&
                       a.angle_in_sweep_from(f, c[i].angle_a, eps);
    }
    else
    {
        // Here the edge q1q2 is the line and a is the circle, so angle_a is an angle on a.
        if (!line_circle(q1, q2, a.center, a.radius, eps, c))
            return false;
        for (int i = 0; i < 2; ++i)
            valid[i] =
                a.angle_in_sweep_from(f, c[i].angle_a, eps) && c[i].point.within_segment_box(q1, q2, eps);
    }
    bool found = false;
    for (int i = 0; i < 2; ++i)
    {
        if (!valid[i])
            continue;
        // The second replaces the first when the arc reaches it first.
        if (!found || a.angle_in_sweep(f, angle_on_a, c[i].angle_a, eps))
        {
            out.x = c[i].point.x;
            out.y = c[i].point.y;
            angle_on_a = c[i].angle_a;
            // A straight edge has no angle, so angle_on_e keeps the caller's value then.
            if (e.is_arc)
                angle_on_e = c[i].angle_e;
            found = true;
        }
    }
    return found;
}

// Takes the first candidate that passes, not the nearest. For a horizontal line that is the one
// with the smaller x, otherwise the one with the smaller y. A missed arc leaves out unchanged.
bool intersect_segment_edge_at(const t_point& p1, const t_point& p2, const t_point& q1, const t_point& q2,
                               const t_edge& e, t_point& out, double eps)
{
    if (!e.is_arc)
        return intersect_segments(p1, p2, q1, q2, out, eps);
    t_candidate c[2];
    if (!line_circle(p1, p2, e.center, e.radius, eps, c))
        return false;
    for (const t_candidate& candidate : c)
        if (e.angle_in_own_sweep(candidate.angle_a, eps) && candidate.point.within_segment_box(p1, p2, eps))
        {
            out = candidate.point;
            return true;
        }
    return false;
}

bool intersect_arc_edge_at(const t_edge& a, const t_point& q1, const t_point& q2, const t_edge& e,
                           t_point& out, double eps)
{
    t_candidate c[2];
    if (e.is_arc)
    {
        if (!circle_circle(a, e, eps, c))
            return false;
        // A candidate must lie in the sweep of both arcs, as the circles may cross where one arc
        // is not drawn.
        for (const t_candidate& candidate : c)
            if (a.angle_in_own_sweep(candidate.angle_a, eps) && e.angle_in_own_sweep(candidate.angle_e, eps))
            {
                out = candidate.point;
                return true;
            }
        return false;
    }
    if (!line_circle(q1, q2, a.center, a.radius, eps, c))
        return false;
    for (const t_candidate& candidate : c)
        if (a.angle_in_own_sweep(candidate.angle_a, eps) && candidate.point.within_segment_box(q1, q2, eps))
        {
            out = candidate.point;
            return true;
        }
    return false;
}

bool distance_to_segment_interior(const t_point& a, const t_point& b, const t_point& p, double& distance)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A segment of zero length has no interior to project onto.
    if (length2 == 0)
        return false;
    // t is the foot of the perpendicular as a share of the segment, 0 at a and 1 at b. For (0,0)
    // to (10,0) and the point (3,4), t is 0.3, the foot (3,0) and the distance 4.
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    // Both ends count as hits; beyond them distance is left unset.
    if (t < 0 || t > 1)
        return false;
    distance = p.distance(t_point(a.x + t * dx, a.y + t * dy));
    return true;
}

bool segment_distance_to_point(const t_point& a, const t_point& b, const t_point& p, double& distance)
{
    return distance_to_segment_interior(a, b, p, distance);
}

double segment_point_distance(const t_point& a, const t_point& b, const t_point& p)
{
    double distance;
    if (distance_to_segment_interior(a, b, p, distance))
        return distance;
    // With the foot outside, the nearer end decides: (13,4) against (0,0)-(10,0) gives t = 1.3 and
    // the distance 5 to (10,0). A segment of zero length also ends here.
    return std::min(p.distance(a), p.distance(b));
}
