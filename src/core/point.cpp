/*
 * Computes distances, angles and rotations of points, with angles in degrees outside and radians
 * inside the trigonometry.
 */
#include "core/point.h"

#include "core/real_helpers.h"

#include <cmath>

double t_point::distance(const t_point& other) const
{
    const double dx = x - other.x;
    const double dy = y - other.y;
    return std::sqrt(dx * dx + dy * dy);
}

double t_point::angle_about(const t_point& centre, double r, double eps) const
{
    const double s = asin_clamped((y - centre.y) / r, eps);
    const double c = acos_clamped((x - centre.x) / r, eps);
    double angle;
    // The arcsine cannot tell left from right, so the arccosine decides: (-1, -1) has s = -45 and
    // c = 135 degrees and gives 180 + 45 = 225, while (1, -1) gives 360 - 45 = 315.
    if (compare_eps(s, 0, eps) < 0)
        angle = compare_eps(c, M_PI / 2, eps) > 0 ? M_PI - s : s + 2 * M_PI;
    else
        angle = compare_eps(c, M_PI / 2, eps) > 0 ? c : s;
    return radians_to_degrees(angle);
}

void t_vertex::rotate(const t_point& centre, double angle)
{
    rotate_point(*this, centre, angle);
}

double t_vertex::angle_about(const t_vertex& centre, double eps) const
{
    return t_point::angle_about(centre, distance(centre), eps);
}

void rotate_point(t_point& point, const t_point& centre, double angle)
{
    const double a = degrees_to_radians(angle);
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Both offsets are taken before x is overwritten, since the new y needs the old x.
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    point.x = centre.x + dx * c - dy * s;
    point.y = centre.y + dx * s + dy * c;
}

double degrees_to_radians(double x)
{
    return x * M_PI / 180;
}

double radians_to_degrees(double x)
{
    return x * 180 / M_PI;
}

// Two branches keep the result from going negative: 30 becomes 150, and 200 becomes 340.
double mirror_angle_x(double a)
{
    return a <= 180 ? 180 - a : 540 - a;
}

double mirror_angle_y(double a)
{
    return 360 - a;
}
