#pragma once
// The outline of a true-shape part or sheet: a polygon or a circle with a
// cached copy of its box, and the holes of nested parts and sheets.

#include "core/bounding_box.h"
#include "core/circle.h"
#include "core/polygon.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <pugixml.hpp>
#include <vector>

struct t_shape
{
    // At most one of the two is set in a shape the system builds.
    std::unique_ptr<t_polygon> polygon;
    std::unique_ptr<t_circle> circle;
    t_bounding_box bounding_box;

    t_shape() = default;
    t_shape(const t_shape& other) { assign(other); }
    t_shape& operator=(const t_shape& other)
    {
        assign(other);
        return *this;
    }
    t_shape(t_shape&&) = default;
    t_shape& operator=(t_shape&&) = default;

    void init() { release(); }
    void copy_construct(const t_shape& other) { assign(other); }
    void assign(const t_shape& other);
    void release();
    void destroy() { release(); }
    bool is_empty() const { return !polygon && !circle; }

    void update_bounding_box();
    t_point centre() const;
    void translate(double dx, double dy);
    void rotate(const t_point& point, double angle);
    void mirror_x();
    void mirror_y();
    bool equals(const t_shape& other, double tolerance) const;
    bool circle_inside(const t_shape& other, double tolerance) const;
    double circle_gap(const t_shape& other, double tolerance) const;
    bool circles_overlap(const t_shape& other, double tolerance) const;
    // A copy grown by d: polygons through the offsetter, circles by their radius.
    std::unique_ptr<t_shape> offset_copy(double d, double eps1, double eps2) const;
    // The same with the older offsetter; this shape is grown too.
    std::unique_ptr<t_shape> offset_old(double d, double eps1, double eps2);

    void write_xml(pugi::xml_node parent) const;
    // False when a "circle" or "polygon" child is present but does not read.
    bool read_xml(pugi::xml_node element);
    void dump(FILE* file) const;
    void dump_geometry(FILE* file) const;
    // Reads a polygon when the shape holds one, else a circle.
    bool read_text(FILE* file);
};

struct t_hole
{
    uint8_t AllowFillHole = 0;
    uint8_t _AllowFillHole = 0;
    int64_t UserDefinedData = -1;
    double trim = 0;
    t_shape shape;

    void init() { *this = t_hole(); }
    void copy_construct(const t_hole& other) { *this = other; }
    void assign(const t_hole& other) { *this = other; }
    void destroy() { init(); }
    bool equals(const t_hole& other, double tolerance) const;
    void rotate(const t_point& point, double angle) { shape.rotate(point, angle); }
    void mirror_x() { shape.mirror_x(); }
    void mirror_y() { shape.mirror_y(); }
    void dump(FILE* file) const;
};

struct t_hole_array
{
    std::vector<t_hole> items;
    int32_t count = 0;

    void init() { destroy(); }
    void resize(int n);
    void destroy();
    void dump(FILE* file) const;
};
