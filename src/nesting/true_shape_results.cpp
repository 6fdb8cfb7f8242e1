/*
 * Moves, stores and repeats the outcome of a nesting run: placements on sheets, and sheets in a
 * result that also notes which stock each part went to and which sheet each stock became. Reading
 * from XML works from the inside out, each level building a local object and taking it over only
 * when all of it was read, while the failure text gains its sheet and piece number on the way up.
 * repeat_on_identical_stock copies a finished sheet onto the following stock and has to keep the
 * part marks, stock marks and totals in step.
 */
#include "nesting/true_shape_results.h"

#include "model/true_shape_technical_parameters.h"
#include "nesting/shape_preparation.h"
#include "nesting/true_shape_part.h"

#include "core/geometry_xml.h"

#include <algorithm>

// Drops the geometry only; the kind, offsets and part index keep their values.
void t_true_shape_placement::destroy()
{
    polygon.reset();
    circle.reset();
    holes.clear();
    num_holes = 0;
}

// Shape, holes and offset must change together, or the piece would no longer fit its position. The
// offset is reflected about zero, so 120 becomes -120; the mirrored flag is left as it is.
void t_true_shape_placement::mirror_left_right()
{
    if (kind == 0 && polygon)
        polygon->mirror_x();
    else if (kind == 1 && circle)
        circle->mirror_x();
    for (t_hole& h : holes)
        h.mirror_x();
    offset_x = -offset_x;
}

void t_true_shape_placement::mirror_upside_down()
{
    if (kind == 0 && polygon)
        polygon->mirror_y();
    else if (kind == 1 && circle)
        circle->mirror_y();
    for (t_hole& h : holes)
        h.mirror_y();
    offset_y = -offset_y;
}

// The offset is turned as if it were a point, about the same centre as the shape: a half turn
// about (0, 0) takes (10, 4) to (-10, -4).
void t_true_shape_placement::rotate_about(const t_point& point, double angle)
{
    if (kind == 0 && polygon)
        polygon->rotate(point, angle);
    else if (kind == 1 && circle)
        circle->rotate_about(point, angle);
    for (t_hole& h : holes)
        h.rotate(point, angle);
    t_point offset(offset_x, offset_y);
    rotate_point(offset, point, angle);
    offset_x = offset.x;
    offset_y = offset.y;
}

// The part index and the caller's value are not written. The count is num_holes, which has to
// agree with the holes vector, because read_xml refuses a piece whose count differs from the holes
// it finds.
void t_true_shape_placement::write_xml(pugi::xml_node piece) const
{
    pugi::xml_node main_shape = piece.append_child("main_shape");
    if (kind == 0 && polygon)
        polygon->write_xml(main_shape.append_child("polygon"));
    else if (kind == 1 && circle)
        circle->write_xml(main_shape.append_child("circle"));
    append_real_child(piece, "offset_x", offset_x);
    append_real_child(piece, "offset_y", offset_y);
    append_int_child(piece, "rotation_index", rotation_index);
    append_int_child(piece, "mirrored", mirrored);
    pugi::xml_node holes_node = piece.append_child("holes");
    append_int_child(holes_node, "count", num_holes);
    for (int32_t k = 0; k < num_holes && static_cast<size_t>(k) < holes.size(); ++k)
        holes[static_cast<size_t>(k)].shape.write_xml(holes_node.append_child("hole"));
}

// On failure the placement stays untouched. On success it is replaced as a whole, so fields the
// piece does not carry, such as part_index, return to their defaults.
bool t_true_shape_placement::read_xml(pugi::xml_node piece, std::string& failure)
{
    t_true_shape_placement read;
    const int kind = read_outline(piece.child("main_shape"), read.polygon, read.circle, failure);
    if (kind < 0)
        return false;
    read.kind = static_cast<uint8_t>(kind);
    long rotation = 0;
    long mirror = 0;
    long count = 0;
    const pugi::xml_node holes_node = piece.child("holes");
    // Values are checked as long, before the casts below narrow them. The hole count needs no
    // range here, since it must later equal the number of holes read.
    if (!read_real_child(piece, "offset_x", read.offset_x) ||
        !read_real_child(piece, "offset_y", read.offset_y) ||
        !read_int_child(piece, "rotation_index", rotation) || rotation < 0 || rotation > INT32_MAX ||
        !read_int_child(piece, "mirrored", mirror) || mirror < 0 || mirror > 1 ||
        !read_int_child(holes_node, "count", count))
    {
        failure = "an offset, the rotation, the mirror flag or the hole count is missing or out of range";
        return false;
    }
    if (!read_holes(holes_node, read.holes, failure))
        return false;
    if (count != static_cast<long>(read.holes.size()))
    {
        failure = "its hole count " + std::to_string(count) + " differs from its " +
                  std::to_string(read.holes.size()) + " holes";
        return false;
    }
    read.num_holes = static_cast<int32_t>(count);
    read.rotation_index = static_cast<int32_t>(rotation);
    read.mirrored = static_cast<uint8_t>(mirror);
    *this = std::move(read);
    return true;
}

// placed_count has to be set before the call. Earlier placements are discarded, and a negative
// count gives none.
void t_true_shape_sheet_result::allocate_placements()
{
    placements.assign(static_cast<size_t>(std::max<int32_t>(placed_count, 0)), t_true_shape_placement());
    covered_area = 0;
}

void t_true_shape_sheet_result::write_xml(pugi::xml_node sheet) const
{
    pugi::xml_node pieces = sheet.append_child("pieces");
    for (int32_t i = 0; i < placed_count && static_cast<size_t>(i) < placements.size(); ++i)
        placements[static_cast<size_t>(i)].write_xml(pieces.append_child("piece"));
}

// placed_count comes from the pieces found, not from a stored number, so a sheet without pieces
// reads as an empty one.
bool t_true_shape_sheet_result::read_xml(pugi::xml_node sheet, std::string& failure)
{
    t_true_shape_sheet_result read;
    for (const pugi::xml_node piece : sheet.child("pieces").children("piece"))
    {
        t_true_shape_placement p;
        std::string reason;
        if (!p.read_xml(piece, reason))
        {
            failure = "piece " + std::to_string(read.placements.size() + 1) + ": " + reason;
            return false;
        }
        read.placements.push_back(std::move(p));
    }
    read.placed_count = static_cast<int32_t>(read.placements.size());
    *this = std::move(read);
    return true;
}

// part_count and stock_count must be set first. Stock indices run from 0 to stock_count - 1, so
// stock_count itself can mark a part that is on no stock: with 3 stock entries the mark is 3.
void t_true_shape_results::reset_for_run()
{
    sheets.clear();
    part_stock.assign(static_cast<size_t>(std::max<int32_t>(part_count, 0)), stock_count);
    stock_sheet.assign(static_cast<size_t>(std::max<int32_t>(stock_count, 0)), stock_count);
    covered_area = 0;
}

// Takes over everything except the optimisation time, which stays that of this object.
void t_true_shape_results::assign(const t_true_shape_results& other)
{
    if (this == &other)
        return;
    const double keep_time = optimization_time;
    *this = other;
    optimization_time = keep_time;
}

void t_true_shape_results::write_xml(pugi::xml_node element) const
{
    for (const t_true_shape_sheet_result& sheet : sheets)
        sheet.write_xml(element.append_child("sheet_true_shape"));
}

// Replaces only the sheets and the placed count, and neither on failure. A failure text grows to,
// for example, "Result sheet 2, piece 3: its hole count 4 differs from its 3 holes."
bool t_true_shape_results::read_xml(pugi::xml_node element, std::string& failure)
{
    std::vector<t_true_shape_sheet_result> read;
    int32_t placed = 0;
    for (const pugi::xml_node node : element.children("sheet_true_shape"))
    {
        t_true_shape_sheet_result sheet;
        std::string reason;
        if (!sheet.read_xml(node, reason))
        {
            failure = "Result sheet " + std::to_string(read.size() + 1) + ", " + reason + ".";
            return false;
        }
        placed += sheet.placed_count;
        read.push_back(std::move(sheet));
    }
    sheets = std::move(read);
    placed_count = placed;
    return true;
}

// Returns how many positions of the run are used, the finished sheet included. If a sheet holds
// two equal pieces, five such parts exist and the run is 3 long, the first copy takes parts 2 and
// 3, the second finds only part 4, gives it back, and the result is 2. not_placed must be the mark
// that part_stock uses.
int32_t repeat_on_identical_stock(const t_true_shape_sheet_result& sheet, const t_true_shape_part_list& parts,
                                  int32_t not_placed, t_true_shape_results& results, int32_t run_length,
                                  int32_t first_position, const t_true_shape_technical_parameters& parameters,
                                  const std::vector<int32_t>& stock_order)
{
    // The finished sheet usually lives in results.sheets, which grows below.
    const t_true_shape_sheet_result finished = sheet;
    if (finished.placed_count <= 0 || finished.placements.empty())
        return 1;
    for (int32_t k = 1; k < run_length; ++k)
    {
        const size_t position = static_cast<size_t>(first_position) + static_cast<size_t>(k);
        if (first_position < 0 || position >= stock_order.size())
            return k;
        // Positions count along stock_order, while the result arrays are indexed by the stock
        // number found there.
        const int32_t t = stock_order[position];
        if (t < 0 || static_cast<size_t>(t) >= results.stock_sheet.size())
            return k;
        t_true_shape_sheet_result copy = finished;
        for (t_true_shape_placement& placement : copy.placements)
        {
            const int32_t placed_part = placement.part_index;
            int32_t found = -1;
            // Takes the first unplaced part of the same shape. An invalid part index in the
            // placement matches nothing and so ends the repetition.
            for (int32_t q = 0;
                 q < parts.count && found < 0 && static_cast<size_t>(q) < results.part_stock.size(); ++q)
                if (results.part_stock[static_cast<size_t>(q)] == not_placed && placed_part >= 0 &&
                    placed_part < parts.count &&
                    t_true_shape_part::same_shape(parts.at(placed_part), parts.at(q),
                                                  parameters.rotation_center, parameters.precision))
                    found = q;
            if (found < 0)
            {
                // Frees the parts this unfinished copy has already claimed. This relies on t
                // having marked no part before the copy began. Sheets and totals need no undoing,
                // as they change only after every placement has found its part.
                std::replace(results.part_stock.begin(), results.part_stock.end(), t, not_placed);
                return k;
            }
            const t_true_shape_part& part = parts.at(found);
            placement.part_index = found;
            // The geometry stays that of the finished sheet, but the caller's values must be those
            // of the part now placed, as same_shape does not compare the parts' own.
            placement.UserDefinedData = part.UserDefinedData;
            for (size_t h = 0; h < placement.holes.size() && h < part.initial_holes.size(); ++h)
                placement.holes[h].UserDefinedData = part.initial_holes[h].UserDefinedData;
            // Marked at once, so that the next placement of this copy cannot claim the same part.
            results.part_stock[static_cast<size_t>(found)] = t;
        }
        copy.stock_index = t;
        // The size before push_back is the index the copy will get, so this line has to come
        // first.
        results.stock_sheet[static_cast<size_t>(t)] = static_cast<int32_t>(results.sheets.size());
        results.placed_count += copy.placed_count;
        results.covered_area += copy.covered_area;
        results.sheets.push_back(std::move(copy));
    }
    return run_length;
}
