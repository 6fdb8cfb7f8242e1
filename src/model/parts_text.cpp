// The delimited text files of the parts list.

#include "core/real_helpers.h"
#include "model/delimited_text.h"
#include "model/library_lists.h"
#include "model/parts_list.h"

#include <cstddef>

namespace
{
// The field that each position of an imported line fills; positions past the
// table are ignored. Returns what was wrong with the field, or an empty text.
std::string read_part_field(t_part& part, std::size_t position, const std::string& field,
                            char decimal_character)
{
    const char* text = field.c_str();
    switch (position)
    {
    case 0:
        return read_size_field(field, "length", decimal_character, part.length);
    case 1:
        return read_size_field(field, "width", decimal_character, part.width);
    case 2:
        return read_integer_field(field, "quantity", part.quantity);
    case 3:
        part.material.assign_text(text);
        break;
    case 4:
    {
        int32_t rotation = 0;
        const std::string wrong = read_integer_field(field, "rotation permission", rotation);
        part.allow_rotation = rotation > 0 ? 1 : 0;
        return wrong;
    }
    case 5:
        part.label.assign_text(text);
        break;
    case 6:
        part.edge_bands.top_name.assign_text(text);
        break;
    case 7:
        part.edge_bands.left_name.assign_text(text);
        break;
    case 8:
        part.edge_bands.bottom_name.assign_text(text);
        break;
    case 9:
        part.edge_bands.right_name.assign_text(text);
        break;
    case 10:
        return read_fraction_field(field, "top grinding", decimal_character, part.grinding.top);
    case 11:
        return read_fraction_field(field, "left grinding", decimal_character, part.grinding.left);
    case 12:
        return read_fraction_field(field, "bottom grinding", decimal_character, part.grinding.bottom);
    case 13:
        return read_fraction_field(field, "right grinding", decimal_character, part.grinding.right);
    case 14:
        part.customer.assign_text(text);
        break;
    default:
        break;
    }
    return std::string();
}
} // namespace

t_file_result t_parts_list::import_text(const std::string& path, char separator, char decimal_character)
{
    // Imported parts are in rotation mode: their grain stays unset. A line
    // needs its length and width; the other columns it lacks keep the
    // values of a fresh part.
    return import_rows<t_part>(path, separator, rows,
                               [decimal_character](t_part& part, const std::vector<std::string>& fields)
                               {
                                   if (fields.size() < 2)
                                       return std::string("the width is missing");
                                   for (std::size_t position = 0; position < fields.size(); ++position)
                                   {
                                       const std::string wrong = read_part_field(
                                           part, position, fields[position], decimal_character);
                                       if (!wrong.empty())
                                           return wrong;
                                   }
                                   return std::string();
                               });
}

bool t_parts_list::write_csv(const std::string& path, char separator, char decimal_character) const
{
    return write_size_rows(path, rows, separator, decimal_character);
}

bool t_parts_list::write_text(const std::string& path, char separator, char decimal_character,
                              const t_csv_captions& c) const
{
    const std::vector<std::string> captions = {
        c.txt_length,   c.txt_width,      c.txt_quantity,   c.txt_material,   c.txt_texture,
        c.txt_label,    c.txt_edge_bands, c.txt_edge_bands, c.txt_edge_bands, c.txt_edge_bands,
        c.txt_grinding, c.txt_grinding,   c.txt_grinding,   c.txt_grinding,   c.txt_customer};
    std::string lines;
    const char d = decimal_character;
    for (const t_part& p : rows)
    {
        const t_part_edge_bands& b = p.edge_bands;
        const t_grinding& g = p.grinding;
        lines += csv_line({p.length.to_text(d), p.width.to_text(d), integer_text(p.quantity),
                           p.material.str(), signed_byte_text(p.grain), p.label.str(), b.top_name.str(),
                           b.left_name.str(), b.bottom_name.str(), b.right_name.str(), g.top.to_text(d),
                           g.left.to_text(d), g.bottom.to_text(d), g.right.to_text(d), p.customer.str()},
                          separator);
    }
    return write_library_csv(path, captions, separator, lines);
}

bool t_parts_list::write_text_true_shape(const std::string& path, char separator,
                                         char decimal_character) const
{
    return write_delimited_rows(path, rows, separator,
                                [decimal_character](const t_part& p)
                                {
                                    // The rotation step keeps "." whatever the decimal character.
                                    return std::vector<std::string>{p.length.to_text(decimal_character),
                                                                    p.width.to_text(decimal_character),
                                                                    integer_text(p.quantity),
                                                                    p.material.str(),
                                                                    real_to_text('.', p.rotation_step),
                                                                    signed_byte_text(p.allow_mirror),
                                                                    p.label.str(),
                                                                    p.customer.str(),
                                                                    integer_text(p.color)};
                                });
}

bool t_parts_list::write_text_linear(const std::string& path, char separator, char decimal_character) const
{
    // The quantity stands in the second column.
    return write_delimited_rows(path, rows, separator,
                                [decimal_character](const t_part& p)
                                {
                                    return std::vector<std::string>{
                                        p.length.to_text(decimal_character),
                                        integer_text(p.quantity),
                                        p.width.to_text(decimal_character),
                                        p.material.str(),
                                        p.label.str(),
                                        real_to_text(decimal_character, p.angle_1),
                                        real_to_text(decimal_character, p.angle_2),
                                        p.customer.str()};
                                });
}

t_file_result t_parts_list::import_sizes(const std::string& path, char separator, char decimal_character)
{
    return import_size_rows(path, separator, decimal_character, rows);
}
