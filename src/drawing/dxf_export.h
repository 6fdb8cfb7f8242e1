#pragma once
// Rectangular result sheets as DXF entities: each sheet's outline and title,
// every placed piece as a rectangle with its texts, on the layers and with the
// texts chosen in the export options. Sheet coordinates go into the file as
// they are (x along the sheet's length, y along its width, in the project's
// units); the texts are written with "." as decimal character.

#include "app/dxf_export_options.h"
#include "drawing/dxf_writer.h"
#include "model/result_sheet.h"

#include <string>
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

// Shared by the exports of every result kind (rectangular and true-shape
// sheets, cut bars).
constexpr double dxf_sheet_gap_in_heights = 1.4;
constexpr double dxf_title_factor = 1.2;

// Stacks the results of one file bottom up, a gap of 1.4 font heights above
// each (it holds the next result's title), and gathers the file's extents:
// from y 0 to the top of the last gap, across every result's x range.
class t_dxf_stack
{
  public:
    explicit t_dxf_stack(const t_dxf_export_options& options);
    // Takes a band `height` high for a result spanning min_x..max_x and gives
    // the y at which the band starts.
    double add(double min_x, double max_x, double height);
    void set_extents(t_dxf_writer& writer) const;

  private:
    double gap;
    double top = 0;
    double min_x = 0;
    double max_x = 0;
    bool empty = true;
};

// A title from its parts: the size text (may be empty), the label when the
// options ask for it and it is not empty, the quantity followed by "x" when
// asked; parts joined by ":".
std::string dxf_sheet_title(const std::string& size, const t_cstring& label, int32_t quantity,
                            const t_dxf_export_options& options);

// A piece's lines: its size text when the options ask for sizes and it is not
// empty, its label and its customer when asked and not empty.
std::vector<std::string> dxf_piece_lines(const std::string& size, const t_cstring& label,
                                         const t_cstring& customer, const t_dxf_export_options& options);

// Up to three lines on the text layer, their baselines starting at x and the
// block centred on c.
void write_dxf_piece_lines(t_dxf_writer& writer, const t_dxf_export_options& options,
                           const std::vector<std::string>& lines, double x, double c);
