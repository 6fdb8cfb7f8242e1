#pragma once
// One cut stock sheet of a rectangular cutting plan in exact units: the stock
// sheet (board), the placed pieces, the waste rectangles and the guillotine
// cuts, how many identical sheets the record stands for, and its totals.
//
// x runs along the sheet length from the left edge, y along its width from the
// top edge; rectangles are given by their top-left and bottom-right corners.
// On a piece or waste `length` is the extent along x, `width` along y.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "core/grinding.h"
#include "model/csv_captions.h"
#include "model/part_edge_bands.h"
#include "model/tolerant_index.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class t_part;
class t_stock_item;

class t_placed_piece
{
  public:
    t_fractional_number width;
    t_fractional_number length;
    t_fractional_number top_x, top_y, bottom_x, bottom_y;
    // Copied from the demand part; written as a signed number, 255 (not set) as -1.
    unsigned char grain = 0;
    unsigned char allow_rotation = 1;
    // 1: the piece lies turned a quarter turn against its part (`length` is the part's width).
    unsigned char rotated = 0;
    unsigned char manually_rotated = 0;
    int32_t priority = 0;
    t_cstring label;
    t_cstring customer;
    // The part's bands and grinding, turned with the piece.
    t_part_edge_bands edge_bands;
    t_grinding grinding;
    int32_t color = 0xffffff;
    int32_t demand_index = -1;
    int32_t id = -1;

    void init() { *this = t_placed_piece(); }
    void destroy() { init(); }
    t_placed_piece& assign(const t_placed_piece& other);
    bool equals(const t_placed_piece& other) const;
    bool matches_part(const t_part& part) const;
    void to_part(t_part& part, bool add_edge_band_thickness, bool subtract_grinding) const;
    bool write_xml(pugi::xml_node element) const;
    bool write_xml_short(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

class t_waste_piece
{
  public:
    t_fractional_number width;
    t_fractional_number length;
    t_fractional_number top_x, top_y, bottom_x, bottom_y;
    t_cstring label;

    void init() { *this = t_waste_piece(); }
    void destroy() { init(); }
    t_waste_piece& assign(const t_waste_piece& other);
    bool equals(const t_waste_piece& other) const;
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

class t_cut_line
{
  public:
    t_fractional_number top_x, top_y, bottom_x, bottom_y;
    t_fractional_number thickness;
    // The stage of the cut.
    int32_t level = 0;

    void init() { *this = t_cut_line(); }
    void destroy() { init(); }
    bool is_horizontal() const { return t_fractional_number::equals(top_y, bottom_y); }
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

class t_result_board
{
  public:
    t_fractional_number length, width;
    // The sheet rectangle 0, 0, length, width. Copies keep their own corners.
    t_fractional_number top_x, top_y, bottom_x, bottom_y;
    double sheet_price = 0.0;
    unsigned char grain = 255;
    t_trim trim;
    int32_t priority = 0;
    t_cstring label;
    t_cstring material;
    int32_t stock_index = -1;
    int32_t id = -1;

    void init() { *this = t_result_board(); }
    void destroy() { init(); }
    // Every field but the four corners.
    t_result_board& assign(const t_result_board& other);
    void copy_construct(const t_result_board& other);
    bool equals(const t_result_board& other, double tolerance) const;
    void to_stock_item(t_stock_item& item) const;
    // The stock row is of this board's size, material, grain and label.
    bool is_cut_from(const t_stock_item& item) const;
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

class t_result_sheet
{
  public:
    // Sum of length x width of the pieces.
    t_fractional_number area_covered;
    std::vector<t_cut_line> cuts;
    std::vector<t_waste_piece> wastes;
    std::vector<t_placed_piece> pieces;
    t_result_board board;
    // Number of identical sheets this record stands for.
    int32_t quantity = 0;
    // 1 while the plan is booked on the parts and stock lists. Written to a
    // project only while set: a plan saved after booking reopens as booked
    // and is never booked twice; files without it read as not booked.
    unsigned char applied = 0;
    double solution_cost = 0.0;
    // Area of the wastes below the minimal useful size.
    t_fractional_number garbage_waste;
    // Area of the sheet not covered by pieces.
    t_fractional_number waste_surface;
    t_fractional_number cut_length;
    // Area lost in the saw kerfs.
    t_fractional_number cut_waste;

    int num_pieces() const { return static_cast<int>(pieces.size()); }
    int num_cuts() const { return static_cast<int>(cuts.size()); }
    int num_wastes() const { return static_cast<int>(wastes.size()); }

    void init() { *this = t_result_sheet(); }
    void destroy() { init(); }
    void copy_construct(const t_result_sheet& other);
    t_result_sheet& assign(const t_result_sheet& other);
    // Drops the pieces, cuts and wastes; `solution_cost` and `area_covered` 0.
    void clear();
    // Sheets with the same board, pieces and cuts, in any order, within the
    // tolerance. Wastes take no part.
    bool equals(const t_result_sheet& other, double tolerance) const;
    // What equals compares exactly: equal sheets (within 1e-6) have equal keys.
    uint64_t grouping_key() const;
    // The key with every value equals compares within the tolerance: the
    // board's sizes, price and trims, and the corners and grinding of the
    // pieces and the corners of the cuts, each list sorted. Equal sheets lie
    // within 1e-6 of each other value by value, and grouping compares only
    // sheets filed near each other.
    t_index_place grouping_place() const;

    // The arrays keep their first elements; new ones are in their initial state.
    void resize_cuts(int n);
    void resize_pieces(int n);
    void resize_wastes(int n);
    // Fresh arrays of the given sizes.
    void allocate_arrays(int cut_count, int piece_count, int waste_count);
    void translate(double dx, double dy);

    bool write_xml(pugi::xml_node element) const;
    // The same with the pieces in their short form.
    bool write_xml_short(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);

    // The cutting list of this sheet: the sheet row, then the pieces, the wastes
    // and the cuts as chosen.
    std::string cutting_list_csv(bool with_pieces, bool with_wastes, bool with_cuts,
                                 const t_csv_captions& captions = t_csv_captions()) const;
    bool write_csv(std::FILE* file, bool with_pieces, bool with_wastes, bool with_cuts,
                   const t_csv_captions& captions = t_csv_captions()) const;

  private:
    bool write_xml_pieces(pugi::xml_node element, bool short_pieces) const;
};

class t_stock_list;
// Gives every sheet the stock row it is cut from, so that the plan can be
// booked: a named row is kept when it is of the sheet's kind, otherwise the
// first row in use of the sheet's kind with enough pieces left for it is
// taken (plans saved before the row was stored name none). True when every sheet
// has its row and no row gives more sheets than it holds; sheets left
// without a row name -1.
bool name_sheet_stock_rows(std::vector<t_result_sheet>& sheets, const t_stock_list& stock);

// Merges every sheet from `from` on into the first sheet before it, from
// `from` on, that is cut from the same stock row, equals it within 1e-6 and
// can take its quantity (a sum past 32 bits is never formed), the order of
// the sheets that stay kept; each finds that sheet through an index of the
// sheets kept so far, not by a comparison with each. False when memory ran
// out on the way, which leaves the sheets as they were; otherwise `any` says
// whether a sheet merged.
bool group_equal_sheets(std::vector<t_result_sheet>& sheets, std::size_t from, bool& any);
