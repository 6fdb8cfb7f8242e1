#pragma once
// Draws a drawing onto any device context (the diagram panel, a memory bitmap,
// a printer page) at a given scale, pan and margin, y upwards, either as it
// lies or turned a quarter turn counter-clockwise; and measures texts with the
// device context's font. The geometry behind it is device_mapping.h.

#include "drawing/drawing.h"
#include "drawing/text_measurer.h"

#include <cstdint>

class t_result_sheet;
class t_result_true_shape_sheet;
class wxDC;
struct t_interface_settings;

// The text element's font with its point size multiplied by factor is
// selected into the device context and stays selected.
int get_text_height(wxDC& dc, const t_drawing_text& text, double factor);
int get_text_width(wxDC& dc, const t_drawing_text& text, double factor);

// Measures with the device context's fonts.
class t_dc_text_measurer : public t_text_measurer
{
  public:
    explicit t_dc_text_measurer(wxDC& dc) : dc(dc) {}
    double text_width(const char* text, const t_font_record& font, double factor) override;
    double text_height(const char* text, const t_font_record& font, double factor) override;

  private:
    wxDC& dc;
};

// Clears the width x height area at (clip_x, clip_y) to white and draws every
// layer in order, each layer's rectangles, circles, lines, shapes, then texts.
void render_drawing(const t_drawing& drawing, wxDC& dc, int32_t clip_x, int32_t clip_y, int32_t width,
                    int32_t height, double scale, double text_scale, double origin_x, double origin_y,
                    int32_t margin, int32_t offset_x, int32_t offset_y);
void render_drawing_turned(const t_drawing& drawing, wxDC& dc, int32_t clip_x, int32_t clip_y, int32_t width,
                           int32_t height, double scale, double text_scale, double origin_x, double origin_y,
                           int32_t margin, int32_t offset_x, int32_t offset_y);

// The entry point of the panel, the picture export and the printout: only
// clears the device context while no sheet is shown; otherwise renders with
// the origin moved by the drawing box's minimum corner.
void paint_drawing(bool sheet_shown, const t_drawing& drawing, wxDC& dc, int32_t width, int32_t height,
                   int32_t offset_x, int32_t offset_y, double scale, double text_scale, double origin_x,
                   double origin_y, int32_t margin, bool turned);
// The same for the sheet of ui_state.
void paint_diagram(const t_drawing& drawing, wxDC& dc, int32_t width, int32_t height, int32_t offset_x,
                   int32_t offset_y, double scale, double text_scale, double origin_x, double origin_y,
                   int32_t margin, bool turned);

// The builders measuring their texts on the device context they will be drawn on.
void build_sheet_texts(wxDC& dc, const t_result_sheet& sheet, t_drawing& drawing,
                       const t_interface_settings& settings, const t_font_record& font, int32_t area_width,
                       double zoom_ratio, double font_factor, int32_t area_height, int32_t margin);
void build_true_shape_sheet_drawing(wxDC& dc, const t_result_true_shape_sheet& sheet, t_drawing& drawing,
                                    const t_interface_settings& settings, const t_font_record& font,
                                    int32_t area_width, double font_factor, int32_t area_height,
                                    int32_t margin);
