#include "nesting/true_shape_part.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

void t_true_shape_part::clear()
{
    const int32_t keep_1x = num_positions_1x;
    const int32_t keep_2x = num_positions_2x;
    const t_point keep_centre = rot_center;
    init();
    num_positions_1x = keep_1x;
    num_positions_2x = keep_2x;
    rot_center = keep_centre;
}

bool same_holes(const std::vector<t_hole>& a, const std::vector<t_hole>& b, int32_t count, double tolerance)
{
    if (count < 0 || a.size() < static_cast<size_t>(count) || b.size() < static_cast<size_t>(count))
        return count <= 0 && a.size() == b.size();
    for (size_t i = 0; i < static_cast<size_t>(count); ++i)
        if (!a[i].equals(b[i], tolerance))
            return false;
    return true;
}

namespace
{

bool same_rotations(const t_true_shape_part& a, const t_true_shape_part& b, double tolerance)
{
    if (!equal_eps(a.rotation_step, b.rotation_step, tolerance) || a.allow_mirror != b.allow_mirror ||
        a.num_rotations != b.num_rotations)
        return false;
    const size_t n = static_cast<size_t>(a.num_rotations > 0 ? a.num_rotations : 0);
    if (a.allowed_angles.size() < n || b.allowed_angles.size() < n)
        return a.allowed_angles.size() == b.allowed_angles.size();
    for (size_t i = 0; i < n; ++i)
        if (!equal_eps(a.allowed_angles[i], b.allowed_angles[i], tolerance))
            return false;
    return true;
}

} // namespace

bool t_true_shape_part::same_shape(const t_true_shape_part& a, const t_true_shape_part& b, int centre_mode,
                                   double tolerance)
{
    if (a.type != b.type || a.num_holes != b.num_holes)
        return false;
    if (a.type == 1)
    {
        if (!a.initial_circle || !b.initial_circle || !a.initial_circle->equals(*b.initial_circle, tolerance))
            return false;
        // A plain circle looks the same however it is turned or mirrored, but
        // its holes do not: sharing grids between differently turned circles
        // with holes would place parts over each other's holes.
        if (a.num_holes > 0 && !same_rotations(a, b, tolerance))
            return false;
    }
    else
    {
        if (!same_rotations(a, b, tolerance))
            return false;
        if (centre_mode == 0 && (!equal_eps(a.rot_center.x, b.rot_center.x, tolerance) ||
                                 !equal_eps(a.rot_center.y, b.rot_center.y, tolerance)))
            return false;
        if (!a.initial_polygon || !b.initial_polygon ||
            !a.initial_polygon->equals(*b.initial_polygon, tolerance))
            return false;
    }
    return same_holes(a.initial_holes, b.initial_holes, a.num_holes, tolerance);
}

void t_true_shape_part_list::allocate(int32_t n)
{
    init();
    if (n <= 0)
        return;
    count = n;
    parts.resize(static_cast<size_t>(n));
    groups.assign(static_cast<size_t>(n), 0);
    for (int32_t i = 0; i < n; ++i)
        parts[static_cast<size_t>(i)].index = i;
}

int64_t true_shape_unit_bytes(int64_t vertices, int32_t rotations)
{
    const int64_t per_outline = vertices * static_cast<int64_t>(sizeof(t_vertex) + sizeof(t_edge));
    return per_outline * (2 + 3 * static_cast<int64_t>(std::max(rotations, 1)));
}

std::vector<double> held_rotation_table(const std::vector<double>& angles)
{
    std::vector<double> held;
    std::vector<bool> taken(static_cast<size_t>(max_rotations_per_turn), false);
    for (const double angle : angles)
    {
        if (held.size() == taken.size())
            break;
        if (!std::isfinite(angle))
            continue;
        double turned = std::fmod(angle, 360.0);
        if (turned < 0)
            turned += 360.0;
        const size_t sector =
            std::min(taken.size() - 1, static_cast<size_t>(turned / 360.0 * max_rotations_per_turn));
        if (taken[sector])
            continue;
        taken[sector] = true;
        held.push_back(angle);
    }
    return held;
}

t_rotation_steps rotation_steps_of(double step, double precision)
{
    t_rotation_steps steps;
    if (!std::isfinite(step) || !(step > precision) || !(step > 0))
        return steps;
    const double finest = 360.0 / max_rotations_per_turn;
    steps.stride = step >= finest ? step : std::ceil(finest / step) * step;
    // A step so small that the quotient overflows: the finest stride.
    if (!std::isfinite(steps.stride) || steps.stride < finest)
        steps.stride = step >= finest ? step : finest;
    // In reals first: 360 / stride is at most max_rotations_per_turn here,
    // but the conversion must never see a value out of range.
    const double whole = std::floor(360.0 / steps.stride);
    steps.count = static_cast<int32_t>(std::min<double>(whole, max_rotations_per_turn));
    return steps;
}
