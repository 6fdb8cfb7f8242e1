#pragma once
// The rectangular and the linear engine work on integers. Before a material is
// handed to an engine the run controller finds one power of ten, the scale, by
// which every length of the material becomes an integer, and checks that no
// scaled length exceeds the cap; the layout editor does the same for the one
// result sheet it edits. Callers turn a scaled value into an engine integer by
// adding 0.5 and truncating.
//
// A scaled value counts as an integer within 1e-6 of its rounding. The scale
// only grows during a search, so the final scale is the largest any value
// needed. On failure the offending value holds a copy of the value at fault
// and the scale and digits reached must not be used.

#include "core/fractional_number.h"

class t_parts_list;
class t_part;
class t_stock_list;
class t_technical_parameters;
class t_result_sheet;

// Nine digits, so that every scaled value and any sum of two of them fits 32 bits.
constexpr double decimal_scale_cap = 214748364.0;

enum t_scaling_kind
{
    scaling_kind_linear = 1,
    scaling_kind_rectangular = 2
};

// Raises the scale (digits counting its factors of ten) until value x scale is
// an integer; false when the scale or the scaled value passes the cap.
bool raise_decimal_scale(const t_fractional_number& value, double& scale, int& digits,
                         t_fractional_number& offending);
// value x scale lies within the cap (in magnitude).
bool fits_integer_range(const t_fractional_number& value, t_fractional_number& offending, double scale);

// Over the used parts (quantity not 0 and use flag set) and stock of a run,
// the technical values of the kind's section and the extra values.
bool find_decimal_scale(const t_parts_list& parts, const t_stock_list& stock,
                        const t_technical_parameters& technical, const t_fractional_number* extra_values,
                        int extra_count, int kind, double& scale, int& digits,
                        t_fractional_number& offending);
// Over one result sheet (board, pieces with their bands and grinding), the
// rectangular technical values and one demand part.
bool find_sheet_decimal_scale(const t_result_sheet& sheet, const t_part& part,
                              const t_technical_parameters& technical, double& scale, int& digits,
                              t_fractional_number& offending);
bool find_sheet_decimal_scale_no_part(const t_result_sheet& sheet, const t_technical_parameters& technical,
                                      double& scale, int& digits, t_fractional_number& offending);
// Raises a running scale by one part's values, then checks the sheet, the
// technical values, the part and the pieces against the cap.
bool extend_sheet_decimal_scale(const t_result_sheet& sheet, const t_part& part,
                                const t_technical_parameters& technical, double& scale, int& digits,
                                t_fractional_number& offending);
