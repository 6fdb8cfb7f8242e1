#pragma once
// The cutting diagram of one rectangular result sheet. build_sheet_drawing
// puts the sheet, its cuts, pieces and wastes into the layer "draw";
// build_sheet_texts adds the layer "text" with the sheet's sizes, its title
// and the piece and waste texts that fit. Call them in that order on a
// cleared drawing; the caller then computes the bounds and its own fit scale.

#include "app/font_record.h"

#include <cstdint>
#include <string>

class t_drawing;
class t_result_sheet;
class t_text_measurer;
struct t_interface_settings;

// Colours of the diagram, 0x00BBGGRR.
constexpr int32_t cut_colour = 0x00ff00;
constexpr int32_t shaded_waste_colour = 0xe0e0e0;
constexpr int32_t no_colour = 0xffffff;

void build_sheet_drawing(const t_result_sheet& sheet, t_drawing& drawing,
                         const t_interface_settings& settings);

// The area is the one the diagram will be fitted into (pixels); texts are
// measured with the font scaled by font_factor and turned into drawing units
// by the area's fit scale and the zoom ratio, so at a higher zoom more texts fit.
void build_sheet_texts(t_text_measurer& measurer, const t_result_sheet& sheet, t_drawing& drawing,
                       const t_interface_settings& settings, const t_font_record& font, int32_t area_width,
                       double zoom_ratio, double font_factor, int32_t area_height, int32_t margin);

// A percentage given in thousandths of a percent, cut (not rounded) to three
// decimals through a 32-bit integer; 0 when it is not a number.
double cut_percentage(double thousandths);
// The covered share of a length x width sheet in percent, cut to three
// decimals; 0 for a sheet without area.
double covered_percentage(double area_covered, double length, double width);
// "<Quantity>=<n><separator><Area of utilized parts>=<p with 3 decimals>%",
// then two blanks and the label when there is one, on one line and each of
// its letters with at most 30 marks (visible_line); the texts of the current
// language, the number independent of the locale. Never longer than
// max_title_bytes: a long label is cut at a character boundary.
constexpr std::size_t max_title_bytes = 999;
std::string compose_sheet_title(int32_t quantity, const char* separator, double percentage,
                                const char* label);

// The two lines of a title too wide for its area on one line even at the
// smallest size: the quantity, then the covered area and the label (each
// within max_title_bytes).
struct t_sheet_title_lines
{
    std::string quantity;
    std::string area;
};
t_sheet_title_lines sheet_title_lines(int32_t quantity, double percentage, const char* label);

// The smallest point size a shrunk title takes: below it no text is legible.
constexpr int32_t smallest_title_size = 5;
// The pixels a sheet's title needs at the least, beside the diagram's
// margins: the wider of its two lines at the smallest size, for a sheet
// without a label. A label takes no more: where it does not fit whole, it is
// cut to what the figures leave of their line.
double narrowest_title_width(t_text_measurer& measurer, const t_font_record& font, double font_factor);
