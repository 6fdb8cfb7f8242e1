#include "sheet_layout_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace sheet_check
{
namespace
{
std::string format(const char* fmt, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0)
{
    char buffer[300];
    std::snprintf(buffer, sizeof buffer, fmt, a, b, c, d, e);
    return buffer;
}

bool same(double a, double b, double eps)
{
    return std::fabs(a - b) <= eps;
}

// Length of the overlap of [a0, a1] and [b0, b1] (negative: the gap between them).
double overlap(double a0, double a1, double b0, double b1)
{
    return std::min(a1, b1) - std::max(a0, b0);
}

// The orientations the rules allow: normal and/or turned.
void allowed_orientations(const part& p, const sheet& s, bool& normal, bool& turned)
{
    // A part without a grain code says itself whether it may turn, on every
    // sheet; grain codes rule only parts that have one.
    if (s.grain < 0 || p.grain < 0)
    {
        normal = true;
        turned = p.rotation_allowed;
    }
    else if (p.grain == 0 || s.grain == 0)
        normal = turned = true;
    else if (p.grain == s.grain)
    {
        normal = true;
        turned = false;
    }
    else
    {
        normal = false;
        turned = true;
    }
}

// An axis-parallel rectangle of material.
struct region
{
    double x0, y0, x1, y1;

    bool filled_by(const placed_piece& p, double eps) const
    {
        return same(p.x, x0, eps) && same(p.y, y0, eps) && same(p.x + p.length, x1, eps) &&
               same(p.y + p.width, y1, eps);
    }
};

// The sheet within its trims.
region usable_region(const sheet& s)
{
    return {s.trim_left, s.trim_top, s.length - s.trim_right, s.width - s.trim_bottom};
}

// The pieces in slabs across one axis (along y when `along_y`, else along x):
// a new slab begins wherever a piece starts at least `gap` after every piece
// before it ends. Each slab comes with the span of its pieces.
struct slabs
{
    std::vector<std::vector<int>> members;
    std::vector<std::pair<double, double>> spans;

    // Whether a cut is made: more than one slab, or one narrower than r.
    bool cut_into(const region& r, bool along_y, double eps) const
    {
        return members.size() > 1 || !same(spans[0].first, along_y ? r.y0 : r.x0, eps) ||
               !same(spans[0].second, along_y ? r.y1 : r.x1, eps);
    }
};

slabs split_into_slabs(const std::vector<int>& ids, const std::vector<placed_piece>& pieces, bool along_y,
                       double gap, double eps)
{
    auto lo = [&](int i) { return along_y ? pieces[i].y : pieces[i].x; };
    auto hi = [&](int i) { return along_y ? pieces[i].y + pieces[i].width : pieces[i].x + pieces[i].length; };
    std::vector<int> sorted = ids;
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return lo(a) < lo(b); });
    slabs out;
    for (int i : sorted)
    {
        if (out.members.empty() || lo(i) >= out.spans.back().second + gap - eps)
        {
            out.members.emplace_back();
            out.spans.emplace_back(lo(i), hi(i));
        }
        out.members.back().push_back(i);
        out.spans.back().second = std::max(out.spans.back().second, hi(i));
    }
    return out;
}

// The part of region r that slab k of a split across the given axis spans.
region slab_region(const region& r, const slabs& split, size_t k, bool along_y)
{
    region sub = r;
    if (along_y)
        sub.y0 = split.spans[k].first, sub.y1 = split.spans[k].second;
    else
        sub.x0 = split.spans[k].first, sub.x1 = split.spans[k].second;
    return sub;
}

// Cuts no longer than `longest` can free the pieces of `ids` from the material
// region [x0, x1] x [y0, y1]. A cut runs across its whole region; cutting at
// every gap and close to the pieces only shortens later cuts, so where only
// one direction is short enough the search has no choice to make, and where
// both are every later cut is short enough too.
bool cuttable_within(const std::vector<int>& ids, const std::vector<placed_piece>& pieces, const region& r,
                     double longest, double kerf, double eps)
{
    if (ids.empty() || (ids.size() == 1 && r.filled_by(pieces[ids[0]], eps)))
        return true;
    const bool across_x = r.x1 - r.x0 <= longest + eps; // cuts along x, slabs stacked along y
    const bool across_y = r.y1 - r.y0 <= longest + eps;
    if (across_x && across_y)
        return true;
    if (!across_x && !across_y)
        return false;
    const slabs split = split_into_slabs(ids, pieces, across_x, kerf, eps);
    if (!split.cut_into(r, across_x, eps))
        return false;
    for (size_t k = 0; k < split.members.size(); k++)
        if (!cuttable_within(split.members[k], pieces, slab_region(r, split, k, across_x), longest, kerf,
                             eps))
            return false;
    return true;
}

// Whether straight cuts across the whole current group, each at least a kerf
// wide, free every piece; any cut that can be made keeps the rest separable
// when it was, so each group is split at all its gaps.
bool separable(const std::vector<int>& ids, const std::vector<placed_piece>& pieces, double kerf, double eps)
{
    if (ids.size() <= 1)
        return true;
    for (bool along_y : {false, true})
    {
        const slabs split = split_into_slabs(ids, pieces, along_y, kerf, eps);
        if (split.members.size() > 1)
        {
            for (const std::vector<int>& slab : split.members)
                if (!separable(slab, pieces, kerf, eps))
                    return false;
            return true;
        }
    }
    return false;
}

struct stage_walker
{
    const std::vector<placed_piece>& pieces;
    int first_direction;
    int watched_level;
    double eps;
    int most_in_watched = 0;
    static constexpr int unseparable = 1000;

    // Level l cuts run along x (slabs stacked along y) when l + first is even.
    int need(const std::vector<int>& members, const region& r, int level, bool stage_before_idle)
    {
        if (members.empty() || (members.size() == 1 && r.filled_by(pieces[members[0]], eps)))
            return -1;
        const bool horizontal = (level + first_direction) % 2 == 0;
        const slabs split = split_into_slabs(members, pieces, horizontal, 0, eps);
        const bool cut = split.cut_into(r, horizontal, eps);
        // Neither direction can split the region: the pieces interlock.
        if ((!cut && stage_before_idle) || level > 64)
            return unseparable;
        int result = cut ? level : -1;
        for (size_t k = 0; k < split.members.size(); k++)
        {
            if (level == watched_level)
                most_in_watched = std::max(most_in_watched, static_cast<int>(split.members[k].size()));
            result = std::max(result,
                              need(split.members[k], slab_region(r, split, k, horizontal), level + 1, !cut));
        }
        return result;
    }
};

// What ends the strip beside a piece: the sheet's usable edge (with its trim
// beyond) or another piece.
struct strip
{
    double gap;
    double trim = 0;
    bool to_piece = false;

    void end_at_piece(double other_gap)
    {
        if (other_gap < gap)
            *this = {other_gap, 0, true};
    }
};

// Whether the strip is either taken by the saw (each of the two pieces' own
// cuts may take up to a kerf of a strip between them) or wide enough after
// the kerf.
bool leaves_a_sound_strip(const strip& st, double kerf, double minimal_break, double eps)
{
    if (st.gap <= kerf + eps || (st.to_piece && st.gap <= 2 * kerf + eps))
        return true;
    return st.gap + st.trim - kerf >= minimal_break - eps;
}

// A reported cut line across a strip: its distance from the piece's edge (to
// the far side of its kerf, seen from the piece) and its extent along the edge.
struct line_across
{
    double distance;
    double from;
    double to;
};

// The same where reported cut lines cross the strip, which then ends at the
// first line beyond the piece's edge. A line on the edge is either the piece's
// own cut, beyond which the rest is judged, or the edge of a region of other
// pieces, which then lie beyond it along the line and have their own strips.
// `holds_pieces` tells whether pieces lie at distances between two given ones
// across an extent along the edge.
template <class Holds>
bool leaves_sound_strips(std::vector<line_across> lines, const strip& st, double kerf, double minimal_break,
                         double eps, Holds holds_pieces)
{
    std::sort(lines.begin(), lines.end(),
              [](const line_across& a, const line_across& b) { return a.distance < b.distance; });
    if (lines.front().distance > eps)
        return leaves_a_sound_strip({lines.front().distance}, kerf, minimal_break, eps);
    strip rest = st;
    rest.gap = st.gap - kerf;
    for (const line_across& l : lines)
        if (l.distance > eps)
        {
            rest = {l.distance - kerf};
            break;
        }
    if (rest.gap > kerf + eps && holds_pieces(kerf, kerf + rest.gap, lines.front().from, lines.front().to))
        return true;
    return rest.gap <= kerf + eps || rest.gap + rest.trim >= minimal_break - eps;
}

// Whether a piece p long surely fits alone along a sheet side of `size`
// between trims `near` and `far`: towards an edge without trim the strip is
// taken by the saw or wide enough after the kerf, towards a trimmed edge it
// leaves with the trim a kerf and the break (the stricter reading, so that a
// row is said to serve only where no rule of placement refuses the piece).
bool fits_alone_along(double p, double size, double near, double far, double kerf, double minimal_break,
                      double eps)
{
    auto sound = [&](double gap, double trim)
    {
        if (gap < -eps)
            return false;
        if (trim > eps)
            return gap + trim - kerf >= minimal_break - eps;
        return gap <= kerf + eps || gap - kerf >= minimal_break - eps;
    };
    // The intervals of allowed positions begin at these points.
    const double starts[] = {near, std::max(near, kerf + minimal_break),
                             std::max(near, size - p - far - kerf),
                             std::max({near, kerf + minimal_break, size - p - far - kerf})};
    for (double x : starts)
        if (sound(x - near, near) && sound(size - far - (x + p), far))
            return true;
    return false;
}

// Whether one piece of part d would go onto a sheet of the row.
bool row_would_take(const part& d, const stock_row& row, const options& opt)
{
    sheet as_sheet;
    as_sheet.grain = row.grain;
    bool normal = true;
    bool turned = true;
    allowed_orientations(d, as_sheet, normal, turned);
    auto fits = [&](double along_x, double along_y)
    {
        return fits_alone_along(along_x, row.length, row.trim_left, row.trim_right, opt.kerf,
                                opt.break_length, opt.eps) &&
               fits_alone_along(along_y, row.width, row.trim_top, row.trim_bottom, opt.kerf, opt.break_width,
                                opt.eps);
    };
    return (normal && fits(d.length, d.width)) || (turned && fits(d.width, d.length));
}

// The strips beside every piece of the sheet, in both directions.
void check_strips(const sheet& s, size_t n_sheet, const options& opt, std::vector<std::string>& faults)
{
    const double eps = opt.eps;
    const double n = static_cast<double>(n_sheet);
    for (size_t i = 0; i < s.pieces.size(); i++)
    {
        const placed_piece& a = s.pieces[i];
        for (int axis = 0; axis < 2; axis++)
        {
            const double minimal_break = axis == 0 ? opt.break_length : opt.break_width;
            if (minimal_break <= eps)
                continue;
            auto lo = [&](const placed_piece& p) { return axis == 0 ? p.x : p.y; };
            auto hi = [&](const placed_piece& p) { return axis == 0 ? p.x + p.length : p.y + p.width; };
            auto across_lo = [&](const placed_piece& p) { return axis == 0 ? p.y : p.x; };
            auto across_hi = [&](const placed_piece& p)
            { return axis == 0 ? p.y + p.width : p.x + p.length; };
            const double size = axis == 0 ? s.length : s.width;
            strip before{lo(a) - (axis == 0 ? s.trim_left : s.trim_top),
                         axis == 0 ? s.trim_left : s.trim_top};
            strip after{size - (axis == 0 ? s.trim_right : s.trim_bottom) - hi(a),
                        axis == 0 ? s.trim_right : s.trim_bottom};
            for (size_t j = 0; j < s.pieces.size(); j++)
            {
                const placed_piece& b = s.pieces[j];
                if (j == i || overlap(across_lo(a), across_hi(a), across_lo(b), across_hi(b)) <= eps)
                    continue;
                if (lo(b) >= hi(a) - eps)
                    after.end_at_piece(lo(b) - hi(a));
                if (hi(b) <= lo(a) + eps)
                    before.end_at_piece(lo(a) - hi(b));
            }
            std::vector<line_across> lines_before;
            std::vector<line_across> lines_after;
            for (const cut& c : s.cuts)
            {
                const bool across = axis == 0 ? same(c.x0, c.x1, eps) : same(c.y0, c.y1, eps);
                const double at = axis == 0 ? c.x0 : c.y0;
                const double from = axis == 0 ? std::min(c.y0, c.y1) : std::min(c.x0, c.x1);
                const double to = axis == 0 ? std::max(c.y0, c.y1) : std::max(c.x0, c.x1);
                if (!across || overlap(across_lo(a), across_hi(a), from, to) <= eps)
                    continue;
                if (at >= hi(a) - eps && at < hi(a) + after.gap - eps)
                    lines_after.push_back({at - hi(a), from, to});
                // The line before a piece lies a kerf before the strip's end.
                if (at + opt.kerf <= lo(a) + eps && at + opt.kerf > lo(a) - before.gap + eps)
                    lines_before.push_back({lo(a) - at - opt.kerf, from, to});
            }
            // Whether other pieces lie between the given distances from the
            // piece's edge (before it for a negative direction) within an extent.
            auto holds_pieces = [&](double direction)
            {
                return [&, direction](double near, double far, double from, double to)
                {
                    const double edge = direction > 0 ? hi(a) : lo(a);
                    const double x0 = std::min(edge + direction * near, edge + direction * far);
                    const double x1 = std::max(edge + direction * near, edge + direction * far);
                    for (size_t j = 0; j < s.pieces.size(); j++)
                        if (j != i && overlap(lo(s.pieces[j]), hi(s.pieces[j]), x0, x1) > eps &&
                            overlap(across_lo(s.pieces[j]), across_hi(s.pieces[j]), from, to) > eps)
                            return true;
                    return false;
                };
            };
            const bool before_sound = lines_before.empty()
                                          ? leaves_a_sound_strip(before, opt.kerf, minimal_break, eps)
                                          : leaves_sound_strips(lines_before, before, opt.kerf, minimal_break,
                                                                eps, holds_pieces(-1));
            const bool after_sound =
                lines_after.empty()
                    ? leaves_a_sound_strip(after, opt.kerf, minimal_break, eps)
                    : leaves_sound_strips(lines_after, after, opt.kerf, minimal_break, eps, holds_pieces(1));
            const char* const sides[2][2] = {{"left", "right"}, {"top", "bottom"}};
            auto strip_fault = [&](double strip, int far)
            {
                return format("sheet %.0f piece %.0f: a strip of %g", n, static_cast<double>(i), strip) +
                       " on its " + sides[axis][far] +
                       format(" side, wider than the kerf %g and narrower than it plus the break %g",
                              opt.kerf, minimal_break);
            };
            if (!before_sound)
                faults.push_back(strip_fault(before.gap, 0));
            if (!after_sound)
                faults.push_back(strip_fault(after.gap, 1));
        }
    }
}

// Guillotine sheets: separable pieces, within the stages and the longest cut
// allowed, and reported cuts that are straight, short enough and cross no piece.
void check_cuts(const sheet& s, size_t n_sheet, const options& opt, std::vector<std::string>& faults)
{
    const double eps = opt.eps;
    const double n = static_cast<double>(n_sheet);
    if (!is_guillotine(s.pieces, opt.kerf, eps))
    {
        faults.push_back(format("sheet %.0f: the pieces cannot be cut apart by guillotine cuts", n));
        return;
    }
    if (opt.stages > 0)
    {
        const int levels = stage_levels_needed(s, opt.first_direction);
        if (levels > opt.stages)
            faults.push_back(
                format("sheet %.0f: the pieces need cut levels 0 to %.0f, more than %.0f stages allow", n,
                       levels, opt.stages));
    }
    const double longest = opt.maximal_cut_length;
    if (longest > eps)
    {
        std::vector<int> all(s.pieces.size());
        std::iota(all.begin(), all.end(), 0);
        if (!cuttable_within(all, s.pieces, usable_region(s), longest, opt.kerf, eps))
            faults.push_back(
                format("sheet %.0f: the pieces cannot be cut apart by cuts of at most %g", n, longest));
    }
    for (size_t c = 0; c < s.cuts.size(); c++)
    {
        const cut& k = s.cuts[c];
        const double ci = static_cast<double>(c);
        const bool horizontal = same(k.y0, k.y1, eps);
        if (!horizontal && !same(k.x0, k.x1, eps))
        {
            faults.push_back(format("sheet %.0f cut %.0f is not straight", n, ci));
            continue;
        }
        const double length = std::fabs(k.x1 - k.x0) + std::fabs(k.y1 - k.y0);
        if (longest > eps && length > longest + eps)
            faults.push_back(
                format("sheet %.0f cut %.0f is %g long, longer than %g", n, ci, length, longest));
        for (size_t i = 0; i < s.pieces.size(); i++)
        {
            const placed_piece& p = s.pieces[i];
            const bool crosses =
                horizontal
                    ? k.y0 > p.y + eps && k.y0 < p.y + p.width - eps &&
                          overlap(std::min(k.x0, k.x1), std::max(k.x0, k.x1), p.x, p.x + p.length) > eps
                    : k.x0 > p.x + eps && k.x0 < p.x + p.length - eps &&
                          overlap(std::min(k.y0, k.y1), std::max(k.y0, k.y1), p.y, p.y + p.width) > eps;
            if (crosses)
                faults.push_back(
                    format("sheet %.0f cut %.0f runs across piece %.0f", n, ci, static_cast<double>(i)));
        }
    }
}

// Each sheet is one of its row's, no row is drawn on beyond its quantity, and
// no sheet is taken while a row of a higher priority that would serve stays.
void check_stock(const std::vector<part>& demand, const std::vector<stock_row>& stock,
                 const std::vector<sheet>& sheets, const options& opt, std::vector<std::string>& faults)
{
    const double eps = opt.eps;
    std::vector<int> used(stock.size(), 0);
    for (size_t si = 0; si < sheets.size(); si++)
    {
        const sheet& s = sheets[si];
        const double n = static_cast<double>(si);
        if (s.stock < 0 || s.stock >= static_cast<int>(stock.size()))
        {
            faults.push_back(format("sheet %.0f: no stock row", n));
            continue;
        }
        const stock_row& row = stock[static_cast<size_t>(s.stock)];
        used[static_cast<size_t>(s.stock)] += s.multiplicity;
        if (!same(row.length, s.length, eps) || !same(row.width, s.width, eps))
            faults.push_back(format("sheet %.0f: %g x %g differs from its stock row %.0f", n, s.length,
                                    s.width, static_cast<double>(s.stock)));
    }
    for (size_t t = 0; t < stock.size(); t++)
        if (used[t] > stock[t].quantity)
            faults.push_back(format("stock row %.0f used %.0f times, it holds %.0f", static_cast<double>(t),
                                    used[t], stock[t].quantity));
    for (size_t si = 0; si < sheets.size(); si++)
    {
        const sheet& s = sheets[si];
        if (s.stock < 0 || s.stock >= static_cast<int>(stock.size()))
            continue;
        const stock_row& row = stock[static_cast<size_t>(s.stock)];
        for (size_t t = 0; t < stock.size(); t++)
        {
            const stock_row& other = stock[t];
            if (other.material != row.material || other.priority >= row.priority || used[t] >= other.quantity)
                continue;
            for (size_t i = 0; i < s.pieces.size(); i++)
            {
                const int p = s.pieces[i].part;
                if (p < 0 || p >= static_cast<int>(demand.size()) || !row_would_take(demand[p], other, opt))
                    continue;
                faults.push_back(
                    format("sheet %.0f of priority %.0f is used while stock row %.0f of priority %.0f, "
                           "which would take its piece %.0f, stays unused",
                           static_cast<double>(si), row.priority, static_cast<double>(t), other.priority,
                           static_cast<double>(i)));
                break;
            }
        }
    }
}
} // namespace

std::string report::text() const
{
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    return all;
}

bool is_guillotine(const std::vector<placed_piece>& pieces, double kerf, double eps)
{
    std::vector<int> ids(pieces.size());
    std::iota(ids.begin(), ids.end(), 0);
    return separable(ids, pieces, kerf, eps);
}

int stage_levels_needed(const sheet& s, int first_direction, int watched_level, int* most_in_watched)
{
    stage_walker w{s.pieces, first_direction, watched_level, 1e-6};
    std::vector<int> all(s.pieces.size());
    std::iota(all.begin(), all.end(), 0);
    const int levels = w.need(all, usable_region(s), 0, false);
    if (most_in_watched)
        *most_in_watched = w.most_in_watched;
    return levels;
}

report check_plan(const std::vector<part>& demand, const std::vector<sheet>& sheets, const options& opt)
{
    return check_plan(demand, {}, sheets, opt);
}

report check_plan(const std::vector<part>& demand, const std::vector<stock_row>& stock,
                  const std::vector<sheet>& sheets, const options& opt)
{
    report r;
    const double eps = opt.eps;
    r.placed.assign(demand.size(), 0);
    for (size_t si = 0; si < sheets.size(); si++)
    {
        const sheet& s = sheets[si];
        const double n = static_cast<double>(si);
        for (size_t i = 0; i < s.pieces.size(); i++)
        {
            const placed_piece& p = s.pieces[i];
            const double pi = static_cast<double>(i);
            if (p.part < 0 || p.part >= static_cast<int>(demand.size()))
            {
                r.faults.push_back(format("sheet %.0f piece %.0f: no such part", n, pi));
                continue;
            }
            r.placed[p.part] += s.multiplicity;
            if (p.length <= eps || p.width <= eps)
                r.faults.push_back(format("sheet %.0f piece %.0f: empty extent", n, pi));
            if (p.x < s.trim_left - eps || p.y < s.trim_top - eps ||
                p.x + p.length > s.length - s.trim_right + eps ||
                p.y + p.width > s.width - s.trim_bottom + eps)
                r.faults.push_back(format("sheet %.0f piece %.0f at (%g, %g) lies outside the trimmed sheet",
                                          n, pi, p.x, p.y));
            const part& d = demand[p.part];
            const bool as_normal = same(p.length, d.length, eps) && same(p.width, d.width, eps);
            const bool as_turned = same(p.length, d.width, eps) && same(p.width, d.length, eps);
            bool normal = true;
            bool turned = true;
            allowed_orientations(d, s, normal, turned);
            if (!as_normal && !as_turned)
                r.faults.push_back(format("sheet %.0f piece %.0f: size %g x %g is not its part's", n, pi,
                                          p.length, p.width));
            else if (!(as_normal && normal) && !(as_turned && turned))
                r.faults.push_back(
                    format("sheet %.0f piece %.0f: orientation not allowed by rotation or grain", n, pi));
            else if (p.rotated >= 0 && !(as_normal && as_turned) && (p.rotated == 1) != as_turned)
                r.faults.push_back(format("sheet %.0f piece %.0f: rotated flag %.0f contradicts its extents",
                                          n, pi, p.rotated));
        }
        for (size_t i = 0; i < s.pieces.size(); i++)
            for (size_t j = i + 1; j < s.pieces.size(); j++)
            {
                const placed_piece& a = s.pieces[i];
                const placed_piece& b = s.pieces[j];
                const double ox = overlap(a.x, a.x + a.length, b.x, b.x + b.length);
                const double oy = overlap(a.y, a.y + a.width, b.y, b.y + b.width);
                if (ox > eps && oy > eps)
                    r.faults.push_back(format("sheet %.0f: pieces %.0f and %.0f overlap", n,
                                              static_cast<double>(i), static_cast<double>(j)));
                else if ((oy > eps && -ox < opt.kerf - eps) || (ox > eps && -oy < opt.kerf - eps))
                    r.faults.push_back(format("sheet %.0f: pieces %.0f and %.0f are closer than the kerf %g",
                                              n, static_cast<double>(i), static_cast<double>(j), opt.kerf));
            }
        for (size_t w = 0; w < s.wastes.size(); w++)
        {
            const waste& a = s.wastes[w];
            const double wi = static_cast<double>(w);
            if (a.x < -eps || a.y < -eps || a.x + a.length > s.length + eps || a.y + a.width > s.width + eps)
                r.faults.push_back(
                    format("sheet %.0f waste %.0f at (%g, %g) lies outside the sheet", n, wi, a.x, a.y));
            for (size_t i = 0; i < s.pieces.size(); i++)
            {
                const placed_piece& b = s.pieces[i];
                if (overlap(a.x, a.x + a.length, b.x, b.x + b.length) > eps &&
                    overlap(a.y, a.y + a.width, b.y, b.y + b.width) > eps)
                    r.faults.push_back(
                        format("sheet %.0f: waste %.0f covers piece %.0f", n, wi, static_cast<double>(i)));
            }
        }
        // Breaks are a rule of the saw: sheets without guillotine cuts are not
        // sawn apart.
        if (opt.check_guillotine)
        {
            check_strips(s, si, opt, r.faults);
            check_cuts(s, si, opt, r.faults);
        }
    }
    if (!stock.empty())
        check_stock(demand, stock, sheets, opt, r.faults);
    r.shortfall.assign(demand.size(), 0);
    for (size_t p = 0; p < demand.size(); p++)
    {
        if (r.placed[p] > demand[p].quantity)
            r.faults.push_back(format("part %.0f placed %.0f times, demanded %.0f", static_cast<double>(p),
                                      r.placed[p], demand[p].quantity));
        else
            r.shortfall[p] = demand[p].quantity - r.placed[p];
        r.total_shortfall += r.shortfall[p];
    }
    return r;
}

} // namespace sheet_check
