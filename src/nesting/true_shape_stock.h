#pragma once
// The nester's own copy of a stock sheet: the caller's outline and holes and
// the normalised forms the sheet grid is built from. Every array and shape is
// owned, so a copy is deep.

#include "core/circle.h"
#include "core/polygon.h"
#include "core/polygon_offset.h"
#include "core/shape.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class t_true_shape_technical_parameters;

struct t_true_shape_stock
{
    // 0 polygon sheet, 1 circular sheet, 255 not defined.
    uint8_t type = 255;
    std::optional<t_polygon> initial_polygon;
    std::optional<t_polygon> oriented_polygon;
    std::optional<t_inflated_polygon> normalized_polygon;
    // Slot kept for an offset outline; nothing fills it.
    std::optional<t_inflated_polygon> offsetted_polygon;
    std::optional<t_circle> initial_circle;
    std::optional<t_circle> oriented_circle;
    // Reduced by the trim margin.
    std::optional<t_inflated_circle> normalized_circle;
    std::optional<t_inflated_circle> offsetted_circle;
    int64_t UserDefinedData = -1;
    std::vector<t_hole> initial_holes;
    std::vector<t_hole> oriented_holes;
    int32_t num_holes = 0;
    std::vector<t_hole> normalized_holes;
    // Identical consecutive sheets share one grid.
    int32_t index_grid = -1;
    // Kept and handed back; the engine neither orders nor groups by it.
    int32_t priority = 0;
    int32_t index = -1;
    double TrimMargin = 0;
    double area = 0;
    // Signed until preprocessing ends, then its absolute value.
    double area_without_holes = 0;

    void init() { *this = t_true_shape_stock(); }
    void clear() { init(); }
    void destroy() { clear(); }
    void assign(const t_true_shape_stock& other);
    void copy_construct(const t_true_shape_stock& other) { assign(other); }

    // TrimMargin, priority and UserDefinedData are not compared.
    static bool same_stock(const t_true_shape_stock& a, const t_true_shape_stock& b, double tolerance);
    bool is_rectangle(double tolerance) const;

    // Preprocessing. Arcs made consistent, boxes and areas.
    void normalize(double precision);
    // Both return false for a sheet they refuse (no outline, no extent, a
    // trim margin that leaves nothing of a circle); no part goes on it.
    bool preprocess_circle(const t_true_shape_technical_parameters& parameters);
    bool preprocess_polygon(const t_true_shape_technical_parameters& parameters);

    void write_xml_row(pugi::xml_node row) const;
    // Defines the sheet from a row written by write_xml_row; the quantity is
    // handed back. False with a reason when the row does not read.
    bool read_xml_row(pugi::xml_node row, double precision, int32_t& quantity, std::string& failure);
    void dump(FILE* file) const;
};

// What the nester keeps of a stock row's outlines, in bytes, for `units`
// sheets of a shape of `vertices` vertices and `holes` holes: unlike parts,
// every sheet is a record of its own with its own given, oriented and
// normalised outline (20 000 sheets of 5 000 points took 3.9 GB before
// memory ran out). Counted with the parts' outlines against
// max_true_shape_outline_bytes.
int64_t true_shape_stock_bytes(int64_t vertices, int64_t holes, int64_t units);

struct t_true_shape_stock_list
{
    int32_t count = 0;
    std::vector<t_true_shape_stock> items;
    // One number per position of the stock order.
    std::vector<int32_t> groups;

    void init() { *this = t_true_shape_stock_list(); }
    void clear() { init(); }
    void destroy() { clear(); }
    // Resets the list to n fresh records, each knowing its position.
    void allocate(int32_t n);
    t_true_shape_stock& at(int i) { return items[static_cast<size_t>(i)]; }
    const t_true_shape_stock& at(int i) const { return items[static_cast<size_t>(i)]; }
    bool all_rectangles(double tolerance) const;
    // The smallest sheet width over 500; 0 for an empty list.
    double smallest_width_step() const;

    // The stock order: the input order.
    void order(std::vector<int32_t>& stock_order) const;
    // groups along the order: identical neighbours share a number.
    void number_groups(const std::vector<int32_t>& stock_order, double tolerance);
    // How many stock grids the order needs (at least 1).
    int32_t count_distinct(const std::vector<int32_t>& stock_order, double tolerance) const;

    void write_xml(pugi::xml_node element) const;
    // Replaces the list by the sheets of the rows, each repeated by its
    // quantity. On failure the list is left as it was.
    bool read_xml(pugi::xml_node element, double precision, std::string& failure);
    void dump(FILE* file) const;
};
