#include "model/part.h"

#include "core/real_helpers.h"
#include "core/xml_lengths.h"
#include "core/xml_values.h"
#include "model/grid_rounding.h"
#include "model/outline_rules.h"
#include "model/xml_fields.h"

#include <cmath>
#include <cstring>
#include <string>

bool t_part::equals(const t_part& o) const
{
    if (!t_fractional_number::equals(length, o.length) || !t_fractional_number::equals(width, o.width))
        return false;
    if (grain != o.grain || allow_rotation != o.allow_rotation || use_it != o.use_it)
        return false;
    if (!material.equals(o.material) || !label.equals(o.label) || !customer.equals(o.customer))
        return false;
    if (edge_bands.names_differ(o.edge_bands) || grinding.differs(o.grinding))
        return false;
    if (allow_mirror != o.allow_mirror || length_notation != o.length_notation ||
        width_notation != o.width_notation)
        return false;
    if (!equal_eps(rotation_step, o.rotation_step, 1e-6) || !equal_eps(angle_1, o.angle_1, 1e-6) ||
        !equal_eps(angle_2, o.angle_2, 1e-6))
        return false;
    if (color != o.color || t_true_shape::outline_differs(shape.shape.get(), o.shape.shape.get()) ||
        rotation_table.size() != o.rotation_table.size())
        return false;
    for (std::size_t i = 0; i < rotation_table.size(); ++i)
        if (!equal_eps(rotation_table[i], o.rotation_table[i], 1e-6))
            return false;
    return true;
}

t_index_place t_part::merge_place() const
{
    uint64_t key = t_tolerant_index::text_key(material.c_str(), label.c_str());
    for (const t_cstring* text : {&customer, &edge_bands.top_name, &edge_bands.left_name,
                                  &edge_bands.bottom_name, &edge_bands.right_name})
        t_tolerant_index::add_text(key, text->c_str());
    for (const int64_t field :
         {int64_t{grain}, int64_t{allow_rotation}, int64_t{use_it}, int64_t{allow_mirror},
          int64_t{length_notation}, int64_t{width_notation}, int64_t{color},
          static_cast<int64_t>(rotation_table.size()), int64_t{has_outline()}})
        t_tolerant_index::add_number(key, field);
    t_index_place place(key, {length.to_double(), width.to_double(), grinding.top.to_double(),
                              grinding.left.to_double(), grinding.bottom.to_double(),
                              grinding.right.to_double(), rotation_step, angle_1, angle_2});
    place.values.insert(place.values.end(), rotation_table.begin(), rotation_table.end());
    add_outline_place(place, shape.shape.get());
    return place;
}

bool t_part::round_to_grid(int n)
{
    return round_up_to_grid(length, n) || round_up_to_grid(width, n) || round_down_to_grid(grinding.top, n) ||
           round_down_to_grid(grinding.left, n) || round_down_to_grid(grinding.bottom, n) ||
           round_down_to_grid(grinding.right, n);
}

bool t_part::is_linear() const
{
    return kind == 1 || (!has_outline() && (length.to_double() == 0.0 || width.to_double() == 0.0));
}

namespace
{
bool quarter_turn_step(double step)
{
    for (double quarter : {0.0, 90.0, 180.0, 270.0, 360.0})
        if (equal_eps(step, quarter, 1e-6))
            return true;
    return false;
}
} // namespace

// A part without an outline passes on its sizes whatever its rotation step;
// an outline must also be turned in quarter turns only.
bool t_part::has_rectangular_outline() const
{
    if (kind == 1)
        return false;
    if (has_outline())
        return quarter_turn_step(rotation_step) && is_rectangular_outline(shape);
    return length.to_double() > 1e-6 && width.to_double() > 1e-6;
}

bool t_part::is_rectangle() const
{
    return quarter_turn_step(rotation_step) && has_rectangular_outline();
}

namespace
{
void write_common_tail(const t_part& part, pugi::xml_node row)
{
    write_xml_int(row, "color", part.color);
    write_xml_int(row, "id", part.id);
    write_xml_signed_byte(row, "use_it", part.use_it);
    write_xml_signed_byte(row, "utilized_in_optimization", part.utilized_in_optimization);
}

void write_sizes(const t_part& part, pugi::xml_node row)
{
    write_xml_fraction(row, "length", part.length);
    write_xml_fraction(row, "width", part.width);
    write_xml_int(row, "quantity", part.quantity);
}

std::string rotation_table_text(const std::vector<double>& table)
{
    std::string text;
    char buffer[400];
    for (double angle : table)
    {
        print_c(buffer, sizeof buffer, "%lg ", angle);
        text += buffer;
    }
    return text;
}

// Reals from the start of the text, each starting after the blank that
// follows the one before; stops at the end or at the first that is no number.
// Each is kept as its angle within one turn, and one that is not finite is
// dropped: no turn is made of it.
std::vector<double> parse_rotation_table(const char* text)
{
    std::vector<double> table;
    const char* p = text;
    while (*p)
    {
        char* end = nullptr;
        const double angle = angle_within_turn(strtod_c(p, &end));
        if (end == p)
            break;
        if (std::isfinite(angle))
            table.push_back(angle);
        p = std::strchr(p, ' ');
        if (!p)
            break;
        ++p;
    }
    return table;
}
} // namespace

bool t_part::write_xml_rectangular(pugi::xml_node row) const
{
    write_sizes(*this, row);
    write_xml_signed_byte(row, "grain", grain);
    write_xml_signed_byte(row, "allow_rotation", allow_rotation);
    write_xml_text(row, "label", label.c_str());
    write_xml_text(row, "material", material.c_str());
    write_xml_text(row, "customer", customer.c_str());
    edge_bands.write_xml(row.append_child("edge_band"));
    grinding.write_xml(row.append_child("grinding"));
    write_common_tail(*this, row);
    // A drawn part or a bar piece in a sheet list (a project's parts hold
    // all three kinds) carries what only its own form holds, and so does a
    // rectangle that was read with such values; the reader reads every
    // form, so the row comes back whole.
    if (has_outline())
        shape.write_xml(row);
    if (has_outline() || allow_mirror != 0 || rotation_step != 0.0 || !rotation_table.empty())
    {
        write_xml_signed_byte(row, "allow_mirror", allow_mirror);
        write_xml_real(row, "rotation_step", rotation_step);
        if (!rotation_table.empty())
            write_xml_text(row, "rotation_table", rotation_table_text(rotation_table).c_str());
    }
    if (is_linear() || angle_1 != 90.0 || angle_2 != 90.0)
    {
        write_xml_real(row, "angle_1", angle_1);
        write_xml_real(row, "angle_2", angle_2);
    }
    return true;
}

bool t_part::write_xml_true_shape(pugi::xml_node row) const
{
    if (has_outline())
        shape.write_xml(row);
    write_sizes(*this, row);
    write_xml_text(row, "label", label.c_str());
    write_xml_text(row, "material", material.c_str());
    write_xml_signed_byte(row, "allow_mirror", allow_mirror);
    write_xml_real(row, "rotation_step", rotation_step);
    if (!rotation_table.empty())
        write_xml_text(row, "rotation_table", rotation_table_text(rotation_table).c_str());
    write_xml_text(row, "customer", customer.c_str());
    write_common_tail(*this, row);
    return true;
}

bool t_part::write_xml_linear(pugi::xml_node row) const
{
    write_sizes(*this, row);
    write_xml_text(row, "label", label.c_str());
    write_xml_text(row, "material", material.c_str());
    write_xml_text(row, "customer", customer.c_str());
    write_xml_real(row, "angle_1", angle_1);
    write_xml_real(row, "angle_2", angle_2);
    write_common_tail(*this, row);
    return true;
}

bool t_part::read_xml(pugi::xml_node row)
{
    if (!read_xml_outline(row, shape, length, width))
        read_xml_sizes(row, length, width);
    quantity = read_xml_count(row, "quantity", 1, 0);

    // A part saved in rotation mode has "grain" -1: it takes its rotation
    // permission from its own element, as a row without "grain" does.
    // Codes outside a field's range (grain "Z", allow_rotation "A") read as
    // if the element were missing.
    grain = read_xml_byte(row, "grain", 255, 255, 2);
    allow_rotation = grain == 255 ? read_xml_byte(row, "allow_rotation", 1, 1, 1) : 255;

    label = read_xml_text(row, "label", label);
    material = read_xml_text(row, "material", material);
    customer = read_xml_text(row, "customer", customer);
    if (const pugi::xml_node bands = row.child("edge_band"))
        edge_bands.read_xml(bands);
    if (const pugi::xml_node sides = row.child("grinding"))
        grinding.read_xml(sides);
    allow_mirror = read_xml_digit(row, "allow_mirror", 0, 0, 1);

    // Written with "%lf", so read as a real: a step of 22.5 stays 22.5.
    rotation_step = read_xml_real(row, "rotation_step", 0.0);
    if (rotation_step == 90.0)
        allow_rotation = 1;
    const pugi::xml_node table = row.child("rotation_table");
    rotation_table = table ? parse_rotation_table(table.text().get()) : std::vector<double>();

    angle_1 = read_xml_real(row, "angle_1", 90.0);
    angle_2 = read_xml_real(row, "angle_2", 90.0);
    color = read_xml_int(row, "color", 0xFFFFFF);
    id = read_xml_int(row, "id", -1);
    use_it = read_xml_digit(row, row.child("use_it") ? "use_it" : "useit", 1, 1, 1);
    utilized_in_optimization = read_xml_digit(row, "utilized_in_optimization", 0, 0, 1);
    return true;
}
