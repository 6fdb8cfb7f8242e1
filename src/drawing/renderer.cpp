/*
 * Turns the elements of a drawing into calls on a wx device context. The public render functions
 * pack scale, pan and margin into a t_device_mapping, and render clips, clears and then paints
 * layer after layer, so later layers cover earlier ones. Positions go through the mapping, while
 * text sizes follow the separate text_scale. Measuring and painting build their fonts with the
 * same function, so a text measured with the factor it is later painted with keeps its size. The
 * box of the drawing must be filled before painting, since the origin and the turned mapping read
 * it.
 */
#include "drawing/renderer.h"

#include "drawing/device_mapping.h"
#include "drawing/shape_drawings.h"
#include "drawing/sheet_drawing.h"
#include "drawing/toolkit_font.h"
#include "drawing/ui_state.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// Selects the font before measuring, because a device context measures with whatever font it
// currently holds. The text is taken as UTF-8, as in draw_layer, and the result is in device
// units.
wxSize text_extent(wxDC& dc, const t_drawing_text& text, double factor)
{
    dc.SetFont(make_drawable_scaled_font(text.font, factor));
    return dc.GetTextExtent(wxString::FromUTF8(text.text.c_str()));
}

wxColour device_colour(int32_t colour)
{
    return wxColour(colour_red(colour), colour_green(colour), colour_blue(colour), wxALPHA_OPAQUE);
}

wxBrush device_brush(const t_drawing_brush& brush)
{
    if (brush.fill_style == fill_solid)
        return wxBrush(device_colour(brush.colour), wxBRUSHSTYLE_SOLID);
    if (brush.fill_style == fill_none)
        return *wxTRANSPARENT_BRUSH;
    // Any style other than solid or none ends up as a diagonal hatch in the brush's colour.
    return wxBrush(device_colour(brush.colour), wxBRUSHSTYLE_BDIAGONAL_HATCH);
}

// The pen width of the elements is not used: every line is one pixel wide.
wxPen device_pen(const t_drawing_pen& pen)
{
    return wxPen(device_colour(pen.colour), 1, wxPENSTYLE_SOLID);
}

wxPoint device_point(const t_device_mapping& mapping, double x, double y)
{
    const t_device_point p = mapping.map(x, y);
    return wxPoint(p.x, p.y);
}

// Here text_turn is the angle added to the texts, 90 on a turned page; the other elements are
// turned by the mapping alone.
void draw_layer(wxDC& dc, const t_drawing_layer& layer, const t_device_mapping& mapping, double text_scale,
                double text_turn)
{
    for (const t_drawing_rectangle& r : layer.rectangles)
    {
        // Both corners are mapped instead of scaling width and height, so rectangles with an edge
        // at the same coordinate meet on the same pixel after rounding.
        const wxPoint a = device_point(mapping, r.x, r.y);
        const wxPoint b = device_point(mapping, r.x + r.width, r.y + r.height);
        dc.SetBrush(device_brush(r.brush));
        dc.SetPen(device_pen(r.pen));
        // y is turned, so the mapped corners are ordered here.
        dc.DrawRectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    for (const t_drawing_circle& c : layer.circles)
    {
        const wxPoint centre = device_point(mapping, c.x, c.y);
        // A radius is a distance, so it is scaled without the offsets that a point gets. The
        // ellipse is given by the upper left corner of its box and the full diameter.
        const int32_t r = mapping.length(c.radius);
        dc.SetBrush(device_brush(c.brush));
        dc.SetPen(device_pen(c.pen));
        dc.DrawEllipse(centre.x - r, centre.y - r, 2 * r, 2 * r);
    }
    for (const t_drawing_line& l : layer.lines)
    {
        dc.SetPen(device_pen(l.pen));
        dc.DrawLine(device_point(mapping, l.x1, l.y1), device_point(mapping, l.x2, l.y2));
    }
    for (const t_drawing_shape& s : layer.shapes)
    {
        // A shape without a polygon or without vertices is skipped, so DrawPolygon never gets an
        // empty outline from here.
        if (!s.polygon || s.polygon->num_vertices <= 0)
            continue;
        std::vector<wxPoint> points;
        // Arcs are first resolved into a series of points, because DrawPolygon joins its points by
        // straight lines; without arcs the vertices are the outline already.
        if (s.has_arcs)
            for (const t_point& p : polygon_outline_points(*s.polygon))
                points.push_back(device_point(mapping, p.x, p.y));
        else
            for (const t_vertex& v : s.polygon->vertices)
                points.push_back(device_point(mapping, v.x, v.y));
        dc.SetBrush(device_brush(s.brush));
        dc.SetPen(device_pen(s.pen));
        dc.DrawPolygon(static_cast<int>(points.size()), points.data(), 0, 0, wxODDEVEN_RULE);
    }
    // Resets what the elements above left selected. Texts are written in black, whatever pen they
    // carry.
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);
    for (const t_drawing_text& t : layer.texts)
    {
        if (t.text.empty())
            continue;
        dc.SetFont(make_drawable_scaled_font(t.font, text_scale));
        const wxString text = wxString::FromUTF8(t.text.c_str());
        wxPoint at = device_point(mapping, t.x, t.y);
        // The remainder keeps the sign of its operand, so a negative angle is lifted into 0 to
        // 360: -90 becomes 270, which the test below leaves as it is.
        double angle = std::fmod(t.angle + text_turn, 360.0);
        if (angle < 0)
            angle += 360;
        // A turned page would show texts that ran upwards upside down: such a
        // text is written the other way round over the same box, from its far
        // corner, so that it reads from below or from the right.
        if (angle > 90.5 && angle < 269.5)
        {
            const wxSize extent = dc.GetTextExtent(text);
            // Moves the anchor to the opposite corner of the box. A text of 40 x 10 at (100, 50)
            // with 180 degrees covers 60 to 100 and 40 to 50; it is moved to (60, 40) and written
            // at 0 degrees. The signs suit a device y that grows downwards.
            const double r = angle * M_PI / 180;
            at.x += static_cast<int>(std::lround(extent.x * std::cos(r) + extent.y * std::sin(r)));
            at.y += static_cast<int>(std::lround(-extent.x * std::sin(r) + extent.y * std::cos(r)));
            angle -= 180;
        }
        dc.DrawRotatedText(text, at, angle);
    }
}

void render(const t_drawing& drawing, wxDC& dc, int32_t clip_x, int32_t clip_y, int32_t width, int32_t height,
            const t_device_mapping& mapping, double text_scale)
{
    // Set before clearing, so that neither the white background nor the elements touch the rest of
    // the device context.
    dc.SetClippingRegion(clip_x, clip_y, width, height);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    for (const t_drawing_layer& layer : drawing.layers)
        draw_layer(dc, layer, mapping, text_scale, mapping.turned ? 90 : 0);
    // Without this the region would stay in force for the caller, and wx would intersect the next
    // clipping region with it.
    dc.DestroyClippingRegion();
}

t_device_mapping mapping_for(const t_drawing& drawing, int32_t height, double scale, double origin_x,
                             double origin_y, int32_t margin, int32_t offset_x, int32_t offset_y, bool turned)
{
    t_device_mapping mapping;
    mapping.offset_x = offset_x;
    mapping.offset_y = offset_y;
    mapping.margin = margin;
    mapping.height = height;
    mapping.scale = scale;
    mapping.origin_x = origin_x;
    mapping.origin_y = origin_y;
    mapping.turned = turned;
    // Filled in for both orientations; it comes from the drawing's box, so a stale box gives a
    // wrong value here.
    mapping.turned_width = drawing.box.W;
    return mapping;
}
} // namespace

int get_text_height(wxDC& dc, const t_drawing_text& text, double factor)
{
    return text_extent(dc, text, factor).GetHeight();
}

int get_text_width(wxDC& dc, const t_drawing_text& text, double factor)
{
    return text_extent(dc, text, factor).GetWidth();
}

// Wraps the string in a temporary text element so that it is measured exactly like an element of a
// drawing. The width is not divided by the drawing scale; that is left to the caller.
double t_dc_text_measurer::text_width(const char* text, const t_font_record& font, double factor)
{
    return get_text_width(dc, t_drawing_text::init_with_font_record(text, font), factor);
}

double t_dc_text_measurer::text_height(const char* text, const t_font_record& font, double factor)
{
    return get_text_height(dc, t_drawing_text::init_with_font_record(text, font), factor);
}

void render_drawing(const t_drawing& drawing, wxDC& dc, int32_t clip_x, int32_t clip_y, int32_t width,
                    int32_t height, double scale, double text_scale, double origin_x, double origin_y,
                    int32_t margin, int32_t offset_x, int32_t offset_y)
{
    render(drawing, dc, clip_x, clip_y, width, height,
           mapping_for(drawing, height, scale, origin_x, origin_y, margin, offset_x, offset_y, false),
           text_scale);
}

void render_drawing_turned(const t_drawing& drawing, wxDC& dc, int32_t clip_x, int32_t clip_y, int32_t width,
                           int32_t height, double scale, double text_scale, double origin_x, double origin_y,
                           int32_t margin, int32_t offset_x, int32_t offset_y)
{
    render(drawing, dc, clip_x, clip_y, width, height,
           mapping_for(drawing, height, scale, origin_x, origin_y, margin, offset_x, offset_y, true),
           text_scale);
}

void paint_drawing(bool sheet_shown, const t_drawing& drawing, wxDC& dc, int32_t width, int32_t height,
                   int32_t offset_x, int32_t offset_y, double scale, double text_scale, double origin_x,
                   double origin_y, int32_t margin, bool turned)
{
    // The drawing is not read in this branch, so it may be empty or left over from an earlier
    // sheet. No clipping is set either: the device context is cleared as a whole.
    if (!sheet_shown)
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return;
    }
    // Makes the origin relative to the box: a passed origin of 0 with min_x = -20 starts the view
    // at -20.
    origin_x += drawing.box.min_x;
    origin_y += drawing.box.min_y;
    if (turned)
        render_drawing_turned(drawing, dc, 0, 0, width, height, scale, text_scale, origin_x, origin_y, margin,
                              offset_x, offset_y);
    else
        render_drawing(drawing, dc, 0, 0, width, height, scale, text_scale, origin_x, origin_y, margin,
                       offset_x, offset_y);
}

void paint_diagram(const t_drawing& drawing, wxDC& dc, int32_t width, int32_t height, int32_t offset_x,
                   int32_t offset_y, double scale, double text_scale, double origin_x, double origin_y,
                   int32_t margin, bool turned)
{
    // Only whether a sheet is current comes from ui_state; the drawing painted is the one passed
    // in, and the two must match.
    paint_drawing(ui_state.current_sheet != nullptr, drawing, dc, width, height, offset_x, offset_y, scale,
                  text_scale, origin_x, origin_y, margin, turned);
}

void build_sheet_texts(wxDC& dc, const t_result_sheet& sheet, t_drawing& drawing,
                       const t_interface_settings& settings, const t_font_record& font, int32_t area_width,
                       double zoom_ratio, double font_factor, int32_t area_height, int32_t margin)
{
    t_dc_text_measurer measurer(dc);
    // Resolves to the overload that takes a t_text_measurer. The measurer lives for this call
    // only, and the device context keeps the last measured font.
    build_sheet_texts(measurer, sheet, drawing, settings, font, area_width, zoom_ratio, font_factor,
                      area_height, margin);
}

void build_true_shape_sheet_drawing(wxDC& dc, const t_result_true_shape_sheet& sheet, t_drawing& drawing,
                                    const t_interface_settings& settings, const t_font_record& font,
                                    int32_t area_width, double font_factor, int32_t area_height,
                                    int32_t margin)
{
    t_dc_text_measurer measurer(dc);
    build_true_shape_sheet_drawing(measurer, sheet, drawing, settings, font, area_width, font_factor,
                                   area_height, margin);
}
