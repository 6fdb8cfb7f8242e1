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
    if (s.grain < 0)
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
        // A part without a grain code on a sheet with one counts as crossing it.
        normal = false;
        turned = true;
    }
}

bool separable(std::vector<int>& ids, const std::vector<placed_piece>& pieces, double kerf, double eps,
               int depth)
{
    if (ids.size() <= 1)
        return true;
    if (depth > 100000)
        return false;
    for (int axis = 0; axis < 2; axis++)
    {
        auto lo = [&](int i) { return axis == 0 ? pieces[i].x : pieces[i].y; };
        auto hi = [&](int i)
        { return axis == 0 ? pieces[i].x + pieces[i].length : pieces[i].y + pieces[i].width; };
        std::vector<int> sorted = ids;
        std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return lo(a) < lo(b); });
        double reach = hi(sorted[0]);
        for (size_t k = 1; k < sorted.size(); k++)
        {
            if (lo(sorted[k]) >= reach + kerf - eps)
            {
                std::vector<int> first(sorted.begin(), sorted.begin() + k);
                std::vector<int> second(sorted.begin() + k, sorted.end());
                return separable(first, pieces, kerf, eps, depth + 1) &&
                       separable(second, pieces, kerf, eps, depth + 1);
            }
            reach = std::max(reach, hi(sorted[k]));
        }
    }
    return false;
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
    return separable(ids, pieces, kerf, eps, 0);
}

report check_plan(const std::vector<part>& demand, const std::vector<sheet>& sheets, const options& opt)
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
        if (opt.check_guillotine && !is_guillotine(s.pieces, opt.kerf, eps))
            r.faults.push_back(format("sheet %.0f: the pieces cannot be cut apart by guillotine cuts", n));
    }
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
