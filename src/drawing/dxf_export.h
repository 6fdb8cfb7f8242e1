#pragma once
// Rectangular result sheets as DXF entities: each sheet's outline and title,
// every placed piece as a rectangle with its texts, on the layers and with the
// texts chosen in the export options. Sheet coordinates go into the file as
// they are (x along the sheet's length, y along its width, in the project's
// units); the texts are written with "." as decimal character.

#include "app/dxf_export_options.h"
#include "drawing/dxf_writer.h"
#include "model/result_sheet.h"

#include <vector>

// One sheet with every y raised by y_offset; the title stands
// (title_factor - 1) x font height above the sheet's upper edge.
void write_rectangular_sheet_dxf(t_dxf_writer& writer, const t_result_sheet& sheet,
                                 const t_dxf_export_options& options, double y_offset, double title_factor);

// One sheet per file: units and extents (0, 0, L, W) set, the sheet at y 0.
void export_sheet_dxf(t_dxf_writer& writer, const t_result_sheet& sheet, const t_dxf_export_options& options);

// All sheets in one file, one above the other in list order with a gap of 1.4
// font heights, which holds the next sheet's title. The extents reach the
// largest length and the top of the last gap.
void export_all_sheets_dxf(t_dxf_writer& writer, const std::vector<t_result_sheet>& sheets,
                           const t_dxf_export_options& options);
