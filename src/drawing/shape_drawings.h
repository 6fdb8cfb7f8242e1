#pragma once
// Drawings built from polygon data: one outline with its holes, a list of
// shapes with the current and the selected ones marked, and a nested sheet of
// the true-shape engine. Each appends its layers from index 0 on, so it
// expects a cleared drawing.

#include "app/font_record.h"

#include <cstdint>

class t_drawing;
class t_result_true_shape_sheet;
class t_text_measurer;
struct t_interface_settings;
struct t_shape;
struct t_shape_list;
struct t_shape_list_entry;
struct t_shape_with_holes;

// Colours of the outline drawings, 0x00BBGGRR.
constexpr int32_t current_shape_colour = 0x0000ff;  // red
constexpr int32_t selected_shape_colour = 0x00ff00; // green
constexpr int32_t part_hole_colour = 0xff0000;      // blue
constexpr int32_t sheet_hole_colour = 0x0000ff;     // red

// A circle when the shape has one, else its polygon (arcs allowed), else nothing.
void add_shape_element(t_drawing& drawing, int layer, const t_shape& shape, int32_t pen_colour,
                       int32_t brush_colour, int32_t fill_style);

// Nothing, not even the layer, for an outline without a main shape.
void build_shape_outline_drawing(const t_shape_with_holes& outline, t_drawing& drawing);
// Nothing, not even the layer, for an empty list. The list's current entry
// (null when none; the list itself keeps no cursor) is drawn red, the
// selected ones green, the others black.
void build_shape_outline_drawing_marked(const t_shape_list& list, const t_shape_list_entry* current,
                                        t_drawing& drawing);
void build_true_shape_sheet_drawing(t_text_measurer& measurer, const t_result_true_shape_sheet& sheet,
                                    t_drawing& drawing, const t_interface_settings& settings,
                                    const t_font_record& font, int32_t area_width, double font_factor,
                                    int32_t area_height, int32_t margin);
