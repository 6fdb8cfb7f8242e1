/*
 * Builds one semicolon-delimited text from tables of ready-made strings and hands it to the atomic
 * file writer. Each field, an empty one included, takes the same path through trimming and quoting
 * and is closed by a separator, so a line ends in ";" before its line feed. The whole text is put
 * together in memory first, so writing starts only once it is complete.
 */
#include "printing/statistics_csv.h"

#include "core/atomic_file.h"
#include "core/text_helpers.h"

namespace
{
const char separator = ';';

bool is_trailing_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

void add_field(std::string& line, const std::string& text)
{
    line += statistics_csv_field(text);
    line += separator;
}

bool column_shown(const t_statistics_table_text& table, std::size_t column)
{
    // A column without a recorded width counts as shown, so a short width list hides nothing. The
    // bounds test comes first to keep the index valid.
    return column >= table.column_widths.size() || table.column_widths[column] > 0;
}
} // namespace

std::string statistics_csv_field(const std::string& text)
{
    std::string trimmed = text;
    while (!trimmed.empty() && is_trailing_space(trimmed.back()))
        trimmed.pop_back();
    return delimited_field(trimmed, separator);
}

std::string statistics_csv_text(const std::vector<t_statistics_table_text>& tables, bool with_title)
{
    std::string text;
    for (const t_statistics_table_text& table : tables)
    {
        if (with_title)
        {
            add_field(text, table.title);
            text += '\n';
        }
        // The first field stands above the row labels.
        add_field(text, std::string());
        for (std::size_t c = 0; c < table.column_labels.size(); ++c)
            if (column_shown(table, c))
                add_field(text, table.column_labels[c]);
        text += '\n';
        for (std::size_t r = 0; r < table.cells.size(); ++r)
        {
            // Rows past the end of the label list are numbered from one: row 0 becomes "1".
            add_field(text, r < table.row_labels.size() ? table.row_labels[r] : std::to_string(r + 1));
            const std::vector<std::string>& row = table.cells[r];
            // The header decides how many fields a row has: a short row is padded with empty
            // fields and cells beyond the last label are dropped, so values stay under their
            // captions.
            for (std::size_t c = 0; c < table.column_labels.size(); ++c)
                if (column_shown(table, c))
                    add_field(text, c < row.size() ? row[c] : std::string());
            text += '\n';
        }
        if (table.empty_line_after)
            text += '\n';
    }
    return text;
}

bool write_statistics_csv(const std::string& path, const std::vector<t_statistics_table_text>& tables,
                          bool with_title, std::string* failure)
{
    return write_file_atomically(path, statistics_csv_text(tables, with_title), failure);
}
