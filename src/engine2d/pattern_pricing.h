#pragma once
// Pricing for a column generation over sheets: under the dual prices of the
// part types, the most valuable two-stage strip pattern of a stock type, with
// the layout that realises it.
//
// Sizes include one cutter thickness (part and stock sizes as the pattern
// programs count them); the layouts are drawn at the real sizes, one cutter
// thickness less, and their pieces' demand_index is the part type.

#include "engine2d/cutting_pattern.h"
#include "engine2d/cutting_solution.h"
#include "engine2d/engine_records.h"

#include <cstdint>
#include <vector>

struct t_pricing_part
{
    int32_t length = 0;
    int32_t width = 0;
    bool rotation_allowed = false;
};

// Strips along the sheet length, stacked across its width: the pattern gets
// the part quantities, its value under the duals as shadow cost and the
// layout. True when that value exceeds the sheet cost by more than 1e-6.
bool price_strips_lengthwise(const std::vector<double>& duals, const std::vector<t_pricing_part>& parts,
                             int32_t sheet_length, int32_t sheet_width, double sheet_cost,
                             const t_engine_trims& trims, int32_t kerf, int32_t break_length,
                             int32_t break_width, t_sheet_pattern& pattern);
// The same with strips along the sheet width.
bool price_strips_crosswise(const std::vector<double>& duals, const std::vector<t_pricing_part>& parts,
                            int32_t sheet_length, int32_t sheet_width, double sheet_cost,
                            const t_engine_trims& trims, int32_t kerf, int32_t break_length,
                            int32_t break_width, t_sheet_pattern& pattern);

// Tries the stock types from the last to the first, each in the directions
// that its full-length cuts allow under the maximal cut length (0: none,
// compared with the real sheet sides); the
// index of the first type with an improving pattern (the pattern's stock
// index), -1 when none.
int32_t price_sheet_patterns(const std::vector<double>& duals, const std::vector<t_pricing_part>& parts,
                             const std::vector<t_stock_type>& stock_types, int32_t kerf, int32_t break_length,
                             int32_t break_width, int32_t maximal_cut_length, t_sheet_pattern& pattern,
                             bool& found);
