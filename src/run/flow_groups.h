#pragma once
// What the rectangular and the linear flow do alike for each group of rows
// they hand to their engine.

#include "model/decimal_scaling.h"
#include "model/parts_list.h"
#include "model/stock_list.h"
#include "model/technical_parameters.h"
#include "run/run_summary.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The rows a rectangular or true-shape flow plans together: those of one
// material and, where the controller plans its tables' rows as one material
// (`split`), either the plain sheet rows the tables show or the items kept
// beside them (drawn parts and sheets), never both: a drawn item of no
// material plans by its own flow, and takes no table row with it.
struct t_plan_group
{
    const t_cstring* material = nullptr;
    bool split = false;
    bool table_rows = false;

    // The group `first` opens.
    template <class Row> static t_plan_group of(const Row& first, bool split)
    {
        return {&first.material, split, split && first.is_plain_sheet_row()};
    }
    template <class Row> bool holds(const Row& row) const
    {
        return row.material.equals(*material) && (!split || row.is_plain_sheet_row() == table_rows);
    }
    // A group with any true-shape item in use belongs wholly to the
    // true-shape flow.
    bool is_true_shape(const t_parts_list& parts, const t_stock_list& stock) const
    {
        return std::any_of(parts.rows.begin(), parts.rows.end(),
                           [this](const t_part& part)
                           { return part.use_it && holds(part) && part.is_true_shape(); }) ||
               std::any_of(stock.rows.begin(), stock.rows.end(),
                           [this](const t_stock_item& item)
                           { return item.use_it && holds(item) && item.is_true_shape(); });
    }
};

// Whether a group of `groups` holds the row.
template <class Row> bool any_group_holds(const std::vector<t_plan_group>& groups, const Row& row)
{
    return std::any_of(groups.begin(), groups.end(), [&](const t_plan_group& g) { return g.holds(row); });
}

// The group the row opens is added unless one holds the row already; true
// when it was added.
template <class Row> bool add_group_of(std::vector<t_plan_group>& groups, const Row& row, bool split)
{
    if (any_group_holds(groups, row))
        return false;
    groups.push_back(t_plan_group::of(row, split));
    return true;
}

// The rows of `all` that `keep` accepts, each carrying its position in `all`
// as its index: the engines hand it back with every piece and sheet or bar.
// Returns the sum of their quantities.
template <class List, class Keep> int32_t collect_group_rows(const List& all, Keep keep, List& group)
{
    int32_t units = 0;
    for (int k = 0; k < all.count(); ++k)
    {
        const auto& row = all.rows[static_cast<std::size_t>(k)];
        if (!keep(row))
            continue;
        group.rows.push_back(row);
        group.rows.back().index = k;
        units += std::max(row.quantity, 0);
    }
    return units;
}

// The group's power-of-ten scale; false with status 8 and the value at fault
// when a scaled value passes the engines' integer range.
inline bool find_group_scale(const t_parts_list& parts, const t_stock_list& stock,
                             const t_technical_parameters& technical, int kind, double& scale, int& digits,
                             t_run_summary& summary)
{
    scale = 1.0;
    digits = 0;
    t_fractional_number offending;
    if (find_decimal_scale(parts, stock, technical, nullptr, 0, kind, scale, digits, offending))
        return true;
    summary.status = run_status_value_too_large;
    summary.values[0] = offending;
    return false;
}
