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
// The longest line the open takes, in bytes of the file, its line end not
// counted: what the line buffer holds with a line end and its closing zero.
const std::size_t longest_line = line_buffer - 2;

// How a scan of a delimited file tells where its lines end: by the file's
// own line end, or, before that is known, at any carriage return or line
// feed; or not at all, in the text of one row.
enum class t_breaks
{
    any,
    line_feed,
    carriage_return,
    none
};

t_breaks breaks_of(t_line_end line_end)
{
    return line_end == t_line_end::cr ? t_breaks::carriage_return : t_breaks::line_feed;
}

struct t_field_span
{
    std::size_t begin = 0;
    std::size_t end = 0;
    bool quoted = false;
};

// A row of the file as it stands there: its fields, which quoted ones may
// carry over several lines.
struct t_record
{
    // Byte order marks before its first field.
    int marks = 0;
    // Its first field, after the marks, and its line end.
    std::size_t begin = 0;
    std::size_t end = 0;
    // The file line it starts on, from 1.
    int line = 1;
    std::vector<t_field_span> fields;
};

// Splits delimited bytes into records as spreadsheets read CSV: a field that
// begins with a double quote runs to the double quote followed by the
// separator, a line end or the end of the bytes, "" inside it standing for
// one double quote; separators and line breaks inside it are its own. A
// field whose opening quote is never closed so is read as any other, up to
// the next separator or line end, as the program's older files may hold a
// text that begins with a double quote.
class t_record_scanner
{
  public:
    t_record_scanner(const std::string& bytes, char separator, t_breaks breaks)
        : bytes(bytes), separator(separator), breaks(breaks)
    {
    }

    // The next record; false past the last.
    bool next(t_record& record)
    {
        const std::size_t size = bytes.size();
        if (at >= size)
            return false;
        record.marks = 0;
        record.line = line;
        record.fields.clear();
        for (; bytes.compare(at, byte_order_mark.size(), byte_order_mark) == 0; ++record.marks)
            at += byte_order_mark.size();
        record.begin = at;
        for (;;)
        {
            t_field_span field{at, at, false};
            if (at < size && bytes[at] == '"')
            {
                const std::size_t close = closing_quote(at);
                if (close != std::string::npos)
                {
                    line += static_cast<int>(std::count_if(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                           bytes.begin() + static_cast<std::ptrdiff_t>(close),
                                                           [this](char c) { return counts_a_line(c); }));
                    field.quoted = true;
                    at = close + 1;
                }
            }
            if (!field.quoted)
                while (at < size && bytes[at] != separator)
                {
                    if ((bytes[at] == '\n' || bytes[at] == '\r') && line_end_at(at) != std::string::npos)
                        break;
                    // Carriage returns that end no line are characters of the
                    // field, all of them at once.
                    at = bytes[at] == '\r' && breaks == t_breaks::line_feed
                             ? std::min(bytes.find_first_not_of('\r', at), size)
                             : at + 1;
                }
            field.end = at;
            record.fields.push_back(field);
            if (at < size && bytes[at] == separator)
            {
                ++at;
                continue;
            }
            break;
        }
        record.end = at;
        if (at < size)
        {
            at = line_end_at(at);
            ++line;
        }
        return true;
    }

  private:
    // Where the line end that starts at `from` ends; npos when none starts
    // there. In a file of line feeds, the carriage returns right before one,
    // or before the end of the file, belong to the line end.
    std::size_t line_end_at(std::size_t from) const
    {
        if (from >= bytes.size())
            return std::string::npos;
        const char c = bytes[from];
        switch (breaks)
        {
        case t_breaks::any:
            return c == '\n' || c == '\r' ? from + 1 : std::string::npos;
        case t_breaks::carriage_return:
            return c == '\r' ? from + 1 : std::string::npos;
        case t_breaks::none:
            return std::string::npos;
        case t_breaks::line_feed:
            break;
        }
        if (c == '\n')
            return from + 1;
        if (c != '\r')
            return std::string::npos;
        const std::size_t after = bytes.find_first_not_of('\r', from);
        if (after == std::string::npos)
            return bytes.size();
        return bytes[after] == '\n' ? after + 1 : std::string::npos;
    }

    bool counts_a_line(char c) const { return breaks == t_breaks::carriage_return ? c == '\r' : c == '\n'; }

    bool closes_at(std::size_t quote) const
    {
        const std::size_t after = quote + 1;
        return after == bytes.size() || bytes[after] == separator || line_end_at(after) != std::string::npos;
    }

    // The quote that closes the field opened at `opening`, or npos. Runs of
    // quotes go by pairs, an odd one last; one not followed by the end of a
    // field is a character.
    std::size_t closing_quote(std::size_t opening)
    {
        // A scan from an earlier opening quote found no closing one to the
        // end: one from here goes through every later run of quotes as that
        // did, from the run's first quote, and can close only in the run it
        // opens with (the byte before an opening quote is never one). So the
        // scans of a file of unclosed quotes take no longer than one.
        const bool only_its_run = unclosed != std::string::npos && opening > unclosed;
        std::size_t p = opening + 1;
        for (;;)
        {
            p = only_its_run ? (p < bytes.size() && bytes[p] == '"' ? p : std::string::npos)
                             : bytes.find('"', p);
            if (p == std::string::npos)
                break;
            if (p + 1 < bytes.size() && bytes[p + 1] == '"')
            {
                p += 2;
                continue;
            }
            if (closes_at(p))
                return p;
            if (only_its_run)
                break;
            ++p;
        }
        if (!only_its_run)
            unclosed = opening;
        return std::string::npos;
    }

    const std::string& bytes;
    const char separator;
    const t_breaks breaks;
    std::size_t at = 0;
    int line = 1;
    // The first opening quote no closing quote was found for.
    std::size_t unclosed = std::string::npos;
};

// A file's lines end as its first line does, decided once for the file on
// the bytes outside quoted fields, so that a line break a spreadsheet wrote
// inside a quoted cell decides nothing. A file that holds a line feed there
// ends its lines with it, together with the carriage returns right before
// it; the count of those on the first line is the form written back. Only a
// file without any line feed there, as older Macs wrote, ends its lines with
// a lone carriage return.
t_line_end line_end_of(const std::string& bytes, char separator)
{
    t_record_scanner scan(bytes, separator, t_breaks::any);
    t_record record;
    bool carriage_return = false;
    while (scan.next(record) && record.end < bytes.size())
    {
        if (bytes[record.end] != '\n')
        {
            carriage_return = true;
            continue;
        }
        // A carriage return right before the line feed was a line end of
        // the scan's own: no quoted field ends with one.
        std::size_t returns = 0;
        while (returns < record.end && bytes[record.end - returns - 1] == '\r')
            ++returns;
        return returns == 0 ? t_line_end::lf : returns == 1 ? t_line_end::crlf : t_line_end::crcrlf;
    }
    return carriage_return ? t_line_end::cr : t_line_end::lf;
}

// Hands every line of the bytes to `take` in order, as an editor shows them
// (quotes or not), without its line end, with its file line from 1, until
// `take` returns false. As a buffer of `line_buffer` bytes reads it: a line
// of more than 9,999 characters, its line end counted as one, comes in
// pieces that share their line number.
void for_each_text_line(const std::string& bytes, const std::function<bool(std::string&, int)>& take)
{
    const char ending = bytes.find('\n') == std::string::npos ? '\r' : '\n';
    int number = 1;
    std::string line;
    for (std::size_t at = 0; at < bytes.size();)
    {
        const std::size_t end = std::min(bytes.find(ending, at), bytes.size());
        const bool ended = end < bytes.size();
        std::size_t stop = end;
        if (ending == '\n')
            while (stop > at && bytes[stop - 1] == '\r')
                --stop;
        if (stop - at + (ended ? 1 : 0) > line_buffer - 1)
        {
            line.assign(bytes, at, line_buffer - 1);
            at += line_buffer - 1;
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

// The first line of the file longer than the open takes, counted in bytes
// without its line end (the carriage returns right before a line feed, or
// before the end of the file, among it); 0 when there is none. The open and
// the save measure every line so, the last one alike, whether it ends or not.
int first_overlong_line(const std::string& bytes, t_line_end line_end)
{
    const char ending = line_end == t_line_end::cr ? '\r' : '\n';
    int number = 1;
    for (std::size_t at = 0;; ++number)
    {
        const std::size_t end = std::min(bytes.find(ending, at), bytes.size());
        std::size_t stop = end;
        if (ending == '\n')
            while (stop > at && bytes[stop - 1] == '\r')
                --stop;
        if (stop - at > longest_line)
            return number;
        if (end == bytes.size())
            return 0;
        at = end + 1;
    }
}

// The fields of the text of one record (no line end outside its quotes).
std::vector<t_field_span> field_spans(const std::string& text, char separator, t_breaks breaks)
{
    t_record_scanner scan(text, separator, breaks);
    t_record record;
    if (!scan.next(record))
        return {t_field_span()};
    return record.fields;
}

std::string unquoted(const std::string& text, const t_field_span& span)
{
    if (!span.quoted)
        return text.substr(span.begin, span.end - span.begin);
    std::string value;
    value.reserve(span.end - span.begin);
    for (std::size_t at = span.begin + 1; at + 1 < span.end; ++at)
    {
        value += text[at];
        if (text[at] == '"' && text[at + 1] == '"' && at + 2 < span.end)
            ++at;
    }
    return value;
}

bool is_quoted_field(const std::string& field)
{
    return field.size() >= 2 && field[0] == '"' && csv_field_value(field) != field;
}

// Whether a field the file left unquoted holds a number, as a spreadsheet
// that quotes its texts leaves one.
bool looks_like_a_number(const std::string& field)
{
    return field.find_first_of("0123456789") != std::string::npos &&
           field.find_first_not_of("0123456789 .,+-/") == std::string::npos;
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

bool line_lengths_fit(const std::string& bytes, t_line_end line_end)
{
    return first_overlong_line(bytes, line_end) == 0;
}

int overlong_line_as_written(const std::string& line, const t_delimited_form& form, bool first)
{
    std::string bytes;
    for (int mark = first ? form.byte_order_marks - form.marks_on_their_own_line : 0; mark > 0; --mark)
        bytes += byte_order_mark;
    std::string encoded;
    if (form.windows_1252 && windows_1252_from_utf8(line, encoded))
        bytes += encoded;
    else
        bytes += line;
    return first_overlong_line(bytes, form.line_end);
}

bool is_row_line(const std::string& line)
{
    // Counted with its line feed, a row line is longer than four characters.
    return line.size() + 1 > 4;
}

std::string csv_field(const std::string& text, char separator, bool quote)
{
    if (!(quote && !text.empty()) &&
        text.find_first_of(std::string("\r\n") + separator) == std::string::npos &&
        (text.empty() || text[0] != '"'))
        return text;
    return csv_quoted(text);
}

std::vector<std::string> csv_fields_as_written(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    for (const t_field_span& span : field_spans(text, separator, t_breaks::none))
        fields.push_back(text.substr(span.begin, span.end - span.begin));
    return fields;
}

bool field_stands_as_written(const std::string& field, t_line_end line_end, bool last)
{
    if (is_quoted_field(field))
        // A lone quote inside reads so only before what is no line end.
        return field == csv_quoted(csv_field_value(field)) ||
               field.find_first_of("\r\n") == std::string::npos;
    if (!field.empty() && field[0] == '"')
        return false;
    if (line_end == t_line_end::cr)
        return field.find('\r') == std::string::npos;
    return field.find('\n') == std::string::npos && !(last && !field.empty() && field.back() == '\r');
}

std::string csv_fields_standing_as_written(const std::string& text, char separator, t_line_end line_end)
{
    const std::vector<std::string> fields = csv_fields_as_written(text, separator);
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i > 0 ? std::string(1, separator) : std::string()) +
                (field_stands_as_written(fields[i], line_end, i + 1 == fields.size())
                     ? fields[i]
                     : csv_field(csv_field_value(fields[i]), separator));
    return line;
}

std::string csv_field_value(const std::string& field)
{
    if (field.size() < 2 || field[0] != '"')
        return field;
    // Quoted only when the first quote no other pairs with is the last.
    for (std::size_t at = 1;;)
    {
        at = field.find('"', at);
        if (at == std::string::npos)
            return field;
        if (at + 1 < field.size() && field[at + 1] == '"')
            at += 2;
        else if (at + 1 == field.size())
            return unquoted(field, t_field_span{0, field.size(), true});
        else
            ++at;
    }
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
    const char* const line_end = form.line_end == t_line_end::crlf     ? "\r\n"
                                 : form.line_end == t_line_end::crcrlf ? "\r\r\n"
                                 : form.line_end == t_line_end::cr     ? "\r"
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
    const int apart = std::clamp(form.marks_on_their_own_line, 0, std::max(form.byte_order_marks, 0));
    bytes.clear();
    for (int mark = 0; mark < form.byte_order_marks; ++mark)
    {
        bytes += byte_order_mark;
        if (mark + 1 == apart)
            bytes += line_end;
    }
    bytes += body;
    return true;
}

t_file_result delimited_text_detail::rows_of(const std::string& bytes, const std::string& path,
                                             char separator, std::vector<t_delimited_row>& rows,
                                             t_delimited_form* form)
{
    t_file_result result;
    rows.clear();
    t_delimited_form read_form;
    read_form.line_end = line_end_of(bytes, separator);
    const t_breaks breaks = breaks_of(read_form.line_end);
    if (const int line = first_overlong_line(bytes, read_form.line_end))
        return t_file_result::unreadable_file(path, fill_text(txt_the_line_is_longer_than, {"9,998"}), line);
    // The marks stand before the first line written back, the caption or a
    // row, as a save writes them: blank lines and lines skipped before it
    // are not written back, and a mark left on it would be read as the file's
    // at the next open. A line of a file marked so reads as its UTF-8 does,
    // and one that holds no row so holds none in a file of another code page.
    const auto text_of = [&bytes](const t_record& record)
    { return bytes.substr(record.begin, record.end - record.begin); };
    const auto holds_row_or_caption = [separator](std::string& text)
    {
        replace_xml_forbidden_characters(text);
        return holds_more_than_blanks(text, separator) && is_row_line(text);
    };
    int marks = 0;
    t_record record;
    for (t_record_scanner scan(bytes, separator, breaks); scan.next(record);)
    {
        marks += record.marks;
        std::string text = utf8_from_windows_1252_unless_utf8(text_of(record));
        if (holds_row_or_caption(text))
            break;
    }
    // The code page is the file's, as spreadsheets decide it: a line that
    // happens to be valid UTF-8 in a Windows-1252 file is read in that code
    // page, and is written back with the bytes it was read with.
    const bool utf8 = marks > 0 || is_well_formed_utf8(bytes);
    read_form.windows_1252 = !utf8;
    int first_foreign_line = 0;
    bool first = true;
    int first_replaced_line = 0;
    int64_t units = 0;
    // Whether every text is quoted: some text is, and every field left
    // unquoted that holds something holds a number.
    bool quoted_field = false;
    bool unquoted_text = false;
    for (t_record_scanner scan(bytes, separator, breaks); scan.next(record);)
    {
        const int number = record.line;
        std::string text = text_of(record);
        // Texts of another code page would be dropped by the grid and
        // written into XML files as they are, which no reader then takes.
        // A line of a marked file that is not UTF-8 was written by
        // another program: it is read as Windows-1252, and said.
        bool foreign = false;
        if (!utf8)
            text = utf8_from_windows_1252(text);
        else if (!is_well_formed_utf8(text))
        {
            text = utf8_from_windows_1252(text);
            foreign = true;
            if (first_foreign_line == 0)
                first_foreign_line = number;
        }
        // A database writes a line break inside a field as a
        // control character, which no XML file may hold.
        if (replace_xml_forbidden_characters(text) > 0 && first_replaced_line == 0)
            first_replaced_line = number;
        // Marks are the file's before its first caption or row; on a later
        // line they are bytes of its first field.
        std::string marks_kept;
        if (first)
            read_form.byte_order_marks += record.marks;
        else
            for (int mark = 0; mark < record.marks; ++mark)
                marks_kept += byte_order_mark;
        const std::string line = marks_kept + text;
        const bool blank = !holds_more_than_blanks(line, separator);
        if (blank || !is_row_line(line))
        {
            if (first)
                read_form.marks_on_their_own_line += record.marks;
            if (!blank)
                read_form.skipped_lines.push_back(number);
            continue;
        }
        // A save writes the caption and every row no one edited back as
        // they stood, but in UTF-8 where the file's mark says so and with
        // each field that would not read back as it stood quoted anew, its
        // quotes doubled: so measured, with the marks before the first, each
        // must fit as any line, or a file that opens could not be saved back.
        // Only a field that holds a quote or a line break may be quoted anew.
        const std::string standing =
            text.find_first_of("\"\r\n") == std::string::npos
                ? text
                : csv_fields_standing_as_written(text, separator, read_form.line_end);
        if (foreign || standing != text)
            if (const int over = overlong_line_as_written(standing, read_form, first))
                return t_file_result::unreadable_file(path, fill_text(txt_the_line_is_longer_than, {"9,998"}),
                                                      number + over - 1);
        t_delimited_row row;
        row.line = number;
        row.text = text;
        // Split again in the text as read: in UTF-8 its bytes took another
        // length, and its quotes, separators and line breaks stand as they did.
        for (const t_field_span& span : field_spans(text, separator, breaks))
        {
            row.fields.push_back(unquoted(text, span));
            if (span.quoted)
            {
                row.written.resize(row.fields.size());
                row.written.back() = text.substr(span.begin, span.end - span.begin);
            }
            quoted_field = quoted_field || (span.quoted && !looks_like_a_number(row.fields.back()));
            unquoted_text = unquoted_text || (!span.quoted && span.end > span.begin &&
                                              !looks_like_a_number(row.fields.back()));
        }
        if (!marks_kept.empty())
        {
            row.fields.front() = marks_kept + row.fields.front();
            if (!row.written.empty() && !row.written.front().empty())
                row.written.front() = marks_kept + row.written.front();
        }
        const bool caption = first && is_caption_line(row.fields);
        first = false;
        if (caption)
        {
            read_form.has_caption = true;
            read_form.caption = line;
            continue;
        }
        // Each row is at least one unit: a file of more rows than a run
        // takes is refused before all of them are split into fields.
        if (!add_file_units(units, 1))
            return too_many_file_rows(path, units);
        rows.push_back(std::move(row));
    }
    // An empty list is written as its caption alone, or as nothing.
    if (rows.empty() && (!form || !read_form.skipped_lines.empty()))
        return t_file_result::unreadable_file(path, txt_it_holds_no_rows);
    read_form.quoted_texts = quoted_field && !unquoted_text;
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
