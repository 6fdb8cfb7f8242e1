/*
 * Turns a finished run's summary into the text shown to the user and compares the planned sheets
 * with the parts that were asked for. Rows in a summary share one numbering: the parts from 0,
 * then the stock rows, with codes for technical parameters outside the grids. numbered_as_shown
 * comes first and moves those numbers to the rows as the grid shows them; run_summary_message then
 * words them with the same two counts. The two leftover checks count pieces through each piece's
 * demand_index, one against the grid's rows and the other against the parts list. No state is kept
 * between calls.
 */
#include "mainwindow/run_report.h"

#include "core/c_locale.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <cstdio>

namespace
{
// Doubles printed the way the messages have always shown them ("%lf"), with
// "." whatever the desktop's locale.
std::string fixed_text(double value)
{
    c_locale_scope c_locale;
    // The largest double prints 309 digits before the point; with sign, point, six decimals and
    // the terminator that is 318 characters, so nothing is cut off.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%lf", value);
    return buffer;
}

// The grid a row of the notation numbering stands in, with its 1-based row
// there; empty when the row is a technical parameter or none.
std::string grid_row_place(int row, int part_count, int stock_count)
{
    if (row >= 0 && row < part_count)
        return std::string(txt_pieces_title) + " " + txt_row + " # " + std::to_string(row + 1);
    // Stock rows follow the parts directly: with 3 parts and 2 stock rows, row 4 is stock row # 2.
    if (row >= part_count && row < part_count + stock_count)
        return std::string(txt_stock_title) + " " + txt_row + " # " + std::to_string(row - part_count + 1);
    return std::string();
}

// Null for a row without a name here, so callers test the result before making a string of it. The
// minimal break length is one of these; refused_place names it itself.
const char* parameter_name(int row)
{
    switch (row)
    {
    case notation_row_cutter_thickness:
    case notation_row_linear_cutter_thickness:
        return txt_cut_thickness;
    case notation_row_maximal_cut_length:
        return txt_maximal_cut_length;
    case notation_row_minimal_break_width:
        return txt_minimal_break_size;
    case notation_row_minimal_useful_size:
    case notation_row_linear_minimal_useful_size:
        return txt_minimal_useful_size;
    case notation_row_size_tolerance:
        return txt_tolerance_for_height;
    case notation_row_edge_band_tolerance:
        return txt_tolerance_for_edge_bands;
    case notation_row_linear_waste_less_equal_to:
    case notation_row_linear_waste_greater_equal_to:
        return txt_the_range_for_scrap;
    default:
        return nullptr;
    }
}

// One "place=value " line of the mixed-notation message; `past_rows` names a
// row beyond the parts and stock rows.
std::string notation_line(int row, const std::string& value, int part_count, int stock_count,
                          const char* past_rows)
{
    std::string place = grid_row_place(row, part_count, stock_count);
    // Tested before the parameter names: a row past both grids gets the caller's wording, and only
    // a negative row goes on to parameter_name.
    if (place.empty() && row >= part_count + stock_count)
        place = past_rows;
    if (place.empty() && parameter_name(row))
        place = parameter_name(row);
    // A row that nothing names leaves its line out of the message instead of showing a bare
    // "=value".
    if (place.empty())
        return std::string();
    return place + "=" + value + " ";
}

// Never null, since the result is joined straight into a string: an unknown fault gets the general
// wording.
const char* input_fault_text(int fault)
{
    switch (fault)
    {
    case input_fault_size_not_finite:
        return txt_the_size_is_not_a_number;
    case input_fault_size_negative:
        return txt_the_size_is_negative;
    case input_fault_size_below_precision:
        return txt_the_size_is_too_small;
    case input_fault_quantity_negative:
        return txt_the_quantity_is_negative;
    case input_fault_trim_invalid:
        return txt_a_trim_is_negative;
    case input_fault_nothing_left:
        return txt_nothing_is_left_once;
    case input_fault_technical_value:
        return txt_the_setting_is_negative;
    case input_fault_no_flow_takes_it:
        return txt_only_rectangular_sheet_parts;
    case input_fault_too_many_vertices:
        return txt_the_outline_has_too_many_vertices;
    default:
        return txt_it_cannot_be_planned;
    }
}

// Where a refused row stands, for the messages of statuses 11 and 12.
std::string refused_place(int row, int part_count, int stock_count)
{
    std::string place = grid_row_place(row, part_count, stock_count);
    if (place.empty() && parameter_name(row))
        place = parameter_name(row);
    if (place.empty() && row == notation_row_minimal_break_length)
        place = txt_minimal_break_length;
    // Never empty, so the "=value" that follows always has something in front of it.
    return place.empty() ? std::string(txt_an_optimization_parameter) : place;
}
} // namespace

// The fraction is written with `decimal_character`, the decimal value always with ".". Either line
// may come out empty, which leaves the opening sentence and the other line.
t_cstring make_mixed_number_error_text(int decimal_row, int fraction_row, const t_fractional_number& fraction,
                                       char decimal_character, int part_count, double decimal_value,
                                       int stock_count)
{
    std::string text = std::string(txt_you_cannot_mix_fractional_values) + " ";
    text += notation_line(decimal_row, fixed_text(decimal_value), part_count, stock_count,
                          txt_an_optimization_parameter_is_a);
    text += notation_line(fraction_row, fraction.to_text(decimal_character), part_count, stock_count,
                          txt_an_optimization_parameter_is_fractional);
    return t_cstring(text.c_str());
}

namespace
{
// Each row's number when the rows a grid shows come first.
template <class T_list> std::vector<int32_t> shown_first(const T_list& list)
{
    // Counted first because the hidden rows are numbered from there on. Rows shown, hidden, shown
    // give 0, 2, 1: each list keeps its length and the order within both groups, and no number is
    // used twice.
    int32_t shown = 0;
    for (const auto& row : list.rows)
        shown += grid_can_show(row) ? 1 : 0;
    std::vector<int32_t> numbers;
    int32_t next_shown = 0;
    int32_t next_unshown = shown;
    for (const auto& row : list.rows)
        numbers.push_back(grid_can_show(row) ? next_shown++ : next_unshown++);
    return numbers;
}
} // namespace

t_run_summary numbered_as_shown(const t_run_summary& summary, const t_parts_list& parts,
                                const t_stock_list& stock)
{
    const std::vector<int32_t> part_numbers = shown_first(parts);
    const std::vector<int32_t> stock_numbers = shown_first(stock);
    // Stock numbers are taken back to 0 for the lookup and moved past the parts again afterwards.
    // A row outside both lists, such as a parameter's code, stays as it is.
    const auto renumber = [&](int32_t& row)
    {
        if (row >= 0 && row < parts.count())
            row = part_numbers[static_cast<std::size_t>(row)];
        else if (row >= parts.count() && row < parts.count() + stock.count())
            row = parts.count() + stock_numbers[static_cast<std::size_t>(row - parts.count())];
    };
    t_run_summary numbered = summary;
    // What rows[] holds depends on the status, so only true row numbers are changed. For invalid
    // input rows[1] is the fault code, and for a failed run rows[0] is the cause; renumbering
    // either would change the message.
    switch (summary.status)
    {
    case run_status_mixed_notation:
        renumber(numbered.rows[0]);
        renumber(numbered.rows[1]);
        break;
    case run_status_invalid_input:
    case run_status_too_many_units:
        renumber(numbered.rows[0]);
        break;
    default:
        break;
    }
    return numbered;
}

// Empty for a status that has nothing to tell, and the window then shows no message. The rows must
// already be numbered as the grid shows them, because they are printed as they come, plus 1.
std::optional<std::string> run_summary_message(const t_run_summary& summary, int part_count, int stock_count)
{
    switch (summary.status)
    {
    case run_status_value_too_large:
        return std::string(txt_the_number_is_too_big) + ": " + summary.values[0].to_text('.');
    case run_status_parts_not_placed:
        return std::string(txt_not_all_pieces_have_been);
    case run_status_mixed_notation:
        return make_mixed_number_error_text(summary.rows[0], summary.rows[1], summary.values[0], '.',
                                            part_count, summary.reals[0], stock_count)
            .str();
    case run_status_invalid_input:
        return std::string(txt_invalid_number) + ": " +
               refused_place(summary.rows[0], part_count, stock_count) + "=" +
               summary.values[0].to_text('.') + " (" + input_fault_text(summary.rows[1]) + "). " +
               txt_nothing_was_optimized;
    case run_status_too_many_units:
        return fill_text(txt_too_many_pieces_and_sheets,
                         {summary.values[0].to_text('.'),
                          refused_place(summary.rows[0], part_count, stock_count),
                          std::to_string(static_cast<long long>(summary.reals[0]))}) +
               " " + txt_nothing_was_optimized;
    case run_status_failed:
        return fill_text(txt_the_optimization_cannot_go_on,
                         {summary.rows[0] == run_failure_out_of_memory ? txt_there_is_not_enough_memory
                                                                       : txt_an_internal_error_occurred}) +
               " " + txt_nothing_was_optimized;
    default:
        return std::nullopt;
    }
}

// The pieces' demand_index is used as a position in the list read here from the grid, so the grid
// must still give the parts in the order the sheets were planned from. With no sheets, each grid
// row with a quantity above zero is returned.
std::vector<int> unplaced_part_rows(const t_grid_cells& cells, const t_parts_columns& columns,
                                    const std::vector<t_result_sheet>& sheets, const t_kept_parts* kept)
{
    t_parts_list parts;
    std::vector<int> grid_rows;
    read_parts_rows(cells, columns, parts, kept, &grid_rows);
    std::vector<long long> remaining;
    for (const t_part& part : parts.rows)
        remaining.push_back(part.quantity);
    for (const t_result_sheet& sheet : sheets)
        for (const t_placed_piece& piece : sheet.pieces)
            if (piece.demand_index >= 0 && piece.demand_index < static_cast<int>(remaining.size()))
                remaining[piece.demand_index] -= sheet.quantity;

    // More pieces placed than asked for leaves a negative remainder, which is not a leftover. A
    // part with a negative grid row has no row to mark.
    std::vector<int> rows;
    for (std::size_t part = 0; part < remaining.size(); ++part)
        if (grid_rows[part] >= 0 && remaining[part] > 0)
            rows.push_back(grid_rows[part]);
    return rows;
}

// Each piece counts once for every copy of its sheet: 2 pieces on a sheet with quantity 4 make 8,
// so a part asking for 10 is left over. Rows not in use, or not plain sheet rows, are passed over
// and cannot make the answer true.
bool table_rows_left_off_the_sheets(const t_parts_list& parts, const std::vector<t_result_sheet>& sheets)
{
    std::vector<long long> placed(parts.rows.size(), 0);
    for (const t_result_sheet& sheet : sheets)
        for (const t_placed_piece& piece : sheet.pieces)
            if (piece.demand_index >= 0 && piece.demand_index < static_cast<int>(placed.size()))
                placed[static_cast<std::size_t>(piece.demand_index)] += sheet.quantity;
    for (std::size_t i = 0; i < parts.rows.size(); ++i)
    {
        const t_part& part = parts.rows[i];
        if (part.use_it && part.is_plain_sheet_row() && part.quantity > placed[i])
            return true;
    }
    return false;
}

// `index` counts from 0: index 0 with quantity 3 gives "# 1  (3x)", and with quantity 1 just "#
// 1".
std::string sheet_button_label(int index, int quantity)
{
    std::string label = "# " + std::to_string(index + 1);
    if (quantity > 1)
        label += "  (" + std::to_string(quantity) + "x)";
    return label;
}

// Gives the quantity even when it is 1, where the label leaves it out.
std::string sheet_button_tip(int quantity)
{
    return std::string(txt_quantity) + ":" + std::to_string(quantity);
}
