#pragma once
// Cut bars of the linear engine as DXF entities, in the family of the sheet
// exports: each bar as a rectangle on the sheet layer with its title, each
// piece as its mitre outline on the parts layer with its texts; the bars
// stand one above the other as the sheets do.
//
// The frame is the stock's own, as for sheets: x = 0 is the bar's end before
// its left trim, so the bar is drawn whole and its pieces start after the
// trim (the engine lays them from the trimmed end).

#include "app/dxf_export_options.h"
#include "core/point.h"
#include "drawing/dxf_writer.h"
#include "model/result_bar.h"

#include <vector>

// How high a bar is drawn: its width, or one font height for a bar without one.
double dxf_bar_height(const t_result_bar& bar, const t_dxf_export_options& options);

// The outline of a piece across a bar of height h, its ends cut at the mitre
// angles a1 (left) and a2 (right), each the inner angle at the lower corner
// of its end, in degrees: lower left, lower right, upper right, upper left.
// `length` is the piece's length from long point to long point, so the
// outline spans x .. x + length exactly, the extent the bar engine lays the
// piece in (neighbouring extents overlap where mitred ends nest). An angle
// outside (0, 180) is taken as a square cut.
std::vector<t_point> mitre_outline(double x, double y, double length, double h, double a1, double a2);

// One bar with every y raised by y_offset.
void write_bar_dxf(t_dxf_writer& writer, const t_result_bar& bar, const t_dxf_export_options& options,
                   double y_offset, double title_factor);

// All bars in one file, the first at the bottom, a gap of 1.4 font heights
// above each bar holding the next one's title; extents up to the largest
// length and the top of the last gap.
void export_all_bars_dxf(t_dxf_writer& writer, const std::vector<t_result_bar>& bars,
                         const t_dxf_export_options& options);
