/*
 * Turns sheet coordinates into clamped integer pixels and back, picks the scale at which a drawing
 * fits an area, and flattens arcs into points. A point given to map passes through the two
 * model_to_device functions, which end in to_device_coordinate, so the range limit is kept in one
 * place. The fit scale reads the drawing's box as it stands, so t_drawing::compute_bounds has to
 * run before it.
 */
#include "drawing/device_mapping.h"

#include "core/polygon.h"
#include "drawing/drawing.h"

#include <algorithm>
#include <cmath>

int32_t to_device_coordinate(double value)
{
    // NaN has to leave before the clamp, which would hand it back unchanged; converting NaN to an
    // integer is undefined behaviour.
    if (std::isnan(value))
        return 0;
    const double limit = device_coordinate_limit;
    return static_cast<int32_t>(std::clamp(value, -limit, limit));
}

int32_t model_to_device_x(int32_t a, int32_t b, double x, double scale, double origin)
{
    return to_device_coordinate((double(a) + double(b)) + (x - origin) * scale);
}

int32_t model_to_device_y(int32_t a, int32_t b, int32_t height, double y, double scale, double origin)
{
    return to_device_coordinate((double(height) - double(b) - double(a)) - (y - origin) * scale);
}

double device_to_model_x(int32_t device_x, int32_t offset, int32_t margin, double scale)
{
    // Undoes the mapping for an origin of 0: with offset 10, margin 5 and scale 2, x = 10 maps to
    // pixel 35, and (35 - 5 - 10) / 2 gives 10 again. The scale must not be 0.
    return (double(device_x) - margin - offset) / scale;
}

double device_to_model_y(int32_t device_y, int32_t offset, int32_t margin, int32_t height, double scale)
{
    return (double(offset) + height - device_y - margin) / scale;
}

namespace
{
// Pixels per unit along one direction; 0 when the direction does not count.
double direction_scale(int32_t size, int32_t margin, double extent)
{
    // Written as a negation so that a NaN extent is turned away together with zero and negative
    // ones.
    if (!(extent > 0) || !std::isfinite(extent))
        return 0;
    const double room = std::max(1.0, double(size) - 2.0 * margin);
    return room / extent;
}
} // namespace

double compute_fit_scale(int32_t width, int32_t height, int32_t margin, double& fit, const t_drawing& drawing)
{
    const double along_x = direction_scale(width, margin, drawing.box.max_x - drawing.box.min_x);
    const double along_y = direction_scale(height, margin, drawing.box.max_y - drawing.box.min_y);
    double result = 1.0;
    // When just one direction counts, the other is 0, so the larger value picks the one that
    // counts.
    if (along_x > 0 && along_y > 0)
        result = std::min(along_x, along_y);
    else if (along_x > 0 || along_y > 0)
        result = std::max(along_x, along_y);
    fit = std::clamp(result, min_fit_scale, max_fit_scale);
    return fit;
}

t_device_point t_device_mapping::map(double x, double y) const
{
    // With turned_width 50, the sheet point (10, 20) becomes (30, 10).
    const double u = turned ? turned_width - y : x;
    const double v = turned ? x : y;
    const int32_t dx = model_to_device_x(0, margin, u, scale, origin_x);
    const int32_t dy = model_to_device_y(0, margin, height, v, scale, origin_y);
    // The sum is formed in double and clamped again, since a coordinate at the limit plus an
    // offset would leave the range. The offset joins after truncation, so panning shifts the
    // picture by whole pixels.
    return {to_device_coordinate(double(offset_x) + dx), to_device_coordinate(double(offset_y) + dy)};
}

int32_t t_device_mapping::length(double value) const
{
    return to_device_coordinate(scale * value);
}

std::vector<t_point> polygon_outline_points(const t_polygon& polygon)
{
    std::vector<t_point> points;
    // Vertex i belongs to edge i; lists of unequal length are read only as far as the shorter one.
    const std::size_t count = std::min(polygon.vertices.size(), polygon.edges.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        points.push_back(polygon.vertices[i]);
        const t_edge& edge = polygon.edges[i];
        if (!edge.is_arc)
            continue;
        const double step = edge.direction == 1 ? -10.0 : 10.0;
        // A sweep read from a damaged file must not make the list endless.
        const double sweep = std::isfinite(edge.sweep_angle) ? std::clamp(edge.sweep_angle, 0.0, 360.0) : 0.0;
        const double end = edge.start_angle + (edge.direction == 1 ? -sweep : sweep);
        const auto on_circle = [&](double degrees)
        {
            const double a = degrees * M_PI / 180.0;
            return t_point(edge.center.x + edge.radius * std::cos(a),
                           edge.center.y + edge.radius * std::sin(a));
        };
        // The strict comparison keeps the end point from appearing twice: a sweep of 20 gives 10
        // and then the end, a sweep of 25 gives 10, 20 and then the end.
        for (int k = 1; 10.0 * k < sweep; ++k)
            points.push_back(on_circle(edge.start_angle + k * step));
        points.push_back(on_circle(end));
    }
    return points;
}
