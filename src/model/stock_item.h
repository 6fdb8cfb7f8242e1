#pragma once
// One row of the inventory: a stock sheet, a bar or a true-shape sheet, with
// its sizes, the number available, its grain, price, trims and priority.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "core/grinding.h"
#include "core/shape_with_holes.h"
#include "model/tolerant_index.h"

#include <pugixml.hpp>

#include <cstdint>

class t_stock_item
{
  public:
    unsigned char kind = 2; // 1 bar, 2 sheet
    t_fractional_number length;
    t_fractional_number width; // 0 for a bar
    int32_t quantity = 1;
    unsigned char grain = 255; // 0 none, 1 and 2 the two directions, 255 not set
    t_cstring label;
    int32_t id = -1;
    int32_t index = -1; // row of the grid or file it came from
    t_cstring material;
    double price = 0.0;
    t_trim trims;
    int32_t priority = 0;
    unsigned char use_it = 1;
    // Outline of a true-shape sheet with its drawing file; none for sheets and
    // bars.
    t_true_shape shape;
    // Notation codes of parse_cell (0 fraction, 1 decimal, 2 integral); kept
    // in memory only.
    unsigned char length_notation = 2;
    unsigned char width_notation = 2;

    void init() { *this = t_stock_item(); }
    void destroy() { init(); }
    void copy_from(const t_stock_item& other) { *this = other; }
    void copy_construct(const t_stock_item& other) { *this = other; }
    void assign(const t_stock_item& other) { *this = other; }

    // Same stock: quantity, id and index are not compared; texts without
    // regard to case, lengths and the price within 1e-6.
    bool equals(const t_stock_item& other) const;
    // Rows that equal have the same key (of every field compared exactly)
    // and lie within 1e-6 of each other in every value compared within it:
    // the sizes, the price, the trims and the outline.
    t_index_place merge_place() const;
    // Moves at most one value onto the grid of 1/n: sizes rounded down, then
    // the trims rounded up, so stock never grows by rounding.
    bool round_to_grid(int n);

    bool has_outline() const { return shape.shape != nullptr; }
    bool is_linear() const;
    // Without an outline: both sizes above 1e-6; with one: a single
    // axis-parallel four-sided polygon without arcs or holes.
    bool has_rectangular_outline() const;
    // Only an item with an outline can be a true-shape sheet.
    bool is_true_shape() const { return has_outline() && !is_linear() && !has_rectangular_outline(); }
    bool is_sheet_stock() const { return is_true_shape() || has_rectangular_outline(); }
    // A row told by its sizes alone, neither a bar nor drawn: what a row of
    // the stock table holds.
    bool is_plain_sheet_row() const { return !is_linear() && !has_outline(); }

    // The sheet form of a drawn sheet adds its outline, so it reads back whole.
    bool write_xml_rectangular(pugi::xml_node row) const;
    bool write_xml_true_shape(pugi::xml_node row) const;
    bool write_xml_linear(pugi::xml_node row) const;
    // Reads a row of any form; a missing element takes its reader default,
    // label and material are kept when missing.
    bool read_xml(pugi::xml_node row);
};
