/*
 * Keeps the band names and thicknesses of a piece's four edges in step with the piece as it makes
 * quarter turns. Two private methods, exact inverses of each other, move the sides and leave
 * `rotated` alone; the public methods decide whether to turn and then record the flag. XML reading
 * and writing walk the sides in one shared order and deal with them as they stand at that moment.
 */
#include "model/part_edge_bands.h"

#include "core/xml_values.h"
#include "model/xml_fields.h"

#include <utility>

void t_part_edge_bands::init_named(const char* top, const char* left, const char* bottom, const char* right)
{
    init();
    top_name.assign_text(top);
    left_name.assign_text(left);
    bottom_name.assign_text(bottom);
    right_name.assign_text(right);
}

void t_part_edge_bands::init_rotated(const t_part_edge_bands& source, unsigned char flag)
{
    *this = source;
    // The assignment brought the source's flag along. A source that is already turned is therefore
    // turned once more from its present sides.
    rotated = 0;
    if (flag)
    {
        turn();
        rotated = flag;
    }
}

// Three swaps move each side one place on, and their order matters. With top A, left B, bottom C
// and right D the result is top D, left A, bottom B, right C.
void t_part_edge_bands::turn()
{
    // top <- right <- bottom <- left <- top
    std::swap(top_name, right_name);
    std::swap(right_name, bottom_name);
    std::swap(bottom_name, left_name);
    std::swap(top_thick, right_thick);
    std::swap(right_thick, bottom_thick);
    std::swap(bottom_thick, left_thick);
}

void t_part_edge_bands::turn_back()
{
    // top <- left <- bottom <- right <- top
    std::swap(top_name, left_name);
    std::swap(left_name, bottom_name);
    std::swap(bottom_name, right_name);
    std::swap(top_thick, left_thick);
    std::swap(left_thick, bottom_thick);
    std::swap(bottom_thick, right_thick);
}

void t_part_edge_bands::set_rotated(unsigned char flag)
{
    // Without this return a repeated call would turn the sides a second time.
    if (flag == rotated)
        return;
    if (flag)
        turn();
    else
        turn_back();
    rotated = flag;
}

void t_part_edge_bands::rotate_back(unsigned char flag)
{
    // `rotated` is not consulted, so two calls with a set flag turn back twice.
    if (flag)
        turn_back();
    rotated = flag;
}

bool t_part_edge_bands::names_equal(const t_part_edge_bands& other) const
{
    return top_name.equals(other.top_name) && left_name.equals(other.left_name) &&
           bottom_name.equals(other.bottom_name) && right_name.equals(other.right_name);
}

bool t_part_edge_bands::all_names_empty() const
{
    return top_name.is_empty() && left_name.is_empty() && bottom_name.is_empty() && right_name.is_empty();
}

namespace
{
// Both tables and the pointer arrays in write_xml and read_xml must keep the same order, as the
// index alone ties an element to its side.
const char* const name_elements[4] = {"top_name", "left_name", "bottom_name", "right_name"};
const char* const thick_elements[4] = {"top_thick", "left_thick", "bottom_thick", "right_thick"};
} // namespace

bool t_part_edge_bands::write_xml(pugi::xml_node element) const
{
    const t_cstring* const names[4] = {&top_name, &left_name, &bottom_name, &right_name};
    const t_fractional_number* const thicks[4] = {&top_thick, &left_thick, &bottom_thick, &right_thick};
    for (int side = 0; side < 4; ++side)
    {
        write_xml_text(element, name_elements[side], names[side]->c_str());
        write_xml_fraction(element, thick_elements[side], *thicks[side]);
    }
    return true;
}

bool t_part_edge_bands::read_xml(pugi::xml_node element)
{
    t_cstring* const names[4] = {&top_name, &left_name, &bottom_name, &right_name};
    t_fractional_number* const thicks[4] = {&top_thick, &left_thick, &bottom_thick, &right_thick};
    for (int side = 0; side < 4; ++side)
    {
        *names[side] = read_xml_text(element, name_elements[side], *names[side]);
        *thicks[side] = read_xml_fraction(element, thick_elements[side], t_fractional_number());
    }
    return true;
}
