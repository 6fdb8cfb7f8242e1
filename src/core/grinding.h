#pragma once
// Four-side records of exact lengths: the grinding of a part or placed piece,
// which turns with the piece, and the trims of a stock sheet or bar.

#include "core/fractional_number.h"

#include <pugixml.hpp>

class t_grinding
{
  public:
    t_fractional_number top, left, bottom, right;
    unsigned char rotated = 0;

    void init() { *this = t_grinding(); }
    void init_sides(const t_fractional_number& top, const t_fractional_number& left,
                    const t_fractional_number& bottom, const t_fractional_number& right);
    bool parse_sides(const char* top, const char* left, const char* bottom, const char* right);
    void init_rotated(const t_grinding& other, unsigned char flag);
    // A quarter turn as the piece makes when placed rotated: right comes to the top.
    void rotate(unsigned char flag);
    void rotate_back(unsigned char flag);
    void assign(const t_grinding& other) { *this = other; }
    bool equals(const t_grinding& other) const;
    bool differs(const t_grinding& other) const { return !equals(other); }
    bool write_xml(pugi::xml_node parent) const;
    // Missing sides read as 0; a side whose text is not a number reads as 0 and
    // makes the result false. `rotated` is not touched.
    bool read_xml(pugi::xml_node element);
    void destroy() {}
};

class t_trim
{
  public:
    t_fractional_number top, left, bottom, right;

    void init() { *this = t_trim(); }
    void init_sides(const t_fractional_number& top, const t_fractional_number& left,
                    const t_fractional_number& bottom, const t_fractional_number& right);
    bool parse_sides(const char* top, const char* left, const char* bottom, const char* right);
    void copy_construct(const t_trim& other) { *this = other; }
    void assign(const t_trim& other) { *this = other; }
    void set_all(const t_fractional_number& value);
    bool equals(const t_trim& other) const;
    bool differs(const t_trim& other) const { return !equals(other); }
    bool is_zero() const;
    bool write_xml(pugi::xml_node parent) const;
    bool read_xml(pugi::xml_node element);
    void destroy() {}
};

// The four sides share their element names in both records.
bool write_four_sides_xml(pugi::xml_node parent, const t_fractional_number* const sides[4]);
bool read_four_sides_xml(pugi::xml_node element, t_fractional_number* const sides[4]);
