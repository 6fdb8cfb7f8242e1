/*
 * Puts parts and stock items into working orders and describes those orders by comparing
 * neighbours. An order is a vector of item indexes. The group numbers, the counts and the sameness
 * test walk it from one entry to the next, so identical items have to stand side by side to be
 * seen as one run. The groups vectors are indexed by position in the order, not by item.
 */
#include "nesting/record_sorting.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include <numeric>

namespace
{

const t_bounding_box* outline_box(const t_true_shape_part& part)
{
    if (part.initial_polygon)
        return &part.initial_polygon->bounding_box;
    if (part.initial_circle)
        return &part.initial_circle->bounding_box;
    return nullptr;
}

// Numbers runs of identical neighbours along an order: a run keeps the number
// of its first item, a new run takes the next unused number.
template <typename Same>
void number_runs(const std::vector<int32_t>& order, std::vector<int32_t>& groups, Same same)
{
    // The order A A B A is numbered 0 0 1 2: the last A opens a new run because only direct
    // neighbours are compared. An empty order leaves groups empty.
    groups.assign(order.size(), 0);
    int32_t largest = 0;
    for (size_t i = 1; i < order.size(); ++i)
        groups[i] = same(order[i - 1], order[i]) ? groups[i - 1] : ++largest;
}

} // namespace

void t_true_shape_part_list::order_by_extent(std::vector<int32_t>& order, double tolerance) const
{
    std::vector<t_group_value_record> records(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const t_bounding_box* box = outline_box(parts[i]);
        // The key carries the part's index through the sort, so the order can be read back from
        // the records.
        records[i].key = parts[i].index;
        // Parts rank by the area of their bounding box, so 20 by 5 has the same value as 10 by 10.
        // A part without an outline counts as 0.
        records[i].value = box != nullptr ? box->L * box->W : 0;
    }
    sort_by_group_value(records, nullptr, nullptr, 0, static_cast<int32_t>(records.size()) - 1, tolerance);
    order.resize(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        order[i] = records[i].key;
}

void t_true_shape_part_list::number_groups(const std::vector<int32_t>& order, double tolerance)
{
    number_runs(order, groups,
                [this, tolerance](int32_t a, int32_t b)
                { return t_true_shape_part::same_shape(at(a), at(b), 0, tolerance); });
}

// Adds up the orientations of the first part of each run and leaves the number of runs with at
// least two parts in num_runs. With two rotations each and allow_mirror 1 on A only, the order A A
// A B C C returns 4 + 2 + 2 = 8 and sets num_runs to 2.
int32_t t_true_shape_part_list::count_shapes(const std::vector<int32_t>& order, int centre_mode,
                                             double tolerance)
{
    auto same = [&](size_t i, size_t j)
    { return t_true_shape_part::same_shape(at(order[i]), at(order[j]), centre_mode, tolerance); };
    int32_t positions = 0;
    num_runs = 0;
    for (size_t i = 0; i < order.size(); ++i)
    {
        const t_true_shape_part& p = at(order[i]);
        // A run is counted at its second part, which matches its predecessor but not the part
        // before that, or has just one predecessor.
        const bool same_as_previous = i > 0 && same(i, i - 1);
        if (!same_as_previous)
            positions += (p.allow_mirror + 1) * p.num_rotations;
        else if (i < 2 || !same(i, i - 2))
            ++num_runs;
    }
    return positions;
}

bool t_true_shape_part_list::all_same_shape(const int32_t* order_slice, int32_t length, int centre_mode,
                                            double tolerance) const
{
    // A slice of zero or one part has no pair to compare and passes.
    for (int32_t i = 0; i + 1 < length; ++i)
        if (!t_true_shape_part::same_shape(at(order_slice[i]), at(order_slice[i + 1]), centre_mode,
                                           tolerance))
            return false;
    return true;
}

void t_true_shape_stock_list::order(std::vector<int32_t>& stock_order) const
{
    stock_order.resize(items.size());
    std::iota(stock_order.begin(), stock_order.end(), 0);
}

void t_true_shape_stock_list::number_groups(const std::vector<int32_t>& stock_order, double tolerance)
{
    number_runs(stock_order, groups,
                [this, tolerance](int32_t a, int32_t b)
                { return t_true_shape_stock::same_stock(at(a), at(b), tolerance); });
}

int32_t t_true_shape_stock_list::count_distinct(const std::vector<int32_t>& stock_order,
                                                double tolerance) const
{
    // Starts at one for the first item and adds one at each change, so A A B A gives 3. An empty
    // order also gives 1.
    int32_t distinct = 1;
    for (size_t i = 1; i < stock_order.size(); ++i)
        if (!t_true_shape_stock::same_stock(at(stock_order[i - 1]), at(stock_order[i]), tolerance))
            ++distinct;
    return distinct;
}
