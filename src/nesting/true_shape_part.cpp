/*
 * Tests parts and holes for equality, exactly or within a tolerance, lets equal neighbours in a
 * part list share one copy of their geometry, estimates the memory a row of parts needs and bounds
 * the rotations per turn. Sharing runs on identity: share_with_previous makes unit i hold the
 * forms of unit i - 1, normalize then recognises such units and hands them the earlier result, and
 * exact_twins reports the neighbours that hold the same forms. same_shape is the looser test, with
 * a tolerance, and works whether or not anything is shared.
 */
#include "nesting/true_shape_part.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// The two position counts and the rotation centre are saved first because init puts them back to
// 0, 1 and the default point.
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

// Looks at the first count holes and ignores the rest: with count 2, lists of 3 and 2 holes match
// if their first two pairs do. A list shorter than a positive count gives false, and a negative
// count compares the sizes alone.
bool same_holes(const std::vector<t_hole>& a, const std::vector<t_hole>& b, int32_t count, double tolerance)
{
    if (count < 0 || a.size() < static_cast<size_t>(count) || b.size() < static_cast<size_t>(count))
        return count <= 0 && a.size() == b.size();
    for (size_t i = 0; i < static_cast<size_t>(count); ++i)
        if (!a[i].equals(b[i], tolerance))
            return false;
    return true;
}

bool same_hole_values(const std::vector<t_hole>& a, const std::vector<t_hole>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k].AllowFillHole != b[k].AllowFillHole || a[k]._AllowFillHole != b[k]._AllowFillHole ||
            a[k].UserDefinedData != b[k].UserDefinedData || a[k].trim != b[k].trim)
            return false;
    return true;
}

namespace
{

// Angles are compared entry by entry, so the same angles in another order do not match.
bool same_rotations(const t_true_shape_part& a, const t_true_shape_part& b, double tolerance)
{
    if (!equal_eps(a.rotation_step, b.rotation_step, tolerance) || a.allow_mirror != b.allow_mirror ||
        a.num_rotations != b.num_rotations)
        return false;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const size_t n = static_cast<size_t>(a.num_rotations > 0 ? a.num_rotations : 0);
    if (a.allowed_angles.size() < n || b.allowed_angles.size() < n)
        return a.allowed_angles.size() == b.allowed_angles.size();
    for (size_t i = 0; i < n; ++i)
        if (!equal_eps(a.allowed_angles[i], b.allowed_angles[i], tolerance))
            return false;
    return true;
}

// Exact equality of everything a copy carries, so that a unit handed
// another's outline holds the very values it was given.
bool same_box(const t_bounding_box& a, const t_bounding_box& b)
{
    return a.L == b.L && a.W == b.W && a.min_x == b.min_x && a.min_y == b.min_y && a.max_x == b.max_x &&
           a.max_y == b.max_y;
}

bool same_point(const t_point& a, const t_point& b)
{
    return a.x == b.x && a.y == b.y;
}

bool same_edge(const t_edge& a, const t_edge& b)
{
    return a.is_arc == b.is_arc && a.direction == b.direction && a.tag == b.tag && a.radius == b.radius &&
           a.start_angle == b.start_angle && a.end_angle == b.end_angle && a.sweep_angle == b.sweep_angle &&
           same_point(a.center, b.center) && same_point(a.start_point, b.start_point) &&
           same_point(a.end_point, b.end_point);
}

// The sizes come first because they are cheap to test and because the loops index b by the sizes
// of a. NaN never equals itself, so an outline with a NaN coordinate does not match even its own
// copy.
bool same_polygon(const t_polygon& a, const t_polygon& b)
{
    if (a.num_vertices != b.num_vertices || a.vertices.size() != b.vertices.size() ||
        a.edges.size() != b.edges.size() || a.area != b.area || a.perimeter != b.perimeter ||
        !same_box(a.bounding_box, b.bounding_box))
        return false;
    for (size_t k = 0; k < a.vertices.size(); ++k)
        if (!same_point(a.vertices[k], b.vertices[k]) || a.vertices[k].tag != b.vertices[k].tag)
            return false;
    for (size_t k = 0; k < a.edges.size(); ++k)
        if (!same_edge(a.edges[k], b.edges[k]))
            return false;
    return true;
}

bool same_outline(const std::optional<t_polygon>& a, const std::optional<t_polygon>& b)
{
    // Two absent outlines are equal. Once presence agrees, testing a alone protects both
    // dereferences.
    return a.has_value() == b.has_value() && (!a || same_polygon(*a, *b));
}

bool same_hole_shape(const t_shape& x, const t_shape& y)
{
    // Negation reduces presence to a bool. After this test the lines below need to check only x
    // before they read both shapes.
    if (!same_box(x.bounding_box, y.bounding_box) || !x.polygon != !y.polygon || !x.circle != !y.circle)
        return false;
    if (x.polygon && !same_polygon(*x.polygon, *y.polygon))
        return false;
    return !x.circle || (x.circle->radius == y.circle->radius && x.circle->area == y.circle->area &&
                         same_point(x.circle->center, y.circle->center) &&
                         same_box(x.circle->bounding_box, y.circle->bounding_box));
}

bool same_hole_list(const std::vector<t_hole>& a, const std::vector<t_hole>& b)
{
    if (!same_hole_values(a, b))
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (!same_hole_shape(a[k].shape, b[k].shape))
            return false;
    return true;
}

} // namespace

// Outline and holes are judged apart, so a unit with different holes can still share the outline.
// Called with rising i, a run of equal units ends up on one copy: unit 1 takes the forms of unit
// 0, and unit 2 takes the same ones from unit 1.
void t_true_shape_part_list::share_with_previous(int32_t i)
{
    if (i <= 0 || i >= static_cast<int32_t>(parts.size()))
        return;
    t_true_shape_part& p = at(i);
    const t_true_shape_part& before = at(i - 1);
    const auto share = [](auto& form, const auto& other)
    {
        // Leaves a form alone when it is shared already or when either side has a null identity.
        if (!form.shares_with(other) && form.identity() != nullptr && other.identity() != nullptr)
            form = other;
    };
    // The oriented outlines must match too before either form is handed over. Testing shares_with
    // first spares units that already share the comparison of every vertex and edge.
    if (p.initial_polygon.identity() != nullptr && !p.initial_polygon.shares_with(before.initial_polygon) &&
        same_outline(p.initial_polygon, before.initial_polygon) &&
        same_outline(p.oriented_polygon, before.oriented_polygon))
    {
        share(p.initial_polygon, before.initial_polygon);
        share(p.oriented_polygon, before.oriented_polygon);
    }
    if (p.initial_holes.identity() != nullptr && !p.initial_holes.shares_with(before.initial_holes) &&
        same_hole_list(p.initial_holes, before.initial_holes) &&
        same_hole_list(p.oriented_holes, before.oriented_holes))
    {
        share(p.initial_holes, before.initial_holes);
        share(p.oriented_holes, before.oriented_holes);
    }
}

void t_true_shape_part_list::normalize(double precision)
{
    // Units that share their outline and holes with the unit before them
    // (share_with_previous, or copies) are measured once. Forms are told
    // apart by identity as they were before any was normalised: every form
    // compared is held by a part not yet normalised, so no address repeats.
    const void* outline_before = nullptr;
    const void* holes_before = nullptr;
    // Points into parts, which must therefore not be resized inside the loop.
    const t_true_shape_part* previous = nullptr;
    for (t_true_shape_part& p : parts)
    {
        // Both identities are read before p.normalize runs, since editing a form may give it
        // another identity.
        const void* outline = p.initial_polygon.identity();
        const void* holes = p.initial_holes.identity();
        // The outline must have an identity, while holes may be null on both sides and still
        // match. In a run of three units the second takes over from the first and the third from
        // the second.
        const bool twin =
            previous != nullptr && outline != nullptr && outline == outline_before && holes == holes_before;
        outline_before = outline;
        holes_before = holes;
        p.normalize(precision, twin ? previous : nullptr);
        previous = &p;
    }
}

// Entry j speaks of the pair j - 1 and j, so entry 0 stays false and a chain has to be worked
// through in list order. Numbers are compared exactly, and only polygon parts (type 0) qualify.
std::vector<bool> t_true_shape_part_list::exact_twins() const
{
    std::vector<bool> twins(parts.size(), false);
    for (size_t j = 1; j < parts.size(); ++j)
    {
        const t_true_shape_part& p = parts[j];
        const t_true_shape_part& before = parts[j - 1];
        twins[j] = p.type == 0 && before.type == 0 && p.initial_polygon.shares_with(before.initial_polygon) &&
                   p.initial_holes.identity() == before.initial_holes.identity() &&
                   p.num_holes == before.num_holes && p.num_rotations == before.num_rotations &&
                   p.allowed_angles == before.allowed_angles && p.rotation_step == before.rotation_step &&
                   p.allow_mirror == before.allow_mirror && same_point(p.rot_center, before.rot_center);
    }
    return twins;
}

// Goes from cheap tests to costly ones, holes last. It compares the given outlines and holes, not
// the derived ones, but takes the rotation count and angles as they stand at the time of the call.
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
        // Any other centre mode lets parts match that differ only in their given centres.
        if (centre_mode == 0 && (!equal_eps(a.rot_center.x, b.rot_center.x, tolerance) ||
                                 !equal_eps(a.rot_center.y, b.rot_center.y, tolerance)))
            return false;
        if (!a.initial_polygon || !b.initial_polygon ||
            !a.initial_polygon->equals(*b.initial_polygon, tolerance))
            return false;
    }
    return same_holes(a.initial_holes, b.initial_holes, a.num_holes, tolerance);
}

// init comes first so that resize builds every record anew instead of keeping old ones. With n of
// 0 or less the list stays empty.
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

int64_t true_shape_outline_bytes(int64_t vertices, int64_t holes)
{
    // Each hole is charged for the larger of the two shapes, whichever it holds.
    const int64_t hole = static_cast<int64_t>(sizeof(t_hole) + std::max(sizeof(t_polygon), sizeof(t_circle)));
    return vertices * static_cast<int64_t>(sizeof(t_vertex) + sizeof(t_edge)) + holes * hole;
}

// With 4 rotations a row is charged 4 + 3 * 4 = 16 outlines once, and 10 units add 2 * 10 = 20
// more besides their records. A rotation count below 1 is charged as 1.
int64_t true_shape_row_bytes(int64_t vertices, int64_t holes, int32_t rotations, int64_t units)
{
    const int64_t per_outline = true_shape_outline_bytes(vertices, holes);
    const int64_t turns = std::max(rotations, 1);
    const int64_t shared = per_outline * (4 + 3 * turns);
    const int64_t record = static_cast<int64_t>(sizeof(t_true_shape_part)) +
                           2 * turns * static_cast<int64_t>(sizeof(t_grid_position) + sizeof(double));
    return shared + units * (record + 2 * per_outline);
}

// Keeps the input order. Sectors are one degree wide, so 10.2, 95.5 and 10.7 give 10.2 and 95.5:
// the last falls into sector 10 again. Without a finite angle the table comes back empty.
std::vector<double> held_rotation_table(const std::vector<double>& angles)
{
    std::vector<double> held;
    std::vector<bool> taken(static_cast<size_t>(max_rotations_per_turn), false);
    for (const double angle : angles)
    {
        // Every held angle takes exactly one sector, so equal sizes mean that no later angle can
        // be kept.
        if (held.size() == taken.size())
            break;
        const double turned = angle_within_turn(angle);
        if (!std::isfinite(turned))
            continue;
        // The cap puts a quotient that reaches 360 into the last sector, 359, instead of past the
        // end.
        const size_t sector =
            std::min(taken.size() - 1, static_cast<size_t>(turned / 360.0 * max_rotations_per_turn));
        if (taken[sector])
            continue;
        taken[sector] = true;
        held.push_back(turned);
    }
    return held;
}

t_rotation_steps rotation_steps_of(double step, double precision)
{
    t_rotation_steps steps;
    // The test against 0 matters when the precision is negative, as a step of 0 or less could then
    // pass the test before it.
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
