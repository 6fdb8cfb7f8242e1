#pragma once
// One side of a polygon: straight, or a circular arc. Arc angles are degrees;
// direction 0 is counter-clockwise, 1 clockwise. A straight edge is described
// by its two vertices alone, its other fields are zero after construction.

#include "core/point.h"

#include <cstdint>

struct t_edge
{
    uint8_t is_arc = 0;
    uint8_t direction = 0;
    int64_t tag = 0;
    double radius = 0;
    double start_angle = 0;
    double end_angle = 0;
    // Degrees travelled from start_angle to end_angle in direction, (0, 360].
    double sweep_angle = 0;
    t_point center;
    t_point start_point;
    t_point end_point;

    void clear() { *this = t_edge(); }
    void copy_construct(const t_edge& other) { *this = other; }

    // Constructors of arcs; those that take the points compute angles and sweep.
    void init_arc(int direction, const t_point& centre, const t_point& start, const t_point& end, int64_t tag,
                  double radius, double eps);
    void init_arc_radius_from_points(int direction, const t_point& centre, const t_point& start,
                                     const t_point& end, int64_t tag, double eps);
    void init_arc_on_vertices(int direction, const t_point& centre, const t_vertex& start,
                              const t_vertex& end, int64_t tag, double radius, double eps);
    void init_arc_from_vertices(int direction, const t_point& centre, const t_vertex& start,
                                const t_vertex& end, int64_t tag, double eps);
    // These leave sweep_angle 0: the caller calls compute_sweep when it needs it.
    void init_arc_at_angles(int direction, const t_point& centre, int64_t tag, double radius,
                            double start_angle, double end_angle);
    void init_arc_at_angles_about_vertex(int direction, const t_vertex& centre, int64_t tag, double radius,
                                         double start_angle, double end_angle);
    void init_arc_to_vertex(int direction, const t_vertex& centre, const t_vertex& end, int64_t tag,
                            double radius, double start_angle, double eps);
    void init_arc_from_vertex(int direction, const t_vertex& centre, const t_vertex& start, int64_t tag,
                              double radius, double end_angle, double eps);

    void compute_sweep();
    void compute_angles(double eps);
    void compute_radius();
    // Only direction is read: whether the angle lies on the way from start to end.
    bool angle_in_sweep(double start, double end, double angle, double eps) const;
    bool angle_in_own_sweep(double angle, double eps) const;
    bool angle_in_sweep_from(double start, double angle, double eps) const;
    bool angle_within(double angle, double end, double start, double eps) const;
    bool is_minor_arc(double eps) const;
    double segment_area() const;
    double arc_length() const;
    double distance_to_point(const t_point& point, double eps) const;
    // Sets center from the end points and radius: with the flag the centre
    // giving the larger sweep, without it the one giving the smaller.
    void centre_from_radius(bool larger_sweep, double eps);
    // p1, p2: the edge's end points as the polygon holds them.
    void arc_bounds(const t_point& p1, const t_point& p2, double& min_x, double& min_y, double& max_x,
                    double& max_y) const;
    // angle is written only when the bottom of the arc was taken; the flag
    // tells whether the point lies at the height of p2.
    void lowest_point(const t_point& p1, const t_point& p2, t_point& point, double& angle,
                      bool& at_end_height, double eps) const;

    // x at height y; meant for arc pieces monotone in y.
    bool arc_x_at_y(double& x, double y) const;
    bool arc_x_at_y_checked(double& x, double y, double eps) const;
    bool x_at_y(const t_point& a, const t_point& b, double& x, double y, double eps) const;
    bool x_at_y_open(const t_point& a, const t_point& b, double& x, double y, double eps) const;
};

// Degrees travelled from a to b in the direction (1 clockwise, else
// counter-clockwise); equal angles give 360.
double sweep_between(int direction, double a, double b, double eps);
// x is always written (a horizontal segment divides by zero); the result says
// whether y lies between y1 and y2, ends included.
bool segment_x_at_y(double& x, double x1, double y1, double x2, double y2, double y, double eps);
// The same x; true only strictly between the end heights.
bool segment_x_at_y_open(double& x, double x1, double y1, double x2, double y2, double y, double eps);
double interpolate_x_at_y(double x1, double y1, double x2, double y2, double y);
double interpolate_x_at_y_points(const t_point& p1, const t_point& p2, double y);
double chord_length(double r, double h);
