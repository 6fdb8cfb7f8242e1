/*
 * Compares, moves and measures the parts placed on a nested sheet and the sheet itself, and stores
 * both in XML. The sheet hands each part to the part's own methods, and both share the helpers for
 * shapes and holes, so a change to a writer needs the matching change in its reader. Reading goes
 * on past a shape that fails and carries the failure into the result, so a false return can leave
 * a partly filled record. Nesting counts rest on the stored bounding boxes of parts and holes,
 * which must be current by then.
 */
#include "model/result_true_shape_sheet.h"

#include "core/real_helpers.h"
#include "core/xml_lengths.h"
#include "core/xml_values.h"
#include "model/xml_fields.h"

namespace
{
// Areas are caches the shape reader leaves alone; equality and the totals use them.
bool read_shape_measured(pugi::xml_node node, t_shape& shape)
{
    // The result is held back so that the areas are computed whatever it is; each pointer is
    // tested because a shape need not have both forms.
    const bool ok = shape.read_xml(node);
    if (shape.polygon)
        shape.polygon->compute_area();
    if (shape.circle)
        shape.circle->compute_area();
    return ok;
}

// Holes are compared position by position, so the same holes in another order differ. The size
// test also keeps b[i] in range.
bool holes_equal(const std::vector<t_hole>& a, const std::vector<t_hole>& b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].equals(b[i], tolerance))
            return false;
    return true;
}

void write_holes(pugi::xml_node element, const std::vector<t_hole>& holes)
{
    pugi::xml_node list = element.append_child("holes");
    // Written even for an empty list, since read_holes takes no holes where "count" is missing.
    write_xml_int(list, "count", static_cast<int32_t>(holes.size()));
    for (const t_hole& hole : holes)
        hole.shape.write_xml(list.append_child("hole"));
}

// The holes announced by "count", as far as "hole" children are present: a
// count never makes more holes than the file holds. Without "count", none.
bool read_holes(pugi::xml_node element, std::vector<t_hole>& holes)
{
    holes.clear();
    const pugi::xml_node list = element.child("holes");
    if (!list.child("count"))
        return true;
    // With 3 announced and two "hole" children, two holes are read; with 1 announced and two
    // children, one. A negative count gives none, as 0 < announced fails at once.
    const int32_t announced = read_xml_int(list, "count", 0);
    bool ok = true;
    for (pugi::xml_node node = list.child("hole"); node && static_cast<int32_t>(holes.size()) < announced;
         node = node.next_sibling("hole"))
    {
        holes.emplace_back();
        // The read stands left of && so that it still runs after an earlier hole has failed.
        ok = read_shape_measured(node, holes.back().shape) && ok;
    }
    return ok;
}

// A missing element counts as success and leaves the shape as it was, so a reused record keeps its
// former outline.
bool read_shape(pugi::xml_node element, const char* name, t_shape& shape)
{
    const pugi::xml_node node = element.child(name);
    return !node || read_shape_measured(node, shape);
}
} // namespace

// Drops the geometry alone: texts, angles, offsets and the demand index stay, whereas destroy
// resets the whole record.
void t_placed_shape::clear()
{
    main_shape.release();
    second_shape.release();
    holes.clear();
}

t_placed_shape& t_placed_shape::assign(const t_placed_shape& other)
{
    if (&other != this)
        *this = other;
    return *this;
}

// The offsets, demand_index, inside_other_part and second_shape take no part. The one tolerance
// serves the coordinates and the angles alike.
bool t_placed_shape::equals(const t_placed_shape& other, double tolerance) const
{
    return main_shape.equals(other.main_shape, tolerance) && holes.size() == other.holes.size() &&
           customer.equals(other.customer) && label.equals(other.label) && color == other.color &&
           equal_eps(rotated_angle, other.rotated_angle, tolerance) &&
           equal_eps(rotation_step, other.rotation_step, tolerance) && mirrored == other.mirrored &&
           holes_equal(holes, other.holes, tolerance);
}

// Outline and holes must shift together or the holes leave their part. The stored offset_x and
// offset_y are not updated here.
void t_placed_shape::translate(double dx, double dy)
{
    main_shape.translate(dx, dy);
    for (t_hole& hole : holes)
        hole.shape.translate(dx, dy);
}

// The holes turn about the same centre as the outline, which keeps their place within it;
// rotated_angle is left to the caller.
void t_placed_shape::rotate(const t_point& centre, double angle)
{
    main_shape.rotate(centre, angle);
    for (t_hole& hole : holes)
        hole.shape.rotate(centre, angle);
}

void t_placed_shape::set_from_contours(std::vector<t_shape>& contours)
{
    if (contours.empty())
        return;
    std::size_t largest = 0;
    double largest_area = 0.0;
    for (std::size_t i = 0; i < contours.size(); ++i)
    {
        contours[i].update_bounding_box();
        // The box area stands in for the true area: boxes of 20 x 20, 100 x 50 and 50 x 100 give
        // 400, 5000 and 5000, so the second contour becomes the outline and the first and third
        // its holes. The i == 0 case takes the first contour even when its box has no area.
        const double area = contours[i].bounding_box.L * contours[i].bounding_box.W;
        if (i == 0 || area > largest_area)
        {
            largest = i;
            largest_area = area;
        }
    }
    main_shape.assign(contours[largest]);
    // A single contour replaces the outline only; holes the part already has stay.
    if (contours.size() < 2)
        return;
    holes.clear();
    for (std::size_t i = 0; i < contours.size(); ++i)
        if (i != largest)
        {
            holes.emplace_back();
            holes.back().shape.assign(contours[i]);
        }
}

bool t_placed_shape::write_xml(pugi::xml_node element) const
{
    main_shape.write_xml(element.append_child("main_shape"));
    write_xml_real(element, "offset_x", offset_x);
    write_xml_real(element, "offset_y", offset_y);
    write_xml_real(element, "rotated_angle", rotated_angle);
    write_xml_signed_byte(element, "mirrored", mirrored);
    write_xml_text(element, "label", label.c_str());
    write_xml_text(element, "customer", customer.c_str());
    write_xml_int(element, "index", demand_index);
    write_xml_int(element, "color", color);
    write_holes(element, holes);
    return true;
}

bool t_placed_shape::read_xml(pugi::xml_node element)
{
    bool ok = read_shape(element, "main_shape", main_shape);
    offset_x = read_xml_real(element, "offset_x", 0.0);
    offset_y = read_xml_real(element, "offset_y", 0.0);
    rotated_angle = read_xml_real(element, "rotated_angle", 0.0);
    rotation_step = read_xml_real(element, "rotation_step", 0.0);
    mirrored = read_xml_digit(element, "mirrored", 0, 0);
    color = read_xml_int(element, "color", 0xffffff);
    // The current text is passed as the fallback, so a missing element keeps it, while the numbers
    // fall back to fixed values.
    label = read_xml_text(element, "label", label);
    customer = read_xml_text(element, "customer", customer);
    demand_index = read_xml_int(element, "index", -1);
    ok = read_holes(element, holes) && ok;
    inside_other_part = read_xml_int(element, "inside_other_part", 0);
    return ok;
}

// Material, label, quantity, trim and the stock index survive; destroy resets them as well.
void t_result_true_shape_sheet::clear()
{
    pieces.clear();
    holes.clear();
    main_shape.release();
    area_covered = 0.0;
}

// Quantity, area_covered and stock_index are not compared. The piece counts must be found equal
// before the loop below indexes both lists.
bool t_result_true_shape_sheet::equals(const t_result_true_shape_sheet& other, double tolerance) const
{
    if (!main_shape.equals(other.main_shape, tolerance) || holes.size() != other.holes.size() ||
        pieces.size() != other.pieces.size() || !material.equals(other.material) ||
        !label.equals(other.label) || !equal_eps(trim, other.trim, tolerance) ||
        !equal_eps(solution_cost, other.solution_cost, tolerance) || priority != other.priority ||
        !holes_equal(holes, other.holes, tolerance))
        return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!pieces[i].equals(other.pieces[i], tolerance))
            return false;
    return true;
}

void t_result_true_shape_sheet::allocate_pieces(int piece_count)
{
    // A negative count is taken as 0, because cast to std::size_t it would become an enormous
    // size. Earlier pieces are discarded.
    pieces.assign(static_cast<std::size_t>(piece_count > 0 ? piece_count : 0), t_placed_shape());
    quantity = 1;
}

// Compares each part with the holes of all the others, by bounding boxes alone. If C lies in a
// hole of B, and B in a hole of A, C's box normally fits both holes: A gets 0, B 1 and C 2.
void t_result_true_shape_sheet::count_parts_inside_holes(double margin)
{
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        int32_t inside = 0;
        for (std::size_t j = 0; j < pieces.size(); ++j)
        {
            if (j == i)
                continue;
            for (const t_hole& hole : pieces[j].holes)
                if (pieces[i].main_shape.bounding_box.fits_in(hole.shape.bounding_box, margin))
                {
                    ++inside;
                    // One fitting hole is enough: the count is of parts, not holes, so a second
                    // fitting hole of the same part must not add to it.
                    break;
                }
        }
        pieces[i].inside_other_part = inside;
    }
}

bool t_result_true_shape_sheet::write_xml(pugi::xml_node element) const
{
    main_shape.write_xml(element.append_child("main_shape"));
    write_holes(element, holes);
    write_xml_real(element, "trim", trim);
    // The reader does not use this number; it takes as many parts as there are "piece" children.
    write_xml_int(element, "num_pieces", num_pieces());
    pugi::xml_node list = element.append_child("pieces");
    for (const t_placed_shape& piece : pieces)
        piece.write_xml(list.append_child("piece"));
    write_xml_real(element, "area_covered", area_covered);
    write_xml_int(element, "quantity", quantity);
    write_xml_text(element, "material", material.c_str());
    write_xml_text(element, "label", label.c_str());
    write_xml_int(element, "priority", priority);
    write_xml_real(element, "solution_cost", solution_cost);
    write_xml_int(element, "index", stock_index);
    return true;
}

bool t_result_true_shape_sheet::read_xml(pugi::xml_node element)
{
    bool ok = read_shape(element, "main_shape", main_shape);
    trim = read_xml_real(element, "trim", 0.0);
    // Emptied first, so that reading into a used record does not add to its old parts.
    pieces.clear();
    for (const pugi::xml_node node : element.child("pieces").children("piece"))
    {
        pieces.emplace_back();
        ok = pieces.back().read_xml(node) && ok;
    }
    label = read_xml_text(element, "label", label);
    material = read_xml_text(element, "material", material);
    solution_cost = read_xml_real(element, "solution_cost", 0.0);
    quantity = read_xml_count(element, "quantity", 0, 1);
    priority = read_xml_int(element, "priority", 0);
    area_covered = read_xml_real(element, "area_covered", 0.0);
    stock_index = read_xml_int(element, "index", -1);
    ok = read_holes(element, holes) && ok;
    return ok;
}
