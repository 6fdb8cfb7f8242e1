#pragma once
// The outcome of one optimisation run, or of one of its flows, as the user
// interface reports it.

#include "core/fractional_number.h"

#include <array>
#include <cstdint>

// Row numbers of the notation check: parts 0 .. n - 1, stock rows from n, the
// technical parameters by the negative codes below, and none.
constexpr int32_t notation_row_none = -100;
constexpr int32_t notation_row_cutter_thickness = -1;
constexpr int32_t notation_row_maximal_cut_length = -2;
constexpr int32_t notation_row_minimal_break_width = -3;
constexpr int32_t notation_row_minimal_useful_size = -4;
constexpr int32_t notation_row_size_tolerance = -5;
constexpr int32_t notation_row_edge_band_tolerance = -6;
constexpr int32_t notation_row_linear_cutter_thickness = -11;
constexpr int32_t notation_row_linear_minimal_useful_size = -12;
constexpr int32_t notation_row_linear_waste_less_equal_to = -13;
constexpr int32_t notation_row_linear_waste_greater_equal_to = -14;

enum t_run_status : int32_t
{
    run_status_done = 0,
    // A length cannot be scaled to an engine integer within the cap; values[0]
    // holds it.
    run_status_value_too_large = 8,
    // A material has parts but no stock, or not every piece was placed.
    run_status_parts_not_placed = 9,
    // Fractions and decimals are mixed: rows[0] the first decimal row with
    // reals[0] its value, rows[1] the first fraction row with values[0].
    run_status_mixed_notation = 10
};

class t_run_summary
{
  public:
    int32_t status = run_status_done;
    std::array<int32_t, 5> rows{};
    std::array<t_fractional_number, 5> values{};
    std::array<double, 5> reals{};

    void init() { *this = t_run_summary(); }
};
