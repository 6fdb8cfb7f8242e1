#pragma once
// One cut bar of a linear cutting plan in exact units: the stock bar, the
// pieces cut from it in order along its length with their mitre angles, how
// many identical bars the record stands for, and its totals.

#include "core/cstring.h"
#include "core/fractional_number.h"
#include "core/grinding.h"

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

class t_part;
class t_stock_item;

class t_bar_piece
{
  public:
    t_fractional_number length;
    t_cstring label;
    // The mitre angles of the demand part, degrees.
    double original_a1 = 90.0, original_a2 = 90.0;
    // The angles as the piece lies on the bar, after its turns.
    double a1 = 90.0, a2 = 90.0;
    unsigned char rotated_ox = 0, rotated_oy = 0, rotated_oz = 0;
    t_cstring customer;
    int32_t priority = 0;
    int32_t demand_index = -1;
    int32_t id = -1;
    int32_t color = 0xffffff;
    // Where the piece starts along the bar.
    t_fractional_number start_x;

    void init() { *this = t_bar_piece(); }
    void destroy() { init(); }
    t_bar_piece& assign(const t_bar_piece& other);
    // The laid angles from the original ones: a turn about x takes each angle
    // to 180 minus itself, about y a1 to 180 - a2 and a2 to 180 - a1, about z
    // swaps them; in that order.
    void lay_angles();
    bool equals(const t_bar_piece& other) const;
    bool matches_part(const t_part& part) const;
    void to_part(t_part& part) const;
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

class t_result_bar
{
  public:
    // Sum of the piece lengths.
    t_fractional_number utilized_length;
    // The length left over.
    t_fractional_number waste;
    std::vector<t_bar_piece> pieces;
    // The left-over length when it is below the minimal useful length, else 0.
    t_fractional_number garbage_waste;
    int32_t quantity = 0;
    unsigned char applied = 0;
    t_fractional_number length, width;
    t_cstring material;
    double solution_cost = 0.0;
    double bar_price = 0.0;
    t_cstring label;
    int32_t priority = 0;
    int32_t stock_index = -1;
    int32_t id = -1;
    // Bars use the left and right sides.
    t_trim trim;
    int32_t bar_number = -1;

    int num_pieces() const { return static_cast<int>(pieces.size()); }

    void init() { *this = t_result_bar(); }
    void destroy() { init(); }
    void clear();
    t_result_bar& assign(const t_result_bar& other);
    // Bars whose pieces come in another order differ.
    bool equals(const t_result_bar& other) const;
    void to_stock_item(t_stock_item& item) const;
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

// A run of equal pieces on a bar.
class t_bar_piece_group
{
  public:
    t_fractional_number length;
    int32_t count = 0;
    t_cstring label;
    double a1 = 90.0, a2 = 90.0;
    t_cstring customer;

    void init() { *this = t_bar_piece_group(); }
    void set_from_piece(const t_bar_piece& piece);
    bool matches(const t_bar_piece& piece) const;
};

// The runs of equal neighbouring pieces, in order.
std::vector<t_bar_piece_group> group_bar_pieces(const std::vector<t_bar_piece>& pieces);
