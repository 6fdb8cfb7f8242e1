#pragma once
// The statistics tables as one delimited text file: the texts the tables
// show, ";" after every field, UTF-8 without a byte-order mark.

#include <cstdint>
#include <string>
#include <vector>

// One table as the window shows it. A column whose width is 0 is hidden and
// left out of the header and of every row.
struct t_statistics_table_text
{
    std::string title;
    std::vector<std::string> column_labels;
    std::vector<int32_t> column_widths;
    std::vector<std::string> row_labels;
    // cells[row][column]
    std::vector<std::vector<std::string>> cells;
    // Every table but the "Other statistics" one is followed by an empty line.
    bool empty_line_after = true;
};

// The text with trailing white space removed; quoted ("" for a quote inside)
// when it holds the separator, a quote or a line end, so every text stays one
// field.
std::string statistics_csv_field(const std::string& text);

// Per table: the title line when `with_title`, the header line (an empty
// field above the row labels, then the visible columns' labels), one line per
// row (its label, then the visible cells), and an empty line when `empty_line_after`.
std::string statistics_csv_text(const std::vector<t_statistics_table_text>& tables, bool with_title);

// Replaces the file atomically with the text above; false, with `failure`
// saying why, when it could not be written (an old file is then untouched).
bool write_statistics_csv(const std::string& path, const std::vector<t_statistics_table_text>& tables,
                          bool with_title, std::string* failure);
