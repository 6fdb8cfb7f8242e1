#pragma once
// The edge bands glued onto the four edges of one part or placed piece, with
// the band thickness on each edge. Top and bottom run along the length, left
// and right along the width. A side's name and thickness always move
// together; when a piece is placed turned by a quarter turn its bands turn
// with it, the same turn as the grinding's.

#include "core/cstring.h"
#include "core/fractional_number.h"

#include <pugixml.hpp>

class t_part_edge_bands
{
  public:
    t_cstring top_name, left_name, bottom_name, right_name;
    t_fractional_number top_thick, left_thick, bottom_thick, right_thick;
    unsigned char rotated = 0; // 1: the sides stand in the quarter-turned position

    void init() { *this = t_part_edge_bands(); }
    // A null text gives an empty name.
    void init_named(const char* top, const char* left, const char* bottom, const char* right);
    // With a set flag the source's sides after the quarter turn; with a cleared
    // flag a plain copy with `rotated` 0, whatever the source's flag.
    void init_rotated(const t_part_edge_bands& source, unsigned char flag);
    void destroy() { init(); }
    void assign(const t_part_edge_bands& other) { *this = other; }

    // A set flag turns a quarter turn (right comes to the top), a cleared one
    // turns back; nothing happens when the flag equals `rotated`.
    void set_rotated(unsigned char flag);
    // A set flag turns back whatever `rotated` holds; a cleared flag only
    // clears `rotated`.
    void rotate_back(unsigned char flag);

    // Names side by side without regard to case; thicknesses not compared.
    bool names_equal(const t_part_edge_bands& other) const;
    bool names_differ(const t_part_edge_bands& other) const { return !names_equal(other); }
    bool all_names_empty() const;

    // "top_name", "top_thick", "left_name", ... "right_thick"; `rotated` is not
    // stored. Reading keeps a name whose child is missing and gives a missing
    // thickness 0.
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);

  private:
    void turn();
    void turn_back();
};
