#pragma once
// From a position found on the raster grids to the placed part: the decoder
// records where a part's grown shape goes in the sheet's working frame, and
// the sheet conversion turns each record into the part's outline and holes
// in the stock item's frame with the translation that reproduces them.

#include "core/bounding_box.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_results.h"
#include "nesting/true_shape_stock.h"

#include <cstdint>
#include <vector>

class t_true_shape_technical_parameters;

// Fills the recorded fields of the placement (x = column / scale) and grows
// the layout's box by the part's grown extent in that rotation, as it lies
// in the working frame.
void record_placement(const t_true_shape_part& part, int32_t rotation_index, bool mirrored,
                      t_true_shape_placement& placement, int32_t column,
                      const t_true_shape_technical_parameters& parameters, double y, double scale,
                      t_bounding_box& bounding_box);

// Turns the first placed_count recorded placements of a layout of stock item
// k into the sheet result: shapes, holes and offsets, part_stock of each
// placed part. False, with the sheet and results unchanged, when a record
// names a part, rotation or stock item that does not exist.
bool to_sheet_result(const std::vector<t_true_shape_placement>& recorded, int32_t placed_count,
                     double quality, t_true_shape_results& results, const t_true_shape_part_list& parts,
                     const t_true_shape_stock_list& stock, t_true_shape_sheet_result& sheet, int32_t k,
                     const t_true_shape_technical_parameters& parameters, bool frame_mirrored,
                     bool frame_turned);
