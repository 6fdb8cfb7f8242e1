/*
 * Compares the pieces and bars of a linear cutting plan, moves them to and from XML, and folds
 * equal neighbours into counted runs. A piece holds its angles twice: lay_angles derives the laid
 * pair from the original pair and the turn flags, and comparison and grouping then work on the
 * laid pair. A bar hands its piece list to the record helpers on writing and reading, and adds its
 * own totals, stock data and trim. The three comparisons here look at different fields, so a new
 * field has to be weighed for each of them.
 */
#include "model/result_bar.h"

#include "core/real_helpers.h"
#include "core/xml_lengths.h"
#include "core/xml_values.h"
#include "model/library_lists.h"
#include "model/xml_fields.h"

#include <utility>

t_bar_piece& t_bar_piece::assign(const t_bar_piece& other)
{
    if (&other != this)
        *this = other;
    return *this;
}

// Starts again from the original angles, so a second call gives the same result. With originals 45
// and 60, the x turn gives 135 and 120, the y turn then gives 60 and 45, and the z turn swaps them
// back to 45 and 60.
void t_bar_piece::lay_angles()
{
    a1 = original_a1;
    a2 = original_a2;
    if (rotated_ox)
    {
        a1 = 180.0 - a1;
        a2 = 180.0 - a2;
    }
    if (rotated_oy)
    {
        // a1 is overwritten first, so its old value is kept for a2.
        const double old_a1 = a1;
        a1 = 180.0 - a2;
        a2 = 180.0 - old_a1;
    }
    if (rotated_oz)
        std::swap(a1, a2);
}

// Compares the laid angles and the turns, not the original angles. Pieces that differ just in id,
// priority, demand_index or start_x count as equal.
bool t_bar_piece::equals(const t_bar_piece& other) const
{
    return t_fractional_number::equals(length, other.length) && label.equals(other.label) &&
           customer.equals(other.customer) && equal_eps(a1, other.a1, 1e-6) &&
           equal_eps(a2, other.a2, 1e-6) && rotated_ox == other.rotated_ox &&
           rotated_oy == other.rotated_oy && rotated_oz == other.rotated_oz && color == other.color;
}

// demand_index is not written, so the link to the demand row does not pass through XML.
bool t_bar_piece::write_xml(pugi::xml_node element) const
{
    write_xml_fraction(element, "length", length);
    write_xml_real(element, "a1", a1);
    write_xml_real(element, "original_a1", original_a1);
    write_xml_real(element, "a2", a2);
    write_xml_real(element, "original_a2", original_a2);
    write_xml_signed_byte(element, "rotated_ox", rotated_ox);
    write_xml_signed_byte(element, "rotated_oy", rotated_oy);
    write_xml_signed_byte(element, "rotated_oz", rotated_oz);
    write_xml_int(element, "priority", priority);
    write_xml_text(element, "label", label.c_str());
    write_xml_text(element, "customer", customer.c_str());
    write_xml_int(element, "color", color);
    write_xml_int(element, "id", id);
    write_xml_fraction(element, "start_x", start_x);
    return true;
}

bool t_bar_piece::read_xml(pugi::xml_node element)
{
    const t_fractional_number zero;
    length = read_xml_fraction(element, "length", zero);
    // The current text is passed as the fallback, while the numbers get fixed ones.
    label = read_xml_text(element, "label", label);
    customer = read_xml_text(element, "customer", customer);
    priority = read_xml_int(element, "priority", 0);
    rotated_ox = read_xml_digit(element, "rotated_ox", 0, 0);
    rotated_oy = read_xml_digit(element, "rotated_oy", 0, 0);
    rotated_oz = read_xml_digit(element, "rotated_oz", 0, 0);
    // Laid and original angles are read independently, each with 90 as its fallback; lay_angles is
    // not run here.
    a1 = read_xml_real(element, "a1", 90.0);
    original_a1 = read_xml_real(element, "original_a1", 90.0);
    a2 = read_xml_real(element, "a2", 90.0);
    original_a2 = read_xml_real(element, "original_a2", 90.0);
    color = read_xml_int(element, "color", 0xffffff);
    id = read_xml_int(element, "id", -1);
    start_x = read_xml_fraction(element, "start_x", zero);
    return true;
}

// Empties the bar for refilling but keeps its stock side: length, width, material, price,
// stock_index and trim stay. init() resets those too.
void t_result_bar::clear()
{
    pieces.clear();
    utilized_length.init();
    label.clear();
}

t_result_bar& t_result_bar::assign(const t_result_bar& other)
{
    if (&other != this)
        *this = other;
    return *this;
}

// quantity, waste, priority, id and solution_cost are not compared. The piece counts are checked
// before the loop, which keeps its index valid for both lists.
bool t_result_bar::equals(const t_result_bar& other) const
{
    if (!material.equals(other.material) || !t_fractional_number::equals(length, other.length) ||
        !t_fractional_number::equals(width, other.width) ||
        !t_fractional_number::equals(utilized_length, other.utilized_length) ||
        pieces.size() != other.pieces.size() || !label.equals(other.label) || !trim.equals(other.trim) ||
        stock_index != other.stock_index || !equal_eps(bar_price, other.bar_price, 1e-6))
        return false;
    // Not the same test as t_bar_piece::equals: demand_index counts here, while colour and the
    // turn flags do not.
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        const t_bar_piece& p = pieces[i];
        const t_bar_piece& o = other.pieces[i];
        if (!t_fractional_number::equals(p.length, o.length) || !p.label.equals(o.label) ||
            !equal_eps(p.a1, o.a1, 1e-6) || !equal_eps(p.a2, o.a2, 1e-6) || !p.customer.equals(o.customer) ||
            p.demand_index != o.demand_index)
            return false;
    }
    return true;
}

bool t_result_bar::write_xml(pugi::xml_node element) const
{
    write_xml_fraction(element, "length", length);
    write_xml_fraction(element, "width", width);
    // Written for readers of the XML; read_xml takes the count from the piece list itself.
    write_xml_int(element, "num_pieces", num_pieces());
    write_xml_records(pieces, element.append_child("pieces"), "piece");
    write_xml_fraction(element, "utilized_length", utilized_length);
    write_xml_int(element, "quantity", quantity);
    write_xml_text(element, "material", material.c_str());
    write_xml_text(element, "label", label.c_str());
    write_xml_int(element, "priority", priority);
    write_xml_fraction(element, "waste", waste);
    write_xml_fraction(element, "garbage_waste", garbage_waste);
    write_xml_real(element, "bar_price", bar_price);
    write_xml_real(element, "solution_cost", solution_cost);
    write_xml_int(element, "id", id);
    trim.write_xml(element.append_child("trim"));
    return true;
}

bool t_result_bar::read_xml(pugi::xml_node element)
{
    const t_fractional_number zero;
    garbage_waste = read_xml_fraction(element, "garbage_waste", zero);
    waste = read_xml_fraction(element, "waste", zero);
    length = read_xml_fraction(element, "length", zero);
    width = read_xml_fraction(element, "width", zero);
    read_xml_records(pieces, element.child("pieces"), "piece");
    label = read_xml_text(element, "label", label);
    material = read_xml_text(element, "material", material);
    bar_price = read_xml_real(element, "bar_price", 0.0);
    solution_cost = read_xml_real(element, "solution_cost", 0.0);
    priority = read_xml_int(element, "priority", 0);
    quantity = read_xml_count(element, "quantity", 0, 1);
    utilized_length = read_xml_fraction(element, "utilized_length", zero);
    id = read_xml_int(element, "id", -1);
    // Without a trim child, the two sides come from flat elements, and top and bottom keep their
    // values.
    if (const pugi::xml_node sides = element.child("trim"))
        trim.read_xml(sides);
    else
    {
        trim.left = read_xml_fraction(element, "trim_left", zero);
        trim.right = read_xml_fraction(element, "trim_right", zero);
    }
    return true;
}

// Copies just the fields that matches compares, so the piece that opens a run also matches it.
void t_bar_piece_group::set_from_piece(const t_bar_piece& piece)
{
    length = piece.length;
    label = piece.label;
    customer = piece.customer;
    a1 = piece.a1;
    a2 = piece.a2;
    count = 1;
}

bool t_bar_piece_group::matches(const t_bar_piece& piece) const
{
    return t_fractional_number::equals(length, piece.length) && label.equals(piece.label) &&
           customer.equals(piece.customer) && equal_eps(a1, piece.a1, 1e-6) && equal_eps(a2, piece.a2, 1e-6);
}

// Looks at the last run alone. Lengths 500, 500, 300, 500, alike otherwise, give runs of 2, 1 and
// 1; an empty list gives no runs.
std::vector<t_bar_piece_group> group_bar_pieces(const std::vector<t_bar_piece>& pieces)
{
    std::vector<t_bar_piece_group> groups;
    for (const t_bar_piece& piece : pieces)
    {
        if (!groups.empty() && groups.back().matches(piece))
            ++groups.back().count;
        else
        {
            groups.emplace_back();
            groups.back().set_from_piece(piece);
        }
    }
    return groups;
}
