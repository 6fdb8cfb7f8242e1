#pragma once
// True-shape result sheets as DXF entities, in the family of the rectangular
// export: the sheet outline as a closed polyline whose arc edges become arc
// vertices (a circular sheet as a circle) with its holes in colour 1, a title
// of label and quantity, every placed shape with its holes in colour 5 and
// its texts. Sheets stack as the rectangular ones do, measured from their
// bounding boxes; true-shape sheets may be followed by rectangular sheets in
// the same stack.

#include "app/dxf_export_options.h"
#include "core/bounding_box.h"
#include "drawing/dxf_writer.h"
#include "model/result_sheet.h"
#include "model/result_true_shape_sheet.h"

#include <vector>

// The box of the sheet's outline.
t_bounding_box true_shape_sheet_box(const t_result_true_shape_sheet& sheet);

// A shape on a layer: a circle, or a closed polyline with arc vertices.
void write_shape_dxf(t_dxf_writer& writer, const t_shape& shape, const char* layer, int32_t colour,
                     double y_offset);

// One sheet with every y raised by y_offset; the title stands
// (title_factor - 1) x font height above the top of the sheet's box.
void write_true_shape_sheet_dxf(t_dxf_writer& writer, const t_result_true_shape_sheet& sheet,
                                const t_dxf_export_options& options, double y_offset, double title_factor);

// One sheet per file: units, extents of the sheet's box, the sheet in place.
void export_true_shape_sheet_dxf(t_dxf_writer& writer, const t_result_true_shape_sheet& sheet,
                                 const t_dxf_export_options& options);

// The true-shape sheets and then the rectangular ones in one file, one above
// the other in list order: each sheet's box starts where the one below ended
// plus a gap of 1.4 font heights, the first at y 0. The extents span the
// boxes and reach the top of the last gap.
void export_all_sheets_dxf(t_dxf_writer& writer, const std::vector<t_result_true_shape_sheet>& shape_sheets,
                           const std::vector<t_result_sheet>& sheets, const t_dxf_export_options& options);
