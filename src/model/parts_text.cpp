// The delimited text files of the parts list.

#include "core/real_helpers.h"
#include "core/text_helpers.h"
#include "model/delimited_text.h"
#include "model/library_lists.h"
#include "model/parts_list.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace
{
// Which fields of a parts line are texts, by position.
const std::vector<bool>& part_text_columns()
{
    static const std::vector<bool> texts = []
    {
        std::vector<bool> kinds(2, false);
        t_part part;
        for_each_part_column(part, [&kinds](auto column, auto&)
                             { kinds.push_back(std::is_same_v<decltype(column), part_columns::t_text>); });
        return kinds;
    }();
    return texts;
}
} // namespace

std::string read_part_csv_fields(t_part& part, const t_delimited_row& row, char separator,
                                 char decimal_character)
{
    const std::vector<std::string>& fields = row.fields;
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
    // The line, and the fields no column reads, travel with the row, to be
    // written back.
    const std::size_t read_columns = part_text_columns().size();
    part.csv_line = row.text;
    part.csv_unread_fields.clear();
    for (std::size_t i = read_columns; i < fields.size(); ++i)
        part.csv_unread_fields +=
            (i > read_columns ? std::string(1, separator) : std::string()) + row.written_field(i);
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
std::function<std::string(t_part&, const t_delimited_row&)> part_csv_reader(char separator,
                                                                            char decimal_character)
{
    return [separator, decimal_character](t_part& part, const t_delimited_row& row)
    { return read_part_csv_fields(part, row, separator, decimal_character); };
}
} // namespace

t_file_result t_parts_list::import_text(const std::string& path, char separator, char decimal_character,
                                        t_delimited_form* form)
{
    // Imported parts are in rotation mode: their grain stays unset.
    std::size_t ending_at_the_last_column = 0;
    const auto read = [&](t_part& part, const t_delimited_row& row)
    {
        ending_at_the_last_column += row.fields.size() == part_text_columns().size();
        return read_part_csv_fields(part, row, separator, decimal_character);
    };
    const t_file_result result = import_rows<t_part>(path, separator, rows, read, form);
    if (result && form)
        form->rows_end_at_the_last_column = !rows.empty() && ending_at_the_last_column == rows.size();
    return result;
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

std::string part_csv_line(const t_part& part, char separator, char decimal_character,
                          const t_delimited_form& form)
{
    const std::vector<bool>& texts = part_text_columns();
    const std::vector<std::string> fields = part_csv_fields(part, decimal_character);
    const std::vector<std::string> read =
        part.csv_line.empty() ? std::vector<std::string>() : csv_fields_as_written(part.csv_line, separator);
    // A row is written with the fields it was read with: a spreadsheet
    // writes a sheet of fifteen columns without a separator after the last,
    // and a row of more with its own fields after them. A row of fewer, or
    // one written anew, takes the program's form, a separator after every
    // field, but in a file whose rows all end at the last column.
    const bool ends_at_the_last_column =
        part.csv_unread_fields.empty() &&
        (read.empty() ? form.rows_end_at_the_last_column : read.size() == fields.size());
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            line += separator;
        // A text still holding what it was read from stands as it did, where
        // it reads back so; one written anew is quoted as the file quotes.
        if (!texts[i])
            line += fields[i];
        else if (i < read.size() && csv_field_value(read[i]) == fields[i] &&
                 field_stands_as_written(read[i], form.line_end,
                                         ends_at_the_last_column && i + 1 == fields.size()))
            line += read[i];
        else
            line += csv_field(fields[i], separator, form.quoted_texts);
    }
    if (ends_at_the_last_column)
        return line;
    line += separator;
    if (part.csv_unread_fields.empty())
        return line;
    return line + csv_fields_standing_as_written(part.csv_unread_fields, separator, form.line_end);
}

namespace
{
// The line the part was read from, each field that would not read back as it
// stood in that form quoted anew (csv_fields_standing_as_written), when it
// reads as the part does now (no column of it was edited since); empty
// otherwise. The open measured it so: it fits.
std::string line_as_read(const t_part& part, char separator, char decimal_character,
                         const t_delimited_form& form)
{
    if (part.csv_line.empty())
        return std::string();
    const std::vector<std::string> written = csv_fields_as_written(part.csv_line, separator);
    t_delimited_row row;
    row.text = part.csv_line;
    row.written = written;
    for (const std::string& field : written)
        row.fields.push_back(csv_field_value(field));
    t_part read;
    if (!read_part_csv_fields(read, row, separator, decimal_character).empty() ||
        part_csv_line(read, separator, decimal_character, form) !=
            part_csv_line(part, separator, decimal_character, form))
        return std::string();
    return csv_fields_standing_as_written(part.csv_line, separator, form.line_end);
}
} // namespace

bool t_parts_list::columns_csv_bytes(char separator, char decimal_character, const t_delimited_form& form,
                                     std::string& bytes) const
{
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const t_part& part : rows)
    {
        lines.push_back(part_csv_line(part, separator, decimal_character, form));
        // The program's form of a line that no one edited may be longer
        // than the line it was read from (an empty number written as 0, the
        // columns a short line lacks): past what the open takes, the line is
        // written as it was read, but for the fields quoted anew, as the open
        // measured it, so that every file that opens saves back.
        const bool first = lines.size() == 1 && !form.has_caption;
        if (overlong_line_as_written(lines.back(), form, first) != 0)
        {
            const std::string as_read = line_as_read(part, separator, decimal_character, form);
            if (!as_read.empty() && overlong_line_as_written(as_read, form, first) == 0)
                lines.back() = as_read;
        }
    }
    // A caption's field that would not read back as it stood, a quote no
    // other closed in the file read, could be closed by a row written anew.
    t_delimited_form written = form;
    if (written.has_caption)
        written.caption = csv_fields_standing_as_written(form.caption, separator, form.line_end);
    return delimited_file_bytes(lines, written, bytes);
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
