#pragma once
// The display list of one diagram: named layers of rectangles, circles,
// lines, shapes and texts in sheet coordinates (x to the right, y upwards),
// with a bounding box. The model holds no device state: colours are
// 0x00BBGGRR numbers (red in the low byte) and fill styles plain numbers, so
// builders and their tests need no toolkit.

#include "app/font_record.h"
#include "core/bounding_box.h"
#include "core/polygon.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct t_drawing_pen
{
    int32_t width = 1;
    int32_t colour = 0;
};

// Fill styles.
constexpr int32_t fill_solid = 0;
constexpr int32_t fill_hatch = 1; // every value but 0 and 2 hatches
constexpr int32_t fill_none = 2;

struct t_drawing_brush
{
    int32_t colour = 0xffffff;
    int32_t fill_style = fill_solid;
};

struct t_drawing_circle
{
    double x = 0, y = 0, radius = 0;
    t_drawing_pen pen;
    t_drawing_brush brush;
};

struct t_drawing_shape
{
    t_drawing_pen pen;
    t_drawing_brush brush;
    // A deep copy; empty when the shape was added without a polygon.
    std::optional<t_polygon> polygon;
    bool has_arcs = false;
};

struct t_drawing_line
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    t_drawing_pen pen;
};

struct t_drawing_text
{
    std::string text;
    // Where the upper left corner of the text is drawn; the text turns about it.
    double x = 0, y = 0;
    // Degrees, counter-clockwise.
    double angle = 0;
    t_font_record font;
    // Texts are drawn black whatever their pen and brush.
    t_drawing_pen pen;
    t_drawing_brush brush;

    t_drawing_text() = default;
    // A text at the origin, for measuring.
    static t_drawing_text init_with_font_record(const char* text, const t_font_record& font);
};

struct t_drawing_rectangle
{
    // The corner with the smaller coordinates.
    double x = 0, y = 0;
    double width = 0, height = 0;
    t_drawing_pen pen;
    t_drawing_brush brush;
};

struct t_drawing_layer
{
    // Absent when the layer was created without a name.
    std::optional<std::string> name;
    // Each list keeps the order in which its elements were added.
    std::vector<t_drawing_circle> circles;
    std::vector<t_drawing_shape> shapes;
    std::vector<t_drawing_line> lines;
    std::vector<t_drawing_text> texts;
    std::vector<t_drawing_rectangle> rectangles;

    t_drawing_layer() = default;
    explicit t_drawing_layer(const char* layer_name);

    void clear();
    std::size_t num_elements() const;

    void add_line_with_pen(int32_t pen_width, int32_t pen_colour, double x1, double y1, double x2, double y2);
    void add_rectangle_with_pen(int32_t pen_width, int32_t pen_colour, int32_t brush_colour,
                                int32_t fill_style, double x, double y, double width, double height);
    void add_circle(int32_t pen_width, int32_t pen_colour, int32_t brush_colour, int32_t fill_style, double x,
                    double y, double radius);
    // Nothing is copied for a null polygon: the element is added empty.
    void add_shape(const t_polygon* polygon, int32_t pen_width, int32_t pen_colour, int32_t brush_colour,
                   int32_t fill_style);
    void add_text_with_font_record(const char* text, const t_font_record& font, const t_drawing_pen& pen,
                                   const t_drawing_brush& brush, double x, double y, double angle);
};

class t_drawing
{
  public:
    t_bounding_box box;
    std::vector<t_drawing_layer> layers;

    t_drawing() = default;

    void init() { clear(); }
    // Drops every layer and empties the box; indexes start at 0 again.
    void clear();
    void destroy() { clear(); }

    // Returns the new layer's index.
    int add_layer(const char* name);
    int num_layers() const { return static_cast<int>(layers.size()); }

    // Every adder finds its layer as the lists of the model do: an index of 0
    // or less is the first layer, an index past the last adds nothing. All
    // return 0.
    int add_line_with_pen(int layer, int32_t pen_width, int32_t pen_colour, double x1, double y1, double x2,
                          double y2);
    int add_line(int layer, double x1, double y1, double x2, double y2);
    int add_rectangle_with_pen(int layer, int32_t pen_width, int32_t pen_colour, int32_t brush_colour,
                               int32_t fill_style, double x, double y, double width, double height);
    int add_rectangle(int layer, double x, double y, double width, double height);
    int add_circle(int layer, int32_t pen_width, int32_t pen_colour, int32_t brush_colour, int32_t fill_style,
                   double x, double y, double radius);
    int add_shape(int layer, const t_polygon* polygon, int32_t pen_width, int32_t pen_colour,
                  int32_t brush_colour, int32_t fill_style);
    int add_text_with_font_record(int layer, const char* text, const t_font_record& font,
                                  const t_drawing_pen& pen, const t_drawing_brush& brush, double x, double y,
                                  double angle);
    // A null face name is the font record's default face.
    int add_text(int layer, const char* text, const char* face_name, int32_t point_size, bool italic,
                 bool bold, double x, double y, double angle, int32_t pen_width, int32_t pen_colour,
                 int32_t brush_colour, int32_t fill_style);

    // The box of the rectangles, circles and shapes; lines and texts do not
    // count. Returns L (negative when nothing counted).
    double compute_bounds();

  private:
    t_drawing_layer* layer_at(int index);
};
