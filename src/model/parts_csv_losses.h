#pragma once
// What a parts list saved as CSV would lose. The columns the CSV open reads
// (part_csv_fields) keep the sizes, quantity, material, rotation permission,
// label, edge band names, grinding and customer; whatever else a row holds
// does not come back. A save asks before it loses any of it.

#include "model/part.h"

#include <string>
#include <vector>

enum class t_csv_loss_kind
{
    // A grain set in the Texture direction column: the file has a rotation
    // permission only.
    texture_direction,
    colour,
    // "Use it" not ticked: every imported row is used.
    not_used,
    // What no column holds: an outline, mitre angles, a rotation step or
    // table, mirroring, edge band thicknesses, an identifier, a run's mark.
    hidden_values,
    // A text the open would read otherwise: one holding a character no file
    // may hold, which the open replaces by a space, or bytes that are not
    // UTF-8, which it reads in another code page. (A grid's texts hold
    // neither; a file of the program's own that another program changed may.)
    changed_text,
    // Lines of the file written over that the open skipped, too short for a
    // row; `rows` holds their line numbers in the file.
    skipped_lines,
    // A character the file's code page has no byte for (code_page_question).
    code_page
};

struct t_csv_loss
{
    t_csv_loss_kind kind = t_csv_loss_kind::texture_direction;
    // The grid rows (numbered from 1, as the grid shows them) that would lose it, in order.
    std::vector<int> rows;
    // The rows the grid does not show (bar pieces, drawn parts) that would lose it.
    int unshown = 0;
};

// The losses of writing `rows` with part_csv_line, one entry per kind that
// occurs, in the order of the kinds. `row_numbers[i]` is the grid's number of rows[i], 0 for a row
// the grid does not show.
// `skipped_lines`, the lines of the file written over that its open skipped,
// are a loss of their own when there are any.
std::vector<t_csv_loss> parts_csv_losses(const std::vector<t_part>& rows, const std::vector<int>& row_numbers,
                                         const std::vector<int>& skipped_lines = {});
// The rows of a loss as the questions name them: the first few, then "…",
// and the count of those the grid does not show.
std::string csv_loss_rows_text(const t_csv_loss& loss);

// The question asked before such a save: what would be lost and where, and
// whether to save the parts as an XML file instead (Yes), as CSV all the
// same (No), or not at all (Cancel). A long list of rows is cut short.
std::string csv_loss_question(const std::vector<t_csv_loss>& losses);

// The rows whose line holds a character that Windows-1252, the code page of
// a file read so, has no byte for; and the question asked before such a
// save, naming the file `path`: whether to write it in UTF-8 with a byte
// order mark instead (Yes) or not at all (No).
t_csv_loss parts_outside_windows_1252(const std::vector<t_part>& rows, const std::vector<int>& row_numbers,
                                      char separator, char decimal_character);
std::string code_page_question(const t_csv_loss& rows, const std::string& path);

// What an XML file saved in place of the CSV would not keep of `rows`: the
// columns after the fifteenth (csv_unread_fields), with how many rows hold
// them; empty when none does.
std::string xml_save_loss(const std::vector<t_part>& rows);
