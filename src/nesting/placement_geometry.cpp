/*
 * Carries a position on the grid over to real placed geometry. record_placement stores indexes and
 * working frame coordinates and grows the layout's box. to_sheet_result later copies each part's
 * oriented shape, turns and mirrors it, and shifts it into the stock item's frame. It checks the
 * records first and writes to results and sheet at the very end, so that a refusal leaves both as
 * they were.
 */
#include "nesting/placement_geometry.h"

#include "model/true_shape_technical_parameters.h"

namespace
{

// A circle has one grown shape whatever the rotation, a polygon has one for each rotation. On
// null, record_placement leaves the layout's box as it was.
const t_bounding_box* grown_extent(const t_true_shape_part& part, int32_t rotation_index)
{
    if (part.type == 1)
        return part.offsetted_circle ? &part.offsetted_circle->bounding_box : nullptr;
    if (rotation_index < 0 || static_cast<size_t>(rotation_index) >= part.offsetted_polygons.size())
        return nullptr;
    return &part.offsetted_polygons[static_cast<size_t>(rotation_index)].bounding_box;
}

// Tests what the conversion loop in to_sheet_result will index or dereference, so that loop has no
// checks of its own. The rotation index matters for circles too, because their angle is also read
// from absolute_rotation_index and their holes turn by it.
bool placeable(const t_true_shape_placement& p, const t_true_shape_part_list& parts)
{
    if (p.part_index < 0 || p.part_index >= static_cast<int32_t>(parts.parts.size()))
        return false;
    const t_true_shape_part& part = parts.at(p.part_index);
    if (p.rotation_index < 0 ||
        static_cast<size_t>(p.rotation_index) >= part.absolute_rotation_index.size() ||
        part.oriented_holes.size() < static_cast<size_t>(part.num_holes))
        return false;
    if (part.type == 1)
        return part.initial_circle && part.oriented_circle && part.offsetted_circle;
    return part.oriented_polygon && static_cast<size_t>(p.rotation_index) < part.offsetted_polygons.size();
}

// Turns, then mirrors the way the part grids mirror: upside down when the
// frame swapped the axes, else left to right.
template <typename Shape>
void turn_and_mirror(Shape& shape, const t_point& centre, double angle, bool mirrored, bool frame_turned)
{
    // The order matters: mirroring first and then turning by 30 degrees would equal turning by -30
    // degrees and then mirroring.
    shape.rotate(centre, angle);
    if (!mirrored)
        return;
    if (frame_turned)
        shape.mirror_y();
    else
        shape.mirror_x();
}

} // namespace

void record_placement(const t_true_shape_part& part, int32_t rotation_index, bool mirrored,
                      t_true_shape_placement& placement, int32_t column,
                      const t_true_shape_technical_parameters& parameters, double y, double scale,
                      t_bounding_box& bounding_box)
{
    placement.part_index = part.index;
    placement.mirrored = mirrored ? 1 : 0;
    placement.rotation_index = rotation_index;
    placement.UserDefinedData = part.UserDefinedData;
    placement.kind = part.type;
    // Columns count scaled units, so column 250 at scale 10 gives x = 25. The y argument is
    // already in real units.
    placement.x = column / scale;
    placement.y = y;
    // The grown shapes already lie in the working frame, where the starting
    // direction has exchanged the axes: their length runs along x.
    if (const t_bounding_box* extent = grown_extent(part, rotation_index))
        bounding_box.include_placed(*extent, parameters.starting_corner, 0, placement.x, placement.y,
                                    parameters.precision);
}

bool to_sheet_result(const std::vector<t_true_shape_placement>& recorded, int32_t placed_count,
                     double quality, t_true_shape_results& results, const t_true_shape_part_list& parts,
                     const t_true_shape_stock_list& stock, t_true_shape_sheet_result& sheet, int32_t k,
                     const t_true_shape_technical_parameters& parameters, bool frame_mirrored,
                     bool frame_turned)
{
    if (placed_count < 0 || static_cast<size_t>(placed_count) > recorded.size() || k < 0 ||
        k >= static_cast<int32_t>(stock.items.size()))
        return false;
    // This pass covers the records to be converted before anything is written, since a bad last
    // record must not leave part_stock half updated. A count of zero passes and gives an empty
    // sheet.
    for (int32_t i = 0; i < placed_count; ++i)
        if (!placeable(recorded[static_cast<size_t>(i)], parts) ||
            static_cast<size_t>(recorded[static_cast<size_t>(i)].part_index) >= results.part_stock.size())
            return false;

    const t_true_shape_stock& item = stock.at(k);
    t_point corner;
    if (item.type == 0 && item.oriented_polygon)
        corner.set(item.oriented_polygon->bounding_box.min_x, item.oriented_polygon->bounding_box.min_y);
    else if (item.type != 0 && item.oriented_circle)
        // The grid was built on the circle less its trim margin, whose box
        // starts the margin further in.
        corner.set(item.oriented_circle->bounding_box.min_x + item.TrimMargin,
                   item.oriented_circle->bounding_box.min_y + item.TrimMargin);
    // With a non-zero cutter type the whole layout moves by one full cutter diameter towards
    // smaller x and y.
    const double cutter_shift = parameters.cutter_type != 0 ? parameters.cutter_diameter : 0;

    std::vector<t_true_shape_placement> placed(static_cast<size_t>(placed_count));
    for (int32_t i = 0; i < placed_count; ++i)
    {
        t_true_shape_placement& p = placed[static_cast<size_t>(i)];
        p = recorded[static_cast<size_t>(i)];
        // The indexes, the mirror flag and the recorded x and y are still read from p below, so
        // this call has to leave them in place.
        p.destroy();
        const t_true_shape_part& part = parts.at(p.part_index);
        const double angle = part.absolute_rotation_index[static_cast<size_t>(p.rotation_index)];
        // A mirrored frame turns the other way, as preprocessing did.
        const double theta = frame_mirrored ? -angle : angle;
        const bool mirrored = p.mirrored != 0;
        p.offset_x = corner.x + p.x - cutter_shift;
        p.offset_y = corner.y + p.y - cutter_shift;
        p.UserDefinedData = part.UserDefinedData;
        t_point centre;
        const t_bounding_box* box = nullptr;
        double inflated_min_x = 0;
        double inflated_min_y = 0;
        if (part.type == 1)
        {
            centre = part.initial_circle->center;
            p.circle = static_cast<const t_circle&>(*part.oriented_circle);
            // The mirror moves the circle's centre; its holes are mirrored
            // with it, so the circle must be too.
            turn_and_mirror(*p.circle, centre, theta, mirrored, frame_turned);
            p.circle->update_bounding_box();
            box = &p.circle->bounding_box;
            inflated_min_x = part.offsetted_circle->inflated_min_x;
            inflated_min_y = part.offsetted_circle->inflated_min_y;
        }
        else
        {
            // The holes further down reuse this centre, so it must be the point the outline itself
            // is turned about.
            centre = part.rot_center;
            p.polygon = *part.oriented_polygon;
            turn_and_mirror(*p.polygon, centre, theta, mirrored, frame_turned);
            // The turn changes the extent, and the minimum of the new box decides the offset
            // below.
            p.polygon->update_bounding_box();
            box = &p.polygon->bounding_box;
            const t_inflated_polygon& grown = part.offsetted_polygons[static_cast<size_t>(p.rotation_index)];
            inflated_min_x = grown.inflated_min_x;
            inflated_min_y = grown.inflated_min_y;
        }
        // Afterwards the outline's box starts at corner + x - cutter shift - inflated minimum.
        // With corner 5, x 25, shift 2, box minimum -10 and inflated minimum -3, the offset is 28
        // + 13 = 41, which puts the box at 31.
        p.offset_x -= box->min_x + inflated_min_x;
        p.offset_y -= box->min_y + inflated_min_y;
        // box points into this same shape, so the shape may be moved only once both offsets are
        // final.
        if (p.circle)
            p.circle->translate(p.offset_x, p.offset_y);
        if (p.polygon)
            p.polygon->translate(p.offset_x, p.offset_y);
        p.num_holes = part.num_holes;
        for (int32_t h = 0; h < part.num_holes; ++h)
        {
            const t_hole& source = part.oriented_holes[static_cast<size_t>(h)];
            // Each hole is a copy taken through the centre, angle, mirroring and offset of the
            // outline, which keeps it in place relative to the outline. The part's own holes stay
            // unchanged for further placements.
            t_hole hole;
            hole.UserDefinedData = source.UserDefinedData;
            hole.shape = source.shape;
            turn_and_mirror(hole, centre, theta, mirrored, frame_turned);
            hole.shape.update_bounding_box();
            hole.shape.translate(p.offset_x, p.offset_y);
            p.holes.push_back(std::move(hole));
        }
    }
    // The first pass has already checked these indexes against the size of part_stock.
    for (const t_true_shape_placement& p : placed)
        results.part_stock[static_cast<size_t>(p.part_index)] = k;
    sheet.placements = std::move(placed);
    sheet.placed_count = placed_count;
    sheet.covered_area = quality;
    return true;
}
