#pragma once
// Delimited text of the parts and stock lists, as spreadsheets write CSV: one
// row per line, fields split at a separator, a field that begins with a double
// quote running to its closing quote, over separators and line breaks. The
// separator and the decimal character come from the caller.

#include "core/atomic_file.h"
#include "core/cstring.h"
#include "core/file_reading.h"
#include "core/fractional_number.h"
#include "model/unit_bound.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// What the program reads and writes its delimited parts files with. The CSV
// export of the parts uses the same decimal character as the import, so that
// 12.5 exported and opened again is still 12.5.
const char text_file_separator = ';';
const char text_file_decimal_character = '.';

// A line feed (as Unix writes lines), a carriage return and a line feed (as
// Windows does), two carriage returns and a line feed (as a Windows program
// writes CR LF through a file opened as text, or a converter run twice) or a
// carriage return alone (as older Macs do).
enum class t_line_end
{
    lf,
    crlf,
    crcrlf,
    cr
};

// How a delimited file was laid out, so that a list read from it is written
// back in the same form: spreadsheets write their byte order mark, caption,
// line ends and code page, and open the file again by them.
struct t_delimited_form
{
    // UTF-8 byte order marks before the caption or first row.
    int byte_order_marks = 0;
    // Of those, the ones that stood on lines of their own before it: they
    // are written on a line of their own, so that the first line written
    // is no longer than it was.
    int marks_on_their_own_line = 0;
    // How lines end, as the file's first line does, judged on the bytes
    // outside quoted fields. A lone carriage return ends lines only in a file
    // without any line feed there; in any other, the carriage returns right
    // before a line feed (or the end of the file) belong to the line end, and
    // any other is a character of its field.
    t_line_end line_end = t_line_end::lf;
    // Read as Windows-1252, every line of it: the file is not UTF-8 (a file
    // with a UTF-8 byte order mark always is, a line of it that is not read
    // as Windows-1252 all the same), as spreadsheets take a file.
    bool windows_1252 = false;
    // Every text the file holds is quoted, as a spreadsheet writes CSV with
    // "quote all text cells": a text written anew is quoted like them.
    bool quoted_texts = false;
    // Every row held the fifteen fields of a parts line and no separator
    // after the last, as a spreadsheet writes a sheet of fifteen columns: a
    // row written anew is written so too.
    bool rows_end_at_the_last_column = false;
    // The caption line as read (in UTF-8, its quotes kept); none when the
    // file had none.
    bool has_caption = false;
    std::string caption;
    // File lines, from 1, that held something but were too short for a row:
    // the import skipped them, and a file written from its rows lacks them.
    std::vector<int> skipped_lines;
};

// The bytes of a file of these lines (each without its line end) in the form
// given: its byte order marks, its caption first, its line ends, its code
// page. False when a character has no byte in that code page.
bool delimited_file_bytes(const std::vector<std::string>& lines, const t_delimited_form& form,
                          std::string& bytes);

// The lines of a file without their line ends (a line feed and the carriage
// returns right before it, or, in a file without any line feed, a carriage
// return alone; a last line needs none), quotes or not. A line longer than
// 9,999 characters comes in pieces of at most that many; `line_numbers`,
// when given, receives the file line of every piece, from 1. Fails, saying
// why, when the file is missing or is not a readable regular file.
t_file_result read_text_lines(const std::string& path, std::vector<std::string>& lines,
                              std::vector<int>* line_numbers = nullptr);

// Whether every line of these bytes, of a file whose lines end as `line_end`
// says, is no longer than the open takes: 9,998 bytes, its line end not
// counted, whether one follows it or not.
bool line_lengths_fit(const std::string& bytes, t_line_end line_end);
// The first line of a caption or row (in UTF-8, without its line end),
// from 1, that is longer than the open takes when the row is written in the
// form given, in its code page, as the file's first line (after the byte
// order marks that do not stand on a line of their own) or a later one; 0
// when every line of it fits.
int overlong_line_as_written(const std::string& line, const t_delimited_form& form, bool first);

// Only lines of at least four characters hold a row; shorter ones are skipped.
bool is_row_line(const std::string& line);

// The fields of a line in order, a quoted field without its quotes; every
// line has at least one.
std::vector<std::string> split_fields(const std::string& line, char separator);

// A text as a field of a line: between double quotes, each of its own
// doubled, when it holds the separator or a line break or begins with a
// double quote (or, with `quote`, whenever it is not empty); else as it is.
// It reads back as the text.
std::string csv_field(const std::string& text, char separator, bool quote = false);
// What a field as a file holds it reads as: a quoted field without its quotes
// and with "" as one double quote, any other as it stands.
std::string csv_field_value(const std::string& field);
// The fields of the text of one row as its file held them, a quoted field
// with its quotes; the text holds no line end outside its quoted fields.
std::vector<std::string> csv_fields_as_written(const std::string& text, char separator);
// Whether a field as its file held it (csv_fields_as_written) reads back the
// same when written so into a file whose lines end as `line_end` says,
// whatever else that file holds: a quoted field, or one that holds no line
// break of that file and does not begin with a double quote (a quote no other
// closes in one file may find one in another). `last`: it ends its line.
bool field_stands_as_written(const std::string& field, t_line_end line_end, bool last);
// The text of a line (a caption, the fields after a row's columns) as the
// file held it, each field that would not read back standing so in a file of
// `line_end` lines written anew (csv_field); its last field ends the line.
std::string csv_fields_standing_as_written(const std::string& text, char separator, t_line_end line_end);

// The fields of a row of a delimited file: what each reads as, and, for a
// field that stands differently in the file (a quoted one), how it stands
// there, so that a save can write it back as it was.
struct t_delimited_row
{
    std::vector<std::string> fields;
    // Empty, or one entry per field: empty for a field that stands as it reads.
    std::vector<std::string> written;
    // The text of the row as the file held it, in UTF-8, without its line
    // end and the byte order marks before it.
    std::string text;
    // The file line the row starts on, from 1.
    int line = 0;

    const std::string& written_field(std::size_t i) const
    {
        return i < written.size() && !written[i].empty() ? written[i] : fields[i];
    }
};

// The readers of one field of a row. Each returns an empty text when the
// field holds what its column needs, otherwise what was wrong, naming the
// column. Blanks around a number are ignored.
// A size must hold a number written with the decimal character.
std::string read_size_field(const std::string& field, const char* column, char decimal_character,
                            t_fractional_number& value);
// What is wrong with a line of too few fields when it holds no separator but
// a comma or a tab, as other programs write their fields apart, and does not
// read as one size: its fields are not separated by the separator expected.
// Empty for any other line, whose missing field is then named.
std::string separator_refusal(const std::vector<std::string>& fields, char separator, char decimal_character);
// An empty field reads as 0; any other must hold a number.
std::string read_fraction_field(const std::string& field, const char* column, char decimal_character,
                                t_fractional_number& value);
// An empty field reads as 0; any other must hold a whole number of 32 bits.
std::string read_integer_field(const std::string& field, const char* column, int32_t& value);
// An empty field reads as 0; any other must hold a count by the rule the
// grids take one by (core/number_text.h).
std::string read_count_field(const std::string& field, const char* column, int32_t& value);

// Reads a delimited file into fresh rows: `read_row` fills one record from
// the fields of its row (a vector of texts, or the t_delimited_row) and
// returns what was wrong, or an empty text.
// Lines too short to hold a row and lines of blank fields are skipped, and so
// is a caption line at the start (its first field begins with a letter);
// byte order marks before the caption or first row are dropped. The code
// page is the file's, as spreadsheets take it: UTF-8 when the file begins
// with a byte order mark or all its bytes are UTF-8, else Windows-1252 for
// every line, one that happens to be valid UTF-8 among them; a line of a
// marked file that is not UTF-8 is read as Windows-1252 and the result's
// notice names it. A row that does not read, a line longer than 9,998
// bytes in the file (its line end not counted, a byte order mark before it
// counted, a last line without a line end alike) or as a save writes its
// caption or row back (overlong_line_as_written: a line of a marked file
// read as Windows-1252 in UTF-8, each field that would not read back as it
// stood quoted anew, csv_fields_standing_as_written), a file without any
// row, or one of more than max_file_units rows refuses the whole file: the
// result names the line (the one a row starts on, or the one too long) and
// `rows` stay as they were.
// With `form`, the file's form is recorded there, and a file of no rows that
// holds nothing but blank lines and a caption (as an empty list is written)
// reads as no rows.
template <class T, class Read>
t_file_result import_rows(const std::string& path, char separator, std::vector<T>& rows, Read read_row,
                          t_delimited_form* form = nullptr);
// The same of the bytes a file named `path` holds: what the open of such a
// file would read, or why it would refuse the file.
template <class T, class Read>
t_file_result import_rows_of(const std::string& bytes, const std::string& path, char separator,
                             std::vector<T>& rows, Read read_row, t_delimited_form* form = nullptr);

// The columns after the length and width of a parts line, by position from 0:
// quantity, material, rotation permission (1 when above 0), label, the four
// edge band names (top, left, bottom, right), the four grindings in the same
// order and the customer. The one list of them, read by the import and written
// by the exports, hands `visit` each column's kind with the field it holds.
namespace part_columns
{
struct t_count
{
};
struct t_rotation
{
};
struct t_text
{
};
struct t_grinding_side
{
    const char* side;
};
} // namespace part_columns

template <class T, class Visit> void for_each_part_column(T& part, Visit&& visit)
{
    using namespace part_columns;
    visit(t_count{}, part.quantity);
    visit(t_text{}, part.material);
    visit(t_rotation{}, part.allow_rotation);
    visit(t_text{}, part.label);
    visit(t_text{}, part.edge_bands.top_name);
    visit(t_text{}, part.edge_bands.left_name);
    visit(t_text{}, part.edge_bands.bottom_name);
    visit(t_text{}, part.edge_bands.right_name);
    visit(t_grinding_side{txt_top}, part.grinding.top);
    visit(t_grinding_side{txt_left}, part.grinding.left);
    visit(t_grinding_side{txt_bottom}, part.grinding.bottom);
    visit(t_grinding_side{txt_right}, part.grinding.right);
    visit(t_text{}, part.customer);
}

// Reads those columns from the fields of a line. Columns past these are
// ignored; columns a line lacks keep their values. Returns what was wrong, or
// an empty text.
template <class T>
std::string read_part_columns(T& part, const std::vector<std::string>& fields, char decimal_character);

// The fields of a parts line as the import reads them: the length and width
// texts given, then the columns of `part`, with `rotation` in its column.
template <class T>
std::vector<std::string> part_line_fields(const T& part, std::string length, std::string width,
                                          std::string rotation, char decimal_character);

// Three columns, length, width and quantity, into fresh records of type T
// (which has `length`, `width` and `quantity`). One separator after the
// quantity is accepted, as the short CSV exports write it; a line of another
// shape refuses the file as `import_rows` does.
template <class T>
t_file_result import_size_rows(const std::string& path, char separator, char decimal_character,
                               std::vector<T>& rows);

// One line per row: the fields `fields_of` gives (csv_field), each
// followed by the separator. The file is replaced atomically; false when it was not written,
// and then `failure`, when given, says why.
template <class T, class Fields>
bool write_delimited_rows(const std::string& path, const std::vector<T>& rows, char separator,
                          Fields fields_of, std::string* failure = nullptr);

// The short CSV of a list: length, width and quantity.
template <class T>
bool write_size_rows(const std::string& path, const std::vector<T>& rows, char separator,
                     char decimal_character, std::string* failure = nullptr);

// Integers as decimal text, bytes as signed values (255 is "-1").
std::string integer_text(int value);
std::string signed_byte_text(unsigned char value);

namespace delimited_text_detail
{
// The rows of the bytes a file named `path` holds, or why the file as a whole
// is refused. With `form`, as import_rows takes it.
t_file_result rows_of(const std::string& bytes, const std::string& path, char separator,
                      std::vector<t_delimited_row>& rows, t_delimited_form* form = nullptr);
} // namespace delimited_text_detail

template <class T, class Read>
t_file_result import_rows(const std::string& path, char separator, std::vector<T>& rows, Read read_row,
                          t_delimited_form* form)
{
    std::string bytes;
    const t_file_result result = read_file_bytes(path, bytes);
    if (!result)
        return result;
    return import_rows_of(bytes, path, separator, rows, read_row, form);
}

template <class T, class Read>
t_file_result import_rows_of(const std::string& bytes, const std::string& path, char separator,
                             std::vector<T>& rows, Read read_row, t_delimited_form* form)
{
    std::vector<t_delimited_row> lines;
    t_delimited_form read_form;
    t_file_result result =
        delimited_text_detail::rows_of(bytes, path, separator, lines, form ? &read_form : nullptr);
    if (!result)
        return result;
    std::vector<T> read(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        std::string wrong;
        if constexpr (std::is_invocable_v<Read&, T&, const t_delimited_row&>)
            wrong = read_row(read[i], lines[i]);
        else
            wrong = read_row(read[i], lines[i].fields);
        if (!wrong.empty())
            return t_file_result::unreadable_file(path, wrong, lines[i].line);
    }
    rows = std::move(read);
    if (form)
        *form = std::move(read_form);
    return result;
}

template <class T>
std::string read_part_columns(T& part, const std::vector<std::string>& fields, char decimal_character)
{
    std::size_t position = 2;
    std::string wrong;
    for_each_part_column(part,
                         [&](auto column, auto& value)
                         {
                             using namespace part_columns;
                             using t_column = decltype(column);
                             if (!wrong.empty() || position >= fields.size())
                                 return;
                             const std::string& field = fields[position++];
                             if constexpr (std::is_same_v<t_column, t_text>)
                                 value.assign_text(field.c_str());
                             else if constexpr (std::is_same_v<t_column, t_count>)
                                 wrong = read_count_field(field, txt_quantity, value);
                             else if constexpr (std::is_same_v<t_column, t_rotation>)
                             {
                                 int32_t rotation = 0;
                                 wrong = read_integer_field(field, txt_rotation, rotation);
                                 value = rotation > 0 ? 1 : 0;
                             }
                             else
                             {
                                 const std::string name =
                                     std::string(txt_grinding) + " (" + column.side + ")";
                                 wrong = read_fraction_field(field, name.c_str(), decimal_character, value);
                             }
                         });
    return wrong;
}

template <class T>
std::vector<std::string> part_line_fields(const T& part, std::string length, std::string width,
                                          std::string rotation, char decimal_character)
{
    std::vector<std::string> fields{std::move(length), std::move(width)};
    for_each_part_column(part,
                         [&](auto column, const auto& value)
                         {
                             using namespace part_columns;
                             using t_column = decltype(column);
                             if constexpr (std::is_same_v<t_column, t_text>)
                                 fields.push_back(value.str());
                             else if constexpr (std::is_same_v<t_column, t_count>)
                                 fields.push_back(integer_text(value));
                             else if constexpr (std::is_same_v<t_column, t_rotation>)
                                 fields.push_back(rotation);
                             else
                                 fields.push_back(value.to_text(decimal_character));
                         });
    return fields;
}

template <class T>
t_file_result import_size_rows(const std::string& path, char separator, char decimal_character,
                               std::vector<T>& rows)
{
    return import_rows<T>(
        path, separator, rows,
        [separator, decimal_character](T& row, std::vector<std::string> fields) -> std::string
        {
            if (fields.size() == 4 && fields[3].empty())
                fields.pop_back();
            const std::string foreign = separator_refusal(fields, separator, decimal_character);
            if (!foreign.empty())
                return foreign;
            if (fields.size() != 3)
                return fill_text(txt_fields_expected,
                                 {"3", std::string(txt_length) + ", " + txt_width + ", " + txt_quantity,
                                  std::to_string(fields.size())});
            std::string wrong = read_size_field(fields[0], txt_length, decimal_character, row.length);
            if (wrong.empty())
                wrong = read_size_field(fields[1], txt_width, decimal_character, row.width);
            if (wrong.empty())
                wrong = read_count_field(fields[2], txt_quantity, row.quantity);
            return wrong;
        });
}

template <class T, class Fields>
bool write_delimited_rows(const std::string& path, const std::vector<T>& rows, char separator,
                          Fields fields_of, std::string* failure)
{
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const T& row : rows)
    {
        std::string& line = lines.emplace_back();
        for (const std::string& field : fields_of(row))
            line += csv_field(field, separator) + separator;
    }
    std::string bytes;
    delimited_file_bytes(lines, t_delimited_form(), bytes);
    return write_file_atomically(path, bytes, failure);
}

template <class T>
bool write_size_rows(const std::string& path, const std::vector<T>& rows, char separator,
                     char decimal_character, std::string* failure)
{
    return write_delimited_rows(
        path, rows, separator,
        [decimal_character](const T& row)
        {
            return std::vector<std::string>{row.length.to_text(decimal_character),
                                            row.width.to_text(decimal_character), integer_text(row.quantity)};
        },
        failure);
}
