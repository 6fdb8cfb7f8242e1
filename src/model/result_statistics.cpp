/*
 * Sorts 2D wastes and bar remnants into reusable or garbage, merges equal ones into counted rows,
 * and sums usage, waste and price per material. Rows sit in a vector while tolerant indexes hold
 * their positions; a lookup narrows by text key and sizes, then a predicate on the row itself
 * decides. The append methods file the position and add the row together, so rows must not be
 * reordered or erased without rebuilding the indexes.
 */
#include "model/result_statistics.h"

#include "model/result_bar.h"
#include "model/result_sheet.h"
#include "model/result_true_shape_sheet.h"

namespace
{
const double nil = 1e-6;

typedef t_fractional_number fn;
} // namespace

// A width of at most 1e-6 is ignored and the length alone decides. With a minimum of 100, 500 x
// 100 and 500 x 0 are reusable, 500 x 50 is not.
bool is_reusable_waste(const fn& length, const fn& width, const fn& minimal_useful_size)
{
    return fn::greater_or_equal(length, minimal_useful_size) &&
           (fn::greater_or_equal(width, minimal_useful_size) || fn::less_or_equal_double(width, nil));
}

// The second test matters when the minimum is 0: a remnant of 0 would otherwise pass as reusable.
bool is_reusable_remnant(const fn& remnant, const fn& minimal_useful_size)
{
    return fn::greater_or_equal(remnant, minimal_useful_size) && fn::greater_or_equal_double(remnant, nil);
}

// Remnants below 1e-6 are neither garbage nor reusable, so they get no row in either kind of list.
bool is_garbage_remnant(const fn& remnant, const fn& minimal_useful_size)
{
    return fn::less(remnant, minimal_useful_size) && fn::greater_or_equal_double(remnant, nil);
}

void t_waste_size_row::init_from_waste(const t_waste_piece& waste)
{
    init();
    length = waste.length;
    width = waste.width;
}

t_waste_size_row& t_waste_size_row::assign(const t_waste_size_row& other)
{
    if (&other != this)
        *this = other;
    return *this;
}

bool t_waste_size_row::equals(const t_waste_size_row& other) const
{
    return fn::equals(length, other.length) && fn::equals(width, other.width) &&
           material.equals(other.material) && grain == other.grain;
}

bool t_waste_size_row::matches_size(const t_waste_piece& waste) const
{
    return fn::equals(length, waste.length) && fn::equals(width, waste.width);
}

// Finds a row that can take `quantity` more; a null `width` searches by length alone. Grain is not
// compared.
std::size_t t_waste_size_list::first_row(const t_cstring& material, const fn& length, const fn* width,
                                         int quantity) const
{
    // The values must stand in the order append files them, length before width, or the index
    // would look in the wrong place.
    t_index_place place(t_tolerant_index::text_key(material.c_str()), {length.to_double()});
    if (width)
        place.values.push_back(width->to_double());
    const auto same = [&](std::size_t i)
    {
        const t_waste_size_row& row = rows[i];
        int32_t sum = 0;
        // A row whose count would overflow is passed over, so callers can add without checking.
        // With a count of 2147483647, one more piece opens a second row of the same size.
        return fn::equals(row.length, length) && (!width || fn::equals(row.width, *width)) &&
               row.material.equals(material) && !__builtin_add_overflow(row.count, quantity, &sum);
    };
    return (width ? by_size : by_length).first(place, same);
}

void t_waste_size_list::append(t_waste_size_row row)
{
    const uint64_t texts = t_tolerant_index::text_key(row.material.c_str());
    // rows.size() is the position the new row is about to get, so both indexes are filled before
    // the push.
    by_size.add({texts, {row.length.to_double(), row.width.to_double()}}, rows.size());
    by_length.add({texts, {row.length.to_double()}}, rows.size());
    rows.push_back(std::move(row));
}

void t_waste_size_list::add_2d(const t_waste_piece& waste, const fn& minimal_useful_size,
                               const t_cstring& material, unsigned char grain, int quantity,
                               double price_factor)
{
    const std::size_t found = first_row(material, waste.length, &waste.width, quantity);
    // A size already listed just gains count; its grain and value stay those of the waste that
    // opened the row.
    if (found != t_tolerant_index::none)
    {
        rows[found].count += quantity;
        return;
    }
    if (is_reusable_waste(waste.length, waste.width, minimal_useful_size) != keeps_reusable)
        return;
    t_waste_size_row row;
    row.init_from_waste(waste);
    row.count = quantity;
    row.material = material;
    row.grain = grain;
    // Value of one piece, not of the whole count: 500 x 200 at a factor of 0.01 gives 1000,
    // whether the quantity is 1 or 3.
    row.value = waste.length.to_double() * waste.width.to_double() * price_factor;
    append(std::move(row));
}

void t_waste_size_list::add_1d(const fn& remnant, const fn& minimal_useful_size, const t_cstring& material,
                               int quantity, const fn& bar_width, double price_factor)
{
    // Bar width takes no part in the match, so a row keeps the width of the first remnant of its
    // length and material.
    const std::size_t found = first_row(material, remnant, nullptr, quantity);
    if (found != t_tolerant_index::none)
    {
        rows[found].count += quantity;
        return;
    }
    const bool qualifies = keeps_reusable ? is_reusable_remnant(remnant, minimal_useful_size)
                                          : is_garbage_remnant(remnant, minimal_useful_size);
    if (!qualifies)
        return;
    t_waste_size_row row;
    row.length = remnant;
    row.width = bar_width;
    row.count = quantity;
    row.material = material;
    row.value = remnant.to_double() * price_factor;
    append(std::move(row));
}

// Matches by material alone, whatever the bar width. The pointer goes into `rows` and is dead
// after the next append, which may reallocate.
t_material_totals* t_material_totals_list::find(const t_cstring& material)
{
    const std::size_t found =
        by_material.first({t_tolerant_index::text_key(material.c_str())},
                          [&](std::size_t i) { return rows[i].same_material(material); });
    return found == t_tolerant_index::none ? nullptr : &rows[found];
}

t_material_totals& t_material_totals_list::append(const t_cstring& material, const fn& bar_width)
{
    const uint64_t texts = t_tolerant_index::text_key(material.c_str());
    by_material.add({texts}, rows.size());
    by_bar.add({texts, {bar_width.to_double()}}, rows.size());
    rows.emplace_back();
    rows.back().material = material;
    rows.back().bar_width = bar_width;
    return rows.back();
}

// Adds the sheet for sign 1 and takes it out for -1. Removal undoes an addition only if the sheet
// still has the quantity and totals it was added with; the row itself stays, even at zero.
void t_material_totals_list::add_sheet_times(const t_result_sheet& sheet, int sign)
{
    t_material_totals* row = find(sheet.board.material);
    if (row == nullptr)
    {
        // Nothing was booked for this material, so there is nothing to take back and no row is
        // opened.
        if (sign < 0)
            return;
        row = &append(sheet.board.material, fn());
    }
    const int q = sheet.quantity;
    const auto book = [q, sign](fn& total, const fn& amount)
    {
        const fn times = fn::times_int(amount, q);
        if (sign > 0)
            total.add(times);
        else
            total.subtract(times);
    };
    book(row->utilized_size, sheet.area_covered);
    // The waste that is not garbage: a waste surface of 1000 with 200 garbage on 3 sheets books
    // 2400 here and 600 below.
    book(row->reused_waste, fn::difference(sheet.waste_surface, sheet.garbage_waste));
    book(row->garbage_waste, sheet.garbage_waste);
    book(row->size_of_stock, fn::product(sheet.board.length, sheet.board.width));
    book(row->length_of_cuts, sheet.cut_length);
    // Widened before multiplying, so the product is not formed in 32 bits.
    row->count_parts += static_cast<int64_t>(sign) * q * sheet.num_pieces();
    row->price += static_cast<double>(sign) * q * sheet.solution_cost;
}

void t_material_totals_list::add_sheet(const t_result_sheet& sheet)
{
    add_sheet_times(sheet, 1);
}

void t_material_totals_list::remove_sheet(const t_result_sheet& sheet)
{
    add_sheet_times(sheet, -1);
}

// Bars of one material but different widths get separate rows. The size totals are sums of lengths
// here, not areas, and the cut length is left alone.
void t_material_totals_list::add_bar(const t_result_bar& bar)
{
    const std::size_t found = by_bar.first(
        {t_tolerant_index::text_key(bar.material.c_str()), {bar.width.to_double()}}, [&](std::size_t i)
        { return rows[i].same_material(bar.material) && fn::equals(rows[i].bar_width, bar.width); });
    t_material_totals* row =
        found == t_tolerant_index::none ? &append(bar.material, bar.width) : &rows[found];
    const int q = bar.quantity;
    row->utilized_size.add(fn::times_int(bar.utilized_length, q));
    row->reused_waste.add(fn::times_int(fn::difference(bar.waste, bar.garbage_waste), q));
    row->garbage_waste.add(fn::times_int(bar.garbage_waste, q));
    row->size_of_stock.add(fn::times_int(bar.length, q));
    row->count_parts += static_cast<int64_t>(q) * bar.num_pieces();
    row->price += q * bar.solution_cost;
}

void t_material_totals_list::add_true_shape_sheet(const t_result_true_shape_sheet& sheet)
{
    t_material_totals* row = find(sheet.material);
    if (row == nullptr)
        row = &append(sheet.material, fn());
    // Without a polygon or circle the area is 0, and only the part count and price grow.
    const double outline_area = sheet.main_shape.polygon  ? sheet.main_shape.polygon->area
                                : sheet.main_shape.circle ? sheet.main_shape.circle->area
                                                          : 0.0;
    const int q = sheet.quantity;
    row->size_of_stock.add_double(q * outline_area);
    // `area_covered` is used as a share of the outline, unlike the area on a rectangular sheet:
    // 0.8 of 2000 on 2 sheets adds 3200.
    row->utilized_size.add_double(outline_area * sheet.area_covered * q);
    row->count_parts += static_cast<int64_t>(q) * sheet.num_pieces();
    row->price += q * sheet.solution_cost;
}
