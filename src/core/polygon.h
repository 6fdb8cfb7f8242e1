#pragma once
// The outline of a true shape: a closed chain of vertices whose sides are
// straight or circular arcs. Edge i runs from vertex i to vertex i + 1 (the
// last back to vertex 0). area, perimeter and bounding_box are caches that
// the transforms leave alone unless stated; callers recompute them.

#include "core/bounding_box.h"
#include "core/circle.h"
#include "core/edge.h"
#include "core/point.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <pugixml.hpp>
#include <vector>

struct t_inflated_polygon;

struct t_polygon
{
    // Both arrays always hold num_vertices entries.
    std::vector<t_vertex> vertices;
    std::vector<t_edge> edges;
    int32_t num_vertices = 0;
    double area = 0;
    double perimeter = 0;
    t_bounding_box bounding_box;

    // Construction, copying, release.
    void init() { *this = t_polygon(); }
    void init_sized(int n);
    void init_regular(int n, double r, double start_angle);
    void init_triangle(const t_vertex& a, const t_vertex& b, const t_vertex& c);
    void init_quadrilateral(const t_vertex& a, const t_vertex& b, const t_vertex& c, const t_vertex& d);
    void set_rectangle_from_box(const t_bounding_box& box);
    // An a x b rectangle without its c x d upper right corner.
    void set_l_shape(double a, double b, double c, double d);
    void set_mirrored_l_shape(double a, double b, double c, double d);
    void copy_construct(const t_polygon& other) { *this = other; }
    void assign(const t_polygon& other);
    void clear();
    void destroy() { clear(); }
    // Resizes both arrays; new vertices at (0, 0), new edges straight.
    void resize(int n);
    // Removes vertex i and edge i.
    void remove_at(int i);

    // Measures.
    void update_bounding_box();
    void compute_area();
    void compute_perimeter();
    // Over the straight vertex polygon; also sets area.
    t_point centroid();
    t_point box_centre() const;
    // Mode 0: the given point; 1: the box centre; else the centroid.
    t_point rotation_centre(int mode, const t_point& given);

    // Transforms.
    void translate(double dx, double dy);
    void scale(double f);
    void rotate(const t_point& pivot, double angle);
    void mirror_x();
    void mirror_y();
    void move_to_origin();

    // Orientation and arcs.
    bool is_clockwise(double eps) const;
    void orient_counter_clockwise(double eps);
    void repair_arcs(double eps);
    void refresh_arcs(double eps);
    // Equality up to the starting vertex; arcs compare by their centres only.
    bool equals(const t_polygon& other, double eps) const;
    bool is_triangle() const { return num_vertices == 3; }

    // Files and texts.
    void write_xml(pugi::xml_node element) const;
    // False at the first missing or unreadable element, keeping what was read.
    bool read_xml(pugi::xml_node element);
    void dump(FILE* file) const;
    void dump_compact(FILE* file) const;
    void dump_from(FILE* file, int k) const;
    // Count, then per vertex x y arc-flag and for an arc direction cx cy
    // radius. False when the text ends early, keeping the vertices read.
    bool read_text(FILE* file);

    // Cleaning and offsetting.
    void clean(double eps1, double eps2);
    // Mode 1 returns the outline grown by d, mode 0 nothing; the raw offset
    // curve is handed out in both modes. Updates this polygon's box only.
    std::unique_ptr<t_inflated_polygon> offset_outline(int mode, std::unique_ptr<t_inflated_polygon>& raw,
                                                       double d, double eps1, double eps2);
    std::unique_ptr<t_inflated_polygon> offset_outline_old(int mode, std::unique_ptr<t_inflated_polygon>& raw,
                                                           double d, double eps1, double eps2);
    void offset(double d, double eps1, double eps2);
    void offset_old(double d, double eps1, double eps2);
    double fit_scale(double& min_x, double& min_y, double size);

    // Queries over the vertices and straight sides.
    bool is_axis_rectangle(double eps) const;
    bool is_axis_square(double eps) const;
    bool contains_point_even_odd(const t_point& p) const;
    bool vertices_all_inside(const t_polygon& other) const;
    bool vertices_inside_and_outside(const t_polygon& other) const;
    double distance_to_point(const t_point& p) const;
    double min_vertex_distance_to(const t_polygon& other) const;
    bool crosses_circle(const t_circle& circle, double eps) const;
    double min_gap_to_circle(const t_circle& circle) const;
    bool within_circle(const t_circle& circle, double eps) const;
    bool outside_circle(const t_circle& circle, double eps) const;
    // Room the split needs: never less than what it writes.
    int count_after_arc_split(double eps) const;
    // Every vertex and edge with each arc cut into pieces monotone in y; the
    // caller sizes both arrays by count_after_arc_split and clears the edges.
    void split_arcs_at_top_bottom(t_point* points, t_edge* edges, int& count, double eps) const;

    int next(int i) const { return i + 1 == num_vertices ? 0 : i + 1; }
};
