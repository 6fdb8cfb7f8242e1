// The parts and stock as rows of the nesting component's input file: one row
// per run of identical parts with its quantity, one row per sheet.

#include "nesting/shape_preparation.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include "model/unit_bound.h"

#include "core/geometry_xml.h"
#include "core/real_helpers.h"
#include "core/xml_values.h"

#include <climits>
#include <functional>
#include <string>

namespace
{

// A file holds at most as many parts, and as many sheets, as a project
// file does (max_file_units): each is a record of its own here, with its
// outline, so a quantity of a million in a file of a few hundred bytes
// once took gigabytes.
bool read_quantity(pugi::xml_node row, int32_t& quantity, std::string& failure)
{
    long count = 0;
    // The range is tested on the long before the cast, so 0, a negative number or one above
    // max_file_units fails here and `quantity` keeps its old value.
    if (!read_int_child(row, "quantity", count) || count < 1 || count > max_file_units)
    {
        // A reason is a clause without subject or full stop: read_rows puts "Stock row 3: " before
        // it and "." after it.
        failure = "its quantity is missing or not between 1 and " + std::to_string(max_file_units);
        return false;
    }
    quantity = static_cast<int32_t>(count);
    return true;
}

// Every "row" child read into a record repeated by its quantity; `what`
// names a row in the reason of a failure. `bytes` says what the copies of a
// record with its quantity take of the nester's memory, summed over the rows
// against max_true_shape_outline_bytes before any copy is made.
template <typename Record>
bool read_rows(pugi::xml_node element, double precision, const char* what, std::vector<Record>& read,
               std::string& failure, const std::function<int64_t(const Record&, int32_t)>& bytes)
{
    int row_number = 0;
    int64_t units = 0;
    int64_t outline_bytes = 0;
    for (const pugi::xml_node row : element.children("row"))
    {
        // Raised before any use, so the first row is reported as row 1.
        ++row_number;
        // Counted before the row is read, so that no row past the bound is.
        if (!add_file_units(units, read_xml_int(row, "quantity", 1)))
        {
            failure = std::string(what) + " row " + std::to_string(row_number) +
                      ": the rows up to it hold more than " + std::to_string(max_file_units) + " items.";
            return false;
        }
        // A new record for each row, so nothing read from one row can carry over into the next.
        Record record;
        int32_t quantity = 0;
        std::string reason;
        if (!record.read_xml_row(row, precision, quantity, reason))
        {
            failure = std::string(what) + " row " + std::to_string(row_number) + ": " + reason + ".";
            return false;
        }
        outline_bytes += bytes(record, quantity);
        // Tested before the insert below, so a row that crosses the bound is never multiplied. A
        // sum equal to the bound still passes. Earlier rows are already in `read`, a local of both
        // callers that they drop on failure.
        if (outline_bytes > max_true_shape_outline_bytes)
        {
            // The shift by 20 divides by 1 048 576, turning bytes into whole megabytes, rounded
            // down.
            failure = std::string(what) + " row " + std::to_string(row_number) +
                      ": the outlines of the rows up to it would take more than " +
                      std::to_string(max_true_shape_outline_bytes >> 20) + " MB of the nester's memory.";
            return false;
        }
        // The copies go to the end, so file order is kept: quantities 2, 1 and 4 give records 0-1,
        // 2 and 3-6. All copies of a row carry the same index until the list reader numbers them.
        read.insert(read.end(), static_cast<size_t>(quantity), record);
    }
    return true;
}

// Writes the outline in the nesting that both read_xml_row methods look up: "shape" with
// "main_shape" and, beside it, "holes". The polygon wins if both pointers are set; with neither,
// "main_shape" stays empty.
void write_shape(pugi::xml_node row, const t_polygon* polygon, const t_circle* circle,
                 const std::vector<t_hole>& holes, int32_t num_holes)
{
    pugi::xml_node main_shape = row.append_child("shape").append_child("main_shape");
    if (polygon != nullptr)
        polygon->write_xml(main_shape.append_child("polygon"));
    else if (circle != nullptr)
        circle->write_xml(main_shape.append_child("circle"));
    if (num_holes <= 0)
        return;
    // parent() is the "shape" node, so "holes" becomes a sibling of "main_shape" and not its
    // child.
    pugi::xml_node holes_node = main_shape.parent().append_child("holes");
    // The smaller of num_holes and the vector's size ends the loop: num_holes 3 with two stored
    // holes writes two.
    for (int32_t k = 0; k < num_holes && static_cast<size_t>(k) < holes.size(); ++k)
        holes[static_cast<size_t>(k)].shape.write_xml(holes_node.append_child("hole"));
}

// The allowed angles as the part setters derive them from a step.
void angles_from_step(t_true_shape_part& part, double precision)
{
    part.allowed_angles.clear();
    // A step no larger than the precision counts as no turning, which leaves the single angle 0.
    if (part.rotation_step > precision)
    {
        const t_rotation_steps steps = rotation_steps_of(part.rotation_step, precision);
        // The end is inclusive, so the list has one entry more than num_rotations: with count 4 it
        // holds 0, 1, 2, 3 and 4 strides while num_rotations is 4.
        for (int32_t k = 0; k <= steps.count; ++k)
            part.allowed_angles.push_back(k * steps.stride);
        part.num_rotations = steps.count;
    }
    else
    {
        part.allowed_angles.push_back(0);
        part.num_rotations = 1;
    }
    // A circle without holes looks the same at every angle, so one rotation is enough.
    // allowed_angles keeps the entries made above.
    if (part.type == 1 && part.num_holes == 0)
        part.num_rotations = 1;
}

} // namespace

void t_true_shape_part::write_xml_row(pugi::xml_node row, int32_t quantity) const
{
    write_shape(row, initial_polygon ? &*initial_polygon : nullptr,
                initial_circle ? &*initial_circle : nullptr, initial_holes, num_holes);
    append_int_child(row, "quantity", quantity);
    append_int_child(row, "allow_mirror", allow_mirror);
    append_real_child(row, "rotation_step", rotation_step);
    pugi::xml_node centre = row.append_child("rotation_center");
    append_real_child(centre, "x", rot_center.x);
    append_real_child(centre, "y", rot_center.y);
    // Colour and use_it are constants here, and read_xml_row takes neither back.
    append_int_child(row, "color", 16777215);
    append_int_child(row, "use_it", 1);
}

// Builds the part in a local and moves it over this one as the last step, so a refused row leaves
// the part unchanged. `quantity` may already be set when a later field fails.
bool t_true_shape_part::read_xml_row(pugi::xml_node row, double precision, int32_t& quantity,
                                     std::string& failure)
{
    t_true_shape_part part;
    // A negative kind means the outline did not read; otherwise it becomes the part's type, 0 for
    // a polygon and 1 for a circle.
    const int kind = read_outline(row.child("shape").child("main_shape"), part.initial_polygon.edit(),
                                  part.initial_circle, failure);
    if (kind < 0 || !read_holes(row.child("shape").child("holes"), part.initial_holes.edit(), failure))
        return false;
    part.type = static_cast<uint8_t>(kind);
    part.num_holes = static_cast<int32_t>(part.initial_holes.size());
    long mirror = 0;
    if (!read_quantity(row, quantity, failure))
        return false;
    // The four values share one reason, so the message does not tell which of them failed. A
    // mirror flag other than 0 or 1 is refused as well.
    if (!read_int_child(row, "allow_mirror", mirror) || mirror < 0 || mirror > 1 ||
        !read_real_child(row, "rotation_step", part.rotation_step) ||
        !read_real_child(row.child("rotation_center"), "x", part.rot_center.x) ||
        !read_real_child(row.child("rotation_center"), "y", part.rot_center.y))
    {
        failure = "its mirror flag, rotation step or rotation centre is missing or not a number";
        return false;
    }
    part.allow_mirror = static_cast<uint8_t>(mirror);
    // Needs rotation_step, type and num_holes set beforehand, since the exception for plain
    // circles reads the last two.
    angles_from_step(part, precision);
    // The move below replaces the whole record, so the part's own index has to be carried over
    // first.
    part.index = index;
    part.normalize(precision);
    *this = std::move(part);
    return true;
}

// Folds neighbours into one row: parts A A B A become rows with quantities 2, 1 and 1. Equal parts
// that are not adjacent stay apart, so reading the rows back gives the parts in the same order.
void t_true_shape_part_list::write_xml(pugi::xml_node element, int centre_mode, double tolerance) const
{
    for (size_t head = 0; head < parts.size();)
    {
        size_t end = head + 1;
        // Each candidate is compared with the head of the run and not with its neighbour, so small
        // differences within the tolerance cannot add up along a long run.
        while (end < parts.size() &&
               t_true_shape_part::same_shape(parts[head], parts[end], centre_mode, tolerance))
            ++end;
        parts[head].write_xml_row(element.append_child("row"), static_cast<int32_t>(end - head));
        head = end;
    }
}

bool t_true_shape_part_list::read_xml(pugi::xml_node element, double precision, std::string& failure)
{
    std::vector<t_true_shape_part> read;
    // Identical units share their outlines (shared_form.h).
    if (!read_rows<t_true_shape_part>(element, precision, "Part", read, failure,
                                      [](const t_true_shape_part&, int32_t) { return int64_t(0); }))
        return false;
    // The list is touched only from here on, after every row has been read. An element without
    // rows succeeds too and allocates for 0 parts.
    allocate(static_cast<int32_t>(read.size()));
    for (size_t i = 0; i < read.size(); ++i)
    {
        parts[i] = std::move(read[i]);
        // Set after the move, which overwrites the index along with everything else.
        parts[i].index = static_cast<int32_t>(i);
    }
    return true;
}

void t_true_shape_stock::write_xml_row(pugi::xml_node row) const
{
    // The type picks the outline, so a leftover shape of the other kind is not written. A type
    // other than 0 counts as a circle here.
    write_shape(row, type == 0 && initial_polygon ? &*initial_polygon : nullptr,
                type != 0 && initial_circle ? &*initial_circle : nullptr, initial_holes, num_holes);
    // Sheets are not folded into runs as parts are: three identical sheets make three rows of
    // quantity 1. The reader accepts larger quantities all the same.
    append_int_child(row, "quantity", 1);
    append_real_child(row, "price", 0);
    append_int_child(row, "priority", priority);
    append_int_child(row, "use_it", 1);
}

void t_true_shape_stock_list::write_xml(pugi::xml_node element) const
{
    for (const t_true_shape_stock& s : items)
        s.write_xml_row(element.append_child("row"));
}

bool t_true_shape_stock::read_xml_row(pugi::xml_node row, double precision, int32_t& quantity,
                                      std::string& failure)
{
    // Starts from a default sheet and replaces this one only at the end, so a failure changes
    // nothing in it. Trim margin and user data are not read from the row.
    t_true_shape_stock read;
    const int kind = read_outline(row.child("shape").child("main_shape"), read.initial_polygon,
                                  read.initial_circle, failure);
    if (kind < 0 || !read_holes(row.child("shape").child("holes"), read.initial_holes, failure) ||
        !read_quantity(row, quantity, failure))
        return false;
    long priority = 0;
    // A long can be wider than int32_t, so the range is checked before the cast below. Negative
    // priorities are accepted.
    if (!read_int_child(row, "priority", priority) || priority < INT32_MIN || priority > INT32_MAX)
    {
        failure = "its priority is missing or not a whole number";
        return false;
    }
    read.type = static_cast<uint8_t>(kind);
    read.num_holes = static_cast<int32_t>(read.initial_holes.size());
    read.priority = static_cast<int32_t>(priority);
    read.index = index;
    read.normalize(precision);
    *this = std::move(read);
    return true;
}

bool t_true_shape_stock_list::read_xml(pugi::xml_node element, double precision, std::string& failure)
{
    std::vector<t_true_shape_stock> read;
    // Every sheet is a copy of its own: 100 000 sheets of 1 000 points in a
    // file of 100 kB once ended the reader out of memory.
    const auto sheet_bytes = [](const t_true_shape_stock& sheet, int32_t quantity)
    {
        // Sums the vertices of the outline and of the polygonal holes: a sheet of 4 with one hole
        // of 6 gives 10. Circles add no vertices, but a circular hole still counts in the number
        // of holes passed on.
        int64_t vertices = sheet.initial_polygon ? sheet.initial_polygon->num_vertices : 0;
        for (const t_hole& hole : sheet.initial_holes)
            if (hole.shape.polygon)
                vertices += hole.shape.polygon->num_vertices;
        return true_shape_stock_bytes(vertices, static_cast<int64_t>(sheet.initial_holes.size()), quantity);
    };
    if (!read_rows<t_true_shape_stock>(element, precision, "Stock", read, failure, sheet_bytes))
        return false;
    allocate(static_cast<int32_t>(read.size()));
    for (size_t i = 0; i < read.size(); ++i)
    {
        items[i] = std::move(read[i]);
        items[i].index = static_cast<int32_t>(i);
    }
    return true;
}
