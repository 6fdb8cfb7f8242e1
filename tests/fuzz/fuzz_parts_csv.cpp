// The delimited parts and stock readers: the parts import with both decimal
// characters, the three-column imports and the true-shape parts rows. A
// parts file that reads is written back in its own form, which must read
// back to the same rows and form, and be written again byte for byte: a
// spreadsheet user opens and saves the same file over and over.

#include "fuzz_check.h"
#include "fuzz_input.h"

#include "core/text_helpers.h"
#include "model/part_row.h"
#include "model/parts_list.h"
#include "model/stock_list.h"

#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
const char* line_end_name(t_line_end line_end)
{
    switch (line_end)
    {
    case t_line_end::lf:
        return "LF";
    case t_line_end::crlf:
        return "CR LF";
    case t_line_end::crcrlf:
        return "CR CR LF";
    case t_line_end::cr:
        return "CR";
    }
    return "?";
}

std::string form_text(const t_delimited_form& form)
{
    std::string text = std::to_string(form.byte_order_marks) + " marks (" +
                       std::to_string(form.marks_on_their_own_line) + " on a line of their own), " +
                       line_end_name(form.line_end) + ", " + (form.windows_1252 ? "Windows-1252" : "UTF-8") +
                       (form.quoted_texts ? ", quoted texts, " : ", ") +
                       (form.rows_end_at_the_last_column ? "rows ending at the last column, " : "");
    text += form.has_caption ? "caption " + fuzz_excerpt(form.caption) : std::string("no caption");
    text += ", " + std::to_string(form.skipped_lines.size()) + " skipped lines";
    return text;
}

bool holds_line_end(const std::string& bytes)
{
    return bytes.find_first_of("\r\n") != std::string::npos;
}

bool holds_byte_above_ascii(const std::string& bytes)
{
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

// A Windows-1252 file whose only bytes that are not UTF-8 stood in lines
// not written back (lines skipped, which the save asks about) is written
// back byte for byte, and the reader, which decides a file's code page by
// its bytes, then reads it as UTF-8: the same bytes, other characters, and
// lines measured by them. The file written is then the one to hold to the
// round trip.
bool became_utf8(const t_delimited_form& first, const std::string& written)
{
    return first.windows_1252 && is_well_formed_utf8(written);
}

// What the fields of a line's text hold, each after a line end: a field
// that would not read back as it stood is written quoted.
std::string values_of(const std::string& text)
{
    std::string values;
    for (const std::string& field : csv_fields_as_written(text, ';'))
        values += csv_field_value(field) + "\n";
    return values;
}

void check_same_form(const t_delimited_form& first, const t_delimited_form& second,
                     const std::string& written)
{
    const std::string forms = "\n  first:  " + form_text(first) + "\n  second: " + form_text(second) +
                              "\n  written: " + fuzz_excerpt(written);
    fuzz_check(first.byte_order_marks == second.byte_order_marks &&
                   first.marks_on_their_own_line == second.marks_on_their_own_line,
               "The byte order marks differ" + forms);
    // A text that would not read back as it stood is written quoted (a quote
    // that opened it and that no other closed, a line break of another
    // file's), which may leave every text of the file quoted.
    fuzz_check(second.quoted_texts || !first.quoted_texts, "The quoting of texts differs" + forms);
    // A row of fifteen fields is written with fifteen, and any other with
    // another count (one of fewer with all fifteen and a separator after
    // them): whether every row ends at the last column stays.
    fuzz_check(first.rows_end_at_the_last_column == second.rows_end_at_the_last_column,
               "The rows' last columns differ" + forms);
    fuzz_check(first.has_caption == second.has_caption &&
                   values_of(first.caption) == values_of(second.caption),
               "The captions differ" + forms);
    // The lines skipped hold no row, and only rows and the caption are
    // written: the file written back has none to skip.
    fuzz_check(second.skipped_lines.empty(), "The file written back has lines to skip" + forms);
    // The line end is read from the first one of the file; a file of no line
    // (an empty list without a caption: its marks or nothing) shows none.
    fuzz_check(first.line_end == second.line_end || !holds_line_end(written), "The line ends differ" + forms);
    // The code page is told from the bytes; bytes that are all ASCII read
    // the same in both, and the reader calls them UTF-8.
    fuzz_check(first.windows_1252 == second.windows_1252 || !holds_byte_above_ascii(written),
               "The code pages differ" + forms);
}

// Every file the open takes is written back unedited: a save refuses only
// what the user typed. A row the user made longer than the open takes is
// refused, and the save leaves the file it would replace as it was.
void check_refusals(const t_parts_list& parts, const t_delimited_form& form, const std::string& path)
{
    std::string bytes;
    fuzz_check(parts.columns_csv_bytes(';', '.', form, bytes),
               "The parts read have a character their file's code page has no byte for (" + form_text(form) +
                   ")");
    const std::string refusal = parts_csv_reopen_refusal(bytes, path, ';', '.');
    fuzz_check(refusal.empty(), "The file written back would not read: " + refusal +
                                    "\n  would be written: " + fuzz_excerpt(bytes));
    if (parts.rows.empty())
        return;
    t_parts_list edited = parts;
    edited.rows[0].label.assign_text(std::string(10000, 'x').c_str());
    std::string failure;
    const std::string too_long = fill_text(txt_the_line_is_longer_than, {"9,998"});
    fuzz_check(!edited.write_columns_csv(path, ';', '.', &failure, form) &&
                   failure.size() >= too_long.size() &&
                   failure.compare(failure.size() - too_long.size(), too_long.size(), too_long) == 0,
               "A row made too long was written, or refused for another reason: " + failure);
    std::error_code error;
    fuzz_check(!std::filesystem::exists(path, error), "A refused save left a file behind");
}

// `depth` keeps the files of a round trip of a written file apart.
void check_round_trip(const std::string& path, int depth = 0)
{
    t_parts_list first;
    t_delimited_form first_form;
    if (!first.import_text(path, ';', '.', &first_form))
        return;
    const std::string written_path = fuzz_output_file("written" + std::to_string(depth) + ".csv");
    std::error_code error;
    std::filesystem::remove(written_path, error);
    check_refusals(first, first_form, written_path);
    std::string failure;
    fuzz_check(first.write_columns_csv(written_path, ';', '.', &failure, first_form),
               "The parts read were not written back in their form (" + form_text(first_form) +
                   "): " + failure);
    const std::string written = fuzz_written_bytes(written_path);
    if (depth == 0 && became_utf8(first_form, written))
        return check_round_trip(written_path, 1);

    t_parts_list second;
    t_delimited_form second_form;
    const t_file_result read = second.import_text(written_path, ';', '.', &second_form);
    fuzz_check(static_cast<bool>(read), "The file written back does not read: " + read.message +
                                            "\n  written: " + fuzz_excerpt(written));
    fuzz_check(first.rows.size() == second.rows.size(),
               "The file written back holds " + std::to_string(second.rows.size()) + " rows, not " +
                   std::to_string(first.rows.size()) + "\n  written: " + fuzz_excerpt(written));
    for (std::size_t i = 0; i < first.rows.size(); ++i)
    {
        const std::string row = "row " + std::to_string(i + 1);
        fuzz_check_same("The lines of " + row, part_csv_line(first.rows[i], ';', '.'),
                        part_csv_line(second.rows[i], ';', '.'));
        fuzz_check_same("The unread fields of " + row, values_of(first.rows[i].csv_unread_fields),
                        values_of(second.rows[i].csv_unread_fields));
    }
    check_same_form(first_form, second_form, written);

    const std::string again_path = fuzz_output_file("again" + std::to_string(depth) + ".csv");
    fuzz_check(second.write_columns_csv(again_path, ';', '.', &failure, second_form),
               "The parts read back were not written again: " + failure);
    fuzz_check_same("The first and second saves", written, fuzz_written_bytes(again_path));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz_input_file(data, size, "csv");
    t_parts_list parts;
    parts.import_text(path, ';', '.');
    parts.import_text(path, ';', ',');
    parts.import_sizes(path, ';', '.');
    t_stock_list stock;
    stock.import_sizes(path, ',', '.');
    t_part_row_list rows;
    rows.import_text(path, ';', '.');
    check_round_trip(path);
    return 0;
}
