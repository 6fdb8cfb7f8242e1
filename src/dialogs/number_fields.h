#pragma once
// The check of a number field on OK: the text must read as a fractional
// number with "." as decimal character and lie in the range of the twin; the
// fraction is rounded up to the grid of 2^(grid_index + 1). A refusal is
// told to the user ("Invalid number: <text>", caption "Message").
// Results: 0 accepted (`normalized` holds the value's text), 1 unreadable,
// 2 out of range; `normalized` is touched only on 0.

#include "core/fractional_number.h"

#include <wx/string.h>

// Above 0 (by more than 1e-6): lengths and widths.
int normalize_positive_number_text(const wxString& text, int grid_index, t_fractional_number& value,
                                   wxString& normalized);
// 0 or above (down to -1e-6): thicknesses and sizes that may be 0.
int normalize_nonnegative_number_text(const wxString& text, int grid_index, t_fractional_number& value,
                                      wxString& normalized);
