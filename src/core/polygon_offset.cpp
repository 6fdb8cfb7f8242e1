// Outward offset of an outline with round corners. Every side is moved out
// by the distance, neighbouring sides are joined by arcs about the original
// corners, and the resulting closed curve is walked from its lowest point;
// wherever it crosses itself the walk jumps to the crossing edge, so that
// only the outer boundary remains (the loops at inner corners drop out).
// The outline is first normalised to a longer side of 100, so that the fixed
// cleaning length of 1.0 is 1 % of the outline.

#include "core/polygon_offset.h"

#include "core/c_locale.h"
#include "core/intersections.h"
#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>

// Empties the outline through the base class and then zeroes the four inflated bounds, which the
// base version cannot reach.
void t_inflated_polygon::clear()
{
    t_polygon::clear();
    inflated_min_x = inflated_min_y = inflated_max_x = inflated_max_y = 0;
}

void t_inflated_polygon::assign(const t_inflated_polygon& other)
{
    if (this != &other)
        *this = other;
}

// A plain polygon carries no inflated bounds, so they are zeroed here; otherwise the bounds of the
// previous content would stay beside the new outline.
void t_inflated_polygon::assign_polygon(const t_polygon& polygon)
{
    t_polygon::assign(polygon);
    inflated_min_x = inflated_min_y = inflated_max_x = inflated_max_y = 0;
}

// Leaves the perimeter cache at 0 whatever the source held, so it has to be computed before it is
// read.
void t_inflated_polygon::from_polygon(const t_polygon& polygon)
{
    assign_polygon(polygon);
    perimeter = 0;
}

// Takes over only the four bounds. The outline of this object is emptied by the base init, which
// assigns the t_polygon part alone, and the other object's vertices are not copied.
void t_inflated_polygon::copy_inflated_bounds(const t_inflated_polygon& other)
{
    t_polygon::init();
    inflated_min_x = other.inflated_min_x;
    inflated_min_y = other.inflated_min_y;
    inflated_max_x = other.inflated_max_x;
    inflated_max_y = other.inflated_max_y;
}

void t_inflated_polygon::dump(FILE* file) const
{
    dump_compact(file);
    c_locale_scope scope;
    std::fprintf(file, "inflated_min_x=%lf\ninflated_min_y=%lf\ninflated_max_x=%lf\ninflated_max_y=%lf\n",
                 inflated_min_x, inflated_min_y, inflated_max_x, inflated_max_y);
}

// Works in three passes, each relying on the one before: arcs that become straight in the first
// pass are then open to the length test and the collinearity test. After a removal the index stays
// put, because the following entry has moved into that slot and needs the same test. An outline
// may shrink to no vertices at all, so callers must cope with an empty result.
void t_polygon::clean(double eps1, double eps2)
{
    // Degenerate arcs: a full or empty sweep is a straight side, a point-sized
    // arc goes with its start vertex.
    for (int i = 0; i < num_vertices;)
    {
        t_edge& e = edges[i];
        if (e.is_arc)
        {
            if (equal_eps(e.start_angle, e.end_angle, eps1) || equal_eps(e.sweep_angle, 360, eps2) ||
                equal_eps(e.sweep_angle, 0, eps2))
                e.is_arc = 0;
            else if (equal_eps(e.radius, 0, eps1))
            {
                remove_at(i);
                continue;
            }
        }
        ++i;
    }
    // Straight sides shorter than 1.0 lose their end vertex.
    for (t_edge& e : edges)
        if (e.is_arc)
            e.radius = std::fabs(e.radius);
    for (int j = 0; j < num_vertices;)
    {
        // The limit is an absolute length in the polygon's current units, so the effect depends on
        // the scale the caller has chosen. A single vertex with a straight edge is its own
        // neighbour at distance 0 and is removed too.
        if (!edges[j].is_arc && vertices[j].distance(vertices[next(j)]) < 1.0)
        {
            // Removing j + 1 lets side j run on to the vertex after it. The last side ends at
            // vertex 0, so there its start vertex goes instead: with 5 vertices and j = 4, vertex
            // 4 is removed and side 3 then closes to vertex 0.
            remove_at(j == num_vertices - 1 ? j : j + 1);
            continue;
        }
        ++j;
    }
    // Collinear corners between two straight sides.
    for (int k = 0; k < num_vertices;)
    {
        // Both indices wrap around, so the corners at the last vertex and at vertex 0 are tested
        // as well. With two vertices left k2 equals k, the three points are collinear, and a chain
        // of two straight sides collapses.
        const int k1 = next(k);
        const int k2 = next(k1);
        if (!edges[k].is_arc && !edges[k1].is_arc &&
            equal_eps(cross_product(vertices[k].x, vertices[k].y, vertices[k1].x, vertices[k1].y,
                                    vertices[k2].x, vertices[k2].y),
                      0, eps1))
        {
            remove_at(k1);
            continue;
        }
        ++k;
    }
}

// Returns the largest factor at which the box still fits a square of the given size, and hands out
// the lower left corner so that the caller can shift the outline to the origin. A 50 x 20 box and
// size 100 give min(2, 5) = 2, so the scaled box is 100 x 40. Refreshes the cached box on the way.
double t_polygon::fit_scale(double& min_x, double& min_y, double size)
{
    update_bounding_box();
    min_x = bounding_box.min_x;
    min_y = bounding_box.min_y;
    return std::min(size / (bounding_box.max_x - bounding_box.min_x),
                    size / (bounding_box.max_y - bounding_box.min_y));
}

namespace
{
// Marks the end of a corner arc that is not closed yet.
constexpr double open_end = 1e200;

// Direction of the chord from a to b in radians, [0, 2pi); exact tests in the
// current offsetter, tolerant ones in the older one.
double direction_angle(const t_point& a, const t_point& b, double len, double eps, bool tolerant)
{
    if (len == 0)
        return 0;
    const double s = asin_clamped((b.y - a.y) / len, eps);
    const double c = acos_clamped((b.x - a.x) / len, eps);
    const bool below = tolerant ? compare_eps(s, 0, eps) < 0 : s < 0;
    const bool left = tolerant ? compare_eps(c, M_PI / 2, eps) > 0 : c > M_PI / 2;
    if (!below)
        return left ? c : s;
    return left ? M_PI - s : 2 * M_PI + s;
}

// Moves the outline's sides by d (outward for the current offsetter) and
// links them with open corner arcs; returns the raw curve of 2n pieces.
void build_raw_curve(const t_polygon& copy, double d, double eps1, bool old_variant, t_polygon& raw)
{
    const int n = copy.num_vertices;
    raw.init_sized(2 * n);
    for (int j = 0; j < n; ++j)
    {
        const t_vertex& a = copy.vertices[j];
        const t_vertex& b = copy.vertices[copy.next(j)];
        const t_edge& e = copy.edges[j];
        const double len = sqrt_eps((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y), eps1);
        t_edge& side = raw.edges[2 * j];
        if (!e.is_arc)
        {
            const double theta = direction_angle(a, b, len, eps1, old_variant);
            // phi points to the right of the direction of travel, which is outward on a
            // counter-clockwise outline; the older variant flips the sign and moves to the left,
            // outward on a clockwise one. The side from (0, 0) to (10, 0) with d = 2 has phi =
            // 3pi/2 and moves to y = -2, or to y = 2 in the older variant.
            double phi = theta - M_PI / 2;
            if (old_variant ? compare_eps(phi, 0, eps1) < 0 : phi < 0)
                phi += 2 * M_PI;
            const double sign = old_variant ? -1 : 1;
            raw.vertices[2 * j].set(a.x + sign * d * std::cos(phi), a.y + sign * d * std::sin(phi));
            raw.vertices[2 * j + 1].set(raw.vertices[2 * j].x + len * std::cos(theta),
                                        raw.vertices[2 * j].y + len * std::sin(theta));
        }
        else
        {
            side = e;
            // An arc that turns the same way as the outline bulges outward and gains radius, while
            // one that turns the other way is a hollow and loses it. With radius 5 and d = 2 the
            // results are 7 and 3.
            const bool grows = old_variant ? e.direction == 1 : e.direction == 0;
            side.radius = grows ? e.radius + d : e.radius - d;
            if (compare_eps(side.radius, 0, eps1) < 0)
            {
                // The arc passes to the other side of its centre.
                side.radius = std::fabs(side.radius);
                // A negative radius at some angle is the same point as the positive radius half a
                // turn further on, so both ends turn by 180 degrees and the sweep keeps its size.
                // A start of 30 becomes 210, and 200 becomes 20 rather than 380.
                side.start_angle = e.start_angle + 180 > 360 ? e.start_angle - 180 : e.start_angle + 180;
                side.end_angle = e.end_angle + 180 > 360 ? e.end_angle - 180 : e.end_angle + 180;
            }
            side.start_point.on_arc(side, side.start_angle);
            side.end_point.on_arc(side, side.end_angle);
            raw.vertices[2 * j].set(side.start_point.x, side.start_point.y);
            raw.vertices[2 * j + 1].set(side.end_point.x, side.end_point.y);
        }
        // The link starts as a straight piece and stays one wherever the second loop gives the
        // corner no arc.
        raw.edges[2 * j + 1].clear();
    }
    for (int j = 0; j < n; ++j)
    {
        const int j1 = copy.next(j);
        const t_vertex& corner = copy.vertices[j1];
        bool round = true;
        if (old_variant)
        {
            // Only corners that turn outward get an arc in the older variant:
            // a clockwise trial arc from the incoming to the outgoing direction.
            const t_edge& in = copy.edges[j];
            const t_edge& out = copy.edges[j1];
            double from, to;
            // Both angles are directions seen from the corner: from looks back along the incoming
            // side and to looks forward along the outgoing one. On an arc the tangent, 90 degrees
            // off the radius, takes the place of the neighbouring vertex.
            if (in.is_arc)
                from = in.end_angle + (in.direction == 0 ? -90 : 90);
            else
                from = copy.vertices[j].angle_about(corner, eps1);
            if (out.is_arc)
                to = out.start_angle + (out.direction == 0 ? 90 : -90);
            else
                to = copy.vertices[copy.next(j1)].angle_about(corner, eps1);
            from = std::fmod(from + 720, 360);
            to = std::fmod(to + 720, 360);
            // At the top right corner of a clockwise square, from is 180 and to is 270. The
            // clockwise sweep between them is 270, at least 180, so the corner turns outward and
            // gets an arc.
            round = compare_eps(sweep_between(1, from, to, eps1), 180, eps1) >= 0;
        }
        if (!round)
            continue;
        t_edge& arc = raw.edges[2 * j + 1];
        arc.is_arc = 1;
        // The corner arc turns the way the outline is travelled. The current offsetter puts one at
        // inner corners too, where it forms part of a loop that the walk later leaves out.
        arc.direction = old_variant ? 1 : 0;
        arc.radius = d;
        arc.center = corner;
        arc.start_point = raw.vertices[2 * j + 1];
        arc.end_point.set(open_end, 0);
    }
    for (int i = 0; i < raw.num_vertices; ++i)
    {
        t_edge& e = raw.edges[i];
        // Moved sides that are arcs already have their end points and angles; only the corner arcs
        // carry the mark. Their end is the first vertex of the next moved side.
        if (e.is_arc && equal_eps(e.end_point.x, open_end, eps1))
        {
            e.end_point = raw.vertices[raw.next(i)];
            e.compute_angles(eps1);
        }
    }
}

// Where the walk begins: index is the raw edge that holds the point, and angle, in degrees, has a
// meaning only when on_arc is set.
struct t_walk_start
{
    t_vertex point;
    int index = 0;
    bool on_arc = false;
    double angle = 0;
};

// The lowest point of the raw curve; ties go to the later candidate.
t_walk_start find_start(const t_polygon& raw, double eps1)
{
    t_walk_start start;
    start.point = raw.vertices[0];
    for (int j = 0; j < raw.num_vertices; ++j)
    {
        const t_vertex& v = raw.vertices[j];
        if (compare_eps(start.point.y, v.y, eps1) >= 0)
        {
            start.point = v;
            start.on_arc = false;
            start.index = j;
        }
        const t_edge& e = raw.edges[j];
        if (!e.is_arc)
            continue;
        t_point low;
        double angle = -1;
        bool at_end_height = false;
        e.lowest_point(v, raw.vertices[raw.next(j)], low, angle, at_end_height, eps1);
        if (!at_end_height && compare_eps(start.point.y, low.y, eps1) >= 0)
        {
            start.point = t_vertex(low.x, low.y);
            start.on_arc = true;
            start.index = j;
            start.angle = angle == 270 ? 270 : e.start_angle;
        }
    }
    // A start at the first vertex of an arc lies on that arc at its start.
    if (!start.on_arc && raw.edges[start.index].is_arc)
    {
        start.on_arc = true;
        start.angle = raw.edges[start.index].start_angle;
    }
    return start;
}

// Opens a result piece of the same kind as the raw edge it follows. The end angle and sweep are
// still unknown here and are filled in when the walk leaves the piece; a straight source just
// leaves the piece cleared.
void take_kind(t_edge& piece, const t_edge& source, double start_angle)
{
    piece.clear();
    if (!source.is_arc)
        return;
    piece.is_arc = 1;
    piece.center = source.center;
    piece.radius = source.radius;
    piece.direction = source.direction;
    piece.start_angle = start_angle;
}

// Walks the raw curve from its lowest point, jumping at every crossing to the
// crossing edge. False when the walk does not close within the room the
// result has (a curve the walk cannot resolve).
bool walk_outline(const t_polygon& raw, double eps1, t_polygon& result)
{
    const int m = raw.num_vertices;
    const t_walk_start start = find_start(raw, eps1);
    const int first = start.index;
    const int capacity = 2 * m + 1;
    result.init_sized(capacity);
    result.vertices[0] = start.point;
    if (start.on_arc)
        take_kind(result.edges[0], raw.edges[first], start.angle);

    int cur = first, prev = first, i = 0;
    t_vertex position = start.point;
    double current_angle = start.angle;
    bool crossed = false;
    for (;;)
    {
        const t_edge& e = raw.edges[cur];
        const t_vertex& a = raw.vertices[cur];
        const t_vertex& b = raw.vertices[raw.next(cur)];
        // The distance still to beat, a length on straight edges and degrees on arcs. It starts
        // one above the whole edge, so that a crossing at the far end still counts, and then
        // shrinks: on a side of length 10 it starts at 11, and crossings at 7 and 4 leave 4.
        double best = e.is_arc ? 1 + e.sweep_angle : a.distance(b) + 1;
        bool accepted = false;
        t_vertex crossing;
        int crossing_edge = -1;
        double angle_on_cur = 0, angle_on_k = 0;
        bool first_candidate = true;
        // Candidates run forward from the edge after cur up to and including the first edge, so
        // the walk cannot return to edges it has passed. With 8 edges, first = 2 and cur = 5,
        // these are 6, 7, 0, 1 and 2. The flag keeps the break from firing at once while the walk
        // is still on the first edge.
        for (int k = raw.next(cur); raw.next(k) != cur; k = raw.next(k))
        {
            if (!first_candidate && k == raw.next(first))
                break;
            first_candidate = false;
            // The edge just left meets the current one at the present position, which would be
            // found again as a crossing.
            if (k == prev)
                continue;
            const t_vertex& q1 = raw.vertices[k];
            const t_vertex& q2 = raw.vertices[raw.next(k)];
            t_vertex point;
            if (!e.is_arc)
            {
                double angle = 0;
                if (!intersect_segment_edge(a, b, q1, q2, position, raw.edges[k], eps1, point, angle))
                    continue;
                const double h = position.distance(point);
                // Only crossings ahead of the current position lie on the way.
                const bool ahead =
                    (point.x - position.x) * (b.x - a.x) + (point.y - position.y) * (b.y - a.y) > 0;
                if (compare_eps(h, 0, eps1) > 0 && ahead && compare_eps(best, h, eps1) >= 0)
                {
                    best = h;
                    accepted = true;
                    crossing = point;
                    crossing_edge = k;
                    angle_on_k = angle;
                }
            }
            else
            {
                double on_cur = 0, on_k = 0;
                if (!intersect_arc_edge(q1, q2, e, raw.edges[k], point, current_angle, eps1, on_cur, on_k))
                    continue;
                // Measured in the arc's own direction from the present position, so a smaller
                // sweep means an earlier crossing. A sweep of 0 or 360 is the present position
                // itself and is refused.
                const double g = sweep_between(e.direction, current_angle, on_cur, eps1);
                if (compare_eps(g, 0, eps1) > 0 && compare_eps(g, 360, eps1) < 0 &&
                    compare_eps(best, g, eps1) >= 0)
                {
                    best = g;
                    accepted = true;
                    crossing = point;
                    crossing_edge = k;
                    angle_on_cur = on_cur;
                    angle_on_k = on_k;
                }
            }
        }
        // Both branches below write entry i + 1, so the room is checked before either runs.
        if (i + 1 >= capacity)
            return false;
        t_edge& piece = result.edges[i];
        int next;
        if (accepted)
        {
            if (piece.is_arc)
            {
                piece.end_angle = angle_on_cur;
                // The best sweep was measured from current_angle, which is also the start angle of
                // this piece, so it is exactly the sweep of the piece.
                piece.sweep_angle = best;
            }
            next = crossing_edge;
            result.vertices[i + 1] = crossing;
            take_kind(result.edges[i + 1], raw.edges[next], angle_on_k);
            position = crossing;
            current_angle = angle_on_k;
        }
        else
        {
            if (piece.is_arc)
            {
                piece.end_angle = e.end_angle;
                // The piece may have begun partway along the raw arc, so its sweep is worked out
                // from its own angles and not copied from the raw edge.
                piece.compute_sweep();
            }
            next = raw.next(cur);
            result.vertices[i + 1] = raw.vertices[next];
            take_kind(result.edges[i + 1], raw.edges[next], raw.edges[next].start_angle);
            position = raw.vertices[next];
            current_angle = raw.edges[next].start_angle;
        }
        crossed = accepted;
        ++i;
        if (next == first)
            break;
        prev = cur;
        cur = next;
    }
    // Piece i was opened on the first edge just before the loop ended. If it is straight it stays
    // as the side that closes to vertex 0; should it have no length, the cleaning after the walk
    // removes it.
    int pieces = i + 1;
    if (result.edges[i].is_arc)
    {
        // The piece on which the walk re-entered the first edge is that
        // edge's start: merge it into piece 0.
        result.vertices[0] = crossed ? position : raw.vertices[first];
        // If the walk set out at 270 degrees on a counter-clockwise arc and came back onto it at
        // 240, piece 0 now starts at 240 and the extra last piece is dropped.
        result.edges[0].start_angle = crossed ? current_angle : raw.edges[first].start_angle;
        result.edges[0].compute_sweep();
        pieces = i;
    }
    result.resize(pieces);
    return true;
}

// Lists the corners counter-clockwise from the lower left, with square corners. A box from (0, 0)
// to (10, 4) and d = 1 give (-1, -1), (11, -1), (11, 5) and (-1, 5).
void set_box_outline(t_polygon& result, const t_bounding_box& box, double d)
{
    result.init_sized(4);
    result.vertices[0].set(box.min_x - d, box.min_y - d);
    result.vertices[1].set(box.max_x + d, box.min_y - d);
    result.vertices[2].set(box.max_x + d, box.max_y + d);
    result.vertices[3].set(box.min_x - d, box.max_y + d);
}

// Shared by both offsetters: normalise a copy, build the raw curve, clean it, walk it, then undo
// the normalisation on both outputs. The input keeps its vertices and edges. In mode 0 the
// returned pointer is null; in mode 1 it is set even for an empty outline.
std::unique_ptr<t_inflated_polygon> offset_outline_impl(t_polygon& input, int mode,
                                                        std::unique_ptr<t_inflated_polygon>& raw_out,
                                                        double d, double eps1, double eps2, bool old_variant)
{
    input.update_bounding_box();
    const t_bounding_box box = input.bounding_box;
    raw_out = std::make_unique<t_inflated_polygon>();
    std::unique_ptr<t_inflated_polygon> result;
    if (mode == 1)
        result = std::make_unique<t_inflated_polygon>();
    if (input.num_vertices == 0)
        return result;

    // An outline without extent cannot be normalised: its grown box stands for it.
    if (compare_eps(box.L, 0, eps1) <= 0 && compare_eps(box.W, 0, eps1) <= 0)
    {
        raw_out->assign_polygon(input);
        if (result)
        {
            set_box_outline(*result, box, d);
            result->update_bounding_box();
        }
        return result;
    }

    // The distance has to be scaled along with the outline. A 50 x 20 outline gives s = 2, so d =
    // 3 is applied as 6 and the final scaling by 1/2 brings it back to 3.
    const double s = std::min(100 / box.L, 100 / box.W);
    t_polygon copy = input;
    copy.translate(-box.min_x, -box.min_y);
    copy.scale(s);
    const double ds = d * s;
    copy.update_bounding_box();
    // Kept from before the cleaning, which can remove every vertex of a thin outline; the fallback
    // box then still has an extent to grow from.
    const t_bounding_box normalised_box = copy.bounding_box;
    copy.clean(eps1, eps2);
    copy.update_bounding_box();

    t_inflated_polygon& raw = *raw_out;
    build_raw_curve(copy, ds, eps1, old_variant, raw);
    if (old_variant)
    {
        // Neighbouring moved sides that cross meet at their crossing.
        for (int k = 0; k + 1 < raw.num_vertices; k += 2)
        {
            const int k1 = raw.next(k), k2 = raw.next(k1), k3 = raw.next(k2);
            if (raw.edges[k].is_arc || raw.edges[k1].is_arc)
                continue;
            double x = 0, y = 0;
            if (t_vertex::intersect_segments(raw.vertices[k], raw.vertices[k1], raw.vertices[k2],
                                             raw.vertices[k3], x, y, eps1))
            {
                // Both ends of the straight link move onto the crossing, which trims the overshoot
                // of the two sides. The link is left with length 0 and the cleaning below removes
                // it.
                raw.vertices[k1].set(x, y);
                raw.vertices[k2].set(x, y);
            }
        }
    }
    raw.clean(eps1, eps2);

    if (result)
    {
        bool walked = raw.num_vertices >= 2 && walk_outline(raw, eps1, *result);
        if (walked)
        {
            result->clean(eps1, eps2);
            result->update_bounding_box();
        }
        const t_bounding_box& reference = copy.num_vertices > 0 ? copy.bounding_box : normalised_box;
        // A walk that lost part of the outline is replaced by the grown box.
        if (!walked || (!old_variant && (compare_eps(reference.L - eps1, result->bounding_box.L, 0) > 0 ||
                                         compare_eps(reference.W - eps1, result->bounding_box.W, 0) > 0)))
            set_box_outline(*result, reference, ds);
        // The walk records centres, radii and angles but no end points for its arcs, so these are
        // taken from the final vertices.
        for (int i = 0; i < result->num_vertices; ++i)
            if (result->edges[i].is_arc)
            {
                result->edges[i].start_point = result->vertices[i];
                result->edges[i].end_point = result->vertices[result->next(i)];
            }
        // Undoes the normalisation in reverse order: the copy was shifted and then scaled, so this
        // scales first and then shifts.
        result->scale(1 / s);
        result->translate(box.min_x, box.min_y);
        if (!old_variant)
            result->update_bounding_box();
    }
    raw.scale(1 / s);
    raw.translate(box.min_x, box.min_y);
    return result;
}

// Leaves the polygon untouched when d is zero or negative within eps1. Otherwise only the
// vertices, edges and count are replaced: area and perimeter keep their old values, and the box is
// that of the outline before the offset, so callers recompute all three.
void replace_by_offset(t_polygon& polygon, double d, double eps1, double eps2, bool old_variant)
{
    if (compare_eps(d, 0, eps1) <= 0)
        return;
    std::unique_ptr<t_inflated_polygon> raw;
    std::unique_ptr<t_inflated_polygon> result = old_variant
                                                     ? polygon.offset_outline_old(1, raw, d, eps1, eps2)
                                                     : polygon.offset_outline(1, raw, d, eps1, eps2);
    // Mode 1 was requested, so the result is never null here. Moving the arrays out leaves the
    // result's vertex count readable for the line that follows them.
    polygon.vertices = std::move(result->vertices);
    polygon.edges = std::move(result->edges);
    polygon.num_vertices = result->num_vertices;
    for (t_edge& e : polygon.edges)
        if (e.is_arc)
            e.compute_sweep();
}
} // namespace

// Expects a counter-clockwise outline, since sides move to the right of the direction of travel;
// on a clockwise one they would move inward.
std::unique_ptr<t_inflated_polygon> t_polygon::offset_outline(int mode,
                                                              std::unique_ptr<t_inflated_polygon>& raw,
                                                              double d, double eps1, double eps2)
{
    return offset_outline_impl(*this, mode, raw, d, eps1, eps2, false);
}

// Expects a clockwise outline, the opposite of offset_outline, and rounds only the corners that
// turn outward. The grown box stands in only when the walk fails, not when its result is merely
// too small.
std::unique_ptr<t_inflated_polygon> t_polygon::offset_outline_old(int mode,
                                                                  std::unique_ptr<t_inflated_polygon>& raw,
                                                                  double d, double eps1, double eps2)
{
    return offset_outline_impl(*this, mode, raw, d, eps1, eps2, true);
}

void t_polygon::offset(double d, double eps1, double eps2)
{
    replace_by_offset(*this, d, eps1, eps2, false);
}

void t_polygon::offset_old(double d, double eps1, double eps2)
{
    replace_by_offset(*this, d, eps1, eps2, true);
}
