#pragma once
// Between sheet coordinates (length units, y upwards) and device pixels
// (y downwards), the scale at which a drawing fits an area, and the point
// lists that stand for shapes with arcs. Plain numbers only, so the renderer's
// geometry is tested without a device context.

#include "core/point.h"

#include <cstdint>
#include <vector>

class t_drawing;
struct t_polygon;

// Device coordinates stay within this many pixels of the origin: far beyond
// any panel, picture or printed page, and small enough for every toolkit
// backend. A huge zoom, pan or sheet can thus never overflow an integer.
constexpr int32_t device_coordinate_limit = 1 << 22;

// Truncates toward zero after clamping to the device range; NaN gives 0.
int32_t to_device_coordinate(double value);

// trunc((a + b) + (x - origin) x scale), a and b added first.
int32_t model_to_device_x(int32_t a, int32_t b, double x, double scale, double origin);
// trunc((height - b - a) - (y - origin) x scale): y grows upwards on the sheet.
int32_t model_to_device_y(int32_t a, int32_t b, int32_t height, double y, double scale, double origin);
double device_to_model_x(int32_t device_x, int32_t offset, int32_t margin, double scale);
double device_to_model_y(int32_t device_y, int32_t offset, int32_t margin, int32_t height, double scale);

// Bounds of the scale that compute_fit_scale hands out.
constexpr double min_fit_scale = 1e-9;
constexpr double max_fit_scale = 1e9;

// The pixels per length unit at which the drawing's box (computed by the
// caller) fits width x height less the margin on every side: the smaller of
// the two directions. An area smaller than twice the margin counts as one
// pixel; a direction in which the box has no extent does not count, and a box
// with none at all gives 1. The result is always finite and positive.
double compute_fit_scale(int32_t width, int32_t height, int32_t margin, double& fit,
                         const t_drawing& drawing);

struct t_device_point
{
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const t_device_point& other) const { return x == other.x && y == other.y; }
};

// The renderers' mapping of a sheet point onto the device. Turned, a sheet
// point (x, y) is first moved to (W - y, x): a quarter turn counter-clockwise,
// W being the drawing box's extent along y.
struct t_device_mapping
{
    int32_t offset_x = 0;
    int32_t offset_y = 0;
    int32_t margin = 0;
    int32_t height = 0;
    double scale = 1.0;
    double origin_x = 0;
    double origin_y = 0;
    bool turned = false;
    double turned_width = 0;

    t_device_point map(double x, double y) const;
    // A length along the sheet in pixels, as a circle's radius.
    int32_t length(double value) const;
};

// The points that stand for a polygon: its vertices and, after a vertex whose
// outgoing edge is an arc, a point every 10 degrees strictly inside the sweep
// and the point at the arc's end angle.
std::vector<t_point> polygon_outline_points(const t_polygon& polygon);

// 0x00BBGGRR colour components.
inline unsigned char colour_red(int32_t colour)
{
    return static_cast<unsigned char>(colour & 0xff);
}
inline unsigned char colour_green(int32_t colour)
{
    return static_cast<unsigned char>((colour >> 8) & 0xff);
}
inline unsigned char colour_blue(int32_t colour)
{
    return static_cast<unsigned char>((colour >> 16) & 0xff);
}
