/*
 * Fills a drawing from shapes made of circles or polygons: a single outline, a list with its
 * marked entries, or a whole true shape sheet. They all go through add_shape_element, and depth is
 * expressed by layers, since later layers are painted over earlier ones. The sheet builder depends
 * on its order of steps: layers first, then the outline and its bounds, then the parts and holes,
 * and last the caption, which is placed by that outline.
 */
#include "drawing/shape_drawings.h"

#include "app/interface_settings.h"
#include "core/shape_list.h"
#include "core/shape_with_holes.h"
#include "drawing/device_mapping.h"
#include "drawing/drawing.h"
#include "drawing/piece_texts.h"
#include "drawing/sheet_drawing.h"
#include "drawing/text_measurer.h"
#include "model/result_true_shape_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

// A circle takes precedence over a polygon; a shape with neither adds nothing.
void add_shape_element(t_drawing& drawing, int layer, const t_shape& shape, int32_t pen_colour,
                       int32_t brush_colour, int32_t fill_style)
{
    if (shape.circle)
        drawing.add_circle(layer, 1, pen_colour, brush_colour, fill_style, shape.circle->center.x,
                           shape.circle->center.y, shape.circle->radius);
    else if (shape.polygon)
        drawing.add_shape(layer, shape.polygon.get(), 1, pen_colour, brush_colour, fill_style);
}

void build_shape_outline_drawing(const t_shape_with_holes& outline, t_drawing& drawing)
{
    // Returns before adding a layer, so the drawing stays untouched without a main shape.
    if (!outline.main_shape)
        return;
    const int layer = drawing.add_layer("first layer");
    add_shape_element(drawing, layer, *outline.main_shape, 0, no_colour, fill_none);
    if (outline.holes)
        for (const t_shape& hole : *outline.holes)
            add_shape_element(drawing, layer, hole, 0, no_colour, fill_none);
}

void build_shape_outline_drawing_marked(const t_shape_list& list, const t_shape_list_entry* current,
                                        t_drawing& drawing)
{
    if (list.entries.empty())
        return;
    const int layer = drawing.add_layer("first layer");
    for (const auto& entry : list.entries)
    {
        int32_t colour = 0;
        // Entries are compared by address, so current must point into this list; a null pointer
        // marks none. An entry that is both current and selected gets the current colour.
        if (entry.get() == current)
            colour = current_shape_colour;
        else if (list.find_selected(entry.get()) >= 0)
            colour = selected_shape_colour;
        add_shape_element(drawing, layer, entry->shape, colour, no_colour, fill_none);
    }
}

void build_true_shape_sheet_drawing(t_text_measurer& measurer, const t_result_true_shape_sheet& sheet,
                                    t_drawing& drawing, const t_interface_settings& settings,
                                    const t_font_record& font, int32_t area_width, double font_factor,
                                    int32_t area_height, int32_t margin)
{
    const bool coloured = settings.show_color_pieces_2d;
    const int sheet_layer = drawing.add_layer("sheet");
    // A part lies inside at most every other part; a depth read from a damaged
    // record must not make layers without end.
    int deepest = 0;
    // Starting from 0 keeps one pair of layers even without parts. With 5 parts, a recorded depth
    // of 1000 counts as 5.
    for (const t_placed_shape& part : sheet.pieces)
        deepest = std::max(deepest, std::min(part.inside_other_part, sheet.num_pieces()));
    int sheet_holes_layer = sheet_layer;
    if (coloured)
    {
        for (int k = 0; k <= deepest; ++k)
        {
            const std::string depth = "#" + std::to_string(k);
            drawing.add_layer(("p" + depth).c_str());
            drawing.add_layer(("h" + depth).c_str());
        }
        sheet_holes_layer = drawing.add_layer("sheet_holes");
    }

    add_shape_element(drawing, sheet_layer, sheet.main_shape, 0, no_colour, fill_none);
    // Done while the drawing holds nothing but the sheet's outline, so parts and holes do not
    // affect the box or the caption's place.
    drawing.compute_bounds();
    const t_bounding_box outline_box = drawing.box;
    double s = 1.0;
    compute_fit_scale(area_width, area_height, margin, s, drawing);

    for (const t_placed_shape& part : sheet.pieces)
    {
        // Layer numbers are computed, not looked up: after the sheet layer 0, depth k owns 2k + 1
        // for parts and 2k + 2 for holes, so depth 1 uses 3 and 4. This needs a drawing without
        // layers on entry. The clamp sends negative depths to 0 and large ones to the deepest
        // existing pair.
        const int k = std::clamp(part.inside_other_part, 0, deepest);
        const int parts_layer = coloured ? 2 * k + 1 : sheet_layer;
        const int holes_layer = coloured ? 2 * k + 2 : sheet_layer;
        add_shape_element(drawing, parts_layer, part.main_shape, 0, coloured ? part.color : no_colour,
                          coloured ? fill_solid : fill_none);
        // Painted white over the part, so the part's own holes show.
        for (const t_hole& hole : part.holes)
            add_shape_element(drawing, holes_layer, hole.shape, part_hole_colour, no_colour,
                              coloured ? fill_solid : fill_none);
    }
    // Filled in both modes, unlike the holes of parts; when coloured they are on the last layer
    // and so cover the parts.
    for (const t_hole& hole : sheet.holes)
        add_shape_element(drawing, sheet_holes_layer, hole.shape, sheet_hole_colour, no_colour, fill_solid);

    const std::string caption = compose_sheet_title(
        sheet.quantity, "; ", cut_percentage(100000 * sheet.area_covered), sheet.label.c_str());
    // Half the caption's width in drawing units: 120 pixels at s = 0.5 are 240 units, so h = 120.
    const double h = measurer.text_width(caption.c_str(), font, font_factor) / s / 2;
    const t_text_target target{drawing, sheet_layer, font};
    // A wide sheet has its caption centred below the lower edge; a tall or square one has it
    // turned, to the right of the right edge.
    if (outline_box.L > outline_box.W)
        target.add(caption, (outline_box.min_x + outline_box.max_x) / 2 - h, outline_box.min_y, 0);
    else
        target.add(caption, outline_box.max_x, (outline_box.min_y + outline_box.max_y) / 2 - h, 90);
}
