/*
 * Finds which part rows would lose data when saved as CSV, in Windows-1252 or as XML, and words
 * the questions asked before such a save. One predicate per kind of loss runs over the rows, and
 * find_rows splits the hits into grid numbers and a count of rows the grid does not show. The
 * resulting t_csv_loss entries go to the question builders, which share csv_loss_rows_text to name
 * the rows. No part is changed and no file written here.
 */
#include "model/parts_csv_losses.h"

#include "core/real_helpers.h"
#include "core/text_helpers.h"
#include "model/delimited_text.h"
#include "model/parts_list.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace
{
// The rows named for one kind of loss; a longer list ends in "…".
const std::size_t named_rows = 8;

bool holds_texture_direction(const t_part& part)
{
    // Both 0 and 255 count as no direction, as in csv_rotation_text. A grain of 1 with
    // allow_rotation 255 is written there as rotation "0", and the grain itself is gone from the
    // line.
    return part.grain != 0 && part.grain != 255;
}

bool holds_hidden_values(const t_part& part)
{
    const t_part_edge_bands& bands = part.edge_bands;
    // The tolerance serves the two angles only, so that rounding around 90 is not reported as a
    // mitre; the other values are compared exactly, with an id of -1 counting as none.
    const double eps = 1e-6;
    return part.has_outline() || !equal_eps(part.angle_1, 90.0, eps) || !equal_eps(part.angle_2, 90.0, eps) ||
           part.rotation_step != 0.0 || !part.rotation_table.empty() || part.allow_mirror != 0 ||
           bands.top_thick.to_double() != 0.0 || bands.left_thick.to_double() != 0.0 ||
           bands.bottom_thick.to_double() != 0.0 || bands.right_thick.to_double() != 0.0 || part.id != -1 ||
           part.utilized_in_optimization != 0;
}

bool holds_changed_text(const t_part& part)
{
    bool found = false;
    for_each_part_column(part,
                         [&found](auto column, const auto& value)
                         {
                             // The test is compiled for text columns only, so the values of other
                             // columns need no str(). The walk goes on after a hit, but `found ||`
                             // then skips the checks.
                             if constexpr (std::is_same_v<decltype(column), part_columns::t_text>)
                                 found = found || !is_well_formed_utf8(value.str()) ||
                                         holds_xml_forbidden_characters(value.str().c_str());
                         });
    return found;
}

std::string kind_text(t_csv_loss_kind kind)
{
    switch (kind)
    {
    case t_csv_loss_kind::texture_direction:
        return txt_texture_direction;
    case t_csv_loss_kind::colour:
        return txt_color;
    case t_csv_loss_kind::not_used:
        return fill_text(txt_use_it_not_ticked, {quoted_text(txt_use_it)});
    case t_csv_loss_kind::hidden_values:
        return fill_text(txt_values_without_a_csv_column, {"CSV"});
    case t_csv_loss_kind::changed_text:
        return fill_text(txt_a_text_that_would_read_back_otherwise, {"UTF-8"});
    case t_csv_loss_kind::skipped_lines:
        return txt_lines_that_did_not_read_as_parts;
    // parts_csv_losses never yields this kind; code_page_question writes its own line with the
    // same txt_rows.
    case t_csv_loss_kind::code_page:
        break;
    }
    return txt_rows;
}

// Every row the finder picks, by its grid number or among those the grid
// does not show.
template <class Finder>
void find_rows(t_csv_loss& loss, const std::vector<t_part>& rows, const std::vector<int>& row_numbers,
               Finder holds_it)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        if (!holds_it(rows[i]))
            continue;
        // A row past the end of row_numbers is treated like one numbered 0. If three rows are
        // picked and row_numbers is {1, 0}, rows becomes {1} and unshown 2.
        const int number = i < row_numbers.size() ? row_numbers[i] : 0;
        if (number > 0)
            loss.rows.push_back(number);
        else
            ++loss.unshown;
    }
}
} // namespace

std::string csv_loss_rows_text(const t_csv_loss& loss)
{
    std::string text;
    for (std::size_t i = 0; i < loss.rows.size() && i < named_rows; ++i)
        text += (i > 0 ? ", " : "") + std::to_string(loss.rows[i]);
    // Exactly eight rows are listed in full; with rows 1 to 10 the text ends in "7, 8, …".
    if (loss.rows.size() > named_rows)
        text += ", …";
    if (loss.unshown > 0)
        text += (text.empty() ? "" : "; ") +
                fill_text(txt_parts_the_grid_does_not_show, {std::to_string(loss.unshown)});
    return text;
}

std::vector<t_csv_loss> parts_csv_losses(const std::vector<t_part>& rows, const std::vector<int>& row_numbers,
                                         const std::vector<int>& skipped_lines)
{
    using k = t_csv_loss_kind;
    // The order here is the order of the result and of the lines in the question, so keep it in
    // step with the enum. A row may be reported under several kinds.
    const std::pair<k, std::function<bool(const t_part&)>> finders[] = {
        {k::texture_direction, holds_texture_direction},
        {k::colour, [](const t_part& part) { return part.color != 0xFFFFFF; }},
        {k::not_used, [](const t_part& part) { return part.use_it == 0; }},
        {k::hidden_values, holds_hidden_values},
        {k::changed_text, holds_changed_text},
    };
    std::vector<t_csv_loss> losses;
    for (const auto& [kind, holds_it] : finders)
    {
        t_csv_loss loss;
        loss.kind = kind;
        find_rows(loss, rows, row_numbers, holds_it);
        // Kinds that no row holds are left out, so an empty result means that nothing would be
        // lost.
        if (!loss.rows.empty() || loss.unshown > 0)
            losses.push_back(std::move(loss));
    }
    if (!skipped_lines.empty())
    {
        t_csv_loss loss;
        loss.kind = k::skipped_lines;
        // These are line numbers of the file, not grid numbers, so they bypass find_rows and
        // unshown stays 0.
        loss.rows = skipped_lines;
        losses.push_back(std::move(loss));
    }
    return losses;
}

std::string csv_loss_question(const std::vector<t_csv_loss>& losses)
{
    // The text is built even for an empty list, so test for losses before asking.
    std::string text = fill_text(txt_the_csv_format_cannot_keep, {"CSV"}) + "\n";
    for (const t_csv_loss& loss : losses)
        text += "\n" + kind_text(loss.kind) + ": " + csv_loss_rows_text(loss);
    return text + "\n\n" + fill_text(txt_save_the_parts_as_an_xml_file, {"XML", "CSV"});
}

t_csv_loss parts_outside_windows_1252(const std::vector<t_part>& rows, const std::vector<int>& row_numbers,
                                      char separator, char decimal_character)
{
    t_csv_loss loss;
    loss.kind = t_csv_loss_kind::code_page;
    // Only whether the conversion succeeds matters; the bytes are discarded. The whole line is
    // converted, so a character in the fields kept past the last column counts too.
    std::string bytes;
    find_rows(loss, rows, row_numbers,
              [&](const t_part& part)
              { return !windows_1252_from_utf8(part_csv_line(part, separator, decimal_character), bytes); });
    return loss;
}

std::string code_page_question(const t_csv_loss& rows, const std::string& path)
{
    return fill_text(txt_the_code_page_has_no_byte_for, {"Windows-1252", quoted_text(path)}) + "\n\n" +
           txt_rows + ": " + csv_loss_rows_text(rows) + "\n\n" +
           fill_text(txt_save_it_in_utf8_instead, {"UTF-8"});
}

std::string xml_save_loss(const std::vector<t_part>& rows)
{
    // read_part_csv_fields joins the extra fields with separators. A single extra field written
    // empty therefore leaves nothing and is not counted, while two leave a separator and are.
    const auto holding = std::count_if(rows.begin(), rows.end(),
                                       [](const t_part& part) { return !part.csv_unread_fields.empty(); });
    if (holding == 0)
        return std::string();
    return fill_text(txt_the_xml_file_would_not_keep, {"XML", std::to_string(holding)});
}
