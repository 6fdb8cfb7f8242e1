#include "model/parts_csv_losses.h"

#include "core/real_helpers.h"
#include "model/delimited_text.h"
#include "model/parts_list.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <array>
#include <cstddef>

namespace
{
// The rows named for one kind of loss; a longer list ends in "…".
const std::size_t named_rows = 8;

bool holds_texture_direction(const t_part& part)
{
    return part.grain != 0 && part.grain != 255;
}

bool holds_hidden_values(const t_part& part)
{
    const t_part_edge_bands& bands = part.edge_bands;
    const double eps = 1e-6;
    return part.has_outline() || !equal_eps(part.angle_1, 90.0, eps) || !equal_eps(part.angle_2, 90.0, eps) ||
           part.rotation_step != 0.0 || !part.rotation_table.empty() || part.allow_mirror != 0 ||
           bands.top_thick.to_double() != 0.0 || bands.left_thick.to_double() != 0.0 ||
           bands.bottom_thick.to_double() != 0.0 || bands.right_thick.to_double() != 0.0 || part.id != -1 ||
           part.utilized_in_optimization != 0;
}

// A carriage return reads back in place, but every other program that
// opens the file breaks the line there.
bool holds_line_break(const t_part& part)
{
    bool found = false;
    for_each_part_column(part,
                         [&found](auto column, const auto& value)
                         {
                             if constexpr (std::is_same_v<decltype(column), part_columns::t_text>)
                                 found = found || value.str().find_first_of("\r\n") != std::string::npos;
                         });
    return found;
}

// Whether the line of these fields goes through the import, as the first
// line of a file, to a part that gives back the same fields.
bool reads_back(const std::vector<std::string>& fields, char separator, char decimal_character)
{
    std::string line;
    for (const std::string& field : fields)
        line += field + separator;
    line += '\n';
    std::vector<std::vector<std::string>> lines;
    std::vector<int> line_numbers;
    if (!delimited_text_detail::row_lines_of(line, std::string(), separator, lines, line_numbers) ||
        lines.size() != 1)
        return false;
    t_part read;
    return read_part_csv_fields(read, lines[0], separator, decimal_character).empty() &&
           part_csv_fields(read, decimal_character) == fields;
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
    case t_csv_loss_kind::split_value:
        break;
    }
    return fill_text(txt_values_the_csv_would_split, {quoted_text(std::string(1, text_file_separator))});
}

std::string rows_text(const t_csv_loss& loss)
{
    std::string text;
    for (std::size_t i = 0; i < loss.rows.size() && i < named_rows; ++i)
        text += (i > 0 ? ", " : "") + std::to_string(loss.rows[i]);
    if (loss.rows.size() > named_rows)
        text += ", …";
    if (loss.unshown > 0)
        text += (text.empty() ? "" : "; ") +
                fill_text(txt_parts_the_grid_does_not_show, {std::to_string(loss.unshown)});
    return text;
}
} // namespace

std::vector<t_csv_loss> parts_csv_losses(const std::vector<t_part>& rows, const std::vector<int>& row_numbers,
                                         char separator, char decimal_character)
{
    constexpr std::size_t kinds = static_cast<std::size_t>(t_csv_loss_kind::split_value) + 1;
    std::array<t_csv_loss, kinds> found;
    for (std::size_t k = 0; k < kinds; ++k)
        found[k].kind = static_cast<t_csv_loss_kind>(k);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const t_part& part = rows[i];
        const int number = i < row_numbers.size() ? row_numbers[i] : 0;
        const auto lose = [&](t_csv_loss_kind kind)
        {
            t_csv_loss& loss = found[static_cast<std::size_t>(kind)];
            if (number > 0)
                loss.rows.push_back(number);
            else
                ++loss.unshown;
        };
        if (holds_texture_direction(part))
            lose(t_csv_loss_kind::texture_direction);
        if (part.color != 0xFFFFFF)
            lose(t_csv_loss_kind::colour);
        if (part.use_it == 0)
            lose(t_csv_loss_kind::not_used);
        if (holds_hidden_values(part))
            lose(t_csv_loss_kind::hidden_values);
        if (holds_line_break(part) ||
            !reads_back(part_csv_fields(part, decimal_character), separator, decimal_character))
            lose(t_csv_loss_kind::split_value);
    }
    std::vector<t_csv_loss> losses;
    for (t_csv_loss& loss : found)
        if (!loss.rows.empty() || loss.unshown > 0)
            losses.push_back(std::move(loss));
    return losses;
}

std::string csv_loss_question(const std::vector<t_csv_loss>& losses)
{
    std::string text = fill_text(txt_the_csv_format_cannot_keep, {"CSV"}) + "\n";
    for (const t_csv_loss& loss : losses)
        text += "\n" + kind_text(loss.kind) + ": " + rows_text(loss);
    return text + "\n\n" + fill_text(txt_save_the_parts_as_an_xml_file, {"XML", "CSV"});
}
