// Sorting the parts and stock lists by one column. Every entry point runs the
// core's stable exchange sort over pointers to the rows with a comparator for
// its column; tolerant comparisons never go to std::sort. Each comparator
// below orders descending (negative when the later row should come first);
// the ascending entry points negate it.

#include "core/real_helpers.h"
#include "core/text_helpers.h"
#include "model/parts_list.h"
#include "model/stock_list.h"

#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Gives exactly -1, 0 or 1: for -5 it is 0 - 1 = -1. The wide parameter lets callers pass a
// difference that would not fit an int.
int sign_of(long long x)
{
    return (x > 0) - (x < 0);
}

// Equality within the tolerance does not carry over: 0 equals 0.0000008, which equals 0.0000016,
// yet the first and last differ. std::sort requires an ordering without such chains.
int compare_reals(double a, double b)
{
    return compare_eps(a, b, 1e-6);
}

// Compares by value, so 1/2 and 2/4 are equal however they are stored; lengths closer than the
// tolerance count as equal too.
int compare_lengths(const t_fractional_number& a, const t_fractional_number& b)
{
    return compare_reals(a.to_double(), b.to_double());
}

// Bytes as signed values, so 255 (not set) counts as -1.
int compare_bytes(unsigned char a, unsigned char b)
{
    // 255 against 0 gives -1 - 0 = -1, so rows that are not set rank below 0. The subtraction is
    // done in int and cannot overflow.
    return sign_of(static_cast<signed char>(a) - static_cast<signed char>(b));
}

// Byte order: upper case before lower case.
int compare_texts(const t_cstring& a, const t_cstring& b)
{
    // strcmp promises only the sign of its result, not its size. Reduced to -1, 0 or 1, it can be
    // negated for ascending order without overflow.
    return sign_of(std::strcmp(a.c_str(), b.c_str()));
}

// With only one positive dimension, that dimension stands in for the area, so a row of length 7
// and no width counts as 7 and ranks above a 2 x 3 row, which counts as 6. Rows with neither count
// as 0.
template <class T> double area_of(const T& row)
{
    const bool has_length = row.length.to_double() > 0.0;
    const bool has_width = row.width.to_double() > 0.0;
    if (has_length && has_width)
        return t_fractional_number::product(row.length, row.width).to_double();
    if (has_length)
        return row.length.to_double();
    if (has_width)
        return row.width.to_double();
    return 0.0;
}

// Makes a type whose static compare can be passed as a template argument. The body is compiled
// only for the row types it is used with, so a column may name a field that just one of the lists
// has, such as priority or customer.
#define COLUMN(name, expression)                                                                             \
    struct name                                                                                              \
    {                                                                                                        \
        template <class T> static int compare(const T& a, const T& b) { return expression; }                 \
    };

// The names after by_ are what SORT_ENTRY_POINTS pastes together. Quantity and priority widen one
// side before subtracting: -2000000000 minus 2000000000 is -4000000000, which does not fit a
// 32-bit int.
COLUMN(by_length, compare_lengths(a.length, b.length))
COLUMN(by_width, compare_lengths(a.width, b.width))
COLUMN(by_quantity, sign_of(static_cast<long long>(a.quantity) - b.quantity))
COLUMN(by_priority, sign_of(static_cast<long long>(a.priority) - b.priority))
COLUMN(by_price, compare_reals(a.price, b.price))
COLUMN(by_material, compare_texts(a.material, b.material))
COLUMN(by_label, compare_texts(a.label, b.label))
COLUMN(by_customer, compare_texts(a.customer, b.customer))
COLUMN(by_grain, compare_bytes(a.grain, b.grain))
COLUMN(by_allow_rotation, compare_bytes(a.allow_rotation, b.allow_rotation))
COLUMN(by_band_top, compare_texts(a.edge_bands.top_name, b.edge_bands.top_name))
COLUMN(by_band_left, compare_texts(a.edge_bands.left_name, b.edge_bands.left_name))
COLUMN(by_band_bottom, compare_texts(a.edge_bands.bottom_name, b.edge_bands.bottom_name))
COLUMN(by_band_right, compare_texts(a.edge_bands.right_name, b.edge_bands.right_name))
COLUMN(by_grinding_top, compare_lengths(a.grinding.top, b.grinding.top))
COLUMN(by_grinding_left, compare_lengths(a.grinding.left, b.grinding.left))
COLUMN(by_grinding_bottom, compare_lengths(a.grinding.bottom, b.grinding.bottom))
COLUMN(by_grinding_right, compare_lengths(a.grinding.right, b.grinding.right))
COLUMN(by_trim_top, compare_lengths(a.trims.top, b.trims.top))
COLUMN(by_trim_left, compare_lengths(a.trims.left, b.trims.left))
COLUMN(by_trim_bottom, compare_lengths(a.trims.bottom, b.trims.bottom))
COLUMN(by_trim_right, compare_lengths(a.trims.right, b.trims.right))
COLUMN(by_area, compare_reals(area_of(a), area_of(b)))

#undef COLUMN

// The sort exchanges pointers, which the core's byte-wise sort may move; the
// rows are then moved once into their new order.
template <class T, class Column, bool ascending> int compare_row_pointers(const void* a, const void* b)
{
    // The sort passes addresses of array elements, which are themselves pointers to rows, hence
    // the double dereference. Quantities 3 and 5 give -1, which brings the 5 forward for
    // descending order; negated to 1, it leaves the 3 in front.
    const int c = Column::compare(**static_cast<const T* const*>(a), **static_cast<const T* const*>(b));
    return ascending ? -c : c;
}

// When bubble_sort returns false, the function leaves early, with the rows and the saved flag
// untouched.
template <class Column, bool ascending, class T> void sort_rows(std::vector<T>& rows, int32_t& saved)
{
    // These pointers refer to elements of rows, so rows must not grow or shrink until they have
    // been used.
    std::vector<T*> order;
    order.reserve(rows.size());
    for (T& row : rows)
        order.push_back(&row);
    if (!bubble_sort(order.data(), static_cast<int>(order.size()), sizeof(T*),
                     &compare_row_pointers<T, Column, ascending>))
        return;
    // Every row appears once in order, so each is moved from exactly once. Room is reserved up
    // front, so the rows are not moved again by a growing vector.
    std::vector<T> sorted;
    sorted.reserve(rows.size());
    for (T* row : order)
        sorted.push_back(std::move(*row));
    // The rows now live in other storage, so pointers, references and iterators taken before the
    // sort no longer point to them.
    rows = std::move(sorted);
    saved = 0;
}
} // namespace

// Defines the ascending and descending method for one column of a list class. The class needs a
// vector member rows and an int32_t member saved, as sort_rows binds references to both.
#define SORT_ENTRY_POINTS(list, column)                                                                      \
    void list::sort_by_##column##_ascending()                                                                \
    {                                                                                                        \
        sort_rows<by_##column, true>(rows, saved);                                                           \
    }                                                                                                        \
    void list::sort_by_##column##_descending()                                                               \
    {                                                                                                        \
        sort_rows<by_##column, false>(rows, saved);                                                          \
    }

// A new column needs a COLUMN entry above, a line here and the two method declarations in the list
// class. For length, the methods are sort_by_length_ascending and sort_by_length_descending.
SORT_ENTRY_POINTS(t_parts_list, length)
SORT_ENTRY_POINTS(t_parts_list, width)
SORT_ENTRY_POINTS(t_parts_list, quantity)
SORT_ENTRY_POINTS(t_parts_list, material)
SORT_ENTRY_POINTS(t_parts_list, label)
SORT_ENTRY_POINTS(t_parts_list, customer)
SORT_ENTRY_POINTS(t_parts_list, grain)
SORT_ENTRY_POINTS(t_parts_list, allow_rotation)
SORT_ENTRY_POINTS(t_parts_list, band_top)
SORT_ENTRY_POINTS(t_parts_list, band_left)
SORT_ENTRY_POINTS(t_parts_list, band_bottom)
SORT_ENTRY_POINTS(t_parts_list, band_right)
SORT_ENTRY_POINTS(t_parts_list, grinding_top)
SORT_ENTRY_POINTS(t_parts_list, grinding_left)
SORT_ENTRY_POINTS(t_parts_list, grinding_bottom)
SORT_ENTRY_POINTS(t_parts_list, grinding_right)
SORT_ENTRY_POINTS(t_parts_list, area)

SORT_ENTRY_POINTS(t_stock_list, length)
SORT_ENTRY_POINTS(t_stock_list, width)
SORT_ENTRY_POINTS(t_stock_list, quantity)
SORT_ENTRY_POINTS(t_stock_list, priority)
SORT_ENTRY_POINTS(t_stock_list, price)
SORT_ENTRY_POINTS(t_stock_list, label)
SORT_ENTRY_POINTS(t_stock_list, material)
SORT_ENTRY_POINTS(t_stock_list, grain)
SORT_ENTRY_POINTS(t_stock_list, trim_top)
SORT_ENTRY_POINTS(t_stock_list, trim_left)
SORT_ENTRY_POINTS(t_stock_list, trim_bottom)
SORT_ENTRY_POINTS(t_stock_list, trim_right)
SORT_ENTRY_POINTS(t_stock_list, area)

#undef SORT_ENTRY_POINTS
