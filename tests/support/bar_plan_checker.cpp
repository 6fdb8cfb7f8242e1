/*
 * Recounts a cutting plan bar by bar and gathers a line of text for each broken rule. A piece's
 * angles are first turned the way it was laid, then compared with the preceding piece's far end to
 * find how much two mitres can overlap, which gives the least length the bar must supply. The
 * plan's own used length is held against that minimum. Counters by piece and by stock bar run
 * across the whole plan and reveal repeats and omissions.
 */
#include "bar_plan_checker.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
// Absorbs rounding when lengths are compared as doubles; in the unit of the lengths.
const double slack = 1e-6;

// Drops the direction of the lean and keeps the slope: 120 and 60 both give 60.
double fold(double a)
{
    return a <= 90 ? a : 180 - a;
}

// The angles at the start and at the far end of a piece as laid.
std::pair<double, double> laid_ends(const bar_plan_piece& p, const bar_plan_placement& at)
{
    double first = p.angle_1;
    double last = p.angle_2;
    if (at.rotated_ox)
    {
        first = 180 - first;
        last = 180 - last;
    }
    if (at.rotated_oy)
    {
        // Held aside because last is overwritten before first is set; angles 45 and 90 come out as
        // 90 and 135.
        const double reversed_first = 180 - last;
        last = 180 - first;
        first = reversed_first;
    }
    if (at.rotated_oz)
        std::swap(first, last);
    return {first, last};
}

// Two mitred ends lie against each other only when they slope the same way; the
// shared length is then at most what the flatter of the two runs along the bar.
double largest_shared_length(double far_end, double next_start, int64_t width)
{
    const bool nest = (far_end < 90 && next_start > 90) || (far_end > 90 && next_start < 90);
    if (!nest)
        return 0;
    // The larger folded angle has the shorter run along the bar, and that caps the overlap: ends
    // of 45 and 120 at width 100 share at most 100 / tan 60, about 57.7.
    const double steeper = std::max(fold(far_end), fold(next_start));
    return static_cast<double>(width) / std::tan(steeper * 3.141592653589793 / 180);
}
} // namespace

std::string bar_plan_report::text() const
{
    std::ostringstream out;
    for (const std::string& f : faults)
        out << f << "\n";
    return out.str();
}

bar_plan_report check_bar_plan(const bar_plan_problem& problem, const std::vector<bar_plan_bar>& bars)
{
    bar_plan_report report;
    std::vector<int> times_cut(problem.pieces.size(), 0);
    std::vector<int> times_used(problem.bar_lengths.size(), 0);
    for (std::size_t b = 0; b < bars.size(); b++)
    {
        const bar_plan_bar& bar = bars[b];
        std::ostringstream where;
        where << "bar " << b << ": ";
        if (bar.stock < 0 || static_cast<std::size_t>(bar.stock) >= problem.bar_lengths.size())
        {
            report.faults.push_back(where.str() + "no such stock bar");
            // The pieces of this bar are not counted as cut, so they are listed as unplaced unless
            // another bar holds them.
            continue;
        }
        // Testing for exactly 2 reports a repeated stock bar once, however often it returns.
        if (++times_used[static_cast<std::size_t>(bar.stock)] == 2)
            report.faults.push_back(where.str() + "stock bar used twice");
        if (problem.max_pieces_per_bar > 0 &&
            bar.placed.size() > static_cast<std::size_t>(problem.max_pieces_per_bar))
            report.faults.push_back(where.str() + "more pieces than allowed");
        const int64_t length = problem.bar_lengths[static_cast<std::size_t>(bar.stock)];
        double least_used = 0;
        double previous_far_end = 90;
        bool valid = true;
        for (std::size_t k = 0; k < bar.placed.size(); k++)
        {
            const bar_plan_placement& at = bar.placed[k];
            if (at.piece < 0 || static_cast<std::size_t>(at.piece) >= problem.pieces.size())
            {
                report.faults.push_back(where.str() + "no such piece");
                valid = false;
                break;
            }
            if (++times_cut[static_cast<std::size_t>(at.piece)] == 2)
                report.faults.push_back(where.str() + "piece " + std::to_string(at.piece) + " cut twice");
            const bar_plan_piece& piece = problem.pieces[static_cast<std::size_t>(at.piece)];
            const std::pair<double, double> ends = laid_ends(piece, at);
            least_used += static_cast<double>(piece.length);
            // Lengths 1000 and 500 with a blade of 4 and 57.7 shared need at least 1446.3.
            if (k > 0)
                least_used += static_cast<double>(problem.blade_width) -
                              largest_shared_length(previous_far_end, ends.first, problem.profile_width);
            previous_far_end = ends.second;
        }
        // After a bad piece index the sum is incomplete, so the length checks are skipped.
        if (!valid)
            continue;
        if (least_used > static_cast<double>(length) + slack)
            report.faults.push_back(where.str() + "pieces longer than the bar");
        if (bar.used_length < 0)
            continue;
        if (bar.used_length + slack < least_used || bar.used_length > static_cast<double>(length) + slack)
            report.faults.push_back(where.str() + "used length impossible");
        const double remainder = std::max(0.0, static_cast<double>(length) - bar.used_length -
                                                   static_cast<double>(problem.blade_width));
        const bool limits = problem.max_garbage_waste != 0 || problem.min_reused_waste != 0;
        // Both limits themselves are allowed. With limits 100 and 600, a bar of 3000 with 2500
        // used and a blade of 4 leaves 496, which is a fault.
        if (limits && remainder > static_cast<double>(problem.max_garbage_waste) + slack &&
            remainder + slack < static_cast<double>(problem.min_reused_waste))
            report.faults.push_back(where.str() + "remainder between the waste limits");
    }
    // Missing pieces are listed apart from the faults, so ok() can hold while some remain
    // unplaced.
    for (std::size_t i = 0; i < times_cut.size(); i++)
        if (times_cut[i] == 0)
            report.unplaced_pieces.push_back(static_cast<int32_t>(i));
    return report;
}
