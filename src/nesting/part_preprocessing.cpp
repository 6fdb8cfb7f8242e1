/*
 * Turns a part's raw outline, holes and angle list into the shapes that nesting works with.
 * normalize settles the angle table and measures the areas; preprocess_circle or
 * preprocess_polygon then turns the shape by each listed angle, drops rotations that repeat a kept
 * one, and adds copies grown by the cutter allowance. Afterwards num_rotations counts the kept
 * rotations, and the per-rotation lists share one index. copy_preprocessing takes these results
 * from another part, and init_positions sets up empty position slots. The remaining methods look
 * up positions by the angle or extent of their rotation.
 */
#include "model/true_shape_technical_parameters.h"
#include "nesting/shape_preparation.h"
#include "nesting/starting_corner.h"
#include "nesting/true_shape_part.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{

// Stops at the shorter of count and the list, so a count beyond the stored holes adds nothing.
double absolute_hole_area(std::vector<t_hole>& holes, int32_t count, double eps)
{
    double sum = 0;
    for (int32_t k = 0; k < count && static_cast<size_t>(k) < holes.size(); ++k)
        sum += measure_hole(holes[static_cast<size_t>(k)], eps);
    return sum;
}

// The rotations kept so far, by a measure that two equal shapes share
// within a few tolerances: a new rotation is compared only with the kept
// ones of about the same measure. Compared with every kept one, a fine
// rotation step took time quadratic in its angles.
class t_kept_rotations
{
  public:
    // The window reaches three tolerances to either side: with a tolerance of 0.001, a measure of
    // 10 is compared with kept ones from 9.997 to 10.003. A window that is too narrow would let a
    // repeated rotation through as new.
    explicit t_kept_rotations(double tolerance) : window(3 * tolerance) {}

    // A close measure only nominates a kept rotation; same, called with its index, decides.
    // Different shapes may share a measure, which is why the container is a multimap.
    template <typename Same> bool repeats(double measure, const Same& same) const
    {
        for (auto it = kept.lower_bound(measure - window); it != kept.end() && it->first <= measure + window;
             ++it)
            if (same(it->second))
                return true;
        return false;
    }
    // The index must be the place the shape takes in the caller's list of kept shapes, so callers
    // pass that list's size before they append to it.
    void add(double measure, size_t index) { kept.emplace(measure, index); }

  private:
    double window;
    std::multimap<double, size_t> kept;
};

// Where the holes of a circular part lie: the holes turn about the circle's
// centre, so the first one's left edge tells turned copies apart.
double holes_measure(const std::vector<t_hole>& holes)
{
    return holes.empty() ? 0 : holes.front().shape.bounding_box.min_x;
}

// Both sides must exceed the precision, so an outline collapsed to a line is refused even when it
// is long.
bool has_extent(const t_bounding_box& box, double precision)
{
    return box.L > precision && box.W > precision;
}

// The angle a rotation turns shapes by in the working frame: a mirrored frame
// turns the other way, so that the angle holds again in the caller's frame
// once the result is mirrored back.
double frame_angle(double angle, bool frame_mirrored)
{
    return frame_mirrored ? -angle : angle;
}

// The bounds carry the cutter diameter, not the rounded growth: with cutter
// type 1 the decoder records the outline's own position and the placement
// conversion takes the diameter back off, so the two cancel exactly.
void set_inflated_bounds(double& min_x, double& max_x, double& min_y, double& max_y,
                         const t_bounding_box& box, double growth)
{
    // Only the length and width of the box are used, so the bounds are relative to its lower
    // corner: a length of 100 and a growth of 6 give -6 to 106.
    min_x = -growth;
    min_y = -growth;
    max_x = box.L + growth;
    max_y = box.W + growth;
}

} // namespace

// Rounds the cutter diameter up to a whole number of resolution steps. A diameter of 5 at
// resolution 2 holds two whole steps, 4 is not 5, and three steps give 6. With cutter type 0 or no
// positive resolution the diameter is returned unrounded.
double cutter_growth(const t_true_shape_technical_parameters& parameters)
{
    const double c = parameters.cutter_diameter;
    if (parameters.cutter_type == 0 || parameters.resolution <= 0)
        return c;
    const double t = std::trunc(c / parameters.resolution);
    // A diameter just above a multiple counts as that multiple: with a precision of 0.0001,
    // 6.0000001 at resolution 2 gives 6, where plain rounding up would give 8.
    if (equal_eps(t * parameters.resolution, c, parameters.precision))
        return t * parameters.resolution;
    return (t + 1) * parameters.resolution;
}

void t_true_shape_part::normalize(double precision, const t_true_shape_part* twin)
{
    // A step's angles are held already (rotation_steps_of); a circle without
    // holes turns once whatever its list.
    if (rotation_step == 0 && num_rotations > 1)
    {
        // The count may exceed the list, so five rotations with three listed angles use three.
        // After this block the count equals the table's size, and an empty table becomes the
        // single angle 0.
        const size_t listed = std::min(allowed_angles.size(), static_cast<size_t>(num_rotations));
        allowed_angles =
            held_rotation_table(std::vector<double>(allowed_angles.begin(), allowed_angles.begin() + listed));
        if (allowed_angles.empty())
            allowed_angles.push_back(0);
        num_rotations = static_cast<int32_t>(allowed_angles.size());
    }
    // Only the type, the hole count and the presence of an outline are tested; that the shapes are
    // equal is the caller's promise. The twin must have been normalized already, since its
    // measures are copied as they stand. The angle table above is this part's own and is settled
    // in either case.
    if (twin != nullptr && twin->type == 0 && type == 0 && twin->num_holes == num_holes &&
        twin->initial_polygon)
    {
        // The same outline and holes, measured and repaired once.
        initial_polygon = twin->initial_polygon;
        initial_holes = twin->initial_holes;
        area_without_holes = twin->area_without_holes;
        perimeter = twin->perimeter;
        area = twin->area;
        return;
    }
    if (type == 1 && initial_circle)
    {
        initial_circle->update_bounding_box();
        initial_circle->compute_area();
        area_without_holes = initial_circle->area;
        perimeter = 2 * M_PI * initial_circle->radius;
    }
    else if (type == 0 && initial_polygon)
    {
        // Arcs are repaired first, so that the box, area and perimeter describe the repaired
        // outline.
        t_polygon& outline = *initial_polygon.edit();
        repair_outline_arcs(outline, precision);
        outline.update_bounding_box();
        outline.compute_area();
        outline.compute_perimeter();
        area_without_holes = outline.area;
        perimeter = outline.perimeter;
    }
    // area_without_holes keeps the sign it was computed with, while area does not: an outline area
    // of -100 with holes summing to 20 leaves -100 in the first and 80 in the second.
    area = std::fabs(area_without_holes) -
           (num_holes > 0 ? absolute_hole_area(initial_holes.edit(), num_holes, precision) : 0);
}

// One normalized circle serves all rotations, as turning a circle about its centre changes nothing
// but its holes; the per-rotation results are therefore hole lists. Returns false for a missing or
// tiny circle, for no rotations, and for angle or hole lists shorter than their counts, before
// anything in the part has changed.
bool t_true_shape_part::preprocess_circle(const t_true_shape_technical_parameters& parameters,
                                          bool frame_mirrored)
{
    const double eps = parameters.precision;
    if (!initial_circle || initial_circle->radius <= eps || num_rotations < 1 ||
        allowed_angles.size() < static_cast<size_t>(num_rotations) ||
        initial_holes.size() < static_cast<size_t>(num_holes))
        return false;
    initial_circle->update_bounding_box();
    rot_center = initial_circle->rotation_centre(parameters.rotation_center, rot_center);

    oriented_circle = *initial_circle;
    apply_starting_corner(*oriented_circle, parameters.starting_corner, parameters.starting_direction);
    oriented_circle->update_bounding_box();
    normalized_circle = *oriented_circle;
    // The shift that brings the lower corner of the circle's box to the origin: centre (10, 5)
    // with radius 3 gives (-7, -2) and a new centre of (3, 3). The holes take the same shift
    // below.
    const double dx = -oriented_circle->bounding_box.min_x;
    const double dy = -oriented_circle->bounding_box.min_y;
    normalized_circle->translate(dx, dy);

    oriented_holes = orient_holes(initial_holes.edit(), num_holes, parameters.starting_corner,
                                  parameters.starting_direction, eps);

    normalized_holes.clear();
    absolute_rotation_index.clear();
    t_kept_rotations kept(eps);
    for (int32_t i = 0; i < num_rotations; ++i)
    {
        const double a = allowed_angles[static_cast<size_t>(i)];
        std::vector<t_hole> holes = oriented_holes;
        for (t_hole& h : holes)
        {
            orient_hole_counter_clockwise(h, eps);
            h.shape.translate(dx, dy);
            // The centre is that of the shifted circle, so the holes have to be shifted before
            // they turn. Turning about this point instead of rot_center keeps the circle in place.
            h.rotate(normalized_circle->center, frame_angle(a, frame_mirrored));
            h.shape.update_bounding_box();
        }
        const double measure = holes_measure(holes);
        // Without holes every angle after the first is a repeat, so a plain circle ends with one
        // rotation. With holes, the hole lists decide.
        const bool repeats =
            !normalized_holes.empty() &&
            (num_holes == 0 ||
             kept.repeats(measure,
                          [&](size_t m) { return same_holes(normalized_holes[m], holes, num_holes, eps); }));
        if (repeats)
            continue;
        // Recorded before the push, while the size is still the index these holes are about to
        // get.
        kept.add(measure, normalized_holes.size());
        normalized_holes.push_back(std::move(holes));
        absolute_rotation_index.push_back(a);
    }
    // From here on the count goes with absolute_rotation_index, not with the possibly longer
    // allowed_angles.
    num_rotations = static_cast<int32_t>(absolute_rotation_index.size());

    const double g = cutter_growth(parameters);
    t_inflated_circle offset;
    offset.from_circle(*normalized_circle);
    offset.grow(g);
    offset.update_bounding_box();
    // Growing has pushed the lower corner to (-g, -g), and this brings it back to the origin. With
    // radius 3 and g = 1 the centre moves from (3, 3) to (4, 4).
    offset.translate(-offset.bounding_box.min_x, -offset.bounding_box.min_y);
    normalized_circle->update_bounding_box();
    set_inflated_bounds(offset.inflated_min_x, offset.inflated_max_x, offset.inflated_min_y,
                        offset.inflated_max_y, normalized_circle->bounding_box, parameters.cutter_diameter);
    offsetted_circle = offset;

    // The grown outline has moved its old corner to (g, g); the holes go
    // with it so that they stay where they are in the part.
    offsetted_holes = normalized_holes.get();
    for (std::vector<t_hole>& holes : offsetted_holes.edit())
        for (t_hole& h : holes)
            h.shape.translate(g, g);
    return true;
}

// Turns outline and holes by each angle and keeps the distinct results, then grows the first kept
// outline and derives the other grown ones from it. Returns false for fewer than three vertices,
// an outline without extent, no rotations, or lists shorter than their counts; results of an
// earlier run are cleared only after these checks.
bool t_true_shape_part::preprocess_polygon(const t_true_shape_technical_parameters& parameters,
                                           bool frame_mirrored)
{
    const double eps = parameters.precision;
    if (!initial_polygon || initial_polygon->num_vertices < 3 || num_rotations < 1 ||
        allowed_angles.size() < static_cast<size_t>(num_rotations) ||
        initial_holes.size() < static_cast<size_t>(num_holes))
        return false;
    initial_polygon.edit()->update_bounding_box();
    if (!has_extent(initial_polygon->bounding_box, eps))
        return false;
    {
        t_polygon oriented = *initial_polygon;
        apply_starting_corner(oriented, parameters.starting_corner, parameters.starting_direction);
        oriented.update_bounding_box();
        oriented_polygon = std::optional<t_polygon>(std::move(oriented));
    }
    {
        // The centroid measure overwrites the area, so it works on a copy.
        t_polygon measured = *initial_polygon;
        rot_center = measured.rotation_centre(parameters.rotation_center, rot_center);
    }

    oriented_holes = orient_holes(initial_holes.edit(), num_holes, parameters.starting_corner,
                                  parameters.starting_direction, eps);

    normalized_polygons.clear();
    normalized_holes.clear();
    absolute_rotation_index.clear();
    t_kept_rotations kept(eps);
    for (int32_t i = 0; i < num_rotations; ++i)
    {
        const double a = allowed_angles[static_cast<size_t>(i)];
        const double theta = frame_angle(a, frame_mirrored);
        t_polygon turned = *oriented_polygon;
        turned.orient_counter_clockwise(eps);
        turned.rotate(rot_center, theta);
        // rot_center belongs to the unshifted part, so the turn comes before the shift. The holes
        // get the same turn and then this same shift, which keeps them in their place within the
        // outline.
        const t_point shift = normalise_outline(turned);

        std::vector<t_hole> holes = oriented_holes;
        for (t_hole& h : holes)
        {
            orient_hole_counter_clockwise(h, eps);
            h.rotate(rot_center, theta);
            h.shape.update_bounding_box();
            h.shape.translate(shift.x, shift.y);
        }

        // The length separates most rotations cheaply. A 100 by 50 rectangle turned by 90 has
        // length 50 and is not compared with the one at 0; turned by 180 it has length 100 again
        // and is compared in full. The holes must match too, so an off-centre hole can keep both
        // rotations of a symmetric outline.
        const double measure = turned.bounding_box.L;
        if (kept.repeats(measure,
                         [&](size_t m)
                         {
                             return normalized_polygons[m].equals(turned, eps) &&
                                    same_holes(normalized_holes[m], holes, num_holes, eps);
                         }))
            continue;
        // The size is taken before the push, so it is the index that the outline, its holes and
        // its angle all receive below.
        kept.add(measure, normalized_polygons.size());
        normalized_polygons.push_back(std::move(turned));
        normalized_holes.push_back(std::move(holes));
        absolute_rotation_index.push_back(a);
    }
    num_rotations = static_cast<int32_t>(absolute_rotation_index.size());

    // The offset is the costly step: it is computed once, for the first kept
    // rotation, and turned into the others. It already carries the first
    // rotation's angle, so each other rotation turns it by the difference.
    const double g = cutter_growth(parameters);
    std::vector<t_inflated_polygon>& offsetted = offsetted_polygons.edit();
    offsetted.assign(static_cast<size_t>(num_rotations), t_inflated_polygon());
    t_inflated_polygon& first = offsetted[0];
    // Assigns only the polygon base; the inflated bounds are filled in the last loop over the
    // rotations.
    static_cast<t_polygon&>(first) = normalized_polygons[0];
    first.offset(g, eps, parameters.offset_tolerance);
    const double first_angle = frame_angle(absolute_rotation_index[0], frame_mirrored);
    for (int32_t j = 1; j < num_rotations; ++j)
    {
        t_inflated_polygon& o = offsetted[static_cast<size_t>(j)];
        static_cast<t_polygon&>(o) = static_cast<const t_polygon&>(first);
        // With kept angles 30 and 120 the second copy turns by 90, or by -90 in a mirrored frame.
        // The centre is of no consequence to the result, since the next loop moves each grown
        // outline back to the origin.
        o.rotate(rot_center,
                 frame_angle(absolute_rotation_index[static_cast<size_t>(j)], frame_mirrored) - first_angle);
    }
    // Runs after all the turning, because the copies above are taken from the first outline before
    // it is moved. The bounds come from the ungrown box of the same rotation.
    for (int32_t j = 0; j < num_rotations; ++j)
    {
        t_inflated_polygon& o = offsetted[static_cast<size_t>(j)];
        normalise_outline(o);
        set_inflated_bounds(o.inflated_min_x, o.inflated_max_x, o.inflated_min_y, o.inflated_max_y,
                            normalized_polygons[static_cast<size_t>(j)].bounding_box,
                            parameters.cutter_diameter);
    }
    // As for the circle, the holes are moved and not resized. One shift suits all rotations, since
    // each ungrown outline had its corner at the origin.
    offsetted_holes = normalized_holes.get();
    for (std::vector<t_hole>& holes : offsetted_holes.edit())
        for (t_hole& h : holes)
            h.shape.translate(g, g);
    return true;
}

// Nothing here compares the outlines: the caller must pass a previous part of the same shape that
// has already been preprocessed. Area and perimeter are not taken over.
void t_true_shape_part::copy_preprocessing(const t_true_shape_part& previous)
{
    initial_polygon = previous.initial_polygon;
    oriented_polygon = previous.oriented_polygon;
    rot_center = previous.rot_center;
    normalized_polygons = previous.normalized_polygons;
    offsetted_polygons = previous.offsetted_polygons;
    absolute_rotation_index = previous.absolute_rotation_index;
    num_rotations = previous.num_rotations;
    num_positions_1x = previous.num_positions_1x;
    num_positions_2x = previous.num_positions_2x;
    // Sized with the rotation count just copied and this part's own mirror setting. With four
    // rotations, allow_mirror at 1 and five single positions in the previous part, there are eight
    // slots, of which five are copied and three stay at their defaults.
    index_grid.assign(static_cast<size_t>((allow_mirror + 1) * num_rotations), t_grid_position());
    for (size_t i = 0;
         i < index_grid.size() && i < previous.index_grid.size() && i < static_cast<size_t>(num_positions_1x);
         ++i)
        index_grid[i] = previous.index_grid[i];
    index_grid_2x.clear();
    if (num_positions_2x != 0)
        index_grid_2x = previous.index_grid_2x;
    // The hole flags and caller values stay this part's own; where they
    // are the previous part's too, its holes are shared whole.
    if (same_hole_values(initial_holes, previous.initial_holes) &&
        same_hole_values(initial_holes, previous.oriented_holes))
    {
        initial_holes = previous.initial_holes;
        oriented_holes = previous.oriented_holes;
    }
    else
    {
        // Only the shapes are taken over. The oriented list starts as a copy of this part's holes,
        // so it carries their flags and values, and then receives the previous part's oriented
        // shapes.
        std::vector<t_hole>& own = initial_holes.edit();
        for (size_t k = 0; k < own.size() && k < previous.initial_holes.size(); ++k)
            own[k].shape = previous.initial_holes[k].shape;
        std::vector<t_hole> oriented = own;
        for (size_t k = 0; k < oriented.size() && k < previous.oriented_holes.size(); ++k)
            oriented[k].shape = previous.oriented_holes[k].shape;
        oriented_holes = std::move(oriented);
    }
    normalized_holes = previous.normalized_holes;
    offsetted_holes = previous.offsetted_holes;
}

// Discards all stored positions. Three rotations with allow_mirror at 1 give six default slots,
// and a negative rotation count is treated as zero. The pair slots exist only when
// num_positions_2x is positive.
void t_true_shape_part::init_positions()
{
    const int32_t n = (allow_mirror + 1) * (num_rotations > 0 ? num_rotations : 0);
    index_grid.assign(static_cast<size_t>(n), t_grid_position());
    index_grid_2x.clear();
    if (num_positions_2x > 0)
        index_grid_2x.assign(static_cast<size_t>(num_positions_2x), t_grid_pair_position());
}

namespace
{

// The first of the first `count` positions, from `from` on, that uses the
// rotation; the rotation number itself when none does.
int32_t first_position_of(const t_true_shape_part& part, int32_t rotation, int32_t from)
{
    const int32_t count =
        std::min<int32_t>(part.num_positions_1x, static_cast<int32_t>(part.index_grid.size()));
    // If the positions use rotations 0, 0, 1, 1, then rotation 1 searched from 0 gives position 2.
    for (int32_t i = from; i < count; ++i)
        if (part.index_grid[static_cast<size_t>(i)].relative_rotation_index == rotation)
            return i;
    return rotation;
}

// The kept rotation whose normalised outline is smallest along the measure;
// the first of equal ones.
int32_t smallest_rotation(const t_true_shape_part& part, double t_bounding_box::*measure, double tolerance)
{
    int32_t best = 0;
    // Circles, parts with a single rotation and parts whose outlines are not all present answer
    // with rotation 0.
    if (part.type != 0 || part.num_rotations < 2 ||
        part.normalized_polygons.size() < static_cast<size_t>(part.num_rotations))
        return best;
    // A later rotation must be smaller by more than the tolerance to win, so rounding noise
    // between equal extents does not displace the earlier one. Widths 50, 49.9999 and 30 at
    // tolerance 0.001 give rotation 2.
    for (int32_t r = 1; r < part.num_rotations; ++r)
        if (part.normalized_polygons[static_cast<size_t>(r)].bounding_box.*measure <
            part.normalized_polygons[static_cast<size_t>(best)].bounding_box.*measure - tolerance)
            best = r;
    return best;
}

// The angle of the rotation a position uses; false for a position without one.
bool position_angle(const t_true_shape_part& part, int32_t position, double& angle)
{
    // The lookup takes two steps, from position to kept rotation and from there to its angle. Both
    // indexes are checked, as a slot may not refer to a kept rotation; angle is written only on
    // success.
    if (position < 0 || static_cast<size_t>(position) >= part.index_grid.size())
        return false;
    const int32_t r = part.index_grid[static_cast<size_t>(position)].relative_rotation_index;
    if (r < 0 || static_cast<size_t>(r) >= part.absolute_rotation_index.size())
        return false;
    angle = part.absolute_rotation_index[static_cast<size_t>(r)];
    return true;
}

} // namespace

int32_t t_true_shape_part::position_of_narrowest(double tolerance) const
{
    return first_position_of(*this, smallest_rotation(*this, &t_bounding_box::W, tolerance), 0);
}

int32_t t_true_shape_part::position_of_shortest(double tolerance) const
{
    const int32_t best = smallest_rotation(*this, &t_bounding_box::L, tolerance);
    if (num_positions_1x <= 1)
        return best;
    // Searching from 1 passes over position 0. If positions 0 to 2 use rotations 0, 1, 0 and
    // rotation 0 is both narrowest and shortest, position_of_narrowest gives 0 and this gives 2.
    return first_position_of(*this, best, 1);
}

// Scans forward only and relies on positions ordered by ascending angle, which is why it gives up
// once an angle passes the target. Angles do not wrap: from 270 a turn of 180 looks for 450, not
// 90. The answer is -1 when nothing matches.
int32_t t_true_shape_part::position_turned_by(int32_t position, double turn, double tolerance) const
{
    double start;
    if (!position_angle(*this, position, start))
        return -1;
    const double target = start + turn;
    const int32_t count = std::min<int32_t>(num_positions_1x, static_cast<int32_t>(index_grid.size()));
    for (int32_t i = position + 1; i < count; ++i)
    {
        double a;
        if (!position_angle(*this, i, a))
            return -1;
        if (equal_eps(a, target, tolerance))
            return i;
        if (a > target + tolerance)
            return -1;
    }
    return -1;
}

// Looks for an unmirrored position half a turn before the given rotation: a rotation at 270 finds
// one at 90, while a rotation at 90 stops at the first angle of 0, because 180 is already past it.
// This early stop also needs ascending angles. On false, position keeps its old value.
bool t_true_shape_part::find_opposite_position(int32_t rotation, int32_t count, int32_t& position,
                                               double tolerance) const
{
    if (rotation < 0 || static_cast<size_t>(rotation) >= absolute_rotation_index.size())
        return false;
    const double target = absolute_rotation_index[static_cast<size_t>(rotation)];
    const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(index_grid.size()));
    for (int32_t i = 0; i < n; ++i)
    {
        double a;
        if (!position_angle(*this, i, a))
            return false;
        if (a + 180 > target + tolerance)
            return false;
        if (!index_grid[static_cast<size_t>(i)].mirrored && equal_eps(a + 180, target, tolerance))
        {
            position = i;
            return true;
        }
    }
    return false;
}

bool t_true_shape_part::extent_fits(double L, double W, int32_t rotation, bool offsetted) const
{
    const t_bounding_box* box = nullptr;
    if (type == 1)
    {
        if (offsetted && offsetted_circle)
            box = &offsetted_circle->bounding_box;
        else if (!offsetted && normalized_circle)
            box = &normalized_circle->bounding_box;
    }
    else if (rotation >= 0)
    {
        const size_t r = static_cast<size_t>(rotation);
        if (offsetted && r < offsetted_polygons.size())
            box = &offsetted_polygons[r].bounding_box;
        else if (!offsetted && r < normalized_polygons.size())
            box = &normalized_polygons[r].bounding_box;
    }
    // No box means a shape that was not prepared or a rotation out of range, and counts as not
    // fitting. An extent exactly equal to the space fits, and no tolerance is added. For a circle
    // the rotation plays no part.
    return box != nullptr && L >= box->L && W >= box->W;
}
