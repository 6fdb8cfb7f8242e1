/*
 * Finds a power of ten that turns a set of lengths into integers, and rejects sets that would pass
 * the cap. The add_ helpers gather pointers to the values that count, then one pass raises the
 * scale value by value and a second checks every value at the final scale. The second pass is
 * needed because a later value can raise the scale under an earlier one. The first value to fail
 * is copied out, so gathering order decides which one is reported.
 */
#include "model/decimal_scaling.h"

#include "core/real_helpers.h"
#include "model/parts_list.h"
#include "model/result_sheet.h"
#include "model/stock_list.h"
#include "model/technical_parameters.h"

#include <cmath>
#include <vector>

namespace
{
// Points into the caller's records without copying, so those records must stay in place until the
// search returns.
typedef std::vector<const t_fractional_number*> t_values;

// The tolerance is absolute and applies to the scaled value, so it absorbs the rounding left by
// repeated multiplication by ten.
bool is_integral(double b)
{
    return equal_eps(round_to_decimals(0, b), b, 1e-6);
}

// Negative and non-finite values are measured by their size: an engine
// integer overflows either way.
bool passes_cap(double b)
{
    // Written as a negated <= so that NaN, which fails every comparison, counts as passing the
    // cap.
    return !(std::fabs(b) <= decimal_scale_cap);
}

void add_four(t_values& values, const t_fractional_number& a, const t_fractional_number& b,
              const t_fractional_number& c, const t_fractional_number& d)
{
    values.insert(values.end(), {&a, &b, &c, &d});
}

// Bands and grinding are gathered only on request: a thickness the engine will not apply must not
// raise the scale or fail the run.
void add_part(t_values& values, const t_part& part, bool bands, bool grinding)
{
    values.insert(values.end(), {&part.length, &part.width});
    const t_part_edge_bands& e = part.edge_bands;
    if (bands)
        add_four(values, e.top_thick, e.left_thick, e.bottom_thick, e.right_thick);
    if (grinding)
        add_four(values, part.grinding.top, part.grinding.left, part.grinding.bottom, part.grinding.right);
}

void add_sheet_part(t_values& values, const t_part& part, const t_rectangular_technical_parameters& r)
{
    add_part(values, part, r.subtract_band_thickness_from_part_size, r.add_grinding_thickness_to_part_size);
}

void add_rectangular_technical(t_values& values, const t_rectangular_technical_parameters& r)
{
    values.insert(values.end(), {&r.cutter_thickness, &r.minimal_break_width, &r.minimal_break_length_2d,
                                 &r.size_tolerance, &r.maximal_cut_length, &r.minimal_useful_size});
}

void add_board(t_values& values, const t_result_board& board)
{
    values.insert(values.end(), {&board.length, &board.width});
    add_four(values, board.trim.top, board.trim.left, board.trim.bottom, board.trim.right);
}

// Unlike a part's, a placed piece's bands and grinding count whatever the technical flags say.
void add_pieces(t_values& values, const t_result_sheet& sheet)
{
    for (const t_placed_piece& piece : sheet.pieces)
    {
        values.insert(values.end(), {&piece.length, &piece.width});
        const t_part_edge_bands& e = piece.edge_bands;
        add_four(values, e.top_thick, e.left_thick, e.bottom_thick, e.right_thick);
        add_four(values, piece.grinding.top, piece.grinding.left, piece.grinding.bottom,
                 piece.grinding.right);
    }
}

// Each value starts from the scale the previous ones reached: 2.5 gives 10, then 0.125 gives 1000
// with digits 3, at which 2.5 is still an integer, 2500.
bool raise_for_all(const t_values& values, double& scale, int& digits, t_fractional_number& offending)
{
    for (const t_fractional_number* value : values)
        if (!raise_decimal_scale(*value, scale, digits, offending))
            return false;
    return true;
}

// Catches what raising lets through: 300000 is an integer at scale 1, but if 0.125 then lifts the
// scale to 1000 it becomes 300000000, above the cap.
bool all_fit(const t_values& values, double scale, t_fractional_number& offending)
{
    for (const t_fractional_number* value : values)
        if (!fits_integer_range(*value, offending, scale))
            return false;
    return true;
}

// Starts afresh, so the incoming scale and digits are ignored; with no values the result is scale
// 1 and digits 0.
bool scale_values(const t_values& values, double& scale, int& digits, t_fractional_number& offending)
{
    scale = 1.0;
    digits = 0;
    return raise_for_all(values, scale, digits, offending) && all_fit(values, scale, offending);
}
} // namespace

bool raise_decimal_scale(const t_fractional_number& value, double& scale, int& digits,
                         t_fractional_number& offending)
{
    // A value already an integer at the running scale skips the loop and so the cap check, which
    // is left to fits_integer_range.
    double b = scale * value.to_double();
    while (!is_integral(b))
    {
        scale *= 10.0;
        b *= 10.0;
        ++digits;
        // This also ends the loop for values that never become integers: one third, from scale 1,
        // fails when the scale reaches 1000000000.
        if (scale > decimal_scale_cap || passes_cap(b))
        {
            offending = value;
            return false;
        }
    }
    return true;
}

bool fits_integer_range(const t_fractional_number& value, t_fractional_number& offending, double scale)
{
    if (passes_cap(value.to_double() * scale))
    {
        offending = value;
        return false;
    }
    return true;
}

bool find_decimal_scale(const t_parts_list& parts, const t_stock_list& stock,
                        const t_technical_parameters& technical, const t_fractional_number* extra_values,
                        int extra_count, int kind, double& scale, int& digits, t_fractional_number& offending)
{
    const t_rectangular_technical_parameters& r = technical.rectangular;
    const t_linear_technical_parameters& l = technical.linear;
    t_values values;
    // Iterating by reference matters, as the addresses gathered must be those of the list's own
    // rows.
    for (const t_part& part : parts.rows)
        if (part.quantity != 0 && part.use_it)
        {
            // The linear kind leaves out bands and grinding, though part widths and stock trims
            // still count for it.
            const bool sheet = kind == scaling_kind_rectangular;
            add_part(values, part, sheet && r.subtract_band_thickness_from_part_size,
                     sheet && r.add_grinding_thickness_to_part_size);
        }
    for (const t_stock_item& item : stock.rows)
        if (item.quantity != 0 && item.use_it)
        {
            values.insert(values.end(), {&item.length, &item.width});
            add_four(values, item.trims.top, item.trims.left, item.trims.right, item.trims.bottom);
        }
    // Any other kind adds no technical values and is not reported as an error.
    if (kind == scaling_kind_rectangular)
        add_rectangular_technical(values, r);
    else if (kind == scaling_kind_linear)
        values.insert(values.end(), {&l.cutter_thickness, &l.waste_less_equal_to, &l.waste_greater_equal_to,
                                     &l.minimal_useful_size});
    for (int i = 0; extra_values != nullptr && i < extra_count; ++i)
        values.push_back(&extra_values[i]);
    return scale_values(values, scale, digits, offending);
}

bool find_sheet_decimal_scale(const t_result_sheet& sheet, const t_part& part,
                              const t_technical_parameters& technical, double& scale, int& digits,
                              t_fractional_number& offending)
{
    t_values values;
    add_board(values, sheet.board);
    add_pieces(values, sheet);
    add_rectangular_technical(values, technical.rectangular);
    add_sheet_part(values, part, technical.rectangular);
    return scale_values(values, scale, digits, offending);
}

bool find_sheet_decimal_scale_no_part(const t_result_sheet& sheet, const t_technical_parameters& technical,
                                      double& scale, int& digits, t_fractional_number& offending)
{
    t_values values;
    add_board(values, sheet.board);
    add_pieces(values, sheet);
    add_rectangular_technical(values, technical.rectangular);
    return scale_values(values, scale, digits, offending);
}

// Continues from the caller's scale and digits, which must already make the sheet's and the
// technical values integers, since only the part's values are raised here. Both may have changed
// even when the result is false.
bool extend_sheet_decimal_scale(const t_result_sheet& sheet, const t_part& part,
                                const t_technical_parameters& technical, double& scale, int& digits,
                                t_fractional_number& offending)
{
    t_values part_values;
    add_sheet_part(part_values, part, technical.rectangular);
    if (!raise_for_all(part_values, scale, digits, offending))
        return false;
    t_values values;
    add_board(values, sheet.board);
    add_rectangular_technical(values, technical.rectangular);
    values.insert(values.end(), part_values.begin(), part_values.end());
    add_pieces(values, sheet);
    // Everything is checked again because the part may have raised the scale: going from 10 to 100
    // for a part of 0.25 takes a board length of 3000000 from 30000000 to 300000000, past the cap.
    return all_fit(values, scale, offending);
}
