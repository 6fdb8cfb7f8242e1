#pragma once
// One row of the demand: a rectangular sheet part, a bar piece or a
// true-shape part, with its sizes, the number of pieces wanted, its grain or
// rotation rule and everything printed on or glued to it.
//
// The grain and rotation rules exclude each other: a part in grain mode has
// allow_rotation 255 and a grain code; a part in rotation mode has grain 255
// and an allow_rotation of 0 or 1.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "core/grinding.h"
#include "core/shape_with_holes.h"
#include "model/part_edge_bands.h"
#include "model/tolerant_index.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

class t_part
{
  public:
    unsigned char kind = 2; // 1 bar piece, 2 sheet part
    t_fractional_number length;
    t_fractional_number width; // 0 for a bar piece
    int32_t quantity = 1;
    unsigned char grain = 255;          // 0 none, 1 and 2 the two directions, 255 not set
    unsigned char allow_rotation = 255; // 1 may turn a quarter turn, 0 may not, 255 not set
    t_cstring label;
    int32_t index = -1; // row of the grid or file it came from
    int32_t id = -1;
    t_cstring material;
    unsigned char use_it = 1;
    t_cstring customer;
    t_part_edge_bands edge_bands;
    double angle_1 = 90.0; // mitre angles of a bar piece, degrees
    double angle_2 = 90.0;
    t_grinding grinding;
    // Outline of a true-shape part with its drawing file; none for rectangles
    // and bar pieces.
    t_true_shape shape;
    double rotation_step = 0.0; // true-shape engine, degrees
    std::vector<double> rotation_table;
    unsigned char allow_mirror = 0;
    // Notation codes of parse_cell (0 fraction, 1 decimal, 2 integral); kept
    // in memory only.
    unsigned char length_notation = 2;
    unsigned char width_notation = 2;
    int32_t color = 0xFFFFFF; // red in the low byte
    unsigned char utilized_in_optimization = 0;
    // The fields of its delimited-text line after the last column the import
    // reads (a spreadsheet's own notes), as the line held them, separators
    // between them; written back after those columns. Not compared.
    std::string csv_unread_fields;
    // That line as the file held it, quotes and all (in UTF-8, without its
    // line end): a text still holding what its field read as is written back
    // as the field stood, and the whole line is, where written anew it would
    // be longer than a file may hold. Not compared.
    std::string csv_line;

    void init() { *this = t_part(); }
    void destroy() { init(); }
    void copy_from(const t_part& other) { *this = other; }
    void copy_construct(const t_part& other) { *this = other; }
    void assign(const t_part& other) { *this = other; }
    int32_t rotation_count() const { return static_cast<int32_t>(rotation_table.size()); }

    // Same part: quantity, kind, index, id and utilized_in_optimization are
    // not compared; texts without regard to case, lengths and reals within 1e-6.
    bool equals(const t_part& other) const;
    // Parts that equal have the same key (of every field compared exactly)
    // and lie within 1e-6 of each other in every value compared within it:
    // the sizes, the grinding, the rotation step, the angles, the rotation
    // table and the outline.
    t_index_place merge_place() const;
    // Moves at most one value onto the grid of 1/n: sizes rounded up, then the
    // grinding rounded down. True when a value moved.
    bool round_to_grid(int n);

    bool has_outline() const { return shape.shape != nullptr; }
    // A bar piece: kind 1, or no outline and a size of exactly 0.
    bool is_linear() const;
    // A sheet part the rectangular engine takes: a quarter-turn rotation step
    // and a rectangular outline.
    bool is_rectangle() const;
    // Without an outline: both sizes above 1e-6; with one: a single
    // axis-parallel four-sided polygon without arcs or holes.
    bool has_rectangular_outline() const;
    bool is_true_shape() const { return !is_linear() && !is_rectangle(); }
    bool is_sheet_part() const { return is_true_shape() || is_rectangle(); }
    // A row told by its sizes alone, neither a bar piece nor drawn: what a
    // row of the parts table holds.
    bool is_plain_sheet_row() const { return !is_linear() && !has_outline(); }

    // Append the row's children to `row` in the form of each flow. The sheet
    // form of a drawn part adds its outline, mirror and rotation, and that of
    // a bar piece its end angles, so such a row reads back whole.
    bool write_xml_rectangular(pugi::xml_node row) const;
    bool write_xml_true_shape(pugi::xml_node row) const;
    bool write_xml_linear(pugi::xml_node row) const;
    // Reads a row of any form; a missing element takes its reader default,
    // texts, edge bands and grinding are kept when missing. A row with an
    // outline takes its sizes from the outline's box.
    bool read_xml(pugi::xml_node row);
};
