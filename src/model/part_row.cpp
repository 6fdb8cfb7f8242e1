/*
 * Holds demand rows whose sizes stay text and moves them between memory, XML and delimited text. A
 * row is read from XML through a temporary part record, which settles codes, defaults and the
 * outline; the sizes then come from the outline's box or straight from the elements' text. The
 * list builds on the row methods: its XML writers make one child per row, and its file methods
 * pass those writers and the reader as callbacks to the library file functions. Merging and
 * importing rest on shared row functions.
 */
#include "model/part_row.h"

#include "core/real_helpers.h"
#include "core/xml_values.h"
#include "model/delimited_text.h"
#include "model/library_lists.h"
#include "model/part.h"
#include "model/row_list.h"
#include "model/xml_fields.h"

#include <cmath>

namespace
{
// Both save methods and load_file use this one path, so a file saved in either form is found by
// the same loader.
const std::vector<const char*> parts_path = {"parts"};

// A box side cut toward zero to a whole number.
std::string whole_number_text(double value)
{
    // 2499.9 gives "2499". A side such as -0.5 is cut to negative zero, which would print as "-0",
    // so zero is replaced by a plain 0.0 below.
    const double whole = std::trunc(value);
    // The largest double has 309 digits before the point, so 400 characters also leave room for a
    // sign and, in real_text, for the point and six decimals.
    char text[400];
    print_c(text, sizeof text, "%.0f", whole == 0.0 ? 0.0 : whole);
    return text;
}

std::string real_text(double value)
{
    char text[400];
    print_c(text, sizeof text, "%lf", value);
    return text;
}

void write_common_tail(pugi::xml_node row, const t_part_row& part)
{
    write_xml_int(row, "color", part.color);
    write_xml_int(row, "id", part.id);
    write_xml_signed_byte(row, "use_it", part.use_it);
}
} // namespace

bool t_part_row::equals(const t_part_row& o) const
{
    // Sizes are compared as texts, so "600" and "600.0" make two different parts here, although a
    // part record would hold equal numbers for them.
    return length_text.equals(o.length_text) && width_text.equals(o.width_text) &&
           material.equals(o.material) && label.equals(o.label) && customer.equals(o.customer) &&
           grain == o.grain && allow_rotation == o.allow_rotation && use_it == o.use_it &&
           allow_mirror == o.allow_mirror && length_notation == o.length_notation &&
           width_notation == o.width_notation && color == o.color && edge_bands.names_equal(o.edge_bands) &&
           grinding.equals(o.grinding) && equal_eps(rotation_step, o.rotation_step, 1e-6) &&
           equal_eps(angle_1, o.angle_1, 1e-6) && equal_eps(angle_2, o.angle_2, 1e-6) &&
           t_true_shape::outline_equals(shape.shape.get(), o.shape.shape.get());
}

// Carries no outline, mirror, rotation step or end angles; a row read back from this form has
// none, 0, 0.0 and 90 for them.
bool t_part_row::write_xml_rectangular(pugi::xml_node row) const
{
    write_xml_text(row, "length", length_text.c_str());
    write_xml_text(row, "width", width_text.c_str());
    write_xml_int(row, "quantity", quantity);
    write_xml_signed_byte(row, "grain", grain);
    write_xml_signed_byte(row, "allow_rotation", allow_rotation);
    write_xml_text(row, "label", label.c_str());
    write_xml_text(row, "material", material.c_str());
    write_xml_text(row, "customer", customer.c_str());
    edge_bands.write_xml(row.append_child("edge_band"));
    grinding.write_xml(row.append_child("grinding"));
    write_common_tail(row, *this);
    return true;
}

// Leaves out grain, rotation permission, edge bands and grinding. Read back, the grain is 255 and
// the rotation permission 1.
bool t_part_row::write_xml_true_shape(pugi::xml_node row) const
{
    if (shape.shape)
        shape.write_xml(row);
    write_xml_text(row, "length", length_text.c_str());
    write_xml_text(row, "width", width_text.c_str());
    write_xml_int(row, "quantity", quantity);
    write_xml_text(row, "label", label.c_str());
    write_xml_text(row, "material", material.c_str());
    write_xml_signed_byte(row, "allow_mirror", allow_mirror);
    write_xml_real(row, "rotation_step", rotation_step);
    write_xml_text(row, "customer", customer.c_str());
    write_common_tail(row, *this);
    return true;
}

// The end angles are written in this form alone, even when both are 90.
bool t_part_row::write_xml_linear(pugi::xml_node row) const
{
    write_xml_text(row, "length", length_text.c_str());
    write_xml_text(row, "width", width_text.c_str());
    write_xml_int(row, "quantity", quantity);
    write_xml_text(row, "label", label.c_str());
    write_xml_text(row, "material", material.c_str());
    write_xml_text(row, "customer", customer.c_str());
    write_xml_real(row, "angle_1", angle_1);
    write_xml_real(row, "angle_2", angle_2);
    write_common_tail(row, *this);
    return true;
}

bool t_part_row::read_xml(pugi::xml_node row)
{
    // Everything but the sizes reads as in a part record.
    t_part part;
    // The record starts out empty and not as a copy of this row, so a text missing from the XML
    // comes back as the record's own default. That is why the texts below are taken over only when
    // their element exists.
    part.read_xml(row);
    quantity = part.quantity;
    grain = part.grain;
    allow_rotation = part.allow_rotation;
    if (row.child("label"))
        label = part.label;
    if (row.child("material"))
        material = part.material;
    if (row.child("customer"))
        customer = part.customer;
    // Bands and grinding are read straight into this row, not copied from the record, so a band
    // name missing inside the element keeps this row's value.
    if (const pugi::xml_node bands = row.child("edge_band"))
        edge_bands.read_xml(bands);
    if (const pugi::xml_node sides = row.child("grinding"))
        grinding.read_xml(sides);
    allow_mirror = part.allow_mirror;
    rotation_step = part.rotation_step;
    angle_1 = part.angle_1;
    angle_2 = part.angle_2;
    color = part.color;
    id = part.id;
    use_it = part.use_it;
    // Taken over without a test: a row without an outline drops the one held before, and the
    // choice of sizes below must see the new state.
    shape = part.shape;

    if (shape.shape && shape.shape->main_shape)
    {
        // The box wins over any size elements in the row: a box of 1200.7 by 600.2 gives "1200"
        // and "600".
        length_text = whole_number_text(shape.shape->main_shape->bounding_box.L).c_str();
        width_text = whole_number_text(shape.shape->main_shape->bounding_box.W).c_str();
    }
    else if (row.child("height"))
    {
        // In a row with "height" the names shift: "width" holds the length and "height" the width.
        // Width 2400 with height 600 reads as length "2400" and width "600".
        width_text = read_xml_text(row, "height", "");
        length_text = read_xml_text(row, "width", "");
    }
    else
    {
        length_text = read_xml_text(row, "length", "");
        width_text = read_xml_text(row, "width", "");
    }
    return true;
}

void t_part_row_list::assign(const t_part_row_list& other)
{
    if (&other != this)
        rows = other.rows;
}

void t_part_row_list::append_list(const t_part_row_list& other)
{
    // The copy lets a list be appended to itself; inserting a vector's own range into it is not
    // allowed.
    const std::vector<t_part_row> copies = other.rows;
    rows.insert(rows.end(), copies.begin(), copies.end());
}

void t_part_row_list::remove_at(int index)
{
    // The rows behind move up one place but keep their `index` values.
    if (index >= 0 && index < count())
        rows.erase(rows.begin() + index);
}

void t_part_row_list::reserve(int n)
{
    // A negative n turned into an unsigned size would ask for a huge capacity. The vector expects
    // the total, hence the present size is added.
    if (n >= 1)
        rows.reserve(rows.size() + static_cast<std::size_t>(n));
}

void t_part_row_list::add_or_merge(const t_part_row& row, int32_t quantity)
{
    add_or_merge_row(rows, row, quantity);
}

bool t_part_row_list::merge_duplicates()
{
    merge_duplicate_rows(rows);
    return true;
}

bool t_part_row_list::write_xml_rectangular(pugi::xml_node element) const
{
    // The child name must stay the one read_xml looks for. An empty list adds nothing and still
    // returns true.
    for (const t_part_row& row : rows)
        row.write_xml_rectangular(element.append_child("row"));
    return true;
}

bool t_part_row_list::write_xml_true_shape(pugi::xml_node element) const
{
    for (const t_part_row& row : rows)
        row.write_xml_true_shape(element.append_child("row"));
    return true;
}

bool t_part_row_list::write_xml_linear(pugi::xml_node element) const
{
    for (const t_part_row& row : rows)
        row.write_xml_linear(element.append_child("row"));
    return true;
}

bool t_part_row_list::read_xml(pugi::xml_node element)
{
    read_xml_records(rows, element, "row");
    // The position is not stored in the XML, so it is counted anew from 0.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].index = static_cast<int32_t>(i);
    return true;
}

bool t_part_row_list::save_file_rectangular(const std::string& path) const
{
    // The writer's own result is dropped; success is what the library function reports.
    return save_library_file(path, parts_path, [this](pugi::xml_node node) { write_xml_rectangular(node); });
}

bool t_part_row_list::save_file_true_shape(const std::string& path) const
{
    return save_library_file(path, parts_path, [this](pugi::xml_node node) { write_xml_true_shape(node); });
}

bool t_part_row_list::load_file(const std::string& path)
{
    return load_library_file(path, parts_path, [this](pugi::xml_node node) { read_xml(node); });
}

bool t_part_row_list::write_csv(const std::string& path, char separator, char decimal_character,
                                bool grain) const
{
    return write_delimited_rows(
        path, rows, separator,
        [decimal_character, grain](const t_part_row& r)
        {
            // The sizes go out as typed, while the decimal character is passed on for the other
            // columns. Only a file written without the grain flag has the fifth column that
            // import_text expects.
            return part_line_fields(r, r.length_text.str(), r.width_text.str(),
                                    signed_byte_text(grain ? r.grain : r.allow_rotation), decimal_character);
        });
}

bool t_part_row_list::write_csv_true_shape(const std::string& path, char separator) const
{
    return write_delimited_rows(
        path, rows, separator,
        [](const t_part_row& r)
        {
            // Nine columns in a layout of its own, not the one import_text reads. The outline is
            // not exported, and a rotation step of 22.5 is written with six decimals.
            return std::vector<std::string>{
                r.length_text.str(), r.width_text.str(),         integer_text(r.quantity),
                r.material.str(),    real_text(r.rotation_step), integer_text(r.allow_mirror),
                r.label.str(),       r.customer.str(),           integer_text(r.color)};
        });
}

t_file_result t_part_row_list::import_text(const std::string& path, char separator, char decimal_character)
{
    // The sizes stay the texts the file holds.
    return import_rows<t_part_row>(
        path, separator, rows,
        [decimal_character](t_part_row& row, const std::vector<std::string>& fields)
        {
            // The first field is used without a test, so import_rows has to hand over at least
            // one. A line with a single field leaves the width text as it was.
            row.length_text.assign_text(fields[0].c_str());
            if (fields.size() > 1)
                row.width_text.assign_text(fields[1].c_str());
            return read_part_columns(row, fields, decimal_character);
        });
}
