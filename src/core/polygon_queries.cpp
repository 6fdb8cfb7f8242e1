// Read-only questions about a polygon's vertices and straight sides, and the
// split of its arcs into pieces monotone in y for the nester's raster.

#include "core/intersections.h"
#include "core/polygon.h"
#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>

namespace
{
// Starting value of the minimum searches below; a polygon without vertices gets it back unchanged
// as its distance.
constexpr double far_away = 1.7e308;
} // namespace

// The sides have to alternate between vertical and horizontal, so both starting orders are tried:
// (0,0), (0,2), (3,2), (3,0) passes the first test, and the same corners begun one later pass the
// second. Side lengths are not looked at, so four coinciding points pass too.
bool t_polygon::is_axis_rectangle(double eps) const
{
    if (num_vertices != 4)
        return false;
    for (const t_edge& e : edges)
        if (e.is_arc)
            return false;
    const t_vertex* v = vertices.data();
    if (equal_eps(v[0].x, v[1].x, eps) && equal_eps(v[1].y, v[2].y, eps) && equal_eps(v[2].x, v[3].x, eps) &&
        equal_eps(v[3].y, v[0].y, eps))
        return true;
    return equal_eps(v[0].y, v[1].y, eps) && equal_eps(v[1].x, v[2].x, eps) &&
           equal_eps(v[2].y, v[3].y, eps) && equal_eps(v[3].x, v[0].x, eps);
}

// With the rectangle settled, comparing two neighbouring sides is enough, since opposite sides are
// equal within the tolerance.
bool t_polygon::is_axis_square(double eps) const
{
    if (!is_axis_rectangle(eps))
        return false;
    const t_vertex* v = vertices.data();
    // The rectangle test does not say which of its two orders matched, so the first is tried
    // again: it decides whether side 0 is measured in y or in x.
    const bool first_vertical = equal_eps(v[0].x, v[1].x, eps) && equal_eps(v[1].y, v[2].y, eps) &&
                                equal_eps(v[2].x, v[3].x, eps) && equal_eps(v[3].y, v[0].y, eps);
    if (first_vertical)
        return equal_eps(std::fabs(v[0].y - v[1].y), std::fabs(v[1].x - v[2].x), eps);
    return equal_eps(std::fabs(v[0].x - v[1].x), std::fabs(v[1].y - v[2].y), eps);
}

// Casts a ray from p towards larger x and flips the answer at each side it meets. Arcs count as
// their chords, because only vertices are read.
bool t_polygon::contains_point_even_odd(const t_point& p) const
{
    bool inside = false;
    for (int i = 0, j = num_vertices - 1; i < num_vertices; j = i++)
    {
        const t_vertex& vi = vertices[i];
        const t_vertex& vj = vertices[j];
        // A vertex at the ray's height counts as below it, so a corner shared by two sides is not
        // counted twice. Horizontal sides never pass this test, which also keeps the division
        // below from dividing by zero.
        if ((p.y < vi.y) != (p.y < vj.y))
        {
            const double x = (vj.x - vi.x) * (p.y - vi.y) / (vj.y - vi.y) + vi.x;
            // Strictly greater: in a square from (0,0) to (2,2), a point at (0,1) meets only the
            // side x = 2 and is inside, while (2,1) meets none and is outside.
            if (x > p.x)
                inside = !inside;
        }
    }
    return inside;
}

// Only vertices are tested, so sides may still cross the other polygon. Without vertices the
// answer is true.
bool t_polygon::vertices_all_inside(const t_polygon& other) const
{
    return std::all_of(vertices.begin(), vertices.end(),
                       [&](const t_vertex& v) { return other.contains_point_even_odd(v); });
}

bool t_polygon::vertices_inside_and_outside(const t_polygon& other) const
{
    bool seen_inside = false, seen_outside = false;
    for (const t_vertex& v : vertices)
    {
        (other.contains_point_even_odd(v) ? seen_inside : seen_outside) = true;
        if (seen_inside && seen_outside)
            return true;
    }
    return false;
}

// Each side is measured as the straight line between its two vertices, an arc as its chord;
// next(i) closes the outline.
double t_polygon::distance_to_point(const t_point& p) const
{
    double best = far_away;
    for (int i = 0; i < num_vertices; ++i)
        best = std::min(best, segment_point_distance(vertices[i], vertices[next(i)], p));
    return best;
}

// Measured one way only, from these vertices to the other's sides. A corner of the other polygon
// close to the middle of a side here is not seen, so swapping the two can change the result.
double t_polygon::min_vertex_distance_to(const t_polygon& other) const
{
    double best = far_away;
    for (const t_vertex& v : vertices)
        best = std::min(best, other.distance_to_point(v));
    return best;
}

// Vertices within eps of the rim count for neither side. With radius 10 and eps 0.1, distances 9
// and 11 cross, but 9.95 and 11 do not, as 9.95 is above 9.9.
bool t_polygon::crosses_circle(const t_circle& circle, double eps) const
{
    bool outside = false, inside = false;
    for (const t_vertex& v : vertices)
    {
        const double d = v.distance(circle.center);
        if (d >= circle.radius + eps)
            outside = true;
        if (d <= circle.radius - eps)
            inside = true;
    }
    return outside && inside;
}

// Negative once a vertex lies inside the circle: distance 7 from the centre of a circle of radius
// 10 gives -3.
double t_polygon::min_gap_to_circle(const t_circle& circle) const
{
    double best = far_away;
    for (const t_vertex& v : vertices)
        best = std::min(best, v.distance(circle.center) - circle.radius);
    return best;
}

// A vertex may stand out by less than eps. A polygon without vertices passes, here and in
// outside_circle.
bool t_polygon::within_circle(const t_circle& circle, double eps) const
{
    return std::none_of(vertices.begin(), vertices.end(),
                        [&](const t_vertex& v) { return v.distance(circle.center) >= circle.radius + eps; });
}

bool t_polygon::outside_circle(const t_circle& circle, double eps) const
{
    return std::none_of(vertices.begin(), vertices.end(),
                        [&](const t_vertex& v) { return v.distance(circle.center) <= circle.radius - eps; });
}

namespace
{
// How an arc is cut for the raster: through the top or bottom once, through
// both (in the order given), or not at all.
struct t_arc_cut
{
    int count = 0;     // extremes passed: 0, 1 or 2
    double first = 0;  // 90 (top) or 270 (bottom)
    double second = 0; // the other one, when count is 2
};

// An arc with an end on the vertical line through its centre is cut at the
// extremes it passes strictly inside its sweep.
t_arc_cut cut_from_angles(const t_edge& e, const t_point& s, const t_point& t, double r, double eps)
{
    t_arc_cut cut;
    const double a = s.angle_about(e.center, r, eps);
    const double b = t.angle_about(e.center, r, eps);
    const double sweep = sweep_between(e.direction, a, b, eps);
    double passed[2];
    double along[2];
    for (double extreme : {90.0, 270.0})
    {
        // Measures how far along the arc, from its start and in its own direction, the extreme
        // lies. An extreme at either end is refused by the next test (0, 360 or the full sweep),
        // since cutting there would make a piece of no length.
        const double g = sweep_between(e.direction, a, extreme, eps);
        if (compare_eps(g, 0, eps) > 0 && compare_eps(g, 360, eps) < 0 && compare_eps(g, sweep, eps) < 0)
        {
            passed[cut.count] = extreme;
            along[cut.count] = g;
            ++cut.count;
        }
    }
    // The loop tries 90 before 270, whatever the arc's direction; the cuts have to be in the order
    // the arc meets them, or the pieces would not join end to end.
    if (cut.count == 2 && along[1] < along[0])
        std::swap(passed[0], passed[1]);
    cut.first = passed[0];
    cut.second = passed[1];
    return cut;
}

bool on_centre_line(const t_edge& e, const t_point& s, const t_point& t, double eps)
{
    return compare_eps(s.x, e.center.x, eps) == 0 || compare_eps(t.x, e.center.x, eps) == 0;
}

// Picks the cuts from the positions of the ends alone where it can: ends on opposite sides of the
// centre line give one cut, ends on the same side none or two. Angles are worked out only when an
// end is on the line, where the side is undecided.
t_arc_cut arc_cut(const t_edge& e, const t_point& s, const t_point& t, double eps)
{
    const double cx = e.center.x;
    t_arc_cut cut;
    if ((t.x - cx) * (s.x - cx) < 0)
    {
        cut.count = 1;
        // Direction 0 runs counter-clockwise with y upwards, so going from right to left leads
        // over the top; direction 1 does so from left to right.
        const bool top = (e.direction == 0 && compare_eps(t.x, s.x, eps) <= 0) ||
                         (e.direction == 1 && compare_eps(t.x, s.x, eps) > 0);
        cut.first = top ? 90 : 270;
        return cut;
    }
    if (on_centre_line(e, s, t, eps))
        return cut_from_angles(e, s, t, e.center.distance(s), eps);
    const bool left = compare_eps(s.x, cx, eps) < 0 && compare_eps(t.x, cx, eps) < 0;
    const bool right = compare_eps(s.x, cx, eps) > 0 && compare_eps(t.x, cx, eps) > 0;
    // On the left, direction 0 runs downwards, so an arc that starts below its end has to go all
    // the way round. With centre (0,0), from (-3,-4) to (-3,4), it passes 270 and then 90. On the
    // right, and for direction 1, the same reasoning is mirrored.
    const int rise = compare_eps(s.y, t.y, eps);
    bool bottom_first = false, top_first = false;
    if (e.direction == 0)
    {
        bottom_first = left && rise <= 0;
        top_first = right && rise > 0;
    }
    else
    {
        bottom_first = right && rise < 0;
        top_first = left && rise >= 0;
    }
    if (bottom_first || top_first)
    {
        cut.count = 2;
        cut.first = bottom_first ? 270 : 90;
        cut.second = bottom_first ? 90 : 270;
    }
    return cut;
}
} // namespace

int t_polygon::count_after_arc_split(double eps) const
{
    // Each side is one piece to begin with and each cut adds another: four sides, one of them an
    // arc cut twice, give 6.
    int count = num_vertices;
    for (int i = 0; i < num_vertices; ++i)
    {
        const t_edge& e = edges[i];
        if (!e.is_arc)
            continue;
        const t_vertex& s = vertices[i];
        const t_vertex& t = vertices[next(i)];
        const double cx = e.center.x;
        if ((t.x - cx) * (s.x - cx) < 0)
        {
            ++count;
            continue;
        }
        if (on_centre_line(e, s, t, eps))
        {
            count += arc_cut(e, s, t, eps).count;
            continue;
        }
        const bool left = compare_eps(s.x, cx, eps) < 0 && compare_eps(t.x, cx, eps) < 0;
        const bool right = compare_eps(s.x, cx, eps) > 0 && compare_eps(t.x, cx, eps) > 0;
        const int rise = compare_eps(s.y, t.y, eps);
        const bool two = e.direction == 1 ? (left && rise >= 0) || (right && rise <= 0)
                                          : (left && rise <= 0) || (right && rise >= 0);
        if (two)
            count += 2;
    }
    return count;
}

// The caller provides both arrays. An arc yields at most three pieces, so room for 3 *
// num_vertices entries is enough; nothing is checked here. Entry k of points is the start of piece
// k, whose end is the next entry, and the last piece closes to the first.
void t_polygon::split_arcs_at_top_bottom(t_point* points, t_edge* out_edges, int& count, double eps) const
{
    count = 0;
    for (int i = 0; i < num_vertices; ++i)
    {
        const t_edge& e = edges[i];
        const t_vertex& s = vertices[i];
        const t_vertex& t = vertices[next(i)];
        points[count] = s;
        if (!e.is_arc)
        {
            // Only the arc flag is written for a straight side; the other fields of the entry keep
            // what the caller had in them.
            out_edges[count++].is_arc = 0;
            continue;
        }
        // The radius is taken from the start vertex, not from the edge's stored one, so the cut
        // points lie on the circle through that vertex.
        const double r = e.center.distance(s);
        const t_arc_cut cut = arc_cut(e, s, t, eps);
        t_point chain[4];
        int n = 0;
        chain[n++] = s;
        // With centre (0,0), from (3,4) to (-3,4) in direction 0, r is 5 and the chain becomes
        // (3,4), (0,5), (-3,4): one piece that rises and one that falls.
        if (cut.count >= 1)
            chain[n++] = t_point(e.center.x, cut.first == 90 ? e.center.y + r : e.center.y - r);
        if (cut.count == 2)
            chain[n++] = t_point(e.center.x, cut.second == 90 ? e.center.y + r : e.center.y - r);
        chain[n++] = t;
        for (int piece = 0; piece + 1 < n; ++piece)
        {
            points[count] = chain[piece];
            t_edge& out = out_edges[count++];
            out.is_arc = 1;
            out.direction = e.direction;
            out.center = e.center;
            out.radius = r;
            out.start_point = chain[piece];
            out.end_point = chain[piece + 1];
        }
    }
}
