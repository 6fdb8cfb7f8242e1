#pragma once
// Positions and polygon corners. Angles are degrees, counter-clockwise from
// the positive x axis with y pointing up.

#include <cstdint>

struct t_edge;

struct t_point
{
    double x = 0;
    double y = 0;

    t_point() = default;
    t_point(double x_, double y_) : x(x_), y(y_) {}

    void zero() { x = y = 0; }
    void set(double x_, double y_)
    {
        x = x_;
        y = y_;
    }
    void assign(const t_point& other) { set(other.x, other.y); }
    void copy_construct(const t_point& other) { set(other.x, other.y); }

    double distance(const t_point& other) const;
    double distance_to_vertex(const t_point& vertex) const { return distance(vertex); }
    // Meant for points on the circle of radius r: r is used instead of the
    // point's own distance. Result in [0, 360) up to eps.
    double angle_about(const t_point& centre, double r, double eps) const;
    // This point becomes the point of the edge's circle at the angle.
    void on_arc(const t_edge& edge, double angle);
    bool within_segment_box(const t_point& a, const t_point& b, double eps) const;
};

// A vertex is a point with a tag; the geometry creates every vertex with tag 0.
struct t_vertex : t_point
{
    int64_t tag = 0;

    t_vertex() = default;
    t_vertex(double x_, double y_, int64_t tag_ = 0) : t_point(x_, y_), tag(tag_) {}

    void init() { *this = t_vertex(); }
    void init_xy(double x_, double y_, int64_t tag_) { *this = t_vertex(x_, y_, tag_); }
    void from_point(const t_point& p) { *this = t_vertex(p.x, p.y); }
    void assign_point(const t_point& p) { from_point(p); }
    void copy_construct(const t_vertex& other) { *this = other; }
    double distance_to_point(const t_point& p) const { return distance(p); }
    void rotate(const t_point& centre, double angle);
    using t_point::angle_about;
    // Angle of this vertex about the other, with their distance as radius.
    double angle_about(const t_vertex& centre, double eps) const;
    // Crossing of segments p1p2 and p3p4 as a pair of doubles.
    static bool intersect_segments(const t_vertex& p1, const t_vertex& p2, const t_vertex& p3,
                                   const t_vertex& p4, double& x, double& y, double eps);
};

void rotate_point(t_point& point, const t_point& centre, double angle);
double degrees_to_radians(double x);
double radians_to_degrees(double x);
// Direction seen in a mirror that negates x, respectively y.
double mirror_angle_x(double a);
double mirror_angle_y(double a);
