#pragma once
// Plain delimited text of the parts and stock lists: one row per line, fields
// split at a separator, no quoting. The separator and the decimal character
// come from the caller.

#include "core/atomic_file.h"
#include "core/xml_values.h"

#include <string>
#include <utility>
#include <vector>

// What the program reads and writes its delimited parts files with. The CSV
// export of the parts uses the same decimal character as the import, so that
// 12.5 exported and opened again is still 12.5.
const char text_file_separator = ';';
const char text_file_decimal_character = '.';

// The lines of a file without their line ends (a carriage return before the
// line feed is dropped, and a last line needs no line feed). A line longer
// than 9,999 characters comes in pieces of at most that many. False when the
// file cannot be opened.
bool read_text_lines(const std::string& path, std::vector<std::string>& lines);

// Only lines of at least four characters hold a row; shorter ones are skipped.
bool is_row_line(const std::string& line);

// The fields of a line in order; every line has at least one.
std::vector<std::string> split_fields(const std::string& line, char separator);

// Three columns, length, width and quantity, into fresh records of type T
// (which has `length`, `width` and `quantity`). A line of another shape ends
// the import with false and `rows` left as they were. One separator after the
// quantity is accepted, as the short CSV exports write it.
template <class T>
bool import_size_rows(const std::string& path, char separator, char decimal_character, std::vector<T>& rows);

// One line per row: the fields `fields_of` gives, each followed by the
// separator. The file is replaced atomically; false when it was not written.
template <class T, class Fields>
bool write_delimited_rows(const std::string& path, const std::vector<T>& rows, char separator,
                          Fields fields_of);

// The short CSV of a list: length, width and quantity.
template <class T>
bool write_size_rows(const std::string& path, const std::vector<T>& rows, char separator,
                     char decimal_character);

// Integers as decimal text, bytes as signed values (255 is "-1").
std::string integer_text(int value);
std::string signed_byte_text(unsigned char value);

template <class T>
bool import_size_rows(const std::string& path, char separator, char decimal_character, std::vector<T>& rows)
{
    std::vector<std::string> lines;
    if (!read_text_lines(path, lines))
        return false;
    std::vector<T> read;
    for (const std::string& line : lines)
    {
        if (!is_row_line(line))
            continue;
        std::vector<std::string> fields = split_fields(line, separator);
        if (fields.size() == 4 && fields[3].empty())
            fields.pop_back();
        if (fields.size() != 3)
            return false;
        read.emplace_back();
        read.back().length.parse(fields[0].c_str(), decimal_character);
        read.back().width.parse(fields[1].c_str(), decimal_character);
        read.back().quantity = parse_xml_int(fields[2].c_str());
    }
    rows = std::move(read);
    return true;
}

template <class T, class Fields>
bool write_delimited_rows(const std::string& path, const std::vector<T>& rows, char separator,
                          Fields fields_of)
{
    std::string bytes;
    for (const T& row : rows)
    {
        for (const std::string& field : fields_of(row))
            bytes += field + separator;
        bytes += '\n';
    }
    return write_file_atomically(path, bytes);
}

template <class T>
bool write_size_rows(const std::string& path, const std::vector<T>& rows, char separator,
                     char decimal_character)
{
    return write_delimited_rows(path, rows, separator,
                                [decimal_character](const T& row)
                                {
                                    return std::vector<std::string>{row.length.to_text(decimal_character),
                                                                    row.width.to_text(decimal_character),
                                                                    integer_text(row.quantity)};
                                });
}
