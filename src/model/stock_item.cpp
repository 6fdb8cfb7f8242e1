/*
 * Compares, classifies, rounds and stores one inventory row. Whether a row is a bar, a rectangle
 * or a drawn sheet follows from its kind, its outline and its sizes together. The three XML forms
 * share their size and tail fields, and a single reader accepts them all. The equality test and
 * the merge place must stay in step, since merging looks for equal rows only among those the place
 * leads to.
 */
#include "model/stock_item.h"

#include "core/real_helpers.h"
#include "core/xml_lengths.h"
#include "core/xml_values.h"
#include "model/grid_rounding.h"
#include "model/outline_rules.h"
#include "model/xml_fields.h"

bool t_stock_item::equals(const t_stock_item& o) const
{
    return t_fractional_number::equals(length, o.length) && t_fractional_number::equals(width, o.width) &&
           grain == o.grain && use_it == o.use_it && material.equals(o.material) && label.equals(o.label) &&
           equal_eps(price, o.price, 1e-6) && trims.equals(o.trims) && priority == o.priority &&
           kind == o.kind && length_notation == o.length_notation && width_notation == o.width_notation &&
           t_true_shape::outline_equals(shape.shape.get(), o.shape.shape.get());
}

// A field that equals compares exactly belongs in the key, one compared within a tolerance in the
// place. Prices 1.0 and 1.0000005 count as equal, so a price in the key would keep such rows from
// being merged.
t_index_place t_stock_item::merge_place() const
{
    uint64_t key = t_tolerant_index::text_key(material.c_str(), label.c_str());
    for (const int64_t field : {int64_t{grain}, int64_t{use_it}, int64_t{priority}, int64_t{kind},
                                int64_t{length_notation}, int64_t{width_notation}, int64_t{has_outline()}})
        t_tolerant_index::add_number(key, field);
    t_index_place place(key, {length.to_double(), width.to_double(), price, trims.top.to_double(),
                              trims.left.to_double(), trims.bottom.to_double(), trims.right.to_double()});
    add_outline_place(place, shape.shape.get());
    return place;
}

bool t_stock_item::round_to_grid(int n)
{
    // The || chain stops at the first value that moves, so a caller repeats the call until it
    // returns false.
    return round_down_to_grid(length, n) || round_down_to_grid(width, n) || round_up_to_grid(trims.top, n) ||
           round_up_to_grid(trims.left, n) || round_up_to_grid(trims.bottom, n) ||
           round_up_to_grid(trims.right, n);
}

bool t_stock_item::is_linear() const
{
    // The zero size matters after loading: read_xml does not set kind, so a fresh row of length
    // 3000 and width 0 still has kind 2 and is recognised as linear by its width.
    return kind == 1 || (!has_outline() && (length.to_double() == 0.0 || width.to_double() == 0.0));
}

bool t_stock_item::has_rectangular_outline() const
{
    // Kind 1 rules even over an outline, in agreement with is_linear.
    if (kind == 1)
        return false;
    if (has_outline())
        return is_rectangular_outline(shape);
    return length.to_double() > 1e-6 && width.to_double() > 1e-6;
}

namespace
{
void write_sizes(const t_stock_item& item, pugi::xml_node row)
{
    write_xml_fraction(row, "length", item.length);
    write_xml_fraction(row, "width", item.width);
    write_xml_int(row, "quantity", item.quantity);
}

void write_tail(const t_stock_item& item, pugi::xml_node row)
{
    write_xml_real(row, "price", item.price);
    write_xml_int(row, "priority", item.priority);
    write_xml_int(row, "id", item.id);
    write_xml_int(row, "use_it", item.use_it);
}
} // namespace

bool t_stock_item::write_xml_rectangular(pugi::xml_node row) const
{
    write_sizes(*this, row);
    write_xml_signed_byte(row, "grain", grain);
    write_xml_text(row, "label", label.c_str());
    write_xml_text(row, "material", material.c_str());
    trims.write_xml(row.append_child("trim"));
    write_tail(*this, row);
    // A drawn sheet in a sheet list keeps its outline; the reader reads it in
    // every form.
    if (has_outline())
        shape.write_xml(row);
    return true;
}

bool t_stock_item::write_xml_true_shape(pugi::xml_node row) const
{
    if (has_outline())
        shape.write_xml(row);
    // The linear form writes neither grain nor trims, so a row read back takes the reader's
    // defaults for them.
    return write_xml_linear(row);
}

bool t_stock_item::write_xml_linear(pugi::xml_node row) const
{
    write_sizes(*this, row);
    write_xml_text(row, "label", label.c_str());
    write_xml_text(row, "material", material.c_str());
    write_tail(*this, row);
    return true;
}

bool t_stock_item::read_xml(pugi::xml_node row)
{
    const t_fractional_number zero;
    // The row's own sizes are read only when the outline reader reports no outline.
    if (!read_xml_outline(row, shape, length, width))
        read_xml_sizes(row, length, width);
    quantity = read_xml_count(row, "quantity", 1, 0);
    grain = read_xml_byte(row, "grain", 255, 255, 2);
    label = read_xml_text(row, "label", label);
    material = read_xml_text(row, "material", material);
    price = read_xml_real(row, "price", 0.0);
    // Trims come either as one "trim" element or as four separate ones; the nested element wins
    // when both are there.
    if (const pugi::xml_node trim = row.child("trim"))
        trims.read_xml(trim);
    else
    {
        trims.top = read_xml_fraction(row, "trim_top", zero);
        trims.left = read_xml_fraction(row, "trim_left", zero);
        trims.bottom = read_xml_fraction(row, "trim_bottom", zero);
        trims.right = read_xml_fraction(row, "trim_right", zero);
    }
    priority = read_xml_int(row, "priority", 0);
    id = read_xml_int(row, "id", -1);
    // Both spellings of the element are accepted, "use_it" first.
    use_it = read_xml_flag(row, row.child("use_it") ? "use_it" : "useit", true) ? 1 : 0;
    return true;
}
