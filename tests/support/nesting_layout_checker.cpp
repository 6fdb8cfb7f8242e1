/*
 * Judges finished layouts by measuring them. check() flattens sheets and parts into chains of
 * points, samples signed distances on a grid, over a part's box for the sheet test and over the
 * shared box of two parts for the overlap test, and compares the largest value with a limit. Areas
 * come from the exact outlines instead, so chords don't disturb the comparison with the demand.
 * Counts gather over all sheets before they are set against the demands. The step must be above
 * zero, as grid spacing and chord error derive from it.
 */
#include "nesting_layout_checker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace nest_check
{

namespace
{

constexpr double pi = 3.14159265358979323846;

struct point
{
    double x, y;
};

// An outline flattened into a closed chain of points; arcs are cut finely
// enough that the chords stray from them by a twentieth of the step at most.
using chain = std::vector<point>;

struct box
{
    // The limits start inside out, so the first point added sets all four and a box without points
    // reads as empty.
    double min_x = std::numeric_limits<double>::max();
    double min_y = std::numeric_limits<double>::max();
    double max_x = -std::numeric_limits<double>::max();
    double max_y = -std::numeric_limits<double>::max();

    void add(const point& p)
    {
        min_x = std::min(min_x, p.x);
        min_y = std::min(min_y, p.y);
        max_x = std::max(max_x, p.x);
        max_y = std::max(max_y, p.y);
    }
    bool empty() const { return min_x > max_x; }
};

// A chord over angle t strays r * (1 - cos(t / 2)) from its arc; solving that for the sagitta
// gives the widest angle allowed. With r = 10 and sagitta 0.05 it is about 0.2, so a full circle
// gets 32 pieces. The cap bounds the work for huge radii.
int arc_pieces(double r, double sweep, double sagitta)
{
    // For smaller radii the argument of acos would drop below zero and, past -1, give no angle at
    // all.
    if (r <= sagitta)
        return 4;
    const double max_angle = 2 * std::acos(1 - sagitta / r);
    return std::max(4, std::min(20000, static_cast<int>(std::ceil(std::fabs(sweep) / max_angle))));
}

chain flatten(const outline& o, double sagitta)
{
    chain c;
    if (o.radius > 0)
    {
        const int n = arc_pieces(o.radius, 2 * pi, sagitta);
        for (int i = 0; i < n; ++i)
            c.push_back(
                {o.cx + o.radius * std::cos(2 * pi * i / n), o.cy + o.radius * std::sin(2 * pi * i / n)});
        return c;
    }
    const size_t n = o.vertices.size();
    for (size_t i = 0; i < n; ++i)
    {
        const vertex& a = o.vertices[i];
        const vertex& b = o.vertices[(i + 1) % n];
        c.push_back({a.x, a.y});
        if (!a.arc)
            continue;
        const double r = std::hypot(a.x - a.cx, a.y - a.cy);
        const double start = std::atan2(a.y - a.cy, a.x - a.cx);
        double end = std::atan2(b.y - a.cy, b.x - a.cx);
        // The raw difference may have the wrong sign: a counter-clockwise arc from 170 to -170
        // degrees starts as -340 and becomes 20. Equal ends give 0, which either loop turns into a
        // full circle.
        double sweep = end - start;
        if (a.clockwise)
        {
            while (sweep >= 0)
                sweep -= 2 * pi;
        }
        else
        {
            while (sweep <= 0)
                sweep += 2 * pi;
        }
        const int pieces = arc_pieces(r, sweep, sagitta);
        // Starts at 1 because the arc's first point is already in the chain; its last one is added
        // by the next vertex.
        for (int k = 1; k < pieces; ++k)
        {
            const double t = start + sweep * k / pieces;
            c.push_back({a.cx + r * std::cos(t), a.cy + r * std::sin(t)});
        }
    }
    return c;
}

struct flat_region
{
    std::vector<chain> chains; // the outer one first
    box bounds;
};

flat_region flatten(const region& r, double sagitta)
{
    flat_region f;
    f.chains.push_back(flatten(r.outer, sagitta));
    for (const outline& h : r.holes)
        f.chains.push_back(flatten(h, sagitta));
    for (const point& p : f.chains[0])
        f.bounds.add(p);
    return f;
}

double squared_segment_distance(const point& p, const point& a, const point& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Clamping makes the nearer end count for points beyond the segment; a segment of no length
    // falls back to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

// Positive inside the solid part, negative outside: the distance to the
// nearest boundary, signed by the even-odd rule over all chains.
double signed_distance(const flat_region& r, const point& p)
{
    bool inside = false;
    double nearest = std::numeric_limits<double>::max();
    for (const chain& c : r.chains)
        for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        {
            const point& a = c[i];
            const point& b = c[j];
            // The half-open test on y counts a vertex at the ray's level once and skips level
            // edges, which also keeps the divisor from being zero. A point in a hole crosses the
            // hole's chain and the outer one an odd number of times each, so it ends outside.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
            nearest = std::min(nearest, squared_segment_distance(p, a, b));
        }
    return inside ? std::sqrt(nearest) : -std::sqrt(nearest);
}

// The largest value of f over the sample points of the box.
template <typename F> double sampled_max(const box& b, double h, const F& f)
{
    double best = -std::numeric_limits<double>::max();
    if (b.empty())
        return best;
    // Samples sit at cell centres. A box no wider or higher than h / 2 gets none and returns the
    // lowest double, which reports no fault.
    for (double y = b.min_y + h / 2; y < b.max_y; y += h)
        for (double x = b.min_x + h / 2; x < b.max_x; x += h)
            best = std::max(best, f(point{x, y}));
    return best;
}

// Growing the shared box lets parts that don't touch be sampled too: with edges at 10 and 12 and a
// grow of 1.5 it spans 10.5 to 11.5. A gap of more than twice the grow leaves nothing to sample.
box meet(const box& a, const box& b, double grow)
{
    box m;
    m.min_x = std::max(a.min_x, b.min_x) - grow;
    m.min_y = std::max(a.min_y, b.min_y) - grow;
    m.max_x = std::min(a.max_x, b.max_x) + grow;
    m.max_y = std::min(a.max_y, b.max_y) + grow;
    return m;
}

} // namespace

outline outline::circle(double cx, double cy, double r)
{
    outline o;
    o.cx = cx;
    o.cy = cy;
    o.radius = r;
    return o;
}

outline outline::polygon(const std::vector<std::pair<double, double>>& points)
{
    outline o;
    for (const auto& [x, y] : points)
    {
        vertex v;
        v.x = x;
        v.y = y;
        o.vertices.push_back(v);
    }
    return o;
}

namespace
{

// Exact: the chord polygon plus or minus the circular segment of every arc.
double outline_area(const outline& o)
{
    if (o.radius > 0)
        return pi * o.radius * o.radius;
    double twice = 0;
    double segments = 0;
    const size_t n = o.vertices.size();
    for (size_t i = 0; i < n; ++i)
    {
        const vertex& a = o.vertices[i];
        const vertex& b = o.vertices[(i + 1) % n];
        twice += a.x * b.y - a.y * b.x;
        if (!a.arc)
            continue;
        const double r = std::hypot(a.x - a.cx, a.y - a.cy);
        double sweep = std::atan2(b.y - a.cy, b.x - a.cx) - std::atan2(a.y - a.cy, a.x - a.cx);
        if (a.clockwise)
            sweep = -sweep;
        while (sweep <= 0)
            sweep += 2 * pi;
        // The sector less its triangle. Vertices (1, 0) and (-1, 0) joined by two
        // counter-clockwise arcs about the origin have no chord area, and their two segments of pi
        // / 2 add up to pi.
        const double segment = r * r / 2 * (sweep - std::sin(sweep));
        segments += a.clockwise ? -segment : segment;
    }
    return std::fabs(twice / 2 + segments);
}

} // namespace

double area(const region& r)
{
    double a = outline_area(r.outer);
    for (const outline& h : r.holes)
        a -= outline_area(h);
    return a;
}

std::string report::text() const
{
    std::ostringstream out;
    for (const std::string& f : faults)
        out << f << "\n";
    return out.str();
}

report check(const std::vector<sheet>& sheets, const std::map<int, demand>& demands, double step,
             double clearance)
{
    return check(sheets, demands, step, clearance, clearance);
}

report check(const std::vector<sheet>& sheets, const std::map<int, demand>& demands, double step,
             double clearance, double edge_clearance)
{
    report result;
    const double h = step / 4;
    const double sagitta = step / 20;
    // Beyond the sampling error the limit would flag sound layouts.
    const double limit = step - clearance;
    const double edge_limit = step - edge_clearance;
    std::map<int, int> placed_count;
    for (size_t s = 0; s < sheets.size(); ++s)
    {
        const flat_region sheet_region = flatten(sheets[s].shape, sagitta);
        std::vector<flat_region> parts;
        for (const placed_part& p : sheets[s].parts)
            parts.push_back(flatten(p.shape, sagitta));
        for (size_t i = 0; i < parts.size(); ++i)
        {
            const placed_part& p = sheets[s].parts[i];
            std::ostringstream name;
            name << "sheet " << s << ", part " << i << " (row " << p.id << ")";
            ++placed_count[p.id];
            ++result.placed;
            const double a = area(p.shape);
            result.placed_area += a;
            // The tolerance is a millionth of the wanted area but at least 1e-6: an area of 200
            // may be off by 0.0002. A part of an unknown row still counts in placed and
            // placed_area.
            const auto d = demands.find(p.id);
            if (d == demands.end())
                result.faults.push_back(name.str() + ": no such demand row");
            else if (d->second.area >= 0 &&
                     std::fabs(a - d->second.area) > 1e-6 * std::max(1.0, d->second.area))
                result.faults.push_back(name.str() + ": area " + std::to_string(a) + " instead of " +
                                        std::to_string(d->second.area));
            // Inside the part, the sheet's solid must reach at least the
            // edge clearance further than the part does.
            const double out = sampled_max(parts[i].bounds, h,
                                           [&](const point& q)
                                           {
                                               // Near a straight edge the difference is minus the
                                               // margin: 1 deep in the part and 4 deep in the sheet
                                               // gives -3. Outside the sheet or in its hole the
                                               // sheet's distance is negative, so the difference
                                               // becomes how far the part sticks out.
                                               const double in_part = signed_distance(parts[i], q);
                                               return in_part < 0
                                                          ? -std::numeric_limits<double>::max()
                                                          : in_part - signed_distance(sheet_region, q);
                                           });
            if (out > edge_limit)
                result.faults.push_back(name.str() + ": leaves the sheet or enters a sheet hole by " +
                                        std::to_string(out + edge_clearance));
            for (size_t j = i + 1; j < parts.size(); ++j)
            {
                const box common = meet(parts[i].bounds, parts[j].bounds, clearance + step);
                // The sum is the overlap's depth where parts meet and minus the gap where they
                // don't: 0.5 and 1.5 inside give 2, while 1 and 2 outside give -3. With clearance
                // 5 and step 1 the limit is -4, so that gap of 3 is a fault, reported as 2, the
                // clearance it lacks.
                const double overlap =
                    sampled_max(common, h,
                                [&](const point& q)
                                { return signed_distance(parts[i], q) + signed_distance(parts[j], q); });
                if (overlap > limit)
                {
                    std::ostringstream fault;
                    fault << name.str() << " and part " << j << ": overlap by " << overlap + clearance;
                    result.faults.push_back(fault.str());
                }
            }
        }
    }
    // Rows without a placed part are visited too and count as zero. Too many copies are a fault;
    // too few only fill the shortfall and leave the report valid.
    for (const auto& [id, d] : demands)
    {
        const int placed = placed_count[id];
        if (placed > d.count)
            result.faults.push_back("row " + std::to_string(id) + ": " + std::to_string(placed) +
                                    " placed, only " + std::to_string(d.count) + " wanted");
        else if (placed < d.count)
            result.shortfall[id] = d.count - placed;
    }
    return result;
}

} // namespace nest_check
