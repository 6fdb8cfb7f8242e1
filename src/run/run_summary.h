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
// Never produced by the notation check, which does not examine it; the input
// check reports a negative minimal break length by it.
constexpr int32_t notation_row_minimal_break_length = -7;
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
    run_status_mixed_notation = 10,
    // A row in use, or a technical value, that no plan can honour; nothing is
    // planned. rows[0] the row, numbered as by the notation check (parts, then
    // stock rows, then the negative codes of the technical parameters);
    // rows[1] what is wrong with it (t_input_fault); values[0] the offending
    // value: a size, a trim, a quantity, or the size left once edge bands or
    // trims are taken off. Only the first fault is reported: the values of
    // the parts, of the stock rows and the technical values in that order,
    // then the parts no flow takes.
    run_status_invalid_input = 11,
    // The pieces and sheets the engine would be given exceed max_run_units;
    // nothing is planned. rows[0] the row whose quantity carries the total
    // past the bound (parts counted before stock rows), values[0] the total
    // up to and including that row, reals[0] the bound.
    run_status_too_many_units = 12,
    // The run could not go on: rows[0] says why (t_run_failure). Nothing is
    // planned: the results of the run are dropped and every engine is left
    // idle for the next one.
    run_status_failed = 13
};

// Why a run could not go on (rows[0] after status 13).
enum t_run_failure : int32_t
{
    // Memory ran out during the run, or the run would need more than it may
    // take and was refused before it began (the true-shape rows' outlines
    // past max_true_shape_outline_bytes; rows[1] the row that carried them
    // past it, a stock row counted after the part rows).
    run_failure_out_of_memory = 1,
    // Any other error an engine raised.
    run_failure_internal_error = 2
};

// Why a run refused a row (rows[1] after status 11).
enum t_input_fault : int32_t
{
    // A length or width that is not a finite number.
    input_fault_size_not_finite = 1,
    input_fault_size_negative = 2,
    // A length or width above 0 but below the rectangular precision: too small
    // to cut, and not 0, which marks a bar piece.
    input_fault_size_below_precision = 3,
    input_fault_quantity_negative = 4,
    // A trim that is negative or not a finite number.
    input_fault_trim_invalid = 5,
    // A part less its edge bands (plus its grinding, when those settings are
    // on), or a sheet less its trims, keeps less than the precision.
    input_fault_nothing_left = 6,
    // A kerf, break or other length setting that is negative or not finite.
    input_fault_technical_value = 7,
    // A part that no flow of this edition plans: a bar piece (a size of
    // exactly 0, or of the bar kind) or a true-shape part, or a rectangle of a
    // material that has true-shape items. The linear and true-shape flows will
    // take such rows; until then the run names them instead of dropping them.
    input_fault_no_flow_takes_it = 8,
    // A drawn outline whose vertices, its holes' included, pass
    // max_shape_vertices; values[0] holds their number.
    input_fault_too_many_vertices = 9
};

// The most pieces and sheets one run hands to the engine, summed over all
// materials. The engine holds one record per unit, and each search keeps a
// population of up to 40 candidates (level 10 and above 10 000 pieces) with
// about 21 bytes per piece plus about 450 bytes per piece that fits one sheet.
// Measured at this bound: 95 000 parts of 300 x 200 on 5 000 sheets of
// 2800 x 2070 peak at 184 MB; 99 000 pieces of 10 x 10, all on one such
// sheet (the worst shape), pass 500 MB. A mistyped quantity of 20 000 000
// would ask for tens of gigabytes and end the program.
constexpr int64_t max_run_units = 100000;

class t_run_summary
{
  public:
    int32_t status = run_status_done;
    std::array<int32_t, 5> rows{};
    std::array<t_fractional_number, 5> values{};
    std::array<double, 5> reals{};

    void init() { *this = t_run_summary(); }
};
