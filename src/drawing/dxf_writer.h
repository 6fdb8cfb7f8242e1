#pragma once
// An ASCII DXF drawing of the AutoCAD 2000 format (AC1015): closed
// polylines whose vertices may carry arcs, circles and texts on named layers,
// collected in memory and written as one file around a fixed frame of header,
// tables, blocks and objects. The writer knows nothing of sheets or pieces.
//
// The file is pure ASCII so that every reader shows the same characters:
// control characters of texts and names are written in the DXF caret form
// ("^J"), a literal caret as "^ ", and every character from U+007F on as
// "\U+XXXX", the form AC1015 readers decode whatever the code page (so is a
// backslash that would otherwise start such a form, "\U+" or "\M+"). A byte
// sequence that is not UTF-8, and a character beyond U+FFFF, which that form
// cannot name, are written as U+FFFD.

#include "core/circle.h"
#include "core/cstring.h"

#include <cstdint>
#include <string>
#include <vector>

struct t_dxf_vertex
{
    bool is_arc = false;
    double x = 0, y = 0;
    // Degrees; arc vertices only. The arc leaves this vertex towards the next.
    double start_angle = 0, end_angle = 0, sweep = 0;
    bool clockwise = false;
    double bulge = 0;
};

struct t_dxf_polyline
{
    std::vector<t_dxf_vertex> vertices;
    t_cstring layer;
    int32_t colour = 0; // DXF colour number
};

struct t_dxf_circle
{
    t_circle circle;
    t_cstring layer;
    int32_t colour = 0;
};

struct t_dxf_text
{
    t_cstring layer;
    t_cstring text;
    double x = 0, y = 0, height = 0, box_width = 0;
    double rotation = 0; // degrees
    int32_t colour = 0;
};

struct t_dxf_line
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    t_cstring layer;
    int32_t colour = 0;
};

class t_dxf_writer
{
  public:
    // Handle of the first entity; every handle of the fixed frame lies below it.
    static constexpr uint32_t first_entity_handle = 0x292;

    void init();
    // The $INSUNITS code: 0 unitless, 1 inches, 2 feet, 3 miles, 4 millimetres,
    // 5 centimetres, 6 metres.
    void set_units(int32_t code) { units = code; }
    int32_t get_units() const { return units; }
    void set_extents(double x_min, double y_min, double x_max, double y_max);
    const char* get_version_text() const { return "AC1015"; }

    // Vertices (x1, y1), (x1, y2), (x2, y2), (x2, y1), colour 0.
    void add_rectangle(const char* layer, double x1, double y1, double x2, double y2);
    void add_polyline(const char* layer, int32_t colour);
    // Appends to the last polyline; without one there is nothing to append to
    // and the vertex is dropped.
    void add_vertex(bool is_arc, bool clockwise, double x, double y, double start_angle, double end_angle);
    void add_circle(const char* layer, int32_t colour, double centre_x, double centre_y, double radius);
    void add_text(const char* layer, const char* text, int32_t colour, double x, double y, double height,
                  double box_width, double rotation);
    // Lines are kept but not written.
    void add_line(const char* layer, double x1, double y1, double x2, double y2);

    // The whole file. Entities take handles from first_entity_handle in the
    // order polylines, circles, texts; every layer other than "0" then gets a
    // table record with the next handles, and $HANDSEED is one past the last.
    std::string to_text() const;
    // Replaces the file at the path atomically: on failure nothing is left
    // half-written and `failure`, when given, says what went wrong.
    bool write_file(const std::string& path, std::string* failure = nullptr) const;

    // Drops the entities; extents and units stay.
    void clear();
    void destroy() { clear(); }

    const std::vector<t_dxf_polyline>& get_polylines() const { return polylines; }
    const std::vector<t_dxf_circle>& get_circles() const { return circles; }
    const std::vector<t_dxf_text>& get_texts() const { return texts; }
    const std::vector<t_dxf_line>& get_lines() const { return lines; }

  private:
    std::vector<t_dxf_line> lines;
    std::vector<t_dxf_circle> circles;
    std::vector<t_dxf_polyline> polylines;
    std::vector<t_dxf_text> texts;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    int32_t units = 0;
};

// A text or a name as it stands in a DXF group value (see the file comment).
std::string dxf_text_value(const std::string& text);
// A layer name as written: empty becomes "0"; characters a layer name may not
// hold (< > / \ " : ; ? * | = `) become "_".
std::string dxf_layer_name(const std::string& name);
