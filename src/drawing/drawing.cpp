/*
 * Fills the layers of a drawing and computes the box around them. The adders of t_drawing resolve
 * their layer index through layer_at and pass the values on to the layer's own adder; the shorter
 * forms first supply a default pen and brush or build a font record. Adding an element leaves the
 * drawing's box untouched, so compute_bounds has to run after the last change and before the box
 * is read.
 */
#include "drawing/drawing.h"

#include <algorithm>

t_drawing_text t_drawing_text::init_with_font_record(const char* text, const t_font_record& font)
{
    t_drawing_text result;
    // A std::string must not be built from a null pointer, so null text is stored as an empty
    // string and still makes an element.
    result.text = text != nullptr ? text : "";
    result.font = font;
    return result;
}

t_drawing_layer::t_drawing_layer(const char* layer_name)
{
    // Only null leaves the name absent; an empty string is stored as a name.
    if (layer_name != nullptr)
        name = layer_name;
}

// Assigning a fresh layer drops the name along with the elements, so a cleared layer is an unnamed
// one.
void t_drawing_layer::clear()
{
    *this = t_drawing_layer();
}

std::size_t t_drawing_layer::num_elements() const
{
    // Shapes added without a polygon are counted too, although they add nothing to the bounds.
    return circles.size() + shapes.size() + lines.size() + texts.size() + rectangles.size();
}

void t_drawing_layer::add_line_with_pen(int32_t pen_width, int32_t pen_colour, double x1, double y1,
                                        double x2, double y2)
{
    // The braces fill the struct in the order its fields are declared, so swapping coordinate
    // fields in the header would silently swap values here.
    lines.push_back({x1, y1, x2, y2, {pen_width, pen_colour}});
}

void t_drawing_layer::add_rectangle_with_pen(int32_t pen_width, int32_t pen_colour, int32_t brush_colour,
                                             int32_t fill_style, double x, double y, double width,
                                             double height)
{
    rectangles.push_back({x, y, width, height, {pen_width, pen_colour}, {brush_colour, fill_style}});
}

void t_drawing_layer::add_circle(int32_t pen_width, int32_t pen_colour, int32_t brush_colour,
                                 int32_t fill_style, double x, double y, double radius)
{
    circles.push_back({x, y, radius, {pen_width, pen_colour}, {brush_colour, fill_style}});
}

void t_drawing_layer::add_shape(const t_polygon* polygon, int32_t pen_width, int32_t pen_colour,
                                int32_t brush_colour, int32_t fill_style)
{
    t_drawing_shape shape;
    shape.pen = {pen_width, pen_colour};
    shape.brush = {brush_colour, fill_style};
    if (polygon != nullptr)
    {
        // The layer keeps its own copy, so the caller may change or free its polygon afterwards.
        shape.polygon = *polygon;
        // The source's cached box may be stale; the drawing's bounds rely on it.
        shape.polygon->update_bounding_box();
        // Worked out once, when the shape is added; code that later edits the edges of the stored
        // polygon has to keep this flag in step.
        shape.has_arcs = std::any_of(polygon->edges.begin(), polygon->edges.end(),
                                     [](const t_edge& edge) { return edge.is_arc != 0; });
    }
    // Moved, so that the polygon's vertex and edge lists are not copied a second time.
    shapes.push_back(std::move(shape));
}

void t_drawing_layer::add_text_with_font_record(const char* text, const t_font_record& font,
                                                const t_drawing_pen& pen, const t_drawing_brush& brush,
                                                double x, double y, double angle)
{
    t_drawing_text element = t_drawing_text::init_with_font_record(text, font);
    element.x = x;
    element.y = y;
    element.angle = angle;
    element.pen = pen;
    element.brush = brush;
    texts.push_back(std::move(element));
}

void t_drawing::clear()
{
    layers.clear();
    box.init();
}

int t_drawing::add_layer(const char* name)
{
    // A null name gives an unnamed layer. Growing the vector can move the layers already in it, so
    // pointers and references to them must not be kept across this call.
    layers.emplace_back(name);
    return num_layers() - 1;
}

// With two layers, -3 and 0 give the first, 1 the second and 2 null. The test for an empty list
// comes first because front() needs an element.
t_drawing_layer* t_drawing::layer_at(int index)
{
    if (layers.empty())
        return nullptr;
    if (index <= 0)
        return &layers.front();
    return index < num_layers() ? &layers[static_cast<std::size_t>(index)] : nullptr;
}

int t_drawing::add_line_with_pen(int layer, int32_t pen_width, int32_t pen_colour, double x1, double y1,
                                 double x2, double y2)
{
    // An index past the last layer is passed over silently, and the result is the same 0, so a
    // caller cannot tell from it whether the line was added.
    if (t_drawing_layer* target = layer_at(layer))
        target->add_line_with_pen(pen_width, pen_colour, x1, y1, x2, y2);
    return 0;
}

int t_drawing::add_line(int layer, double x1, double y1, double x2, double y2)
{
    // The defaults of t_drawing_pen apply: width 1 and colour 0, black.
    const t_drawing_pen pen;
    return add_line_with_pen(layer, pen.width, pen.colour, x1, y1, x2, y2);
}

int t_drawing::add_rectangle_with_pen(int layer, int32_t pen_width, int32_t pen_colour, int32_t brush_colour,
                                      int32_t fill_style, double x, double y, double width, double height)
{
    if (t_drawing_layer* target = layer_at(layer))
        target->add_rectangle_with_pen(pen_width, pen_colour, brush_colour, fill_style, x, y, width, height);
    return 0;
}

int t_drawing::add_rectangle(int layer, double x, double y, double width, double height)
{
    // Default pen and brush together give a black outline of width 1 with a solid white fill.
    const t_drawing_pen pen;
    const t_drawing_brush brush;
    return add_rectangle_with_pen(layer, pen.width, pen.colour, brush.colour, brush.fill_style, x, y, width,
                                  height);
}

int t_drawing::add_circle(int layer, int32_t pen_width, int32_t pen_colour, int32_t brush_colour,
                          int32_t fill_style, double x, double y, double radius)
{
    if (t_drawing_layer* target = layer_at(layer))
        target->add_circle(pen_width, pen_colour, brush_colour, fill_style, x, y, radius);
    return 0;
}

int t_drawing::add_shape(int layer, const t_polygon* polygon, int32_t pen_width, int32_t pen_colour,
                         int32_t brush_colour, int32_t fill_style)
{
    if (t_drawing_layer* target = layer_at(layer))
        target->add_shape(polygon, pen_width, pen_colour, brush_colour, fill_style);
    return 0;
}

int t_drawing::add_text_with_font_record(int layer, const char* text, const t_font_record& font,
                                         const t_drawing_pen& pen, const t_drawing_brush& brush, double x,
                                         double y, double angle)
{
    if (t_drawing_layer* target = layer_at(layer))
        target->add_text_with_font_record(text, font, pen, brush, x, y, angle);
    return 0;
}

int t_drawing::add_text(int layer, const char* text, const char* face_name, int32_t point_size, bool italic,
                        bool bold, double x, double y, double angle, int32_t pen_width, int32_t pen_colour,
                        int32_t brush_colour, int32_t fill_style)
{
    // Lives only for this call; the text element stores a copy of it.
    const t_font_record font(face_name, point_size, italic, bold);
    return add_text_with_font_record(layer, text, font, {pen_width, pen_colour}, {brush_colour, fill_style},
                                     x, y, angle);
}

double t_drawing::compute_bounds()
{
    // Starts from an empty box, so elements removed since the last call no longer count.
    box.init();
    for (const t_drawing_layer& layer : layers)
    {
        for (const t_drawing_rectangle& r : layer.rectangles)
        {
            // Two opposite corners are enough for a box with sides along the axes.
            box.include_point(r.x, r.y);
            box.include_point(r.x + r.width, r.y + r.height);
        }
        for (const t_drawing_circle& c : layer.circles)
        {
            // The corners of the square around the circle: centre (10, 5) and radius 3 give (7, 2)
            // and (13, 8).
            box.include_point(c.x - c.radius, c.y - c.radius);
            box.include_point(c.x + c.radius, c.y + c.radius);
        }
        for (const t_drawing_shape& s : layer.shapes)
        {
            // A polygon without vertices has no extent of its own.
            if (!s.polygon || s.polygon->num_vertices <= 0)
                continue;
            // Relies on the box that add_shape refreshed. Whoever changes a stored polygon
            // directly must update its box before the bounds are computed.
            const t_bounding_box& b = s.polygon->bounding_box;
            box.include_point(b.min_x, b.min_y);
            box.include_point(b.max_x, b.max_y);
        }
    }
    // Comes after the last point and before L is read.
    box.update_extent();
    return box.L;
}
