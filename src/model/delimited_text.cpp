#include "model/delimited_text.h"

#include "core/number_text.h"
#include "core/text_helpers.h"
#include "model/unit_bound.h"
#include "texts/text_format.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>

namespace
{
// The line buffer of the delimited formats: longer lines come in pieces.
const std::size_t line_buffer = 10000;

std::string without_blanks_around(const std::string& text)
{
    return ::without_blanks_around(text, " \t");
}

bool is_blank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A caption line names its columns: its first field begins with a letter,
// which no number does.
bool is_caption_line(const std::vector<std::string>& fields)
{
    const std::string first = without_blanks_around(fields.front());
    if (first.empty())
        return false;
    const unsigned char c = static_cast<unsigned char>(first[0]);
    return std::isalpha(c) || c >= 0x80;
}

const std::string byte_order_mark = "\xEF\xBB\xBF";

// The number dropped.
int drop_byte_order_marks(std::string& line)
{
    int dropped = 0;
    for (; line.compare(0, byte_order_mark.size(), byte_order_mark) == 0; ++dropped)
        line.erase(0, byte_order_mark.size());
    return dropped;
}

// What a line holds besides blanks, tabs and separators.
bool holds_more_than_blanks(const std::string& line, char separator)
{
    for (const char c : line)
        if (c != ' ' && c != '\t' && c != separator)
            return true;
    return false;
}
} // namespace

namespace
{
// A file's lines end as its first line does, decided once for the file. A
// file that holds a line feed ends its lines with it, and a carriage return
// inside a line is a character of it, as a spreadsheet writes a line break
// inside a field. In a file whose first line ends with CR LF, the one
// carriage return before each line feed belongs to the line end, so that a
// file of CR CR LF lines keeps the other; in a file of LF lines, the carriage
// returns that end a line belong to its line end, as a line of another
// program's CR LF among them, since a line written back with LF could not
// end with one. Only a file without any line feed, as older Macs wrote, ends
// its lines with a lone carriage return.
t_line_end line_end_of(const std::string& bytes)
{
    const std::size_t first = bytes.find('\n');
    if (first == std::string::npos)
        return bytes.find('\r') == std::string::npos ? t_line_end::lf : t_line_end::cr;
    return first > 0 && bytes[first - 1] == '\r' ? t_line_end::crlf : t_line_end::lf;
}

// Hands every line of the bytes to `take` in order, without its line end,
// with its file line from 1 as an editor numbers it, until `take` returns
// false. As a buffer of `buffer` bytes reads it, 10,000 as the open reads:
// a line of more than 9,999 characters, its line end counted as one, comes
// in pieces that share their line number.
void for_each_text_line(const std::string& bytes, const std::function<bool(std::string&, int)>& take,
                        std::size_t buffer = line_buffer)
{
    const t_line_end form = line_end_of(bytes);
    const char ending = form == t_line_end::cr ? '\r' : '\n';
    int number = 1;
    std::string line;
    for (std::size_t at = 0; at < bytes.size();)
    {
        const std::size_t end = std::min(bytes.find(ending, at), bytes.size());
        const bool ended = end < bytes.size();
        std::size_t stop = end;
        if (form == t_line_end::crlf && ended && stop > at && bytes[stop - 1] == '\r')
            --stop;
        else if (form == t_line_end::lf)
            while (stop > at && bytes[stop - 1] == '\r')
                --stop;
        if (stop - at + (ended ? 1 : 0) > buffer - 1)
        {
            line.assign(bytes, at, buffer - 1);
            at += buffer - 1;
            if (!take(line, number))
                return;
            continue;
        }
        line.assign(bytes, at, stop - at);
        at = ended ? end + 1 : end;
        if (!take(line, number))
            return;
        number += ended;
    }
}
} // namespace

t_file_result read_text_lines(const std::string& path, std::vector<std::string>& lines,
                              std::vector<int>* line_numbers)
{
    std::string bytes;
    t_file_result result = read_file_bytes(path, bytes);
    if (!result)
        return result;
    lines.clear();
    if (line_numbers)
        line_numbers->clear();
    for_each_text_line(bytes,
                       [&](std::string& line, int number)
                       {
                           lines.push_back(std::move(line));
                           if (line_numbers)
                               line_numbers->push_back(number);
                           return true;
                       });
    return result;
}

bool is_row_line(const std::string& line)
{
    // Counted with its line feed, a row line is longer than four characters.
    return line.size() + 1 > 4;
}

std::vector<std::string> split_fields(const std::string& line, char separator)
{
    // Every line is read as ended by a line feed, so its last field counts.
    const std::string text = line + '\n';
    std::vector<char> field(text.size() + 1);
    std::vector<std::string> fields;
    int length = 0;
    for (std::size_t at = 0; at < text.size(); at += static_cast<std::size_t>(length) + 1)
    {
        if (!next_csv_field(text.c_str() + at, separator, field.data(), field.size(), &length))
            break;
        fields.emplace_back(field.data());
    }
    return fields;
}

std::string read_size_field(const std::string& field, const char* column, char decimal_character,
                            t_fractional_number& value)
{
    if (is_blank(field))
        return fill_text(txt_the_column_is_empty, {column});
    return read_fraction_field(field, column, decimal_character, value);
}

std::string separator_refusal(const std::vector<std::string>& fields, char separator, char decimal_character)
{
    // A decimal comma makes "12,5" one size, whose line lacks its width.
    t_fractional_number size;
    if (fields.size() != 1 || fields[0].find_first_of(",\t") == std::string::npos ||
        read_size_field(fields[0], "", decimal_character, size).empty())
        return std::string();
    return fill_text(txt_the_fields_are_not_separated_by, {quoted_text(std::string(1, separator))});
}

std::string read_fraction_field(const std::string& field, const char* column, char decimal_character,
                                t_fractional_number& value)
{
    // With a decimal comma, a point is a thousands separator that the parser
    // would take as the decimal point.
    const std::string text = without_blanks_around(field);
    if ((decimal_character == '.' || text.find('.') == std::string::npos) &&
        value.parse(text.c_str(), decimal_character))
        return std::string();
    return fill_text(txt_the_column_is_not_a_number, {column, quoted_text(excerpt_of(field)),
                                                      quoted_text(std::string(1, decimal_character))});
}

std::string read_integer_field(const std::string& field, const char* column, int32_t& value)
{
    const std::string text = without_blanks_around(field);
    int64_t read = 0;
    if (text.empty())
    {
        value = 0;
        return std::string();
    }
    if (!read_integer_text(text, read))
        return fill_text(txt_the_column_is_not_a_whole, {column, quoted_text(excerpt_of(field))});
    if (read < std::numeric_limits<int32_t>::min() || read > std::numeric_limits<int32_t>::max())
        return fill_text(txt_the_column_is_too_large, {column, quoted_text(excerpt_of(field))});
    value = static_cast<int32_t>(read);
    return std::string();
}

std::string read_count_field(const std::string& field, const char* column, int32_t& value)
{
    const std::string text = without_blanks_around(field);
    if (text.empty())
    {
        value = 0;
        return std::string();
    }
    if (read_count_text(text, 0, value))
        return std::string();
    return count_refusal(column, text, excerpt_of(field));
}

bool delimited_file_bytes(const std::vector<std::string>& lines, const t_delimited_form& form,
                          std::string& bytes)
{
    const char* const line_end = form.line_end == t_line_end::crlf ? "\r\n"
                                 : form.line_end == t_line_end::cr ? "\r"
                                                                   : "\n";
    std::string text;
    if (form.has_caption)
        text += form.caption + line_end;
    for (const std::string& line : lines)
        text += line + line_end;
    std::string body;
    if (!form.windows_1252)
        body = std::move(text);
    else if (!windows_1252_from_utf8(text, body))
        return false;
    // The marks are bytes of their own, whatever the code page of the lines.
    bytes.clear();
    for (int mark = 0; mark < form.byte_order_marks; ++mark)
        bytes += byte_order_mark;
    bytes += body;
    return true;
}

t_file_result delimited_text_detail::row_lines_of(const std::string& bytes, const std::string& path,
                                                  char separator, std::vector<std::vector<std::string>>& rows,
                                                  std::vector<int>& line_numbers, t_delimited_form* form,
                                                  bool whole_lines)
{
    const std::size_t buffer = whole_lines ? bytes.size() + 2 : line_buffer;
    t_file_result result;
    rows.clear();
    line_numbers.clear();
    t_delimited_form read_form;
    read_form.line_end = line_end_of(bytes);
    // The marks stand before the first line written back, the caption or a
    // row, as a save writes them: blank lines and lines skipped before it
    // are not written back, and a mark left on it would be read as the file's
    // at the next open. A line of a file marked so reads as its UTF-8 does,
    // and one that holds no row so holds none in a file of another code page.
    const auto holds_row_or_caption = [separator](std::string& line)
    {
        replace_xml_forbidden_characters(line);
        return holds_more_than_blanks(line, separator) && is_row_line(line);
    };
    int marks = 0;
    for_each_text_line(
        bytes,
        [&](std::string& line, int)
        {
            marks += drop_byte_order_marks(line);
            line = utf8_from_windows_1252_unless_utf8(line);
            return !holds_row_or_caption(line);
        },
        buffer);
    // The code page is the file's, as spreadsheets decide it: a line that
    // happens to be valid UTF-8 in a Windows-1252 file is read in that code
    // page, and is written back with the bytes it was read with.
    const bool utf8 = marks > 0 || is_well_formed_utf8(bytes);
    int first_foreign_line = 0;
    bool first = true;
    int previous_number = 0;
    int first_replaced_line = 0;
    int64_t units = 0;
    for_each_text_line(
        bytes,
        [&](std::string& line, int number)
        {
            if (first)
                read_form.byte_order_marks += drop_byte_order_marks(line);
            // Texts of another code page would be dropped by the grid and
            // written into XML files as they are, which no reader then takes.
            // A line of a marked file that is not UTF-8 was written by
            // another program: it is read as Windows-1252, and said.
            if (!utf8)
                line = utf8_from_windows_1252(line);
            else if (!is_well_formed_utf8(line))
            {
                line = utf8_from_windows_1252(line);
                if (first_foreign_line == 0)
                    first_foreign_line = number;
            }
            // A database writes a line break inside a field as a
            // control character, which no XML file may hold.
            if (replace_xml_forbidden_characters(line) > 0 && first_replaced_line == 0)
                first_replaced_line = number;
            // The tail of a line too long for the buffer would read as a row of its own.
            if (number == previous_number)
            {
                result = t_file_result::unreadable_file(
                    path, fill_text(txt_the_line_is_longer_than, {"9,998"}), number);
                return false;
            }
            previous_number = number;
            if (!holds_more_than_blanks(line, separator))
                return true;
            if (!is_row_line(line))
            {
                read_form.skipped_lines.push_back(number);
                return true;
            }
            std::vector<std::string> fields = split_fields(line, separator);
            const bool caption = first && is_caption_line(fields);
            first = false;
            if (caption)
            {
                read_form.has_caption = true;
                read_form.caption = line;
                return true;
            }
            // Each row is at least one unit: a file of more rows than a run
            // takes is refused before all of them are split into fields.
            if (!add_file_units(units, 1))
            {
                result = too_many_file_rows(path, units);
                return false;
            }
            rows.push_back(std::move(fields));
            line_numbers.push_back(number);
            return true;
        },
        buffer);
    if (!result)
    {
        rows.clear();
        line_numbers.clear();
        return result;
    }
    // An empty list is written as its caption alone, or as nothing.
    if (rows.empty() && (!form || !read_form.skipped_lines.empty()))
        return t_file_result::unreadable_file(path, txt_it_holds_no_rows);
    read_form.windows_1252 = !utf8;
    if (form)
        *form = std::move(read_form);
    const auto notice = [&](int line, const std::string& what)
    {
        if (line == 0)
            return;
        if (!result.notice.empty())
            result.notice += "\n";
        result.notice += escape_invalid_utf8(
            fill_text(txt_line_of_file, {quoted_text(path), std::to_string(line)}) + ": " + what);
    };
    notice(first_foreign_line, fill_text(txt_the_line_is_not_utf8, {"UTF-8", "Windows-1252"}));
    notice(first_replaced_line, txt_control_characters_were_replaced);
    return result;
}

std::string integer_text(int value)
{
    return std::to_string(value);
}

std::string signed_byte_text(unsigned char value)
{
    return std::to_string(static_cast<int>(static_cast<signed char>(value)));
}
