/*
 * Gives the engine's parameter block, trims, parts and stock sheets their defaults, comparisons,
 * sort orders and XML form. Reading works on a local record that replaces the target only after
 * every element has parsed, so a failed read changes nothing; the row readers do the same with a
 * whole vector. A record's index is not stored in the XML but numbered again from the row order.
 * Both sorts hand engine_quicksort a comparison that returns a negative value when the first
 * record belongs in front.
 */
#include "engine2d/engine_records.h"

#include "core/real_helpers.h"
#include "engine2d/engine_io.h"
#include "engine2d/quicksort.h"

#include <pugixml.hpp>

// The whole block first returns to its member defaults, so fields not listed here, such as
// random_seed and size_tolerance, are reset too.
void t_rectangular_parameters::init()
{
    *this = t_rectangular_parameters();
    cutter_thickness = 0;
    minimal_break_width = 0;
    minimal_break_length_2d = 0;
    optimization_level = 100;
    maximal_cut_length = 7000;
    number_of_stages = 0;
}

// Every field written here is read back under the same element name by read_xml, so a new field
// needs a line in both.
void t_rectangular_parameters::write_xml(pugi::xml_node parent) const
{
    xml_write_int(parent, "random_seed", random_seed);
    xml_write_int(parent, "cutter_thickness", cutter_thickness);
    xml_write_int(parent, "minimal_break_width", minimal_break_width);
    xml_write_int(parent, "minimal_break_length_2d", minimal_break_length_2d);
    xml_write_int(parent, "size_tolerance", size_tolerance);
    xml_write_int(parent, "maximal_cut_length", maximal_cut_length);
    xml_write_int(parent, "minimal_useful_size", minimal_useful_size);
    xml_write_int(parent, "optimization_level", optimization_level);
    xml_write_int(parent, "cut_all_strips_first", cut_all_strips_first);
    xml_write_int(parent, "first_direction_multi_stages", first_direction_multi_stages);
    xml_write_int(parent, "number_of_stages", number_of_stages);
    xml_write_int(parent, "only_pieces_of_the_same_size_in_a_strip", only_pieces_of_the_same_size_in_a_strip);
    xml_write_int(parent, "single_piece_strips", single_piece_strips);
    xml_write_int(parent, "waste_type", waste_type);
    xml_write_int(parent, "which_optimization_engine", which_optimization_engine);
}

bool t_rectangular_parameters::read_xml(pugi::xml_node parent)
{
    t_rectangular_parameters p = *this;
    bool ok = true;
    // The &= form does not short-circuit, so each element is read even after a failure; the
    // combined result is judged once at the end.
    ok &= xml_read_int(parent, "random_seed", 0, p.random_seed);
    ok &= xml_read_int(parent, "cutter_thickness", 0, p.cutter_thickness);
    ok &= xml_read_int(parent, "minimal_break_width", 0, p.minimal_break_width);
    ok &= xml_read_int(parent, "minimal_break_length_2d", 0, p.minimal_break_length_2d);
    ok &= xml_read_int(parent, "size_tolerance", 0, p.size_tolerance);
    ok &= xml_read_int(parent, "minimal_useful_size", 0, p.minimal_useful_size);
    // The fallbacks stand for absent elements and are not the values init sets: a missing
    // optimization_level gives 1 here, while init sets 100.
    ok &= xml_read_int(parent, "optimization_level", 1, p.optimization_level);
    ok &= xml_read_int(parent, "maximal_cut_length", 7000, p.maximal_cut_length);
    ok &= xml_read_int(parent, "number_of_stages", 3, p.number_of_stages);
    // A missing element gives 3 stages, but a stored 0 or negative number gives 1. A block written
    // straight after init, with 0 stages, therefore comes back with 1.
    if (p.number_of_stages <= 0)
        p.number_of_stages = 1;
    // The flags are bytes, so they are read through a 32-bit value and reduced to 0 or 1: 5
    // becomes 1, and 0 or -1 becomes 0.
    int32_t flag = 0;
    ok &= xml_read_int(parent, "cut_all_strips_first", 0, flag);
    p.cut_all_strips_first = flag > 0 ? 1 : 0;
    ok &= xml_read_int(parent, "only_pieces_of_the_same_size_in_a_strip", 0, flag);
    p.only_pieces_of_the_same_size_in_a_strip = flag > 0 ? 1 : 0;
    ok &= xml_read_int(parent, "single_piece_strips", 0, flag);
    p.single_piece_strips = flag > 0 ? 1 : 0;
    // These three codes come from the first character of their text, so 0 to 9 is the range that
    // returns as it was written.
    int digit = 0;
    ok &= xml_read_digit(parent, "first_direction_multi_stages", 0, digit);
    p.first_direction_multi_stages = static_cast<uint8_t>(digit);
    ok &= xml_read_digit(parent, "waste_type", 0, digit);
    p.waste_type = static_cast<uint8_t>(digit);
    ok &= xml_read_digit(parent, "which_optimization_engine", 0, digit);
    p.which_optimization_engine = static_cast<uint8_t>(digit);
    if (!ok)
        return false;
    *this = p;
    return true;
}

void t_engine_trims::set_all(int32_t value)
{
    top = left = bottom = right = value;
}

void t_engine_trims::set(int32_t top_value, int32_t left_value, int32_t bottom_value, int32_t right_value)
{
    top = top_value;
    left = left_value;
    bottom = bottom_value;
    right = right_value;
}

void t_engine_trims::copy_from(const t_engine_trims& other)
{
    if (&other != this)
        *this = other;
}

bool t_engine_trims::equals(const t_engine_trims& other) const
{
    return top == other.top && left == other.left && bottom == other.bottom && right == other.right;
}

bool t_engine_trims::is_zero() const
{
    return top == 0 && left == 0 && bottom == 0 && right == 0;
}

void t_engine_trims::clear()
{
    set_all(0);
}

void t_engine_trims::write_xml(pugi::xml_node parent) const
{
    xml_write_int(parent, "top_thick", top);
    xml_write_int(parent, "left_thick", left);
    xml_write_int(parent, "bottom_thick", bottom);
    xml_write_int(parent, "right_thick", right);
}

bool t_engine_trims::read_xml(pugi::xml_node parent)
{
    // Starts from zero trims, so an absent side ends as 0 and does not keep the value held before
    // the call.
    t_engine_trims t;
    bool ok = xml_read_int(parent, "top_thick", 0, t.top);
    ok &= xml_read_int(parent, "left_thick", 0, t.left);
    ok &= xml_read_int(parent, "bottom_thick", 0, t.bottom);
    ok &= xml_read_int(parent, "right_thick", 0, t.right);
    if (ok)
        *this = t;
    return ok;
}

void t_rectangular_part::init()
{
    *this = t_rectangular_part();
}

void t_rectangular_part::copy_from(const t_rectangular_part& other)
{
    if (&other != this)
        *this = other;
}

// Compares what the part is, not which one it is: id, index, rotated and fitting_stock_count are
// left out, so two parts that differ only in id are equal.
bool t_rectangular_part::equals(const t_rectangular_part& other) const
{
    return length == other.length && width == other.width && allow_rotation == other.allow_rotation &&
           priority == other.priority && grain == other.grain;
}

// Priority, index, rotated and fitting_stock_count are not written; read_xml leaves them at their
// defaults. An id has to fit 32 bits to come back the same.
void t_rectangular_part::write_xml(pugi::xml_node parent) const
{
    xml_write_int(parent, "length", length);
    xml_write_int(parent, "width", width);
    xml_write_int(parent, "grain", grain);
    xml_write_int(parent, "allow_rotation", allow_rotation);
    xml_write_int(parent, "id", static_cast<int32_t>(id));
}

bool t_rectangular_part::read_xml(pugi::xml_node parent)
{
    t_rectangular_part p;
    // The byte fields pass through 32-bit values because xml_read_int needs an int32_t. An absent
    // element yields 255, which is still the unset mark after the cast.
    int32_t grain_value = engine_byte_unset;
    int32_t rotation_value = engine_byte_unset;
    int32_t id_value = 0;
    bool ok = xml_read_int(parent, "length", 0, p.length);
    ok &= xml_read_int(parent, "width", 0, p.width);
    ok &= xml_read_int(parent, "grain", engine_byte_unset, grain_value);
    ok &= xml_read_int(parent, "allow_rotation", engine_byte_unset, rotation_value);
    ok &= xml_read_int(parent, "id", 0, id_value);
    if (!ok)
        return false;
    p.grain = static_cast<uint8_t>(grain_value);
    p.allow_rotation = static_cast<uint8_t>(rotation_value);
    p.id = id_value;
    *this = p;
    return true;
}

// Parts that fit fewer stock sheets come first within a priority, so fitting_stock_count has to be
// filled in before the sort.
static int compare_parts_priority_fit_area(const t_rectangular_part& a, const t_rectangular_part& b)
{
    if (a.priority != b.priority)
        return a.priority < b.priority ? -1 : 1;
    if (a.fitting_stock_count != b.fitting_stock_count)
        return a.fitting_stock_count < b.fitting_stock_count ? -1 : 1;
    // The product is formed in double because it can exceed 32 bits: 50000 x 50000 is 2500000000.
    const double area_a = static_cast<double>(a.length) * a.width;
    const double area_b = static_cast<double>(b.length) * b.width;
    // The minus sign puts larger parts first: 600 x 400 against 500 x 300 compares 240000 with
    // 150000, gives a positive result and is turned negative.
    return -compare_eps(area_a, area_b, 0.001);
}

void t_rectangular_part::sort_by_priority_fit_area(t_rectangular_part* parts, int count)
{
    // The sort takes the first and last index, both inclusive, so an empty array would otherwise
    // pass -1 as its end.
    if (count > 1)
        engine_quicksort(parts, 0, count - 1, compare_parts_priority_fit_area);
}

void t_rectangular_stock::init()
{
    *this = t_rectangular_stock();
}

void t_rectangular_stock::copy_from(const t_rectangular_stock& other)
{
    if (&other != this)
        *this = other;
}

// The price is compared with a tolerance because write_xml keeps six decimals; an ordinary price
// rounded that way is at most 0.0000005 off and still counts as equal. Id and index are ignored.
bool t_rectangular_stock::equals(const t_rectangular_stock& other) const
{
    return length == other.length && width == other.width && trims.equals(other.trims) &&
           priority == other.priority && grain == other.grain && equal_eps(price, other.price, 1e-6);
}

void t_rectangular_stock::write_xml(pugi::xml_node parent) const
{
    xml_write_int(parent, "length", length);
    xml_write_int(parent, "width", width);
    xml_write_int(parent, "grain", grain);
    trims.write_xml(parent.append_child("trim"));
    xml_write_real(parent, "price", price);
    xml_write_int(parent, "priority", priority);
    xml_write_int(parent, "id", static_cast<int32_t>(id));
}

bool t_rectangular_stock::read_xml(pugi::xml_node parent)
{
    t_rectangular_stock s;
    int32_t grain_value = engine_byte_unset;
    int32_t id_value = 0;
    bool ok = xml_read_int(parent, "length", 0, s.length);
    ok &= xml_read_int(parent, "width", 0, s.width);
    ok &= xml_read_int(parent, "grain", engine_byte_unset, grain_value);
    // Without a trim element, child() gives a null node whose own lookups find nothing, so the
    // four trims become 0 and the read still succeeds.
    ok &= s.trims.read_xml(parent.child("trim"));
    ok &= xml_read_real(parent, "price", 0, s.price);
    ok &= xml_read_int(parent, "priority", 0, s.priority);
    ok &= xml_read_int(parent, "id", 0, id_value);
    if (!ok)
        return false;
    s.grain = static_cast<uint8_t>(grain_value);
    s.id = id_value;
    *this = s;
    return true;
}

// Smaller sheets come first within a priority, the reverse of the order used for parts.
static int compare_stock_priority_area(const t_rectangular_stock& a, const t_rectangular_stock& b)
{
    if (a.priority != b.priority)
        return a.priority < b.priority ? -1 : 1;
    const int by_area =
        compare_eps(static_cast<double>(a.length) * a.width, static_cast<double>(b.length) * b.width, 1e-4);
    if (by_area != 0)
        return by_area;
    // The index settles ties, so the order of equal sheets does not depend on how the sort moves
    // them: of two 2800 x 2070 sheets with indexes 3 and 1, the one with index 1 comes first.
    if (a.index != b.index)
        return a.index < b.index ? -1 : 1;
    return 0;
}

void t_rectangular_stock::sort_by_priority_area(t_rectangular_stock* stock, int count)
{
    if (count > 1)
        engine_quicksort(stock, 0, count - 1, compare_stock_priority_area);
}

// Rows follow the array order, which matters because read_part_rows_xml numbers the parts by it.
void write_parts_xml(pugi::xml_node parent, const std::vector<t_rectangular_part>& parts)
{
    for (const t_rectangular_part& p : parts)
        p.write_xml(parent.append_child("row"));
}

void write_stock_xml(pugi::xml_node parent, const std::vector<t_rectangular_stock>& stock)
{
    for (const t_rectangular_stock& s : stock)
        s.write_xml(parent.append_child("row"));
}

void read_parts_xml(pugi::xml_node parent, std::vector<t_rectangular_part>& parts)
{
    size_t count = 0;
    for (pugi::xml_node row = parent.child("row"); row; row = row.next_sibling("row"))
        count++;
    // Old contents are dropped even when there are no rows, which leaves the array empty.
    parts.assign(count, t_rectangular_part());
}

bool read_part_rows_xml(pugi::xml_node parent, std::vector<t_rectangular_part>& parts)
{
    std::vector<t_rectangular_part> read;
    for (pugi::xml_node row = parent.child("row"); row; row = row.next_sibling("row"))
    {
        t_rectangular_part p;
        if (!p.read_xml(row))
            return false;
        // The size before the push is the zero-based position, so the third row gets index 2.
        p.index = static_cast<int32_t>(read.size());
        read.push_back(p);
    }
    // Swapping only after the last row has parsed is what leaves the caller's array intact on
    // failure. A parent without rows counts as success and empties the array.
    parts.swap(read);
    return true;
}

bool read_stock_rows_xml(pugi::xml_node parent, std::vector<t_rectangular_stock>& stock)
{
    std::vector<t_rectangular_stock> read;
    for (pugi::xml_node row = parent.child("row"); row; row = row.next_sibling("row"))
    {
        t_rectangular_stock s;
        if (!s.read_xml(row))
            return false;
        // Distinct indexes in row order give sort_by_priority_area its final tie-break.
        s.index = static_cast<int32_t>(read.size());
        read.push_back(s);
    }
    stock.swap(read);
    return true;
}
