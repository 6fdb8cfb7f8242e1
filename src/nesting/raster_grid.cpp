/*
 * Turns a polygon or circle with its holes into rows of occupied x intervals, one row for each
 * horizontal band of height step, with x in units of 1 / scale. build runs scanlines along the
 * band borders; scan_crossings records where the boundary meets a line, and walk_chain widens each
 * record by the boundary's reach into the neighbouring band. The records are sorted, paired into
 * intervals and merged, so that a row combines what its two border lines saw. Parts occupy their
 * inside, sheets their outside and holes. The other methods copy, mirror, measure and print the
 * grid.
 */
#include "nesting/raster_grid.h"

#include "core/c_locale.h"
#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Converting a double outside the range of int32_t is undefined, so values are tested here while
// they are still reals. NaN and infinity fail as well.
bool fits_int32(double v)
{
    return std::isfinite(v) && v >= 0 && v < static_cast<double>(std::numeric_limits<int32_t>::max());
}

// Halves round upwards, negative ones too: at scale 10, 1.25 gives 13 and -0.25 gives -2. Values
// beyond the int32_t range are clamped to its ends.
int32_t round_scaled(double x, double scale)
{
    const double v = std::floor(x * scale + 0.5);
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // The negated comparison also catches NaN, which ends up at the lower limit instead of
    // reaching the cast.
    if (!(v > lo))
        return std::numeric_limits<int32_t>::min();
    return v < hi ? static_cast<int32_t>(v) : std::numeric_limits<int32_t>::max();
}

// A height on a band line belongs to the band below it; 0 stays in row 0.
int32_t node_row(double y, double step, double tolerance)
{
    const double q = y / step;
    int32_t row = static_cast<int32_t>(std::trunc(q));
    // With step 2, height 6 gives q = 3 and moves down to row 2, while height 7 gives 3.5 and
    // stays in row 3. The tolerance applies to q, so it is a fraction of a step and not a height.
    if (row > 0 && std::fabs(q - row) <= tolerance)
        --row;
    return row;
}

// Tells which band beside a scanline is meant, the one above it or the one below.
enum class side
{
    lower,
    upper
};

void widen(t_scan_crossing& r, side s, double x, double tolerance)
{
    double& lo = s == side::upper ? r.upper_min_x : r.lower_min_x;
    double& hi = s == side::upper ? r.upper_max_x : r.lower_max_x;
    // Differences within the tolerance leave the span alone, so rounding noise does not shift the
    // interval ends.
    if (compare_eps(x, lo, tolerance) < 0)
        lo = x;
    if (compare_eps(x, hi, tolerance) > 0)
        hi = x;
}

// 0 marks a side that no walk has marked, 1 a walk that got to the far line, 2 a walk that passed
// a vertex and turned back within the band. Pairing only tells zero from non-zero.
uint8_t& state_of(t_scan_crossing& r, side s)
{
    return s == side::upper ? r.upper_state : r.lower_state;
}

// x of the chain edge between neighbouring vertices i and j at height y.
double edge_x(const t_boundary_chain& c, int i, int j, double y, double tolerance)
{
    // An edge is stored under its start vertex and runs to the next one. A backward walk passes
    // the two ends the other way round, so the start has to be found first.
    const int from = (i + 1) % c.count == j ? i : j;
    const int to = (from + 1) % c.count;
    double x = 0;
    const t_point& a = c.points[static_cast<size_t>(from)];
    const t_point& b = c.points[static_cast<size_t>(to)];
    if (c.edges[static_cast<size_t>(from)].x_at_y(a, b, x, y, tolerance))
        return x;
    // When the edge yields no x at this height, the end nearer in height supplies it.
    return std::fabs(y - a.y) < std::fabs(y - b.y) ? a.x : b.x;
}

// The four chain walkers in one: forward (dir 1) or backward (dir -1) from
// vertex i whose predecessor on the walk is j, through the band between the
// scanline y and the far line.
void walk_chain(const t_boundary_chain& c, int i, int j, int dir, side s, double y, double far_y,
                double tolerance, t_scan_crossing& r)
{
    const int n = c.count;
    auto inside = [&](double py)
    {
        return s == side::upper ? py > y + tolerance && py < far_y - tolerance
                                : py < y - tolerance && py > far_y + tolerance;
    };
    // The guard ends the walk after one full round, for a chain whose vertices all lie inside the
    // band.
    for (int guard = 0; guard < n && inside(c.points[static_cast<size_t>(i)].y); ++guard)
    {
        widen(r, s, c.points[static_cast<size_t>(i)].x, tolerance);
        state_of(r, s) = 2;
        j = i;
        i = (i + dir + n) % n;
    }
    const double py = c.points[static_cast<size_t>(i)].y;
    const bool short_of_far = s == side::upper ? py < far_y - tolerance : py > far_y + tolerance;
    if (short_of_far)
        widen(r, s, edge_x(c, i, j, y, tolerance), tolerance);
    else
    {
        widen(r, s, edge_x(c, i, j, far_y, tolerance), tolerance);
        state_of(r, s) = 1;
    }
}

int compare_records(const t_scan_crossing& a, const t_scan_crossing& b, double tolerance)
{
    // The spans break ties in x: of two edges leaving one point upwards, the one leaning left
    // comes before the one leaning right.
    const double ka[] = {a.x, a.upper_min_x, a.upper_max_x, a.lower_min_x, a.lower_max_x};
    const double kb[] = {b.x, b.upper_min_x, b.upper_max_x, b.lower_min_x, b.lower_max_x};
    for (int k = 0; k < 5; ++k)
        if (const int c = compare_eps(ka[k], kb[k], tolerance))
            return c;
    return 0;
}

// Gnome sort: records with equal keys keep their order.
void sort_records(std::vector<t_scan_crossing>& records, double tolerance)
{
    size_t i = 1;
    while (i < records.size())
    {
        // Equality within a tolerance is not transitive, so this comparison is not the strict weak
        // ordering that std::sort demands. Here only neighbours are compared: a swap steps back to
        // test the moved record again, and index 0 simply moves on.
        if (i > 0 && compare_records(records[i], records[i - 1], tolerance) < 0)
        {
            std::swap(records[i], records[i - 1]);
            --i;
        }
        else
            ++i;
    }
}

// Shows one side of the records, so that the same emitters serve the band above and the band
// below. It holds a reference, so the records must outlive it.
struct side_view
{
    const std::vector<t_scan_crossing>& records;
    side s;
    uint8_t state(size_t i) const
    {
        return s == side::upper ? records[i].upper_state : records[i].lower_state;
    }
    double min_x(size_t i) const
    {
        return s == side::upper ? records[i].upper_min_x : records[i].lower_min_x;
    }
    double max_x(size_t i) const
    {
        return s == side::upper ? records[i].upper_max_x : records[i].lower_max_x;
    }
    // Skips records that have nothing on this side, such as a peak that only touches the line from
    // below when the upper band is read. Returns records.size() when none is left, which callers
    // test before using the index.
    size_t next_with_state(size_t from) const
    {
        while (from < records.size() && state(from) == 0)
            ++from;
        return from;
    }
};

// Part rows: the boundary records come in pairs around the inside; a
// left-over record of a malformed boundary is dropped.
void emit_part(const side_view& v, double scale, t_interval_list& row)
{
    // Spans 2 to 3 and 8 to 9 at scale 1 give the interval 2 to 9. Taking the outer ends covers a
    // slanted edge over its whole reach within the band.
    const size_t n = v.records.size();
    for (size_t left = v.next_with_state(0); left < n;)
    {
        const size_t right = v.next_with_state(left + 1);
        if (right >= n)
            break;
        row.append(round_scaled(v.min_x(left), scale), round_scaled(v.max_x(right), scale));
        left = v.next_with_state(right + 1);
    }
}

// Sheet rows: the outside to the left and right and every hole between are
// occupied.
void emit_sheet(const side_view& v, double scale, int32_t Lr, t_interval_list& row)
{
    const size_t n = v.records.size();
    const size_t first = v.next_with_state(0);
    if (first >= n)
        return;
    // A sheet 100 wide with upright sides and a hole from 40 to 60 has records at 0, 40, 60 and
    // 100. At scale 1 this gives the intervals 0 to 0, 40 to 60 and 100 to 100, and the gaps
    // between them are free.
    row.append(0, round_scaled(v.max_x(first), scale));
    size_t last = first;
    // A hole needs two records and the sheet's right side one more, so the search goes on only
    // while at least two records follow the last one used.
    while (last + 2 < n)
    {
        const size_t start = v.next_with_state(last + 1);
        if (start >= n)
            break;
        const size_t end = v.next_with_state(start + 1);
        // A start without a partner is taken as the right side of the sheet, and everything from
        // there to Lr is occupied.
        if (end >= n)
        {
            row.append(round_scaled(v.min_x(start), scale), Lr);
            return;
        }
        row.append(round_scaled(v.min_x(start), scale), round_scaled(v.max_x(end), scale));
        last = end;
    }
    row.append(round_scaled(v.min_x(n - 1), scale), Lr);
}

struct shape_box
{
    double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};

shape_box chain_box(const t_boundary_chain& c)
{
    shape_box b;
    // Without points there is nothing to start the minimum and maximum from, so the box stays at
    // zero.
    if (c.count == 0)
        return b;
    b.min_x = b.max_x = c.points[0].x;
    b.min_y = b.max_y = c.points[0].y;
    for (int i = 1; i < c.count; ++i)
    {
        const t_point& p = c.points[static_cast<size_t>(i)];
        b.min_x = std::min(b.min_x, p.x);
        b.max_x = std::max(b.max_x, p.x);
        b.min_y = std::min(b.min_y, p.y);
        b.max_y = std::max(b.max_y, p.y);
    }
    return b;
}

} // namespace

void t_raster_grid::destroy()
{
    // L, W, scale and the lower bounds keep their values here; build sets them anew.
    rows.clear();
    polygon_nodes.clear();
    num_rows = 0;
    num_polygon_nodes = 0;
    step = 1.0;
}

void t_raster_grid::copy_construct(const t_raster_grid& other)
{
    assign(other);
}

void t_raster_grid::assign(const t_raster_grid& other)
{
    if (this == &other)
        return;
    *this = other;
    // The bounds do not come along with the copy but go back to -1, as they do in build and in the
    // mirrors. Assigning a grid to itself returns earlier and keeps them.
    LowerBoundX = -1;
    LowerBoundY = -1;
}

void t_raster_grid::resize_rows(int n)
{
    if (n < 1)
    {
        rows.clear();
        num_rows = 0;
        return;
    }
    // Rows that still fit keep their intervals, those beyond n are dropped.
    rows.resize(static_cast<size_t>(n));
    num_rows = n;
}

t_boundary_chain t_raster_grid::extract_outline(const t_polygon* polygon, const t_circle* circle,
                                                double tolerance)
{
    t_boundary_chain chain;
    if (polygon)
    {
        // The vertex count is checked against both arrays before anything is read. The chain then
        // goes back unfilled, and build refuses an outline, or skips a hole, with fewer than two
        // points.
        if (polygon->num_vertices < 1 ||
            polygon->vertices.size() < static_cast<size_t>(polygon->num_vertices) ||
            polygon->edges.size() < static_cast<size_t>(polygon->num_vertices))
            return chain;
        // The arrays are filled through raw pointers, so they must be sized first. Both calls need
        // the same tolerance for the count to agree with what is written.
        const int n = polygon->count_after_arc_split(tolerance);
        chain.points.resize(static_cast<size_t>(n));
        chain.edges.assign(static_cast<size_t>(n), t_edge());
        polygon->split_arcs_at_top_bottom(chain.points.data(), chain.edges.data(), chain.count, tolerance);
    }
    else if (circle)
    {
        chain.points.resize(4);
        chain.edges.resize(4);
        circle->to_quarter_arcs(chain.points.data(), chain.edges.data(), chain.count);
    }
    return chain;
}

void t_raster_grid::scan_crossings(const t_boundary_chain& c, double y, double lower_y, double upper_y,
                                   double tolerance, std::vector<t_scan_crossing>& records)
{
    const int n = c.count;
    if (n < 2)
        return;
    auto P = [&](int i) -> const t_point& { return c.points[static_cast<size_t>(i)]; };
    auto on_level = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
    for (int b = 0; b < n; ++b)
    {
        const int a = b == 0 ? n - 1 : b - 1;
        // A crossing is recorded by the edge that arrives at the line. Edges that leave the line
        // or run level are passed over, otherwise a vertex on the line would count twice and upset
        // the pairing.
        if (on_level(P(a).y, P(b).y) || on_level(P(a).y, y))
            continue;
        if (on_level(P(b).y, y))
        {
            const double h = P(b).y;
            // A level stretch on the line is handled as one event: the chain arrives at b, leaves
            // at e and goes on to cc. For a single vertex on the line, e stays equal to b.
            int e = b;
            for (int guard = 0; guard < n && on_level(P((e + 1) % n).y, h) && (e + 1) % n != b; ++guard)
                e = (e + 1) % n;
            const int cc = (e + 1) % n;
            const int p = a;
            const double x1 = P(b).x, x2 = P(e).x;
            const bool p_above = P(p).y > h, c_above = P(cc).y > h;
            // With both neighbours above, the chain only touches the line. The two records form a
            // pair for the upper band and add nothing to the lower one.
            if (p_above && c_above)
            {
                records.emplace_back(x1);
                walk_chain(c, p, b, -1, side::upper, y, upper_y, tolerance, records.back());
                records.emplace_back(x2);
                walk_chain(c, cc, e, 1, side::upper, y, upper_y, tolerance, records.back());
            }
            else if (p_above)
            {
                records.emplace_back(x1);
                walk_chain(c, p, b, -1, side::upper, y, upper_y, tolerance, records.back());
                // The chain passes through the line here. At a single point one record serves both
                // bands; along a level stretch the upper branch starts at x1 and the lower at x2,
                // which takes two records. Either way each band gets one crossing from this event.
                if (std::fabs(x2 - x1) > tolerance)
                    records.emplace_back(x2);
                walk_chain(c, cc, e, 1, side::lower, y, lower_y, tolerance, records.back());
            }
            else if (c_above)
            {
                records.emplace_back(x2);
                walk_chain(c, cc, e, 1, side::upper, y, upper_y, tolerance, records.back());
                if (std::fabs(x1 - x2) > tolerance)
                    records.emplace_back(x1);
                walk_chain(c, p, b, -1, side::lower, y, lower_y, tolerance, records.back());
            }
            else
            {
                records.emplace_back(x1);
                walk_chain(c, p, b, -1, side::lower, y, lower_y, tolerance, records.back());
                records.emplace_back(x2);
                walk_chain(c, cc, e, 1, side::lower, y, lower_y, tolerance, records.back());
            }
            continue;
        }
        const bool crosses = (P(a).y < y - tolerance && P(b).y > y + tolerance) ||
                             (P(a).y > y + tolerance && P(b).y < y - tolerance);
        if (!crosses)
            continue;
        records.emplace_back(edge_x(c, a, b, y, tolerance));
        // A falling edge leads forwards into the lower band and backwards into the upper one, a
        // rising edge the other way round. Both walks widen the same record.
        if (compare_eps(P(b).y, P(a).y, tolerance) <= 0)
        {
            walk_chain(c, b, a, 1, side::lower, y, lower_y, tolerance, records.back());
            walk_chain(c, a, b, -1, side::upper, y, upper_y, tolerance, records.back());
        }
        else
        {
            walk_chain(c, b, a, 1, side::upper, y, upper_y, tolerance, records.back());
            walk_chain(c, a, b, -1, side::lower, y, lower_y, tolerance, records.back());
        }
    }
}

bool t_raster_grid::build(const t_polygon* polygon, const t_circle* circle, int kind, const t_hole* holes,
                          int hole_count, double step_, double tolerance, double scale_, int mode)
{
    // Clearing comes before the checks, so a refused build leaves an empty grid and not the
    // previous shape.
    rows.clear();
    polygon_nodes.clear();
    num_rows = 0;
    num_polygon_nodes = 0;
    L = W = 0;
    LowerBoundX = LowerBoundY = -1;
    step = step_;
    scale = scale_;
    // A pointer that does not match kind is treated as absent, so kind 0 without a polygon is
    // refused even when a circle is given.
    const t_polygon* outline_polygon = kind == 0 ? polygon : nullptr;
    const t_circle* outline_circle = kind == 1 ? circle : nullptr;
    if (!(step > 0) || !(scale > 0) || !std::isfinite(step) || !std::isfinite(scale) ||
        (!outline_polygon && !outline_circle))
        return false;

    const t_boundary_chain outline = extract_outline(outline_polygon, outline_circle, tolerance);
    double length, width, y0;
    if (outline_polygon)
    {
        length = outline_polygon->bounding_box.L;
        width = outline_polygon->bounding_box.W;
        y0 = outline_polygon->bounding_box.min_y;
    }
    else
    {
        // These sums equal the diameter only when the circle's box starts at the origin. The
        // circle's nodes below, placed at r and 2 * r, rest on the same position.
        length = outline_circle->center.x + outline_circle->radius;
        width = outline_circle->center.y + outline_circle->radius;
        y0 = outline_circle->center.y - outline_circle->radius;
    }
    // Row counts and scaled x extents are computed in reals: a shape that
    // would overflow them is refused, as is one without extent. The height
    // is never scaled (rows are counted instead), so a sheet far taller than
    // wide must not be refused for it.
    const double q = width / step;
    if (outline.count < 2 || !(length > tolerance) || !(width > tolerance) || !fits_int32(length * scale) ||
        !fits_int32(q + 1) || !std::isfinite(y0))
        return false;
    const double whole = std::trunc(q);
    // Width 10 at step 3 takes 4 rows and width 9 takes 3. A ratio that exceeds 3 by no more than
    // the tolerance also stays at 3, so rounding noise adds no extra row.
    const double row_count = whole + (std::fabs(q - whole) <= tolerance ? 0 : 1);
    if (row_count < 1 || row_count > max_rows)
        return false;
    L = static_cast<int32_t>(std::trunc(length * scale));
    W = round_scaled(width, scale);
    num_rows = static_cast<int32_t>(row_count);
    rows.resize(static_cast<size_t>(num_rows));
    // Entry f describes the band below scanline f, which is row f - 1. This takes one entry more
    // than there are rows, and entry 0, lying below the shape, is not merged.
    std::vector<t_interval_list> lower_rows(static_cast<size_t>(num_rows) + 1);

    if (outline_polygon)
        for (int i = 0; i < outline_polygon->num_vertices; ++i)
        {
            const t_vertex& v = outline_polygon->vertices[static_cast<size_t>(i)];
            polygon_nodes.push_back({node_row(v.y, step, tolerance), round_scaled(v.x, scale)});
        }
    else
    {
        const double r = outline_circle->radius;
        // A circle has no vertices, so its lowest, leftmost, rightmost and highest points serve as
        // nodes.
        polygon_nodes = {{0, round_scaled(r, scale)},
                         {node_row(r, step, tolerance), 0},
                         {node_row(r, step, tolerance), round_scaled(2 * r, scale)},
                         {node_row(2 * r, step, tolerance), round_scaled(r, scale)}};
    }
    num_polygon_nodes = static_cast<int32_t>(polygon_nodes.size());

    std::vector<t_boundary_chain> hole_chains;
    std::vector<shape_box> hole_boxes;
    for (int h = 0; holes && h < hole_count; ++h)
    {
        const t_hole& hole = holes[h];
        // A part's hole that may not be filled stays out of the scan, so the row runs straight
        // across it as if it were solid.
        if (mode == 1 && !hole._AllowFillHole)
            continue;
        t_boundary_chain chain = extract_outline(
            hole.shape.polygon.get(), hole.shape.polygon ? nullptr : hole.shape.circle.get(), tolerance);
        if (chain.count < 2)
            continue;
        hole_boxes.push_back(chain_box(chain));
        hole_chains.push_back(std::move(chain));
    }

    const int32_t Lr = round_scaled(outline_polygon ? length : 2 * outline_circle->radius, scale);
    std::vector<t_scan_crossing> records;
    for (int32_t f = 0; f <= num_rows; ++f)
    {
        // Multiplying, rather than adding step each time, keeps rounding errors from piling up
        // over many rows.
        const double y = y0 + f * step;
        records.clear();
        scan_crossings(outline, y, y - step, y + step, tolerance, records);
        // Hole crossings go into the same list as those of the outline, because the emitters pair
        // records by their order along x across all the boundaries.
        for (const t_boundary_chain& chain : hole_chains)
            scan_crossings(chain, y, y - step, y + step, tolerance, records);
        sort_records(records, tolerance);
        t_interval_list& lower = lower_rows[static_cast<size_t>(f)];
        for (side s : {side::upper, side::lower})
        {
            // The top scanline has no row above it, only the one below.
            if (s == side::upper && f == num_rows)
                continue;
            t_interval_list& row = s == side::upper ? rows[static_cast<size_t>(f)] : lower;
            const side_view view{records, s};
            if (mode == 1)
                emit_part(view, scale, row);
            else
                emit_sheet(view, scale, Lr, row);
            row.coalesce();
        }
    }
    // Row 2, for example, joins the band above scanline 2 with the band below scanline 3. A peak
    // that rises from the lower line without reaching the upper one is seen by the lower line
    // alone, so neither view is enough.
    for (int32_t k = 0; k < num_rows; ++k)
        rows[static_cast<size_t>(k)].merge_shifted(lower_rows[static_cast<size_t>(k) + 1], 0);

    // A sheet hole lying wholly between two scanlines leaves no crossings,
    // yet nothing may be placed over it: its band is occupied across it.
    if (mode == 0)
        for (const shape_box& b : hole_boxes)
        {
            const double lo = (b.min_y - y0) / step, hi = (b.max_y - y0) / step;
            // With y0 = 0 and step 10, a hole from 22 to 27 gives lo 2.2, hi 2.7 and k 2, so row 2
            // is occupied over the hole's width. A hole that reaches a scanline fails the test
            // below and is left to the crossings.
            const double k = std::floor(lo);
            if (lo - k > tolerance && hi < k + 1 - tolerance && k >= 0 && k < num_rows)
            {
                t_interval_list hole_row;
                hole_row.append(round_scaled(b.min_x, scale), round_scaled(b.max_x, scale));
                rows[static_cast<size_t>(k)].merge_shifted(hole_row, 0);
            }
        }
    return true;
}

void t_raster_grid::update_max_row_end()
{
    // Reading just the tail relies on the intervals of a row being in ascending order. Neither
    // build nor the mirrors refresh this value, so it has to be updated after the rows change.
    // Without any interval it is 0.
    max_row_end = 0;
    for (const t_interval_list& row : rows)
        if (row.tail)
            max_row_end = std::max(max_row_end, static_cast<double>(row.tail->end));
}

void t_raster_grid::take_frame(const t_raster_grid& other)
{
    // The rows are left to the calling mirror, which needs num_rows and L in place before it
    // converts anything. max_row_end is not taken over.
    num_rows = other.num_rows;
    polygon_nodes = other.polygon_nodes;
    num_polygon_nodes = other.num_polygon_nodes;
    L = other.L;
    W = other.W;
    step = other.step;
    scale = other.scale;
    LowerBoundX = LowerBoundY = -1;
}

void t_raster_grid::mirror_x_from(const t_raster_grid& other)
{
    if (this == &other)
    {
        // Refilling the rows would destroy the source while it is being read, so a grid mirrored
        // onto itself works from a copy.
        const t_raster_grid copy = other;
        mirror_x_from(copy);
        return;
    }
    take_frame(other);
    rows.assign(static_cast<size_t>(other.num_rows), t_interval_list());
    // With L = 100 the interval 10 to 30 becomes 70 to 90; start and end trade places so that
    // start stays the smaller. The source is read from left to right and mirroring reverses that
    // order, hence the insertion at index 0.
    for (size_t i = 0; i < rows.size() && i < other.rows.size(); ++i)
        for (const t_interval_node* n = other.rows[i].head.get(); n; n = n->next.get())
            rows[i].insert_values_at(0, L - n->end, L - n->start, 0);
    for (t_grid_node& node : polygon_nodes)
        node.x = L - node.x;
}

void t_raster_grid::mirror_y_from(const t_raster_grid& other)
{
    if (this == &other)
    {
        const t_raster_grid copy = other;
        mirror_y_from(copy);
        return;
    }
    take_frame(other);
    // Only the order of the rows changes, the intervals keep their x. With 5 rows, row 0 becomes
    // row 4, and the nodes below follow the same rule.
    rows.assign(other.rows.rbegin(), other.rows.rend());
    for (t_grid_node& node : polygon_nodes)
        node.row = num_rows - 1 - node.row;
}

void t_raster_grid::dump(FILE* file) const
{
    if (!file)
        return;
    // The decimal separator of the printed reals depends on the locale, so the scope object has to
    // live until the last print.
    c_locale_scope scope;
    std::fprintf(file, "num rows = %d: ", num_rows);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        std::fprintf(file, "%d: ", static_cast<int>(i));
        for (const t_interval_node* n = rows[i].head.get(); n; n = n->next.get())
            std::fprintf(file, "(%d %d)", n->start, n->end);
        std::fprintf(file, "\n");
    }
    std::fprintf(file, "polygon nodes = %d=\n", num_polygon_nodes);
    for (size_t i = 0; i < polygon_nodes.size(); ++i)
        std::fprintf(file, "%d %d %d\n", static_cast<int>(i), polygon_nodes[i].row, polygon_nodes[i].x);
    std::fprintf(file, "L = %d\nW = %d\n", L, W);
    std::fprintf(file, "LowerBoundX = %d\nLowerBoundY = %d\n", LowerBoundX, LowerBoundY);
    std::fprintf(file, "step = %lf\nscale = %lf\n", step, scale);
}

void t_raster_grid::dump_to_file(const char* file_name) const
{
    if (!file_name)
        return;
    // Append mode keeps earlier dumps, so several grids can be collected in one file. If it cannot
    // be opened, nothing is written and no error is reported.
    FILE* file = std::fopen(file_name, "a");
    if (!file)
        return;
    dump(file);
    std::fclose(file);
}

double t_raster_grid::occupied_area() const
{
    double total = 0;
    for (const t_interval_list& row : rows)
        for (const t_interval_node* n = row.head.get(); n; n = n->next.get())
            total += static_cast<double>(n->end) - n->start;
    // The total is in scaled units: a length of 50 at scale 10 is 5 wide and with step 2 covers an
    // area of 10. An interval counts for the full height of its row.
    return total / scale * step;
}
