#pragma once
// One nested sheet of a true-shape plan in real numbers: the sheet outline
// with its holes, the polygon parts placed on it, how many identical sheets
// the record stands for, and its totals.

#include "core/cstring.h"
#include "core/shape.h"

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

class t_part;
class t_parts_list;
class t_stock_item;
class t_stock_list;

class t_placed_shape
{
  public:
    // The part's outline where it lies on the sheet.
    t_shape main_shape;
    // Kept and copied with the part, never saved.
    t_shape second_shape;
    double rotated_angle = 0.0;
    unsigned char mirrored = 1;
    t_cstring label;
    t_cstring customer;
    double rotation_step = 0.0;
    int32_t color = 0xffffff;
    // Number of other placed parts in whose holes this part lies.
    int32_t inside_other_part = 0;
    double offset_x = 0.0, offset_y = 0.0;
    // The part's holes where it lies.
    std::vector<t_hole> holes;
    int32_t demand_index = -1;

    int num_holes() const { return static_cast<int>(holes.size()); }

    void init() { *this = t_placed_shape(); }
    void clear();
    void destroy() { init(); }
    t_placed_shape& assign(const t_placed_shape& other);
    bool equals(const t_placed_shape& other, double tolerance) const;
    // The parts list row at `demand_index`; false, leaving the part alone, when
    // the index names no row (a part read from a file may carry any index).
    bool get_demand_part(t_part& part, const t_parts_list& parts) const;
    bool is_from_part(const t_part& part, const t_parts_list& parts) const;
    void translate(double dx, double dy);
    void rotate(const t_point& centre, double angle);
    // The contour with the largest box becomes the outline (the first on a
    // tie); with more than one contour the others become the holes, in order.
    void set_from_contours(std::vector<t_shape>& contours);
    bool write_xml(pugi::xml_node element) const;
    // False when a shape does not read; the other values are read all the same.
    bool read_xml(pugi::xml_node element);
};

class t_result_true_shape_sheet
{
  public:
    double area_covered = 0.0;
    std::vector<t_placed_shape> pieces;
    int32_t quantity = 0;
    // The sheet outline.
    t_shape main_shape;
    std::vector<t_hole> holes;
    t_cstring material;
    t_cstring label;
    double trim = 0.0;
    int32_t stock_index = -1;
    double solution_cost = 0.0;
    int32_t priority = 0;

    int num_pieces() const { return static_cast<int>(pieces.size()); }
    int num_holes() const { return static_cast<int>(holes.size()); }

    void init() { *this = t_result_true_shape_sheet(); }
    void clear();
    void destroy() { init(); }
    // Sheets whose parts come in another order differ.
    bool equals(const t_result_true_shape_sheet& other, double tolerance) const;
    // The stock row at `stock_index`; false, leaving the item alone, when the
    // index names no row.
    bool get_stock_item(t_stock_item& item, const t_stock_list& stock) const;
    // `piece_count` fresh placed parts; the sheet stands for one sheet.
    void allocate_pieces(int piece_count);
    void count_parts_inside_holes(double margin);
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};
