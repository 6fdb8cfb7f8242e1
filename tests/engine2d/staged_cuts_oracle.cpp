#include "staged_cuts_oracle.h"

#include <algorithm>
#include <vector>

namespace staged_check
{
namespace
{
constexpr double eps = 1e-6;
constexpr int unseparable = 1000;

struct region
{
    double x0, y0, x1, y1;
};

struct walker
{
    const std::vector<sheet_check::placed_piece>& pieces;
    int first_direction;
    int watched_level;
    int most_in_watched = 0;

    // Level l cuts run horizontally (across the length) when l + first is even.
    int need(const std::vector<int>& members, region r, int level, bool stage_before_idle)
    {
        if (members.empty())
            return -1;
        if (members.size() == 1)
        {
            const sheet_check::placed_piece& p = pieces[members[0]];
            if (std::abs(p.x - r.x0) < eps && std::abs(p.y - r.y0) < eps &&
                std::abs(p.x + p.length - r.x1) < eps && std::abs(p.y + p.width - r.y1) < eps)
                return -1;
        }
        const bool horizontal = (level + first_direction) % 2 == 0;
        auto start = [&](int i) { return horizontal ? pieces[i].y : pieces[i].x; };
        auto end = [&](int i)
        { return horizontal ? pieces[i].y + pieces[i].width : pieces[i].x + pieces[i].length; };
        std::vector<int> sorted = members;
        std::sort(sorted.begin(), sorted.end(), [&](int a, int b) { return start(a) < start(b); });
        std::vector<std::vector<int>> slabs;
        std::vector<std::pair<double, double>> bounds;
        for (int i : sorted)
        {
            if (slabs.empty() || start(i) > bounds.back().second - eps)
            {
                slabs.push_back({});
                bounds.push_back({start(i), end(i)});
            }
            slabs.back().push_back(i);
            bounds.back().second = std::max(bounds.back().second, end(i));
        }
        const double r0 = horizontal ? r.y0 : r.x0;
        const double r1 = horizontal ? r.y1 : r.x1;
        const bool cut =
            slabs.size() > 1 || std::abs(bounds[0].first - r0) > eps || std::abs(bounds[0].second - r1) > eps;
        // Neither direction can split the region: the pieces interlock.
        if (!cut && stage_before_idle)
            return unseparable;
        if (level > 64)
            return unseparable;
        int result = cut ? level : -1;
        for (size_t s = 0; s < slabs.size(); s++)
        {
            if (level == watched_level)
                most_in_watched = std::max(most_in_watched, static_cast<int>(slabs[s].size()));
            region sub = r;
            if (horizontal)
                sub.y0 = bounds[s].first, sub.y1 = bounds[s].second;
            else
                sub.x0 = bounds[s].first, sub.x1 = bounds[s].second;
            result = std::max(result, need(slabs[s], sub, level + 1, !cut));
        }
        return result;
    }
};

int walk(const sheet_check::sheet& s, int first_direction, int watched_level, int& most)
{
    walker w{s.pieces, first_direction, watched_level};
    std::vector<int> all;
    for (size_t i = 0; i < s.pieces.size(); i++)
        all.push_back(static_cast<int>(i));
    const region whole{s.trim_left, s.trim_top, s.length - s.trim_right, s.width - s.trim_bottom};
    const int levels = w.need(all, whole, 0, false);
    most = w.most_in_watched;
    return levels;
}
} // namespace

int levels_needed(const sheet_check::sheet& s, int first_direction)
{
    int most = 0;
    return walk(s, first_direction, -1, most);
}

int most_pieces_in_a_slab(const sheet_check::sheet& s, int first_direction, int level)
{
    int most = 0;
    walk(s, first_direction, level, most);
    return most;
}

} // namespace staged_check
