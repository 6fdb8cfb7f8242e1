// The delimited text files of the parts list.

#include "core/real_helpers.h"
#include "model/delimited_text.h"
#include "model/library_lists.h"
#include "model/parts_list.h"

#include <cstddef>
#include <functional>

std::string read_part_csv_fields(t_part& part, const std::vector<std::string>& fields, char separator,
                                 char decimal_character)
{
    if (fields.size() < 2)
    {
        const std::string wrong = separator_refusal(fields, separator, decimal_character);
        return wrong.empty() ? std::string(txt_the_width_is_missing) : wrong;
    }
    std::string wrong = read_size_field(fields[0], txt_length, decimal_character, part.length);
    if (wrong.empty())
        wrong = read_size_field(fields[1], txt_width, decimal_character, part.width);
    if (wrong.empty())
        wrong = read_part_columns(part, fields, decimal_character);
    // The fields no column reads travel with the row, to be written back.
    static const std::size_t read_columns = part_line_column_count<t_part>();
    part.csv_unread_fields.clear();
    for (std::size_t i = read_columns; i < fields.size(); ++i)
        part.csv_unread_fields += (i > read_columns ? std::string(1, separator) : std::string()) + fields[i];
    return wrong;
}

std::string csv_rotation_text(const t_part& part)
{
    // A part without a permission follows its texture direction; one
    // without either (a line of sizes only) has nothing that keeps it from
    // turning.
    const bool turns =
        part.allow_rotation == 255 ? part.grain == 0 || part.grain == 255 : part.allow_rotation > 0;
    return turns ? "1" : "0";
}

std::vector<std::string> part_csv_fields(const t_part& part, char decimal_character)
{
    return part_line_fields(part, part.length.to_text(decimal_character),
                            part.width.to_text(decimal_character), csv_rotation_text(part),
                            decimal_character);
}

namespace
{
std::function<std::string(t_part&, const std::vector<std::string>&)> part_csv_reader(char separator,
                                                                                     char decimal_character)
{
    return [separator, decimal_character](t_part& part, const std::vector<std::string>& fields)
    { return read_part_csv_fields(part, fields, separator, decimal_character); };
}
} // namespace

t_file_result t_parts_list::import_text(const std::string& path, char separator, char decimal_character,
                                        t_delimited_form* form)
{
    // Imported parts are in rotation mode: their grain stays unset.
    return import_rows<t_part>(path, separator, rows, part_csv_reader(separator, decimal_character), form);
}

std::string parts_csv_reopen_refusal(const std::string& bytes, const std::string& path, char separator,
                                     char decimal_character)
{
    std::vector<t_part> read;
    t_delimited_form form;
    const t_file_result result = import_rows_of<t_part>(bytes, path, separator, read,
                                                        part_csv_reader(separator, decimal_character), &form);
    return result ? std::string() : result.message;
}

bool t_parts_list::write_csv(const std::string& path, char separator, char decimal_character,
                             std::string* failure) const
{
    return write_size_rows(path, rows, separator, decimal_character, failure);
}

std::string part_csv_line(const t_part& part, char separator, char decimal_character)
{
    std::string line;
    for (const std::string& field : part_csv_fields(part, decimal_character))
        line += field + separator;
    return line + part.csv_unread_fields;
}

bool t_parts_list::columns_csv_bytes(char separator, char decimal_character, const t_delimited_form& form,
                                     std::string& bytes) const
{
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const t_part& part : rows)
        lines.push_back(part_csv_line(part, separator, decimal_character));
    return delimited_file_bytes(lines, form, bytes);
}

bool t_parts_list::write_columns_csv(const std::string& path, char separator, char decimal_character,
                                     std::string* failure, const t_delimited_form& form) const
{
    std::string bytes;
    if (!columns_csv_bytes(separator, decimal_character, form, bytes))
    {
        if (failure)
            *failure = fill_text(txt_the_code_page_has_no_byte_for, {"Windows-1252", quoted_text(path)});
        return false;
    }
    // A file the open refuses is never written: the order it would replace
    // still opens.
    const std::string refusal = parts_csv_reopen_refusal(bytes, path, separator, decimal_character);
    if (!refusal.empty())
    {
        if (failure)
            *failure = refusal;
        return false;
    }
    return write_file_atomically(path, bytes, failure);
}

bool t_parts_list::write_text(const std::string& path, char separator, char decimal_character,
                              const t_csv_captions& c, std::string* failure) const
{
    const std::vector<std::string> captions = {
        c.txt_length,   c.txt_width,      c.txt_quantity,   c.txt_material,   c.txt_texture,
        c.txt_label,    c.txt_edge_bands, c.txt_edge_bands, c.txt_edge_bands, c.txt_edge_bands,
        c.txt_grinding, c.txt_grinding,   c.txt_grinding,   c.txt_grinding,   c.txt_customer};
    std::string lines;
    for (const t_part& p : rows)
        lines += csv_line(part_line_fields(p, p.length.to_text(decimal_character),
                                           p.width.to_text(decimal_character), signed_byte_text(p.grain),
                                           decimal_character),
                          separator);
    return write_library_csv(path, captions, separator, lines, failure);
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
