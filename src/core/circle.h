#pragma once
// The circle, the second kind of true shape beside the polygon.

#include "core/bounding_box.h"
#include "core/edge.h"
#include "core/point.h"

#include <cstdio>
#include <pugixml.hpp>

struct t_circle
{
    double radius = 0;
    double area = 0;
    t_point center;
    t_bounding_box bounding_box;

    void init() { *this = t_circle(); }
    void init_at(double cx, double cy, double radius_);
    void copy_construct(const t_circle& other) { *this = other; }
    void assign(const t_circle& other) { *this = other; }
    void destroy() {}

    void compute_area();
    void update_bounding_box();
    bool equals(const t_circle& other, double eps) const;
    // Turn the centre only; the box is left as it is.
    void rotate(const t_point& pivot, double angle);
    void rotate_about(const t_point& pivot, double angle) { rotate(pivot, angle); }
    // Mode 0: the given point; any other mode: the centre of the box.
    t_point rotation_centre(int mode, const t_point& given) const;
    void translate(double dx, double dy);
    void move_to_origin();
    void mirror_x() { center.x = -center.x; }
    void mirror_y() { center.y = -center.y; }
    void grow(double d);
    void shrink(double d);
    double distance_to_rim(const t_point& point) const;
    bool inside(const t_circle& other, double eps) const;
    double gap(const t_circle& other) const;
    bool overlaps(const t_circle& other, double eps) const;
    // Four counter-clockwise quarter arcs from the bottom; the edges must come
    // cleared, their angles and sweeps stay so.
    void to_quarter_arcs(t_point points[4], t_edge edges[4], int& count) const;

    void write_xml(pugi::xml_node element) const;
    // False at the first missing or unreadable child; area and box untouched.
    bool read_xml(pugi::xml_node element);
    void dump(FILE* file) const;
    void dump_compact(FILE* file) const;
    bool read_text(FILE* file);
};

// A circle with a second, grown extent that its owner fills.
struct t_inflated_circle : t_circle
{
    double inflated_min_x = 0;
    double inflated_max_x = 0;
    double inflated_min_y = 0;
    double inflated_max_y = 0;

    void init() { *this = t_inflated_circle(); }
    void from_circle(const t_circle& circle);
    void copy_inflated_bounds(const t_inflated_circle& other);
    void assign(const t_inflated_circle& other) { *this = other; }
    void destroy() { inflated_min_x = inflated_max_x = inflated_min_y = inflated_max_y = 0; }
    void dump(FILE* file) const;
};
